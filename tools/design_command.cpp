/*
 * Takes the design command's arguments from the command line, or from a design study file, then
 * runs the length design and writes its results. Parse and RunDesignStudy both read -j and --out
 * through TakeCommon. Design checks the criteria and the folder before loading tables or running
 * anything. It then writes design.csv, design.json, the designed data file when there is one, and
 * the chart, and prints the answer. Errors from both entry points go through TellStudyErrors, and
 * a stop request seen before writing leaves the folder as it was.
 */
#include "tools/design_command.h"

#include <unistd.h>

#include <cmath>
#include <fstream>

#include "frontend/data/DecimalText.h"
#include "frontend/project/TextFile.h"
#include "frontend/design/DesignError.h"
#include "frontend/design/DesignOutputs.h"
#include "frontend/design/DesignRunner.h"
#include "frontend/design/DesignStudyFile.h"
#include "frontend/tables/MainTables.h"
#include "tools/run_outcome.h"
#include "tools/stop_on_interrupt.h"
#include "tools/study_errors.h"
#include "tools/terminal_text.h"

namespace torven::cli {

namespace {

namespace fs = std::filesystem;
using design::DesignError;

// The rewritten data file's name in the results folder; PrepareFolder refuses a folder where this
// would be the input file itself.
constexpr const char* kDesignedFile = "designed.tv5d";

struct DesignArguments {
    fs::path project;
    design::DesignCriteria criteria;
    std::optional<fs::path> sections;
    fs::path folder;
    int jobs = 1;
};

// Any text that ReadDecimal does not read as Ok becomes a DesignError naming the option.
double NumberOf(const std::string& text, const std::string& option) {
    const auto number = data::ReadDecimal(text);
    if (number.status != data::DecimalStatus::Ok) throw DesignError(option + " needs a number, not \"" + text + "\"");
    return static_cast<double>(number.value);
}

// Only whole numbers from 1 to 1024 pass: "4" gives 4, while "2.5" and "0" are refused.
int JobsOf(const std::string& text) {
    const auto number = data::ReadDecimal(text);
    if (number.status != data::DecimalStatus::Ok || number.value < 1 || number.value > 1024 ||
        number.value != std::floor(number.value)) {
        throw DesignError("-j needs a whole number from 1 to 1024");
    }
    return static_cast<int>(number.value);
}

// Options shared by the command line and a design study's.
bool TakeCommon(const std::vector<std::string>& args, std::size_t& i, DesignArguments& parsed) {
    // When it returns true, i is left on the last argument taken, so the caller's loop moves past
    // it. -j takes its value either as the next argument or joined, as in -j4. A bare -j or --out
    // at the end returns false and is left to the caller.
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "-j" && hasValue) {
        parsed.jobs = JobsOf(args[++i]);
    } else if (arg.size() > 2 && arg.rfind("-j", 0) == 0) {
        parsed.jobs = JobsOf(arg.substr(2));
    } else if (arg == "--out" && hasValue) {
        parsed.folder = args[++i];
    } else {
        return false;
    }
    return true;
}

DesignArguments Parse(const std::vector<std::string>& args) {
    DesignArguments parsed;
    // Each limit option maps to the criteria member it fills, so one loop handles all four; a
    // limit given twice keeps its last value.
    const std::pair<const char*, std::optional<double> design::DesignCriteria::*> limits[] = {
        {"--max-deflection", &design::DesignCriteria::maxDeflection},
        {"--moment-capacity", &design::DesignCriteria::momentCapacity},
        {"--shear-capacity", &design::DesignCriteria::shearCapacity},
        {"--tieback-capacity", &design::DesignCriteria::tiebackCapacity},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (TakeCommon(args, i, parsed)) continue;
        bool taken = false;
        for (const auto& [option, limit] : limits) {
            if (arg == option && hasValue) {
                parsed.criteria.*limit = NumberOf(args[++i], option);
                taken = true;
            }
        }
        if (taken) continue;
        if (arg == "--factor" && hasValue) {
            parsed.criteria.factor = NumberOf(args[++i], "--factor");
        } else if (arg == "--sections" && hasValue) {
            parsed.sections = args[++i];
        } else if (arg == "--range" && i + 2 < args.size()) {
            const double from = NumberOf(args[i + 1], "--range");
            const double to = NumberOf(args[i + 2], "--range");
            parsed.criteria.range = std::pair(from, to);
            i += 2;
        } else if (!arg.empty() && arg[0] == '-') {
            throw DesignError("unknown option " + arg + " or its value missing (see torven-study --help)");
        } else if (parsed.project.empty()) {
            parsed.project = arg;
        } else {
            throw DesignError("one data file at a time (see torven-study --help)");
        }
    }
    if (parsed.project.empty()) throw DesignError("no data file given (see torven-study --help)");
    if (parsed.folder.empty()) throw DesignError("no results folder given: --out DIR (see torven-study --help)");
    return parsed;
}

bool ShowsProgress() { return ::isatty(STDERR_FILENO) == 1; }

// The folder takes the design's own files only; the user's data file is
// never among them.
void PrepareFolder(const DesignArguments& args) {
    // Filesystem errors set error instead of throwing and make these checks false, so a path whose
    // status cannot be read is not refused here.
    std::error_code error;
    const fs::path designed = args.folder / kDesignedFile;
    // Comparing by equivalence catches the same file reached by another path, for example --out
    // naming the folder that holds designed.tv5d as the data file.
    if (fs::exists(designed, error) && fs::equivalent(designed, args.project, error)) {
        throw DesignError(designed.string() + " is the data file being designed; choose another folder with --out");
    }
    if (fs::exists(args.folder, error) && !fs::is_directory(args.folder, error)) {
        throw DesignError(args.folder.string() + " is not a folder");
    }
}

int Design(const DesignArguments& args, const fs::path& engineDirectory, std::ostream& out, std::ostream& err,
           std::ostream& progress, const DesignChartWriter& chart) {
    // Criteria and folder are checked before tables are loaded or any analysis runs.
    design::CheckCriteria(args.criteria);
    PrepareFolder(args);
    tables::TableSet tables = tables::LoadMainTables(engineDirectory);
    design::DesignProject project(tables, args.project);
    std::optional<design::SectionTable> sections;
    if (args.sections) {
        sections = design::ReadSectionTable(*args.sections, design::SectionUnitsOf(project));
    }
    design::DesignRunSettings run;
    run.workers = args.jobs;
    run.engineDirectory = engineDirectory;
    run.stop = &StopRequested();
    if (ShowsProgress()) {
        // Each call rewrites one line, such as "\r7/20 analyses", and ends it with a newline when
        // done equals total.
        run.progress = [&progress](std::size_t done, std::size_t total) {
            progress << "\r" << done << "/" << total << " analyses" << (done == total ? "\n" : "") << std::flush;
        };
    }
    const design::DesignResult result =
        design::DesignLength(project, args.criteria, sections, design::WorkerRunner(run));
    // The folder is created only after this check, so a stopped design leaves no directory or file
    // behind.
    if (StopRequested()) throw DesignError("the design was stopped; nothing was written");
    fs::create_directories(args.folder);
    data::SaveOutputFile(args.folder / "design.csv", design::DesignCsvText(result));
    data::SaveOutputFile(args.folder / "design.json", design::DesignJsonText(result));
    const std::string designed = design::DesignedProjectText(project, result);
    // An empty designed text means there is no designed data file, and the summary line leaves it
    // out.
    if (!designed.empty()) data::SaveOutputFile(args.folder / kDesignedFile, designed);
    // A chart that fails returns the file-problem status after the CSV and JSON are already saved,
    // and before the answer is printed.
    if (chart && !chart(result, args.folder, err)) return kExitFileProblem;
    out << design::AnswerLine(result) << "\n";
    for (const std::string& note : result.notes) out << "note: " << note << "\n";
    out << "written to " << args.folder.string() << ": design.csv, design.json"
        << (designed.empty() ? "" : ", designed.tv5d") << (chart ? " and the design chart" : "") << "\n";
    // 0 when a length was chosen, otherwise the analysis-problem status.
    return result.Chosen() ? kExitOk : kExitAnalysisProblem;
}

}  // namespace

