/*
 * Splits the input file into tokens and reads them as integers, counts, reals or whole title
 * lines. fetchLine is the one place a line is read and counted. nextToken moves to a new line only
 * when freshLine_ is set, by beginRecord or after readLine; otherwise it goes on from pos_. Every
 * failure, whether end of file or a bad token, is thrown as an InputError that carries the line
 * number and item name.
 */
#include "engine/list_reader.h"

#include <charconv>
#include <cmath>

namespace torven {

namespace {

// '\r' counts as a separator, so a carriage return inside a line splits tokens the way a blank
// does.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

// Bytes that are not printable ASCII (a NUL byte, the zero bytes of UTF-16
// text, control characters) are shown as their hexadecimal code in angle
// brackets, so the report line stays whole and readable: "200<00>".
std::string printable(const std::string& text) {
    static const char* const digits = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The range 0x20..0x7e is kept as it is; an escape byte 0x1b becomes "<1b>".
        if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            out += '<';
            out += digits[byte >> 4];
            out += digits[byte & 0x0f];
            out += '>';
        }
    }
    return out;
}

std::string describe(const std::string& token) {
    // Tokens longer than 20 characters are cut to 20 and marked with "...", which keeps the
    // message to one line.
    return token.size() > 20 ? "\"" + printable(token.substr(0, 20)) + "...\"" : "\"" + printable(token) + "\"";
}

}  // namespace

bool ListReader::fetchLine() {
    if (!std::getline(in_, line_)) return false;
    ++lineNumber_;
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    pos_ = 0;
    return true;
}

std::string ListReader::readLine(const std::string& item) {
    // readLine ignores the rest of the current line and freshLine_, and takes the next line whole.
    // On end of file it reports the line that would have come next, for example 13 after 12 lines.
    if (!fetchLine())
        throw InputError(lineNumber_ + 1, item,
                         "END OF FILE AT LINE " + std::to_string(lineNumber_ + 1) + " WHILE READING " + item);
    freshLine_ = true;
    return line_;
}

std::string ListReader::nextToken(const std::string& item) {
    if (freshLine_) {
        freshLine_ = false;
        if (!fetchLine()) {
            throw InputError(lineNumber_ + 1, item,
                             "END OF FILE AT LINE " + std::to_string(lineNumber_ + 1) + " WHILE READING " + item);
        }
    }
    for (;;) {
        while (pos_ < line_.size() && isSeparator(line_[pos_])) ++pos_;
        if (pos_ < line_.size()) break;
        if (!fetchLine()) {
            throw InputError(lineNumber_ + 1, item,
                             "END OF FILE AT LINE " + std::to_string(lineNumber_ + 1) + " WHILE READING " + item);
        }
    }
    std::size_t start = pos_;
    while (pos_ < line_.size() && !isSeparator(line_[pos_])) ++pos_;
    return line_.substr(start, pos_ - start);
}

int ListReader::readInt(const std::string& item) {
    std::string token = nextToken(item);
    const char* first = token.data();
    const char* last = first + token.size();
    // from_chars rejects a leading '+', so it is skipped here. A lone "+" is left empty and fails
    // first == last, "12x" fails ptr != last, and a value beyond int fails ec.
    if (first != last && *first == '+') ++first;
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last) {
        throw InputError(lineNumber_, item,
                         "LINE " + std::to_string(lineNumber_) + ": " + item + " MUST BE AN INTEGER, FOUND " +
                             describe(token));
    }
    return value;
}

int ListReader::readCount(const std::string& item) {
    const int value = readInt(item);
    if (value < 0) {
        throw InputError(lineNumber_, item,
                         "LINE " + std::to_string(lineNumber_) + ": " + item + " MUST NOT BE NEGATIVE, FOUND " +
                             std::to_string(value));
    }
    return value;
}

double ListReader::readReal(const std::string& item) {
    std::string token = nextToken(item);
    std::string text = token;
    for (char& c : text) {
        if (c == 'd' || c == 'D') c = 'E';  // Fortran double-precision exponent
    }
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // "1.5D+03" reads as 1500. from_chars accepts "inf" and "nan", which isfinite rejects. The
    // message shows the token as written, with its D.
    if (ec != std::errc() || ptr != last || first == last || !std::isfinite(value)) {
        throw InputError(lineNumber_, item,
                         "LINE " + std::to_string(lineNumber_) + ": " + item + " MUST BE A NUMBER, FOUND " +
                             describe(token));
    }
    return value;
}

}  // namespace torven
