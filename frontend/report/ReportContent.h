#pragma once
// What a calculation report holds, gathered from the project, its run and its
// plot data, before any page is laid out: text, small tables and the models
// the painters draw.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frontend/results/ResultGraphs.h"
#include "frontend/scene/SideViewGeometry.h"

namespace torven::report {

// Printed on every page.
struct TitleBlock {
    std::string title;
    std::string file;
    std::string date;      // YYYY-MM-DD
    std::string program;   // name and version
    std::string engineer, checker, job, client;   // optional
};

// A small table as the input tables show it: one caption per column, units
// included, and cells as text.
struct TextTable {
    std::string caption;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> notes;   // under the table: summarised curves, rows left out
};

struct EngineMessage {
    std::string where;   // "case 2", "stage 3", "before the first case"
    std::string text;
    bool error = false;  // else a warning
};

struct StageChanges {
    int stage = 0;
    std::vector<std::string> lines;   // scalar values that differ from the stage before
    std::vector<TextTable> tables;    // tables that differ, as the stage holds them
};

// A picture drawn by another command (a study, a design) beside the project.
struct FilePicture {
    std::filesystem::path svg;
    std::string caption;
};

struct ReportContent {
    TitleBlock titleBlock;
    std::string analysisType;
    std::string unitSystem;
    int unitCode = 1;                  // 1 English (letter paper), else A4
    std::vector<std::string> notes;    // what is left out and why

    TextTable governing;               // per case or stage
    std::vector<EngineMessage> messages;

    bool hasInput = false;
    std::vector<TextTable> input;      // the first stage, or the only one
    std::vector<StageChanges> stageChanges;
    std::vector<std::string> caseNames;   // "Stage 2", "Long-term", one per block of the plot file

    std::vector<results::SideViewModel> sideViews;   // one per stage
    std::unique_ptr<results::TResultGraphs> graphs;  // read from the plot data file
    std::vector<FilePicture> pictures;

    bool hasAppendix = false;
    std::string appendix;              // the engine's text report
};

}  // namespace torven::report
