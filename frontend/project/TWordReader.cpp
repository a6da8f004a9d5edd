/*
 * Splits a text into lines, and each line into words, once when the reader is built; each word is
 * a view into its line. firstWord_ records where each line's words start in words_. One cursor,
 * line_ and word_, then walks the words: NextWord skips lines with no words left, and ReadFloat
 * and ReadInteger parse through ReadDecimal. Every failure throws ReadFailure, with the line
 * counted from firstLine_ and the word's 1-based item on that line.
 */
#include "frontend/project/TWordReader.h"

#include <cmath>

#include "frontend/data/DecimalText.h"
#include "frontend/project/TextFile.h"

namespace torven::data {

namespace {

// Every byte up to a space counts as blank, carriage return included; the unsigned cast keeps
// bytes of 128 and above out of it.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

void AppendWords(std::string_view text, std::vector<std::string_view>& words) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    while (!text.empty()) {
        // Words split only at space and tab. Example: "  1.5\t 2 \r" is trimmed to "1.5\t 2" and
        // gives "1.5" and "2".
        const std::size_t end = text.find_first_of(" \t");
        words.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end);
        while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    }
}

}  // namespace

TWordReader::TWordReader(std::string_view text, int firstLine) : lines_(SplitLines(text)), firstLine_(firstLine) {
    // lines_ keeps its strings in place from here on, so views into them hold.
    firstWord_.reserve(lines_.size() + 1);
    for (const std::string& line : lines_) {
        firstWord_.push_back(words_.size());
        AppendWords(line, words_);
    }
    // A closing entry equal to words_.size() lets WordsOnLine work for the last line too.
    firstWord_.push_back(words_.size());
}

TWordReader TWordReader::Create(const std::filesystem::path& file, int firstLine) {
    return TWordReader(ReadFileText(file), firstLine);
}

TWordReader TWordReader::FromText(std::string_view text) { return TWordReader(text, 1); }

int TWordReader::WordCount() const { return AtEnd() ? 0 : static_cast<int>(WordsOnLine(line_)); }

std::string TWordReader::ReadLine() {
    if (AtEnd()) RejectShortFile();
    word_ = 0;
    return lines_[line_++];
}

TWordReader::Word TWordReader::NextWord() {
    // Moves past blank lines and past the rest of a line whose words are all read.
    while (!AtEnd() && word_ == WordsOnLine(line_)) {
        ++line_;
        word_ = 0;
    }
    if (AtEnd()) RejectShortFile();
    const int item = static_cast<int>(word_) + 1;
    last_ = {words_[firstWord_[line_] + word_++], static_cast<int>(line_) + firstLine_, item};
    return last_;
}

long double TWordReader::ReadFloat() {
    const DecimalResult result = ReadDecimal(NextWord().text);
    if (result.status != DecimalStatus::Ok) RejectLastWord(reading::kFloatExpected);
    return result.value;
}

int TWordReader::ReadInteger() {
    const DecimalResult result = ReadDecimal(NextWord().text);
    const long double value = result.value;
    // Whole reals such as 3.0 pass as 3. The range check comes before the cast, which would be
    // undefined for a value outside int.
    if (result.status != DecimalStatus::Ok || value != std::trunc(value) || value < -2147483648.0L ||
        value > 2147483647.0L) {
        RejectLastWord(reading::kIntegerExpected);
    }
    return static_cast<int>(value);
}

void TWordReader::RejectLastWord(std::string_view detail) const {
    throw ReadFailure({ReadProblem::Kind::WrongWord, last_.line, last_.item, std::string(detail)});
}

void TWordReader::RejectShortFile() const {
    const int lastLine = firstLine_ + static_cast<int>(lines_.size()) - 1;
    throw ReadFailure({ReadProblem::Kind::EndsEarly, lastLine, 0, {}});
}

std::size_t TWordReader::RemainingWords() const {
    if (AtEnd()) return 0;
    // Counts from the cursor's word to the last word of the text.
    return words_.size() - firstWord_[line_] - word_;
}

}  // namespace torven::data
