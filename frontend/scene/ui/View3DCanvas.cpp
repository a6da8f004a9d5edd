/*
 * Hosts the 3-D view's OpenGL 1.1 drawing in a QOpenGLWidget. The scene is compiled into two
 * display lists, soil and model, whenever setUp_ is false, which initialization, resizing and
 * RedrawComplete cause. The dimensions are read only at the first setup, which also sets the start
 * pose. Each paintGL sets an orthographic projection of one unit per pixel centred on the control,
 * loads the navigation's model-view, replays both lists, and then draws the axes and, with
 * QPainter, their labels and the zoom rectangle. Mouse events go to View3DNavigation with the last
 * frame's model-view, and it reports whether a repaint is due.
 */
#include "frontend/scene/ui/View3DCanvas.h"

#include <QMouseEvent>
#include <QOpenGLFunctions_1_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>

#include "frontend/scene/View3DStartView.h"
#include "frontend/scene/ui/View3DDrawing.h"

namespace torven::results::ui {

namespace {
constexpr double kAxisPixels = 80;
constexpr unsigned int kListCount = 2;

// other is any button but the left one, or Alt held, so Alt with the left button sets both left
// and other.
DragKeys KeysOf(const QMouseEvent& event, Qt::MouseButtons buttons) {
    DragKeys keys;
    keys.left = buttons & Qt::LeftButton;
    keys.other = (buttons & ~Qt::MouseButtons(Qt::LeftButton)) || (event.modifiers() & Qt::AltModifier);
    keys.shift = event.modifiers() & Qt::ShiftModifier;
    keys.ctrl = event.modifiers() & Qt::ControlModifier;
    return keys;
}

PixelPoint PixelOf(const QMouseEvent& event) {
    const QPoint p = event.position().toPoint();
    return {p.x(), p.y()};
}

// Window pixel of a model point under the camera (one unit per pixel, centred).
QPointF Projected(const Matrix4& m, double x, double y, double z, int width, int height) {
    const ScreenOffset at = Project(m, x, y, z);
    // Project's y offset points up while window pixels grow downwards: at 800 x 600, an offset of
    // (10, 20) is pixel (410, 280).
    return {width / 2.0 + at.x, height / 2.0 - at.y};
}
}  // namespace

View3DCanvas::View3DCanvas(std::function<Scene()> buildScene, std::function<SceneDimensions()> dimensions,
                           QWidget* parent)
    : QOpenGLWidget(parent), buildScene_(std::move(buildScene)), dimensionsSource_(std::move(dimensions)) {
    setObjectName("View3DCanvas");
    // The format is requested in the constructor, before the widget creates its context.
    setFormat(Format());
    setMinimumSize(100, 100);
}

QSurfaceFormat View3DCanvas::Format() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    // The 24-bit depth buffer serves the depth test in paintGL.
    format.setDepthBufferSize(24);
    return format;
}

void View3DCanvas::RedrawComplete() {
    // Clearing setUp_ makes the next paintGL rebuild the lists from fresh data.
    setUp_ = false;
    update();
}

void View3DCanvas::initializeGL() {
    // gl_ stays null when the context does not provide the 1.1 functions, and paintGL then draws
    // nothing.
    gl_ = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_1_1>(context());
    if (gl_ != nullptr) gl_->initializeOpenGLFunctions();
    setUp_ = false;
    // A new context has no lists, so the base is reset and SetupScene generates new ones.
    lists_ = 0;
}

void View3DCanvas::resizeGL(int, int) { setUp_ = false; }

double View3DCanvas::FitScaleNow() const {
    // Computed from the current size on each call, so it follows resizes without any stored state.
    return FitScale(width(), height(), dimensions_.maxDim, 2 * dimensions_.xmax);
}

// Compiles the soil and the model into their display lists.
void View3DCanvas::SetupScene() {
    // The extents and the start pose are taken once; later rebuilds keep both, so the camera is
    // not reset.
    if (!measured_) {
        dimensions_ = dimensionsSource_();
        measured_ = true;
        navigation_.SetStart(StartPose(dimensions_, width(), height()));
    }
    // Two consecutive names: lists_ holds the soil and lists_ + 1 the model. They are generated
    // once per context and then recompiled in place.
    if (lists_ == 0) lists_ = gl_->glGenLists(kListCount);
    const Scene scene = buildScene_();
    gl_->glNewList(lists_, GL_COMPILE);
    for (const SceneGroup& group : scene.soil) DrawGroup(*gl_, group);
    gl_->glEndList();
    gl_->glNewList(lists_ + 1, GL_COMPILE);
    for (const SceneGroup& group : scene.model) DrawGroup(*gl_, group);
    gl_->glEndList();
    setUp_ = true;
}

