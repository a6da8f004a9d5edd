/*
 * Implements the graph window, which edits the shared TGraphPlot in place and keeps three views of
 * it in step: the canvas drawing, the legend box and the Plot menu. Each command changes a graph
 * field and then calls Redraw (lay out and repaint), RebuildLegend (legend entries and size, and
 * the per-line menu entries), or both. The dialogs run modally and hand their results to the Apply
 * functions. UpdateMenu runs each time the menu opens, so the check marks are read from the graph
 * then and are not kept in sync as things change.
 */
#include "frontend/results/ui/PlotForm.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "frontend/results/GraphRanges.h"
#include "frontend/results/GraphStyle.h"
#include "frontend/results/TGraphPlot.h"
#include "frontend/tables/TextMetrics.h"
#include "frontend/results/ui/PlotActiveCurvesDialog.h"
#include "frontend/results/ui/PlotCanvas.h"
#include "frontend/results/ui/PlotCaptionDialog.h"
#include "frontend/results/ui/PlotLegendBox.h"
#include "frontend/results/ui/PlotLegendDialog.h"

namespace torven::results {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QColor LineColour(int listedIndex) { return QColor::fromRgb(PaletteRgb(listedIndex)); }

// Legend names measured in the legend box's font.
class LegendMetrics : public tables::TextMetrics {
public:
    // Widths come from QFontMetrics of the legend font, so LegendSizeOf measures the names in the
    // font the box draws them with.
    LegendMetrics(const QFont& font, int ppi) : metrics_(font), ppi_(ppi) {}
    int TextWidth(std::string_view text) const override {
        return metrics_.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
    int PixelsPerInch() const override { return ppi_; }

private:
    QFontMetrics metrics_;
    int ppi_;
};

struct Choice {
    const char* text;
    int value;
};

// The value is the number of increments between markers, with 0 for none; each action stores it,
// and UpdateMenu checks the action whose value equals graph_.Markers.
const Choice kMarkerChoices[] = {{"&Never", 0},          {"Every &Increment", 1},   {"Every &2 Increments", 2},
                                 {"Every &3 Incrments", 3}, {"Every &5 Increments", 5}, {"Every &10 Incements", 10}};
// Values are tenths of the default: 15 with an 11-pixel legend font gives 15 * 11 / 10 = 16 pixels
// in RebuildLegend.
const Choice kFontChoices[] = {{"&Default", 10},      {"1.5 * Default", 15}, {"2 * Default", 20},
                               {"2.5 * Default", 25}, {"3 * Default", 30},   {"4 * Default", 40}};
// Values are the multipliers stored in graph_.WidthLine.
const Choice kWidthChoices[] = {
    {"&Default", 1}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6}, {"10 * Default", 10}};

}  // namespace

TPlotForm* TPlotForm::Create(TGraphPlot& graph, ui::Prompts& prompts, QWidget* parent) {
    // With no ranges to be had, no window is built and the caller gets nullptr.
    const auto ranges = FullRanges(graph);
    return ranges ? new TPlotForm(graph, *ranges, prompts, parent) : nullptr;
}

