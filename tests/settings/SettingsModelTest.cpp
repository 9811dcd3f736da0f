/*
 * Tests TSettings as the settings dialog drives it. start() creates the model and then loads and
 * applies, as at program start. cancel() only loads and applies again, so edits made with
 * editRecord() are dropped. defaults() is the record that holds when there is no settings file,
 * with its picture paths absolute under the program folder. The tests trace stored values through
 * loading and saving, and cover picture loading and its messages, pictures shared with uploads,
 * the filter table and the upload options built from the record. They also cover settings files
 * that cannot be written or are refused.
 */
#include "SettingsTestSupport.h"
#include "settings/TSettings.h"

#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

using namespace tovrel;
using settingstest::Messages;
using settingstest::ProgramFolder;

namespace
{

class SettingsModel : public testing::Test
{
protected:
    // Program start: the dialog creates the model, then loads and applies.
    TSettings &start()
    {
        model = std::make_unique<TSettings>(folder.paths(), messages.handler());
        model->LoadSettings();
        model->ApplySettings();
        return *model;
    }
    // Cancel is a reload from the file; nothing is saved first.
    void cancel()
    {
        model->LoadSettings();
        model->ApplySettings();
    }
    SettingsRecord defaults() const
    {
        SettingsRecord r;
        r.modifyPicture = ModifyPicture::Yes;
        r.resizeOption = ResizeOption::Original;
        r.predefinedIndex = 2;
        r.customWidth = 800;
        r.percentage = 50;
        r.resizeAlgorithm = ResizeAlgorithm::Hermite;
        r.watermarkOption = StepSwitch::Off;
        // An absolute path, which saving writes as it is, as the first test checks.
        r.watermarkFile = folder.path() + "watermarks/kestrin.png";
        r.watermarkCorner = WatermarkCorner::LeftTop;
        r.watermarkXOffset = 0;
        r.watermarkYOffset = 0;
        r.borderOption = StepSwitch::Off;
        r.borderFile = folder.path() + "borders/black1white15.bmp";
        r.jpegQuality = 95;
        return r;
    }

    ProgramFolder folder;
    Messages messages;
    std::unique_ptr<TSettings> model;
};

// The number a record holds for a numeric key, as the file would store it.
int32_t numberOf(const SettingsRecord &record, const std::string &key)
{
    // Finds the key in OptionKeys and reads the member through its NumberMember accessor; an
    // unknown key fails the test and gives 0.
    for (const OptionKey &option : OptionKeys) {
        if (option.key == key)
            return std::get<NumberMember>(option.member).get(record);
    }
    ADD_FAILURE() << "no option " << key;
    return 0;
}

} // namespace

TEST_F(SettingsModel, WithoutAFileEveryOptionTakesItsDefault)
{
    folder.withDefaultPictures();
    start();
    EXPECT_EQ(model->record(), defaults());
    // front() is reached only on failure, when the list is not empty, because gtest builds the
    // streamed message only then.
    EXPECT_TRUE(messages.seen.empty()) << messages.seen.front().second;
    EXPECT_NE(model->watermarkPicture(), nullptr);
    EXPECT_NE(model->borderPicture(), nullptr);
    // The start already wrote the default link formats.
    EXPECT_EQ(folder.store().ReadSection("LinkFormat"), (std::vector<std::string>{"Forum", "HTML", "None"}));

    model->ApplySettings();
    model->SaveSettings();
    auto db = folder.store();
    EXPECT_EQ(db.ReadString("", "LinkFormat", ""), "Forum");
    // After saving, every option key is present in [Settings].
    for (const OptionKey &option : OptionKeys)
        EXPECT_NE(IniFile::open(folder.settingsFile()).value().value("Settings", option.key), std::nullopt)
            << option.key;
    EXPECT_EQ(db.ReadString("", "WatermarkFile", ""), defaults().watermarkFile)
        << "saved as the absolute path";
    EXPECT_EQ(db.ReadInteger("", "PictureResizePredefined", 0), 2);
    EXPECT_EQ(db.ReadInteger("", "JPEGQuality", 0), 95);
}

struct StoredCase {
    const char *key;
    const char *stored;
    int32_t loaded;               // the record member after loading
    std::optional<int32_t> saved; // what saving writes; nullopt: the stored text stays
};

