// libjpeg reports errors by calling error_exit, which must not return; it longjmps back to the
// one setjmp of each function here. No object with a destructor lives in those frames across
// a libjpeg call, and the errors become ImagingError only after the jump.
#include "imaging/detail/Codecs.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

namespace tovrel::codecs
{

namespace
{

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings about data that ends early mean a cut-off file: the rest would be made up grey.
void emitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0) {
        const int code = cinfo->err->msg_code;
        if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)
            errorExit(cinfo);
        cinfo->err->num_warnings++;
    }
}

ErrorManager *setUpErrors(ErrorManager &err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.emit_message = emitMessage;
    err.message[0] = '\0';
    return &err;
}

// Everything the decoder touches after setjmp, kept out of registers.
struct DecodeState {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    Bitmap *out;
    const char *sizeError;
    const JpegRowsDone *rowsDone;
};

bool decodeInto(DecodeState &s, const uint8_t *data, size_t size)
{
    jpeg_decompress_struct &cinfo = s.cinfo;
    cinfo.err = &setUpErrors(s.err)->pub;
    if (setjmp(s.err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (uint64_t(cinfo.image_width) * cinfo.image_height > uint64_t(MaxPicturePixels)) {
        s.sizeError = "JPEG picture larger than 2^28 pixels";
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(&cinfo);
    Bitmap &out = *s.out;
    try {
        out = Bitmap(int32_t(cinfo.output_width), int32_t(cinfo.output_height), Bitmap::Unfilled{});
    } catch (const ImagingError &) {
        s.sizeError = "JPEG picture too large";
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (*s.rowsDone)
        (*s.rowsDone)(0);
    JSAMPARRAY cmykRow = cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                           JPOOL_IMAGE, cinfo.output_width * 4, 1)
                              : nullptr;
    while (cinfo.output_scanline < cinfo.output_height) {
        // Rows are announced in groups: each announcement wakes a waiting reader.
        if (*s.rowsDone && cinfo.output_scanline % 16 == 0 && cinfo.output_scanline > 0)
            (*s.rowsDone)(int32_t(cinfo.output_scanline));
        uint8_t *row = out.row(int32_t(cinfo.output_scanline));
        if (!cmyk) {
            JSAMPROW rows[1] = {row};
            jpeg_read_scanlines(&cinfo, rows, 1);
            continue;
        }
        jpeg_read_scanlines(&cinfo, cmykRow, 1);
        // CMYK JPEGs are written inverted (Adobe): a sample is 255 - ink.
        const uint8_t *p = cmykRow[0];
        for (JDIMENSION x = 0; x < cinfo.output_width; ++x, p += 4, row += 3) {
            const unsigned k = p[3];
            row[0] = uint8_t((p[2] * k + 127) / 255);
            row[1] = uint8_t((p[1] * k + 127) / 255);
            row[2] = uint8_t((p[0] * k + 127) / 255);
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

struct EncodeState {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    unsigned char *buffer;
    unsigned long size;
};

bool encodeInto(EncodeState &s, const Bitmap &bitmap, int quality)
{
    jpeg_compress_struct &cinfo = s.cinfo;
    cinfo.err = &setUpErrors(s.err)->pub;
    if (setjmp(s.err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &s.buffer, &s.size);
    cinfo.image_width = JDIMENSION(bitmap.width());
    cinfo.image_height = JDIMENSION(bitmap.height());
    cinfo.input_components = 3;
    // The rows are blue-green-red; telling the encoder so passes the colours unchanged and
    // yields the same stream as RGB input of the same pixels.
    cinfo.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {const_cast<JSAMPROW>(bitmap.row(int32_t(cinfo.next_scanline)))};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

void decodeJpegInto(const uint8_t *data, size_t size, Bitmap &out, const JpegRowsDone &rowsDone)
{
    if (size == 0)
        throw ImagingError("Empty JPEG data");
    DecodeState state{};
    state.out = &out;
    state.rowsDone = &rowsDone;
    if (!decodeInto(state, data, size)) {
        if (state.sizeError)
            throw ImagingError(state.sizeError);
        throw ImagingError(std::string("JPEG: ") + state.err.message);
    }
    if (rowsDone)
        rowsDone(out.height());
}

Bitmap decodeJpeg(const uint8_t *data, size_t size)
{
    Bitmap out;
    decodeJpegInto(data, size, out, {});
    return out;
}

std::vector<uint8_t> encodeJpeg(const Bitmap &bitmap, int quality)
{
    if (bitmap.empty())
        return {};
    EncodeState state{};
    const bool ok = encodeInto(state, bitmap, quality);
    std::vector<uint8_t> bytes;
    if (ok && state.buffer)
        bytes.assign(state.buffer, state.buffer + state.size);
    std::free(state.buffer);
    if (!ok)
        throw ImagingError(std::string("JPEG encoder: ") + state.err.message);
    return bytes;
}

} // namespace tovrel::codecs
