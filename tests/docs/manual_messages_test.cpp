// Every message the program can show is explained in the user's manual. The
// messages are found in the sources: in the front-end as sentence-like texts
// and as the texts given to errors and message boxes, in the engine as the
// report's error and warning lines. A text with placeholders (%1) is looked
// up by its part before the first one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = TORVEN_SOURCE_DIR;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Collapsed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (blank) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The manual's text as a reader sees it: no tags, entities decoded.
std::string ManualText(const fs::path& file) {
    const std::string html = std::regex_replace(ReadText(file), std::regex("<[^>]*>"), "");
    static const std::map<std::string, std::string> named = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    std::string out;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const std::size_t end = html[i] == '&' ? html.find(';', i) : std::string::npos;
        if (end == std::string::npos || end - i > 8) {
            out += html[i];
            continue;
        }
        const std::string entity = html.substr(i + 1, end - i - 1);
        if (!entity.empty() && entity[0] == '#') {
            AppendUtf8(out, static_cast<unsigned>(std::stoul(entity.substr(1))));
        } else if (named.count(entity)) {
            out += named.at(entity);
        } else {
            out += html.substr(i, end - i + 1);
        }
        i = end;
    }
    return Collapsed(out);
}

// The part of a message before its first placeholder, blanks collapsed.
std::string Key(std::string literal) {
    literal = std::regex_replace(literal, std::regex(R"(\\n)"), " ");
    literal = std::regex_replace(literal, std::regex(R"(\\")"), "\"");
    const auto placeholder = literal.find('%');
    if (placeholder != std::string::npos) literal.resize(placeholder);
    return Collapsed(literal);
}

bool Words(const std::string& key, int count) {
    return std::count(key.begin(), key.end(), ' ') + 1 >= count;
}

std::vector<fs::path> Sources(const std::string& directory) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / directory)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(entry.path());
    }
    return files;
}

// message key -> the source file it was found in
using Messages = std::map<std::string, std::string>;

Messages FrontEndMessages() {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    static const std::regex given(
        R"re((?:throw\s+[\w:]+\(|Error\(|Inform\(this,\s*QStringLiteral\(|Warn\(this,\s*QStringLiteral\()\s*(?:std::string\()?"((?:[^"\\]|\\.)*)")re");
    static const std::regex sentence(R"re(^[A-Z].* .*[.?!]$)re");
    Messages messages;
    for (const char* directory : {"frontend", "tools"}) {
        for (const fs::path& file : Sources(directory)) {
            const std::string text = ReadText(file);
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
                const std::string key = Key((*it)[1]);
                if (key.size() > 12 && std::regex_match(key, sentence) && !key.ends_with("...")) {
                    messages.emplace(key, file.string());
                }
            }
            for (std::sregex_iterator it(text.begin(), text.end(), given), end; it != end; ++it) {
                const std::string key = Key((*it)[1]);
                if (!key.empty() && std::isupper(static_cast<unsigned char>(key[0])) && Words(key, 2)) {
                    messages.emplace(key, file.string());
                }
            }
        }
    }
    return messages;
}

Messages EngineMessages() {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    static const std::regex marker(
        "ERROR|WARNING|MUST|CANNOT|TOO MUCH|PLEASE|NOT CLOSED|EXCEEDED|OFF Q|negative|can not|should");
    Messages messages;
    for (const fs::path& file : Sources("engine")) {
        const std::string text = ReadText(file);
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            std::string key = Key((*it)[1]);
            // A message continued by a number or name starts with ": ".
            if (key.starts_with(": ")) key = key.substr(2);
            if (Words(key, 2) && std::regex_search(key, marker)) messages.emplace(key, file.string());
        }
    }
    return messages;
}

}  // namespace

TEST(ManualMessages, EveryMessageOfTheProgramIsInTheUsersManual) {
    const std::string manual = ManualText(kSource / "docs/users_manual.html");
    Messages messages = FrontEndMessages();
    messages.merge(EngineMessages());
    // The scan itself works: messages of both kinds are found.
    ASSERT_TRUE(messages.count("Do you want to save any changes?"));
    ASSERT_TRUE(messages.count("ERROR STOP -- STATIONS NOT IN ORDER"));
    for (const auto& [key, file] : messages) {
        EXPECT_NE(manual.find(key), std::string::npos) << "\"" << key << "\" (" << file << ") is not in the manual";
    }
}