class StoredValues : public SettingsModel, public testing::WithParamInterface<StoredCase>
{
};

// A single stored key is loaded and compared as a number, then saved. The file's text must then be
// the expected number or, for nullopt, the stored text unchanged.
TEST_P(StoredValues, AreHeldToTheirRangeWhenLoadedAndSavedAsShown)
{
    const StoredCase &c = GetParam();
    folder.withDefaultPictures();
    folder.writeSettings({"[Settings]", std::string(c.key) + "=" + c.stored});
    start();
    EXPECT_EQ(numberOf(model->record(), c.key), c.loaded);
    model->ApplySettings();
    model->SaveSettings();
    const std::optional<std::string> text =
        IniFile::open(folder.settingsFile()).value().value("Settings", c.key);
    EXPECT_EQ(text, c.saved ? std::to_string(*c.saved) : std::string(c.stored));
}

// Traced: PictureModify 2 or junk loads as 0, and 0x3 is read as hex 3. PictureResizePredefined 8
// is past the eight widths and becomes -1, which is saved. PictureResizeCustom 0 becomes 1 and
// 70000 becomes 5000, and percentage 101 becomes 100. Offsets of ±500 become ±100, and JPEGQuality
// 3 becomes 5 while 1000 becomes 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredValues,
    testing::Values(
        StoredCase{"PictureModify", "2", 0, 0}, StoredCase{"PictureModify", "1", 1, 1},
        StoredCase{"PictureModify", "junk", 0, 0},
        // A choice naming no radio button leaves the group unchecked, and saving keeps the key.
        StoredCase{"PictureResizeOption", "7", -1, std::nullopt},
        StoredCase{"WatermarkOption", "2", -1, std::nullopt},
        StoredCase{"BorderOption", "-1", -1, std::nullopt}, StoredCase{"PictureResizeOption", "0x3", 3, 3},
        StoredCase{"PictureResizePredefined", "8", -1, -1}, StoredCase{"PictureResizePredefined", "5", 5, 5},
        StoredCase{"PictureResizeAlgorithm", "7", -1, -1}, StoredCase{"WatermarkOffsetPoint", "-1", -1, -1},
        StoredCase{"PictureResizeCustom", "0", 1, 1}, StoredCase{"PictureResizeCustom", "70000", 5000, 5000},
        StoredCase{"PictureResizePercentage", "101", 100, 100},
        StoredCase{"WatermarkXOffset", "500", 100, 100}, StoredCase{"WatermarkYOffset", "-500", -100, -100},
        StoredCase{"JPEGQuality", "3", 5, 5}, StoredCase{"JPEGQuality", "1000", 100, 100}),
    [](const testing::TestParamInfo<StoredCase> &info) {
        // Keys repeat, so the index keeps each test name distinct.
        return std::string(info.param.key) + "_" + std::to_string(info.index);
    });

// Empty paths load as the absolute defaults without a message, and saving writes the absolute
// path.
TEST_F(SettingsModel, EmptyPathsBecomeTheAbsoluteDefaults)
{
    folder.withDefaultPictures();
    folder.writeSettings(
        {"[Settings]", "WatermarkFile=", "BorderFile=", "WatermarkOption=1", "BorderOption=1"});
    start();
    EXPECT_EQ(model->record().watermarkFile, defaults().watermarkFile);
    EXPECT_EQ(model->record().borderFile, defaults().borderFile);
    EXPECT_TRUE(messages.seen.empty());
    model->SaveSettings();
    EXPECT_EQ(folder.store().ReadString("", "BorderFile", ""), defaults().borderFile);
}

// The file first holds 2, loaded as Custom. It is then changed to 9, and after cancel the record
// still holds Custom, since 9 names no button.
TEST_F(SettingsModel, ARadioChoiceNamingNoButtonKeepsTheLastState)
{
    folder.withDefaultPictures();
    folder.writeSettings({"[Settings]", "PictureResizeOption=2"});
    start();
    folder.store().WriteInteger("", "PictureResizeOption", 9);
    cancel();
    EXPECT_EQ(model->record().resizeOption, ResizeOption::Custom);
}

