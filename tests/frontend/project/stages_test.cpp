/*
 * Covers construction stages of a project, with each stage held in a file derived from the data
 * file's name by StageFilePath. ChangeStageCount creates or deletes those files, and SwitchStage
 * and CopyPreviousStage move edits between the shown stage and its file. Saving joins the stage
 * files into the data file, and opening cuts a staged file back into stage files, converting older
 * layouts on the way. Every test starts from the StageTest fixture. It gives a one-stage project
 * in a temporary directory, with callbacks that record each question and status line and answer
 * questions from a flag the test can set.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/project/ProjectFiles.h"
#include "frontend/project/ProjectTables.h"
#include "frontend/project/StageFiles.h"
#include "frontend/project/StageOperations.h"
#include "frontend/project/TextFile.h"
#include "frontend/run/temp_dir.h"
#include "project_fixture.h"

namespace torven::data {
namespace {

namespace fs = std::filesystem;
using torven::test::ReadText;

// Fixture project: data file wall.tv5d, a title, 60 increments and one stiffness row of 5e9
// spanning 0 to 60. Tests change that stiffness to tell stages apart.
class StageTest : public test::ProjectTest {
protected:
    StageTest() {
        // Every question is recorded in order, and the reply is whatever answer holds at the
        // moment of asking. A test flips answer before a call that should be refused.
        callbacks.ask = [this](const std::string& question) {
            questions.push_back(question);
            return answer;
        };
        callbacks.showStatus = [this](const std::string& text) { statuses.push_back(text); };
        project = TProgramData::CreateNew(tables, callbacks);
        project->SetFileName(File("wall.tv5d"));
        project->SetTitle("Staged wall");
        project->SetNumIncrements(60);
        test::SetRows(Table(tbl::kStiffness), {{0, 60, 1, 5e9}});
    }

    fs::path File(const std::string& name) const { return dir.path() / name; }
    // Path of stage n's file for the named data file, so tests can read or check for it directly.
    fs::path Stage(int n, const std::string& name = "wall.tv5d") const { return StageFilePath(File(name), n); }
    // Column 3 of row 0 is the fourth value of the row set above, the 5e9 stiffness.
    long double StiffnessShown() const { return Table(tbl::kStiffness).Cell(3, 0).GetFloat(); }
    void SetStiffness(long double ei) { Table(tbl::kStiffness).Cell(3, 0).SetFloat(ei); }

    torven::test::TempDir dir;
    std::vector<std::string> questions;
    std::vector<std::string> statuses;
    // Questions are answered yes unless a test sets this false.
    bool answer = true;
};

// Going from one stage to three writes three stage files. Only stage 1's file opens with the
// project title; the others open with a " Stage No : n" header. Each file ends with its stage
// number, and the lines in between are identical copies.
TEST_F(StageTest, ThreeStagesFromOneStartAsCopies) {
    ChangeStageCount(*project, 3);

    EXPECT_EQ(project->NumStages(), 3);
    EXPECT_EQ(project->CurrentStage(), 1);
    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(statuses.front(), "Construction Stage Number: 1");
    const std::vector<std::string> first = SplitLines(ReadText(Stage(1)));
    EXPECT_EQ(first.front(), "Staged wall");
    // The seventh word of the control record is the stage count, now 3.
    EXPECT_EQ(first[1], "1 0\t1\t0\t2\t2 0 3 0 0");
    EXPECT_EQ(first.back(), "1");
    for (int n : {2, 3}) {
        const std::vector<std::string> lines = SplitLines(ReadText(Stage(n)));
        EXPECT_EQ(lines.front(), " Stage No : " + std::to_string(n));
        EXPECT_EQ(lines.back(), std::to_string(n));
        // Everything except the first and last line must match stage 1 exactly.
        EXPECT_EQ(std::vector(lines.begin() + 1, lines.end() - 1), std::vector(first.begin() + 1, first.end() - 1));
    }
    EXPECT_FALSE(fs::exists(Stage(4)));
    // Stage files are written with CRLF line ends.
    EXPECT_NE(ReadText(Stage(2)).find("\r\n"), std::string::npos);
}

// Stage 2's edit survives a switch to stage 3 and back, while stage 3 still holds the 5e9 it was
// copied with. The modified flag passes through switches unchanged, whether true or false.
TEST_F(StageTest, SwitchingKeepsEachStagesEditsAndTheModifiedState) {
    ChangeStageCount(*project, 3);
    SwitchStage(*project, 2);
    SetStiffness(4e9);
    project->SetModified(true);
    SwitchStage(*project, 3);
    EXPECT_EQ(StiffnessShown(), 5e9L);
    EXPECT_TRUE(project->IsModified());
    SwitchStage(*project, 2);
    EXPECT_EQ(StiffnessShown(), 4e9L);
    EXPECT_EQ(project->CurrentStage(), 2);
    EXPECT_EQ(statuses.back(), "Construction Stage Number: 2");

    project->SetModified(false);
    SwitchStage(*project, 1);
    EXPECT_FALSE(project->IsModified());
    // Switching back to stage 1 keeps the project title.
    EXPECT_EQ(project->Title(), "Staged wall");
}

// A refused question leaves stage 3 as it was. An accepted one copies stage 2's 4e9 into stage 3
// and rewrites stage 3's file under its own header.
TEST_F(StageTest, CopyPreviousStageAsksFirst) {
    ChangeStageCount(*project, 3);
    SwitchStage(*project, 2);
    SetStiffness(4e9);
    SwitchStage(*project, 3);

    answer = false;
    CopyPreviousStage(*project);
    EXPECT_EQ(StiffnessShown(), 5e9L);

    answer = true;
    CopyPreviousStage(*project);
    EXPECT_EQ(questions, std::vector<std::string>(2, "Do you want to copy all information from Stage 2 to Stage 3"));
    EXPECT_EQ(StiffnessShown(), 4e9L);
    EXPECT_EQ(project->CurrentStage(), 3);
    const std::string third = ReadText(Stage(3));
    // The copied stiffness is written in the file's short exponent form, 4E9.
    EXPECT_NE(third.find("0\t60\t1\t4E9"), std::string::npos);
    EXPECT_TRUE(third.starts_with(" Stage No : 3"));

    // Stage 1 has no previous stage, so no third question is asked and the count stays at 2.
    SwitchStage(*project, 1);
    CopyPreviousStage(*project);
    EXPECT_EQ(questions.size(), 2u);
}

// Saving writes the data file as stage files 1, 2 and 3 joined in order. After the stage files are
// deleted, opening the data file recreates them byte for byte and shows stage 1.
TEST_F(StageTest, AStagedFileIsTheStageFilesInOrderAndOpensIntoThemAgain) {
    ChangeStageCount(*project, 3);
    SwitchStage(*project, 3);
    SetStiffness(3e9);
    SaveProject(*project);
    const std::string staged = ReadText(File("wall.tv5d"));
    EXPECT_EQ(staged, ReadText(Stage(1)) + ReadText(Stage(2)) + ReadText(Stage(3)));

    std::vector<std::string> before;
    for (int n = 1; n <= 3; ++n) before.push_back(ReadText(Stage(n)));
    DeleteStageFiles(File("wall.tv5d"), 1, 5);
    project = OpenProject(tables, File("wall.tv5d"), 1, callbacks).project;

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(project->NumStages(), 3);
    EXPECT_EQ(project->CurrentStage(), 1);
    EXPECT_EQ(StiffnessShown(), 5e9L);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(ReadText(Stage(n)), before[n - 1]) << n;
    SwitchStage(*project, 3);
    EXPECT_EQ(StiffnessShown(), 3e9L);
}

// The title stays while stage 2 is shown, and after dropping back to one stage the saved file
// still begins with it.
TEST_F(StageTest, TheProjectTitleStaysWhileLaterStagesAreShown) {
    ChangeStageCount(*project, 3);
    SwitchStage(*project, 2);
    EXPECT_EQ(project->Title(), "Staged wall");
    ChangeStageCount(*project, 1);
    SaveProject(*project);
    EXPECT_EQ(SplitLines(ReadText(File("wall.tv5d"))).front(), "Staged wall");
}

// A .tv4d file opened and then split into three stages must round-trip its increments, stiffness
// and title through stage files written in the current layout.
TEST_F(StageTest, StagesFromAnOlderSingleFileReadBackInTheCurrentLayout) {
    // Nine control values and five wall values: the layout of a .tv4d file.
    const fs::path old = dir.Write("old.tv4d",
                                   "Old wall\n1 0\t1\t0\t1\t0 0 1 0\n60 6\t10\t0.0001\t120\n"
                                   "0\t60\t1\t5E9\n0\n0\n2\n0\t0\n120\t10\n0\n");
    Open(old, 2);
    ASSERT_TRUE(messages.empty()) << messages.front();
    ChangeStageCount(*project, 3);
    SwitchStage(*project, 2);
    SwitchStage(*project, 1);
    EXPECT_EQ(project->NumIncrements(), 60);
    EXPECT_EQ(StiffnessShown(), 5e9L);
    EXPECT_EQ(project->Title(), "Old wall");
}

// Files wall.st1 and wall.st4 from a project titled "Other" must not be read as this project's
// stages. Stage 1 is written from the shown project, and stage 4, beyond the new count of 2, does
// not remain.
TEST_F(StageTest, StageFilesLeftByAnotherProjectAreNotTakenOver) {
    const std::string other = "Other\r\n1 0\t1\t0\t2\t2 0 2 0 0\r\n10 6\t10\t1E-5\t0\t12\r\n";
    for (int n : {1, 4}) dir.Write("wall.st" + std::to_string(n), other + std::to_string(n) + "\r\n");
    dir.Write("other.st5", other + "5\r\n");
    ChangeStageCount(*project, 2);
    EXPECT_EQ(SplitLines(ReadText(Stage(1))).front(), "Staged wall");
    EXPECT_EQ(StiffnessShown(), 5e9L);
    EXPECT_FALSE(fs::exists(Stage(4)));
}

// Moving the stage files to a name whose stage files another project holds
// would replace them: Save As is refused before anything is written.
TEST_F(StageTest, SaveAsNeverReplacesAnotherProjectsStageFiles) {
    ChangeStageCount(*project, 2);
    SaveProject(*project);
    // A foreign file at stage 1, 2 or 5 blocks Save As. Stage 5 is beyond this project's two
    // stages and still blocks it.
    for (int stage : {1, 2, 5}) {
        SCOPED_TRACE(stage);
        const fs::path foreign = dir.Write("other.st" + std::to_string(stage), "other project");
        try {
            SaveProjectAs(*project, File("other.tv5d"));
            ADD_FAILURE() << "saved";
        } catch (const FileError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot save " + File("other.tv5d").string() +
                                                     " as a staged project: " + foreign.string() +
                                                     " already exists and belongs to another project. Choose "
                                                     "another name or move that file.");
        }
        // Nothing is written: the foreign file, the project name and the project's own stage files
        // are all unchanged.
        EXPECT_EQ(ReadText(foreign), "other project");
        EXPECT_FALSE(fs::exists(File("other.tv5d")));
        EXPECT_EQ(project->FileName(), File("wall.tv5d"));
        EXPECT_TRUE(fs::exists(Stage(1)) && fs::exists(Stage(2)));
        fs::remove(foreign);
    }
    // Another extension of the project's own name shares its stage files.
    SaveProjectAs(*project, File("wall.tv4d"));
    EXPECT_TRUE(fs::exists(Stage(1)) && fs::exists(Stage(2)));
}

// A file whose control record announces more stages than it marks opens
// with the stages it holds, and says so.
TEST_F(StageTest, AFileHoldingFewerStagesThanItAnnouncesSaysSo) {
    struct Case {
        int announced;
        int held;
    };
    // One stage's records, with ANNOUNCED standing in the stage-count word of the control record.
    const std::string stage = "1 0\t1\t0\t2\t2 0 ANNOUNCED 0 0\r\n60 6\t10\t0.0001\t120\t12\r\n0\t60\t1\t5E9\r\n0\r\n0\r\n"
                              "120\t12\t12\t0\t0\t1\t1\t0\r\n0\t0\t0\t0\t0\t0\r\n0\r\n0\r\n";
    for (const Case c : {Case{2, 1}, Case{4, 2}}) {
        SCOPED_TRACE(c.announced);
        std::string control = stage;
        control.replace(control.find("ANNOUNCED"), 9, std::to_string(c.announced));
        std::string text;
        for (int n = 1; n <= c.held; ++n) {
            // The first stage opens with the title and later ones with their header. Each ends
            // with its number, as a saved staged file does.
            text += (n == 1 ? std::string("Staged wall") : " Stage No : " + std::to_string(n)) + "\r\n" + control +
                    std::to_string(n) + "\r\n";
        }
        messages.clear();
        OpenedProject opened = OpenProject(tables, dir.Write("short.tv5d", text), 1, callbacks);
        project = std::move(opened.project);
        // Not read whole, and no line to name.
        ASSERT_TRUE(opened.problem);
        EXPECT_EQ(opened.problem->LineReached(), 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "The data file announces " + std::to_string(c.announced) + " stages but holds " +
                                   std::to_string(c.held) + ".");
        EXPECT_EQ(project->NumStages(), c.held);
        // A single held stage leaves the project unstaged, so Stage(1) exists only when two or
        // more stages were held.
        EXPECT_EQ(fs::exists(Stage(1, "short.tv5d")), c.held > 1);
        EXPECT_FALSE(fs::exists(Stage(c.held + 1, "short.tv5d")));
    }
}

// Save As writes stage files under the new name and removes the old ones. The old data file is
// left as last saved, without the 2e9 edit, and the new data file is the new stage files joined,
// including that edit.
TEST_F(StageTest, SaveAsMovesTheStageFilesAndLeavesTheOldDataFile) {
    ChangeStageCount(*project, 2);
    SaveProject(*project);
    const std::string old = ReadText(File("wall.tv5d"));
    SwitchStage(*project, 2);
    SetStiffness(2e9);

    SaveProjectAs(*project, File("other.tv5d"));

    EXPECT_EQ(project->FileName(), File("other.tv5d"));
    EXPECT_EQ(project->PreviousFileName(), File("wall.tv5d"));
    EXPECT_EQ(ReadText(File("wall.tv5d")), old);
    EXPECT_FALSE(fs::exists(Stage(1)) || fs::exists(Stage(2)));
    EXPECT_EQ(ReadText(File("other.tv5d")), ReadText(Stage(1, "other.tv5d")) + ReadText(Stage(2, "other.tv5d")));
    EXPECT_NE(ReadText(Stage(2, "other.tv5d")).find("2E9"), std::string::npos);
    // Switching works on the new name.
    SwitchStage(*project, 1);
    EXPECT_EQ(StiffnessShown(), 5e9L);
}

// AssembleStagedFile throws when a stage file is missing, and the existing data file must come
// through unchanged.
TEST_F(StageTest, AMissingStageFileAbortsTheSaveAndKeepsTheOldFile) {
    ChangeStageCount(*project, 3);
    SaveProject(*project);
    const std::string old = ReadText(File("wall.tv5d"));
    fs::remove(Stage(3));
    EXPECT_THROW(project->AssembleStagedFile(File("wall.tv5d"), File("wall.tv5d")), FileError);
    EXPECT_EQ(ReadText(File("wall.tv5d")), old);
}

// Cutting from five stages to two while stage 4 is shown moves to stage 1. It deletes stage files
// 3 to 5 and rewrites the count word as 2 in those that remain.
TEST_F(StageTest, FewerStagesDeleteTheStageFilesBeyondThem) {
    ChangeStageCount(*project, 5);
    SwitchStage(*project, 4);
    ChangeStageCount(*project, 2);
    EXPECT_EQ(project->CurrentStage(), 1);
    EXPECT_TRUE(fs::exists(Stage(1)) && fs::exists(Stage(2)));
    for (int n : {3, 4, 5}) EXPECT_FALSE(fs::exists(Stage(n))) << n;
    EXPECT_EQ(SplitLines(ReadText(Stage(2)))[1], "1 0\t1\t0\t2\t2 0 2 0 0");

    // At one stage no stage files remain and the status line is cleared.
    ChangeStageCount(*project, 1);
    EXPECT_EQ(project->NumStages(), 1);
    EXPECT_FALSE(fs::exists(Stage(1)) || fs::exists(Stage(2)));
    EXPECT_EQ(statuses.back(), "");
}

// Raising the count while stage 2 holds an unsaved 2e9 keeps that edit on screen. The new stage 3
// is copied from it, not from stage 2's older file.
TEST_F(StageTest, MoreStagesKeepTheShownStagesUnsavedEdits) {
    ChangeStageCount(*project, 2);
    SwitchStage(*project, 2);
    SetStiffness(2e9);
    ChangeStageCount(*project, 3);
    EXPECT_EQ(project->CurrentStage(), 2);
    EXPECT_EQ(StiffnessShown(), 2e9L);
    // The new third stage starts as a copy of the second.
    SwitchStage(*project, 3);
    EXPECT_EQ(StiffnessShown(), 2e9L);
}

// Two stages of a version 3.0 file: no NMEI or NTieback, no surcharge table,
// curve headers without multipliers; LF line ends.
const char* const kStaged30 =
    "Staged 3.0\n1 0\t1\t0\t2\t1 1 2\n40 6\t2\t0.0001\t120\n0\t40\t1\t5E9\n0\n0\n"
    "120\t12\t12\t60\t120\t1\t1\t0\n0\t0\t0\t0\t0\t0\n"
    "1\n4 240 \n0.066550926 0.0  32 0.0  60 0 \n0.066550926 0.0  32 0.0  60 0 \n20\t2\n-1\t5\n1\t-5\n1\n"
    " Stage No : 2\n1 0\t1\t0\t2\t1 1 2\n40 6\t2\t0.0001\t120\n0\t40\t1\t4E9\n0\n0\n"
    "180\t12\t12\t60\t120\t1\t1\t0\n0\t36\t0\t100\t0\t0\n"
    "1\n4 240 \n0.066550926 0.0  32 0.0  60 0 \n0.066550926 0.0  32 0.0  60 0 \n20\t2\n-1\t5\n1\t-5\n2\n";

// A bad word in the second stage of an older staged file is named by its
// line in that file, and the open reports the file as not read whole.
TEST_F(StageTest, AProblemInALaterStageOfAnOlderFileNamesItsLineInTheFile) {
    std::string text = kStaged30;
    text.replace(text.find("4E9"), 3, "four");
    OpenedProject opened = OpenProject(tables, dir.Write("old.tvd", text), 3, callbacks);
    project = std::move(opened.project);
    ASSERT_TRUE(opened.problem);
    EXPECT_EQ(opened.problem->kind, ReadProblem::Kind::WrongWord);
    EXPECT_EQ(opened.problem->LineReached(), 20);
    EXPECT_EQ(opened.problem->item, 4);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Error on Line 20 Item 4\nA floating point number was expected but not found.");
}

TEST_F(StageTest, OlderStageFilesAreConvertedWhenTheProjectOpens) {
    const fs::path old = dir.Write("old.tvd", kStaged30);
    // Opening converts both stage files of the 3.0 file into the current layout before showing
    // stage 1.
    project = OpenProject(tables, old, 3, callbacks).project;

    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(project->NumStages(), 2);
    EXPECT_EQ(project->CurrentStage(), 1);
    // Both counts are present after conversion, though StageLayoutOf gives .tvd neither.
    EXPECT_TRUE(project->HasMEICount() && project->HasTiebackCount());
    EXPECT_EQ(StiffnessShown(), 5e9L);
    const std::vector<std::string> second = SplitLines(ReadText(Stage(2, "old.tvd")));
    EXPECT_EQ(second[0], " Stage No : 2");
    // The control record of the converted stage 2 gains two trailing zeros, giving "1 1 2 0 0".
    EXPECT_EQ(second[1], "1 0\t1\t0\t2\t1 1 2 0 0");
    EXPECT_EQ(second[2], "40 6\t2\t0.0001\t180\t12");
    // The legacy surcharge became the surcharge table; the curve got multipliers.
    const std::vector<std::string> surcharges(second.begin() + 8, second.begin() + 12);
    EXPECT_EQ(surcharges, (std::vector<std::string>{"3", "1\t0\t36\t0", "2\t100\t36\t0", "3\t0\t36\t0"}));
    // The curve header "20\t2" gains "\t1\t1".
    EXPECT_NE(std::find(second.begin(), second.end(), "20\t2\t1\t1"), second.end());
    EXPECT_EQ(second.back(), "2");
    EXPECT_EQ(statuses, (std::vector<std::string>{"Construction Stage Number: 1", "Construction Stage Number: 1",
                                                  "Construction Stage Number: 2"}));

    // Saved under the current layout, the project reads back the same.
    const std::string described = test::Describe(*project);
    SaveProjectAs(*project, File("new.tv5d"));
    project = OpenProject(tables, File("new.tv5d"), 1, callbacks).project;
    EXPECT_EQ(test::Describe(*project), described);
}

// The layout is chosen from the extension regardless of case. .tvd lacks both counts, .tv4d has
// the MEI count only, and .tv5d has the tieback count.
TEST(StageLayout, OlderExtensionsLackTheirCounts) {
    EXPECT_FALSE(StageLayoutOf("a.TVD").hasMEICount);
    EXPECT_FALSE(StageLayoutOf("a.tvd").hasTiebackCount);
    EXPECT_TRUE(StageLayoutOf("a.tv4d").hasMEICount);
    EXPECT_FALSE(StageLayoutOf("a.tv4d").hasTiebackCount);
    EXPECT_TRUE(StageLayoutOf("a.tv5d").hasTiebackCount);
}

}  // namespace
}  // namespace torven::data
