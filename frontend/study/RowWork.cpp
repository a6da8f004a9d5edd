/*
 * Carries one analysis between a study and a worker process as text. An "analyse" request is a
 * marker line, the work folder line and the data text; a "made" request wraps a row that needs no
 * analysis. RowWork, on the worker, passes a made row back or analyses the text and answers with
 * the row as JSON. RowOfAnswer, on the caller, reads that JSON back, or falls back to a failed or
 * crashed row that carries the reason.
 */
#include "frontend/study/RowWork.h"

#include <unistd.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "frontend/study/StudySession.h"

namespace torven::study {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kAnalyse = "analyse\n";
constexpr std::string_view kMade = "made\n";

// An extreme travels as the array [value, depth], or as null when the case has none.
json ExtremeJson(const std::optional<study::Extreme>& e) {
    return e ? json::array({e->value, e->depth}) : json(nullptr);
}

// JSON has no NaN: it is written as null.
double NumberOf(const json& j) { return j.is_null() ? std::nan("") : j.get<double>(); }

std::optional<study::Extreme> ExtremeOf(const json& j) {
    if (j.is_null()) return std::nullopt;
    return study::Extreme{NumberOf(j.at(0)), NumberOf(j.at(1))};
}

}  // namespace

std::string RowRequest(const fs::path& workFolder, const std::string& dataText) {
    return std::string(kAnalyse) + workFolder.string() + "\n" + dataText;
}

std::string MadeRowRequest(const AnalysisRow& row) { return std::string(kMade) + RowAsText(row); }

std::string RowWork(const std::string& request, run::LoadedEngine& engine, int& status) {
    status = 0;
    // A made row is answered with its text as it came: no folder is made and no analysis is run.
    if (request.starts_with(kMade)) return request.substr(kMade.size());
    AnalysisRow row;
    try {
        if (!request.starts_with(kAnalyse)) throw std::runtime_error("not an analysis request");
        // The folder is the text up to the first line end after the marker; everything after it,
        // line ends included, is the data text.
        const std::size_t folderEnd = request.find('\n', kAnalyse.size());
        if (folderEnd == std::string::npos) throw std::runtime_error("an analysis request without its data");
        // A folder of the worker's own, as workers run side by side.
        const fs::path mine = fs::path(request.substr(kAnalyse.size(), folderEnd - kAnalyse.size())) /
                              ("worker-" + std::to_string(::getpid()));
        fs::create_directories(mine);
        AnalyseDataText(request.substr(folderEnd + 1), mine / "analysis.tv5d", engine, row);
    } catch (const std::exception& error) {
        row = AnalysisRow{};
        row.status = std::string(kStatusFailed);
        row.messages.push_back(error.what());
    }
    return RowAsText(row);
}

AnalysisRow RowOfAnswer(const run::WorkerAnswer& answer) {
    AnalysisRow row;
    std::string why = answer.ending;
    if (answer.status) {
        try {
            return RowFromText(answer.text);
        } catch (const std::exception& error) {
            why = std::string("the analysis's answer cannot be read: ") + error.what();
        }
    }
    // A worker that started but gave no answer is crashed. One that never started, or whose text
    // could not be read, is failed.
    row.status = std::string(answer.status || !answer.started ? kStatusFailed : kStatusCrashed);
    row.messages.push_back(why);
    return row;
}

std::string RowAsText(const AnalysisRow& row) {
    json cases = json::array();
    for (const CaseOutputs& c : row.cases) {
        json forces = json::array();
        for (const auto& force : c.tiebackForces) forces.push_back(force ? json(*force) : json(nullptr));
        cases.push_back({{"iterations", c.iterations ? json(*c.iterations) : json(nullptr)},
                         {"closed", c.closed ? json(*c.closed) : json(nullptr)},
                         {"deflection", ExtremeJson(c.deflection)},
                         {"moment", ExtremeJson(c.moment)},
                         {"shear", ExtremeJson(c.shear)},
                         {"reaction", ExtremeJson(c.reaction)},
                         {"tiebacks", forces}});
    }
    return json{{"status", row.status}, {"messages", row.messages}, {"cases", cases}}.dump();
}

AnalysisRow RowFromText(const std::string& text) {
    AnalysisRow row;
    // parse throws on bad text and at() throws on a missing key, so a malformed answer throws
    // rather than giving a partly filled row.
    const json j = json::parse(text);
    row.status = j.at("status").get<std::string>();
    row.messages = j.at("messages").get<std::vector<std::string>>();
    for (const json& c : j.at("cases")) {
        CaseOutputs outputs;
        if (!c.at("iterations").is_null()) outputs.iterations = c.at("iterations").get<int>();
        if (!c.at("closed").is_null()) outputs.closed = c.at("closed").get<bool>();
        outputs.deflection = ExtremeOf(c.at("deflection"));
        outputs.moment = ExtremeOf(c.at("moment"));
        outputs.shear = ExtremeOf(c.at("shear"));
        outputs.reaction = ExtremeOf(c.at("reaction"));
        for (const json& force : c.at("tiebacks")) {
            outputs.tiebackForces.push_back(force.is_null() ? std::nullopt : std::optional<double>(force.get<double>()));
        }
        row.cases.push_back(std::move(outputs));
    }
    return row;
}

}  // namespace torven::study
