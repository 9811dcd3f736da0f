#pragma once

#include "imaging/Picture.h"
#include "imaging/Resample.h"
#include "platform/Result.h"

#include <functional>
#include <memory>
#include <string>

namespace tovrel
{

// A picture as read, and whether only the system decoder could read it: such a picture is
// sent as JPEG.
struct LoadedPicture {
    std::unique_ptr<Picture> picture; // never null
    bool modified = false;
};

// Reads a picture file by trying, in order: the PNG reader (any name), the reader that the
// file's extension is registered for, the BMP reader (any name), and the system decoder.
// Never throws; when no reader could read it, the failure says why each attempt failed,
// for messages and logs.
Result<LoadedPicture> LoadPicture(const std::string &fileName);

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
Result<std::unique_ptr<Picture>> LoadPictureFile(const std::string &fileName);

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
