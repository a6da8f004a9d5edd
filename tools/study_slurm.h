#pragma once
// A study on a Slurm cluster: one job array whose tasks each run one chunk of
// analyses with this program, in a results folder the nodes share.
#include <atomic>
#include <filesystem>
#include <ostream>
#include <string>

#include "frontend/study/StudySession.h"

namespace torven::cli {

struct SlurmRequest {
    std::filesystem::path studyFile;   // absolute
    std::filesystem::path folder;      // absolute
    std::size_t chunkSize = 1;
    std::string partition;             // empty: the cluster's default
};

// Writes folder/slurm/job.sh and submits it with sbatch; returns the job id,
// which it keeps in folder/slurm/job. Throws StudyError when sbatch is
// missing or refuses the job, or when the folder's last job is still queued
// (its tasks would meet the new ones in the same chunks).
std::string SubmitStudy(const study::StudySession& session, const SlurmRequest& request);

// Returns once the job has left the queue (squeue no longer lists it) or
// stop is set, showing the analyses done on `progress` when asked. A squeue
// that fails is asked again a few times before the job counts as gone.
void WaitForJob(const std::string& jobId, const study::StudySession& session, const SlurmRequest& request, bool showProgress,
                std::ostream& progress, const std::atomic<bool>* stop = nullptr);

}  // namespace torven::cli
