#include "frontend/project/InputFileReader.h"

#include <functional>

#include "frontend/project/DataSetReader.h"
#include "frontend/project/FileLayout.h"
#include "frontend/project/StageFiles.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TWordReader.h"
#include "frontend/project/TextFile.h"
#include "frontend/tables/TableSet.h"

namespace torven::data {

namespace {

std::optional<ReadProblem> Trapped(const std::function<void()>& read) {
    try {
        read();
    } catch (const ReadFailure& failure) {
        return failure.Problem();
    } catch (const FileError& failure) {
        return ReadProblem{ReadProblem::Kind::NotRead, 0, 0, failure.what()};
    }
    return std::nullopt;
}

// Only tables the file left empty: a default row added to one the file
// filled (a second curve set, a second pressure row) would be written back
// as data the user never entered.
void RaiseEmptyTablesToMinimumRows(const tables::TableSet& tables) {
    for (int i = 0; i < tables.Count(); ++i) {
        tables::TGridTable& table = tables.At(i);
        if (table.RowCount() == 0) table.SetRowCount(table.MinRows());
    }
}

void ReadFile(TWordReader& in, TProgramData& p, const FileLayout& layout) {
    p.SetTitle(in.ReadLine());
    ReadDataSet(in, p, layout, false);
    if (!layout.longTermCode) return;
    if (in.ReadInteger() != kLongTermCode) return;
    in.ReadLine();  // the rest of the line of the code
    p.SetTitle(in.ReadLine());
    p.SetLongTerm(true);
    ReadDataSet(in, p, layout, true);
    in.ReadInteger();  // the closing 0
}

}  // namespace

std::optional<ReadProblem> ReadInputFile(TProgramData& p, const std::filesystem::path& file, int variant) {
    TProgramData::ChangeBatch one(p);
    const auto failure = Trapped([&] {
        TWordReader in = TWordReader::Create(file);
        ReadFile(in, p, LayoutOfVariant(variant));
    });
    RaiseEmptyTablesToMinimumRows(p.Tables());
    p.SetModified(false);
    p.SetStageFileCounts(true, variant == kCurrentVariant);
    return failure;
}

std::optional<ReadProblem> ReadStageFile(TProgramData& p, const std::filesystem::path& file, int firstLine) {
    TProgramData::ChangeBatch one(p);
    const auto failure = Trapped([&] {
        TWordReader in = TWordReader::Create(file, firstLine);
        // Stages 2 to 5 carry a stage caption, not the project's title.
        std::string title = in.ReadLine();
        if (!title.starts_with(kStageTitle)) p.SetTitle(std::move(title));
        ReadDataSet(in, p, StageLayout(p.HasMEICount(), p.HasTiebackCount()), false);
        // A stage file ends with its stage number, so this is never 9 there.
        p.SetLongTerm(in.ReadInteger() == kLongTermCode);
    });
    RaiseEmptyTablesToMinimumRows(p.Tables());
    p.SetModified(false);
    return failure;
}

OpenedProject ReadNewProject(tables::TableSet& tables, const std::filesystem::path& path, int variant,
                             ProjectCallbacks callbacks) {
    OpenedProject opened{std::make_unique<TProgramData>(tables, std::move(callbacks)), std::nullopt};
    TProgramData& project = *opened.project;
    TProgramData::ChangeBatch building(project, TProgramData::ChangeBatch::Announce::Never);
    project.SetFileName(path);
    for (int i = 0; i < tables.Count(); ++i) tables.At(i).SetRowCount(0);
    opened.problem = ReadInputFile(project, path, variant);
    if (opened.problem) project.Callbacks().Tell(*opened.problem);
    return opened;
}

std::unique_ptr<TProgramData> TProgramData::CreateFromFile(tables::TableSet& tables, const std::filesystem::path& path,
                                                           int variant, ProjectCallbacks callbacks) {
    return ReadNewProject(tables, path, variant, std::move(callbacks)).project;
}

}  // namespace torven::data
