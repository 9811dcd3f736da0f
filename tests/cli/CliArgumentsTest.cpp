/*
 * Checks ParseArguments, which turns a command line into an Arguments value: the command, files,
 * host, link format, settings file, help flag, plug-in words, output choices and a set of
 * overrides. The overrides are applied to a stored SettingsRecord afterwards. The tests therefore
 * build a record with known values and read which fields the overrides changed. Every malformed
 * line must throw UsageError, which carries the command being parsed so that its help hint can
 * name it.
 */
#include "cli/CliArguments.h"

#include <gtest/gtest.h>

using namespace tovrel;
using namespace tovrel::cli;

namespace
{

// Takes the vector by value so that braced lists of string literals can be passed straight in.
Arguments parse(std::vector<std::string> args)
{
    return ParseArguments(args);
}

// Applies the overrides to a copy of the record, so the caller's record stays as it was. When no
// record is given, a default one is the base.
SettingsRecord applied(const Arguments &a, SettingsRecord stored = {})
{
    a.overrides.applyTo(stored);
    return stored;
}

} // namespace

// --settings may come before the command, after the files, or in "=" form between them. In none of
// these positions does "my.ini" end up among the files.
TEST(CliArguments, SettingsIsAcceptedBeforeAndAfterTheCommand)
{
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"--settings", "my.ini", "links", "list.pli"},
             {"links", "list.pli", "--settings", "my.ini"},
             {"links", "--settings=my.ini", "list.pli"},
         }) {
        const Arguments a = parse(args);
        EXPECT_EQ(a.command, Command::Links);
        EXPECT_EQ(a.settingsFile, "my.ini");
        EXPECT_EQ(a.files, std::vector<std::string>{"list.pli"});
    }
}

// Options and files may be interleaved. "--" ends option parsing, so "-b.png" after it is taken as
// a file.
TEST(CliArguments, UploadTakesHostLinkFormatAndFiles)
{
    const Arguments a = parse({"upload", "--host", "My Host", "a.jpg", "--link-format=HTML", "--", "-b.png"});
    EXPECT_EQ(a.host, "My Host");
    EXPECT_EQ(a.linkFormat, "HTML");
    EXPECT_EQ(a.files, (std::vector<std::string>{"a.jpg", "-b.png"}));
}

// Every way of asking for help sets the help flag without needing files. The command parsed
// alongside is kept so that HelpText can give that command's own text, and "help hosts" names the
// command as a plain word.
TEST(CliArguments, HelpNeedsNoOtherArguments)
{
    for (const auto &[args, command] : std::vector<std::pair<std::vector<std::string>, Command>>{
             {{"--help"}, Command::None},
             {{"process", "--help"}, Command::Process},
             {{"-h", "upload"}, Command::Upload},
             {{"help", "hosts"}, Command::Hosts},
         }) {
        const Arguments a = parse(args);
        EXPECT_TRUE(a.help);
        EXPECT_EQ(a.command, command);
        EXPECT_FALSE(HelpText(command).empty());
    }
}

// --width 640 selects a custom resize of 640 and --watermark turns the watermark on. Corner 3 maps
// to RightBottom, and "-5,-7" is split into both offsets. Because a step was asked for, a stored
// "No" for modifying becomes "Yes". --format and --output-dir stay on Arguments and do not go into
// the record.
TEST(CliArguments, ProcessOptionsOverrideTheStoredRecordAndSwitchModifyingOn)
{
    SettingsRecord stored;
    stored.modifyPicture = ModifyPicture::No;
    stored.resizeOption = ResizeOption::Original;
    stored.watermarkOption = StepSwitch::Off;
    stored.jpegQuality = 95;
    const Arguments a =
        parse({"process", "--width", "640", "--filter", "lanczos", "--watermark", "w.png", "--corner", "3",
               "--offset", "-5,-7", "--quality", "80", "--format", "png", "x.bmp", "--output-dir", "out"});
    const SettingsRecord r = applied(a, stored);
    EXPECT_EQ(r.modifyPicture, ModifyPicture::Yes);
    EXPECT_EQ(r.resizeOption, ResizeOption::Custom);
    EXPECT_EQ(r.customWidth, 640);
    EXPECT_EQ(r.resizeAlgorithm, ResizeAlgorithm::Lanczos);
    EXPECT_EQ(r.watermarkOption, StepSwitch::On);
    EXPECT_EQ(r.watermarkFile, "w.png");
    EXPECT_EQ(r.watermarkCorner, WatermarkCorner::RightBottom);
    EXPECT_EQ(r.watermarkXOffset, -5);
    EXPECT_EQ(r.watermarkYOffset, -7);
    EXPECT_EQ(r.jpegQuality, 80);
    EXPECT_EQ(a.format, PreparedFormat::Png);
    EXPECT_EQ(a.outputDir, "out");
}

