/*
 * Handles torven-run's --convert and --new: it converts a data file read in an older layout
 * variant into the current layout, or writes a fresh project. RunFileCommand checks the arguments
 * with ParseArguments, loads the tables, then dispatches. Reader messages are collected and
 * reported together instead of shown as they come. File and table-reading errors are caught and
 * give the file-problem exit status. A staged project is split into stage files in a private
 * folder and converted stage by stage before the combined file is written.
 */
#include "tools/file_commands.h"

#include <optional>

#include "frontend/data/DecimalText.h"
#include "frontend/project/FileLayout.h"
#include "frontend/project/InputFileWriter.h"
#include "frontend/project/PrivateFolder.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/StagedFile.h"
#include "frontend/project/TProgramData.h"
#include "frontend/project/TextFile.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/StreamReadError.h"
#include "tools/run_outcome.h"
#include "tools/terminal_text.h"

namespace torven::cli {

namespace {

namespace fs = std::filesystem;
using data::TProgramData;

// The parsed command line: file arguments in order, the --variant value if one was given, and the
// first problem found, empty when there is none.
struct Usage {
    std::vector<std::string> files;
    std::optional<int> variant;
    std::string problem;
};

Usage ParseArguments(const std::vector<std::string>& args) {
    Usage usage;
    // Starts at 1 to skip the command word; anything other than --variant is taken as a file, even
    // text starting with a dash.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] != "--variant") {
            usage.files.push_back(args[i]);
            continue;
        }
        const auto number = i + 1 < args.size() ? data::ReadDecimal(args[i + 1]) : data::DecimalResult{};
        const long double v = number.value;
        // A value such as 2.5 fails the whole-number test; the accepted range runs from
        // kCurrentVariant to kVariantCount.
        if (number.status != data::DecimalStatus::Ok || v != static_cast<int>(v) || v < data::kCurrentVariant ||
            v > data::kVariantCount) {
            usage.problem = "--variant needs a number from 1 to 5";
            return usage;
        }
        usage.variant = static_cast<int>(v);
        // Skips the value just read.
        ++i;
    }
    return usage;
}

// Messages of the reader are collected instead of shown.
data::ProjectCallbacks Collecting(std::vector<std::string>& messages) {
    data::ProjectCallbacks callbacks;
    callbacks.inform = [&messages](const std::string& message) { messages.push_back(message); };
    return callbacks;
}

int Report(std::ostream& err, const fs::path& file, const std::vector<std::string>& messages) {
    for (const std::string& message : messages) err << "torven-run: " << file.string() << ": " << message << "\n";
    // Always the file-problem status, so callers return Report's result directly.
    return kExitFileProblem;
}

// A staged file is cut into stage files in a private folder; every stage is
// read and rewritten in the current layout before the target is written.
void WriteStaged(TProgramData& project, const fs::path& old, const fs::path& target, int variant,
                 std::vector<std::string>& messages) {
    const data::PrivateFolder scratch("torven-convert", "the stage files");
    // The project is named inside the scratch folder while its stages are split and converted, and
    // is renamed to target only after the file is saved.
    project.SetFileName(scratch.path() / target.filename());
    const std::vector<int> firstLines = data::SplitStagedFile(project, old);
    // Fewer first lines than the project's stage count means the old file lacks stages, for
    // example 3 declared and 2 found; nothing is written then.
    if (static_cast<int>(firstLines.size()) < project.NumStages()) {
        messages.push_back(data::MissingStagesMessage(project.NumStages(), static_cast<int>(firstLines.size())));
        return;
    }
    data::ConvertStageFiles(project, data::StageLayoutOfVariant(variant), firstLines);
    // Any message gathered by this point stops the conversion before the target is written.
    if (!messages.empty()) return;
    data::SaveOutputFile(target, data::StagedFileText(project.FileName(), project.NumStages()));
    project.SetFileName(target);
}

int Convert(const Usage& usage, tables::TableSet& tables, std::ostream& out, std::ostream& err) {
    const fs::path old = usage.files[0];
    const fs::path target = usage.files[1];
    // The target's extension must select the current layout; otherwise the written file would be
    // opened again as an older variant.
    if (data::VariantForFile(target) != data::kCurrentVariant) {
        err << "torven-run: " << target.string()
            << " would be opened as an older layout; give the converted file the extension .tv5d\n";
        return kExitFileProblem;
    }
    // Without --variant, the old file's extension decides which variant it is read as.
    const int variant = usage.variant.value_or(data::VariantForFile(old));
    std::vector<std::string> messages;
    auto project = TProgramData::CreateFromFile(tables, old, variant, Collecting(messages));
    // Any message from reading counts as a failure.
    if (!messages.empty()) return Report(err, old, messages);

    if (project->NumStages() > 1) {
        WriteStaged(*project, old, target, variant, messages);
        if (!messages.empty()) return Report(err, old, messages);
    } else {
        project->SetFileName(target);
        data::SaveOutputFile(target, data::InputFileText(*project));
    }
    out << "converted " << old.string() << " (variant " << variant << ", " << project->NumStages()
        << (project->NumStages() == 1 ? " stage" : " stages") << ") to " << target.string() << "\n";
    return kExitOk;
}

int WriteNew(const fs::path& file, tables::TableSet& tables, std::ostream& out, std::ostream& err) {
    // A link there, even one that names nothing yet, is left alone too.
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link counts as existing, and so does a
    // status that cannot be read; only not_found lets the file be written.
    if (fs::symlink_status(file, ignored).type() != fs::file_type::not_found) {
        err << "torven-run: " << file.string() << " exists already; a new project does not replace it\n";
        return kExitFileProblem;
    }
    auto project = TProgramData::CreateNew(tables);
    project->SetFileName(file);
    data::SaveOutputFile(file, data::InputFileText(*project));
    out << "wrote a new project to " << file.string() << "\n";
    return kExitOk;
}

}  // namespace

int RunFileCommand(const std::vector<std::string>& args, const fs::path& tablesDirectory, std::ostream& terminalOut,
                   std::ostream& terminalErr) {
    // Names and messages echo file names and words from the files.
    VisibleStream out(terminalOut), err(terminalErr);
    // args.front() is the command word; anything other than --convert is handled as --new.
    const bool convert = args.front() == "--convert";
    const Usage usage = ParseArguments(args);
    const std::size_t files = convert ? 2 : 1;
    std::string problem = usage.problem;
    // The first problem found is the one reported: a bad --variant comes before a wrong file
    // count.
    if (problem.empty() && usage.files.size() != files) {
        problem = convert ? "--convert needs OLD and NEW" : "--new needs one FILE";
    }
    if (problem.empty() && !convert && usage.variant) problem = "--variant belongs to --convert";
    if (!problem.empty()) {
        err << "torven-run: " << problem << " (see torven-run --help)\n";
        return kExitFileProblem;
    }
    // Table loading and conversion may throw; file errors and table-reading errors both end in the
    // file-problem status, and other exceptions pass on.
    try {
        tables::TableSet tables = tables::LoadMainTables(tablesDirectory);
        return convert ? Convert(usage, tables, out, err) : WriteNew(usage.files[0], tables, out, err);
    } catch (const data::FileError& error) {
        err << "torven-run: " << error.what() << "\n";
    } catch (const tables::StreamReadError& error) {
        err << "torven-run: the table definitions cannot be read: " << error.what() << "\n";
    }
    return kExitFileProblem;
}

}  // namespace torven::cli
