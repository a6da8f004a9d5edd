#pragma once
// The directory of the running program, and where its files are: in the build
// tree and in a flat copy everything lies beside the program; an install under a
// prefix keeps the engine and the table definitions in the library directory and
// the documents in the documentation directory.
#include <filesystem>
#include <initializer_list>

namespace torven::run {

std::filesystem::path ProgramDirectory();

// The help documents.
inline constexpr const char* kHelpContents = "TORVEN_2015.html";
inline constexpr const char* kUsersManual = "TORVEN 2015 Users Manual.pdf";
inline constexpr const char* kTechnicalManual = "TORVEN 2015 Technical Manual.pdf";

struct ProgramFiles {
    // Torven2015_DLL.so and main_tables.def.
    std::filesystem::path engineDirectory;
    // The help documents.
    std::filesystem::path documentDirectory;
};

// The first of programDirectory and programDirectory / relative that holds
// marker; programDirectory when neither does, so messages name the place
// beside the program.
std::filesystem::path DirectoryHolding(const std::filesystem::path& programDirectory,
                                       const std::filesystem::path& relative, const std::filesystem::path& marker);
// The same over several places relative to directory, tried in order.
std::filesystem::path DirectoryHolding(const std::filesystem::path& directory,
                                       std::initializer_list<std::filesystem::path> relatives,
                                       const std::filesystem::path& marker);

// The files of the program in programDirectory, with the install layout this
// build was configured for.
ProgramFiles LocateProgramFiles(const std::filesystem::path& programDirectory);

// Where the running program finds the engine and the table definitions.
std::filesystem::path EngineDirectory();

}  // namespace torven::run