// --no-border, --quality, --original and --filter change their own fields but switch on no step,
// so the stored "No" stays. --no-modify forces "No" even over a stored "Yes". Predefined index 7
// is accepted, while 8 is refused further down.
TEST(CliArguments, OptionsThatSwitchNothingOnKeepTheStoredModifyChoice)
{
    SettingsRecord stored;
    stored.modifyPicture = ModifyPicture::No;
    stored.borderOption = StepSwitch::On;
    const SettingsRecord r = applied(parse({"process", "--no-border", "--quality", "50", "--original",
                                            "--filter", "Box", "a.jpg", "-o", "b.jpg"}),
                                     stored);
    EXPECT_EQ(r.modifyPicture, ModifyPicture::No);
    EXPECT_EQ(r.borderOption, StepSwitch::Off);
    EXPECT_EQ(r.resizeOption, ResizeOption::Original);
    EXPECT_EQ(r.resizeAlgorithm, ResizeAlgorithm::Box);

    stored.modifyPicture = ModifyPicture::Yes;
    EXPECT_EQ(applied(parse({"process", "--no-modify", "a.jpg", "-o", "b.jpg"}), stored).modifyPicture,
              ModifyPicture::No);
    EXPECT_EQ(
        applied(parse({"process", "--predefined", "7", "a.jpg", "-o", "b.jpg"}), stored).predefinedIndex, 7);
}

// A lower-case word that is not a known command is taken as a plug-in's command. Every word after
// it goes to the plug-in as typed, including "--" and "--help", except --settings, which the
// program keeps for itself. The later "b.ini" wins over "a.ini".
TEST(CliArguments, APlugInsCommandGetsItsWordsAsTypedButTheProgramsSettingsOption)
{
    const Arguments a = ParseArguments({"--settings", "a.ini", "own-thing", "import", "--replace", "-x",
                                        "f.sxcu", "--settings=b.ini", "--", "--help"});
    EXPECT_EQ(a.command, Command::PlugIn);
    EXPECT_EQ(a.plugInCommand, "own-thing");
    EXPECT_EQ(a.plugInWords,
              (std::vector<std::string>{"import", "--replace", "-x", "f.sxcu", "--", "--help"}));
    EXPECT_EQ(a.settingsFile, "b.ini");
    EXPECT_FALSE(a.help);

    // "help WORD" asks the plug-in for its own help.
    const Arguments help = ParseArguments({"help", "own-thing"});
    // "help own-thing" passes "--help" on to the plug-in, so the program's own help flag stays
    // false.
    EXPECT_EQ(help.command, Command::PlugIn);
    EXPECT_EQ(help.plugInWords, std::vector<std::string>{"--help"});
    EXPECT_FALSE(help.help);
}

// --quality is the quality of the format written, on that format's scale, whatever the
// order of the options.
TEST(CliArguments, QualityFollowsTheFormatWritten)
{
    // jpeg, webp and avif are the expected qualities after the overrides are applied to a record
    // whose JPEG quality is 95. WebP and AVIF are left at their defaults, which the rows show as
    // 80 and 60.
    struct Case {
        std::vector<std::string> args;
        PreparedFormat format;
        int32_t jpeg, webp, avif;
    };
    // The quality lands on the format named, wherever --format stands. "--quality 3 --format webp"
    // changes webpQuality alone. Without --format the output stays in the Upload format and 40
    // goes to all three qualities. --format alone changes no quality.
    const Case cases[] = {
        {{"--quality", "3", "--format", "webp"}, PreparedFormat::WebP, 95, 3, 60},
        {{"--format", "avif", "--quality", "1"}, PreparedFormat::Avif, 95, 80, 1},
        {{"--format", "jpeg", "--quality", "70"}, PreparedFormat::Jpeg, 70, 80, 60},
        {{"--quality", "40"}, PreparedFormat::Upload, 40, 40, 40},
        {{"--format", "webp"}, PreparedFormat::WebP, 95, 80, 60},
    };
    for (const Case &c : cases) {
        SettingsRecord stored;
        stored.jpegQuality = 95;
        std::vector<std::string> args = {"process"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"a.heic", "-o", "b"});
        const Arguments a = parse(args);
        const SettingsRecord r = applied(a, stored);
        // args[1] is the first option of the case, which is enough to tell the rows apart.
        EXPECT_EQ(a.format, c.format) << args[1];
        EXPECT_EQ(r.jpegQuality, c.jpeg) << args[1];
        EXPECT_EQ(r.webpQuality, c.webp) << args[1];
        EXPECT_EQ(r.avifQuality, c.avif) << args[1];
    }
}

