/*
 * Runs the torven-study command. A leading --list, --collect or --run-chunk lists a project's
 * parameters, merges a submitted study, or runs one cluster task. Otherwise the options are parsed
 * and the study runs here with workers, or is submitted as a Slurm job array. Running here,
 * waiting for a cluster job and collecting each end in Finish, which writes the outputs and
 * derives the exit status from the rows. A StopOnInterrupt lives for the whole command, and
 * StopRequested goes to the runners so that a Ctrl-C still leads through Finish.
 */
#include "tools/study_command.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <thread>

#include "frontend/data/DecimalText.h"
#include "frontend/data/InputFile.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/ProgramDirectory.h"
#include "frontend/study/ClusterStudy.h"
#include "frontend/study/NumberText.h"
#include "frontend/study/ResultRow.h"
#include "frontend/study/ResultsCopies.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudyFolder.h"
#include "frontend/study/StudyProject.h"
#include "frontend/study/StudyRunner.h"
#include "frontend/tables/MainTables.h"
#include "frontend/tables/StreamReadError.h"
#include "tools/run_outcome.h"
#include "tools/stop_on_interrupt.h"
#include "tools/study_errors.h"
#include "tools/terminal_text.h"

namespace torven::cli {

namespace {

namespace fs = std::filesystem;
using study::StudyError;
using study::StudySession;

// folder stays empty until Parse sets it. wait and partition apply only together with slurm.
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

// The text is read as a decimal and must be a whole value from 1 to most. "4" gives 4, while
// "2.5", "0" and "1025" throw an error naming the option.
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
        // A "-j", "--out", "--partition" or "--chunk" at the end of the line has no value and
        // falls to the unknown-option branch below.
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
            // Any other argument that starts with a dash is refused here, before it could be taken
            // as the study file.
            throw StudyError("unknown option " + arg + " (see torven-study --help)");
        } else if (parsed.studyFile.empty()) {
            parsed.studyFile = arg;
        } else {
            throw StudyError("one study file at a time (see torven-study --help)");
        }
    }
    if (parsed.studyFile.empty()) throw StudyError("no study file given (see torven-study --help)");
    // Without --slurm, --no-wait and --partition are refused instead of being ignored.
    if (!parsed.slurm && (!parsed.wait || !parsed.partition.empty())) {
        throw StudyError("--no-wait and --partition belong to --slurm (see torven-study --help)");
    }
    // By default the folder sits beside the study file and is named by its stem, so
    // runs/pile.study gives runs/pile.
    if (parsed.folder.empty()) parsed.folder = parsed.studyFile.parent_path() / parsed.studyFile.stem();
    // Cluster tasks and --collect find the files whatever their directory.
    parsed.studyFile = fs::absolute(parsed.studyFile);
    parsed.folder = fs::absolute(parsed.folder);
    return parsed;
}

// Finds the "status" column in the header. If there is none, the index equals the header size and
// every row counts as a problem, as does a short row or any status other than kStatusOk. A file
// with only its header gives 0.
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

// Count, rate and time left, on one line rewritten in place.
void ShowProgress(std::ostream& out, const study::StudyProgress& progress) {
    // The rate counts only analyses done since this run started. Time left is what remains divided
    // by the rate: 60 left at 3/s shows 20 s.
    const double rate = progress.seconds > 0 ? (progress.done - progress.doneAtStart) / progress.seconds : 0;
    out << "\r" << progress.done << "/" << progress.total << " analyses";
    if (rate > 0) {
        out << std::fixed << std::setprecision(1) << ", " << rate << "/s, "
            << static_cast<long>((progress.total - progress.done) / rate) << " s left";
    }
    out << "   " << (progress.done == progress.total ? "\n" : "") << std::flush;
}

