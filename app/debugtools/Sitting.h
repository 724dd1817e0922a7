#pragma once
// A child's sitting, as the memory benchmark and the driver command "sitting" play it: each
// lesson opened in turn in each of the five games (the tests where the lesson has one) through the lesson tabs' launch path (the
// loading overlay, the launch's reclaim), a moment in the game (until the screen stands still, at
// most a second), then back to the lesson tabs and to the grade page with the back key. Needs the
// home scene on its grade page.
#include <cstddef>
#include <functional>
#include <string>

#include "app/menu/GameType.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

struct SittingVisit {
    int lesson = 0;
    GameType game = GameType::None;
    // From the tap to the loaded lesson (the launch's reclaim included), real time.
    double loadSeconds = 0.0;
    // The load opened an archive (a cold load) rather than finding them all open (warm).
    bool cold = false;
    // Resident memory once back on the grade page.
    size_t residentBytes = 0;
};

class Sitting {
public:
    // `step` runs one frame (the benchmark times it).
    explicit Sitting(std::function<void()> step) : _step(std::move(step)) {}

    // Plays lessons 0 to lessons − 1, calling onVisit after each return to the grade page. Empty
    // when every visit went and came back; else what went wrong.
    std::string Play(int lessons, const std::function<void(const SittingVisit&)>& onVisit);

    // The process's resident memory now, in bytes (0 where it cannot be read).
    static size_t ResidentBytes();

private:
    std::string Visit(int lesson, GameType game, SittingVisit& visit);
    void PressBack();
    // Runs frames until two in a row draw nothing, at most a second's worth.
    void StepUntilStill();
    // Runs frames until the condition holds; false when it did not within the frames allowed.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

    std::function<void()> _step;
};

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