TPlotForm::TPlotForm(TGraphPlot& graph, const PanelRanges& fullRanges, ui::Prompts& prompts, QWidget* parent)
    : QWidget(parent), graph_(graph), prompts_(prompts), canvas_(new TPlotCanvas(graph, fullRanges, this)),
      menuBar_(new QMenuBar(this)) {
    setWindowTitle(Text(graph_.Caption));
    // Captured once, so font-size choices scale from this value and repeated changes do not stack.
    legendFontAtCreation_ = graph_.LegendFont;
    // Lines from the 21st on are offered only through "Active Curves".
    ListLines(graph_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(canvas_);
    connect(canvas_, &TPlotCanvas::readOut, this, &TPlotForm::ShowReadOut);
    connect(canvas_->LegendBox(), &TPlotLegendBox::entryDoubleClicked, this, [this](int entry) {
        int listed = -1;
        for (int i = 0; i < graph_.LineCount(); ++i)
            if (graph_.Line(i).Listed && ++listed == entry) ToggleLine(i);
    });

    // Must come before RebuildLegend, which adds actions to plotMenu_ and uses lineSeparator_.
    BuildMenu();
    RebuildLegend();
    resize(640, 480);
}

void TPlotForm::BuildMenu() {
    plotMenu_ = menuBar_->addMenu("&Plot");
    plotMenu_->setObjectName("plotMenu");
    connect(plotMenu_, &QMenu::aboutToShow, this, &TPlotForm::UpdateMenu);

    // Visibility is fixed here: the legend entry shows only if the graph has lines and shows its
    // legend when the window opens.
    legendAction_ = plotMenu_->addAction("Show &Legend", this, &TPlotForm::ToggleLegend);
    legendAction_->setCheckable(true);
    legendAction_->setVisible(graph_.LineCount() > 0 && graph_.ShowLegend);
    layersAction_ = plotMenu_->addAction("Show &Soil Layer", this, &TPlotForm::ToggleLayers);
    layersAction_->setCheckable(true);
    layersAction_->setVisible(graph_.LineCount(LineList::Layer) > 0);
    wallAction_ = plotMenu_->addAction("Show &Wall Geometry", this, &TPlotForm::ToggleWall);
    wallAction_->setCheckable(true);
    wallAction_->setVisible(graph_.WallLineCount > 0);

    // Builds one exclusive submenu. Each action stores its value for UpdateMenu and calls the
    // given member function with it. The group is returned, with the submenu as its parent.
    auto addChoices = [this](const QString& title, const auto& choices, auto apply) {
        QMenu* menu = plotMenu_->addMenu(title);
        auto* group = new QActionGroup(menu);
        for (const Choice& choice : choices) {
            QAction* action = menu->addAction(choice.text);
            action->setCheckable(true);
            action->setData(choice.value);
            group->addAction(action);
            const int value = choice.value;
            connect(action, &QAction::triggered, this, [this, apply, value] { (this->*apply)(value); });
        }
        return group;
    };
    markerGroup_ = addChoices("Show &Markers", kMarkerChoices, &TPlotForm::SetMarkers);
    fontGroup_ = addChoices("&Font Size", kFontChoices, &TPlotForm::SetSizeFont);
    widthGroup_ = addChoices("&Line Width", kWidthChoices, &TPlotForm::SetWidthLine);
    // The group's parent is the submenu made by addChoices, so the cast reaches that submenu in
    // order to hide it.
    static_cast<QMenu*>(fontGroup_->parent())->menuAction()->setVisible(graph_.ShowFontWidth);
    static_cast<QMenu*>(widthGroup_->parent())->menuAction()->setVisible(graph_.ShowFontWidth);

    plotMenu_->addAction("&Graph Title", this, &TPlotForm::EditTitleClick);
    plotMenu_->addAction("&Edit Legend", this, &TPlotForm::EditLegendClick);
    plotMenu_->addAction("&Active Curves", this, &TPlotForm::ActiveCurvesClick);
    printAction_ = plotMenu_->addAction("&Print...", this, &TPlotForm::PrintClick);
    pageSetupAction_ = plotMenu_->addAction("P&age Setup", this, &TPlotForm::PageSetupClick);
    plotMenu_->addAction("&Save To Disk...", this, &TPlotForm::SaveToDiskClick);
    // Separates the fixed commands from the line entries that RebuildLegend appends after it.
    lineSeparator_ = plotMenu_->addSeparator();
}

void TPlotForm::UpdateMenu() {
    legendAction_->setChecked(graph_.ShowLegend);
    layersAction_->setChecked(graph_.ShowLayers);
    wallAction_->setChecked(graph_.ShowWall);
    // The wall entry can only be used while the soil layers are shown.
    wallAction_->setEnabled(graph_.ShowLayers);
    auto check = [](QActionGroup* group, int value) {
        for (QAction* action : group->actions()) action->setChecked(action->data().toInt() == value);
    };
    check(markerGroup_, graph_.Markers);
    check(fontGroup_, graph_.SizeFont);
    check(widthGroup_, graph_.WidthLine);
}

void TPlotForm::RebuildLegend() {
    std::vector<TPlotLegendBox::Entry> entries;
    for (int i = 0; i < graph_.LineCount(); ++i) {
        const TLine& line = graph_.Line(i);
        if (line.Listed)
            entries.push_back({Text(graph_.LegendName(i)) + (line.Active ? " *" : ""),
                               LineColour(ListedIndex(graph_, i))});
    }
    // At least one pixel: with SizeFont 10 and an 11-pixel creation font this gives 11.
    const int fontPixels = std::max(1, graph_.SizeFont * legendFontAtCreation_ / 10);
    QFont font("Times New Roman");
    font.setPixelSize(fontPixels);
    // Passes 1.5 times the font pixels, using integer division: 11 gives 16.
    const LegendSize size = LegendSizeOf(graph_, fontPixels * 3 / 2, LegendMetrics(font, logicalDpiX()));
    canvas_->LegendBox()->SetEntries(entries, fontPixels, QSize(size.width, size.height));
    // Hidden when LegendSizeOf says so or no line is listed.
    canvas_->LegendBox()->setVisible(size.visible && !entries.empty());

    // The line entries of the Plot menu follow the listed lines.
    for (QAction* action : lineActions_) delete action;
    lineActions_.clear();
    for (int i = 0; i < graph_.LineCount(); ++i) {
        const TLine& line = graph_.Line(i);
        if (!line.Listed) continue;
        QAction* action = plotMenu_->addAction(Text(graph_.LegendName(i)));
        action->setCheckable(true);
        action->setChecked(line.Active);
        // Captures the line's own index, not its place among the listed lines.
        connect(action, &QAction::triggered, this, [this, i] { ToggleLine(i); });
        lineActions_.push_back(action);
    }
    lineSeparator_->setVisible(!lineActions_.empty());
}

void TPlotForm::Redraw() {
    // LayOut rather than LayOutAfresh, so a legend the user has moved stays where it is.
    canvas_->LayOut();
    canvas_->update();
}

void TPlotForm::ShowReadOut(long double x, long double y) {
    // The read-out is shown in the window title.
    setWindowTitle(Text(ReadoutCaption(graph_.Caption, x, y)));
}

void TPlotForm::SetMarkers(int interval) {
    graph_.Markers = interval;
    Redraw();
}

void TPlotForm::SetSizeFont(int tenths) {
    graph_.SizeFont = tenths;
    // A new font size changes the legend's size, so the legend is rebuilt first and then put back
    // at the plot's corner.
    RebuildLegend();
    canvas_->LayOutAfresh();
}

void TPlotForm::SetWidthLine(int factor) {
    graph_.WidthLine = factor;
    Redraw();
}

void TPlotForm::ToggleLegend() {
    graph_.ShowLegend = !graph_.ShowLegend;
    // Only the child legend widget is shown or hidden, so no new layout is needed.
    canvas_->LegendBox()->setVisible(graph_.ShowLegend && canvas_->LegendBox()->EntryCount() > 0);
}

void TPlotForm::ToggleLayers() {
    graph_.ShowLayers = !graph_.ShowLayers;
    Redraw();
}

void TPlotForm::ToggleWall() {
    graph_.ShowWall = !graph_.ShowWall;
    Redraw();
}

void TPlotForm::ToggleLine(int lineIndex) {
    TLine& line = graph_.Line(lineIndex);
    line.Active = !line.Active;
    RebuildLegend();
    Redraw();
}

void TPlotForm::ApplyTitle(const QString& title, bool atTop) {
    graph_.Title = title.toStdString();
    graph_.TitleAtTop = atTop;
    Redraw();
}

void TPlotForm::ApplyLegendNames(const QStringList& names) {
    // Names are applied by index up to the shorter of the two counts; extra names are ignored.
    for (int i = 0; i < graph_.LineCount() && i < names.size(); ++i) graph_.Line(i).Name = names[i].toStdString();
    RebuildLegend();
    Redraw();
}

void TPlotForm::ApplyListed(const std::vector<bool>& listed) {
    // Flags are applied by line index up to the shorter count, as with the names.
    for (int i = 0; i < graph_.LineCount() && i < int(listed.size()); ++i) graph_.Line(i).Listed = listed[i];
    RebuildLegend();
    Redraw();
}

void TPlotForm::EditTitleClick() {
    TPlotCaptionDialog dialog(Text(graph_.Title), graph_.TitleAtTop, this);
    dialog.exec();  // its only button is OK
    // Applied whatever exec returns, so closing the dialog any other way still keeps what was
    // typed.
    ApplyTitle(dialog.Title(), dialog.AtTop());
}

void TPlotForm::EditLegendClick() {
    QStringList names;
    std::vector<QColor> colours;
    for (int i = 0; i < graph_.LineCount(); ++i) {
        names << Text(graph_.LegendName(i));
        // A negative listed index is clamped to 0, so every line, listed or not, gets a palette
        // colour.
        colours.push_back(LineColour(std::max(0, ListedIndex(graph_, i))));
    }
    TPlotLegendDialog dialog(names, colours, this);
    dialog.warn = [this](const QString& text) { prompts_.Inform(this, text); };
    // Names change only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted) ApplyLegendNames(dialog.Names());
}

void TPlotForm::ActiveCurvesClick() {
    QStringList names;
    std::vector<bool> listed;
    for (int i = 0; i < graph_.LineCount(); ++i) {
        names << Text(graph_.LegendName(i));
        listed.push_back(graph_.Line(i).Listed);
    }
    TPlotActiveCurvesDialog dialog(names, listed, this);
    // The flags come back in line order, matching the names, so ApplyListed can apply them by
    // index.
    if (dialog.exec() == QDialog::Accepted) ApplyListed(dialog.Listed());
}

}  // namespace torven::results
