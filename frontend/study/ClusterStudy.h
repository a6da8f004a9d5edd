#pragma once
// A study on a Slurm cluster: one job array whose tasks each run one chunk of
// analyses with torven-study, in a results folder the nodes share. Submitted
// when made; then asked about without blocking, for a window's timer or a
// command line's wait.
//
//     study::ClusterStudy cluster(session, folder, {partition, programDirectory});
//     while (cluster.Running()) { show(cluster.Poll()); wait 1-2 s; }   // Cancel() to stop
//     if (cluster.Finish() == study::StudyEnd::Complete) ...             // else a later run resumes
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frontend/study/SlurmCommands.h"
#include "frontend/study/StudyFolder.h"
#include "frontend/study/StudyRunner.h"
#include "frontend/study/StudySession.h"

namespace torven::study {

// The program the nodes run, in ClusterSettings::programDirectory.
inline constexpr const char* kStudyProgram = "torven-study";

struct ClusterSettings {
    std::string partition;                    // empty: the cluster's default
    std::filesystem::path programDirectory;   // where torven-study is, on a file system the nodes share
    std::size_t chunkSize = 0;                // analyses per array task; 0: ChunkSizeFor the study
};

class ClusterStudy {
public:
    // Prepares folder as RunStudy does (made, resumed, or refused unless
    // replace) and submits the analyses without a row. A study that is not
    // in a study file on disk as the session holds it is written to
    // folder/slurm/study.json for the nodes. StudyError with sbatch's words
    // when Slurm refuses the job (a folder made for it is removed again),
    // and when the folder's last job is still queued or running.
    ClusterStudy(StudySession& session, const std::filesystem::path& folder, ClusterSettings settings,
                 bool replace = false);
    ClusterStudy(const ClusterStudy&) = delete;
    ClusterStudy& operator=(const ClusterStudy&) = delete;
    ~ClusterStudy();   // the job goes on: Cancel() first to stop it

    const std::string& Job() const { return job_; }
    // The session the folder is stamped with (the caller's, or one read from
    // the written study file).
    const StudySession& Session() const { return *session_; }
    const std::filesystem::path& Folder() const { return folder_; }
    std::size_t ChunkSize() const { return chunkSize_; }

    // Analyses in complete chunks, as the command line counts them.
    StudyProgress Poll() const;
    // The job is still queued or running. A failing squeue counts as running
    // until it has failed five times in a row.
    bool Running();
    // scancel: the job's tasks stop, the rows written are kept, and a later
    // ClusterStudy on the folder runs the rest. Running() stays true until
    // the job has left the queue; wait for that before submitting again.
    void Cancel();
    // results.csv and summary.json once every chunk is complete; Stopped
    // (nothing written) while some analyses have no row.
    StudyEnd Finish();
    // For a job that left the queue with analyses lacking a row: how many
    // are done, and the first task log's error line (torven-study's or
    // Slurm's), e.g. "Slurm job 12 ended with 40 of 200 analyses done;
    // slurm/task-3.log: torven-study: ...". Empty when all are done.
    std::string Unfinished() const;

private:
    std::unique_ptr<StudySession> written_;   // read from folder/slurm/study.json
    StudySession* session_;
    std::filesystem::path folder_;
    std::unique_ptr<StudyFolder> held_;
    std::size_t chunkSize_ = 1;
    std::string job_;
    std::size_t doneAtStart_ = 0;
    std::chrono::steady_clock::time_point start_;
    int squeueFailures_ = 0;
};

}  // namespace torven::study
