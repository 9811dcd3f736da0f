#pragma once

// Test-only exports of the test plug-in: a test sets its behaviour and reads back what
// crossed the plug-in interface. The test opens the same library file as the program, so
// both reach one instance; the state lives as long as any of them keeps it loaded.

#include <cstdint>
#include <string>
#include <vector>

namespace testhost
{

struct ProgressCall {
    bool setMax = false; // setMax callback, else the step callback
    bool rowId = true;   // pass the id UploadPicture received, else `id`
    int32_t id = 0;
    int32_t value = 0;
};

// One answer of a second-edition upload, taken in order before the fixed behaviour below.
struct ScriptedReply {
    int32_t outcome = 0; // TOVREL_UPLOAD_DONE, _FAILED or _STOPPED
    std::string text;    // the link when done, else the reason
    bool transient = false;
    int32_t retryAfterSeconds = 0;
};

struct Behaviour {
    std::string name; // empty: the name the library was built with
    int32_t version = 1;
    std::string form;      // TovrelDllForm's text
    bool formNull = false; // TovrelDllForm returns NULL
    int32_t outcome = 0;
    bool setLink = true; // point the link at `link`; false leaves it untouched
    std::string link = "https://example.test/picture";
    std::vector<ProgressCall> progress;
    int delayMs = 0; // sleep inside UploadPicture
    // 2: TovrelHostQuery offers the second edition, whose upload does what this says.
    int32_t edition = 1;
    bool concurrent = false; // the second edition's TOVREL_HOST_CONCURRENT
    std::vector<ScriptedReply> replies;
    bool waitForStop = false; // second edition: wait until the stop callback says so
    bool transient = false;   // second edition, failing outcome: worth retrying
    int32_t retryAfterSeconds = 0;
    std::string thumbnail;
    std::string deletion;
};

struct Part {
    int32_t number = 0;
    int32_t size = 0;
};

struct Upload {
    std::string fileName;
    std::vector<Part> parts;    // SendPart calls since the last reset
    std::vector<uint8_t> bytes; // their bytes joined
    int resetsBefore = 0;       // ReasetDllSream calls since the previous upload
    bool linkNullOnEntry = false;
    int32_t outcomeOnEntry = -1;
    int32_t id = 0;
    int32_t reserved1 = -1, reserved6 = -1, reserved7 = -1;
    bool callbacksPresent = false;
};

struct Record {
    int resets = 0;
    int formCalls = 0;
    int hostFormCalls = 0;
    std::vector<Part> pendingParts;    // parts received since the last reset
    std::vector<uint8_t> pendingBytes; // their bytes joined
    std::vector<Upload> uploads;
    int queries = 0;    // TovrelHostQuery calls
    int releases = 0;   // second-edition results released
    int mostAtOnce = 0; // the most second-edition uploads running at one time
    int stopsSeen = 0;  // uploads that ended because the stop callback said so
    // What the program handed over in TovrelHostAttach, read back at each call.
    int attaches = 0;
    int queriesBeforeAttach = 0;
    std::string configDir;
    std::string dataDir;
    bool portable = false;
    bool quittingAtLastUpload = false; // the program's quitting signal when UploadPicture ran
};

} // namespace testhost

extern "C" {
// Restores the built-in behaviour and clears the record.
void TestHostReset();
void TestHostConfigure(const testhost::Behaviour *behaviour);
void TestHostReadRecord(testhost::Record *record);
}

using TestHostResetProc = void (*)();
using TestHostConfigureProc = void (*)(const testhost::Behaviour *);
using TestHostReadRecordProc = void (*)(testhost::Record *);
