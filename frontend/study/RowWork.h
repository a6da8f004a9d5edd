#pragma once
// An analysis of a data file's text on a worker (the study's and the
// design's): the request names the folder for the worker's data file and
// holds the text; the answer is the analysis's row as JSON text. A row made
// without an analysis (a refusal) travels as its answer, unchanged.
#include <filesystem>
#include <string>

#include "frontend/run/EngineRun.h"
#include "frontend/run/WorkerPool.h"
#include "frontend/study/ResultRow.h"

namespace torven::study {

inline constexpr const char* kRowWork = "analysis-row";

std::string RowRequest(const std::filesystem::path& workFolder, const std::string& dataText);
std::string MadeRowRequest(const AnalysisRow& row);

// The worker's side: the row of the request, without its index and values.
std::string RowWork(const std::string& request, run::LoadedEngine& engine, int& status);

// The row of a worker's answer (without index and values): its text read
// back, a "crashed" row that says how the worker ended, or a "failed" one
// when no worker could be started.
AnalysisRow RowOfAnswer(const run::WorkerAnswer& answer);

// A row's outputs, status and messages as text and back (index and values
// stay with the caller); doubles keep every digit.
std::string RowAsText(const AnalysisRow& row);
AnalysisRow RowFromText(const std::string& text);

}  // namespace torven::study
