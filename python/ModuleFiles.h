#pragma once
// Where the module finds the engine, its host program and the table
// definitions: beside itself, beside the programs of the build tree, or
// where an install puts them relative to the module.
#include <filesystem>

namespace torven::script {

std::filesystem::path ModuleDirectory();
std::filesystem::path ModuleEngineDirectory();

}  // namespace torven::script
