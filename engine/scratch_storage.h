#pragma once
// Where a run keeps the scratch files its soil generators hand to the case
// reader: on disk in the current directory, where they stay after the run
// for whoever looks, or in memory, for a caller that removes them anyway and
// would only pay for creating and deleting them.
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace torven {

class ScratchStorage {
public:
    static ScratchStorage OnDisk() { return ScratchStorage(false); }
    static ScratchStorage InMemory() { return ScratchStorage(true); }

    // The file started afresh; its contents are complete once the stream is
    // destroyed. A stream that failed to open tests false.
    std::unique_ptr<std::ostream> create(const std::string& name);
    // The file as last written; a missing file gives a stream that tests false.
    std::unique_ptr<std::istream> open(const std::string& name) const;

private:
    explicit ScratchStorage(bool inMemory) : inMemory_(inMemory) {}

    bool inMemory_;
    std::map<std::string, std::string> files_;
};

}  // namespace torven
