/*
 * Turns a ReadProblem into its message: the line, item and detail for a wrong word, a fixed
 * incomplete-file text for an early end, and the bare detail otherwise.
 */
#include "frontend/project/ReadProblem.h"

#include "frontend/project/TWordReader.h"

namespace torven::data {

std::string ReadProblemText(const ReadProblem& problem) {
    switch (problem.kind) {
        case ReadProblem::Kind::WrongWord:
            return "Error on Line " + std::to_string(problem.line) + " Item " + std::to_string(problem.item) + "\n" +
                   problem.detail;
        case ReadProblem::Kind::EndsEarly: return std::string(reading::kIncomplete);
        case ReadProblem::Kind::NotRead: break;
    }
    return problem.detail;
}

}  // namespace torven::data
