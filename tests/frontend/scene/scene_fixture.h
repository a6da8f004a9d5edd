#pragma once
// A wall of 40 ft (40 increments of 12 in) with 20 ft free height, panels
// 2 ft wide and a drawn thickness of 0.2 ft, in English units.
#include <algorithm>

#include "frontend/project/ProjectTables.h"
#include "frontend/scene/SceneBuilder.h"
#include "frontend/scene/SceneDimensions.h"
#include "project_fixture.h"

namespace torven::results::test {

struct Bounds {
    Vec3 min, max;
};

inline Bounds BoundsOf(const Solid& s) {
    Bounds b{s.corners[0], s.corners[0]};
    for (const Vec3& c : s.corners) {
        b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y), std::min(b.min.z, c.z)};
        b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y), std::max(b.max.z, c.z)};
    }
    return b;
}

class SceneTest : public data::test::ProjectTest {
protected:
    SceneTest() {
        data::test::SetWall(*project, "scene", {40, 12, 100, 0.00001L, 240, 24, 24});
        // Only what a test adds is drawn.
        data::test::SetRows(Table(data::tbl::kSoil), {});
    }

    Scene Build(const ShowSettings& show = {}, const Deflections& deflections = {}) const {
        return BuildScene(*project, show, deflections);
    }
    // The model's untranslucent primitives.
    static SceneGroup Model(const Scene& scene) { return scene.model.at(0); }
};

}  // namespace torven::results::test
