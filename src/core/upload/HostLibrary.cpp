#include "upload/HostLibrary.h"

#include <algorithm>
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
    // HostForm is only taken when the plug-in says it has a window: a stray export
    // would otherwise enable "Host settings..." for a plug-in that shows nothing.
    if (auto form = lib.function<TovrelDllFormProc>("TovrelDllForm")) {
        const char *text = form();
        if (text && *text)
            host->hostForm_ = lib.function<HostFormProc>("HostForm");
    }
    return host;
}

void HostLibrary::showSettingsWindow() const
{
    if (hostForm_)
        hostForm_();
}

bool HostLibrary::canUpload() const
{
    return reasetDllSream_ && sendPart_ && uploadPicture_;
}

std::string HostLibrary::uploadProblem() const
{
    std::string missing;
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

HostReply SendPicture(const HostLibrary &host, const std::string &name, std::span<const uint8_t> bytes,
                      int32_t id, TovrelCallback setMax, TovrelCallback step)
{
    host.reasetDllSream()();
    SendParts(host, bytes);
    const char *link = nullptr;
    const int32_t rowId = id;
    int32_t outcome = 0;
    host.uploadPicture()(name.c_str(), 0, &link, setMax, step, 0, 0, &rowId, &outcome);
    HostReply reply;
    reply.outcome = outcome;
    // Copied at once: the text is only valid until the next call into the plug-in.
    if (link) {
        for (const char *c = link; *c; ++c) {
            if (*c != '\r' && *c != '\n')
                reply.text += *c;
        }
    }
    return reply;
}

} // namespace tovrel
