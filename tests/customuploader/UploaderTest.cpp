// The uploader's core without the plug-in around it: the limits and the stop a caller sets.
#include "Uploader.h"
#include "TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

using namespace customuploader;

namespace
{

class CustomUploaderCore : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (const char *v :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        server = new TestServer;
        serverError = server->start();
    }

    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override { ASSERT_TRUE(serverError.empty()) << serverError; }

    static SxcuConfig binaryTo(const std::string &path)
    {
        SxcuConfig config;
        config.name = "Core";
        config.requestUrl = server->base() + path;
        config.body = BodyKind::Binary;
        return config;
    }

    static inline TestServer *server = nullptr;
    static inline std::string serverError;
};

TEST_F(CustomUploaderCore, AStopEndsAnUploadTheHostNeverAnswers)
{
    NetworkSettings network;
    network.stallTimeoutSeconds = 120;
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
    });
    const UploadResult result =
        uploadFile(binaryTo("/fail/stall"), "a.png", "bytes", network, {}, [&] { return stop.load(); });
    stopper.join();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "stopped");
}

TEST_F(CustomUploaderCore, TheOverallLimitEndsAnUploadThatNeverStalls)
{
    // The host answers a byte every tenth of a second: never a stall, and done only after 30 s.
    NetworkSettings network;
    network.stallTimeoutSeconds = 20;
    network.uploadTimeoutSeconds = 2;
    const UploadResult result = uploadFile(binaryTo("/slow/trickle"), "a.png", "bytes", network);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "timed out: the upload to 127.0.0.1 took longer than 2 seconds");
}

TEST_F(CustomUploaderCore, ASecretOfStarsEchoedByTheHostIsMaskedAndTheUploadEnds)
{
    SxcuConfig config = binaryTo("/chevereto/api/1/upload");
    config.body = BodyKind::MultipartFormData;
    config.fileFormName = "source";
    config.headers = {{"X-API-Key", "*****"}};
    config.errorMessage = "{json:error.message}";
    const UploadResult result = uploadFile(config, "a.png", "bytes", NetworkSettings{});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "HTTP 401 from 127.0.0.1: Invalid API key ****");
}

struct RetryAfterCase {
    const char *value;
    int seconds;
};

// Sun, 06 Nov 1994 08:49:37 GMT
constexpr std::time_t kNow = 784111777;

class CustomUploaderRetryAfter : public testing::TestWithParam<RetryAfterCase>
{
};

TEST_P(CustomUploaderRetryAfter, ReadsSecondsOrADateCappedAndIgnoresAnythingElse)
{
    EXPECT_EQ(retryAfterSeconds(GetParam().value, kNow), GetParam().seconds) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, CustomUploaderRetryAfter,
                         testing::Values(RetryAfterCase{"7", 7}, RetryAfterCase{" 30 ", 30},
                                         RetryAfterCase{"0", 0}, RetryAfterCase{"60", 60},
                                         RetryAfterCase{"61", 60}, RetryAfterCase{"86400", 60},
                                         RetryAfterCase{"99999999999999999999999999", 60},
                                         RetryAfterCase{"-5", 0}, RetryAfterCase{"5s", 0},
                                         RetryAfterCase{"1.5", 0}, RetryAfterCase{"", 0},
                                         RetryAfterCase{"tomorrow", 0},
                                         // The three date forms, 30 seconds ahead.
                                         RetryAfterCase{"Sun, 06 Nov 1994 08:50:07 GMT", 30},
                                         RetryAfterCase{"Sunday, 06-Nov-94 08:50:07 GMT", 30},
                                         RetryAfterCase{"Sun Nov  6 08:50:07 1994", 30},
                                         // An hour ahead, now, already past.
                                         RetryAfterCase{"Sun, 06 Nov 1994 09:49:37 GMT", 60},
                                         RetryAfterCase{"Sun, 06 Nov 1994 08:49:37 GMT", 0},
                                         RetryAfterCase{"Sat, 05 Nov 1994 08:50:07 GMT", 0},
                                         // Not quite a date.
                                         RetryAfterCase{"Sun, 06 Nov 1994 08:50:07 PST", 0},
                                         RetryAfterCase{"Sun, 06 Nov 1994 08:50:07", 0},
                                         RetryAfterCase{"06 Nov 1994 08:50:07 GMT", 0},
                                         RetryAfterCase{"Sun, 06 Nov 1994 08:50:07 GMT; x", 0}));

} // namespace
