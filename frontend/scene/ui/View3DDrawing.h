#pragma once
// Issues the scene's primitives through OpenGL 1.1 calls.
#include "frontend/scene/ScenePrimitives.h"

class QOpenGLFunctions_1_1;

namespace torven::results::ui {

// Segments of the circles that approximate cylinders, cones and tori.
inline constexpr int kRoundSegments = 40;

void DrawGroup(QOpenGLFunctions_1_1& gl, const SceneGroup& group);

}  // namespace torven::results::ui
