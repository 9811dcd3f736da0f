// The sample host through the program's own loader: the folders it is handed, both editions'
// uploads, and the first edition's transfer ending when the program quits. Run on the sample
// built in the tree, and by check-sdk-build on one built outside it against the installed SDK.
#include "platform/AppPaths.h"
#include "upload/HostLibrary.h"
#include "upload/HostProgramInfo.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

using namespace tovrel;
namespace fs = std::filesystem;

namespace
{

std::string samplePath()
{
    const char *path = std::getenv("TOVREL_SAMPLE_HOST");
    return path && *path ? path : TOVREL_SAMPLE_HOST;
}

std::string contents(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ignore(void *, int32_t, int32_t) {}

struct Progress {
    int32_t maximum = -1;
    int64_t steps = 0;
};

void setMax(void *context, int32_t, int32_t value)
{
    static_cast<Progress *>(context)->maximum = value;
}

void step(void *context, int32_t, int32_t value)
{
    static_cast<Progress *>(context)->steps += value;
}

// A portable program folder of the test's own, so the sample's folder lands in it.
class SampleHost : public testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(program_ / "Hosts");
        std::ofstream(program_ / PortableMarker) << "test\n";
        setExecutableDirOverride(program_.string());
        auto opened = HostLibrary::open(samplePath());
        ASSERT_TRUE(opened) << opened.error().text();
        host_ = opened.value();
    }
    void TearDown() override
    {
        host_.reset();
        setExecutableDirOverride({});
        fs::remove_all(program_);
    }

    // Bytes that fill several of the first edition's parts and end in a short one.
    static std::vector<uint8_t> picture()
    {
        std::vector<uint8_t> bytes(3 * TOVREL_HOST_PART_SIZE + 17);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
        return bytes;
    }

    // One picture the first edition's way: reset, the parts, then UploadPicture.
    std::pair<std::string, int32_t> firstEditionUpload(const char *name,
                                                       const std::vector<uint8_t> &bytes) const
    {
        const char *link = nullptr;
        const int32_t id = 3;
        int32_t outcome = 0;
        host_->reasetDllSream()();
        SendParts(*host_, bytes);
        host_->uploadPicture()(name, 0, &link, {ignore, nullptr}, {ignore, nullptr}, 0, 0, &id, &outcome);
        return {link ? link : "(no text)", outcome};
    }

    fs::path saved(const std::string &name) const { return program_ / "Hosts" / "sample" / name; }

    fs::path program_ = fs::temp_directory_path() / ("tovrel-sample-" + std::to_string(::getpid()));
    std::shared_ptr<HostLibrary> host_;
};

TEST_F(SampleHost, SendsThroughTheSecondEditionIntoTheFolderItWasHanded)
{
    ASSERT_NE(host_->hostInterface(), nullptr);
    const std::vector<uint8_t> bytes = picture();
    Progress progress;
    const HostReply reply =
        SendPicture(*host_, "/pictures/holiday.jpg", bytes, 7, {setMax, &progress}, {step, &progress});
    EXPECT_EQ(reply.outcome, 0) << reply.text;
    EXPECT_EQ(reply.text, "file://" + saved("holiday.jpg").string());
    EXPECT_EQ(contents(saved("holiday.jpg")), std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(progress.maximum, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(progress.steps, static_cast<int64_t>(bytes.size()));
}

TEST_F(SampleHost, TheFirstEditionGathersThePartsInOrderAndSendsThemOnce)
{
    const std::vector<uint8_t> bytes = picture();
    const auto [link, outcome] = firstEditionUpload("/pictures/parts.png", bytes);
    EXPECT_EQ(outcome, 0) << link;
    EXPECT_EQ(link, "file://" + saved("parts.png").string());
    EXPECT_EQ(contents(saved("parts.png")), std::string(bytes.begin(), bytes.end()));
}

TEST_F(SampleHost, ARefusedPictureSaysWhy)
{
    const std::vector<uint8_t> bytes{1, 2, 3};
    const HostReply reply = SendPicture(*host_, "/pictures/", bytes, 1, {ignore, nullptr}, {ignore, nullptr});
    EXPECT_NE(reply.outcome, 0);
    EXPECT_EQ(reply.text, "the picture has no file name");
}

TEST_F(SampleHost, AFirstEditionTransferEndsWhenTheProgramQuits)
{
    // Irreversible for the process: last in the file, as check-sdk-build runs them all in one.
    SetProgramQuitting();
    const auto [link, outcome] = firstEditionUpload("quit.jpg", picture());
    EXPECT_EQ(outcome, 1);
    EXPECT_EQ(link, "stopped");
    EXPECT_FALSE(fs::exists(saved("quit.jpg"))) << "nothing half-sent is left";
}

} // namespace
