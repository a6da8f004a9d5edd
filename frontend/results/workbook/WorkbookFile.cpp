/*
 * Holds the error helpers and the lifetime of a workbook file. Check throws WorkbookError on any
 * status other than LXW_NO_ERROR. OpenWorkbook owns the libxlsxwriter handle. WorkbookFile creates
 * that handle in a scratch folder under the target's file name, and Place closes it and then
 * copies the result to the target.
 */
#include "frontend/results/workbook/WorkbookFile.h"

#include <utility>

#include "frontend/project/TextFile.h"

namespace torven::results {

void Check(lxw_error error, const std::string& what) {
    // The message joins the step's name with the library's text, for example "Cell: " followed by
    // that text.
    if (error != LXW_NO_ERROR) throw WorkbookError(what + ": " + lxw_strerror(error));
}

OpenWorkbook::OpenWorkbook(const std::string& path, bool constantMemory) {
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    workbook_ = Made(workbook_new_opt(path.c_str(), &options), "The workbook cannot be created");
}

OpenWorkbook::~OpenWorkbook() {
    // Closing writes the file; after an error its folder is removed anyway.
    if (workbook_) workbook_close(workbook_);
}

void OpenWorkbook::Close() {
    // The handle is cleared before closing, so the destructor never closes it a second time, even
    // when Check throws.
    lxw_workbook* workbook = std::exchange(workbook_, nullptr);
    Check(workbook_close(workbook), "The workbook cannot be written");
}

WorkbookFile::WorkbookFile(const std::filesystem::path& target, bool constantMemory)
    : target_(target), scratch_("torven-workbook", "the workbook"), temp_(scratch_.path() / target.filename()),
      book_(std::make_unique<OpenWorkbook>(temp_.string(), constantMemory)) {}

void WorkbookFile::Place() {
    book_->Close();
    // The finished file is read whole into memory and handed to SaveOutputFile, which writes the
    // target.
    data::SaveOutputFile(target_, data::ReadFileText(temp_));
}

}  // namespace torven::results
