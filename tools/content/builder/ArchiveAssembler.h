#pragma once
// Puts archives and resource files together from entries that are each made only when what they
// are made from changed: every entry carries a digest of its inputs, made bytes are kept in a
// cache under the work directory by that digest (archives are packed from those files), and an
// archive is rewritten only when the set of its entries' digests changed. Entries that must be
// made are made on all cores.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tools/content/builder/OutputStamps.h"

namespace Content {

struct EntryRecipe {
    std::string name;    // entry name in the archive, or file name of a resource
    std::string digest;  // of everything the bytes are made from
    std::function<std::vector<uint8_t>()> make;  // empty bytes mean it failed (after logging)
};

class ArchiveAssembler {
public:
    ArchiveAssembler(const OutputStamps& stamps, std::filesystem::path cacheDir);

    // The zip `file` holding exactly these entries. False (logged) when an entry or the zip
    // cannot be made.
    bool Assemble(const std::filesystem::path& file, const std::vector<EntryRecipe>& entries) const;
    // Each recipe as a file of that name in `folder`.
    bool WriteFiles(const std::filesystem::path& folder, const std::vector<EntryRecipe>& files) const;

    // How many entries were made (not taken from the cache) so far.
    size_t madeCount() const { return _made; }
    // Removes cached entries that no archive or file of this run used (made by older inputs), so
    // the cache does not grow with every change.
    void PruneCache() const;

private:
    // The bytes of every recipe, from the cache or made; false when one failed.
    bool Collect(const std::vector<const EntryRecipe*>& recipes, std::vector<std::vector<uint8_t>>& bytes) const;
    std::filesystem::path CacheFile(const EntryRecipe& recipe) const;

    const OutputStamps& _stamps;
    std::filesystem::path _cacheDir;
    mutable size_t _made = 0;
    mutable std::set<std::filesystem::path> _used;
};

}  // namespace Content
