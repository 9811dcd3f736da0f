#include "upload/HostLibrary.h"

#include "upload/HostProgramInfo.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <utility>

namespace tovrel
{

HostLibrary::HostLibrary(DynamicLibrary library, std::string path)
    : library_(std::move(library)), path_(std::move(path))
{
}

std::string HostLoadError::text() const
{
    switch (step) {
    case Step::FileNotFound:
        return path + ": no such file";
    case Step::NotLoadable:
        return path + ": not loadable: " + detail;
    case Step::MissingExport:
        return path + ": not a host plug-in: it lacks " + detail;
    case Step::WrongVersion:
        return path + ": interface version " + detail + ", this program speaks " +
               std::to_string(TOVREL_HOST_ABI_VERSION);
    }
    return path;
}

std::shared_ptr<HostLibrary> HostLibrary::load(const std::string &path)
{
    auto host = open(path);
    return host ? std::move(host.value()) : nullptr;
}

Result<std::shared_ptr<HostLibrary>, HostLoadError> HostLibrary::open(const std::string &path)
{
    using Failure = Result<std::shared_ptr<HostLibrary>, HostLoadError>;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return Failure::failure({HostLoadError::Step::FileNotFound, path, {}});
    DynamicLibrary library(path);
    if (!library.isLoaded())
        return Failure::failure({HostLoadError::Step::NotLoadable, path, library.errorText()});
    std::shared_ptr<HostLibrary> host(new HostLibrary(std::move(library), path));
    const DynamicLibrary &lib = host->library_;
    host->reasetDllSream_ = lib.function<ReasetDllSreamProc>("ReasetDllSream");
    host->sendPart_ = lib.function<SendPartProc>("SendPart");
    host->uploadPicture_ = lib.function<UploadPictureProc>("UploadPicture");
    if (auto attach = lib.function<TovrelHostAttachProc>("TovrelHostAttach"))
        attach(&HostProgramInfo(programFolders()));
    host->interface_ = offeredInterface(lib);
    // HostForm is only taken when the plug-in says it has a window: a stray export
    // would otherwise enable "Host settings..." for a plug-in that shows nothing.
    if (auto form = lib.function<TovrelDllFormProc>("TovrelDllForm")) {
        const char *text = form();
        if (text && *text)
            host->hostForm_ = lib.function<HostFormProc>("HostForm");
    }
    return host;
}

const TovrelHostInterface *HostLibrary::offeredInterface(const DynamicLibrary &library)
{
    // An interface too short to hold both calls, or lacking one, is not taken: the plug-in
    // is then spoken to in the first edition, as one without the query.
    auto query = library.function<TovrelHostQueryProc>("TovrelHostQuery");
    const TovrelHostInterface *offered = query ? query(TOVREL_HOST_EDITION) : nullptr;
    if (offered && offered->size >= offsetof(TovrelHostInterface, release) + sizeof offered->release &&
        offered->upload && offered->release)
        return offered;
    return nullptr;
}

void HostLibrary::showSettingsWindow() const
{
    if (hostForm_)
        hostForm_();
}

namespace
{

// The command's fields come after the first edition's; read only when the plug-in's struct
// reaches past them.
bool offersCommand(const TovrelHostInterface *interface)
{
    return interface &&
           interface->size >= offsetof(TovrelHostInterface, run_command) + sizeof interface->run_command &&
           interface->run_command && interface->command && *interface->command;
}

void writeTo(void *context, const char *text, size_t length)
{
    static_cast<std::ostream *>(context)->write(text, static_cast<std::streamsize>(length));
}

} // namespace

std::string HostLibrary::command() const
{
    return offersCommand(interface_) ? interface_->command : std::string();
}

std::string HostLibrary::commandSummary() const
{
    if (command().empty() || !interface_->command_summary)
        return {};
    return interface_->command_summary;
}

int HostLibrary::runCommand(const std::vector<std::string> &words, std::ostream &out, std::ostream &err) const
{
    const std::string word = command();
    std::vector<const char *> argv{"tovrel-cli", word.c_str()};
    for (const std::string &w : words)
        argv.push_back(w.c_str());
    argv.push_back(nullptr);
    const TovrelTextSink outSink{writeTo, &out};
    const TovrelTextSink errSink{writeTo, &err};
    const int32_t status =
        interface_->run_command(static_cast<int32_t>(argv.size() - 1), argv.data(), &outSink, &errSink);
    out.flush();
    err.flush();
    return status;
}

bool HostLibrary::canUpload() const
{
    return interface_ || (reasetDllSream_ && sendPart_ && uploadPicture_);
}

std::string HostLibrary::uploadProblem() const
{
    std::string missing;
    if (interface_)
        return missing;
    for (const auto &[present, name] : {std::pair{reasetDllSream_ != nullptr, "ReasetDllSream"},
                                        std::pair{sendPart_ != nullptr, "SendPart"},
                                        std::pair{uploadPicture_ != nullptr, "UploadPicture"}}) {
        if (!present)
            missing += (missing.empty() ? "lacks " : ", ") + std::string(name);
    }
    return missing;
}

void SendParts(const HostLibrary &host, std::span<const uint8_t> bytes)
{
    const SendPartProc sendPart = host.sendPart();
    int32_t part = 0;
    for (size_t offset = 0; offset < bytes.size(); offset += TOVREL_HOST_PART_SIZE, ++part) {
        const size_t size = std::min<size_t>(TOVREL_HOST_PART_SIZE, bytes.size() - offset);
        sendPart(bytes.data() + offset, static_cast<int32_t>(size), part);
    }
}

namespace
{

// A plug-in's text on one line without control characters: it reaches rows, the history and
// a terminal, where an escape sequence would retitle the window or recolour what follows.
// Line breaks are dropped, a tab becomes a space, every other C0 or C1 control and DEL goes.
std::string oneLine(const char *text)
{
    std::string line;
    for (const char *c = text; c && *c; ++c) {
        const auto u = static_cast<unsigned char>(*c);
        if (u == '\t')
            line += ' ';
        else if (u == 0xC2 && static_cast<unsigned char>(c[1]) >= 0x80 &&
                 static_cast<unsigned char>(c[1]) < 0xA0)
            ++c; // U+0080..U+009F in UTF-8
        else if (u >= 0x20 && u != 0x7F)
            line += *c;
    }
    return line;
}

// A DONE without a link sent the picture nowhere anybody can find: a failure, said so.
void refuseDoneWithoutLink(HostReply &reply)
{
    if (reply.outcome == 0 && !reply.stopped && reply.text.empty()) {
        reply.outcome = TOVREL_UPLOAD_FAILED;
        reply.text = "The host reported the picture sent but gave no link";
    }
}

int32_t stopRequested(void *context)
{
    const auto *stop = static_cast<const std::atomic<bool> *>(context);
    return stop && stop->load() ? 1 : 0;
}

HostReply sendThroughInterface(const TovrelHostInterface &host, const std::string &name,
                               std::span<const uint8_t> bytes, int32_t id, TovrelCallback setMax,
                               TovrelCallback step, const std::atomic<bool> *stop)
{
    TovrelUploadRequest request{};
    request.size = sizeof request;
    request.file_name = name.c_str();
    request.bytes = bytes.data();
    request.byte_count = bytes.size();
    request.id = id;
    request.set_max = setMax;
    request.step = step;
    request.stop = &stopRequested;
    request.stop_context = const_cast<std::atomic<bool> *>(stop);
    TovrelUploadResult result{};
    result.size = sizeof result;
    const int32_t outcome = host.upload(&request, &result);
    HostReply reply;
    reply.stopped = outcome == TOVREL_UPLOAD_STOPPED;
    // Anything but DONE is a failure; a link reported with it is not one.
    reply.outcome = outcome;
    reply.text = oneLine(reply.outcome == 0 ? result.link : result.reason);
    if (reply.outcome == 0) {
        reply.thumbnail = oneLine(result.thumbnail);
        reply.deletion = oneLine(result.deletion);
    } else {
        reply.transient = result.transient != 0 && !reply.stopped;
        reply.retryAfterSeconds = reply.transient ? std::max(0, result.retry_after_seconds) : 0;
    }
    host.release(&result);
    refuseDoneWithoutLink(reply);
    return reply;
}

} // namespace

HostReply SendPicture(const HostLibrary &host, const std::string &name, std::span<const uint8_t> bytes,
                      int32_t id, TovrelCallback setMax, TovrelCallback step, const std::atomic<bool> *stop)
{
    if (const TovrelHostInterface *second = host.hostInterface())
        return sendThroughInterface(*second, name, bytes, id, setMax, step, stop);
    host.reasetDllSream()();
    SendParts(host, bytes);
    const char *link = nullptr;
    const int32_t rowId = id;
    int32_t outcome = 0;
    host.uploadPicture()(name.c_str(), 0, &link, setMax, step, 0, 0, &rowId, &outcome);
    HostReply reply;
    reply.outcome = outcome;
    // Copied at once: the text is only valid until the next call into the plug-in.
    reply.text = oneLine(link);
    refuseDoneWithoutLink(reply);
    return reply;
}

} // namespace tovrel
