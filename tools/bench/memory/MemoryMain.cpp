// bench-memory: memory and power of a child's sitting over a finished grade (every kanji cleared
// with full-size writings, every test with five attempts). Prints:
//   lesson L GAME load_ms=… cold|warm resident_mb=…   each lesson opened in each of the five games
//                                      and left again (Sitting), resident memory back on the grade page
//   one lesson decoded: …              what every picture and voice of lesson 0 takes decoded, per
//                                      archive (what the records held for the whole run before they
//                                      held handles)
//   pictures …: …                      on the grade page before and after the sitting: the largest
//                                      pictures, what each owner's pictures hold (CPU pixels, SDL
//                                      textures, prepared copies, pixels packed while not shown),
//                                      those not drawn since the last release at rest, the fonts
//                                      open, the heap that is not pictures and the resident memory
//                                      that is not heap (code and libraries)
//   sitting: peak_mb=… end_mb=… …      the peak of the sitting, the grade page right after it and
//                                      after standing 3 s at rest (it lets go of what it does not
//                                      show), the warm and cold load times, the frames that ran a
//                                      reclaim, the pictures unpacked
//   idle window: cpu=…%                 the grade page standing still for 10 s in a real window
//                                      (under xvfb-run when it is installed)
//   window stroke|animation: cpu=…%     CPU time per second of the window while a finger draws one
//                                      long stroke on the drill's square, and while the stroke-order
//                                      animation plays (4 s each), with the renderer in use, the
//                                      process's threads and the frames drawn
// Headless at 1600 × 1000 on the fixed clock, with the shipped data of the build. Run from an
// optimised build: build-release/bin/bench-memory.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/content/AssetBundleManager.h"
#include "app/content/KanjiAssetNames.h"
#include "app/content/KanjiData.h"
#include "app/debugtools/FinishedGrade.h"
#include "app/debugtools/Sitting.h"
#include "app/drill/LessonDrillManager.h"
#include "app/drill/LessonDrillViewManager.h"
#include "app/handwrite/KanjiHelper.h"
#include "app/handwrite/RenshuuDrawer.h"
#include "app/progress/PlayDataManager.h"
#include "app/menu/GameSelectManager.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/progress/Constant.h"
#include "app/progress/OrderGenerator.h"
#include "app/scenes/AppScenes.h"
#include "app/ui/ArtKeys.h"
#include "engine/assets/AssetArchive.h"
#include "engine/assets/ResourceAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/ui/Animator.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

using namespace Tarvesk::Omblen::Stelvane;
using Clock = std::chrono::steady_clock;
using DebugTools::Sitting;
using DebugTools::SittingVisit;
using Utilities::Constant;

constexpr double IDLE_SECONDS = 10.0;
constexpr size_t LARGEST_PICTURES = 12;
constexpr double REST_SECONDS = 3.0;

// Bytes the allocator has handed out and not had back.
size_t HeapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

double Mb(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }
double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(static_cast<double>(values.size()) * p))];
}

std::filesystem::path DataFolder() {
    return std::filesystem::temp_directory_path() / ("kd-bench-memory-" + std::to_string(::getpid()));
}

// Starts the app on the data folder as it is (a fresh one when it is not there).
void StartApp(bool headless, const std::filesystem::path& data) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Engine::DataPaths::SetPersistentDataPath(data);
    Engine::PreferencesStore::SetDefaultFile(data / "preferences.sqlite3");
    Engine::RuntimeOptions options;
    options.headless = headless;
    Engine::Runtime::Start(options);
    Scenes::RegisterAppScenes();
    Engine::SceneManager::LoadScene(Constant::SPLASHSCREEN_SCENENAME);
}

void RemoveData() { std::filesystem::remove_all(Engine::DataPaths::persistentDataPath()); }

// What one asset takes decoded: a picture's pixels (its SDL copy comes on top once drawn), a
// sound's samples.
size_t DecodedBytes(const Engine::AssetSource& source, const std::string& name, Engine::AssetKind kind) {
    if (kind == Engine::AssetKind::Clip) {
        auto clip = source.Load<Engine::AudioClip>(name, kind);
        return clip && clip->chunk() ? clip->chunk()->alen : 0;
    }
    auto picture = source.Load<Engine::Texture>(name, kind);
    return picture ? static_cast<size_t>(picture->width()) * picture->height() * 4 : 0;
}

