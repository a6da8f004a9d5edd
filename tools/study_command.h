#pragma once
// torven-study: a study file's analyses into a results folder, and the list
// of a data file's parameters.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace torven::cli {

// Exit status: 0 every analysis ran without a problem, 1 the study is done
// but some analyses failed, did not close or hold an error, 2 bad input, a
// results folder that cannot be used, or an unfinished study.
int RunStudyCommand(const std::vector<std::string>& args, const std::filesystem::path& engineDirectory,
                    std::ostream& out, std::ostream& err);

}  // namespace torven::cli
