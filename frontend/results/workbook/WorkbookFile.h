#pragma once
// The pieces every workbook is written with: libxlsxwriter's errors as
// WorkbookError, an open workbook that is freed on any error, and the file
// made in a private folder and put at its target only when whole.
#include <xlsxwriter.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frontend/project/PrivateFolder.h"
#include "frontend/results/workbook/PlotWorkbook.h"

namespace torven::results {

void Check(lxw_error error, const std::string& what);

template <typename T>
T* Made(T* object, const std::string& what) {
    if (!object) throw WorkbookError(what);
    return object;
}

// Owns the open workbook so that an error on the way still frees it.
class OpenWorkbook {
public:
    // constantMemory: each row is written out when the next begins, so rows
    // go in order and a sheet of any length takes the memory of one row.
    explicit OpenWorkbook(const std::string& path, bool constantMemory = false);
    ~OpenWorkbook();
    OpenWorkbook(const OpenWorkbook&) = delete;
    OpenWorkbook& operator=(const OpenWorkbook&) = delete;

    lxw_workbook* get() const { return workbook_; }
    void Close();

private:
    lxw_workbook* workbook_ = nullptr;
};

// Made where nobody can plant a link, then put in place by the one writer
// of outputs: whole or not at all, never through a link. FileError is
// thrown as WorkbookError.
class WorkbookFile {
public:
    explicit WorkbookFile(const std::filesystem::path& target, bool constantMemory = false);
    OpenWorkbook& Book() { return *book_; }
    // Closes the workbook and puts it at the target.
    void Place();

private:
    std::filesystem::path target_;
    data::PrivateFolder scratch_;
    std::filesystem::path temp_;
    std::unique_ptr<OpenWorkbook> book_;
};

}  // namespace torven::results