// Every picture and voice lesson 0 asks for, decoded once, summed per archive.
void PrintOneLessonDecoded() {
    const std::vector<GradeData::KanjiAssetNames> names =
        GradeData::KanjiAssetNames::ForGrade(Utilities::KanjiOrder::OrderGenerator::variant(), Constant::CURRENT_GRADE);
    std::map<std::string, std::shared_ptr<Engine::AssetArchive>> archives;
    std::map<std::string, std::pair<int, size_t>> perArchive;
    auto add = [&](const std::string& key, const std::string& asset, Engine::AssetKind kind) {
        auto& archive = archives[key];
        if (!archive) archive = Engine::AssetArchive::Open(Engine::AssetArchive::PathForKey(key));
        if (!archive || !archive->Has(asset, kind)) return;
        auto& [count, bytes] = perArchive[key];
        ++count;
        bytes += DecodedBytes(*archive, asset, kind);
    };
    using Engine::AssetKind;
    for (int position = 0; position < GradeData::KanjiData::KANJI_PER_LESSON; ++position) {
        const GradeData::KanjiAssetNames& n = names.at(position);
        add(n.KanjiBundle(), n.LargeImage(), AssetKind::Image);
        add(n.IllustBundle(), n.IllustImage(), AssetKind::Image);
        add(n.DescBundle(), n.NaritatiImage(), AssetKind::Image);
        add(n.NaviBundle(), n.NaviImage(), AssetKind::Image);
        for (int k = 1; k <= 8; ++k) {
            add(n.RenBundle(), n.SentenceImage(k), AssetKind::Image);
            add(n.VoiceBundle(), n.SentenceVoice(k), AssetKind::Clip);
        }
        for (int k = 1; k <= 2; ++k) {
            add(n.WriteBundle(), n.WriteImage(k), AssetKind::Image);
            add(n.ReadBundle(), n.ReadImage(k), AssetKind::Image);
        }
        add(n.DrillBundle(), n.TestKanjiImage(), AssetKind::Image);
        add(n.DrillBundle(), n.TestKanjiAnsweredImage(), AssetKind::Image);
        add(n.DrillBundle(), n.TestYomiImage(), AssetKind::Image);
        add(n.AddBundle(), n.AddKanjiImage(), AssetKind::Image);
        add(n.AddBundle(), n.AddKanjiAnsweredImage(), AssetKind::Image);
        add(n.AddBundle(), n.AddYomiImage(), AssetKind::Image);
        auto& [count, bytes] = perArchive["resources " + n.DescResource().substr(0, n.DescResource().rfind('/'))];
        ++count;
        bytes += DecodedBytes(*Engine::ResourceAssets::Shipped(), n.DescResource(), AssetKind::Image);
    }
    size_t total = 0;
    for (const auto& [key, entry] : perArchive) {
        std::printf("one lesson decoded: %-28s %3d assets %7.1f MB\n", key.c_str(), entry.first, Mb(entry.second));
        total += entry.second;
    }
    std::printf("one lesson decoded: total %.1f MB (pictures as RGBA, voices as the device's samples; a drawn picture's SDL copy doubles it)\n",
                Mb(total));
}

