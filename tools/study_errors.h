#pragma once
// The errors a torven-study command stops on (a study or design it cannot
// run, a file it cannot read or write, the table definitions), told on err
// as "torven-study: why".
#include <functional>
#include <ostream>

namespace torven::cli {

// The command's exit status, or 2 after telling the error it stopped on.
int TellStudyErrors(std::ostream& err, const std::function<int()>& command);

}  // namespace torven::cli
