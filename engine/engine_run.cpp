/*
 * Runs one engine call: it reads the run file's four header lines and four file paths, from disk
 * or from text given to the constructor, opens the input file and three output files, then reads
 * and solves cases in a loop. The reader, report and plot writers are created only after their
 * files open, and every case step reaches them through those optionals, so files must be open
 * before any case is read. Each case reads its title and control record first, then its body, then
 * an end-of-case code that decides whether another case follows and how many result blocks go to
 * the plot file.
 */
#include "engine/engine_run.h"

#include <iostream>
#include <sstream>

#include "engine/fortran_format.h"
#include "engine/iteration.h"

namespace torven {

namespace {

// Removes trailing blanks, tabs and carriage returns, so "a.dat \t" becomes "a.dat".
std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // Drops the carriage return that CRLF line endings leave behind.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Accepts optional leading blanks, a sign and at least one digit, ending at the line's end or at a
// blank, tab or comma: "  -12, x" passes, while "+" and "12a" fail.
bool isInteger(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    if (line[i] == '+' || line[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i, ++digits;
    return digits > 0 && (i == line.size() || line[i] == ' ' || line[i] == '\t' || line[i] == ',');
}

std::tm localNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

EngineRun::EngineRun(std::string runFilePath) : runFilePath_(std::move(runFilePath)) { clock = localNow; }

// Delegates to the default constructor so that clock is set; runFilePath_ keeps the default name
// and appears only in error messages.
EngineRun::EngineRun(RunFileText runFile) : EngineRun() { runFileText_ = std::move(runFile.text); }

int EngineRun::run() {
    // A missing run file or file that cannot be opened gives only a console message, and the
    // result is still 0.
    if (!readRunFile() || !openFiles()) return 0;
    blockCount_ = 1;
    caseCount_ = 0;
    try {
        // A FatalStop is not caught inside caseLoop, so it skips endOfRun and its closing lines.
        caseLoop();
    } catch (const FatalStop&) {
        // The report and the scratch files keep what was written.
    } catch (const std::exception& e) {
        // Nothing may escape into the caller's process; say what happened.
        reportFile_ << "\n\n     ERROR -- THE ANALYSIS STOPPED: " << e.what() << '\n';
    }
    // Closing after either catch flushes whatever part of the report was written.
    reportFile_.close();
    input_.close();
    plotFile_.close();
    monitor_.close();
    return 0;
}

bool EngineRun::readRunFile() {
    if (runFileText_) {
        std::istringstream in(*runFileText_);
        return readRunLines(in);
    }
    std::ifstream in(runFilePath_);
    if (!in) {
        std::cerr << " CANNOT OPEN THE RUN FILE " << runFilePath_ << '\n';
        return false;
    }
    return readRunLines(in);
}

bool EngineRun::readRunLines(std::istream& in) {
    std::string line;
    std::string header[4];
    for (int i = 0; i < 4; ++i) {
        // The fourth header line must hold an integer; the line number in the message counts from
        // 1.
        if (!readLine(in, header[i]) || (i == 3 && !isInteger(header[i]))) {
            std::cerr << " THE RUN FILE " << runFilePath_ << " CANNOT BE READ AT LINE " << i + 1 << '\n';
            return false;
        }
    }
    versionText_ = fmt::Text(header[0], 12);
    // The four paths follow the header in this fixed order: input, report, plot, monitor.
    std::string* paths[4] = {&inputPath_, &reportPath_, &plotPath_, &monitorPath_};
    for (std::string* path : paths) {
        if (!readLine(in, line)) {
            std::cerr << " PLEASE CREATE AN INPUT DATA FILE AND SAVE IT\n"
                      << " BEFORE COMPUTATION.  TRY IT AGAIN!\n";
            return false;
        }
        *path = trimRight(line);
    }
    return true;
}

bool EngineRun::openFiles() {
    input_.open(inputPath_, std::ios::binary);
    if (!input_) {
        std::cerr << " CANNOT OPEN THE INPUT DATA FILE " << inputPath_ << '\n';
        return false;
    }
    struct Output {
        std::ofstream& stream;
        const std::string& path;
    };
    for (Output out : {Output{reportFile_, reportPath_}, Output{plotFile_, plotPath_}, Output{monitor_, monitorPath_}}) {
        out.stream.open(out.path, std::ios::binary | std::ios::trunc);
        if (!out.stream) {
            std::cerr << " CANNOT CREATE THE OUTPUT FILE " << out.path << '\n';
            return false;
        }
    }
    reader_.emplace(input_);
    report_.emplace(reportFile_);
    plot_.emplace(plotFile_);
    return true;
}

CaseInput EngineRun::caseInput() {
    return {.in = *reader_,
            .report = *report_,
            .plot = *plot_,
            .labels = labels_,
            .caseData = case_,
            .wall = wall_,
            .supports = supportDepths_,
            .scratch = scratch};
}

SoilContext EngineRun::soilContext() {
    return {.caseData = case_,
            .supports = supportDepths_,
            .report = *report_,
            .labels = labels_,
            .monitor = monitor_,
            .warnings = *warnings,
            .scratch = scratch};
}

void EngineRun::caseLoop() {
    try {
        for (;;) {
            startCase();
            readCase();
            writeCaseTitleLine();
            CaseInput input = caseInput();
            lastResults_ = iterate(input, curves_, monitor_);
            writeTiebackResults(input);
            reader_->beginRecord();
            longTermCode_ = reader_->readInt("END-OF-CASE CODE");
            // A code equal to the stage count counts as 0: with 3 stages, a code of 3 ends the
            // loop. Code 9 gives two plot blocks, and any other nonzero code gives one per stage.
            if (longTermCode_ == case_.control.numStages) longTermCode_ = 0;
            if (longTermCode_ == 0) break;
            blockCount_ = longTermCode_ == 9 ? 2 : case_.control.numStages;
            plot_->writeResultBlock(blockCount_, case_.control.units, lastResults_);
        }
    } catch (const CheckStop&) {
    } catch (const InputError& e) {
        // An input error ends the case loop but still reaches endOfRun.
        report_->emptyLines(2);
        report_->line("     INPUT ERROR -- " + std::string(e.what()));
    }
    endOfRun();
}

void EngineRun::startCase() {
    reader_->beginRecord();
    std::string title = reader_->readLine("TITLE");
    // The title is cut to 70 characters and then padded to 80.
    if (title.size() > 70) title.resize(70);
    case_ = CaseData{};
    case_.title = fmt::Text(title, 80);
    ++caseCount_;
    if (caseCount_ == 1) projectTitle_ = case_.title;
    // Reset so that a stop during this case makes endOfRun write the last completed results block.
    longTermCode_ = 0;

    ControlRecord& c = case_.control;
    reader_->beginRecord();
    c.units = reader_->readInt("UNITS");
    c.nRestr = reader_->readCount("NO OF RESTRAINTS");
    c.nStiff = reader_->readCount("NO OF STIFFNESS ROWS");
    c.nPYMod = reader_->readCount("NO OF P-Y MODIFICATION FACTORS");
    c.kep = reader_->readInt("EARTH PRESSURE OPTION");
    c.kpy = reader_->readInt("P-Y CURVE OPTION");
    c.nPYCurves = reader_->readCount("NO OF USER P-Y CURVES");
    c.numStages = reader_->readCount("NO OF STAGES");
    c.nMEI = reader_->readCount("NO OF M-EI CURVES");
    c.nTieback = reader_->readCount("NO OF TIEBACKS");

    if (caseCount_ > 1) report_->emptyLines(2);
    writeCaseHeader();
    labels_ = UnitLabels::forUnits(c.units);
}

void EngineRun::endOfRun() {
    report_->emptyLines(3);
    report_->line("     END OF ANALYSIS");
    // A nonzero code means the block was already written inside the loop before the next case
    // began.
    if (longTermCode_ == 0) plot_->writeResultBlock(blockCount_, case_.control.units, lastResults_);
}

}  // namespace torven
