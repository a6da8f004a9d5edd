#pragma once
// Text that reaches the terminal: what the runner echoes comes partly from
// data files (paths, messages quoting a bad word) and must never carry escape
// sequences or other control bytes to the terminal.
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace torven::cli {

// Line ends and tabs stay; every other control character, DEL, the C1
// controls and bytes that are not valid UTF-8 become visible escapes (\x1b,
// \u009b); a backslash is doubled so the escapes cannot be confused with it.
std::string VisibleText(std::string_view text);
// The same text, handed to put piece by piece without taking memory, so
// that a signal handler can write it.
void PutVisibleText(std::string_view text, void (*put)(void* context, std::string_view piece), void* context);

// A stream whose text reaches `terminal` through VisibleText, a line at a
// time (whole lines keep UTF-8 characters whole); the rest of an unfinished
// line goes when the stream is flushed or destroyed.
class VisibleStream : public std::ostream {
public:
    explicit VisibleStream(std::ostream& terminal);
    ~VisibleStream() override;

private:
    class LineBuffer : public std::streambuf {
    public:
        explicit LineBuffer(std::ostream& terminal) : terminal_(terminal) {}

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;
        int sync() override;

    private:
        void PassOn();
        std::ostream& terminal_;
        std::string line_;
    };
    LineBuffer buffer_;
};

}  // namespace torven::cli
