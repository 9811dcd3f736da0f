/*
 * Turns the words of the tovrel-cli command line into an Arguments record and writes the help text
 * of each command. A private Parser reads the words once, left to right. Before the command only
 * --settings, --help and "--" are taken. The first other word picks a built-in command, or a
 * plug-in command whose later words are passed on almost untouched. Words after the command are
 * options or files. The options of process only gather flags and overrides while reading; check()
 * judges the combinations and counts once every word is read, so the order of those options does
 * not change the verdict. Any mistake throws UsageError with the command reached so far, and
 * ProcessOverrides::applyTo lays the overrides that were given over the stored settings.
 */
#include "cli/CliArguments.h"
#include "cli/CliText.h"

#include "platform/Text.h"
#include "settings/SettingsOptions.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tovrel::cli
{

namespace
{

// Pairs each built-in command with its word; the same table serves lookup by word (findCommand)
// and by value (CommandName).
struct CommandEntry {
    Command command;
    const char *name;
};
// Command::None and Command::PlugIn have no entry, so CommandName falls back to the program's name
// for them.
constexpr std::array<CommandEntry, 4> Commands = {{
    {Command::Upload, "upload"},
    {Command::Process, "process"},
    {Command::Links, "links"},
    {Command::Hosts, "hosts"},
}};

// A word a plug-in may offer as its command: lower-case letters, digits and '-'.
bool plugInCommandWord(const std::string &word)
{
    // Letter case counts: "Upload" fails both findCommand and this test and ends as an unknown
    // command, while "my-tool2" is accepted. A lone "-" reaches this test and is refused by the
    // check on its first character.
    return !word.empty() && word.front() != '-' && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::optional<Command> findCommand(const std::string &name)
{
    for (const CommandEntry &entry : Commands) {
        if (name == entry.name)
            return entry.command;
    }
    return std::nullopt;
}

// "  upload   send ..." : the plug-ins' words line up with the program's own commands' column
// when they fit in it, and with each other when one is longer.
std::string plugInLines(const std::vector<PlugInCommandLine> &commands)
{
    // Nine is the width of the built-in list's word column ("upload" plus three spaces), so words
    // of up to seven letters keep two spaces before their summary. Example: "shrink" pads to 9,
    // but a "thumbnails" of ten letters widens the column to 12 for every plug-in line, and the
    // built-in lines above keep 9.
    size_t column = 9;
    for (const PlugInCommandLine &c : commands)
        column = std::max(column, c.word.size() + 2);
    std::string text;
    for (const PlugInCommandLine &c : commands)
        text += "  " + c.word + std::string(column - c.word.size(), ' ') + c.summary + "\n";
    return text;
}

// Keeps a reference to the words, so it must not outlive them; ParseArguments builds and runs it
// in one expression. run() advances next_ and fills a_, so a Parser is meant for one run.
class Parser
{
public:
    explicit Parser(const std::vector<std::string> &args) : args_(args) {}

    Arguments run()
    {
        // After "--", words that start with '-' are no longer options; they still pick the command
        // when none is set, and are files after that.
        bool optionsEnded = false;
        bool helpCommand = false;
        while (next_ < args_.size()) {
            const std::string &token = args_[next_++];
            // Once a plug-in command is chosen, every later word goes to plugInWord, including
            // "--" and "--help", so the plug-in sees them as written.
            if (a_.command == Command::PlugIn) {
                plugInWord(token);
            } else if (!optionsEnded && token == "--") {
                optionsEnded = true;
            } else if (!optionsEnded && token.size() > 1 && token[0] == '-') {
                option(token);
            } else if (a_.command == Command::None) {
                // Only the first "help" before the command is special. "help help" makes the
                // second word a plug-in command named "help", which passes plugInCommandWord, and
                // the check below then turns the help flag into its "--help" word.
                if (token == "help" && !helpCommand) {
                    // "help COMMAND" is "COMMAND --help".
                    helpCommand = true;
                    a_.help = true;
                    continue;
                }
                const std::optional<Command> command = findCommand(token);
                // A well-formed plug-in word is accepted here without asking whether any plug-in
                // offers it.
                if (!command && !plugInCommandWord(token))
                    fail(CliText::tr("unknown command '%1'").arg(CliText::qs(token)));
                a_.command = command.value_or(Command::PlugIn);
                if (!command)
                    a_.plugInCommand = token;
            } else {
                // With a command set, any word that is neither an option nor "--" is a file; the
                // file counts are judged in check().
                a_.files.push_back(token);
            }
        }
        // "help COMMAND" of a plug-in's command is its own "--help".
        if (a_.help && a_.command == Command::PlugIn) {
            a_.help = false;
            a_.plugInWords.insert(a_.plugInWords.begin(), "--help");
        }
        // With --help the counts and combinations are not judged, so "process --help" with no file
        // succeeds. A wrong option read before it still fails.
        if (!a_.help)
            check();
        return a_;
    }

private:
    // The plug-in reads its own words; only the program's --settings is taken out, as it may
    // stand anywhere.
    void plugInWord(const std::string &token)
    {
        // value() needs name_ for its error message, and needs inlineValue_ cleared so that a
        // value held over from an earlier option word is not returned.
        if (token == "--settings") {
            name_ = token;
            inlineValue_.reset();
            a_.settingsFile = value();
        } else if (token.starts_with("--settings=")) {
            a_.settingsFile = token.substr(std::string("--settings=").size());
        } else {
            a_.plugInWords.push_back(token);
        }
    }

    // Being [[noreturn]] lets filter() and format() end with a call to fail and no return value.
    // The command read so far travels with the error.
    [[noreturn]] void fail(const QString &message) const
    {
        throw UsageError(a_.command, CliText::text(message));
    }

    void option(const std::string &token)
    {
        name_ = token;
        inlineValue_.reset();
        // Only long options split at the first '='. "--width=800" gives the name "--width" and the
        // value "800", "--host=" gives an empty value that still counts as given, and "-o=x" stays
        // whole and is unknown.
        if (const size_t eq = token.find('='); token.starts_with("--") && eq != std::string::npos) {
            name_ = token.substr(0, eq);
            inlineValue_ = token.substr(eq + 1);
        }
        // Accepted for every command and in any position; as a flag it refuses an inline value
        // such as "--help=1".
        if (name_ == "--help" || name_ == "-h")
            return flag(a_.help);
        if (name_ == "--settings") {
            a_.settingsFile = value();
            return;
        }
        switch (a_.command) {
        case Command::None:
            // No break is needed: fail throws. This is the case for any option other than --help
            // and --settings written before the command.
            fail(CliText::tr(
                     "unknown option '%1' (options other than --settings and --help follow the command)")
                     .arg(CliText::qs(name_)));
        case Command::Upload:
            // `return void(...)` stores the value and leaves the void function in one statement.
            if (name_ == "--host")
                return void(a_.host = value());
            if (name_ == "--history")
                return void(a_.historyFile = value());
            if (name_ == "--link-format")
                return void(a_.linkFormat = value());
            break;
        case Command::Links:
            if (name_ == "--link-format")
                return void(a_.linkFormat = value());
            break;
        case Command::Process:
            if (processOption())
                return;
            break;
        case Command::Hosts:
            break;
        case Command::PlugIn:
            break;
        }
        // Command::PlugIn never gets here in practice, since its words bypass option(); hosts has
        // no options of its own, so any option fails for it.
        fail(CliText::tr("unknown option '%1' for %2")
                 .arg(CliText::qs(name_), QString::fromLatin1(CommandName(a_.command))));
    }

    // Returns false for a name process does not know, so that option() reports it as unknown. Each
    // number is read and range-checked before resize() is asked, so a bad number is reported ahead
    // of a conflict.
    bool processOption()
    {
        ProcessOverrides &o = a_.overrides;
        if (name_ == "--original") {
            noValue();
            // Does not call switchesStep, so --original can stand beside --no-modify, while the
            // three resizes that set a size cannot.
            resize("--original", ResizeOption::Original);
        } else if (name_ == "--predefined") {
            // The range follows the table: with eight predefined widths the index runs from 0 to
            // 7.
            const int32_t index = number(0, int32_t(PredefinedWidths.size()) - 1);
            resize("--predefined", ResizeOption::Predefined);
            o.predefinedIndex = index;
            switchesStep();
        } else if (name_ == "--width") {
            const int32_t width = number(1, 5000);
            resize("--width", ResizeOption::Custom);
            o.customWidth = width;
            switchesStep();
        } else if (name_ == "--percent") {
            const int32_t percentage = number(1, 100);
            resize("--percent", ResizeOption::Percentage);
            o.percentage = percentage;
            switchesStep();
        } else if (name_ == "--filter") {
            // Neither --filter, --quality, --format nor the output options mark a step, so none of
            // them conflicts with --no-modify.
            o.resizeAlgorithm = filter(value());
        } else if (name_ == "--watermark") {
            o.watermarkFile = value();
            watermarkOn();
        } else if (name_ == "--corner") {
            // The corners' numbers are those the settings file stores.
            o.watermarkCorner = static_cast<WatermarkCorner>(
                number(storedNumber(WatermarkCorner::LeftTop), storedNumber(WatermarkCorner::RightBottom)));
            // --watermark, --corner and --offset all switch the watermark on, so each of them
            // conflicts with --no-watermark.
            watermarkOn();
        } else if (name_ == "--offset") {
            offset(value());
            watermarkOn();
        } else if (name_ == "--no-watermark") {
            noValue();
            noWatermark_ = true;
        } else if (name_ == "--border") {
            o.borderFile = value();
            borderOn_ = true;
            switchesStep();
        } else if (name_ == "--no-border") {
            noValue();
            noBorder_ = true;
        } else if (name_ == "--quality") {
            // Only recorded here: its meaning depends on --format, which may come later, so
            // applyQuality runs from check().
            quality_ = number(1, 100);
        } else if (name_ == "--no-modify") {
            noValue();
            noModify_ = true;
        } else if (name_ == "--format") {
            a_.format = format(value());
        } else if (name_ == "-o" || name_ == "--output") {
            a_.output = value();
        } else if (name_ == "--output-dir") {
            a_.outputDir = value();
        } else {
            return false;
        }
        return true;
    }

    // An inline value wins. Otherwise the next word is consumed whatever it is, so "--host
    // --history" makes "--history" the host name.
    std::string value()
    {
        if (inlineValue_)
            return *inlineValue_;
        // Taken as it is even when it starts with '-': offsets are negative.
        if (next_ >= args_.size())
            fail(QCoreApplication::translate("tovrel::cli::CliText", "option '%1' needs a value")
                     .arg(CliText::qs(name_)));
        return args_[next_++];
    }

    void noValue() const
    {
        if (inlineValue_)
            fail(CliText::tr("option '%1' takes no value").arg(CliText::qs(name_)));
    }

    void flag(bool &target)
    {
        noValue();
        target = true;
    }

    // The whole text must be a decimal integer: "+5", " 5" and "5x" are refused, and a value
    // beyond int32_t gives an error code from from_chars and is refused too.
    static std::optional<int32_t> parseInt(const std::string &text)
    {
        int32_t n = 0;
        const char *end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, n);
        if (text.empty() || ec != std::errc() || ptr != end)
            return std::nullopt;
        return n;
    }

    // Example: "--width 6000" is refused with the range 1 to 5000. The word is consumed even when
    // it fails.
    int32_t number(int32_t min, int32_t max)
    {
        const std::string text = value();
        const std::optional<int32_t> n = parseInt(text);
        if (!n || *n < min || *n > max)
            fail(CliText::tr("option '%1' needs a whole number from %2 to %3, not '%4'")
                     .arg(CliText::qs(name_), QString::number(min), QString::number(max), CliText::qs(text)));
        return *n;
    }

    // Splits at the first comma: "10,-20" gives 10 and -20. "10" has no comma, and "10,20,30"
    // leaves "20,30" for y, which does not parse; both are refused.
    void offset(const std::string &text)
    {
        const size_t comma = text.find(',');
        const std::optional<int32_t> x =
            comma == std::string::npos ? std::nullopt : parseInt(text.substr(0, comma));
        const std::optional<int32_t> y =
            comma == std::string::npos ? std::nullopt : parseInt(text.substr(comma + 1));
        if (!x || !y || *x < -100 || *x > 100 || *y < -100 || *y > 100)
            fail(CliText::tr("option '--offset' needs X,Y with whole numbers from -100 to 100, not '%1'")
                     .arg(CliText::qs(text)));
        a_.overrides.watermarkXOffset = *x;
        a_.overrides.watermarkYOffset = *y;
    }

    // The position of a name in ResizeAlgorithmNames is the enum's value; letter case is ignored
    // for ASCII. On failure the names are joined with ", " for the message.
    ResizeAlgorithm filter(const std::string &text) const
    {
        for (size_t i = 0; i < ResizeAlgorithmNames.size(); ++i) {
            if (sameIgnoringAsciiCase(text, ResizeAlgorithmNames[i]))
                return static_cast<ResizeAlgorithm>(i);
        }
        std::string names;
        for (const char *name : ResizeAlgorithmNames)
            names += names.empty() ? name : std::string(", ") + name;
        fail(CliText::tr("unknown filter '%1' (one of %2)").arg(CliText::qs(text), CliText::qs(names)));
    }

    // Matching is exact, so "JPEG" is refused; "auto" chooses the format an upload would send.
    PreparedFormat format(const std::string &text) const
    {
        if (text == "auto")
            return PreparedFormat::Upload;
        if (text == "jpeg" || text == "jpg")
            return PreparedFormat::Jpeg;
        if (text == "png")
            return PreparedFormat::Png;
        if (text == "bmp")
            return PreparedFormat::Bmp;
        if (text == "webp")
            return PreparedFormat::WebP;
        if (text == "avif")
            return PreparedFormat::Avif;
        fail(CliText::tr("unknown format '%1' (auto, jpeg, webp, avif, png or bmp)").arg(CliText::qs(text)));
    }

    // Repeating the same resize option is allowed and the last value wins; a second, different one
    // is refused, and the stored option word lets the message name both.
    void resize(const char *option, ResizeOption choice)
    {
        if (resizeBy_ && *resizeBy_ != option)
            fail(CliText::tr("options '%1' and '%2' cannot be combined")
                     .arg(CliText::qs(*resizeBy_), QString::fromLatin1(option)));
        resizeBy_ = option;
        a_.overrides.resizeOption = choice;
    }

    void watermarkOn()
    {
        watermarkOn_ = true;
        switchesStep();
    }

    // Keeps the latest option that switches a step on, which check() names when --no-modify is
    // also given.
    void switchesStep() { stepOption_ = name_; }

    // --quality is the quality of the format written: WebP's or AVIF's own scale for those;
    // else JPEG's, and with "auto" also that of a WebP or AVIF the settings may ask for.
    void applyQuality(int32_t quality)
    {
        ProcessOverrides &o = a_.overrides;
        // Reads a_.format, so it must run after every word is read. Example: "--quality 3 --format
        // webp" sets only webpQuality to 3.
        if (a_.format == PreparedFormat::WebP) {
            o.webpQuality = quality;
            return;
        }
        if (a_.format == PreparedFormat::Avif) {
            o.avifQuality = quality;
            return;
        }
        // JPEG's floor of 5 is narrower than the 1 to 100 that number() allowed. With "png",
        // quality 3 is refused and quality 50 sets jpegQuality alone; with "auto", 50 sets all
        // three qualities.
        if (quality < 5)
            fail(CliText::tr("option '--quality' needs a whole number from 5 to 100 for JPEG, not '%1'")
                     .arg(quality));
        o.jpegQuality = quality;
        if (a_.format == PreparedFormat::Upload)
            o.webpQuality = o.avifQuality = quality;
    }

    // Runs once after every word. The conflict checks come before any switch is written, so at
    // most one of On and Off is ever applied to a step.
    void check()
    {
        const std::size_t files = a_.files.size();
        ProcessOverrides &o = a_.overrides;
        switch (a_.command) {
        case Command::None:
            fail(CliText::tr("no command given"));
        case Command::Upload:
            if (files == 0)
                fail(CliText::tr("no picture file given"));
            break;
        case Command::Process:
            if (files == 0)
                fail(CliText::tr("no picture file given"));
            if (a_.output && a_.outputDir)
                fail(CliText::tr("options '%1' and '%2' cannot be combined")
                         .arg(QStringLiteral("-o"), QStringLiteral("--output-dir")));
            if (!a_.output && !a_.outputDir)
                fail(CliText::tr("say where to write: -o FILE or --output-dir DIR"));
            if (a_.output && files > 1)
                fail(CliText::tr("-o takes one picture; use --output-dir DIR for several"));
            if (noWatermark_ && watermarkOn_)
                fail(CliText::tr(
                    "'--no-watermark' cannot be combined with --watermark, --corner or --offset"));
            if (noBorder_ && borderOn_)
                fail(CliText::tr("options '%1' and '%2' cannot be combined")
                         .arg(QStringLiteral("--no-border"), QStringLiteral("--border")));
            if (noModify_ && stepOption_)
                fail(CliText::tr("options '%1' and '%2' cannot be combined")
                         .arg(QStringLiteral("--no-modify"), CliText::qs(*stepOption_)));
            if (watermarkOn_)
                o.watermarkOption = StepSwitch::On;
            if (noWatermark_)
                o.watermarkOption = StepSwitch::Off;
            if (borderOn_)
                o.borderOption = StepSwitch::On;
            if (noBorder_)
                o.borderOption = StepSwitch::Off;
            // An option that switches a step on asks for the picture to be modified.
            if (stepOption_)
                o.modifyPicture = ModifyPicture::Yes;
            if (noModify_)
                o.modifyPicture = ModifyPicture::No;
            if (quality_)
                applyQuality(*quality_);
            break;
        case Command::Links:
            // links needs exactly one file, and the message tells none from too many.
            if (files != 1)
                fail(files == 0 ? CliText::tr("no picture list file given")
                                : CliText::tr("links takes one picture list file"));
            break;
        case Command::Hosts:
            if (files != 0)
                fail(CliText::tr("hosts takes no arguments"));
            break;
        // A plug-in command's words are left for the plug-in to judge.
        case Command::PlugIn:
            break;
        }
    }

    const std::vector<std::string> &args_;
    std::size_t next_ = 0;
    Arguments a_;
    std::string name_;
    std::optional<std::string> inlineValue_;
    std::optional<std::string> resizeBy_;
    std::optional<std::string> stepOption_;
    std::optional<int32_t> quality_;
    bool watermarkOn_ = false, noWatermark_ = false, borderOn_ = false, noBorder_ = false, noModify_ = false;
};

} // namespace

void ProcessOverrides::applyTo(SettingsRecord &r) const
{
    // Only overrides that were given replace a member of the record; the rest keep their stored
    // values. Example: "--width 800" alone sets resizeOption to Custom, customWidth to 800 and
    // modifyPicture to Yes, and leaves everything else as stored.
    auto set = [](auto &member, const auto &value) {
        if (value)
            member = *value;
    };
    set(r.modifyPicture, modifyPicture);
    set(r.resizeOption, resizeOption);
    set(r.predefinedIndex, predefinedIndex);
    set(r.customWidth, customWidth);
    set(r.percentage, percentage);
    set(r.resizeAlgorithm, resizeAlgorithm);
    set(r.watermarkOption, watermarkOption);
    set(r.watermarkFile, watermarkFile);
    set(r.watermarkCorner, watermarkCorner);
    set(r.watermarkXOffset, watermarkXOffset);
    set(r.watermarkYOffset, watermarkYOffset);
    set(r.borderOption, borderOption);
    set(r.borderFile, borderFile);
    set(r.jpegQuality, jpegQuality);
    set(r.webpQuality, webpQuality);
    set(r.avifQuality, avifQuality);
}

// Returns a copy of the parsed record, or throws UsageError on any mistake in the words.
Arguments ParseArguments(const std::vector<std::string> &args)
{
    return Parser(args).run();
}

// Falls back to the program's name for Command::None and Command::PlugIn, which have no entry in
// the table.
const char *CommandName(Command command)
{
    for (const CommandEntry &entry : Commands) {
        if (entry.command == command)
            return entry.name;
    }
    return "tovrel-cli";
}

// Each text is translated under the "tovrel::cli::CliText" context, and the shared options and
// exit-status text ends each command's help. A plug-in command gets an empty text, since the
// plug-in answers its own "--help".
std::string HelpText(Command command, const std::vector<PlugInCommandLine> &plugInCommands)
{
    const std::string common = CliText::text(QCoreApplication::translate(
        "tovrel::cli::CliText",
        "  --settings FILE     read the settings from FILE instead of \"setings.ini\" beside\n"
        "                      the program; a missing file gives the defaults. Never written.\n"
        "  -h, --help          show this help\n"
        "\n"
        "Exit status: 0 when everything succeeded, 1 when any file failed, 2 for a wrong\n"
        "command line. Errors and progress go to standard error.\n"));
    switch (command) {
    case Command::None:
        // The plug-in commands' lines sit right after the built-in list, before the options every
        // command shares.
        return CliText::text(QCoreApplication::translate(
                   "tovrel::cli::CliText",
                   "Usage: tovrel-cli [--settings FILE] COMMAND [OPTIONS] ARGUMENTS\n"
                   "\n"
                   "Commands:\n"
                   "  upload   send pictures to the image host and print their links\n"
                   "  process  prepare pictures as an upload would and write them to files\n"
                   "  links    print the links of a picture list file\n"
                   "  hosts    list the usable host plug-ins of the folder \"Hosts\"\n")) +
               plugInLines(plugInCommands) +
               CliText::text(QCoreApplication::translate("tovrel::cli::CliText",
                                                         "\n"
                                                         "Options of every command:\n")) +
               common +
               CliText::text(QCoreApplication::translate(
                   "tovrel::cli::CliText",
                   "Run 'tovrel-cli COMMAND --help' for the options of a command.\n"));
    case Command::Upload:
        return CliText::text(QCoreApplication::translate(
                   "tovrel::cli::CliText",
                   "Usage: tovrel-cli upload [--host NAME] [--link-format NAME] [--history FILE] FILE...\n"
                   "\n"
                   "Prepares each picture with the modifications the settings switch on, sends it to\n"
                   "the host and prints the links, formatted with the link format, of the pictures\n"
                   "that were sent (\"[COMMENT]\" is empty).\n"
                   "\n"
                   "  --host NAME         the host's display name (letter case ignored); default:\n"
                   "                      the stored host\n"
                   "  --link-format NAME  the link format (letter case ignored); default: the stored one\n"
                   "  --history FILE      the history database the attempts are recorded in; default:\n"
                   "                      the one the window shows\n")) +
               common;
    case Command::Process:
        return CliText::text(QCoreApplication::translate(
                   "tovrel::cli::CliText",
                   "Usage: tovrel-cli process [OPTIONS] FILE... (-o OUT | --output-dir DIR)\n"
                   "\n"
                   "Prepares each picture as an upload would, without sending it, and writes it to a\n"
                   "file; prints the path of each file written. The options override the stored\n"
                   "settings; those that switch a step on also switch \"Modify picture\" to \"Yes\".\n"
                   "\n"
                   "  --original          keep the picture's size\n"
                   "  --predefined INDEX  resize to a predefined width: 0 1280, 1 1024, 2 800, 3 640,\n"
                   "                      4 448, 5 314, 6 160, 7 100\n"
                   "  --width W           resize to W pixels wide (1..5000)\n"
                   "  --percent P         resize to P percent of the width (1..100)\n"
                   "  --filter NAME       Bell, Box, Hermite, Lanczos, Mitchell, Spline or Triangle\n"
                   "  --watermark FILE    stamp this watermark picture\n"
                   "  --corner 0..3       watermark corner: 0 left top, 1 right top, 2 left bottom,\n"
                   "                      3 right bottom\n"
                   "  --offset X,Y        watermark offset from the corner (-100..100 each);\n"
                   "                      these two stamp the stored watermark unless\n"
                   "                      --watermark names another\n"
                   "  --no-watermark      no watermark\n"
                   "  --border FILE       frame the picture with this border picture\n"
                   "  --no-border         no border\n"
                   "  --quality Q         quality of a modified picture in the format written:\n"
                   "                      JPEG 5..100, WebP and AVIF 1..100\n"
                   "  --no-modify         leave the picture as it is (\"Modify picture\" \"No\")\n"
                   "  --format F          auto: the bytes an upload would send, under its name (a\n"
                   "                      modified picture in the stored output format);\n"
                   "                      jpeg, webp or avif; png or bmp: the prepared picture\n"
                   "                      without loss\n"
                   "  -o OUT              the output file (one picture only)\n"
                   "  --output-dir DIR    write each output there under the name an upload would\n"
                   "                      send (extension of the format); created when missing\n")) +
               common;
    case Command::Links:
        return CliText::text(QCoreApplication::translate(
                   "tovrel::cli::CliText",
                   "Usage: tovrel-cli links [--link-format NAME] LIST.pli\n"
                   "\n"
                   "Prints every row of the picture list file formatted with the link format, with\n"
                   "the comments from the file.\n"
                   "\n"
                   "  --link-format NAME  the link format (letter case ignored); default: the stored "
                   "one\n")) +
               common;
    case Command::Hosts:
        return CliText::text(QCoreApplication::translate(
                   "tovrel::cli::CliText",
                   "Usage: tovrel-cli hosts\n"
                   "\n"
                   "Lists the usable host plug-ins of the program's plug-in folders, one display name\n"
                   "a line; the stored host, which upload uses, is marked with '*'. Standard error\n"
                   "names each plug-in file that is not listed, or cannot upload, and why.\n"
                   "\n")) +
               common;
    case Command::PlugIn:
        break;
    }
    // Reached only for Command::PlugIn.
    return {};
}

} // namespace tovrel::cli
