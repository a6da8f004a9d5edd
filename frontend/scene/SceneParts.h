/*
 * Declares the builders of the 3-D scene. Each takes the SceneDimensions, and the TProgramData
 * where it reads project tables, and appends the primitives of one part to the SceneGroup passed
 * in, so the caller decides how parts are grouped and blended. AxisBox is the box-shaped solid
 * these builders use.
 */
#pragma once
// The parts of the 3-D scene, each added by its own builder.
#include "frontend/scene/SceneBuilder.h"
#include "frontend/scene/SceneDimensions.h"

namespace torven::results {

// An axis-aligned box as a solid.
Solid AxisBox(double x0, double x1, double y0, double y1, double z0, double z1, Rgba face, Rgba edge);

void AddSoilLayers(const data::TProgramData& project, const SceneDimensions& d, SceneGroup& group);
void AddWaterLevels(const SceneDimensions& d, SceneGroup& group);
void AddStraightWall(const SceneDimensions& d, SceneGroup& group);
// offsets holds one horizontal offset per wall node from the top down; with fewer than two nodes
// nothing is added.
void AddDeformedWall(const SceneDimensions& d, const std::vector<double>& offsets, SceneGroup& group);
void AddUndeformedOutline(const SceneDimensions& d, SceneGroup& group);
void AddSprings(const data::TProgramData& project, const SceneDimensions& d, SceneGroup& group);
void AddConcentratedLoads(const data::TProgramData& project, const SceneDimensions& d, SceneGroup& group);
void AddRestraints(const data::TProgramData& project, const SceneDimensions& d, SceneGroup& group);
void AddTiebacks(const data::TProgramData& project, const SceneDimensions& d, SceneGroup& group);
void AddSurcharges(const data::TProgramData& project, const SceneDimensions& d, SceneGroup& group,
                   SceneGroup& blendedGroup);

}  // namespace torven::results
