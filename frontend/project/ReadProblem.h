#pragma once
// What stopped the reading of a file: where, and what was wrong there. The
// readers hand it on as it is; the windows and the tools decide from its kind
// and put it into words with ReadProblemText.
#include <string>

namespace torven::data {

struct ReadProblem {
    enum class Kind {
        WrongWord,  // the word at line and item is not what the layout asks for there (detail)
        EndsEarly,  // the file ends before its data; line is its last line, 0 for an empty file
        NotRead,    // the file, or a part of it, could not be read at all (detail: the reason)
    };
    Kind kind = Kind::NotRead;
    int line = 0;  // 1-based, in the file the user opened
    int item = 0;  // 1-based word of the line; WrongWord only
    std::string detail;

    // The last line reached before the problem; 0 when no line can be named.
    int LineReached() const { return kind == Kind::NotRead ? 0 : line; }
};

// The message shown: "Error on Line L Item I" and the detail on a second line;
// the incomplete-file message; or the reason the file could not be read.
std::string ReadProblemText(const ReadProblem& problem);

}  // namespace torven::data
