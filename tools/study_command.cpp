#include "tools/study_command.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "frontend/data/DecimalText.h"
#include "frontend/data/InputFile.h"
#include "frontend/data/project/TextFile.h"
#include "frontend/results/workbook/PlotWorkbook.h"
#include "frontend/results/workbook/TableWorkbook.h"
#include "frontend/study/NumberText.h"
#include "frontend/study/ResultRow.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudySummary.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/StreamReadError.h"
#include "tools/run_outcome.h"
#include "tools/study_chunks.h"
#include "tools/study_slurm.h"
#include "tools/terminal_text.h"

namespace torven::cli {

namespace {

namespace fs = std::filesystem;
using study::StudyError;

constexpr const char* kStampFile = "study-stamp.json";
// The chunk size and the study file, for --collect.
constexpr const char* kRunFile = "study-run.txt";
// Files of a results folder that --force may replace; nothing else is removed.
constexpr const char* kOwnEntries[] = {"parts", "work", "pictures", "results.csv", "summary.json", ".results.csv.writing",
                                       "slurm", kRunFile, kStampFile};

struct StudyArguments {
    fs::path studyFile;
    fs::path folder;
    int jobs = 1;
    std::size_t chunk = 0;   // 0: chosen from the number of analyses
    bool force = false;
    bool slurm = false;
    bool wait = true;
    std::string partition;
};

int Count(const std::string& text, const char* option, int most = 1024) {
    const auto number = data::ReadDecimal(text);
    if (number.status != data::DecimalStatus::Ok || number.value < 1 || number.value > most ||
        number.value != static_cast<int>(number.value)) {
        throw StudyError(std::string(option) + " needs a whole number from 1 to " + std::to_string(most));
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
        } else if (arg == "--slurm") {
            parsed.slurm = true;
        } else if (arg == "--no-wait") {
            parsed.wait = false;
        } else if (arg == "--partition" && hasValue) {
            parsed.partition = args[++i];
        } else if (arg == "--chunk" && hasValue) {
            parsed.chunk = static_cast<std::size_t>(Count(args[++i], "--chunk", 100000));
        } else if (!arg.empty() && arg[0] == '-') {
            throw StudyError("unknown option " + arg + " (see torven-study --help)");
        } else if (parsed.studyFile.empty()) {
            parsed.studyFile = arg;
        } else {
            throw StudyError("one study file at a time (see torven-study --help)");
        }
    }
    if (parsed.studyFile.empty()) throw StudyError("no study file given (see torven-study --help)");
    if (!parsed.slurm && (!parsed.wait || !parsed.partition.empty())) {
        throw StudyError("--no-wait and --partition belong to --slurm (see torven-study --help)");
    }
    if (parsed.folder.empty()) parsed.folder = parsed.studyFile.parent_path() / parsed.studyFile.stem();
    // Cluster tasks and --collect find the files whatever their directory.
    parsed.studyFile = fs::absolute(parsed.studyFile);
    parsed.folder = fs::absolute(parsed.folder);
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

void PrepareFolder(const StudyArguments& args, const std::string& stamp, std::size_t chunkSize, bool existed) {
    const fs::path stampFile = args.folder / kStampFile;
    std::error_code error;
    if (fs::exists(stampFile, error)) {
        const data::InputText text = data::ReadInputFile(stampFile);
        if (text.problem.empty() && text.text == stamp) return;   // resumed
    }
    const bool used = existed && !fs::is_empty(args.folder, error);
    if (used && !args.force) {
        throw StudyError(args.folder.string() +
                         " holds the results of another study or other files; choose another folder with --out, "
                         "or give --force to replace its study results");
    }
    if (used) {
        for (const char* entry : kOwnEntries) fs::remove_all(args.folder / entry);
    }
    fs::create_directories(args.folder);
    data::SaveOutputFile(args.folder / kRunFile, std::to_string(chunkSize) + "\n" + args.studyFile.string() + "\n");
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

// Held while this process works in the folder: a second torven-study there
// at the same time would run the same chunks and mix their rows.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        fs::create_directories(folder);
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (fd_ >= 0) ::close(fd_);
            throw StudyError("another torven-study is working in " + folder.string() +
                             "; wait for it to end or stop it");
        }
    }
    ~FolderLock() { ::close(fd_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// results.csv, summary.json and the pictures once every chunk is complete.
// results.csv as the sheet "Results" of results.xlsx.
void WriteResultsWorkbook(const fs::path& folder) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : data::SplitLines(data::ReadFileText(folder / "results.csv"))) {
        if (!line.empty()) rows.push_back(study::SplitCsvLine(line));
    }
    try {
        results::WriteTableWorkbook(folder / "results.xlsx", "Results", rows);
    } catch (const results::WorkbookError& error) {
        throw StudyError("cannot write " + (folder / "results.xlsx").string() + ": " + error.what());
    }
}

int Finish(const StudySession& session, const fs::path& folder, std::size_t chunkSize, const PictureWriter& pictures,
           std::ostream& out, std::ostream& err) {
    if (!MergeChunks(session, folder, chunkSize)) {
        throw StudyError("some analyses have no results yet; run the same command again to finish the study");
    }
    std::ifstream results(folder / "results.csv");
    data::SaveOutputFile(folder / "summary.json", study::SummaryText(session.Study(), results, session.UnitSystem()));
    if (pictures) {
        std::ifstream again(folder / "results.csv");
        if (!pictures(session.Study(), again, session.UnitSystem(), folder, err)) return kExitFileProblem;
    }
    if (session.Study().workbook) WriteResultsWorkbook(folder);
    const std::size_t runs = session.Plan().RunCount();
    out << "study of " << runs << (runs == 1 ? " analysis" : " analyses") << " written to "
        << (folder / "results.csv").string() << ", summary.json" << (session.Study().workbook ? ", results.xlsx" : "")
        << (pictures ? " and pictures/" : "") << "\n";
    return Worst(folder / "results.csv");
}

bool ShowsProgress() { return ::isatty(STDERR_FILENO) == 1; }

int RunStudy(const StudyArguments& args, const fs::path& engineDirectory, std::ostream& out, std::ostream& err,
             std::ostream& progress, const PictureWriter& pictures) {
    StudySession session(args.studyFile, engineDirectory);
    const std::size_t chunkSize = args.chunk > 0 ? args.chunk : ChunkSizeFor(session.Plan().RunCount());
    const bool existed = fs::exists(args.folder);
    const FolderLock lock(args.folder);
    PrepareFolder(args, Stamp(session, chunkSize), chunkSize, existed);
    if (args.slurm) {
        const SlurmRequest request{args.studyFile, args.folder, chunkSize, args.partition};
        std::string job;
        try {
            job = SubmitStudy(session, request);
        } catch (const StudyError&) {
            // A folder made for this submission goes again with it.
            if (!existed) fs::remove_all(args.folder);
            throw;
        }
        out << "submitted the study as Slurm job " << job << "\n";
        if (!args.wait) {
            out << "collect its results with: torven-study --collect " << args.folder.string() << "\n";
            return kExitOk;
        }
        WaitForJob(job, session, request, ShowsProgress(), progress);
    } else {
        ChunkOptions options;
        options.jobs = args.jobs;
        options.chunkSize = chunkSize;
        options.progress = ShowsProgress();
        RunChunks(session, args.folder, engineDirectory, options, progress);
    }
    return Finish(session, args.folder, chunkSize, pictures, out, err);
}

// The chunk size and study file a folder was started with.
std::pair<std::size_t, fs::path> RunOfFolder(const fs::path& folder) {
    const data::InputText text = data::ReadInputFile(folder / kRunFile);
    const std::vector<std::string> lines = data::SplitLines(text.text);
    if (!text.problem.empty() || lines.size() < 2) {
        throw StudyError(folder.string() + " is not the results folder of a study");
    }
    return {static_cast<std::size_t>(Count(lines[0], "the chunk size", 100000)), lines[1]};
}

// A submitted study's results merged, once its tasks are done.
int Collect(const fs::path& folder, const fs::path& engineDirectory, std::ostream& out, std::ostream& err,
            const PictureWriter& pictures) {
    if (!fs::is_directory(folder)) throw StudyError(folder.string() + " is not the results folder of a study");
    const FolderLock lock(folder);
    const auto [chunkSize, studyFile] = RunOfFolder(folder);
    const StudySession session(studyFile, engineDirectory);
    const data::InputText stamp = data::ReadInputFile(folder / kStampFile);
    if (stamp.text != Stamp(session, chunkSize)) {
        throw StudyError(studyFile.string() + " or its data file changed since the study was started in " +
                         folder.string() + "; its results cannot be collected");
    }
    return Finish(session, folder, chunkSize, pictures, out, err);
}

// One array task of a cluster: one chunk, in processes of its own.
int RunChunkTask(const std::vector<std::string>& args, const fs::path& engineDirectory) {
    if (args.size() != 5) throw StudyError("--run-chunk needs the study file, the folder, the chunk and its size");
    StudySession session(args[1], engineDirectory);
    ChunkOptions options;
    options.chunkSize = static_cast<std::size_t>(Count(args[4], "the chunk size", 100000));
    const auto chunk = data::ReadDecimal(args[3]);
    if (chunk.status != data::DecimalStatus::Ok || chunk.value < 0 || chunk.value != std::floor(chunk.value)) {
        throw StudyError("--run-chunk needs a chunk number from 0");
    }
    options.only = static_cast<std::size_t>(chunk.value);
    const data::InputText stamp = data::ReadInputFile(fs::path(args[2]) / kStampFile);
    if (stamp.text != Stamp(session, options.chunkSize)) {
        throw StudyError("the study or its data file changed since the study was submitted");
    }
    std::ostringstream quiet;
    RunChunks(session, args[2], engineDirectory, options, quiet);
    return kExitOk;
}

int List(const fs::path& file, const fs::path& tablesDirectory, std::ostream& out) {
    tables::TableSet tables = tables::LoadMainTables(tablesDirectory);
    StudyProject project(tables, file);
    for (const study::ProjectParameter& parameter : project.Catalog().Parameters()) {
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
        if (!args.empty() && args.front() == "--collect") {
            if (args.size() != 2) throw StudyError("--collect needs one results folder");
            return Collect(args[1], engineDirectory, out, err, pictures);
        }
        if (!args.empty() && args.front() == "--run-chunk") return RunChunkTask(args, engineDirectory);
        // Progress rewrites its line with a carriage return; it echoes no names.
        return RunStudy(Parse(args), engineDirectory, out, err, terminalErr, pictures);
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
