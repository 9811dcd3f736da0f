#pragma once

// Helpers shared by the fuzz targets: the readers under test take file names, so each input
// goes through a file in a private temporary folder that is removed when the process ends.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzsupport
{

inline const std::filesystem::path &scratchDir()
{
    static const std::filesystem::path dir = [] {
        // Memory-backed when possible: the savers sync every file they write.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tovrel-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(scratchDir(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

inline std::string writeScratch(const std::string &name, const uint8_t *data, size_t size)
{
    const std::string path = (scratchDir() / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out)
        std::abort();
    return path;
}

inline void removeScratch(const std::string &name)
{
    std::error_code ec;
    std::filesystem::remove(scratchDir() / name, ec);
}

// A failed property: abort so libFuzzer keeps the input, after saying what broke.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "property violated: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ::fuzzsupport::fail(#cond " (" __FILE__ ":" FUZZ_STR(__LINE__) ")");                             \
    } while (0)
#define FUZZ_STR(x) FUZZ_STR2(x)
#define FUZZ_STR2(x) #x

} // namespace fuzzsupport
