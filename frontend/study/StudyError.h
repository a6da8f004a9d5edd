#pragma once
// A study that cannot be read, planned or run as written; the message says
// where and why.
#include <stdexcept>

namespace torven::study {

class StudyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace torven::study
