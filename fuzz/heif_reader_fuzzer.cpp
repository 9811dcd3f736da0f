// The HEIF reader on any bytes.

#include "ModernReaderFuzzer.h"

// The HEIF codec is fetched once before any input; only the call matters, and its result is
// dropped.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    (void)tovrel::codecs::modernCodec(tovrel::ModernFormat::Heif);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Whether readModern reads the bytes is ignored, so any input may be refused.
    tovrel::codecs::ModernDecoded out;
    (void)fuzzsupport::readModern(tovrel::ModernFormat::Heif, data, size, out);
    return 0;
}
