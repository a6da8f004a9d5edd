#pragma once
// A design that cannot be run as asked; the message says what and why.
// It is a study's error, so whoever runs studies tells it.
#include "frontend/study/StudyError.h"

namespace torven::design {

class DesignError : public study::StudyError {
public:
    using study::StudyError::StudyError;
};

}  // namespace torven::design
