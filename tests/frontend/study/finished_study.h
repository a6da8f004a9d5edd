#pragma once
// A study of the anchored example run to its end in a test's directory, on
// the engine's worker processes, with its summary.json read back.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "frontend/project/TextFile.h"
#include "frontend/study/StudyFile.h"
#include "frontend/study/StudyRunner.h"

namespace torven::test {

struct FinishedStudy {
    std::shared_ptr<study::StudySession> session;
    std::filesystem::path folder;
    nlohmann::json summary;
};

// studyText names its data file "wall.tv5d", a copy of the example.
inline FinishedStudy RunFinishedStudy(const std::filesystem::path& dir, const std::string& studyText,
                                      const char* example = "anchored-wall.tv5d") {
    namespace fs = std::filesystem;
    fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples" / example, dir / "wall.tv5d",
                  fs::copy_options::overwrite_existing);
    FinishedStudy finished;
    finished.session = std::make_shared<study::StudySession>(study::ParseStudy(studyText, dir / "study.json"),
                                                             TORVEN_BIN_DIR);
    finished.folder = dir / "study";
    study::RunSettings settings;
    settings.workers = 2;
    settings.engineDirectory = TORVEN_BIN_DIR;
    study::RunStudy(*finished.session, finished.folder, settings);
    finished.summary = nlohmann::json::parse(data::ReadFileText(finished.folder / "summary.json"));
    return finished;
}

// Each parameter low and high by a quarter: tieback prestress, its angle
// and the wall's stiffness.
inline const char* const kTornadoStudy = R"({"project": "wall.tv5d", "method": "one-at-a-time",
    "parameters": [{"name": "tieback[1].prestress", "low": {"scale": 0.75}, "high": {"scale": 1.25}},
                   {"name": "tieback[1].angle", "low": 10, "high": 20},
                   {"name": "stiffness[1].flexural_stiffness_ei", "low": {"scale": 0.8}, "high": {"scale": 1.2}}],
    "outputs": ["max_deflection", "max_moment"]})";

// Some of the samples exceed the deflection limit, some not.
inline const char* const kSampledStudy = R"({"project": "wall.tv5d", "method": "monte-carlo", "runs": 24, "seed": 7,
    "parameters": [{"name": "tieback[1].prestress", "distribution": "normal", "mean": 20000, "cov": 0.3}],
    "outputs": ["max_deflection"], "limits": {"max_deflection": 0.18}})";

inline const char* const kGridStudy = R"({"project": "wall.tv5d", "method": "grid",
    "parameters": [{"name": "tieback[1].prestress", "values": [15000, 20000, 25000]},
                   {"name": "tieback[1].angle", "values": [10, 20]}],
    "outputs": ["max_deflection", "tieback_force"], "limits": {"max_deflection": 0.18}})";

}  // namespace torven::test
