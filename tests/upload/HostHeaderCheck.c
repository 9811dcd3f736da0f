/* Compiled as C so that the plug-in header stays usable from plain C. */
#include "tovrel_host.h"
#include "tovrel_host_glue.h"

int TovrelHostHeaderIsPlainC(void);

int TovrelHostHeaderIsPlainC(void)
{
    TovrelCallback callback = {0, 0};
    UploadPictureProc upload = 0;
    TovrelUploadRequest request = {0};
    TovrelUploadResult result = {0};
    TovrelHostQueryProc query = 0;
    TovrelProgramInfo program = {0};
    TovrelTextSink sink = {0, 0};
    (void)program;
    (void)sink;
    return callback.code == 0 && upload == 0 && query == 0 && request.bytes == 0 && result.link == 0
               ? TOVREL_HOST_PART_SIZE
               : 0;
}