// results.csv, summary.json and the pictures once every chunk is complete.
int Finish(const StudySession& session, const fs::path& folder, std::size_t chunkSize, const PictureWriter& pictures,
           std::ostream& out, std::ostream& err) {
    // The pictures read results.csv back from disk after FinishStudy has written it. A picture
    // failure returns 2 before the asked copies and the summary line are written.
    study::FinishStudy(session, folder, chunkSize);
    if (pictures) {
        std::ifstream again(folder / "results.csv");
        if (!pictures(session.Study(), again, session.UnitSystem(), session.ParameterUnits(), folder, err)) {
            return kExitFileProblem;
        }
    }
    study::WriteAskedCopies(session.Study(), folder);
    const std::size_t runs = session.Plan().RunCount();
    // The summary line names the workbook only when the study asks for one, and pictures/ only
    // when a PictureWriter is given.
    out << "study of " << runs << (runs == 1 ? " analysis" : " analyses") << " written to "
        << (folder / "results.csv").string() << ", summary.json"
        << (session.Study().workbook ? std::string(", ") + study::kResultsWorkbook : "")
        << (pictures ? " and pictures/" : "") << "\n";
    // The exit status is 1 when any row of results.csv has a status other than ok, and 0
    // otherwise.
    return Worst(folder / "results.csv");
}

// Progress is shown only when stderr is a terminal, so logs and pipes get no carriage-return
// lines.
bool ShowsProgress() { return ::isatty(STDERR_FILENO) == 1; }

// The directory of torven-study, whose tasks the nodes run: this program's,
// or beside the engine for another program that runs the command (the
// Python module), in the build tree and in an install.
fs::path StudyProgramDirectory(const fs::path& engineDirectory) {
    const fs::path engine = fs::absolute(engineDirectory);
    // The candidates are this program's directory, the engine directory and
    // TORVEN_PROGRAMS_FROM_ENGINE beneath it. The engine path is made absolute first, so the
    // result holds in any working directory.
    return run::DirectoryHolding(run::ProgramDirectory(), {engine, engine / TORVEN_PROGRAMS_FROM_ENGINE},
                                 study::kStudyProgram);
}