// Saved first so that cancel has the defaults on disk to return to. A watermark pointer that
// differs from the one taken before shows the picture was loaded again.
TEST_F(SettingsModel, CancelRestoresTheStoredValuesAndRereadsThePictures)
{
    folder.withDefaultPictures();
    start();
    model->SaveSettings();
    const auto watermark = model->watermarkPicture();
    model->editRecord([&](SettingsRecord &r) {
        r.jpegQuality = 40;
        r.resizeOption = ResizeOption::Percentage;
        r.watermarkFile = folder.path() + "missing.png";
        r.customWidth = 1234;
    });
    cancel();
    EXPECT_EQ(model->record(), defaults());
    EXPECT_TRUE(messages.seen.empty());
    EXPECT_NE(model->watermarkPicture(), nullptr);
    EXPECT_NE(model->watermarkPicture(), watermark) << "read again";
}

// Both pictures are missing, and each gives a message even though watermark and border are Off by
// default, with titles and texts as listed.
TEST_F(SettingsModel, UnreadablePicturesAreReportedAlsoWhenSwitchedOff)
{
    start(); // no watermarks or borders folder
    using Seen = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(messages.seen, (Seen{{"Failed load watermark", "Failed to load watermark"},
                                   {"Failed load border", "Failed load border"}}));
    EXPECT_EQ(model->watermarkPicture(), nullptr);
    EXPECT_EQ(model->uploadOptions().borderPicture, nullptr);
}

// The UploadOptions copy shares the picture; after a missing file is applied the model drops its
// own, and the copy stays the sole owner.
TEST_F(SettingsModel, ARunningUploadKeepsThePictureItTook)
{
    folder.withDefaultPictures();
    start();
    const UploadOptions taken = model->uploadOptions();
    ASSERT_NE(taken.watermarkPicture, nullptr);
    model->editRecord([&](SettingsRecord &r) { r.watermarkFile = folder.path() + "missing.png"; });
    model->ApplySettings();
    EXPECT_EQ(model->watermarkPicture(), nullptr);
    EXPECT_EQ(taken.watermarkPicture.use_count(), 1) << "the upload's copy is the last owner and still valid";
}

