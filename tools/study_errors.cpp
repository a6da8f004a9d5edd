/*
 * Runs a torven-study command and returns its own exit status. When it throws a study, data-file,
 * table-definition or file-system error, that error becomes one "torven-study: " line on err and
 * the file-problem status is returned. Any other exception is not caught here and passes on to the
 * caller.
 */
#include "tools/study_errors.h"

#include <filesystem>

#include "frontend/project/TextFile.h"
#include "frontend/study/StudyError.h"
#include "frontend/tables/StreamReadError.h"
#include "tools/run_outcome.h"

namespace torven::cli {

int TellStudyErrors(std::ostream& err, const std::function<int()>& command) {
    try {
        return command();
    } catch (const study::StudyError& error) {
        err << "torven-study: " << error.what() << "\n";
    } catch (const data::FileError& error) {
        err << "torven-study: " << error.what() << "\n";
    } catch (const tables::StreamReadError& error) {
        err << "torven-study: the table definitions cannot be read: " << error.what() << "\n";
    } catch (const std::filesystem::filesystem_error& error) {
        err << "torven-study: " << error.what() << "\n";
    }
    // Only reached after one of the four catches, since a normal return leaves from inside the
    // try.
    return kExitFileProblem;
}

}  // namespace torven::cli