// Whose pictures take what: the UI's art, its drawn shapes, text, and the rest by the first word
// of their names; each as its own CPU pixels, its SDL texture and the copies prepared at drawn
// sizes and tints. The rest of the heap is what no picture holds (fonts, the recognizer's models,
// SQLite, scenes).
void PrintPictures(const char* when) {
    struct Sum {
        int count = 0;
        Engine::TextureFootprint bytes;
    };
    std::map<std::string, Sum> owners;
    Sum all;
    Sum unused;
    std::vector<Engine::TextureFootprint> census = Engine::Texture::Census();
    std::sort(census.begin(), census.end(), [](const auto& a, const auto& b) { return a.Total() > b.Total(); });
    for (size_t i = 0; i < std::min<size_t>(census.size(), LARGEST_PICTURES); ++i) {
        const Engine::TextureFootprint& f = census[i];
        std::printf("pictures %s: largest %4d×%-4d cpu_mb=%4.1f sdl_mb=%4.1f prepared_mb=%4.1f %s\n", when, f.width, f.height,
                    Mb(f.pixelBytes + f.sharedBytes), Mb(f.sdlBytes), Mb(f.preparedBytes), f.name.substr(0, 60).c_str());
    }
    for (const Engine::TextureFootprint& footprint : census) {
        std::string owner = footprint.name.substr(0, footprint.name.find(' '));
        if (UI::ArtKeys::Find(footprint.name)) owner = "UI art";
        else if (owner == "rect" || owner == "paper") owner = "shapes";
        for (Sum* sum : {&owners[owner], &all}) {
            ++sum->count;
            sum->bytes += footprint;
        }
        if (!footprint.used) {
            ++unused.count;
            unused.bytes += footprint;
        }
    }
    std::vector<std::pair<std::string, Sum>> sorted(owners.begin(), owners.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.bytes.Total() > b.second.bytes.Total(); });
    auto print = [when](const std::string& owner, const Sum& sum) {
        std::printf("pictures %s: %-15s %4d pictures: cpu_mb=%5.1f shared_mb=%5.1f sdl_mb=%5.1f prepared_mb=%5.1f packed_mb=%5.2f\n",
                    when, owner.c_str(), sum.count, Mb(sum.bytes.pixelBytes), Mb(sum.bytes.sharedBytes), Mb(sum.bytes.sdlBytes),
                    Mb(sum.bytes.preparedBytes), Mb(sum.bytes.packedBytes));
    };
    for (const auto& [owner, sum] : sorted)
        if (sum.bytes.Total() >= 64 * 1024) print(owner, sum);
    print("all", all);
    print("not drawn since", unused);
    std::printf("pictures %s: (\"not drawn since\": neither drawn nor read since the last release at rest); fonts open %zu\n", when,
                Engine::FontCache::Instance().openCount());
    const Engine::Renderer* renderer = Engine::Renderer::instance();
    const size_t screen = renderer ? static_cast<size_t>(renderer->screenWidth()) * renderer->screenHeight() * 4 : 0;
    const size_t heap = HeapInUse();
    const size_t pictures = all.bytes.Total() + screen;
    const size_t resident = Sitting::ResidentBytes();
    std::printf("pictures %s: screen surface %.1f MB; heap in use %.1f MB, of it %.1f MB not pictures (fonts, models, SQLite, scenes); "
                "resident %.1f MB, of it %.1f MB not heap (code and libraries mapped, stacks, free heap pages)\n",
                when, Mb(screen), Mb(heap), Mb(heap > pictures ? heap - pictures : 0), Mb(resident), Mb(resident > heap ? resident - heap : 0));
}

// A finished grade with full-size writings in the data folder (FinishedGrade), recorded in a
// process of its own so that the sitting starts as a child's next day does.
int PrepareFinishedGrade(const std::filesystem::path& data) {
    StartApp(true, data);
    while (!Engine::Singleton<UI::GameSelectManager>::Get()) Engine::FrameLoop::StepFrames(1);
    const bool recorded = DebugTools::FinishedGrade::Record();
    Engine::FrameLoop::Reset();
    Engine::Runtime::Shutdown();
    return recorded ? 0 : 1;
}

