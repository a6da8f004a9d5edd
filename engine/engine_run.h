#pragma once
// One call of the engine: the run file, the file set and the loop over the
// analysis cases. All state of a call lives here, so calls are independent.
// The sections of a case are free functions on the narrow views the run
// hands them: CaseInput (case_reader, earth_pressure_reader, curve_loader,
// iteration) and SoilContext (the soil generators).
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contract/engine_contract.h"
#include "engine/case_data.h"
#include "engine/case_input.h"
#include "engine/curve_table.h"
#include "engine/generators.h"
#include "engine/list_reader.h"
#include "engine/plot_file.h"
#include "engine/report.h"
#include "engine/scratch_storage.h"
#include "engine/soil_context.h"
#include "engine/stops.h"
#include "engine/wall_model.h"

namespace torven {

class EngineRun {
public:
    explicit EngineRun(std::string runFilePath = contract::kRunFileName);
    // The run file's lines given as text: nothing is read from disk for it.
    struct RunFileText {
        std::string text;
    };
    explicit EngineRun(RunFileText runFile);

    // The whole run; the result is always 0 (failures are reported in the files).
    int run();

    Generators generators = defaultGenerators();
    std::function<std::tm()> clock;  // local time for the header
    std::ostream* warnings = &std::cerr;  // the soil generators' console messages
    ScratchStorage scratch = ScratchStorage::OnDisk();

    // State of the current case, for the tests.
    const CaseData& currentCase() const { return case_; }
    WallModel& wall() { return wall_; }

private:
    bool readRunFile();
    bool openFiles();
    void caseLoop();
    void startCase();
    void endOfRun();

    void writeCaseHeader();
    void writeCaseTitleLine();

    // Reading and echo of one case (after the title and control record).
    void readCase();

    // The parts of the run that reading a case and the soil generators see.
    CaseInput caseInput();
    SoilContext soilContext();

    bool readRunLines(std::istream& in);

    std::string runFilePath_;
    std::optional<std::string> runFileText_;
    std::string versionText_ = std::string(12, ' ');
    std::string inputPath_, reportPath_, plotPath_, monitorPath_;

    std::ifstream input_;
    std::ofstream reportFile_, plotFile_;
    std::ofstream monitor_;
    std::optional<ListReader> reader_;
    std::optional<Report> report_;
    std::optional<PlotFile> plot_;

    int caseCount_ = 0;
    int blockCount_ = 1;
    int longTermCode_ = 0;
    std::string projectTitle_;
    UnitLabels labels_;
    CaseData case_;
    SupportDepths supportDepths_;
    WallModel wall_;
    std::vector<PYCurve> curves_;
    // Results of the last completed solution, stations 0 .. N+1.
    std::vector<StationResult> lastResults_;
};

}  // namespace torven
