// A plug-in finding its folders through the program instead of being told them.
#include "platform/AppPaths.h"
