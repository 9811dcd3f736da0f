/*
 * Wraps dlopen and dlclose so that each loaded library has exactly one owner. A move hands the
 * handle over and leaves the source empty. unload, which the destructor calls, closes a handle at
 * most once. A failed load keeps dlerror's text, or else a fallback that names the path.
 */
#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace tovrel
{

DynamicLibrary::DynamicLibrary(const std::string &path)
{
    // RTLD_LOCAL keeps one plug-in's symbols from resolving another's.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char *e = dlerror();
        error_ = e ? e : "cannot load " + path;
    }
}

DynamicLibrary::~DynamicLibrary()
{
    unload();
}

DynamicLibrary::DynamicLibrary(DynamicLibrary &&other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_))
{
}

DynamicLibrary &DynamicLibrary::operator=(DynamicLibrary &&other) noexcept
{
    if (this != &other) {
        // The handle held before is closed first, or it would stay open with no owner.
        unload();
        handle_ = std::exchange(other.handle_, nullptr);
        error_ = std::move(other.error_);
    }
    return *this;
}

void *DynamicLibrary::symbol(const char *name) const
{
    return handle_ ? dlsym(handle_, name) : nullptr;
}

void DynamicLibrary::unload()
{
    if (handle_) {
        dlclose(handle_);
        handle_ = nullptr;
    }
}

const char *DynamicLibrary::suffix()
{
    return ".so";
}

} // namespace tovrel
