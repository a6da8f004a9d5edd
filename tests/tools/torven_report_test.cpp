// torven-report on copies of the bundled examples, read back with poppler's
// pdftotext, pdfinfo and pdftoppm, and on bad input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "frontend/run/ReportSummary.h"
#include "tests/frontend/run/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using torven::test::ReadText;

// Runs of blanks and line breaks as one blank: the page wraps text anywhere.
std::string Squeezed(const std::string& text) {
    // Makes comparisons independent of where pdftotext broke lines: "max\n  deflection" becomes
    // "max deflection".
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

class TorvenReport : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name carries the process id, keeping parallel runs apart; TearDown removes
        // it with every output inside.
        dir_ = fs::temp_directory_path() / ("torven_report_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the command from dir_, so relative file names refer to the test directory. Returns the
    // exit code, or -1 when the shell did not exit normally.
    int Shell(const std::string& command) const {
        const int status = std::system(("cd '" + dir_.string() + "' && " + command).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Report(const std::string& arguments) const {
        return Shell("'" + std::string(TORVEN_BIN_DIR) + "/torven-report' " + arguments + " >out.txt 2>err.txt");
    }
    std::string Err() const { return ReadText(dir_ / "err.txt"); }
    // Overwrites any earlier copy and returns the copy's path; the tools then write their outputs
    // beside it.
    fs::path Example(const std::string& name) const {
        fs::copy_file(fs::path(TORVEN_SOURCE_DIR) / "examples" / name, dir_ / name, fs::copy_options::overwrite_existing);
        return dir_ / name;
    }
    std::string Text(const fs::path& pdf) const {
        // Each call overwrites the shared text.txt, and the whole document comes back as one
        // squeezed string.
        Shell("pdftotext '" + pdf.string() + "' text.txt");
        return Squeezed(ReadText(dir_ / "text.txt"));
    }
    // pdftotext ends each page with a form feed.
    std::vector<std::string> PageTexts(const fs::path& pdf) const {
        Shell("pdftotext '" + pdf.string() + "' text.txt");
        std::vector<std::string> pages;
        std::istringstream text(ReadText(dir_ / "text.txt"));
        // Splitting on form feeds gives one piece per page plus an empty piece after the last
        // feed. The next line drops that piece, so the count matches pdfinfo's.
        for (std::string page; std::getline(text, page, '\f');) pages.push_back(Squeezed(page));
        if (!pages.empty() && pages.back().find_first_not_of(' ') == std::string::npos) pages.pop_back();
        return pages;
    }
    int Pages(const fs::path& pdf) const {
        // Returns 0 when no Pages line is found, as when pdfinfo could not open the file.
        Shell("pdfinfo '" + pdf.string() + "' > info.txt");
        std::smatch match;
        const std::string info = ReadText(dir_ / "info.txt");
        return std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(match[1]) : 0;
    }
    // The longest upright run of dark pixels on a page, as a share of its
    // height: a drawing's wall or a graph's frame, which text never makes.
    double LongestUprightLine(const fs::path& pdf, int page) const {
        // Renders only the given page, in grey, as binary PGM at 40 dpi. The low resolution keeps
        // the scan quick, while a long line still spans many pixels.
        Shell("pdftoppm -gray -r 40 -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf.string() +
              "' > page.pgm");
        std::istringstream in(ReadText(dir_ / "page.pgm"));
        std::string magic;
        int width = 0, height = 0, maximum = 0;
        in >> magic >> width >> height >> maximum;
        // Skips the single whitespace byte that ends a PGM header, after which the pixel bytes
        // begin.
        in.get();
        // A failed render leaves no valid header; the 0 returned then fails the caller's check
        // against 0.2.
        if (magic != "P5" || width <= 0 || height <= 0) return 0;
        std::string pixels(std::size_t(width) * height, '\0');
        in.read(pixels.data(), std::streamsize(pixels.size()));
        int longest = 0;
        for (int x = 0; x < width; ++x) {
            int run = 0;
            for (int y = 0; y < height; ++y) {
                // A pixel darker than 160 lengthens the column's run, and any lighter pixel resets
                // it. A run of 100 on a page 440 pixels tall gives 100 / 440 = 0.227.
                run = static_cast<unsigned char>(pixels[std::size_t(y) * width + x]) < 160 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return double(longest) / height;
    }
    // The pages whose text holds `heading`.
    std::vector<int> PagesWith(const fs::path& pdf, const std::string& heading) const {
        std::vector<int> pages;
        const std::vector<std::string> texts = PageTexts(pdf);
        for (std::size_t page = 0; page < texts.size(); ++page)
            if (texts[page].find(heading) != std::string::npos) pages.push_back(int(page) + 1);
        return pages;
    }

    fs::path dir_;
};

// "max deflection 0.170 in at depth 13.5 ft (station 27)" -> the figures.
std::vector<std::string> RunnerFigures(const std::string& printed) {
    std::vector<std::string> figures;
    // Captures value-and-unit pairs: for the line above, group 1 is "0.170 in" and group 2 is
    // "13.5 ft". All extreme pairs come first, then the tieback force pairs.
    const std::regex extreme("max \\w+ +(\\S+ \\S+) at depth (\\S+ \\S+)");
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), extreme); it != std::sregex_iterator(); ++it) {
        figures.push_back((*it)[1]);
        figures.push_back((*it)[2]);
    }
    const std::regex tieback(": (\\S+ kips) per tieback, (\\S+ kips) horizontal");
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), tieback); it != std::sregex_iterator(); ++it) {
        figures.push_back((*it)[1]);
        figures.push_back((*it)[2]);
    }
    return figures;
}

