#pragma once
// A project as a script holds it: opened as the program opens it (a staged
// file from a private copy, so nothing is cut beside the user's file), its
// parameters by the names torven-study lists, values checked against their
// ranges, saved as File Save As saves.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frontend/results/PlotFileContext.h"
#include "frontend/tables/TableSet.h"

namespace torven::study {
class StudyProject;
}
namespace torven::data {
class PrivateFolder;
}

namespace torven::script {

struct ParameterInfo {
    std::string name;
    double value = 0;
    std::string unit;
    double low = 0, high = 0;   // infinite where open
    bool integer = false;
};

class ScriptProject {
public:
    // The data file in any layout the program opens; ReadFailure when the
    // reader stops in it.
    static std::unique_ptr<ScriptProject> Open(const std::filesystem::path& file,
                                               const std::filesystem::path& tablesDirectory);
    // File New's project.
    static std::unique_ptr<ScriptProject> New(const std::filesystem::path& tablesDirectory);
    ~ScriptProject();

    // ParameterFailure naming the closest names for an unknown name, and the
    // range for a value outside it or refused by the item's entry rules.
    double Get(const std::string& name) const;
    void Set(const std::string& name, double value);
    std::vector<ParameterInfo> Parameters() const;

    // data::FileError when target cannot be written; the file there stays.
    void Save(const std::filesystem::path& target);

    // What the engine reads, or why the project's run checks refuse it.
    std::string DataFileText(std::string& refusal);
    // The name the project's data file goes by.
    std::string FileName() const;
    results::PlotFileContext PlotContext() const;
    int UnitSystem() const;
    int StageCount() const;

private:
    ScriptProject(const std::filesystem::path& file, const std::filesystem::path& tablesDirectory,
                  std::unique_ptr<data::PrivateFolder> folder);

    std::unique_ptr<data::PrivateFolder> folder_;   // the new project's file
    std::string fileName_;
    tables::TableSet tables_;
    std::unique_ptr<study::StudyProject> project_;
};

}  // namespace torven::script
