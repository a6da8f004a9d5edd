#pragma once
// The frame of the desktop program: a multiple-document window that holds
// the project, its grid tables and the result graphs, and whose menus and
// toolbar drive data entry, runs, texts and graphs.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "frontend/app/CommandRules.h"
#include "frontend/project/ProjectCallbacks.h"
#include "frontend/project/TProgramData.h"
#include "frontend/run/ProgramDirectory.h"
#include "frontend/results/ResultGraphs.h"
#include "frontend/tables/TableSet.h"
#include "frontend/widgets/ProjectWindowContext.h"
#include "frontend/widgets/Prompts.h"

class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSettings;
class QToolBar;

namespace torven::ui {

class TDlgStaged;
class TableWindowHost;
class ProjectRunWindow;

// Help documents, looked up in MainFormSetup::documentDirectory.
using run::kHelpContents;
using run::kTechnicalManual;
using run::kUsersManual;

struct MainFormSetup {
    // Where main_tables.def is.
    std::filesystem::path programDirectory;
    // Where the engine library is.
    std::filesystem::path engineDirectory;
    // Where the help documents are.
    std::filesystem::path documentDirectory;
    // An INI file for the settings; empty: the user's own settings.
    QString settingsFile;
    // Where a new project lives until it is saved; empty: the current directory.
    QString workingDirectory;
    // Null: the real dialogs.
    std::unique_ptr<Prompts> prompts;
};

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(MainFormSetup setup, QWidget* parent = nullptr);
    ~TMainForm() override;

    // --- What the windows work on --------------------------------------
    data::TProgramData& Project() const { return *project_; }
    tables::TableSet& Tables() { return tables_; }
    // The result graphs, refilled after each run and when a project with a
    // plot data file is opened.
    results::TResultGraphs& ResultGraphs() { return graphs_; }
    Prompts& UserPrompts() { return *prompts_; }
    // The callbacks every project of this window is made with.
    data::ProjectCallbacks Callbacks();
    QMdiArea* MdiArea() const { return mdi_; }

    // Single-instance child windows by key: raises the one open under key,
    // or makes one with create, shows it in the MDI area and forgets it
    // when it closes. The widget is deleted with its window.
    QMdiSubWindow* ShowChild(const QString& key, const std::function<QWidget*()>& create);
    QMdiSubWindow* FindChild(const QString& key) const;
    void CloseChild(const QString& key);
    void CloseChildWindows();

    // Menu entries and toolbar buttons by object name ("FileNew", "tbRun",
    // "GraphDef", ...); menus by name ("File", "Data", "Options", "Stage",
    // "Computation", "Graphics", "Window", "Show3DView", "Help").
    QAction* Action(const QString& name) const;
    QAction* Action(frame::Command command) const { return commandActions_[static_cast<int>(command)]; }
    QMenu* MenuNamed(const QString& name) const;
    QToolBar* MainToolBar() const { return toolBar_; }

    // --- State -------------------------------------------------------------
    bool IsModified() const;
    void SetModified(bool modified);
    bool PlotLoaded() const { return plotLoaded_; }
    // PlotLoaded and the plot data file exists.
    bool ResultsAvailable() const;
    // Whether a result graph has data (at least one line whose first line
    // has more than one point).
    bool GraphHasData(frame::Graph graph) const;
    const QString& EditorPath() const { return editorPath_; }
    void SetEditorPath(const QString& path) { editorPath_ = path; }
    const QStringList& RecentFiles() const { return recentFiles_; }

    // Applies the enabling, visibility and check rules to every command.
    void RefreshCommands();
    void UpdateResultButtons() { RefreshCommands(); }
    // The 3-D view opened or closed: its menu and tool buttons follow.
    void Show3DControls(bool shown);
    void Close3DView() { Show3DControls(false); }

    // --- File commands --------------------------------------------------
    bool QuerySaveChanges();
    // variant 0: by the file's extension.
    void OpenFileName(const QString& path, int variant = 0);
    // The argument the program was started with, or none.
    void StartWith(const QString& argument);
    // Files dropped on the window: the first one is opened.
    void OpenDropped(const QList<QUrl>& urls);
    void UpdatePrevFile(const QString& path);
    void UpdateRegistry();
    // Opens a file of the project in the configured text editor.
    void OpenInEditor(const QString& file);

signals:
    // A new project replaced the old one (File New, File Open).
    void projectReplaced();
    // The project's unit system changed.
    void unitsChanged();
    // The result graphs were refilled.
    void resultsChanged();
    // A command or an input dialog changed the project: open dialogs and
    // views show it again.
    void projectChanged();
    // Another stage became current, or the stage count changed.
    void stageChanged();

public slots:
    void FileNewClick();
    void FileOpenClick();
    void FileSaveClick();
    void FileSaveAsClick();
    void FileExportReportClick();
    void CompRunClick();
    // Opens the length design window (one at a time).
    void CompDesignLengthClick();
    // Opens the study window (one at a time).
    void CompStudyClick();
    // What the design and study windows need of this window.
    ProjectWindowContext AnalysisWindowContext();
    // Opens the window under key (one at a time), made by create: while its
    // run lasts *running holds and the commands that would change the
    // project or its file wait; it follows the project as it changes.
    void ShowProjectRunWindow(const QString& key, bool* running,
                              const std::function<ProjectRunWindow*(ProjectWindowContext)>& create);
    // A design or study started or ended: the commands follow.
    void ProjectRunChanged();