TEST_F(TorvenReport, EveryExampleShowsTheRunnersGoverningValuesWithInkedDrawingAndGraphPages) {
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TORVEN_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() != ".tv5d") continue;
        ++examples;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const fs::path data = Example(name);
        const fs::path pdf = dir_ / (entry.path().stem().string() + "-report.pdf");
        // With no --out, the report is written beside the data as stem-report.pdf.
        ASSERT_EQ(Report("'" + name + "'"), 0) << Err();
        // The runner is run on its own to print its governing values, and the report's text must
        // then contain each one verbatim.
        ASSERT_EQ(Shell("'" + std::string(TORVEN_BIN_DIR) + "/torven-run' '" + name + "' > run.txt 2>&1"), 0);
        const std::vector<std::string> figures = RunnerFigures(ReadText(dir_ / "run.txt"));
        // At least three pairs are required, so empty or reworded runner output cannot pass the
        // containment checks vacuously.
        ASSERT_GE(figures.size(), 6u);
        const std::string text = Text(pdf);
        for (const std::string& figure : figures) EXPECT_NE(text.find(figure), std::string::npos) << figure;
        EXPECT_NE(text.find("The engine wrote no error or warning."), std::string::npos);

        const int pages = Pages(pdf);
        // The bounds catch a report that is nearly empty and one that runs away.
        EXPECT_GE(pages, 5);
        EXPECT_LE(pages, 60);
        for (const char* heading : {"side view, scale 1 :", "Deflection, bending moment and shear"}) {
            const std::vector<int> found = PagesWith(pdf, heading);
            ASSERT_FALSE(found.empty()) << heading;
            for (const int page : found)
                EXPECT_GT(LongestUprightLine(pdf, page), 0.2) << heading << " on page " << page;
        }
    }
    EXPECT_GE(examples, 8);
}