// The study as one Slurm job array; waits for it unless --no-wait, showing
// the analyses done, and merges their rows.
int RunOnCluster(const StudyArguments& args, StudySession& session, const fs::path& engineDirectory, std::ostream& out,
                 std::ostream& err, std::ostream& progress, const PictureWriter& pictures) {
    // args.chunk may be 0 here. Finish therefore takes the size from cluster.ChunkSize(), not from
    // args.
    const study::ClusterSettings settings{args.partition, StudyProgramDirectory(engineDirectory), args.chunk};
    study::ClusterStudy cluster(session, args.folder, settings, args.force);
    out << "submitted the study as Slurm job " << cluster.Job() << "\n";
    // With --no-wait the command returns 0 as soon as the job is submitted. Parse made the printed
    // folder absolute, so the collect line works from any directory.
    if (!args.wait) {
        out << "collect its results with: torven-study --collect " << args.folder.string() << "\n";
        return kExitOk;
    }
    const bool showProgress = ShowsProgress();
    for (;;) {
        // Running is read before the count is polled, so the last pass, taken after the job ended,
        // shows its final count.
        const bool running = cluster.Running();
        if (showProgress) {
            progress << "\r" << cluster.Poll().done << "/" << session.Plan().RunCount() << " analyses (job "
                     << cluster.Job() << ")   " << std::flush;
        }
        // Either the job's end or a Ctrl-C ends the wait, and both go on to Finish.
        if (!running || StopRequested()) break;
        // Polls every two seconds.
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    if (showProgress) progress << "\n";
    return Finish(session, args.folder, cluster.ChunkSize(), pictures, out, err);
}

int RunStudy(const StudyArguments& args, const fs::path& engineDirectory, std::ostream& out, std::ostream& err,
             std::ostream& progress, const PictureWriter& pictures) {
    StudySession session(study::ReadStudyFile(args.studyFile), engineDirectory);
    if (args.slurm) return RunOnCluster(args, session, engineDirectory, out, err, progress, pictures);
    study::RunSettings settings;
    settings.workers = args.jobs;
    settings.engineDirectory = engineDirectory;
    settings.chunkSize = args.chunk;
    // ChunkSizeOf sees the asked size, 0 when none was given, and its answer replaces it. Prepare
    // and Finish then use that same size.
    settings.chunkSize = study::ChunkSizeOf(session, settings);
    const study::StudyFolder folder(args.folder);
    // The folder is prepared with the final chunk size before any analysis runs. force is passed
    // on to it.
    folder.Prepare(session, settings.chunkSize, args.force);
    if (ShowsProgress()) settings.progress = [&progress](const study::StudyProgress& p) { ShowProgress(progress, p); };
    settings.stop = &StopRequested();
    // A stopped run is told by Finish: some analyses have no row yet.
    if (study::RunAnalyses(session, args.folder, settings) == study::StudyEnd::Stopped && ShowsProgress()) {
        progress << "\n";
    }
    return Finish(session, args.folder, settings.chunkSize, pictures, out, err);
}

// A submitted study's results merged, once its tasks are done.
int Collect(const fs::path& folder, const fs::path& engineDirectory, std::ostream& out, std::ostream& err,
            const PictureWriter& pictures) {
    if (!fs::is_directory(folder)) throw StudyError(folder.string() + " is not the results folder of a study");
    const study::StudyFolder held(folder);
    const study::FolderRun run = study::RunOfFolder(folder);
    const StudySession session(study::ReadStudyFile(run.studyFile), engineDirectory);
    // The chunk size is read back from the folder, so collecting merges with the size the study
    // was started with.
    if (!study::StampMatches(folder, session, run.chunkSize)) {
        throw StudyError(run.studyFile.string() + " or its data file changed since the study was started in " +
                         folder.string() + "; its results cannot be collected");
    }
    return Finish(session, folder, run.chunkSize, pictures, out, err);
}

// One array task of a cluster: one chunk, in processes of its own.
int RunChunkTask(const std::vector<std::string>& args, const fs::path& engineDirectory) {
    // args[0] is "--run-chunk", followed by the study file, the folder, the chunk number and the
    // chunk size.
    if (args.size() != 5) throw StudyError("--run-chunk needs the study file, the folder, the chunk and its size");
    StudySession session(study::ReadStudyFile(args[1]), engineDirectory);
    study::RunSettings settings;
    settings.engineDirectory = engineDirectory;
    settings.chunkSize = static_cast<std::size_t>(Count(args[4], "the chunk size", 100000));
    const auto chunk = data::ReadDecimal(args[3]);
    // The chunk number must be a whole number of at least 0; no upper limit is checked here.
    if (chunk.status != data::DecimalStatus::Ok || chunk.value < 0 || chunk.value != std::floor(chunk.value)) {
        throw StudyError("--run-chunk needs a chunk number from 0");
    }
    settings.onlyChunk = static_cast<std::size_t>(chunk.value);
    if (!study::StampMatches(args[2], session, settings.chunkSize)) {
        throw StudyError("the study or its data file changed since the study was submitted");
    }
    settings.stop = &StopRequested();
    // The task returns 0 whatever its rows say; the analyses are judged when the study is
    // collected.
    study::RunAnalyses(session, args[2], settings);
    return kExitOk;
}

int List(const fs::path& file, const fs::path& tablesDirectory, std::ostream& out) {
    tables::TableSet tables = tables::LoadMainTables(tablesDirectory);
    study::StudyProject project(tables, file);
    for (const study::ProjectParameter& parameter : project.Catalog().Parameters()) {
        // Prints one line per parameter: name, current value and unit, then its range, marked
        // "whole" for integer parameters.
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
    // From here on a Ctrl-C ends the command by its own way out, which
    // removes its private folders.
    const StopOnInterrupt interrupt;
    return TellStudyErrors(err, [&] {
        // --list, --collect and --run-chunk are recognised only as the first argument. --list and
        // --collect take exactly one more argument; anything else is parsed as a run.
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
    });
}

}  // namespace torven::cli
