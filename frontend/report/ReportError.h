#pragma once
// Why a report cannot be made: its text is the message the user sees.
#include <stdexcept>

namespace torven::report {

class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace torven::report
