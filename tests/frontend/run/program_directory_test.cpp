// Where the programs find the engine and the documents: beside themselves
// (build tree, flat copy) or in the install layout under their prefix.
#include <gtest/gtest.h>

#include "frontend/run/EngineHost.h"
#include "frontend/run/ProgramDirectory.h"
#include <fstream>

#include "temp_dir.h"

namespace fs = std::filesystem;
using torven::run::DirectoryHolding;
using torven::run::LocateProgramFiles;

TEST(ProgramDirectory, MarkerBesideTheProgramWinsOverTheInstallLayout) {
    torven::test::TempDir dir;
    const fs::path bin = dir.path() / "bin";
    fs::create_directories(bin);
    fs::create_directories(dir.path() / "lib/torven");
    const fs::path installed = dir.path() / "lib/torven";

    // Neither place holds it: the program's own directory, so a message names it.
    EXPECT_EQ(DirectoryHolding(bin, "../lib/torven", "main_tables.def"), bin);
    std::ofstream(installed / "main_tables.def") << "x";
    EXPECT_EQ(DirectoryHolding(bin, "../lib/torven", "main_tables.def"), installed);
    std::ofstream(bin / "main_tables.def") << "x";
    EXPECT_EQ(DirectoryHolding(bin, "../lib/torven", "main_tables.def"), bin);
}

TEST(ProgramDirectory, InstalledLayoutFindsEngineAndDocumentsApart) {
    torven::test::TempDir dir;
    const fs::path bin = dir.path() / "bin";
    fs::create_directories(bin);
    const auto flat = LocateProgramFiles(bin);
    EXPECT_EQ(flat.engineDirectory, bin);
    EXPECT_EQ(flat.documentDirectory, bin);
    std::ofstream(bin / torven::run::kEngineHostName) << "x";
    EXPECT_EQ(torven::run::EngineHostProgram(bin), bin / torven::run::kEngineHostName);

    // The layout the install rules make (relative paths as configured).
    const fs::path engine = (bin / TORVEN_ENGINE_FROM_PROGRAMS).lexically_normal();
    const fs::path docs = (bin / TORVEN_DOCS_FROM_PROGRAMS).lexically_normal();
    fs::create_directories(engine);
    fs::create_directories(docs);
    std::ofstream(engine / "Torven2015_DLL.so") << "x";
    std::ofstream(docs / torven::run::kHelpContents) << "x";
    const auto installed = LocateProgramFiles(bin);
    EXPECT_EQ(installed.engineDirectory, engine);
    EXPECT_EQ(installed.documentDirectory, docs);
    // The desktop program's engine host is installed beside the engine.
    fs::remove(bin / torven::run::kEngineHostName);
    std::ofstream(engine / torven::run::kEngineHostName) << "x";
    EXPECT_EQ(torven::run::EngineHostProgram(bin), engine / torven::run::kEngineHostName);
}