int RunDesignCommand(const std::vector<std::string>& args, const fs::path& engineDirectory, std::ostream& terminalOut,
                     std::ostream& terminalErr, const DesignChartWriter& chart) {
    // The progress line is written to terminalErr itself, not through the VisibleStream wrapper.
    VisibleStream out(terminalOut), err(terminalErr);
    const StopOnInterrupt interrupt;
    return TellStudyErrors(err, [&] { return Design(Parse(args), engineDirectory, out, err, terminalErr, chart); });
}

// A study ReadDesignStudy rejects with an error still counts as a design study, so that
// RunDesignStudy reports the error; only a study read as another kind gives false.
bool IsDesignStudy(const fs::path& studyFile) {
    try {
        return design::ReadDesignStudy(studyFile).has_value();
    } catch (const DesignError&) {
        return true;   // a design study it cannot take: RunDesignStudy says why
    }
}

int RunDesignStudy(const std::vector<std::string>& args, const fs::path& engineDirectory, std::ostream& terminalOut,
                   std::ostream& terminalErr, const DesignChartWriter& chart) {
    VisibleStream out(terminalOut), err(terminalErr);
    const StopOnInterrupt interrupt;
    return TellStudyErrors(err, [&] {
        DesignArguments parsed;
        fs::path studyFile;
        // Options may come in any order; of several file arguments, the last one is used.
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (TakeCommon(args, i, parsed)) continue;
            if (!args[i].empty() && args[i][0] == '-') {
                throw DesignError("a design study takes -j N and --out DIR only, not " + args[i]);
            }
            studyFile = args[i];
        }
        const std::optional<design::DesignStudy> study = design::ReadDesignStudy(studyFile);
        if (!study) throw DesignError(studyFile.string() + ": not a design-length study");
        parsed.project = study->project;
        parsed.criteria = study->criteria;
        parsed.sections = study->sections;
        // Without --out, the folder is named after the study and sits beside it:
        // studies/wall.study gives studies/wall.
        if (parsed.folder.empty()) parsed.folder = studyFile.parent_path() / studyFile.stem();
        return Design(parsed, engineDirectory, out, err, terminalErr, chart);
    });
}

}  // namespace torven::cli
