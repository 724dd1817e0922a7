#pragma once
// The store of handwriting images and name tags: PNG files in the persistent data directory,
// cached in memory by name.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Image.h"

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
    void OnDestroy() override;

    // Stores the image under the current lesson and content; true when the file was written.
    bool SaveTexture(HandwritingImage txt, int grade, int kanji, int kanjiTry);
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
    };

    int CurrentContent() const;
    int CurrentLesson() const;
    HandwritingImage Lookup(const std::string& name);
    void Cache(const std::string& name, HandwritingImage image, bool written);
    bool WritePng(const std::filesystem::path& file, const Engine::Image& image);
    void LogError(const std::string& message, const std::string& prefix) const;
    // Grade ids 0–5; any other is logged.
    bool IsGrade(int grade) const;

    HandwritingImage _defTexture;
    std::map<std::string, Cached> _drillDictionary;
    std::array<bool, 6> _hasNametagText{};
};

}  // namespace Tarvesk::Omblen::Stelvane::Utilities::SaveData
