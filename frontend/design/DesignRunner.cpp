#include "frontend/design/DesignRunner.h"

#include <unistd.h>

#include <deque>
#include <nlohmann/json.hpp>

#include "frontend/project/PrivateFolder.h"
#include "frontend/run/WorkerPool.h"
#include "frontend/study/StudySession.h"

namespace torven::design {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using study::AnalysisRow;
using study::CaseOutputs;

// A row travels from the worker to the runner as JSON text.
json ExtremeJson(const std::optional<study::Extreme>& e) {
    return e ? json::array({e->value, e->depth}) : json(nullptr);
}

std::optional<study::Extreme> ExtremeOf(const json& j) {
    if (j.is_null()) return std::nullopt;
    return study::Extreme{j.at(0).get<double>(), j.at(1).get<double>()};
}

std::string RowText(const AnalysisRow& row) {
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

AnalysisRow RowOf(std::size_t index, const std::string& text) {
    AnalysisRow row;
    row.index = index;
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

AnalysisRow EndedRow(std::size_t index, std::string_view status, const std::string& why) {
    AnalysisRow row;
    row.index = index;
    row.status = std::string(status);
    row.messages.push_back(why);
    return row;
}

}  // namespace

AnalysisRunner WorkerRunner(DesignRunSettings settings) {
    return [settings](const std::vector<std::string>& texts) {
        std::vector<AnalysisRow> rows(texts.size());
        if (texts.empty()) return rows;
        const data::PrivateFolder scratch("torven-design", "the analyses' data files");
        run::WorkerTask task{settings.engineDirectory,
                             [&texts, folder = scratch.path()](std::size_t item, run::LoadedEngine& engine, int& status) {
                                 status = 0;
                                 AnalysisRow row;
                                 try {
                                     const fs::path mine = folder / ("worker-" + std::to_string(::getpid()));
                                     fs::create_directories(mine);
                                     study::AnalyseDataText(texts[item], mine / "analysis.tv5d", engine, row);
                                 } catch (const std::exception& error) {
                                     row = EndedRow(item + 1, study::kStatusFailed, error.what());
                                 }
                                 return RowText(row);
                             }};
        const int workers = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(1, settings.workers)), texts.size()));
        run::WorkerPool pool(task, workers);
        std::deque<std::size_t> items;
        for (std::size_t i = 0; i < texts.size(); ++i) items.push_back(i);
        std::vector<bool> answered(texts.size(), false);
        std::size_t done = 0;
        pool.Run(
            std::move(items),
            [&](run::WorkerAnswer answer) {
                const std::size_t index = answer.item + 1;
                rows[answer.item] = answer.status    ? RowOf(index, answer.text)
                                    : answer.started ? EndedRow(index, study::kStatusCrashed, answer.ending)
                                                     : EndedRow(index, study::kStatusFailed, answer.ending);
                answered[answer.item] = true;
                if (settings.progress) settings.progress(++done, texts.size());
            },
            [&settings] { return settings.stop && settings.stop->load(); });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!answered[i]) rows[i] = EndedRow(i + 1, study::kStatusFailed, "the design was stopped before this analysis ran");
        }
        return rows;
    };
}

}  // namespace torven::design
