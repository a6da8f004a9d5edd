#pragma once
// A study that cannot be read, planned or run as written; the message says
// where and why.
#include <stdexcept>
#include <string>

#include "frontend/project/ReadProblem.h"

namespace torven::study {

class StudyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A study's data file that the reader stopped in: the message names the file,
// and the problem says where.
class ProjectReadError : public StudyError {
public:
    ProjectReadError(const std::string& file, data::ReadProblem problem)
        : StudyError(file + ": " + data::ReadProblemText(problem)), problem_(std::move(problem)) {}
    const data::ReadProblem& Problem() const { return problem_; }

private:
    data::ReadProblem problem_;
};

}  // namespace torven::study
