#include "tools/study_command.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "frontend/data/DecimalText.h"
#include "frontend/data/InputFile.h"
#include "frontend/data/project/TextFile.h"
#include "frontend/study/NumberText.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudySummary.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/StreamReadError.h"
#include "tools/run_outcome.h"
#include "tools/study_chunks.h"
#include "tools/terminal_text.h"

namespace torven::cli {

namespace {

namespace fs = std::filesystem;
using study::StudyError;

constexpr const char* kStampFile = "study-stamp.json";
// Files of a results folder that --force may replace; nothing else is removed.
constexpr const char* kOwnEntries[] = {"parts", "work", "pictures", "results.csv", "summary.json", ".results.csv.writing",
                                       kStampFile};

struct StudyArguments {
    fs::path studyFile;
    fs::path folder;
    int jobs = 1;
    bool force = false;
};

int Count(const std::string& text, const char* option) {
    const auto number = data::ReadDecimal(text);
    if (number.status != data::DecimalStatus::Ok || number.value < 1 || number.value > 1024 ||
        number.value != static_cast<int>(number.value)) {
        throw StudyError(std::string(option) + " needs a whole number from 1 to 1024");
    }
    return static_cast<int>(number.value);
}

StudyArguments Parse(const std::vector<std::string>& args) {
    StudyArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "-j" && hasValue) {
            parsed.jobs = Count(args[++i], "-j");
        } else if (arg.size() > 2 && arg.rfind("-j", 0) == 0) {
            parsed.jobs = Count(arg.substr(2), "-j");
        } else if (arg == "--out" && hasValue) {
            parsed.folder = args[++i];
        } else if (arg == "--force") {
            parsed.force = true;
        } else if (!arg.empty() && arg[0] == '-') {
            throw StudyError("unknown option " + arg + " (see torven-study --help)");
        } else if (parsed.studyFile.empty()) {
            parsed.studyFile = arg;
        } else {
            throw StudyError("one study file at a time (see torven-study --help)");
        }
    }
    if (parsed.studyFile.empty()) throw StudyError("no study file given (see torven-study --help)");
    if (parsed.folder.empty()) parsed.folder = parsed.studyFile.parent_path() / parsed.studyFile.stem();
    return parsed;
}

// The study and its data file as they were when the folder was started; a
// folder with another stamp belongs to another study.
std::string Stamp(const StudySession& session, std::size_t chunkSize) {
    const data::InputText project = data::ReadInputFile(session.Study().project);
    std::uint64_t hash = 1469598103934665603ULL;   // FNV-1a
    for (const unsigned char c : project.text) hash = (hash ^ c) * 1099511628211ULL;
    return "{\"study\": " + session.Study().canonicalText + ", \"project_fnv1a\": \"" + std::to_string(hash) +
           "\", \"chunk\": " + std::to_string(chunkSize) + "}\n";
}

void PrepareFolder(const StudyArguments& args, const std::string& stamp) {
    const fs::path stampFile = args.folder / kStampFile;
    std::error_code error;
    if (fs::exists(stampFile, error)) {
        const data::InputText text = data::ReadInputFile(stampFile);
        if (text.problem.empty() && text.text == stamp) return;   // resumed
    }
    const bool used = fs::exists(args.folder, error) && !fs::is_empty(args.folder, error);
    if (used && !args.force) {
        throw StudyError(args.folder.string() +
                         " holds the results of another study or other files; choose another folder with --out, "
                         "or give --force to replace its study results");
    }
    if (used) {
        for (const char* entry : kOwnEntries) fs::remove_all(args.folder / entry);
    }
    fs::create_directories(args.folder);
    data::SaveOutputFile(stampFile, stamp);
}

std::size_t ChunkSizeFor(std::size_t runs) { return std::clamp<std::size_t>(runs / 64, 1, 100); }

int Worst(const fs::path& results) {
    std::ifstream in(results);
    std::string line;
    std::getline(in, line);
    const auto header = study::SplitCsvLine(line);
    const std::size_t status = std::find(header.begin(), header.end(), "status") - header.begin();
    while (std::getline(in, line)) {
        const auto fields = study::SplitCsvLine(line);
        if (status >= fields.size() || fields[status] != study::kStatusOk) return kExitAnalysisProblem;
    }
    return kExitOk;
}

int RunStudy(const StudyArguments& args, const fs::path& engineDirectory, std::ostream& out, std::ostream& err,
             const PictureWriter& pictures) {
    StudySession session(args.studyFile, engineDirectory);
    const std::size_t runs = session.Plan().RunCount();
    const std::size_t chunkSize = ChunkSizeFor(runs);
    PrepareFolder(args, Stamp(session, chunkSize));
    ChunkOptions options;
    options.jobs = args.jobs;
    options.chunkSize = chunkSize;
    options.progress = ::isatty(STDERR_FILENO) == 1;
    RunChunks(session, args.folder, engineDirectory, options, err);
    if (!MergeChunks(session, args.folder, chunkSize)) {
        throw StudyError("some analyses have no results yet; run the same command again to finish the study");
    }
    std::ifstream results(args.folder / "results.csv");
    data::SaveOutputFile(args.folder / "summary.json", study::SummaryText(session.Study(), results));
    if (pictures) {
        std::ifstream again(args.folder / "results.csv");
        if (!pictures(session.Study(), again, args.folder, err)) return kExitFileProblem;
    }
    out << "study of " << runs << (runs == 1 ? " analysis" : " analyses") << " written to "
        << (args.folder / "results.csv").string() << ", summary.json" << (pictures ? " and pictures/" : "") << "\n";
    return Worst(args.folder / "results.csv");
}

int List(const fs::path& file, const fs::path& tablesDirectory, std::ostream& out) {
    tables::TableSet tables = tables::LoadMainTables(tablesDirectory);
    const auto project = OpenStudyProject(tables, file);
    const study::ParameterCatalog catalog(*project);
    for (const study::ProjectParameter& parameter : catalog.Parameters()) {
        out << parameter.name << " = " << study::NumberText(parameter.get());
        if (!parameter.unit.empty()) out << " " << parameter.unit;
        out << "  " << study::RangeText(parameter) << (parameter.integer ? " whole" : "") << "\n";
    }
    return kExitOk;
}

}  // namespace

int RunStudyCommand(const std::vector<std::string>& args, const fs::path& engineDirectory, std::ostream& terminalOut,
                    std::ostream& terminalErr, const PictureWriter& pictures) {
    VisibleStream out(terminalOut), err(terminalErr);
    try {
        if (!args.empty() && args.front() == "--list") {
            if (args.size() != 2) throw StudyError("--list needs one data file");
            return List(args[1], engineDirectory, out);
        }
        // Progress rewrites its line with a carriage return; it echoes no names.
        return RunStudy(Parse(args), engineDirectory, out, terminalErr, pictures);
    } catch (const StudyError& error) {
        err << "torven-study: " << error.what() << "\n";
    } catch (const data::FileError& error) {
        err << "torven-study: " << error.what() << "\n";
    } catch (const tables::StreamReadError& error) {
        err << "torven-study: the table definitions cannot be read: " << error.what() << "\n";
    } catch (const fs::filesystem_error& error) {
        err << "torven-study: " << error.what() << "\n";
    }
    return kExitFileProblem;
}

}  // namespace torven::cli
