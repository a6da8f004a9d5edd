#pragma once
// A text file as lines of blank-separated words, read with one cursor.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/project/ReadProblem.h"

namespace torven::data {

// A word missing or of the wrong kind; what() is the message shown to the user.
class ReadFailure : public std::runtime_error {
public:
    explicit ReadFailure(ReadProblem problem)
        : std::runtime_error(ReadProblemText(problem)), problem_(std::move(problem)) {}
    const ReadProblem& Problem() const { return problem_; }

private:
    ReadProblem problem_;
};

namespace reading {
inline constexpr std::string_view kIncomplete = "This file either invalid or incomplete.";
inline constexpr std::string_view kFloatExpected = "A floating point number was expected but not found.";
inline constexpr std::string_view kIntegerExpected = "An integer was expected but not found.";
inline constexpr std::string_view kCountExpected = "A count of 0 or more was expected but not found.";
inline constexpr std::string_view kStageCountExpected = "A stage count from 1 to 5 was expected but not found.";
}  // namespace reading

class TWordReader {
public:
    // Reads the whole file; failures are FileErrors with the system's reason.
    // Messages count lines from firstLine: a stage cut from a staged file
    // names the line of that file.
    static TWordReader Create(const std::filesystem::path& file, int firstLine = 1);
    static TWordReader FromText(std::string_view text);

    bool AtEnd() const { return line_ == lines_.size(); }
    // Words on the current line.
    int WordCount() const;
    // The current line's whole text, even when some of its words were read;
    // moves to the start of the next line.
    std::string ReadLine();
    // The next word as a real, "." as separator whatever the locale.
    long double ReadFloat();
    // The next word as a real without fraction in the 32-bit range.
    int ReadInteger();
    // Words from the cursor to the end; no count of rows can exceed it.
    std::size_t RemainingWords() const;
    // Fails with the position of the word read last and the detail.
    [[noreturn]] void RejectLastWord(std::string_view detail) const;
    // Fails as a file that ends before its data, naming its last line.
    [[noreturn]] void RejectShortFile() const;

    // The words point into the lines' texts: a copy would point into the
    // original's, a move keeps them where they are.
    TWordReader(const TWordReader&) = delete;
    TWordReader& operator=(const TWordReader&) = delete;
    TWordReader(TWordReader&&) = default;
    TWordReader& operator=(TWordReader&&) = default;

private:
    struct Word {
        std::string_view text;
        int line;  // 1-based, as the messages count
        int item;
    };

    TWordReader(std::string_view text, int firstLine);
    // Lines without words are passed over, as the engine's reads do.
    Word NextWord();
    std::size_t WordsOnLine(std::size_t line) const { return firstWord_[line + 1] - firstWord_[line]; }

    // Every word of the file in one list, without a string of its own each:
    // a plot data file holds tens of thousands.
    std::vector<std::string> lines_;
    std::vector<std::string_view> words_;
    std::vector<std::size_t> firstWord_;  // per line its first word in words_, then words_.size()
    std::size_t line_ = 0;
    std::size_t word_ = 0;
    int firstLine_ = 1;
    Word last_{{}, 0, 0};
};

}  // namespace torven::data