    // Filled by the input dialogs and table editors.
    void DataTitleClick();
    void DataWallPropClick();
    void DataWallConfigClick();
    void DataSoilClick();
    void DataSoilLongClick();
    void DataDistLoadClick();
    void DataDistLongClick();
    void DataSurchargeClick();
    void DataConcLoadsClick();
    void DataTiebackClick();
    void DataRestraintsClick();
    void DataPYModClick();
    void DataPYCurvesClick();
    void DataSpringsClick();
    void DataMEIClick();

    // Filled by the graph windows.
    void GraphClick(frame::Graph graph);
    void GraphExportClick();

    // Filled by the side view and the 3-D view.
    void CompViewGeometryClick();
    void View3DClick();
    void View3DToggleClick(QAction* action);
    void View3DDeformedClick();
    void View3DToolClick(QAction* action);

    void OptionsUnitsClick(int system);
    void OptionsEarthPressureClick(int mode);
    void OptionsSwitchClick(data::Option option);
    void OptionsLongTermClick();
    // Modal from the Options menu, non-modal from the toolbar.
    void OptionsStagedClick(bool modal);
    void OptionsEditorClick();
    void StageClick(int stage);
    void StageCopyPreviousClick();
    void StageUpdateCurrentClick();
    // Opens the project's file with the extension in the text editor.
    void OpenProjectFile(const char* extension);
    void OpenHelpDocument(const char* name);
    void HelpUpdatesClick();
    // The update-check address configured at build time, or empty.
    static QString UpdateAddress();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildFileMenu();
    void BuildDataMenu();
    void BuildOptionsMenu();
    void BuildStageMenu();
    void BuildComputationMenu();
    void BuildGraphicsMenu();
    void BuildWindowMenu();
    void Build3DMenu();
    void BuildHelpMenu();
    void BuildToolBar();
    QAction* AddAction(QMenu* menu, const QString& name, const QString& text,
                       const std::function<void()>& slot = {});
    QAction* AddButton(const QString& name, const QString& hint, const QString& icon,
                       const std::function<void()>& slot = {});
    // The entry or button of a command, named by the command table.
    QAction* AddAction(QMenu* menu, frame::Command command, const QString& text,
                       const std::function<void()>& slot = {});
    QAction* AddButton(frame::Command command, const QString& hint, const QString& icon,
                       const std::function<void()>& slot = {});
    // A submenu that is itself a command (shown or hidden by its rule).
    void AddMenuCommand(QMenu* menu, frame::Command command);
    QMenu* AddMenu(QMenu* parent, const QString& name, const QString& title);
    // A menu whose rules apply when it opens, after the child windows have
    // committed their edits.
    void BeforeMenu(QMenu* menu);
    // Child windows that hold typing (EditCommitter) store it into the
    // project before a menu opens, before every command and before the
    // program closes. False when one refused (its entry fails its check).
    bool CommitChildEdits();

    // A new child window whole and inside the workspace's visible part.
    void KeepInsideWorkspace(QMdiSubWindow& window, bool asksForSize);
    void ArrangeIcons();
    // Runs a command that calls the data core, after the child windows have
    // stored their edits; its errors are shown, and the open dialogs show
    // the project afterwards.
    void Guarded(const std::function<void()>& command);

    frame::CommandInputs Inputs() const;
    void ApplyLongTermLayout();
    void SetCaption();
    void ReplaceProject(std::unique_ptr<data::TProgramData> project);
    void NewProject();

    // Reads the project from a file (variant 0: by its extension). A file
    // read only in part keeps no name; a failure is shown and leaves a new
    // project.
    enum class OpenOutcome { Failed, Partly, Whole };
    OpenOutcome ReadProjectFile(const QString& path, int variant);

    // Save and Save As; false when cancelled or failed (the failure shown).
    bool SaveCommand();
    bool SaveAsCommand();
    bool HasFileName() const { return hasFileName_; }
    // Where new projects are saved and file dialogs start.
    QString WorkingDirectory() const { return workingDirectory_; }
    // Refills the result graphs from a plot data file; true when the whole
    // file was read. reportErrors shows a failure.
    bool ReadPlotFile(const QString& path, bool reportErrors);
    void FillRecentMenu();
    void FillWindowMenu();
    void LoadSettings();

    MainFormSetup setup_;
    std::unique_ptr<Prompts> prompts_;
    std::unique_ptr<QSettings> settings_;
    tables::TableSet tables_;
    std::unique_ptr<data::TProgramData> project_;
    results::TResultGraphs graphs_;
    bool plotLoaded_ = false;
    // A run is in progress (the engine is not re-entrant).
    bool running_ = false;
    // A length design runs on the saved project.
    bool designRunning_ = false;
    // A study runs on the saved project.
    bool studyRunning_ = false;
    // False for a new project and one read only in part: Save asks for a name.
    bool hasFileName_ = false;
    QString workingDirectory_;
    QString editorPath_;
    QStringList recentFiles_;

    QMdiArea* mdi_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* statusText_ = nullptr;
    std::map<QString, QAction*> actions_;
    std::array<QAction*, frame::kCommandCount> commandActions_{};
    std::map<QString, QMenu*> menus_;
    std::map<QString, QPointer<QMdiSubWindow>> children_;
    QList<QAction*> recentActions_;
    QAction* recentSeparator_ = nullptr;
    QAction* windowSeparator_ = nullptr;
    QList<QAction*> windowActions_;
    QPointer<TDlgStaged> stagedDialog_;
    // Table editors open as children of the workspace.
    std::unique_ptr<TableWindowHost> tableHost_;
    // Opens the editor of a project table and the input dialogs by key.
    void EditTable(std::string_view name);
    template <class Dialog>
    void ShowDialog(const QString& key);
};

}  // namespace torven::ui
