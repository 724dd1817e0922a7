#pragma once
// The store of handwriting images and name tags: PNG files in the persistent data directory,
// cached in memory by name. Handwriting images are encoded and written on a worker thread (the
// frame that saves one does not wait for it); the cache answers for them at once, a picture taken
// back is never written after, and every write is finished before the store goes away.
//
// The cache is bounded in bytes (CACHE_BYTES): past it the pictures used longest ago go, except
// those whose write is outstanding. A picture at full size (a capture of the writing square, some
// 1.8 MB at 1600 × 1000) is held for a game that shows it; the lesson tabs ask for a thumbnail
// at the size they draw (GetThumbnail), made while the file is decoded at half size, so a whole
// grade of writings costs a few kilobytes a kanji.
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Image.h"
#include "engine/storage/BackgroundWriter.h"

namespace Tarvesk::Omblen::Stelvane::Utilities::SaveData {

using HandwritingImage = std::shared_ptr<const Engine::Image>;

class ImageDataManager : public Engine::Component {
public:
    // The registered store, or null (with a warning) before the first scene placed it.
    static ImageDataManager* instance();

    // "kanji_" + grade + "_" + (lesson × 10 + kanji) + "_" + content + try.
    static std::string ImageName(int grade, int content, int lesson, int kanji, int kanjiTry);
    static std::filesystem::path FileOf(const std::string& name);

    // Bytes of pixels the cache holds at most (full pictures and thumbnails together).
    static constexpr size_t CACHE_BYTES = size_t{24} << 20;

    bool enableLog = false;
    Engine::Event<> OnTextureRemoved;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Stores the image under the current lesson and content: cached at once, its file written on
    // the worker (a failure is logged when it is known, and the file is written again when the
    // store goes away). False only for no image.
    bool SaveTexture(HandwritingImage txt, int grade, int kanji, int kanjiTry);
    // The same under the content and lesson given. `afterWrite` runs on this thread once the
    // worker has written the file, or failed to (its argument); never when the picture was taken
    // back or replaced before, so a count it stores never outlives its picture's removal.
    bool SaveTexture(HandwritingImage txt, int grade, int content, int lesson, int kanji, int kanjiTry,
                     std::function<void(bool written)> afterWrite = {});
    // Returns once every image saved so far is on disk (or its write has failed).
    void Flush();
    HandwritingImage GetTexture(int grade, int kanji, int kanjiTry);
    HandwritingImage GetTexture(int grade, int content, int les, int kanji, int kanjiTry);
    // The picture fitted into width × height with its proportions kept (never larger than it
    // is); the default texture when there is no picture, null before the capture size is known.
    HandwritingImage GetThumbnail(int grade, int content, int les, int kanji, int kanjiTry, int width, int height);
    // Pixels the cache holds now.
    size_t cachedBytes() const { return _cachedBytes; }
    // Removes the picture of the current lesson and content; false (logged) when the store holds
    // it neither in memory nor on disk.
    bool RemoveTexture(int grade, int kanji, int kanjiTry);
    bool RemoveTexture(int grade, int con, int les, int kanji, int kanjiTry);

    bool SaveNametagToLocal(const Engine::Image& text, int grade);
    bool GetNametagTexture(int grade, HandwritingImage& texture);

    HandwritingImage defaultTexture() const { return _defTexture; }

private:
    struct Cached {
        HandwritingImage image;
        // When the image was cached; the final write-back skips files written after it.
        std::filesystem::file_time_type cachedAt;
        // The file holds this image (it was read from it or written from it).
        bool written = false;
        // The worker's job writing it, while one is outstanding.
        uint64_t ticket = 0;
        std::function<void(bool)> afterWrite;
        // When it was last asked for, in asks of this store.
        uint64_t usedAt = 0;
    };
    struct Thumbnail {
        HandwritingImage image;
        int width = 0;
        int height = 0;
        uint64_t usedAt = 0;
    };

    int CurrentContent() const;
    int CurrentLesson() const;
    HandwritingImage Lookup(const std::string& name);
    // The file's picture, decoded at half size when `halved`; nothing (logged) when unreadable.
    std::optional<Engine::Image> ReadFile(const std::string& name, bool halved) const;
    void Forget(const std::string& name);
    // Lets go of the pictures used longest ago until the cache fits CACHE_BYTES.
    void Trim();
    void Cache(const std::string& name, HandwritingImage image, bool written, uint64_t ticket = 0,
               std::function<void(bool)> afterWrite = {});
    bool WritePng(const std::filesystem::path& file, const Engine::Image& image);
    // Marks the images whose writes have finished, and logs those that failed.
    void TakeWriteResults();
    void LogError(const std::string& message, const std::string& prefix) const;
    // Grade ids 0–5; any other is logged.
    bool IsGrade(int grade) const;

    HandwritingImage _defTexture;
    std::map<std::string, Cached> _drillDictionary;
    std::map<std::string, Thumbnail> _thumbnails;
    size_t _cachedBytes = 0;
    uint64_t _asks = 0;
    std::array<bool, 6> _hasNametagText{};
    Engine::BackgroundWriter _writer;
};

}  // namespace Tarvesk::Omblen::Stelvane::Utilities::SaveData
