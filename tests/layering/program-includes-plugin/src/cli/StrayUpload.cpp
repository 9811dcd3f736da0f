// The program reaching past the store into the plug-in's network code.
#include "customuploader/Uploader.h"
