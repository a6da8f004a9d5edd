/*
 * Runs a study as a Slurm job array. The constructor checks the partition, the folder name and the
 * program, prepares the results folder, writes a copy of the study when needed, then writes and
 * submits a job script and records its id. Each array task runs one chunk of analyses with the
 * study program. After that, Poll counts complete chunks on disk, Running asks the queue, Cancel
 * stops the job, and Finish writes the final results once every analysis has a row. Unfinished
 * explains an incomplete job from the task logs.
 */
#include "frontend/study/ClusterStudy.h"

#include <unistd.h>

#include "frontend/data/InputFile.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/ProgramDirectory.h"
#include "frontend/study/StudyChunks.h"
#include "frontend/study/StudyError.h"
#include "frontend/study/StudyFileText.h"

namespace torven::study {

namespace {

namespace fs = std::filesystem;

// Wraps text in single quotes for sh and replaces each ' with '\'' (close, escaped quote, reopen),
// so it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

struct JobRequest {
    fs::path program;     // torven-study, absolute
    fs::path studyFile;   // absolute
    fs::path folder;      // absolute
    std::size_t chunks = 1;
    std::size_t chunkSize = 1;
    std::string partition;
};

fs::path WriteJobScript(const JobRequest& request) {
    const fs::path slurm = request.folder / "slurm";
    fs::create_directories(slurm);
    std::string script = "#!/bin/sh\n";
    script += "#SBATCH --job-name=torven-study\n";
    // Array indices run from 0 to chunks-1, one task per chunk; each task passes its
    // $SLURM_ARRAY_TASK_ID and the chunk size to the program, so task k runs chunk k.
    script += "#SBATCH --array=0-" + std::to_string(request.chunks - 1) + "\n";
    script += "#SBATCH --ntasks=1\n";
    // Quoted: a folder's name may hold spaces.
    script += "#SBATCH --output=\"" + (slurm / "task-%a.log").string() + "\"\n";
    if (!request.partition.empty()) script += "#SBATCH --partition=" + request.partition + "\n";
    script += "# Each task runs one chunk of analyses; a chunk already complete returns at once.\n";
    script += "exec " + ShellQuoted(request.program.string()) + " --run-chunk " + ShellQuoted(request.studyFile.string()) +
              " " + ShellQuoted(request.folder.string()) + " \"$SLURM_ARRAY_TASK_ID\" " +
              std::to_string(request.chunkSize) + "\n";
    const fs::path file = slurm / "job.sh";
    data::SaveOutputFile(file, script);
    // Adds owner read, write and execute to whatever permissions the file already has.
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
    return file;
}

// Writes folder/slurm/job.sh and submits it; the job id, also kept in
// folder/slurm/job, so that a second submission while it runs is refused
// (its tasks would meet the new ones in the same chunks).
std::string SubmitJob(const JobRequest& request) {
    const fs::path jobFile = request.folder / "slurm" / "job";
    const data::InputText lastJob = data::ReadInputFile(jobFile);
    const std::vector<std::string> lines = data::SplitLines(lastJob.text);
    // Only a readable job file whose first line names a job still known to the queue blocks the
    // submission; a missing file, an empty line or a finished job lets it go on.
    if (lastJob.problem.empty() && !lines.empty() && !lines[0].empty() && JobQueued(lines[0])) {
        throw StudyError("Slurm job " + lines[0] + " of this study is still queued or running; wait for it, then run "
                         "torven-study --collect " + request.folder.string());
    }
    const fs::path script = WriteJobScript(request);
    const CommandAnswer submitted = RunSlurmCommand({"sbatch", "--parsable", script.string()});
    if (submitted.exitStatus != 0 || submitted.output.empty()) {
        throw StudyError("Slurm refused the study (sbatch " + script.string() + "): " + submitted.output);
    }
    // "--parsable" answers "id" or "id;cluster" on its last line.
    const std::string& answer = submitted.output;
    // Takes the text after the last newline, or all of it when there is none; for example,
    // 123;cluster gives the job 123.
    const std::string line = answer.substr(answer.rfind('\n') == std::string::npos ? 0 : answer.rfind('\n') + 1);
    const std::string job = line.substr(0, line.find(';'));
    data::SaveOutputFile(jobFile, job + "\n");
    return job;
}

// The session's study file when it is on disk as the session holds it.
fs::path FileAsHeld(const StudySession& session) {
    const StudyDefinition& study = session.Study();
    // An empty path means the study has no file or no canonical text, or that the file on disk
    // reads differently or fails to parse.
    if (study.file.empty() || study.canonicalText.empty()) return {};
    try {
        const StudyDefinition onDisk = ReadStudyFile(study.file);
        if (onDisk.canonicalText == study.canonicalText && onDisk.project == study.project) {
            return fs::absolute(study.file);
        }
    } catch (const StudyError&) {
    }
    return {};
}

// The first line of a task's log that tells an error, torven-study's or
// Slurm's; empty when there is none.
std::string ErrorLine(const fs::path& log) {
    const data::InputText text = data::ReadInputFile(log);
    for (const std::string& line : data::SplitLines(text.text)) {
        // A line counts when it starts with the program name and a colon, or when it holds error:
        // anywhere.
        if (line.rfind(std::string(kStudyProgram) + ": ", 0) == 0 || line.find("error:") != std::string::npos) {
            return line;
        }
    }
    return {};
}

}  // namespace

ClusterStudy::ClusterStudy(StudySession& session, const fs::path& folder, ClusterSettings settings, bool replace)
    : session_(&session), folder_(fs::absolute(folder).lexically_normal()) {
    CheckPartitionName(settings.partition);
    // The folder path is put inside double quotes in the script's output directive, so a quote or
    // line break in it would break the script.
    if (folder_.string().find_first_of("\n\"") != std::string::npos) {
        throw StudyError("the name of the results folder holds a line break or a double quote, which a Slurm job "
                         "script cannot take");
    }
    const fs::path program = fs::absolute(settings.programDirectory) / kStudyProgram;
    // access with X_OK checks that the program exists and that this process may execute it.
    if (::access(program.c_str(), X_OK) != 0) {
        throw StudyError("cannot find " + program.string() + ", which the cluster's nodes run");
    }
    RunSettings sizing;
    sizing.chunkSize = settings.chunkSize;
    chunkSize_ = ChunkSizeOf(session, sizing);
    // A study without a file of its own runs from a copy in the folder; a
    // later run of the same study finds its copy there and resumes.
    const fs::path copy = folder_ / "slurm" / "study.json";
    const std::string copyText = StudyFileText(session.Study(), copy);
    const data::InputText existingCopy = data::ReadInputFile(copy);
    // A copy already in the folder that is identical to the one this session would write is used
    // again (the path stays empty). Otherwise the session's own study file is used if it matches
    // the disk; if not, the path also stays empty.
    fs::path studyFile = existingCopy.problem.empty() && existingCopy.text == copyText ? fs::path() : FileAsHeld(session);
    held_ = std::make_unique<StudyFolder>(folder_);
    try {
        // An empty path means the nodes run the copy, so a second session is parsed from the
        // copy's text and becomes session_; the folder is then stamped with what the nodes will
        // read.
        if (studyFile.empty()) {
            studyFile = copy;
            written_ = std::make_unique<StudySession>(ParseStudy(copyText, copy),
                                                      run::LocateProgramFiles(settings.programDirectory).engineDirectory);
            session_ = written_.get();
        }
        // Prepare runs before the copy is saved, so a Prepare that throws leaves no copy behind.
        held_->Prepare(*session_, chunkSize_, replace);
        if (written_) {
            fs::create_directories(copy.parent_path());
            data::SaveOutputFile(copy, copyText);
        }
        // One array task per chunk file that the prepared folder lays out for the plan's run count
        // and chunk size.
        const std::size_t chunks = ChunkFiles(folder_, session_->Plan().RunCount(), chunkSize_).Count();
        job_ = SubmitJob({program, studyFile, folder_, chunks, chunkSize_, settings.partition});
    } catch (...) {
        // A folder made for this submission goes again with it.
        if (held_->Made()) {
            std::error_code ignored;
            fs::remove_all(folder_, ignored);
        }
        throw;
    }
    // Chunks already complete from an earlier run are counted now, so progress can tell them apart
    // from this job's work.
    doneAtStart_ = Poll().done;
    start_ = std::chrono::steady_clock::now();
}

ClusterStudy::~ClusterStudy() = default;

StudyProgress ClusterStudy::Poll() const {
    StudyProgress progress;
    progress.total = session_->Plan().RunCount();
    progress.done = ChunkFiles(folder_, progress.total, chunkSize_).CompleteAnalyses();
    progress.doneAtStart = doneAtStart_;
    progress.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return progress;
}

bool ClusterStudy::Running() {
    const std::optional<bool> queued = AskQueued(job_);
    // A failed query adds to a count that resets on any answer; failures one to four still report
    // running, and the fifth in a row reports stopped.
    if (!queued) return ++squeueFailures_ < 5;
    squeueFailures_ = 0;
    return *queued;
}

void ClusterStudy::Cancel() { CancelJob(job_); }

StudyEnd ClusterStudy::Finish() {
    const std::size_t total = session_->Plan().RunCount();
    // Completeness is judged from the chunk files on disk, not from the job's state, so a job that
    // ended or was cancelled with rows missing gives Stopped and writes nothing.
    if (ChunkFiles(folder_, total, chunkSize_).CompleteAnalyses() < total) return StudyEnd::Stopped;
    FinishStudy(*session_, folder_, chunkSize_);
    return StudyEnd::Complete;
}

std::string ClusterStudy::Unfinished() const {
    const StudyProgress progress = Poll();
    if (progress.done == progress.total) return {};
    std::string told = "Slurm job " + job_ + " ended with " + std::to_string(progress.done) + " of " +
                       std::to_string(progress.total) + " analyses done";
    const std::size_t tasks = ChunkFiles(folder_, progress.total, chunkSize_).Count();
    // Logs are read in task order, and the first error line found is reported with its path
    // relative to the folder.
    for (std::size_t task = 0; task < tasks; ++task) {
        const fs::path log = fs::path("slurm") / ("task-" + std::to_string(task) + ".log");
        const std::string line = ErrorLine(folder_ / log);
        if (!line.empty()) return told + "; " + log.string() + ": " + line;
    }
    return told;
}

}  // namespace torven::study
