// libjpeg reports errors by calling error_exit, which must not return; it longjmps back to the
// one setjmp of each function here. No object with a destructor lives in those frames across
// a libjpeg call, and the errors become ImagingError only after the jump.
#include "imaging/detail/Codecs.h"

#include "imaging/JpegEncoder.h"
#include "platform/TranslationMark.h"

#include <algorithm>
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
    JpegRowSink *sink;
    const char *refusal; // why the sink or the size check ended the decode
    std::FILE *file;     // read as the decoder goes, instead of the bytes given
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
    if (s.file)
        jpeg_stdio_src(&cinfo, s.file);
    else
        jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (uint64_t(cinfo.image_width) * cinfo.image_height > uint64_t(MaxPicturePixels)) {
        s.refusal = QT_TRANSLATE_NOOP("tovrel::RowReason", "JPEG picture larger than 2^28 pixels");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(&cinfo);
    s.refusal = s.sink->begin(int32_t(cinfo.output_width), int32_t(cinfo.output_height));
    if (s.refusal) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    JSAMPARRAY cmykRow = cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                           JPOOL_IMAGE, cinfo.output_width * 4, 1)
                              : nullptr;
    while (cinfo.output_scanline < cinfo.output_height) {
        uint8_t *row = s.sink->row(int32_t(cinfo.output_scanline));
        if (!row) {
            s.refusal = QT_TRANSLATE_NOOP("tovrel::RowReason", "JPEG decoding stopped");
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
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

// Rows into one bitmap, the whole picture.
class BitmapSink final : public JpegRowSink
{
public:
    explicit BitmapSink(Bitmap &out) : m_out(out) {}
    const char *begin(int32_t width, int32_t height) override
    {
        try {
            m_out = Bitmap(width, height, Bitmap::Unfilled{});
        } catch (const ImagingError &) {
            return QT_TRANSLATE_NOOP("tovrel::RowReason", "JPEG picture too large");
        }
        return nullptr;
    }
    uint8_t *row(int32_t y) override { return m_out.row(y); }

private:
    Bitmap &m_out;
};

struct EncodeState {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    unsigned char *buffer; // the stream so far, libjpeg's
    unsigned long size;
    bool live; // between a successful start and the end, success or failure
};

// The steps of an encode; each destroys the encoder and returns false when libjpeg fails.
bool startEncode(EncodeState &s, int32_t width, int32_t height, int quality)
{
    jpeg_compress_struct &cinfo = s.cinfo;
    cinfo.err = &setUpErrors(s.err)->pub;
    if (setjmp(s.err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &s.buffer, &s.size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    // The rows are blue-green-red; telling the encoder so passes the colours unchanged and
    // yields the same stream as RGB input of the same pixels.
    cinfo.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    s.live = true;
    return true;
}

bool writeRows(EncodeState &s, const Bitmap &bitmap, JDIMENSION end)
{
    jpeg_compress_struct &cinfo = s.cinfo;
    if (setjmp(s.err.jump)) {
        jpeg_destroy_compress(&cinfo);
        s.live = false;
        return false;
    }
    while (cinfo.next_scanline < end) {
        JSAMPROW rows[1] = {const_cast<JSAMPROW>(bitmap.row(int32_t(cinfo.next_scanline)))};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    return true;
}

bool finishEncode(EncodeState &s)
{
    jpeg_compress_struct &cinfo = s.cinfo;
    s.live = false;
    if (setjmp(s.err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

void decodeJpegRows(const uint8_t *data, size_t size, JpegRowSink &sink)
{
    if (size == 0)
        throw ImagingError(QT_TRANSLATE_NOOP("tovrel::RowReason", "Empty JPEG data"));
    DecodeState state{};
    state.sink = &sink;
    if (!decodeInto(state, data, size)) {
        if (state.refusal)
            throw ImagingError(state.refusal);
        throw ImagingError(std::string("JPEG: ") + state.err.message);
    }
}

void decodeJpegRows(std::FILE *file, JpegRowSink &sink)
{
    DecodeState state{};
    state.sink = &sink;
    state.file = file;
    if (!decodeInto(state, nullptr, 0)) {
        if (state.refusal)
            throw ImagingError(state.refusal);
        throw ImagingError(std::string("JPEG: ") + state.err.message);
    }
}

Bitmap decodeJpeg(const uint8_t *data, size_t size)
{
    Bitmap out;
    BitmapSink sink(out);
    decodeJpegRows(data, size, sink);
    return out;
}

std::vector<uint8_t> encodeJpeg(const Bitmap &bitmap, int quality)
{
    if (bitmap.empty())
        return {};
    JpegRowEncoder encoder(bitmap.width(), bitmap.height(), quality);
    return encoder.finish(bitmap);
}

} // namespace tovrel::codecs

namespace tovrel
{

struct JpegRowEncoder::State {
    codecs::EncodeState encode{};
    ~State()
    {
        if (encode.live)
            jpeg_destroy_compress(&encode.cinfo);
        std::free(encode.buffer);
    }
    [[noreturn]] void fail() const { throw ImagingError(std::string("JPEG encoder: ") + encode.err.message); }
};

JpegRowEncoder::JpegRowEncoder(int32_t width, int32_t height, int quality)
    : m_state(std::make_unique<State>())
{
    if (width < 1 || height < 1)
        throw ImagingError("JPEG encoder: no picture to encode");
    if (!codecs::startEncode(m_state->encode, width, height, quality))
        m_state->fail();
}

JpegRowEncoder::~JpegRowEncoder() = default;

int32_t JpegRowEncoder::rowsWritten() const
{
    return int32_t(m_state->encode.cinfo.next_scanline);
}

void JpegRowEncoder::write(const Bitmap &bitmap, int32_t end)
{
    codecs::EncodeState &s = m_state->encode;
    if (!s.live)
        throw ImagingError("JPEG encoder: the stream is already ended");
    if (bitmap.width() != int32_t(s.cinfo.image_width) || bitmap.height() != int32_t(s.cinfo.image_height))
        throw ImagingError("JPEG encoder: the rows are of another picture");
    const auto last = JDIMENSION(std::clamp<int32_t>(end, 0, bitmap.height()));
    if (!codecs::writeRows(s, bitmap, last))
        m_state->fail();
}

std::vector<uint8_t> JpegRowEncoder::finish(const Bitmap &bitmap)
{
    write(bitmap, bitmap.height());
    codecs::EncodeState &s = m_state->encode;
    if (!codecs::finishEncode(s))
        m_state->fail();
    return std::vector<uint8_t>(s.buffer, s.buffer + s.size);
}

} // namespace tovrel
