#pragma once

#include "settings/SettingsRecord.h"
#include "upload/PicturePreparation.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovrel::cli
{

// PlugIn: a command a host plug-in offers ("custom-uploader"), run by that plug-in.
enum class Command { None, Upload, Process, Links, Hosts, PlugIn };

// Exit statuses: everything succeeded, some file failed, the command line was wrong.
enum ExitStatus { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

// A command line that cannot be run; the message says what is wrong.
class UsageError : public std::runtime_error
{
public:
    UsageError(Command command, const std::string &message) : std::runtime_error(message), command_(command)
    {
    }
    Command command() const { return command_; }

private:
    Command command_;
};

// What `process` changes in the stored settings; unset members keep the stored value.
struct ProcessOverrides {
    std::optional<ResizeOption> resizeOption;
    std::optional<int32_t> predefinedIndex;
    std::optional<int32_t> customWidth;
    std::optional<int32_t> percentage;
    std::optional<ResizeAlgorithm> resizeAlgorithm;
    std::optional<StepSwitch> watermarkOption;
    std::optional<std::string> watermarkFile;
    std::optional<WatermarkCorner> watermarkCorner;
    std::optional<int32_t> watermarkXOffset;
    std::optional<int32_t> watermarkYOffset;
    std::optional<StepSwitch> borderOption;
    std::optional<std::string> borderFile;
    std::optional<int32_t> jpegQuality;
    std::optional<int32_t> webpQuality;
    std::optional<int32_t> avifQuality;
    std::optional<ModifyPicture> modifyPicture;

    // The stored record with these changes.
    void applyTo(SettingsRecord &record) const;
};

struct Arguments {
    Command command = Command::None;
    bool help = false;
    std::optional<std::string> settingsFile;
    std::vector<std::string> files;
    // upload
    std::optional<std::string> host;
    std::optional<std::string> historyFile; // where the attempts are recorded; default: the user's history
    // upload, links
    std::optional<std::string> linkFormat;
    // process
    ProcessOverrides overrides;
    PreparedFormat format = PreparedFormat::Upload;
    std::optional<std::string> output;    // -o: the one input's output file
    std::optional<std::string> outputDir; // --output-dir
    // a plug-in's command: its word and the words after it, as typed (--settings taken out)
    std::string plugInCommand;
    std::vector<std::string> plugInWords;
};

// Parses the arguments after the program name. Throws UsageError.
Arguments ParseArguments(const std::vector<std::string> &args);

const char *CommandName(Command command);

// A plug-in's command as the program's help lists it: its word and one line.
struct PlugInCommandLine {
    std::string word;
    std::string summary;
};

// The help text of a command, or of the program for Command::None, which lists
// `plugInCommands` with the program's own. A plug-in prints its command's help itself.
std::string HelpText(Command command, const std::vector<PlugInCommandLine> &plugInCommands = {});

} // namespace tovrel::cli
