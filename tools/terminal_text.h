#pragma once
// Text that reaches the terminal: what the runner echoes comes partly from
// data files (paths, messages quoting a bad word) and must never carry escape
// sequences or other control bytes to the terminal.
#include <string>
#include <string_view>

namespace torven::cli {

// Line ends and tabs stay; every other control character, DEL, the C1
// controls and bytes that are not valid UTF-8 become visible escapes (\x1b,
// \u009b); a backslash is doubled so the escapes cannot be confused with it.
std::string VisibleText(std::string_view text);

}  // namespace torven::cli
