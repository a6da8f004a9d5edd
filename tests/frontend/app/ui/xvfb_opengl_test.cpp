// The virtual X server of the OpenGL tests gives a working OpenGL context.
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QtTest>

// One Qt test object; each private slot runs as a test case under QTEST_MAIN.
class XvfbOpenGLTest : public QObject {
    Q_OBJECT

private slots:
    void WidgetGetsAContextThatDraws() {
        QOpenGLWidget widget;
        widget.resize(64, 64);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY(widget.context() != nullptr && widget.context()->isValid());
        // The clear runs on the widget's own context, which must be current for the gl calls to
        // reach it.
        widget.makeCurrent();
        QOpenGLFunctions* gl = widget.context()->functions();
        gl->glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        widget.doneCurrent();
        // A null image would mean the framebuffer could not be read back.
        const QImage image = widget.grabFramebuffer();
        QVERIFY(!image.isNull());
    }
};

QTEST_MAIN(XvfbOpenGLTest)
#include "xvfb_opengl_test.moc"
