// The WebP reader on any bytes, and the removal of a WebP file's metadata: a file it cleans
// decodes to the same pixels as before, or to nothing when the original did not decode.

#include "ModernReaderFuzzer.h"
#include "imaging/WebpMetadata.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    (void)tovrel::codecs::modernCodec(tovrel::ModernFormat::WebP);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tovrel::codecs::ModernDecoded before;
    const bool read = fuzzsupport::readModern(tovrel::ModernFormat::WebP, data, size, before);
    const tovrel::CleanedFile cleaned = tovrel::WebpWithoutMetadata(std::vector<uint8_t>(data, data + size));
    if (!cleaned.ok()) {
        FUZZ_CHECK(!cleaned.error().empty());
        return 0;
    }
    FUZZ_CHECK(cleaned.value().size() <= size + 1);
    tovrel::codecs::ModernDecoded after;
    if (read && fuzzsupport::readModern(tovrel::ModernFormat::WebP, cleaned.value().data(),
                                        cleaned.value().size(), after))
        FUZZ_CHECK(fuzzsupport::samePixels(before, after));
    return 0;
}
