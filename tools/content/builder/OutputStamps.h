#pragma once
// Remembers, for each output file of the shipped data, the digest of what it was made from (one
// small file per output under the work directory). An output is current when it exists and its
// recorded digest equals the digest of its inputs now.
#include <filesystem>
#include <string>

namespace Content {

class OutputStamps {
public:
    OutputStamps(std::filesystem::path shippedDir, std::filesystem::path stampDir);

    bool IsCurrent(const std::filesystem::path& output, const std::string& digest) const;
    // Called after the output was written.
    void Record(const std::filesystem::path& output, const std::string& digest) const;

private:
    std::filesystem::path StampFile(const std::filesystem::path& output) const;

    std::filesystem::path _shippedDir;
    std::filesystem::path _stampDir;
};

}  // namespace Content