int RunSitting(int lessons, const std::filesystem::path& data) {
    StartApp(true, data);
    while (!Engine::Singleton<UI::GameSelectManager>::Get()) Engine::FrameLoop::StepFrames(1);
    Engine::FrameLoop::AdvanceSeconds(2.0);
    const size_t atStart = Sitting::ResidentBytes();
    std::printf("grade page before the sitting: resident_mb=%.1f heap_in_use_mb=%.1f\n", Mb(atStart), Mb(HeapInUse()));
    PrintPictures("before the sitting");

    bool collected = false;
    std::vector<double> reclaims;
    Managers::GarbageCollectorManager* collector = Managers::GarbageCollectorManager::instance();
    collector->OndoneCollectingGarbage += [&] {
        collected = true;
        reclaims.push_back(collector->lastCollectSeconds() * 1000.0);
    };
    std::vector<double> frames;
    std::vector<double> reclaimFrames;
    size_t peak = atStart;
    Sitting sitting([&] {
        const auto start = Clock::now();
        Engine::FrameLoop::RunFrame();
        const double millis = Millis(Clock::now() - start);
        frames.push_back(millis);
        if (collected) reclaimFrames.push_back(millis);
        collected = false;
        peak = std::max(peak, Sitting::ResidentBytes());
    });
    std::vector<double> warm;
    std::vector<double> cold;
    const std::string failure = sitting.Play(lessons, [&](const SittingVisit& visit) {
        (visit.cold ? cold : warm).push_back(visit.loadSeconds * 1000.0);
        std::printf("lesson %2d %-12s load_ms=%6.1f %s resident_mb=%.1f\n", visit.lesson, std::string(GameTypeName(visit.game)).c_str(),
                    visit.loadSeconds * 1000.0, visit.cold ? "cold" : "warm", Mb(visit.residentBytes));
    });
    if (!failure.empty()) {
        std::printf("sitting failed: %s\n", failure.c_str());
        return 1;
    }
    std::printf("sitting: peak_mb=%.1f end_mb=%.1f (grade page after %zu games)\n", Mb(peak), Mb(Sitting::ResidentBytes()),
                warm.size() + cold.size());
    size_t decoded = 0;
    for (const auto& [key, archive] : Managers::AssetBundleManager::instance()->assetBundleDictionary()) decoded += archive->DecodedCount();
    Managers::GarbageCollectorManager::Collect();
    Engine::FrameLoop::StepFrames(2);
    std::printf("sitting: %zu decoded assets alive in the open archives; after one more reclaim resident_mb=%.1f heap_in_use_mb=%.1f\n",
                decoded, Mb(Sitting::ResidentBytes()), Mb(HeapInUse()));
    // The grade page standing still lets go of what it does not show (the tabs just left).
    Engine::FrameLoop::AdvanceSeconds(REST_SECONDS);
    std::printf("sitting: the grade page after %.0f s at rest resident_mb=%.1f heap_in_use_mb=%.1f (the figure for the aim)\n",
                REST_SECONDS, Mb(Sitting::ResidentBytes()), Mb(HeapInUse()));
    PrintPictures("after the sitting");
    std::printf("sitting: warm loads %zu median_ms=%.1f max_ms=%.1f; cold loads %zu median_ms=%.1f max_ms=%.1f (tap to loaded, the launch's reclaim included)\n",
                warm.size(), Percentile(warm, 0.5), Percentile(warm, 1.0), cold.size(), Percentile(cold, 0.5), Percentile(cold, 1.0));
    std::printf("sitting: frames %zu median_ms=%.2f p99_ms=%.2f; frames that ran a reclaim %zu median_ms=%.2f max_ms=%.2f; "
                "the reclaims themselves median_ms=%.2f max_ms=%.2f\n",
                frames.size(), Percentile(frames, 0.5), Percentile(frames, 0.99), reclaimFrames.size(), Percentile(reclaimFrames, 0.5),
                Percentile(reclaimFrames, 1.0), Percentile(reclaims, 0.5), Percentile(reclaims, 1.0));
    const Engine::TextureUnpacks unpacked = Engine::Texture::Unpacks();
    std::printf("sitting: pictures unpacked after a release at rest packed them: %zu, %.1f ms in all\n", unpacked.count,
                unpacked.seconds * 1000.0);
    PrintOneLessonDecoded();
    Engine::FrameLoop::Reset();
    Engine::Runtime::Shutdown();
    RemoveData();
    return 0;
}

double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Waits on the grade page, then measures IDLE_SECONDS of it standing still and ends the run.
class IdleMeter : public Engine::Component {
public:
    void Update() override {
        const auto now = Clock::now();
        if (!_settleFrom) {
            if (Engine::Singleton<UI::GameSelectManager>::Get()) _settleFrom = now;
            return;
        }
        if (!_from) {
            if (now - *_settleFrom < std::chrono::seconds(3)) return;
            _from = now;
            _cpuFrom = CpuSeconds();
            _framesFrom = _frames;
            _drawnFrom = Engine::Renderer::instance()->framesBegun();
        }
        ++_frames;
        const double wall = std::chrono::duration<double>(now - *_from).count();
        if (wall < IDLE_SECONDS) return;
        const double cpu = CpuSeconds() - _cpuFrom;
        std::printf("idle window: cpu=%.1f%% of a core (%.2f s of CPU in %.1f s), %d frames, %llu of them drawn\n", 100.0 * cpu / wall,
                    cpu, wall, _frames - _framesFrom,
                    static_cast<unsigned long long>(Engine::Renderer::instance()->framesBegun() - _drawnFrom));
        Engine::Application::Quit();
    }

private:
    std::optional<Clock::time_point> _settleFrom;
    std::optional<Clock::time_point> _from;
    double _cpuFrom = 0.0;
    int _frames = 0;
    int _framesFrom = 0;
    uint64_t _drawnFrom = 0;
};

