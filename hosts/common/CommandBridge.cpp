/*
 * Runs a plug-in command written as plain C++ behind the C host interface. Each text sink is
 * wrapped in a SinkBuffer and an std::ostream, and argv from index 2 onwards becomes the word
 * list. An exception thrown by the command is written to the error stream, prefixed with the
 * program name, and ends the command with status 1.
 */
#include "common/CommandBridge.h"

#include <exception>
#include <streambuf>

namespace hostcommon
{

namespace
{

// Hands what is written to the program's sink as it comes, so a long listing is not held.
class SinkBuffer : public std::streambuf
{
public:
    explicit SinkBuffer(const TovrelTextSink *sink) : sink_(sink) {}

protected:
    std::streamsize xsputn(const char *text, std::streamsize count) override
    {
        // A null sink or a null write callback drops the text. The full count is still returned,
        // so the stream never enters a failed state.
        if (count > 0 && sink_ && sink_->write)
            sink_->write(sink_->context, text, static_cast<size_t>(count));
        return count;
    }

    // With no put area set, single characters such as '\n' arrive here. EOF is answered as
    // success.
    int_type overflow(int_type ch) override
    {
        if (traits_type::eq_int_type(ch, traits_type::eof()))
            return traits_type::not_eof(ch);
        const char c = traits_type::to_char_type(ch);
        xsputn(&c, 1);
        return ch;
    }

private:
    const TovrelTextSink *sink_;
};

} // namespace

int32_t runCommand(CommandFunction command, int32_t argc, const char *const *argv, const TovrelTextSink *out,
                   const TovrelTextSink *err)
{
    SinkBuffer outBuffer(out);
    SinkBuffer errBuffer(err);
    std::ostream outStream(&outBuffer);
    std::ostream errStream(&errBuffer);
    // The program name falls back to "tovrel-cli" when argv[0] is missing and is used only to
    // prefix error messages.
    const std::string program = argc > 0 && argv && argv[0] ? argv[0] : "tovrel-cli";
    try {
        std::vector<std::string> words;
        // argv[0] and argv[1] are skipped, and a null entry becomes an empty word.
        for (int32_t i = 2; argv && i < argc; ++i)
            words.emplace_back(argv[i] ? argv[i] : "");
        return command(words, outStream, errStream);
    } catch (const std::exception &error) {
        errStream << program << ": " << error.what() << '\n' << std::flush;
    } catch (...) {
        errStream << program << ": the command stopped on an internal error\n" << std::flush;
    }
    return 1;
}

} // namespace hostcommon
