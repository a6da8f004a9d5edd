#pragma once
// What a window that runs analyses of the open project (a length design, a
// study) needs of the main window: the project, its save, the program's
// folders, the prompts and the number of workers.
#include <filesystem>
#include <functional>

namespace torven::data {
class TProgramData;
}

namespace torven::ui {

class Prompts;

struct ProjectWindowContext {
    // Asked each time: File New and File Open replace the project.
    std::function<data::TProgramData&()> project;
    // Saves the project under its name; false when cancelled or failed.
    std::function<bool()> saveProject;
    std::filesystem::path tablesDirectory;   // where main_tables.def is
    std::filesystem::path engineDirectory;
    Prompts* prompts = nullptr;
    int workers = 1;
};

}  // namespace torven::ui
