/*
 * Makes text safe to show on a terminal: control bytes, DEL, C1 controls and bytes that are not
 * valid UTF-8 become visible escapes, and backslashes are doubled. PutVisibleText scans the bytes
 * and hands the callback pieces in order: runs of bytes that pass unchanged, each followed by an
 * escape. The pieces are views into the input or into a small stack buffer, so nothing is
 * allocated. VisibleText gathers those pieces into a string. VisibleStream's LineBuffer collects
 * written text until a newline, then sends the whole line through VisibleText to the terminal
 * stream.
 */
#include "tools/terminal_text.h"

#include <cstdint>

namespace torven::cli {

namespace {

// The escape \x1b or \u009b into out; returns its length. Written by hand, as a
// signal handler may call it.
std::size_t Escape(char letter, unsigned value, int digits, char (&out)[8]) {
    constexpr char kHex[] = "0123456789abcdef";
    out[0] = '\\';
    out[1] = letter;
    for (int i = 0; i < digits; ++i) out[2 + i] = kHex[(value >> (4 * (digits - 1 - i))) & 0xfu];
    return 2 + static_cast<std::size_t>(digits);
}

// Length of the valid UTF-8 sequence starting at text[i] (2 to 4 bytes, no
// overlong forms, no surrogates, at most U+10FFFF) and its code point; 0 when
// the bytes there are not one.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    // The lead bytes 0xc0 and 0xc1 are left out because they can only start overlong two-byte
    // forms; lead bytes above 0xf4 would give code points beyond U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid, so each of its bytes is escaped
    // on its own.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        // Every byte after the lead must have the form 10xxxxxx.
        if ((next & 0xc0u) != 0x80u) return 0;
        codePoint = (codePoint << 6) | (next & 0x3fu);
    }
    // For example, E0 80 80 decodes to 0, which is below 0x800, so it is an overlong form; ED A0
    // 80 decodes to 0xD800, a surrogate. Both return 0.
    if (codePoint < minimum || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) return 0;
    return length;
}

}  // namespace

void PutVisibleText(std::string_view text, void (*put)(void* context, std::string_view piece), void* context) {
    std::size_t plain = 0;   // start of the run of bytes passed on as they are
    // The pending run of plain bytes is flushed before the escape, so the pieces keep the order of
    // the input.
    const auto escape = [&](std::size_t at, std::string_view piece) {
        if (plain < at) put(context, text.substr(plain, at - plain));
        put(context, piece);
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char escaped[8];
        // Printable ASCII, newlines and tabs only lengthen the plain run; put is not called for
        // them.
        if (byte == '\n' || byte == '\t' || (byte >= 0x20 && byte < 0x7f && byte != '\\')) {
            ++i;
            continue;
        }
        std::size_t length = 1;
        if (byte == '\\') {
            escape(i, "\\\\");
        } else if (byte < 0x80) {
            escape(i, std::string_view(escaped, Escape('x', byte, 2, escaped)));
        } else if (std::uint32_t codePoint = 0; (length = Utf8Sequence(text, i, codePoint)) != 0) {
            if (codePoint > 0x9f) {
                i += length;
                continue;
            }
            escape(i, std::string_view(escaped, Escape('u', codePoint, 4, escaped)));
        } else {
            // The failed Utf8Sequence call left length at 0, so it is reset; otherwise i would not
            // advance. Scanning resumes at the next byte, which may start a valid sequence.
            length = 1;
            escape(i, std::string_view(escaped, Escape('x', byte, 2, escaped)));
        }
        i += length;
        // The next plain run starts right after the bytes that were just escaped.
        plain = i;
    }
    if (plain < text.size()) put(context, text.substr(plain));
}

std::string VisibleText(std::string_view text) {
    std::string out;
    // The result is never shorter than the input, since each byte is kept or replaced by a longer
    // escape.
    out.reserve(text.size());
    PutVisibleText(
        text, [](void* context, std::string_view piece) { static_cast<std::string*>(context)->append(piece); }, &out);
    return out;
}

// The std::ostream base is constructed before the buffer_ member, so the buffer is attached in the
// body once it exists.
VisibleStream::VisibleStream(std::ostream& terminal) : std::ostream(nullptr), buffer_(terminal) { rdbuf(&buffer_); }

// Syncing here sends any unfinished line to the terminal before the buffer is destroyed.
VisibleStream::~VisibleStream() { buffer_.pubsync(); }

void VisibleStream::LineBuffer::PassOn() {
    // Whole lines are escaped together, so a multi-byte UTF-8 character split across several
    // writes is still seen whole and is not escaped as invalid bytes.
    terminal_ << VisibleText(line_);
    line_.clear();
}

VisibleStream::LineBuffer::int_type VisibleStream::LineBuffer::overflow(int_type c) {
    // An EOF argument carries no character; not_eof reports success without writing anything.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char put = traits_type::to_char_type(c);
    // Single characters go through xsputn, so the newline handling lives in one place.
    xsputn(&put, 1);
    return c;
}

std::streamsize VisibleStream::LineBuffer::xsputn(const char* text, std::streamsize count) {
    std::string_view rest(text, static_cast<std::size_t>(count));
    while (!rest.empty()) {
        // For example, writing "ab\ncd" passes on the line "ab\n" and keeps "cd" in line_ until a
        // later newline or a sync.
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
    // Returns -1 when the terminal stream is in a failed state after the flush.
    return terminal_ ? 0 : -1;
}

}  // namespace torven::cli
