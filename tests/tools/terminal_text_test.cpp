#include "tools/terminal_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace torven::cli {
namespace {

TEST(VisibleText, ControlBytesNeverReachTheTerminal) {
    struct Case {
        std::string text;
        std::string visible;
    };
    const Case cases[] = {
        {"plain line\n\tindented\n", "plain line\n\tindented\n"},
        {"bad word \x1b]0;owned\x07 here", "bad word \\x1b]0;owned\\x07 here"},
        {std::string("nul\0byte\r", 9), "nul\\x00byte\\x0d"},
        {"del\x7f", "del\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82"},
        // C1 controls: CSI as one raw byte and as a UTF-8 character.
        {"a\x9b" "2Jb", "a\\x9b2Jb"},
        {"a\xc2\x9b" "2Jb", "a\\u009b2Jb"},
        // Overlong, truncated and surrogate sequences are no UTF-8.
        {"\xc0\xaf \xe2\x82 \xed\xa0\x80", "\\xc0\\xaf \\xe2\\x82 \\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(VisibleText(c.text), c.visible) << c.visible;
}

// Text written in pieces (a character split between two writes, a line
// left unfinished) reaches the terminal as VisibleText of the whole.
TEST(VisibleStream, EscapesWhatPassesThroughWholeLinesAtATime) {
    std::ostringstream terminal;
    {
        VisibleStream out(terminal);
        out << "torven-run: bad\x1b[31m" << "\xc3";
        out << "\xa9.tv5d: missing\n" << 42;
        EXPECT_EQ(terminal.str(), "torven-run: bad\\x1b[31m\xc3\xa9.tv5d: missing\n");
    }
    EXPECT_EQ(terminal.str(), "torven-run: bad\\x1b[31m\xc3\xa9.tv5d: missing\n42");
}

}  // namespace
}  // namespace torven::cli
