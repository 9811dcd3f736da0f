#pragma once

#include <string>

namespace tovrel
{

// A shared library loaded by path and unloaded when the object goes away.
class DynamicLibrary
{
public:
    DynamicLibrary() = default;
    // Loads `path`; isLoaded() tells whether that worked, errorText() why not.
    explicit DynamicLibrary(const std::string &path);
    ~DynamicLibrary();
    DynamicLibrary(DynamicLibrary &&other) noexcept;
    DynamicLibrary &operator=(DynamicLibrary &&other) noexcept;
    DynamicLibrary(const DynamicLibrary &) = delete;
    DynamicLibrary &operator=(const DynamicLibrary &) = delete;

    bool isLoaded() const { return handle_ != nullptr; }
    const std::string &errorText() const { return error_; }
    // The address of an exported symbol, or null.
    void *symbol(const char *name) const;
    template <typename F> F function(const char *name) const { return reinterpret_cast<F>(symbol(name)); }
    void unload();

    // The platform's file-name suffix of shared libraries, with the dot (".so").
    static const char *suffix();

private:
    void *handle_ = nullptr;
    std::string error_;
};

} // namespace tovrel
