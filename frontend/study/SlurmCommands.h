#pragma once
// Slurm's commands (sbatch, squeue, scancel, sinfo) as programs found on PATH,
// started without a shell, each with its answer.
#include <optional>
#include <string>
#include <vector>

namespace torven::study {

struct CommandAnswer {
    int exitStatus = -1;
    std::string output;   // standard output and error, trailing line ends cut
};

// args[0] found on PATH and run to its end. StudyError when it cannot be
// started ("sbatch is not found: ..." when it is not on PATH).
CommandAnswer RunSlurmCommand(const std::vector<std::string>& args);

// sbatch is on PATH.
bool SlurmAvailable();

// The cluster's partitions as sinfo lists them, the default one first; empty
// when sinfo cannot be asked or answers nothing.
std::vector<std::string> SlurmPartitions();

// Whether squeue lists the job; nothing when squeue cannot answer now.
std::optional<bool> AskQueued(const std::string& jobId);

// The same, asking a failing squeue again a few times, 2 s apart, before the
// job counts as not listed.
bool JobQueued(const std::string& jobId);

// scancel; a job that has already ended is no error. StudyError with
// scancel's words otherwise.
void CancelJob(const std::string& jobId);

// A partition name sbatch can take (letters, digits, '_', '-', '.'); empty
// is the cluster's default. StudyError otherwise, before it reaches Slurm.
void CheckPartitionName(const std::string& partition);

}  // namespace torven::study
