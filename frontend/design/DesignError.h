#pragma once
// A design that cannot be run as asked; the message says what and why.
#include <stdexcept>

namespace torven::design {

class DesignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace torven::design
