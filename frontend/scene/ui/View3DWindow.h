#pragma once
// The 3-D view ("3-D View", TDlgBlock): the input model in three dimensions,
// turned, panned and zoomed with the mouse tools, optionally with the
// deformed wall of the last run.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "frontend/scene/SceneBuilder.h"
#include "frontend/scene/SceneDeflections.h"
#include "frontend/scene/View3DNavigation.h"

namespace torven::data {
class TProgramData;
}

namespace torven::results {
class TGraphPlot;
}

namespace torven::results::ui {

class View3DCanvas;
class TDlgDeformedShape;

struct View3DSource {
    std::function<const data::TProgramData&()> project;
    // The deflection graph of the last run: one line per stage or case,
    // deflections node by node (stored units).
    std::function<const TGraphPlot&()> deflectionGraph;
};

class TDlgBlock : public QWidget {
    Q_OBJECT
public:
    explicit TDlgBlock(View3DSource source, QWidget* parent = nullptr);

    const ShowSettings& Settings() const { return show_; }
    // The "Show 3DView" entries: each flips its setting and rebuilds.
    void Toggle(bool ShowSettings::*setting);
    void ShowRetainingWallOption() { Toggle(&ShowSettings::wall); }
    void ShowSoilLayersOption() { Toggle(&ShowSettings::soilLayers); }
    void ShowWaterLevelOption() { Toggle(&ShowSettings::waterLevel); }
    void ShowAditionalSurchargeOption() { Toggle(&ShowSettings::surcharge); }
    void ShowConcentratedLoadsOption() { Toggle(&ShowSettings::concentratedLoads); }
    void ShowTieBacksOption() { Toggle(&ShowSettings::tiebacks); }
    void ShowBoundaryConditionsOption() { Toggle(&ShowSettings::boundaryConditions); }
    void ShowLateralSpringsOption() { Toggle(&ShowSettings::lateralSprings); }
    // Deformed-shape settings, set by its dialog.
    void SetDeformedShape(bool shown);
    void SetUndeformedModel(bool shown);
    double DeformFactor() const { return deformFactor_; }
    void SetDeformFactor(double factor);
    // The long-term case's deflections instead of the short-term ones.
    bool LongTermChosen() const { return longTermChosen_; }
    void SetLongTermChosen(bool chosen);
    // A short-term and a long-term result line to choose from.
    bool OffersLongTerm() const;
    // The case the deformed wall is drawn for, as the deflection graph's
    // legend names it ("Stage: 2", "Long-Term"); empty for a single case.
    std::string ShownCaseName() const;
    // The deflections the deformed wall is drawn from: the current stage's,
    // or the chosen case's; empty without results for it.
    std::vector<long double> ShownDeflections() const;
    // The current stage or the results changed: the scene is built again
    // from them and the dialog shows them.
    void FollowProject();

    // Tool buttons and commands.
    void SetTool(ToolMode tool);
    ToolMode Tool() const;
    bool ZoomWindowDown() const { return Tool() == ToolMode::ZoomWindow; }
    void Zooming(double factor);
    void RestartViewButtonClick();
    void DeformedShapeWindow();
    TDlgDeformedShape* DeformedShapeDialog() const;

    void RedrawFigure();
    void RedrawComplete();
    // Room for the model: the drawing control itself asks for next to none.
    QSize sizeHint() const override { return {640, 480}; }
    View3DCanvas* Canvas() const { return canvas_; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Scene BuildCurrentScene() const;
    ShownCase CurrentCase() const;

    View3DSource source_;
    ShowSettings show_;
    double deformFactor_ = 1;
    bool longTermChosen_ = false;
    View3DCanvas* canvas_;
    QPointer<TDlgDeformedShape> deformedDialog_;
};

}  // namespace torven::results::ui
