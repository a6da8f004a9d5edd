/*
 * Hosts the side view. TDlgSideView places a Print button above a SideViewCanvas. Both painting
 * and printing ask the source function for a fresh SideViewModel, fit a mapping to the target size
 * and hand both to PaintSideView: the screen uses palette colours, paper uses white and black.
 * Mouse movement over the canvas emits depthRead, whose caption becomes the window title, and
 * activating the window repaints the canvas.
 */
#include "frontend/scene/ui/SideViewWindow.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "frontend/scene/paint/SideViewPainter.h"

namespace torven::results::ui {

namespace {
SideViewMapping FittedMapping(const SideViewModel& model, int width, int height) {
    // FitAspect fits the model's extents to width x height before the mapping is built, so the
    // screen and the page are fitted by the same rule.
    return SideViewMapping(FitAspect(SideViewExtents(model), width, height), width, height);
}
}  // namespace

TDlgSideView::TDlgSideView(std::function<SideViewModel()> source, QWidget* parent)
    : QWidget(parent), canvas_(new SideViewCanvas(std::move(source), this)) {
    setObjectName("TDlgSideView");
    setWindowTitle("Side View");
    auto* print = new QPushButton("Print", this);
    print->setObjectName("PrintButton");
    connect(print, &QPushButton::clicked, this, &TDlgSideView::PrintClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(canvas_, 1);
    // The depth caption under the mouse replaces the window title.
    connect(canvas_, &SideViewCanvas::depthRead, this, &QWidget::setWindowTitle);
    resize(640, 480);
}

bool TDlgSideView::event(QEvent* event) {
    // Repaints on activation, so the model is read again from the source.
    if (event->type() == QEvent::WindowActivate) canvas_->update();
    return QWidget::event(event);
}

void TDlgSideView::Print(QPrinter& printer) {
    // The orientation is set here as well, since Print can be called without PrintClick.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName("Soil-Pile Profile");
    QPainter painter;
    // If the painter cannot start on the printer, nothing is printed.
    if (!painter.begin(&printer)) return;
    // A margin of half an inch inside the printable area.
    const int margin = printer.resolution() / 2;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // At 1200 dpi the margin is 600 px, so a printable area 13200 px wide leaves 12000 px for the
    // drawing.
    const int width = page.width() - 2 * margin, height = page.height() - 2 * margin;
    painter.translate(margin, margin);
    // Clipping keeps the drawing inside the margins.
    painter.setClipRect(QRect(0, 0, width, height));
    const SideViewModel model = canvas_->Model();
    PaintSideView(painter, model, FittedMapping(model, width, height), {Qt::white, Qt::black, Qt::black});
    painter.end();
}

void TDlgSideView::PrintClick() {
    // High resolution gives the page's pixel size from the printer's own resolution.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) Print(printer);
}

SideViewCanvas::SideViewCanvas(std::function<SideViewModel()> source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)) {
    setObjectName("SideViewCanvas");
    // Mouse tracking delivers move events without a button held, for the depth read-out.
    setMouseTracking(true);
    // PaintSideView fills the whole rectangle itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SideViewCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const SideViewModel model = Model();
    PaintSideView(painter, model, FittedMapping(model, width(), height()),
                  {palette().color(QPalette::Window), palette().color(QPalette::WindowText),
                   palette().color(QPalette::WindowText)});
}

void SideViewCanvas::mouseMoveEvent(QMouseEvent* event) {
    const SideViewModel model = Model();
    const SideViewMapping mapping = FittedMapping(model, width(), height());
    // With an empty mapping no caption is emitted, and the title keeps its last text.
    if (mapping.Empty()) return;
    emit depthRead(QString::fromStdString(DepthCaption(model, mapping, event->position().toPoint().y())));
}

}  // namespace torven::results::ui
