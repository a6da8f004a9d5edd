/*
 * Builds the 3-D scene from the project. Soil layers and water levels go into blended soil groups,
 * but only when the analysis would use soil layers. The wall and each shown support or load kind
 * the project uses go into one model group. Surcharge solids go into a second, blended model
 * group.
 */
#include "frontend/scene/SceneBuilder.h"

#include <algorithm>

#include "frontend/project/FileCodes.h"
#include "frontend/project/TProgramData.h"
#include "frontend/scene/SceneParts.h"

namespace torven::results {

namespace {
// Node offsets of the deformed wall in model units. A line with fewer
// points than nodes (the increments changed since the run) lends its last
// point to the nodes beyond it.
std::vector<double> NodeOffsets(const SceneDimensions& d, const Deflections& deflections, const ModelUnits& units) {
    std::vector<double> offsets;
    const auto& values = deflections.values;
    // Fewer than two deflection points means there is nothing to bend the wall by, so the caller
    // draws it straight.
    if (values.size() < 2) return offsets;
    for (int i = 0; i <= d.n; ++i) {
        // Nodes 0 to n get n + 1 offsets. With 3 values and n = 5, nodes 2 to 5 all take
        // values[2].
        const std::size_t point = std::min<std::size_t>(i, values.size() - 1);
        offsets.push_back(deflections.factor * units.Length(values[point]));
    }
    return offsets;
}

void AddWall(const data::TProgramData& p, const SceneDimensions& d, const ShowSettings& show,
             const Deflections& deflections, SceneGroup& group) {
    const std::vector<double> offsets = NodeOffsets(d, deflections, ModelUnits(p.Units()));
    // The wall stays straight when the deformed shape is off or there is no deflection line. The
    // undeformed outline is only added over a deformed wall.
    if (!show.deformedShape || offsets.size() < 2) {
        AddStraightWall(d, group);
        return;
    }
    AddDeformedWall(d, offsets, group);
    if (show.undeformedModel) AddUndeformedOutline(d, group);
}
}  // namespace

Scene BuildScene(const data::TProgramData& p, const ShowSettings& show, const Deflections& deflections) {
    const SceneDimensions d = MeasureScene(p);
    Scene scene;
    // The layers the analysis would use, whether or not the project was saved.
    const bool soilUsed = data::DeriveControlCodes(p, false).UsesSoilLayers();
    if (soilUsed && show.soilLayers) {
        SceneGroup layers{.blended = true};
        AddSoilLayers(p, d, layers);
        scene.soil.push_back(std::move(layers));
    }
    if (soilUsed && show.waterLevel) {
        SceneGroup water{.blended = true};
        AddWaterLevels(d, water);
        scene.soil.push_back(std::move(water));
    }

    SceneGroup model;
    SceneGroup translucent{.blended = true};
    if (show.wall) AddWall(p, d, show, deflections, model);
    if (show.lateralSprings && p.UseSprings()) AddSprings(p, d, model);
    if (show.concentratedLoads && p.UseConcLoads()) AddConcentratedLoads(p, d, model);
    if (show.boundaryConditions && p.UseRestraints()) AddRestraints(p, d, model);
    if (show.tiebacks && p.UseTiebacks()) AddTiebacks(p, d, model);
    if (show.surcharge && p.UseSurcharge()) AddSurcharges(p, d, model, translucent);
    // Both model groups are pushed even when empty, so scene.model holds the opaque group first
    // and the blended group second.
    scene.model.push_back(std::move(model));
    scene.model.push_back(std::move(translucent));
    return scene;
}

}  // namespace torven::results
