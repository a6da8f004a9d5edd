/*
 * Checks the 3D view's navigation: zoom steps and their lower bound, Restart, panning, zoom
 * windows and rotation, plus the start view, fit scale, depth range and deformation factor
 * stepping. The fixture holds one View3DNavigation and rebuilds its model-view matrix from the
 * same fit scale and lift on each use. A test can then project a model point before and after a
 * drag and compare screen offsets in pixels. Every drag calls Press, Move and Release in that
 * order with the same keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frontend/scene/DeformedShapeFactor.h"
#include "frontend/scene/View3DNavigation.h"
#include "frontend/scene/View3DStartView.h"

namespace torven::results {
namespace {

// The control is 800 by 600. Pixel puts the screen origin at its centre, so screen offsets run
// from -400 to 400 across and from -300 to 300 up.
constexpr int kWidth = 800, kHeight = 600;
// The same fit scale and lift go to every ModelView call and to Move and Release, so a drag works
// with the matrix the test projects with.
constexpr double kFit = 5, kLift = 20;
// DragKeys flags in field order: kLeft sets only the first, and kLeftShift sets the first and
// third, which the pan and rotation tests use with Shift.
const DragKeys kLeft{true, false, false, false};
const DragKeys kLeftShift{true, false, true, false};


struct Point {
    double x, y, z;
};

// Uses elements 0, 4, 8, 12 for x and 1, 5, 9, 13 for y. These are the first two rows of a
// column-major matrix with their translation; depth and the last row are dropped.
std::array<double, 2> Project(const Matrix4& m, Point p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]};
}

// Turns a centred, y-up offset into a window pixel with rows counted downward, rounded to the
// nearest pixel. For example, offset (10, 20) becomes (410, 280).
PixelPoint Pixel(std::array<double, 2> screen) {
    return {static_cast<int>(std::lround(kWidth / 2.0 + screen[0])),
            static_cast<int>(std::lround(kHeight / 2.0 - screen[1]))};
}

class NavigationTest : public ::testing::Test {
protected:
    View3DNavigation nav;
    // Rebuilt from the current pose on each call, so Release in Drag sees any change Move has
    // already made.
    Matrix4 M() const { return nav.ModelView(kFit, kLift); }
    void Drag(PixelPoint from, PixelPoint to, const DragKeys& keys = kLeft) {
        nav.Press(from, keys);
        nav.Move(to, keys, kWidth, kHeight, M(), kFit);
        nav.Release(to, keys, kWidth, kHeight, M(), kFit);
    }
};

TEST_F(NavigationTest, ZoomInAndOutReturnAndRestartRestoresTheFirstView) {
    // Zooming multiplies the zoom, so a step and its near-inverse bring it back to 1 within 1e-9.
    nav.Zooming(1.4142);
    nav.Zooming(0.7071135624381276);
    EXPECT_NEAR(nav.pose.zoom, 1, 1e-9);
    // Every pose field gets a value other than its start value, so Restart must reset each one.
    nav.pose = {10, 20, 30, 3, 1, 2, 3};
    nav.Restart();
    EXPECT_EQ(nav.pose.zoom, 1);
    EXPECT_EQ(nav.pose.rotX + nav.pose.rotY + nav.pose.rotZ + nav.pose.panX + nav.pose.panY + nav.pose.panZ, 0);
}

// The first view looks at the wall's face from an angle, never along it, and
// the whole scene fits the control, whatever the model's proportions.
TEST(StartView, TurnsToTheWallAndFitsTheScene) {
    struct Case {
        const char* model;
        double W, xmax, ymax, zmax;
        int width, height;
    } cases[] = {
        {"sheet pile, 35 ft, deep soil", 1, 12.5, 5, 50, 640, 480},
        {"soldier piles 8 ft apart", 8, 100, 40, 30, 640, 480},
        {"tall window", 1, 12.5, 5, 50, 300, 700},
        {"wide window", 2, 60, 10, 20, 1200, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        SceneDimensions d;
        d.W = c.W;
        d.xmax = c.xmax;
        d.ymax = c.ymax;
        d.zmax = c.zmax;
        // maxDim takes twice zmax against xmax and ymax. For the first case that is max(100, 12.5,
        // 5) = 100, and minRange is min(25, 10) = 10.
        d.maxDim = std::max({2 * c.zmax, c.xmax, c.ymax});
        d.minRange = std::min(2 * c.xmax, 2 * c.ymax);
        View3DNavigation view;
        view.SetStart(StartPose(d, c.width, c.height));
        // The fit uses the wall's full width 2*xmax, and the lift is half the depth.
        const Matrix4 m = view.ModelView(FitScale(c.width, c.height, d.maxDim, 2 * d.xmax), d.zmax / 2);

        // The screen's depth axis in model units against the wall's normal (x).
        const double viewX = m[2], length = std::hypot(m[2], m[6], m[10]);
        // The third row of the matrix is the view direction in model units. Its x part over its
        // length is the cosine to the wall normal; keeping it above sin 15° keeps the view at
        // least 15° off the wall's face plane.
        EXPECT_GT(std::fabs(viewX) / length, std::sin(15 * std::acos(-1) / 180));

        const SceneBox box = BoxOf(d);
        // The starting extents lie beyond any corner, so the first corner replaces all four.
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        // All eight corners of the scene box are projected; their extremes bound the whole
        // projected box.
        for (double x : {box.xmin, box.xmax})
            for (double y : {box.ymin, box.ymax})
                for (double z : {box.zmin, box.zmax}) {
                    const ScreenOffset at = results::Project(m, x, y, z);
                    left = std::min(left, at.x), right = std::max(right, at.x);
                    bottom = std::min(bottom, at.y), top = std::max(top, at.y);
                }
        EXPECT_GE(left, -c.width / 2.0);
        EXPECT_LE(right, c.width / 2.0);
        EXPECT_GE(bottom, -c.height / 2.0);
        EXPECT_LE(top, c.height / 2.0);
        // Filling the control, not a corner of it.
        EXPECT_GT(std::max((right - left) / c.width, (top - bottom) / c.height), 0.8);

        // Clearing the pose first shows that Restart brings back the start turn and tilt given to
        // SetStart, not zeros.
        view.pose = {};
        view.Restart();
        EXPECT_EQ(view.pose.rotZ, kStartTurn);
        EXPECT_EQ(view.pose.rotX, kStartTilt);
    }
}

TEST_F(NavigationTest, TheZoomHasALowerBound) {
    nav.tool = ToolMode::Zooming;
    // A zoom drag half the control's height down halves the zoom from 1 to 0.5. A drag of three
    // heights would go below the bound and is clamped to kMinZoom.
    Drag({100, 100}, {100, 100 + kHeight / 2});
    EXPECT_DOUBLE_EQ(nav.pose.zoom, 0.5);
    Drag({100, 0}, {100, 3 * kHeight});
    EXPECT_DOUBLE_EQ(nav.pose.zoom, View3DNavigation::kMinZoom);
    for (int i = 0; i < 100; ++i) nav.Zooming(0.7071135624381276);
    EXPECT_DOUBLE_EQ(nav.pose.zoom, View3DNavigation::kMinZoom);
}

TEST_F(NavigationTest, PanningMovesTheModelWithTheMouse) {
    nav.pose.rotX = 25;
    nav.pose.rotZ = -40;
    nav.tool = ToolMode::Pan;
    const Point p{3, -2, -7};
    const auto before = Project(M(), p);
    // A drag of +30 pixels across and -20 in rows moves the point +30 right and +20 up, because
    // screen y points up while rows count down.
    Drag({200, 200}, {230, 180});
    const auto after = Project(M(), p);
    EXPECT_NEAR(after[0] - before[0], 30, 1e-9);
    EXPECT_NEAR(after[1] - before[1], 20, 1e-9);
    // Shift keeps the larger direction only.
    Drag({200, 200}, {230, 180}, kLeftShift);
    // With Shift, the 30 across is larger than the 20 vertical, so only x moves.
    EXPECT_NEAR(Project(M(), p)[0] - after[0], 30, 1e-9);
    EXPECT_NEAR(Project(M(), p)[1] - after[1], 0, 1e-9);
}

TEST_F(NavigationTest, AZoomWindowBringsItsCentreToTheMiddle) {
    nav.pose.rotY = 30;
    nav.tool = ToolMode::ZoomWindow;
    const Point p{4, 1, -10};
    const PixelPoint centre = Pixel(Project(M(), p));
    // The rectangle is 80 by 60 pixels, centred on the point's pixel.
    nav.Press({centre.x - 40, centre.y - 30}, kLeft);
    nav.Move({centre.x + 40, centre.y + 30}, kLeft, kWidth, kHeight, M(), kFit);
    EXPECT_TRUE(nav.Selecting());
    nav.Release({centre.x + 40, centre.y + 30}, kLeft, kWidth, kHeight, M(), kFit);
    EXPECT_FALSE(nav.Selecting());
    // The zoom becomes the smaller of 600/60 and 800/80, both 10 here.
    EXPECT_DOUBLE_EQ(nav.pose.zoom, std::min(600.0 / 60, 800.0 / 80));
    const auto moved = Project(M(), p);
    EXPECT_NEAR(moved[0], 0, nav.pose.zoom);  // within the pixel the rectangle was rounded to
    EXPECT_NEAR(moved[1], 0, nav.pose.zoom);

    const ViewPose pose = nav.pose;
    Drag({100, 100}, {100, 300});  // no width
    Drag({100, 100}, {300, 100});  // no height
    // Neither degenerate rectangle changes zoom or pan.
    EXPECT_EQ(nav.pose.zoom, pose.zoom);
    EXPECT_EQ(nav.pose.panX, pose.panX);
}

TEST_F(NavigationTest, RotatingTurnsByTheDragAndOtherButtonsDoNothing) {
    nav.tool = ToolMode::Rotating;
    // A horizontal drag of half the control's width must turn the model more than 44.9° summed
    // over the three axes.
    Drag({100, 100}, {100 + kWidth / 2, 100});
    const double turned = std::abs(nav.pose.rotX) + std::abs(nav.pose.rotY) + std::abs(nav.pose.rotZ);
    EXPECT_GT(turned, 44.9);
    const ViewPose straight = nav.pose;
    nav.Restart();
    Drag({100, 100}, {100 + kWidth / 2, 110}, kLeftShift);  // the small vertical part is dropped
    // With Shift, the 10-pixel vertical part loses to the 400 across, so the turn equals the
    // straight drag's.
    EXPECT_NEAR(nav.pose.rotX, straight.rotX, 1e-9);
    EXPECT_NEAR(nav.pose.rotY, straight.rotY, 1e-9);
    EXPECT_NEAR(nav.pose.rotZ, straight.rotZ, 1e-9);

    nav.Restart();
    // Only the second flag is set: Move returns false and no rotation happens.
    const DragKeys right{false, true, false, false};
    nav.Press({0, 0}, right);
    EXPECT_FALSE(nav.Move({300, 300}, right, kWidth, kHeight, M(), kFit));
    EXPECT_EQ(nav.pose.rotX + nav.pose.rotY + nav.pose.rotZ, 0);
}

TEST(ViewFit, ScaleFitsTheSceneAndZeroDivisorsCountAsOne) {
    EXPECT_DOUBLE_EQ(FitScale(850, 650, 60, 40), 10);
    // The title's rule: a zero divisor counts as one, so both extents zero give a scale of 1.
    EXPECT_DOUBLE_EQ(FitScale(850, 650, 0, 1000), 0.8);
    EXPECT_DOUBLE_EQ(FitScale(850, 650, 0, 0), 1);
    EXPECT_DOUBLE_EQ(DepthRange(800, 600, 80, 20), 80.0 / 20 * 300 * 640);
    EXPECT_DOUBLE_EQ(DepthRange(800, 600, 80, 0), 400);
}

// Steps keep one significant digit: 1 goes up to 2 and down to 0.9, 20 goes down to 10, 0.9 goes
// up to 1, and a factor of 0 or -4 steps to 1.
TEST(DeformFactor, StepsOnOneSignificantDigit) {
    struct Case {
        double factor;
        bool up;
        double stepped;
    } cases[] = {
        {1, true, 2},     {1, false, 0.9},  {0.9, true, 1},   {10, true, 20},  {10, false, 9},
        {0.5, true, 0.6}, {3, true, 4},     {0.3, false, 0.2}, {0.05, true, 0.06}, {0, true, 1},
        {-4, false, 1},   {700, true, 800}, {20, false, 10},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(StepDeformFactor(c.factor, c.up), c.stepped, 1e-12) << c.factor << (c.up ? " up" : " down");
    }
}

}  // namespace
}  // namespace torven::results
