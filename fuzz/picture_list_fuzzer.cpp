// PictureListModel::LoadFromFile on any file; a list it takes is saved and read back into a
// fresh model with the same file names, states, links and comments.

#include "FuzzSupport.h"
#include "picturelist/PictureListModel.h"

#include <cstdlib>

using tovrel::PictureListModel;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Keep Qt quiet about the model having no application object; nothing here needs one.
    ::setenv("QT_LOGGING_RULES", "*.debug=false", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = fuzzsupport::writeScratch("fuzz.pli", data, size);
    PictureListModel model;
    const int32_t firstId = model.AddPicture("/pictures/already there.png");
    if (!model.LoadFromFile(path)) {
        FUZZ_CHECK(model.count() == 1); // a refused file adds nothing
        return 0;
    }
    FUZZ_CHECK(model.count() >= 2);
    FUZZ_CHECK(model.record(0).Id == firstId);
    for (int r = 1; r < model.count(); ++r)
        FUZZ_CHECK(model.record(r).Id == model.record(r - 1).Id + 1);

    fuzzsupport::removeScratch("fuzz-saved.pli");
    const std::string saved = (fuzzsupport::scratchDir() / "fuzz-saved.pli").string();
    model.SaveToFile(saved);
    PictureListModel back;
    FUZZ_CHECK(back.LoadFromFile(saved));
    FUZZ_CHECK(back.count() == model.count());
    for (int r = 0; r < model.count(); ++r) {
        FUZZ_CHECK(back.record(r).FileName == model.record(r).FileName);
        FUZZ_CHECK(back.record(r).Comment == model.record(r).Comment);
        FUZZ_CHECK(back.caption(r) == model.caption(r));
        for (int s : {PictureListModel::SubItemState, PictureListModel::SubItemLink})
            FUZZ_CHECK(back.subItem(r, s) == model.subItem(r, s));
    }
    return 0;
}
