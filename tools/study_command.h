#pragma once
// torven-study: a study file's analyses into a results folder, and the list
// of a data file's parameters.
#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/study/StudyFile.h"

namespace torven::cli {

// Exit status: 0 every analysis ran without a problem, 1 the study is done
// but some analyses failed, did not close or hold an error, 2 bad input, a
// results folder that cannot be used, or an unfinished study.
// Draws the pictures of a finished study from its results.csv into its
// folder; false when one cannot be written (the reason is on the stream).
// parameterUnits: the parameters' units in the study's order.
using PictureWriter = std::function<bool(const study::StudyDefinition&, std::istream& results, int unitSystem,
                                         const std::vector<std::string>& parameterUnits,
                                         const std::filesystem::path& folder, std::ostream& err)>;

int RunStudyCommand(const std::vector<std::string>& args, const std::filesystem::path& engineDirectory,
                    std::ostream& out, std::ostream& err, const PictureWriter& pictures = {});

}  // namespace torven::cli