// List position i maps to filter index expected[i], so position 0 gives 3; None and the
// out-of-range 7 give -1.
TEST(FilterIndexTest, MapsTheListOrderToTheFilterTable)
{
    const int expected[] = {3, 0, 2, 5, 6, 4, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(FilterIndex(static_cast<ResizeAlgorithm>(i)), expected[i])
            << ResizeAlgorithmNames[static_cast<std::size_t>(i)];
    EXPECT_EQ(FilterIndex(ResizeAlgorithm::Lanczos), 5) << "Lanczos3";
    EXPECT_EQ(FilterIndex(ResizeAlgorithm::None), -1);
    EXPECT_EQ(FilterIndex(static_cast<ResizeAlgorithm>(7)), -1);
}

// The sixth width, index 5, is 314, which UploadOptionsFollowTheRecord relies on.
TEST(PredefinedWidthsTest, HoldTheEightWidthsWith314)
{
    EXPECT_EQ(PredefinedWidths, (std::array<int32_t, 8>{1280, 1024, 800, 640, 448, 314, 160, 100}));
    EXPECT_EQ(TSettings::Title(), "Kestrin Tovrel DEMO");
}

// Traced: predefined index 5 gives width PredefinedWidths[5] = 314, and Lanczos gives filter 5.
// Then index -1, or percentage resizing with filter None, each set invalidReason. Original with
// modifyPicture No resizes nothing and needs no filter.
TEST_F(SettingsModel, UploadOptionsFollowTheRecord)
{
    folder.withDefaultPictures();
    start();
    model->editRecord([](SettingsRecord &r) {
        r.modifyPicture = ModifyPicture::Yes;
        r.resizeOption = ResizeOption::Predefined;
        r.predefinedIndex = 5;
        r.resizeAlgorithm = ResizeAlgorithm::Lanczos;
        r.watermarkOption = StepSwitch::On;
        r.watermarkCorner = WatermarkCorner::RightBottom;
        r.watermarkXOffset = -7;
        r.watermarkYOffset = 9;
        r.borderOption = StepSwitch::On;
        r.jpegQuality = 70;
    });
    UploadOptions o = model->uploadOptions();
    EXPECT_TRUE(o.modify);
    EXPECT_EQ(o.resize, UploadOptions::Resize::Width);
    EXPECT_EQ(o.width, 314);
    EXPECT_EQ(o.filterIndex, 5);
    EXPECT_EQ(o.invalidReason, "");
    EXPECT_TRUE(o.watermark);
    EXPECT_EQ(o.corner, WatermarkCorner::RightBottom);
    EXPECT_EQ(o.offsetX, -7);
    EXPECT_EQ(o.offsetY, 9);
    EXPECT_NE(o.watermarkPicture, nullptr);
    EXPECT_TRUE(o.border);
    EXPECT_NE(o.borderPicture, nullptr);
    EXPECT_EQ(o.quality, 70);

    model->editRecord([](SettingsRecord &r) { r.predefinedIndex = -1; });
    EXPECT_NE(model->uploadOptions().invalidReason, "") << "a predefined width must be selected";
    model->editRecord([](SettingsRecord &r) {
        r.resizeOption = ResizeOption::Percentage;
        r.percentage = 25;
        r.resizeAlgorithm = ResizeAlgorithm::None;
    });
    o = model->uploadOptions();
    EXPECT_EQ(o.resize, UploadOptions::Resize::Percentage);
    EXPECT_EQ(o.percentage, 25);
    EXPECT_NE(o.invalidReason, "") << "resizing needs a filter";
    model->editRecord([](SettingsRecord &r) {
        r.resizeOption = ResizeOption::Original;
        r.modifyPicture = ModifyPicture::No;
    });
    o = model->uploadOptions();
    EXPECT_FALSE(o.modify);
    EXPECT_EQ(o.resize, UploadOptions::Resize::None);
    EXPECT_EQ(o.invalidReason, "") << "no resize needs no filter";
}

TEST_F(SettingsModel, AnUnwritableFileIsReportedAndLoadingGoesOn)
{
    folder.withDefaultPictures();
    const auto blocked = folder.blockWrites();
    start();
    // Exactly one message: writing the default link formats at start fails, yet loading goes on
    // with the defaults and the link formats kept in memory.
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].second, "Unable to write to " + folder.settingsFile());
    EXPECT_EQ(model->record(), defaults());
    EXPECT_EQ(model->linkFormats().names(), (std::vector<std::string>{"Forum", "HTML", "None"}));
    // Forum is the default choice, as the first test's saved LinkFormat shows.
    EXPECT_EQ(model->GetSelectedLinkFormat(), "[IMG][LINK][/IMG]\r\n[COMMENT]");
    try {
        model->SaveSettings();
        FAIL() << "saving cannot succeed";
    } catch (const WriteError &e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + folder.settingsFile());
    }
}

// An installed program's first start: the user's settings folder does not exist yet. It is
// made, for the user alone, and the settings are saved there without a message.
TEST_F(SettingsModel, AMissingSettingsFolderIsMadeForTheUserAlone)
{
    // configDir points two levels into a folder that does not exist yet.
    TSettings::Paths paths = folder.paths();
    paths.configDir = folder.path() + "config/kestrin-tovrel";
    TSettings made(paths, messages.handler());
    made.LoadSettings();
    made.SaveSettings();
    EXPECT_TRUE(messages.seen.empty());
    EXPECT_TRUE(std::filesystem::exists(paths.configDir + "/" + TSettings::FileName));
    // Only the owner's read, write and search bits, 0700, may be set.
    EXPECT_EQ(std::filesystem::status(paths.configDir).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST_F(SettingsModel, ARefusedFileIsReportedOnceAndTheDefaultsHold)
{
    folder.withDefaultPictures();
    // A FIFO in place of the settings file is refused as not a regular file.
    ASSERT_EQ(::mkfifo(folder.settingsFile().c_str(), 0600), 0);
    start();
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].second.rfind("Not a regular file: " + folder.settingsFile(), 0), 0u)
        << messages.seen[0].second;
    EXPECT_EQ(model->settingsFileRefusal(), "Not a regular file: " + folder.settingsFile());
    EXPECT_EQ(model->record(), defaults());
    model->SaveSettings();
    EXPECT_TRUE(std::filesystem::is_fifo(folder.settingsFile()));
}
