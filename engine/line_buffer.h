#pragma once
// Lines gathered in one buffer and handed to the stream in large pieces, so
// that a table of thousands of lines costs a few stream calls instead of
// several per field. Fields are appended to text() (fmt::Append...).
#include <ostream>
#include <string>

namespace torven {

class LineBuffer {
public:
    explicit LineBuffer(std::ostream& out) : out_(out) {}
    LineBuffer(const LineBuffer&) = delete;
    LineBuffer& operator=(const LineBuffer&) = delete;
    // Lines already ended still reach the stream when a stop unwinds past.
    ~LineBuffer() {
        try {
            flush();
        } catch (...) {
        }
    }

    std::string& text() { return text_; }
    void endLine() {
        text_ += '\n';
        if (text_.size() >= kChunk) flush();
    }
    void flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    std::ostream& out_;
    std::string text_;
};

}  // namespace torven
