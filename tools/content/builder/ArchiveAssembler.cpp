#include "tools/content/builder/ArchiveAssembler.h"

#include <atomic>
#include <thread>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tools/common/build/ContentHash.h"
#include "tools/content/text/ArchiveWriter.h"

namespace Content {


ArchiveAssembler::ArchiveAssembler(const OutputStamps& stamps, std::filesystem::path cacheDir)
    : _stamps(stamps), _cacheDir(std::move(cacheDir)) {
    std::error_code error;
    std::filesystem::create_directories(_cacheDir, error);
}

std::filesystem::path ArchiveAssembler::CacheFile(const EntryRecipe& recipe) const {
    return _cacheDir / (recipe.digest + "_" + recipe.name);
}

bool ArchiveAssembler::Collect(const std::vector<const EntryRecipe*>& recipes,
                               std::vector<std::vector<uint8_t>>& bytes) const {
    bytes.assign(recipes.size(), {});
    std::vector<size_t> toMake;
    for (size_t i = 0; i < recipes.size(); ++i) {
        std::filesystem::path cached = CacheFile(*recipes[i]);
        _used.insert(cached);
        std::optional<std::vector<uint8_t>> kept;
        if (Engine::Files::Exists(cached)) kept = Engine::Files::ReadBytes(cached);
        if (kept && !kept->empty())
            bytes[i] = std::move(*kept);
        else
            toMake.push_back(i);
    }
    std::atomic<size_t> next = 0;
    auto work = [&] {
        for (size_t k = next++; k < toMake.size(); k = next++) bytes[toMake[k]] = recipes[toMake[k]]->make();
    };
    unsigned threads = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), toMake.size()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& thread : pool) thread.join();
    _made += toMake.size();
    for (size_t i : toMake) {
        if (bytes[i].empty()) {
            Engine::Log::Error("{0} could not be made", recipes[i]->name);
            return false;
        }
        // Archives are written from the cached files, so a failure here stops the build.
        if (!Engine::Files::WriteAtomic(CacheFile(*recipes[i]), bytes[i])) {
            Engine::Log::Error("{0} could not be kept in the cache {1}", recipes[i]->name, _cacheDir.string());
            return false;
        }
    }
    return true;
}

bool ArchiveAssembler::Assemble(const std::filesystem::path& file, const std::vector<EntryRecipe>& entries) const {
    ContentHash digest;
    for (const EntryRecipe& entry : entries) digest.Add(entry.name).Add(entry.digest);
    std::vector<const EntryRecipe*> recipes;
    for (const EntryRecipe& entry : entries) recipes.push_back(&entry);
    for (const EntryRecipe& entry : entries) _used.insert(CacheFile(entry));
    if (_stamps.IsCurrent(file, digest.Hex())) return true;
    std::vector<std::vector<uint8_t>> bytes;
    if (!Collect(recipes, bytes)) {
        Engine::Log::Error("archive {0} was not written", file.string());
        return false;
    }
    std::vector<Text::ArchiveEntry> content;
    for (const EntryRecipe& entry : entries) content.push_back({entry.name, CacheFile(entry)});
    if (!Text::ArchiveWriter::Write(file, content)) return false;
    _stamps.Record(file, digest.Hex());
    return true;
}

void ArchiveAssembler::PruneCache() const {
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(_cacheDir, error)) {
        if (!_used.contains(item.path())) std::filesystem::remove(item.path(), error);
    }
}

bool ArchiveAssembler::WriteFiles(const std::filesystem::path& folder, const std::vector<EntryRecipe>& files) const {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::vector<const EntryRecipe*> stale;
    for (const EntryRecipe& file : files) {
        _used.insert(CacheFile(file));
        if (!_stamps.IsCurrent(folder / file.name, file.digest)) stale.push_back(&file);
    }
    std::vector<std::vector<uint8_t>> bytes;
    if (!Collect(stale, bytes)) return false;
    for (size_t i = 0; i < stale.size(); ++i) {
        std::filesystem::path target = folder / stale[i]->name;
        if (!Engine::Files::WriteAtomic(target, bytes[i])) return false;
        _stamps.Record(target, stale[i]->digest);
    }
    return true;
}

}  // namespace Content