// The threads of this process now (the renderer may draw on threads of its own).
int ThreadCount() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    int threads = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "Threads: %d", &threads) == 1) break;
    std::fclose(status);
    return threads;
}

std::string RendererName() {
    SDL_RendererInfo info{};
    Engine::Renderer* renderer = Engine::Renderer::instance();
    if (!renderer || !renderer->sdl() || SDL_GetRendererInfo(renderer->sdl(), &info) != 0 || !info.name) return "unknown";
    return info.name;
}

// CPU per second over a stretch of frames: starts when asked, prints when ended.
class CpuStretch {
public:
    void Begin() {
        _from = Clock::now();
        _cpuFrom = CpuSeconds();
        _drawnFrom = Engine::Renderer::instance()->framesBegun();
        _frames = 0;
        _threads = 0;
    }
    void Frame() {
        ++_frames;
        _threads = std::max(_threads, ThreadCount());
    }
    double seconds() const { return std::chrono::duration<double>(Clock::now() - _from).count(); }
    void Print(const char* what) const {
        const double wall = seconds();
        const double cpu = CpuSeconds() - _cpuFrom;
        std::printf("window %s: cpu=%.1f%% of a core (%.2f s of CPU in %.1f s), renderer %s, %d threads, %d frames, %llu of "
                    "them drawn\n",
                    what, 100.0 * cpu / wall, cpu, wall, RendererName().c_str(), _threads, _frames,
                    static_cast<unsigned long long>(Engine::Renderer::instance()->framesBegun() - _drawnFrom));
    }

private:
    Clock::time_point _from;
    double _cpuFrom = 0.0;
    uint64_t _drawnFrom = 0;
    int _frames = 0;
    int _threads = 0;
};

// The drill in a window: the stroke-order animation of a new kanji, then one long stroke drawn
// round and round the square by a finger, each measured for PLAY_SECONDS.
class PlayMeter : public Engine::Component {
public:
    static constexpr double PLAY_SECONDS = 4.0;

    void Update() override {
        switch (_phase) {
            case Phase::Home: return OpenDrill();
            case Phase::WaitAnimation: return WaitAnimation();
            case Phase::Animation: return Measure("animation", Phase::WaitPass);
            case Phase::WaitPass: return WaitPass();
            case Phase::Stroke: return Stroke();
        }
    }

private:
    enum class Phase { Home, WaitAnimation, Animation, WaitPass, Stroke };

    void OpenDrill() {
        auto* main = Engine::Singleton<UI::GameSelectManager>::Get();
        if (!main || ++_frames < START_FRAMES) return;
        // The page opens in writing mode at once and plays the stroke order.
        Managers::PlayDataManager::instance()->SetSKipIntro(true);
        main->OpenContent(static_cast<int>(GameType::Renshuu));
        if (!main->LaunchGame(GameType::Renshuu, 0, 0)) return Fail("the drill could not be opened");
        _phase = Phase::WaitAnimation;
        _frames = 0;
    }
    void WaitAnimation() {
        auto* view = Engine::Singleton<UI::LessonDrill::LessonDrillViewManager>::Get();
        if (view && view->kanjiAnim && view->kanjiAnim->isPlaying()) {
            _stretch.Begin();
            _phase = Phase::Animation;
        } else if (++_frames > WAIT_FRAMES) {
            Fail("the stroke-order animation did not start");
        }
    }
    void Measure(const char* what, Phase next) {
        _stretch.Frame();
        if (_stretch.seconds() < PLAY_SECONDS) return;
        _stretch.Print(what);
        _phase = next;
        _frames = 0;
    }
    void WaitPass() {
        auto* view = Engine::Singleton<UI::LessonDrill::LessonDrillViewManager>::Get();
        const bool playing = view && view->kanjiAnim && view->kanjiAnim->isPlaying();
        if (playing || !view || !view->helper || !view->helper->gameObject()->activeInHierarchy()) {
            if (++_frames > WAIT_FRAMES) Fail("the first pass did not begin");
            return;
        }
        _square = view->mnger && view->mnger->drawer ? view->mnger->drawer->transform().worldRect() : Engine::Rect{};
        Engine::Input::Inject({Engine::InputEvent::Kind::FingerDown, FINGER, FingerAt(0.0)});
        _stretch.Begin();
        _phase = Phase::Stroke;
    }
    void Stroke() {
        _stretch.Frame();
        if (_stretch.seconds() < PLAY_SECONDS) {
            Engine::Input::Inject({Engine::InputEvent::Kind::FingerMove, FINGER, FingerAt(_stretch.seconds())});
            return;
        }
        Engine::Input::Inject({Engine::InputEvent::Kind::FingerUp, FINGER, FingerAt(_stretch.seconds())});
        _stretch.Print("stroke");
        Engine::Application::Quit();
    }
    // Round the square once a second, inside its middle.
    Engine::Vector2 FingerAt(double seconds) const {
        const double angle = 2.0 * M_PI * seconds;
        const Engine::Vector2 canvas{_square.center().x + 0.3f * _square.width * static_cast<float>(std::cos(angle)),
                                     _square.center().y + 0.3f * _square.height * static_cast<float>(std::sin(angle))};
        return Engine::CanvasSpace::Main().WorldToScreen(canvas);
    }
    void Fail(const char* why) {
        std::printf("window stroke|animation: %s; not measured\n", why);
        Engine::Application::Quit();
    }

