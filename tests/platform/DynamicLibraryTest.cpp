/*
 * Checks DynamicLibrary against the C library: looking up functions and symbols by name, handing a
 * loaded library over by move, unloading, and reporting either a missing file or a file that is
 * not a library.
 */
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

namespace
{

using StrLen = std::size_t (*)(const char *);

TEST(DynamicLibrary, FindsAnExportedFunctionAndForgetsItWhenUnloaded)
{
    tovrel::DynamicLibrary lib("libc.so.6");
    ASSERT_TRUE(lib.isLoaded()) << lib.errorText();
    const auto strLen = lib.function<StrLen>("strlen");
    ASSERT_NE(strLen, nullptr);
    EXPECT_EQ(strLen("tovrel"), 6u);
    EXPECT_EQ(lib.symbol("no_such_symbol_in_libc"), nullptr);

    tovrel::DynamicLibrary moved(std::move(lib));
    // Moving out of lib leaves it unloaded, so lookups go through moved alone.
    EXPECT_FALSE(lib.isLoaded());
    EXPECT_NE(moved.symbol("strlen"), nullptr);
    moved.unload();
    EXPECT_FALSE(moved.isLoaded());
    EXPECT_EQ(moved.symbol("strlen"), nullptr);
}

TEST(DynamicLibrary, MissingOrBrokenLibraryIsReported)
{
    // The second path is a text file, which fails to load just as a missing file does.
    for (const char *path : {"/nonexistent/libnothing.so", TOVREL_SOURCE_DIR "/CMakeLists.txt"}) {
        const tovrel::DynamicLibrary lib(path);
        EXPECT_FALSE(lib.isLoaded()) << path;
        EXPECT_FALSE(lib.errorText().empty()) << path;
        EXPECT_EQ(lib.symbol("anything"), nullptr);
    }
    EXPECT_STREQ(tovrel::DynamicLibrary::suffix(), ".so");
}

} // namespace