// Each line must throw UsageError. The cases cover a missing command, an unknown capitalised word,
// an option before the command, and missing files or option values. They also cover -o given
// together with --output-dir, several files with -o, and out-of-range numbers such as width 0,
// percent 101, index 8, corner 4, an offset of 101, and quality 4, 0 or 101. The rest are steps
// both switched off and set, and values given to flag options.
TEST(CliArguments, WrongCommandLinesAreUsageErrors)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"Frobnicate"}, // no plug-in's command either: those are lower-case words
        {"--host", "x", "upload", "a.jpg"},
        {"upload"},
        {"upload", "--width", "5", "a.jpg"},
        {"upload", "--host"},
        {"links"},
        {"links", "a.pli", "b.pli"},
        {"hosts", "extra"},
        {"hosts", "--help=yes"},
        {"process", "a.jpg"},
        {"process", "a.jpg", "-o", "x.jpg", "--output-dir", "d"},
        {"process", "a.jpg", "b.jpg", "-o", "x.jpg"},
        {"process", "--width", "0", "a.jpg", "-o", "x.jpg"},
        {"process", "--width", "12x", "a.jpg", "-o", "x.jpg"},
        {"process", "--percent", "101", "a.jpg", "-o", "x.jpg"},
        {"process", "--predefined", "8", "a.jpg", "-o", "x.jpg"},
        {"process", "--width", "10", "--percent", "5", "a.jpg", "-o", "x.jpg"},
        {"process", "--filter", "Cubic", "a.jpg", "-o", "x.jpg"},
        {"process", "--corner", "4", "a.jpg", "-o", "x.jpg"},
        {"process", "--offset", "5", "a.jpg", "-o", "x.jpg"},
        {"process", "--offset", "5,101", "a.jpg", "-o", "x.jpg"},
        {"process", "--quality", "4", "a.jpg", "-o", "x.jpg"},
        {"process", "--quality", "0", "--format", "webp", "a.jpg", "-o", "x.webp"},
        {"process", "--quality", "101", "--format", "avif", "a.jpg", "-o", "x.avif"},
        {"process", "--format", "heic", "a.jpg", "-o", "x.jpg"},
        {"process", "--format", "gif", "a.jpg", "-o", "x.jpg"},
        {"process", "--no-watermark", "--corner", "1", "a.jpg", "-o", "x.jpg"},
        {"process", "--border", "b.bmp", "--no-border", "a.jpg", "-o", "x.jpg"},
        {"process", "--no-modify", "--width", "10", "a.jpg", "-o", "x.jpg"},
        {"process", "--no-modify=1", "a.jpg", "-o", "x.jpg"},
    };
    for (const auto &args : cases) {
        // Joins the arguments with spaces, so a failing case is shown as it would have been typed.
        std::string line;
        for (const std::string &arg : args)
            line += arg + ' ';
        EXPECT_THROW(ParseArguments(args), UsageError) << line;
    }
}

TEST(CliArguments, UsageErrorNamesTheCommandForItsHelpHint)
{
    try {
        ParseArguments({"process", "--width", "0", "a.jpg", "-o", "x.jpg"});
        // Reached only when no exception is thrown. The caught error must name the command being
        // parsed and mention the offending option in its message.
        FAIL();
    } catch (const UsageError &e) {
        EXPECT_EQ(e.command(), Command::Process);
        EXPECT_NE(std::string(e.what()).find("--width"), std::string::npos) << e.what();
    }
}
