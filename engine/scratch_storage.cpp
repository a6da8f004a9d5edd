/*
 * Hands out named scratch streams, either as file streams or as in-memory ones that share the
 * `files_` map. An in-memory writer collects text in its own buffer and stores it in the map only
 * when it is destroyed. A reader views the stored string in place. A file can therefore be opened
 * only after its writer is gone, and the stored string must not change while a reader is alive.
 */
#include "engine/scratch_storage.h"

#include <fstream>
#include <sstream>

namespace torven {

namespace {

// Writes into a string buffer and hands the whole text to its file when done.
class MemoryWriter : public std::ostream {
public:
    // The base gets no buffer at first because `buffer_` is built after it, and it is attached in
    // the body. `files_[name]` adds an empty entry for a new name; an existing text stays there
    // until this writer is destroyed.
    explicit MemoryWriter(std::string& file) : std::ostream(nullptr), file_(file) { rdbuf(&buffer_); }
    ~MemoryWriter() override { file_ = std::move(buffer_).str(); }

private:
    std::stringbuf buffer_;
    std::string& file_;
};

// Reads a stored text in place, without copying it.
class TextView : public std::streambuf {
public:
    explicit TextView(const std::string& text) {
        // `setg` needs a non-const pointer; only a get area is set up, over the whole stored text.
        char* first = const_cast<char*>(text.data());
        setg(first, first, first + text.size());
    }
};

class MemoryReader : public std::istream {
public:
    explicit MemoryReader(const std::string& text) : std::istream(nullptr), view_(text) { rdbuf(&view_); }

private:
    TextView view_;
};

}  // namespace

std::unique_ptr<std::ostream> ScratchStorage::create(const std::string& name) {
    // `trunc` makes a rewritten file start empty on disk, as the destructor's assignment does in
    // memory.
    if (!inMemory_) return std::make_unique<std::ofstream>(name, std::ios::binary | std::ios::trunc);
    return std::make_unique<MemoryWriter>(files_[name]);
}

std::unique_ptr<std::istream> ScratchStorage::open(const std::string& name) const {
    if (!inMemory_) return std::make_unique<std::ifstream>(name, std::ios::binary);
    const auto file = files_.find(name);
    // An unknown name gives a stream already in the fail state, so callers test it as they would a
    // file that failed to open.
    if (file == files_.end()) {
        auto missing = std::make_unique<std::istringstream>();
        missing->setstate(std::ios::failbit);
        return missing;
    }
    return std::make_unique<MemoryReader>(file->second);
}

}  // namespace torven
