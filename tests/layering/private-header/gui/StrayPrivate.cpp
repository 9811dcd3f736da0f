// A stray include the layer check must catch.
#include "imaging/detail/Codecs.h"
