/* A plug-in that only answers the scan: built twice, once with a name and once (with
 * NAMED_HOST_NULL) returning NULL from TovrelDllName, as a careless plug-in might. */
#include "tovrel_host.h"

#include <stddef.h>

TOVREL_HOST_EXPORT int32_t TovrelDllVersion(void)
{
    return TOVREL_HOST_ABI_VERSION;
}

TOVREL_HOST_EXPORT const char *TovrelDllName(void)
{
#ifdef NAMED_HOST_NULL
    return NULL;
#else
    return "Named host";
#endif
}
