#include "tools/terminal_text.h"

#include <cstdint>
#include <cstdio>

namespace torven::cli {

namespace {

void AppendEscape(std::string& out, const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

// Length of the valid UTF-8 sequence starting at text[i] (2 to 4 bytes, no
// overlong forms, no surrogates, at most U+10FFFF) and its code point; 0 when
// the bytes there are not one.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xc0u) != 0x80u) return 0;
        codePoint = (codePoint << 6) | (next & 0x3fu);
    }
    if (codePoint < minimum || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) return 0;
    return length;
}

}  // namespace

std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n' || byte == '\t' || (byte >= 0x20 && byte < 0x7f && byte != '\\')) {
            out += static_cast<char>(byte);
            ++i;
        } else if (byte == '\\') {
            out += "\\\\";
            ++i;
        } else if (byte < 0x80) {
            AppendEscape(out, "\\x%02x", byte);
            ++i;
        } else if (std::uint32_t codePoint = 0; std::size_t length = Utf8Sequence(text, i, codePoint)) {
            if (codePoint <= 0x9f) {
                AppendEscape(out, "\\u%04x", codePoint);
            } else {
                out.append(text.substr(i, length));
            }
            i += length;
        } else {
            AppendEscape(out, "\\x%02x", byte);
            ++i;
        }
    }
    return out;
}

VisibleStream::VisibleStream(std::ostream& terminal) : std::ostream(nullptr), buffer_(terminal) { rdbuf(&buffer_); }

VisibleStream::~VisibleStream() { buffer_.pubsync(); }

void VisibleStream::LineBuffer::PassOn() {
    terminal_ << VisibleText(line_);
    line_.clear();
}

VisibleStream::LineBuffer::int_type VisibleStream::LineBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char put = traits_type::to_char_type(c);
    xsputn(&put, 1);
    return c;
}

std::streamsize VisibleStream::LineBuffer::xsputn(const char* text, std::streamsize count) {
    std::string_view rest(text, static_cast<std::size_t>(count));
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            line_.append(rest);
            break;
        }
        line_.append(rest.substr(0, end + 1));
        PassOn();
        rest.remove_prefix(end + 1);
    }
    return count;
}

int VisibleStream::LineBuffer::sync() {
    if (!line_.empty()) PassOn();
    terminal_.flush();
    return terminal_ ? 0 : -1;
}

}  // namespace torven::cli
