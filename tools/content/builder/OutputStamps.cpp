#include "tools/content/builder/OutputStamps.h"

#include <fstream>

namespace Content {

OutputStamps::OutputStamps(std::filesystem::path shippedDir, std::filesystem::path stampDir)
    : _shippedDir(std::move(shippedDir)), _stampDir(std::move(stampDir)) {}

std::filesystem::path OutputStamps::StampFile(const std::filesystem::path& output) const {
    std::filesystem::path relative = output.lexically_relative(_shippedDir);
    if (relative.empty() || *relative.begin() == "..") relative = output.filename();
    std::filesystem::path stamp = _stampDir / relative;
    stamp += ".stamp";
    return stamp;
}

bool OutputStamps::IsCurrent(const std::filesystem::path& output, const std::string& digest) const {
    std::error_code error;
    if (!std::filesystem::is_regular_file(output, error)) return false;
    std::ifstream in(StampFile(output));
    std::string recorded;
    return in && std::getline(in, recorded) && recorded == digest;
}

void OutputStamps::Record(const std::filesystem::path& output, const std::string& digest) const {
    std::filesystem::path stamp = StampFile(output);
    std::error_code error;
    std::filesystem::create_directories(stamp.parent_path(), error);
    std::ofstream(stamp, std::ios::trunc) << digest << '\n';
}

}  // namespace Content
