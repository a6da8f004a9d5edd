#pragma once
// A graph window: the graph drawn in its canvas with the legend box, and the
// "&Plot" menu with the display settings, the three dialogs, printing and
// saving as a picture. The window shows and edits the graph; its own state
// is only the zoom, the legend position and the page margins.
#include <QMarginsF>
#include <QWidget>
#include <vector>

#include "frontend/results/paint/PlotRanges.h"
#include "frontend/widgets/Prompts.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace torven::results {

class TGraphPlot;
class TPlotCanvas;

class TPlotForm : public QWidget {
    Q_OBJECT
public:
    TPlotForm(TGraphPlot& graph, const PanelRanges& fullRanges, ui::Prompts& prompts, QWidget* parent = nullptr);
    // A window for the graph, or nullptr when its values cannot be scaled
    // (the window would close itself at once).
    static TPlotForm* Create(TGraphPlot& graph, ui::Prompts& prompts, QWidget* parent = nullptr);

    TGraphPlot& Graph() const { return graph_; }
    TPlotCanvas* Canvas() const { return canvas_; }
    QMenu* PlotMenu() const { return plotMenu_; }
    // The entries of the listed lines at the end of the Plot menu.
    const std::vector<QAction*>& LineActions() const { return lineActions_; }
    // Page margins in inches (1 on every side when the window opens).
    QMarginsF PageMargins() const { return margins_; }
    void SetPageMargins(const QMarginsF& margins) { margins_ = margins; }

    // The commands; the dialogs' results go through the Apply functions.
    void SetMarkers(int interval);
    void SetSizeFont(int tenths);
    void SetWidthLine(int factor);
    void ToggleLegend();
    void ToggleLayers();
    void ToggleWall();
    void ToggleLine(int lineIndex);
    void ApplyTitle(const QString& title, bool atTop);
    void ApplyLegendNames(const QStringList& names);
    void ApplyListed(const std::vector<bool>& listed);

    void EditTitleClick();
    void EditLegendClick();
    void ActiveCurvesClick();
    void PrintClick();
    void PageSetupClick();
    void SaveToDiskClick();

    // Draws the graph on a picture of the given size and saves it: PNG when
    // the name ends in ".png", else BMP. False (with the message shown) when
    // the picture cannot be made or written.
    bool SavePicture(const QString& path, double widthInches, double heightInches, int pixelsPerInch);
    // Prints to a PDF file with the page margins (what Print does without a printer).
    bool PrintToPdf(const QString& path);

private:
    void BuildMenu();
    void UpdateMenu();
    void RebuildLegend();
    void Redraw();
    void ShowReadOut(long double x, long double y);

    TGraphPlot& graph_;
    ui::Prompts& prompts_;
    TPlotCanvas* canvas_;
    QMenuBar* menuBar_;
    QMenu* plotMenu_ = nullptr;
    QAction* legendAction_ = nullptr;
    QAction* layersAction_ = nullptr;
    QAction* wallAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* pageSetupAction_ = nullptr;
    QAction* lineSeparator_ = nullptr;
    QActionGroup* markerGroup_ = nullptr;
    QActionGroup* fontGroup_ = nullptr;
    QActionGroup* widthGroup_ = nullptr;
    std::vector<QAction*> lineActions_;
    QMarginsF margins_{1, 1, 1, 1};
    int legendFontAtCreation_ = 11;
};

}  // namespace torven::results
