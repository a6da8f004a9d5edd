#pragma once
// What the module's calls throw, with what the Python exceptions carry; the
// bindings turn each into its Python class.
#include <stdexcept>
#include <string>
#include <vector>

namespace torven::script {

// A data file the reader stopped in: its file, line and item (0 where none
// can be named).
class ReadFailure : public std::runtime_error {
public:
    ReadFailure(const std::string& message, std::string file, int line, int item)
        : std::runtime_error(message), file(std::move(file)), line(line), item(item) {}
    std::string file;
    int line;
    int item;
};

// A parameter name the project does not have, or a value its item refuses.
class ParameterFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    std::string name;
    std::vector<std::string> closest;   // for an unknown name
    double low = 0, high = 0;            // the allowed range, for a known name
    bool known = false;
};

}  // namespace torven::script