void View3DCanvas::paintGL() {
    if (gl_ == nullptr) return;
    if (!setUp_) SetupScene();
    const int w = width(), h = height();
    gl_->glClearColor(1, 1, 1, 1);
    gl_->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl_->glMatrixMode(GL_PROJECTION);
    gl_->glLoadIdentity();
    // DepthRange gives the near and far planes at ±depth.
    const double depth = DepthRange(w, h, dimensions_.maxDim, dimensions_.minRange);
    // The box is one unit per pixel and centred: a control 800 wide spans x from -400 to 400,
    // matching what Project assumes.
    gl_->glOrtho(-w / 2.0, w / 2.0, -h / 2.0, h / 2.0, -depth, depth);
    gl_->glMatrixMode(GL_MODELVIEW);
    // Kept for DrawOverlay and for the mouse handlers, which work with the last frame's camera.
    modelView_ = navigation_.ModelView(FitScaleNow(), dimensions_.zmax / 2);
    gl_->glLoadMatrixd(modelView_.data());
    gl_->glShadeModel(GL_SMOOTH);
    gl_->glEnable(GL_DEPTH_TEST);
    // Culling depends on View3DDrawing winding each face counter-clockwise seen from outside.
    gl_->glEnable(GL_CULL_FACE);
    gl_->glCallList(lists_);
    gl_->glCallList(lists_ + 1);
    // Depth test and culling are turned off, so the axes draw over the scene.
    gl_->glDisable(GL_CULL_FACE);
    gl_->glDisable(GL_DEPTH_TEST);
    DrawAxes(modelView_);
    DrawOverlay(modelView_);
}

// From the origin, 80 pixels along +x (blue), +y (green) and -z (red).
void View3DCanvas::DrawAxes(const Matrix4&) {
    // The axis length is set in model units so that it shows as 80 pixels. With zoom 2 and fit
    // scale 0.5 the scale is 1 and the length 80; at scale 4 it is 20. A zero scale falls back to
    // 80 units.
    const double scale = navigation_.pose.zoom * FitScaleNow();
    const double length = scale == 0 ? kAxisPixels : kAxisPixels / scale;
    gl_->glBegin(GL_LINES);
    gl_->glColor4d(0, 0, 1, 1);
    gl_->glVertex3d(0, 0, 0);
    gl_->glVertex3d(length, 0, 0);
    gl_->glColor4d(0, 1, 0, 1);
    gl_->glVertex3d(0, 0, 0);
    gl_->glVertex3d(0, length, 0);
    gl_->glColor4d(1, 0, 0, 1);
    gl_->glVertex3d(0, 0, 0);
    gl_->glVertex3d(0, 0, -length);
    gl_->glEnd();
}

// The axis labels and the zoom-window rectangle, in window pixels.
void View3DCanvas::DrawOverlay(const Matrix4& m) {
    const double scale = navigation_.pose.zoom * FitScaleNow();
    const double length = scale == 0 ? kAxisPixels : kAxisPixels / scale;
    // QPainter on a QOpenGLWidget draws over the GL frame in window pixels.
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int w = width(), h = height();
    painter.setPen(Qt::blue);
    painter.drawText(Projected(m, length, 0, 0, w, h) + QPointF(3, 0), "X");
    painter.setPen(Qt::green);
    painter.drawText(Projected(m, 0, length, 0, w, h) + QPointF(3, 0), "Y");
    painter.setPen(Qt::red);
    // The labels sit 3 px right of each axis tip, computed with the same length as in DrawAxes.
    painter.drawText(Projected(m, 0, 0, -length, w, h) + QPointF(3, 0), "D");
    if (navigation_.Selecting()) {
        const PixelPoint a = navigation_.SelectionStart(), b = navigation_.SelectionEnd();
        painter.setPen(Qt::green);
        painter.setBrush(Qt::NoBrush);
        // normalized gives a positive size when the drag goes up or left.
        painter.drawRect(QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized());
    }
}

void View3DCanvas::mousePressEvent(QMouseEvent* event) {
    navigation_.Press(PixelOf(*event), KeysOf(*event, event->buttons()));
}

void View3DCanvas::mouseMoveEvent(QMouseEvent* event) {
    // A repaint follows only when Move reports that the pose or the selection changed.
    if (navigation_.Move(PixelOf(*event), KeysOf(*event, event->buttons()), width(), height(), modelView_,
                         FitScaleNow())) {
        update();
    }
}

void View3DCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // The released button no longer shows in buttons().
    if (navigation_.Release(PixelOf(*event), KeysOf(*event, event->buttons() | event->button()), width(),
                            height(), modelView_, FitScaleNow())) {
        update();
    }
}

}  // namespace torven::results::ui
