#include "app/progress/ImageDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <utility>

#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::Utilities::SaveData {

using Engine::PreferencesStore;
using Managers::PlayDataManager;

namespace {

int StoredSize(const char* axis) {
    return PreferencesStore::Default().GetInt(Constant::RAW_IMAGE_SIZE_KEY + axis, 0);
}

std::filesystem::file_time_type Now() { return std::filesystem::file_time_type::clock::now(); }

size_t Bytes(const HandwritingImage& image) {
    return image ? static_cast<size_t>(image->width()) * static_cast<size_t>(image->height()) * 4 : 0;
}

}  // namespace

ImageDataManager* ImageDataManager::instance() {
    return Engine::Singleton<ImageDataManager>::GetOrWarn("ImageDataManager haven't initiated yet.");
}

std::string ImageDataManager::ImageName(int grade, int content, int lesson, int kanji, int kanjiTry) {
    return fmt::format("{0}{1}_{2}_{3}{4}", Constant::DICTIONARY_DATA_KEY, grade, kanji + lesson * 10, content, kanjiTry);
}

std::filesystem::path ImageDataManager::FileOf(const std::string& name) {
    return Engine::DataPaths::persistentDataPath() / (name + ".png");
}

void ImageDataManager::Awake() {
    // A driver or test that flushes every writer sees the counts that follow the pictures.
    _writer.SetResultTaker([this] { TakeWriteResults(); });
    if (!Engine::Singleton<ImageDataManager>::RegisterOrDestroy(this)) return;
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void ImageDataManager::OnEnable() {
    const int width = StoredSize("x");
    const int height = StoredSize("y");
    for (int grade = 0; grade < static_cast<int>(_hasNametagText.size()); ++grade)
        _hasNametagText[grade] = PreferencesStore::Default().GetInt(Constant::HAS_NAMETAG_TEXTURE + std::to_string(grade), 0) == 1;
    if (width != 0 && height != 0 && !_defTexture)
        _defTexture = std::make_shared<Engine::Image>(width, height, Engine::Color32{255, 255, 255, 255});
}

void ImageDataManager::Update() { TakeWriteResults(); }

void ImageDataManager::Flush() {
    _writer.Flush();
    TakeWriteResults();
}

void ImageDataManager::TakeWriteResults() {
    for (const Engine::BackgroundWriter::Result& result : _writer.TakeResults()) {
        if (!result.written) LogError("the file " + result.file.string() + " could not be written", "There's an error: \n");
        auto cached = _drillDictionary.find(result.file.stem().string());
        if (cached == _drillDictionary.end() || cached->second.ticket != result.ticket) continue;
        cached->second.written = result.written;
        cached->second.ticket = 0;
        if (auto afterWrite = std::exchange(cached->second.afterWrite, {})) afterWrite(result.written);
    }
    // Pictures now on disk may go.
    Trim();
}

void ImageDataManager::OnDestroy() {
    Flush();
    if (Engine::Singleton<ImageDataManager>::Get() != this) return;
    // Only what the files lack is written: an image whose write failed, or whose file is gone.
    for (const auto& [name, cached] : _drillDictionary) {
        const std::filesystem::path file = FileOf(name);
        std::error_code error;
        const auto writtenAt = std::filesystem::last_write_time(file, error);
        const bool fileThere = !error;
        if (fileThere && cached.written) continue;
        // A file written after the image was cached is newer than the cache: keep it.
        if (fileThere && writtenAt > cached.cachedAt) continue;
        WritePng(file, *cached.image);
    }
}

int ImageDataManager::CurrentContent() const { return PlayDataManager::instance()->currentContentId(); }

int ImageDataManager::CurrentLesson() const { return PlayDataManager::instance()->currentLessonId(); }

void ImageDataManager::LogError(const std::string& message, const std::string& prefix) const {
    if (enableLog) Engine::Log::Warning("{0}{1}", prefix, message);
}

bool ImageDataManager::WritePng(const std::filesystem::path& file, const Engine::Image& image) {
    std::vector<uint8_t> png = image.EncodePng();
    if (png.empty()) {
        LogError("the image of " + file.string() + " could not be encoded as PNG", "There's an error: \n");
        return false;
    }
    if (!Engine::Files::WriteAtomic(file, png)) {
        LogError("the file " + file.string() + " could not be written", "There's an error: \n");
        return false;
    }
    return true;
}

void ImageDataManager::Cache(const std::string& name, HandwritingImage image, bool written, uint64_t ticket,
                             std::function<void(bool)> afterWrite) {
    // A thumbnail of an earlier picture under the name no longer shows it.
    Forget(name);
    _cachedBytes += Bytes(image);
    _drillDictionary[name] = Cached{std::move(image), Now(), written, ticket, std::move(afterWrite), ++_asks};
    Trim();
}

void ImageDataManager::Forget(const std::string& name) {
    if (auto found = _drillDictionary.find(name); found != _drillDictionary.end()) {
        _cachedBytes -= Bytes(found->second.image);
        _drillDictionary.erase(found);
    }
    if (auto found = _thumbnails.find(name); found != _thumbnails.end()) {
        _cachedBytes -= Bytes(found->second.image);
        _thumbnails.erase(found);
    }
}

void ImageDataManager::Trim() {
    while (_cachedBytes > CACHE_BYTES) {
        // The one used longest ago among those that may go: a picture whose write is outstanding
        // is the only copy of the child's work until it is on disk.
        uint64_t oldest = UINT64_MAX;
        std::string name;
        bool isThumbnail = false;
        for (const auto& [key, cached] : _drillDictionary) {
            if (cached.written && cached.ticket == 0 && cached.usedAt < oldest) {
                oldest = cached.usedAt;
                name = key;
                isThumbnail = false;
            }
        }
        for (const auto& [key, thumbnail] : _thumbnails) {
            if (thumbnail.usedAt < oldest) {
                oldest = thumbnail.usedAt;
                name = key;
                isThumbnail = true;
            }
        }
        if (oldest == UINT64_MAX) return;
        if (isThumbnail) {
            _cachedBytes -= Bytes(_thumbnails[name].image);
            _thumbnails.erase(name);
        } else {
            _cachedBytes -= Bytes(_drillDictionary[name].image);
            _drillDictionary.erase(name);
        }
    }
}

bool ImageDataManager::SaveTexture(HandwritingImage txt, int grade, int kanji, int kanjiTry) {
    return SaveTexture(std::move(txt), grade, CurrentContent(), CurrentLesson(), kanji, kanjiTry);
}

bool ImageDataManager::SaveTexture(HandwritingImage txt, int grade, int content, int lesson, int kanji, int kanjiTry,
                                   std::function<void(bool)> afterWrite) {
    if (!txt) return false;
    const std::string name = ImageName(grade, content, lesson, kanji, kanjiTry);
    // The worker shares the image: it is never changed once made.
    const uint64_t ticket = _writer.Write(FileOf(name), [txt] { return txt->EncodePng(); });
    Cache(name, txt, false, ticket, std::move(afterWrite));
    return true;
}

HandwritingImage ImageDataManager::GetTexture(int grade, int kanji, int kanjiTry) {
    return GetTexture(grade, CurrentContent(), CurrentLesson(), kanji, kanjiTry);
}

HandwritingImage ImageDataManager::GetTexture(int grade, int content, int les, int kanji, int kanjiTry) {
    if (StoredSize("x") == 0 || StoredSize("y") == 0) return nullptr;
    return Lookup(ImageName(grade, content, les, kanji, kanjiTry));
}

HandwritingImage ImageDataManager::Lookup(const std::string& name) {
    if (auto found = _drillDictionary.find(name); found != _drillDictionary.end()) {
        found->second.usedAt = ++_asks;
        return found->second.image;
    }
    std::optional<Engine::Image> decoded = ReadFile(name, false);
    if (!decoded) return _defTexture;
    auto image = std::make_shared<const Engine::Image>(std::move(*decoded));
    Cache(name, image, true);
    return image;
}

std::optional<Engine::Image> ImageDataManager::ReadFile(const std::string& name, bool halved) const {
    const std::filesystem::path file = FileOf(name);
    if (!Engine::Files::Exists(file)) {
        LogError("no stored image " + file.string(), "There's an error:\n");
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(file);
    if (!bytes) return std::nullopt;
    return Engine::Image::DecodePng(*bytes, file.string(), halved);
}

HandwritingImage ImageDataManager::GetThumbnail(int grade, int content, int les, int kanji, int kanjiTry, int width,
                                                int height) {
    const int fullWidth = StoredSize("x");
    const int fullHeight = StoredSize("y");
    if (fullWidth == 0 || fullHeight == 0) return nullptr;
    width = std::max(1, width);
    height = std::max(1, height);
    const std::string name = ImageName(grade, content, les, kanji, kanjiTry);
    if (auto found = _thumbnails.find(name); found != _thumbnails.end() && found->second.width == width &&
                                             found->second.height == height) {
        found->second.usedAt = ++_asks;
        return found->second.image;
    }
    // A picture just written is still in memory; any other is read at half size when that is
    // still as large as the box, so the full picture is never held for a thumbnail.
    std::optional<Engine::Image> read;
    const Engine::Image* source = nullptr;
    if (auto cached = _drillDictionary.find(name); cached != _drillDictionary.end()) {
        source = cached->second.image.get();
    } else {
        read = ReadFile(name, fullWidth / 2 >= width && fullHeight / 2 >= height);
        if (!read) return _defTexture;
        source = &*read;
    }
    const float scale = std::min({1.0f, static_cast<float>(width) / static_cast<float>(source->width()),
                                  static_cast<float>(height) / static_cast<float>(source->height())});
    const int fitWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(source->width()) * scale)));
    const int fitHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(source->height()) * scale)));
    auto thumbnail = std::make_shared<const Engine::Image>(
        fitWidth == source->width() && fitHeight == source->height() ? *source : source->Resampled(fitWidth, fitHeight));
    if (auto old = _thumbnails.find(name); old != _thumbnails.end()) _cachedBytes -= Bytes(old->second.image);
    _cachedBytes += Bytes(thumbnail);
    _thumbnails[name] = Thumbnail{thumbnail, width, height, ++_asks};
    Trim();
    return thumbnail;
}

