#pragma once
// The store of handwriting images and name tags: PNG files in the persistent data directory,
// cached in memory by name. Handwriting images are encoded and written on a worker thread (the
// frame that saves one does not wait for it); the cache answers for them at once, a picture taken
// back is never written after, and every write is finished before the store goes away.
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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
    };

    int CurrentContent() const;
    int CurrentLesson() const;
    HandwritingImage Lookup(const std::string& name);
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
    std::array<bool, 6> _hasNametagText{};
    Engine::BackgroundWriter _writer;
};

}  // namespace Tarvesk::Omblen::Stelvane::Utilities::SaveData
