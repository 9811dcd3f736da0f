// ImageMagick's resource limits are ours whatever its policy file allows: a policy may
// lower them, never raise them. Each case runs in a child process of its own, since the
// library reads its policy once, when the pack codec first starts.
//
// The test links ImageMagick's core itself only to ask it for its limits; the pack codec
// module loaded by the picture loader shares that one library and its settings.

#include "ImagingTestUtil.h"
#include "imaging/CodecModules.h"
#include "imaging/PictureLoader.h"

#include <magick/MagickCore.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>

using namespace tovrel;
using namespace testutil;
using codecs::PackLimits;

namespace
{

constexpr std::array<ResourceType, 7> Resources = {WidthResource,     HeightResource, AreaResource,
                                                   MemoryResource,    MapResource,    DiskResource,
                                                   ListLengthResource};

constexpr std::array<uint64_t, 7> Ours = {PackLimits.width,     PackLimits.height, PackLimits.area,
                                          PackLimits.memory,    PackLimits.map,    PackLimits.disk,
                                          PackLimits.listLength};

const char *const Names[] = {"width", "height", "area", "memory", "map", "disk", "list length"};

// A 1 x 1 true-colour Targa, which the pack codec reads.
void writeTinyTarga(const std::string &file)
{
    std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0x20};
    tga.insert(tga.end(), {0x10, 0x20, 0x30});
    writeFile(file, tga);
}

// The limits ImageMagick holds once the pack codec has read a picture, in a child process
// with the environment given; nothing when the child could not read the picture.
std::optional<std::array<uint64_t, 7>>
limitsInChild(const TempDir &dir, const std::vector<std::pair<const char *, std::string>> &env)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        for (const auto &[name, value] : env)
            ::setenv(name, value.c_str(), 1);
        writeTinyTarga(dir.file("tiny.tga"));
        std::array<uint64_t, 7> limits{};
        if (LoadPicture(dir.file("tiny.tga"))) {
            for (size_t i = 0; i < Resources.size(); ++i)
                limits[i] = GetMagickResourceLimit(Resources[i]);
            (void)!::write(fds[1], limits.data(), sizeof limits);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::array<uint64_t, 7> limits{};
    const bool got = ::read(fds[0], limits.data(), sizeof limits) == ssize_t(sizeof limits);
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    return got ? std::optional(limits) : std::nullopt;
}

TEST(PackLimits, APolicyThatAllowsGigabytesDoesNotRaiseThem)
{
    TempDir dir;
    std::ofstream(dir.file("policy.xml"))
        << "<policymap>\n"
           "  <policy domain=\"resource\" name=\"memory\" value=\"64GiB\"/>\n"
           "  <policy domain=\"resource\" name=\"map\" value=\"64GiB\"/>\n"
           "  <policy domain=\"resource\" name=\"disk\" value=\"1TiB\"/>\n"
           "  <policy domain=\"resource\" name=\"width\" value=\"10GP\"/>\n"
           "  <policy domain=\"resource\" name=\"height\" value=\"10GP\"/>\n"
           "  <policy domain=\"resource\" name=\"area\" value=\"100GP\"/>\n"
           "  <policy domain=\"resource\" name=\"list-length\" value=\"1000000\"/>\n"
           "</policymap>\n";
    // The environment's limits are no way around them either.
    const auto limits = limitsInChild(dir, {{"MAGICK_CONFIGURE_PATH", dir.path.string()},
                                            {"MAGICK_MEMORY_LIMIT", "64GiB"},
                                            {"MAGICK_DISK_LIMIT", "1TiB"},
                                            {"MAGICK_AREA_LIMIT", "100GP"}});
    ASSERT_TRUE(limits) << "the pack codec did not read the picture";
    for (size_t i = 0; i < Resources.size(); ++i)
        EXPECT_EQ((*limits)[i], Ours[i]) << Names[i];
}

TEST(PackLimits, TheSystemsPolicyMayOnlyLowerThem)
{
    TempDir dir;
    const auto limits = limitsInChild(dir, {});
    ASSERT_TRUE(limits) << "the pack codec did not read the picture";
    for (size_t i = 0; i < Resources.size(); ++i)
        EXPECT_LE((*limits)[i], Ours[i]) << Names[i];
}

} // namespace
