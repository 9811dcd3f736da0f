#pragma once

#include "imaging/Picture.h"
#include "imaging/Resample.h"

#include <functional>
#include <memory>
#include <string>

namespace tovrel
{

// Reads a picture file by trying, in order: the PNG reader (any name), the reader that the
// file's extension is registered for, the BMP reader (any name), and the system decoder.
// modified is set only when the system decoder was needed (or nothing could read the file):
// such a picture is sent as JPEG. Never throws; returns null when no reader could read it.
std::unique_ptr<Picture> LoadPicture(const std::string &fileName, bool &modified);
// The same; reason (if not null) receives why each attempt failed, for messages and logs.
std::unique_ptr<Picture> LoadPicture(const std::string &fileName, bool &modified, std::string *reason);

// LoadPicture and ResizePicture at once for a file named and made as a JPEG: the rows are
// resized as the decoder delivers them, on the other cores, instead of after the whole
// picture is decoded, and a picture made smaller is never held whole (a few bands of rows
// at a time). The bytes are those of the two steps. newWidth gives the width for
// the picture's own width. Null for anything else (another kind of file, a JPEG that does
// not decode whole, a size ResizePicture refuses): the caller then takes the two steps,
// which say what is wrong. rowsMade follows the resized bitmap as it is made.
std::unique_ptr<Picture> LoadJpegResized(const std::string &fileName,
                                         const std::function<int32_t(int32_t width)> &newWidth,
                                         int filterIndex, const RowsMade &rowsMade = {});

// LoadPicture without the flag: for the watermark and border pictures.
std::unique_ptr<Picture> LoadPictureFile(const std::string &fileName);
std::unique_ptr<Picture> LoadPictureFile(const std::string &fileName, std::string *reason);

// The extension registry: lower-case extension to the reader of that format.
enum class RegisteredReader { Bitmap, Icon, Metafile, Jpeg, Pack, Autodesk, PaintshopPro, Modern };
struct RegisteredFormat {
    RegisteredReader reader;
    PackFormat packFormat;     // meaningful for RegisteredReader::Pack
    ModernFormat modernFormat; // meaningful for RegisteredReader::Modern
};
// Looks an extension up without regard to case; false when it is not registered.
bool lookUpExtension(const std::string &extension, RegisteredFormat &format);

} // namespace tovrel