TEST_F(TorvenReport, StagedExampleShowsEachStagesChangesAndDrawingAndTheTitleBlockOnEveryPage) {
    Example("staged-anchored-wall.tv5d");
    // Four title-block fields, each of which must then appear on every page.
    std::ofstream(dir_ / "block.json") << R"({"engineer": "R. Engineer", "checker": "C. Checker", "job": "J-17", "client": "Port"})";
    ASSERT_EQ(Report("staged-anchored-wall.tv5d --out staged.pdf --title-block block.json --no-appendix"), 0) << Err();
    const fs::path pdf = dir_ / "staged.pdf";
    const std::string text = Text(pdf);
    for (const char* shown : {"Stage 2: changes from stage 1", "Free Height of Wall: 8 -> 12 ft",
                              "Tieback (ground anchor) Table: added", "Stage 3: changes from stage 2",
                              "Stage 1: side view", "Stage 2: side view", "Stage 3: side view",
                              "The 3-D view is left out"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    // --no-appendix must leave the appendix out entirely.
    EXPECT_EQ(text.find("Appendix"), std::string::npos);
    const int pages = Pages(pdf);
    const std::vector<std::string> texts = PageTexts(pdf);
    // pdftotext and pdfinfo must agree on the count, so that texts[page - 1] is the page pdfinfo
    // numbers as page.
    ASSERT_EQ(int(texts.size()), pages);
    for (int page = 1; page <= pages; ++page) {
        const std::string& onPage = texts[page - 1];
        // Each page carries its own "page N of M" footer, with M the full count.
        EXPECT_NE(onPage.find("page " + std::to_string(page) + " of " + std::to_string(pages)), std::string::npos);
        for (const char* field : {"R. Engineer", "C. Checker", "J-17", "Port", "staged-anchored-wall.tv5d", "TORVEN "})
            EXPECT_NE(onPage.find(field), std::string::npos) << field << " on page " << page;
    }
}

TEST_F(TorvenReport, EveryEngineErrorAndWarningIsShownMarked) {
    // A wall row without bending stiffness: the engine warns, and the
    // solution it cannot balance is an error.
    std::string data = ReadText(Example("anchored-wall.tv5d"));
    // Sets to 0 the stiffness of the wall row that starts at depth 0. If the pattern stops
    // matching, the data is unchanged and the message-count check below fails.
    data = std::regex_replace(data, std::regex("\n0\t60\t1\t5340000000"), "\n0\t60\t1\t0");
    std::ofstream(dir_ / "no-stiffness.tv5d") << data;
    // The engine reports errors, so the exit status is 1; this run also writes the HTML checked at
    // the end.
    EXPECT_EQ(Report("no-stiffness.tv5d --html html"), 1) << Err();
    // Run again without --html to get the PDF under its default name.
    Report("no-stiffness.tv5d");
    const std::string text = Text(dir_ / "no-stiffness-report.pdf");
    // Every error and warning the engine wrote to its output file must appear, squeezed like the
    // page text, under its ERROR or WARNING label; only case 1 labels are expected.
    const torven::run::ReportSummary summary = torven::run::ScanReportFile(dir_ / "no-stiffness.tv5o");
    int messages = 0;
    for (const auto& c : summary.cases) {
        for (const std::string& error : c.errors) {
            ++messages;
            EXPECT_NE(text.find("ERROR (Case 1): " + Squeezed(error)), std::string::npos) << error;
        }
        for (const std::string& warning : c.warnings) {
            ++messages;
            EXPECT_NE(text.find("WARNING (Case 1): " + Squeezed(warning)), std::string::npos) << warning;
        }
    }
    // At least the warning and the error that the zero stiffness causes.
    EXPECT_GE(messages, 2);
    const std::string html = ReadText(dir_ / "html" / "no-stiffness.html");
    EXPECT_NE(html.find("HAS EI = 0"), std::string::npos);
    // The HTML names the zero stiffness and embeds its pictures as base64 SVG data URIs.
    EXPECT_NE(html.find("data:image/svg+xml;base64,"), std::string::npos);
}

TEST_F(TorvenReport, BadInputIsToldAndLosesNothing) {
    const struct {
        const char* name;
        std::string prepare;   // shell commands in the test directory
        std::string arguments;
        int status;
        const char* said;
        const char* written;   // the file that must (or, with status 2, must not) exist
    } cases[] = {
        {"MissingFile", "", "missing.tv5d", 2, "missing.tv5d is not a readable file", "missing-report.pdf"},
        {"UnknownOption", "", "wall.tv5d --colour", 2, "unknown option --colour", "wall-report.pdf"},
        {"NotAPdfName", "", "wall.tv5d --out wall.txt", 2, "--out names a .pdf file", "wall.txt"},
        {"OutputOverTheDataFile", "ln -s wall.tv5d wall.pdf", "wall.tv5d --out wall.pdf", 2,
         "one of the files the report is made from", "wall.tv5o"},
        {"OutputInAMissingFolder", "", "wall.tv5d --out nowhere/r.pdf", 2, "nowhere", "nowhere"},
        {"BadTitleBlock", "echo '{\"engineer\": 1}' > t.json", "wall.tv5d --title-block t.json", 2,
         "\"engineer\" must be text", "wall-report.pdf"},
        {"PlotFileAlone", "cp wall.tv5d other.tv5d && '" + std::string(TORVEN_BIN_DIR) +
                              "/torven-run' other.tv5d >/dev/null && mv other.tv5p alone.tv5p && rm other.*",
         "alone.tv5p", 0, "the report is written without its input section", "alone-report.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty directory holding only wall.tv5d, so files left by one
        // case cannot pass or fail another.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Example("anchored-wall.tv5d");
        fs::rename(dir_ / "anchored-wall.tv5d", dir_ / "wall.tv5d");
        const std::string before = ReadText(dir_ / "wall.tv5d");
        // A setup command, such as making the wall.pdf link or the lone plot file, must succeed,
        // or the case proves nothing.
        if (!c.prepare.empty()) ASSERT_EQ(Shell(c.prepare), 0);
        EXPECT_EQ(Report(c.arguments), c.status);
        EXPECT_NE(Err().find(c.said), std::string::npos) << Err();
        // A refused run (status 2) must not write its named file; a run that goes ahead (status 0)
        // must write it.
        EXPECT_EQ(fs::exists(dir_ / c.written), c.status != 2) << c.written;
        // No case may change the data file, including the one whose --out is a link to it.
        EXPECT_EQ(ReadText(dir_ / "wall.tv5d"), before);
        for (const auto& entry : fs::directory_iterator(dir_))
            EXPECT_EQ(entry.path().filename().string().find("torven-"), std::string::npos) << entry.path();
    }
    // The report from a lone plot file must say its input section is missing and print no input
    // heading.
    const std::string text = Text(dir_ / "alone-report.pdf");
    EXPECT_NE(text.find("no input section"), std::string::npos);
    EXPECT_EQ(text.find("Input ("), std::string::npos);
}

TEST_F(TorvenReport, ALinkAtTheReportsNameIsReplacedNotWrittenThrough) {
    Example("anchored-wall.tv5d");
    std::ofstream(dir_ / "kept.pdf") << "someone else's file";
    // r.pdf becomes a link to another file in the same directory.
    fs::create_symlink(dir_ / "kept.pdf", dir_ / "r.pdf");
    ASSERT_EQ(Report("anchored-wall.tv5d --out r.pdf"), 0) << Err();
    // The link must be replaced by a new regular PDF while kept.pdf keeps its text; writing
    // through the link would have overwritten kept.pdf.
    EXPECT_FALSE(fs::is_symlink(dir_ / "r.pdf"));
    EXPECT_EQ(ReadText(dir_ / "kept.pdf"), "someone else's file");
    EXPECT_EQ(ReadText(dir_ / "r.pdf").substr(0, 5), "%PDF-");
}

}  // namespace
