// Feeds arbitrary bytes to the front-end's data file reader, in the layout
// chosen by the first byte, and writes back whatever it read.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "frontend/project/TProgramData.h"
#include "frontend/tables/MainTables.h"
#include "fuzz/fuzz_scratch_dir.h"

namespace {

// Optional so the table set is loaded once in LLVMFuzzerInitialize, not at static initialisation,
// and shared by every input.
std::optional<torven::tables::TableSet> tables;

// Indexed by variant - 1; variants 3 and 4 both use .tvd, so only the variant number tells them
// apart.
const char* const kExtensions[] = {".tv5d", ".tv4d", ".tvd", ".tvd", ".dat"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    tables.emplace(torven::tables::LoadMainTables(TORVEN_TABLES_DIR));
    torven::fuzz::SetDefaultFlags(argc, argv, torven::fuzz::kDataFileMaxLength);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const torven::fuzz::ScratchRun scratch("torven-fuzz-datafile");
    // The first byte picks a variant from 1 to 5: byte 7 gives 7 % 5 + 1 = 3, hence "wall.tvd".
    const int variant = data[0] % 5 + 1;
    const std::string file = std::string("wall") + kExtensions[variant - 1];
    {
        // The inner scope closes the stream so the bytes are flushed before the reader opens the
        // file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    bool failed = false;
    torven::data::ProjectCallbacks callbacks;
    // Any message the reader reports marks the read as failed; every question is answered no.
    callbacks.inform = [&failed](const std::string&) { failed = true; };
    callbacks.ask = [](const std::string&) { return false; };
    auto project = torven::data::TProgramData::CreateFromFile(*tables, file, variant, callbacks);
    // Writing back runs only for a read that reported nothing and yielded a single stage.
    if (project && !failed && project->NumStages() == 1) {
        project->SetFileName("written.tv5d");
        project->WriteInputFile();
    }
    return 0;
}
