#pragma once
// The 3-D view's drawing control: an OpenGL 1.1 context in a compatibility
// profile that replays the scene's display lists under the camera and
// draws the axes and the zoom-window rectangle on every frame.
#include <QOpenGLWidget>
#include <functional>

#include "frontend/scene/SceneBuilder.h"
#include "frontend/scene/SceneDimensions.h"
#include "frontend/scene/View3DNavigation.h"

class QOpenGLFunctions_1_1;

namespace torven::results::ui {

class View3DCanvas : public QOpenGLWidget {
    Q_OBJECT
public:
    // buildScene gives the scene of the current data; dimensions the extents
    // the view keeps from its first activation.
    View3DCanvas(std::function<Scene()> buildScene, std::function<SceneDimensions()> dimensions,
                 QWidget* parent = nullptr);

    View3DNavigation& Navigation() { return navigation_; }
    // The camera of the last frame and the extents the view keeps.
    const Matrix4& LastModelView() const { return modelView_; }
    const SceneDimensions& Dimensions() const { return dimensions_; }
    // RedrawFigure: repaint; RedrawComplete: rebuild the scene first.
    void RedrawFigure() { update(); }
    void RedrawComplete();
    // The compatibility-profile format the control asks for.
    static QSurfaceFormat Format();

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetupScene();
    double FitScaleNow() const;
    void DrawAxes(const Matrix4& modelView);
    void DrawOverlay(const Matrix4& modelView);

    std::function<Scene()> buildScene_;
    std::function<SceneDimensions()> dimensionsSource_;
    SceneDimensions dimensions_;
    bool measured_ = false;
    bool setUp_ = false;
    unsigned int lists_ = 0;  // base of the soil and model lists
    QOpenGLFunctions_1_1* gl_ = nullptr;
    View3DNavigation navigation_;
    Matrix4 modelView_{};
};

}  // namespace torven::results::ui
