#pragma once

#include "platform/DynamicLibrary.h"
#include "platform/Result.h"
#include "tovrel_host.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace tovrel
{

// Why a plug-in file could not be taken, by the step that failed.
struct HostLoadError {
    enum class Step { FileNotFound, NotLoadable, MissingExport, WrongVersion };
    Step step = Step::NotLoadable;
    std::string path;
    std::string detail; // the loader's message, the missing export, the version found

    // "<path>: <what failed>: <detail>", for a message or a command's report.
    std::string text() const;
};

// One loaded host plug-in. Shared: the settings model holds the chosen one, each upload
// run holds the one it started a picture with; the library is unloaded when the last
// holder lets go, so choosing another host never pulls the code from under a running upload.
class HostLibrary
{
public:
    // The plug-in at `path`, or why it could not be loaded. Hands it the program's facts
    // (TovrelHostAttach) first, then calls TovrelDllForm once, on the calling thread.
    static Result<std::shared_ptr<HostLibrary>, HostLoadError> open(const std::string &path);
    // The same for callers that only need to know whether: nullptr on failure.
    static std::shared_ptr<HostLibrary> load(const std::string &path);
    // The second edition's interface a loaded plug-in offers, or null when it offers none
    // that is whole: the plug-in is then spoken to in the first edition.
    static const TovrelHostInterface *offeredInterface(const DynamicLibrary &library);

    HostLibrary(const HostLibrary &) = delete;
    HostLibrary &operator=(const HostLibrary &) = delete;

    const std::string &path() const { return path_; }

    // TovrelDllForm is present and returned non-empty text.
    bool hasSettingsWindow() const { return hostForm_ != nullptr; }
    // Calls HostForm when taken; user-interface thread.
    void showSettingsWindow() const;

    // The second edition's interface, or null when the plug-in offers only the first.
    const TovrelHostInterface *hostInterface() const { return interface_; }
    // Its upload may run on several threads at once.
    bool isConcurrent() const { return interface_ && (interface_->flags & TOVREL_HOST_CONCURRENT); }

    // The second edition's interface, or UploadPicture, ReasetDllSream and SendPart, is present.
    bool canUpload() const;
    // Empty when canUpload(); otherwise which of them the plug-in lacks ("lacks SendPart").
    std::string uploadProblem() const;

    // The word of the plug-in's own tovrel-cli command ("custom-uploader") and its one-line
    // summary; empty when it offers none.
    std::string command() const;
    std::string commandSummary() const;
    // Runs that command with `words` (what followed the command word) on the calling thread;
    // returns its exit status. Only when command() is not empty.
    int runCommand(const std::vector<std::string> &words, std::ostream &out, std::ostream &err) const;

    // The entry points, null when the library lacks them. Upload thread.
    ReasetDllSreamProc reasetDllSream() const { return reasetDllSream_; }
    SendPartProc sendPart() const { return sendPart_; }
    UploadPictureProc uploadPicture() const { return uploadPicture_; }

private:
    HostLibrary(DynamicLibrary library, std::string path);

    DynamicLibrary library_;
    std::string path_;
    HostFormProc hostForm_ = nullptr;
    ReasetDllSreamProc reasetDllSream_ = nullptr;
    SendPartProc sendPart_ = nullptr;
    UploadPictureProc uploadPicture_ = nullptr;
    const TovrelHostInterface *interface_ = nullptr;
};

// Hands `bytes` to the host's SendPart in parts of TOVREL_HOST_PART_SIZE bytes numbered
// from 0, with a short last part only when there is a remainder; no part for no bytes.
// The host must have SendPart.
void SendParts(const HostLibrary &host, std::span<const uint8_t> bytes);

// What became of one picture. `outcome` is 0 on success; `text` is the link then and the
// host's reason (if it gave one) on failure, as one line: line breaks are removed so it
// cannot split a list file's value. The rest only a second-edition plug-in reports.
struct HostReply {
    int32_t outcome = 0;
    std::string text;
    std::string thumbnail; // addresses the host gave besides the link, one line each
    std::string deletion;
    bool stopped = false;          // ended because the stop flag was set; nothing was kept
    bool transient = false;        // failed, but trying again later may work
    int32_t retryAfterSeconds = 0; // transient: the host's own wait, 0 when it said none
};

// One picture's conversation. With the second edition: one call of its upload, polling
// `stop` (null: never stop), then release. Otherwise ReasetDllSream, SendParts, then
// UploadPicture with the link pointer null on entry, the callback pair, reserved arguments
// 0, the row's id and the outcome word 0 on entry; such a plug-in cannot be stopped midway.
// The host must be able to upload (canUpload()).
HostReply SendPicture(const HostLibrary &host, const std::string &name, std::span<const uint8_t> bytes,
                      int32_t id, TovrelCallback setMax, TovrelCallback step,
                      const std::atomic<bool> *stop = nullptr);

} // namespace tovrel