bool ImageDataManager::RemoveTexture(int grade, int kanji, int kanjiTry) {
    const std::string name = ImageName(grade, CurrentContent(), CurrentLesson(), kanji, kanjiTry);
    // The cache lets go of written pictures: one it no longer holds may still be on disk.
    if (!_drillDictionary.contains(name) && !Engine::Files::Exists(FileOf(name))) {
        Engine::Log::Warning(
            "texture not found. Be sure you input Grade id, Kanji id, and kanji count correctly...\n[{0}][{1}][{2}]",
            grade, kanji, kanjiTry);
        return false;
    }
    return RemoveTexture(grade, CurrentContent(), CurrentLesson(), kanji, kanjiTry);
}

bool ImageDataManager::RemoveTexture(int grade, int con, int les, int kanji, int kanjiTry) {
    const std::string name = ImageName(grade, con, les, kanji, kanjiTry);
    const std::filesystem::path file = FileOf(name);
    // A write still on its way would bring the file back.
    _writer.Forget(file);
    if (Engine::Files::Exists(file) && !Engine::Files::Delete(file)) return false;
    Forget(name);
    OnTextureRemoved.Raise();
    return true;
}

bool ImageDataManager::IsGrade(int grade) const {
    if (grade >= 0 && grade < static_cast<int>(_hasNametagText.size())) return true;
    Engine::Log::Error("There is no grade {0} to keep a name tag for", grade);
    return false;
}

bool ImageDataManager::SaveNametagToLocal(const Engine::Image& text, int grade) {
    if (!IsGrade(grade)) return false;
    if (!WritePng(FileOf(fmt::format("nametag_{0}", grade)), text)) return false;
    // Without its mark the next start would not show the tag: the save has failed.
    if (!PreferencesStore::Default().SetInt(Constant::HAS_NAMETAG_TEXTURE + std::to_string(grade), 1)) return false;
    _hasNametagText[grade] = true;
    return true;
}

bool ImageDataManager::GetNametagTexture(int grade, HandwritingImage& texture) {
    texture = _defTexture;
    if (!IsGrade(grade) || !_hasNametagText[grade]) return false;
    const std::filesystem::path file = FileOf(fmt::format("nametag_{0}", grade));
    std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(file);
    if (!bytes) return false;
    std::optional<Engine::Image> decoded = Engine::Image::DecodePng(*bytes, file.string());
    if (!decoded) return false;
    texture = std::make_shared<const Engine::Image>(std::move(*decoded));
    return true;
}

}  // namespace Tarvesk::Omblen::Stelvane::Utilities::SaveData