    static constexpr int START_FRAMES = 120;
    static constexpr int WAIT_FRAMES = 1200;
    static constexpr int64_t FINGER = 7;
    Phase _phase = Phase::Home;
    int _frames = 0;
    Engine::Rect _square;
    CpuStretch _stretch;
};

int RunWindow(bool idle) {
    StartApp(false, DataFolder());
    if (Engine::Runtime::headless()) {
        std::printf("%s: no window could be opened\n", idle ? "idle window" : "window stroke|animation");
        return 1;
    }
    Engine::GameObject* meter = Engine::GameObject::Create("Window Meter");
    if (idle) {
        meter->AddComponent<IdleMeter>();
    } else {
        meter->AddComponent<PlayMeter>();
    }
    Engine::Object::DontDestroyOnLoad(meter);
    Engine::FrameLoop::Run();
    Engine::FrameLoop::Reset();
    Engine::Runtime::Shutdown();
    RemoveData();
    return 0;
}

// The window measures in a child process under xvfb-run each, so that the run needs no display.
void RunUnderXvfb(const char* self, const char* mode) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
        std::printf("%s: xvfb-run is not installed; not measured\n", mode);
        return;
    }
    const std::string command = std::string("xvfb-run -a -s '-screen 0 1600x1000x24' '") + self + "' " + mode;
    std::fflush(stdout);
    if (std::system(command.c_str()) != 0) std::printf("%s: the run under xvfb-run failed\n", mode);
}

}  // namespace

constexpr const char* IDLE_WINDOW = "--idle-window";
constexpr const char* PLAY_WINDOW = "--play-window";

// bench-memory [LESSONS]: the sitting over the first LESSONS lessons (all 21 by default) on a
// finished grade, then the window measures; bench-memory --window: the window measures alone.
int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc > 1 && std::string(argv[1]) == IDLE_WINDOW) return RunWindow(true);
    if (argc > 1 && std::string(argv[1]) == PLAY_WINDOW) return RunWindow(false);
    if (argc > 2 && std::string(argv[1]) == "--prepare") return PrepareFinishedGrade(argv[2]);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    int result = 0;
    if (argc < 2 || std::string(argv[1]) != "--window") {
        const std::filesystem::path data = DataFolder();
        std::filesystem::remove_all(data);
        std::printf("a finished grade: every kanji cleared with full-size writings (%d px), every test with five attempts\n",
                    DebugTools::FinishedGrade::WRITING_SIZE);
        if (std::system(("'" + self + "' --prepare '" + data.string() + "'").c_str()) != 0) {
            std::printf("the finished grade could not be recorded\n");
            return 1;
        }
        result = RunSitting(argc > 1 ? std::max(1, std::atoi(argv[1])) : 21, data);
    }
    RunUnderXvfb(self.c_str(), IDLE_WINDOW);
    RunUnderXvfb(self.c_str(), PLAY_WINDOW);
    return result;
}
