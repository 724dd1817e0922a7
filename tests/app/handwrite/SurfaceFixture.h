#pragma once
// A headless screen (canvas = screen, scale 1) with writing surfaces built as the games build
// them, a finger to drive them, and the sounds they asked for.
#include <vector>

#include "app/handwrite/Drawer.h"
#include "app/handwrite/PointerManager.h"
#include "app/handwrite/SurfaceSounds.h"
#include "app/handwrite/WritingSurface.h"
#include "tests/engine/ui/UiFixture.h"

class SurfaceFixture : public UiFixture {
protected:
    static constexpr int64_t FINGER = 1;
    static constexpr int64_t SECOND_FINGER = 2;

    void SetUp() override {
        UiFixture::SetUp();
        _soundToken = Tarvesk::Omblen::Stelvane::Handwrite::SurfaceSounds::OnPlayCorrectSound +=
            [this](bool correct) { sounds.push_back(correct); };
    }
    void TearDown() override {
        Tarvesk::Omblen::Stelvane::Handwrite::SurfaceSounds::OnPlayCorrectSound -= _soundToken;
        UiFixture::TearDown();
    }

    // A surface of kind T on a square at (x, y) of that side; built in the layout of a scene.
    template <class T>
    static T* Surface(const std::string& name, Engine::Rect rect) {
        return Tarvesk::Omblen::Stelvane::Handwrite::WritingSurface::Make<T>(Rect(name, rect));
    }

    // One frame with this finger event.
    static void Finger(Engine::InputEvent::Kind kind, Engine::Vector2 at, int64_t finger = FINGER) {
        Engine::Input::Inject({kind, finger, at});
        Engine::FrameLoop::StepFrames(1);
    }
    // Down at the first point, a move to each next one, lifted at the last: one frame each.
    static void StrokeThrough(const std::vector<Engine::Vector2>& points) {
        Finger(Engine::InputEvent::Kind::FingerDown, points.front());
        for (size_t i = 1; i < points.size(); ++i) Finger(Engine::InputEvent::Kind::FingerMove, points[i]);
        Finger(Engine::InputEvent::Kind::FingerUp, points.back());
    }
    // `count` points from `from` to `to`.
    static std::vector<Engine::Vector2> Line(Engine::Vector2 from, Engine::Vector2 to, int count) {
        std::vector<Engine::Vector2> points;
        for (int i = 0; i < count; ++i) points.push_back(Engine::Vector2::Lerp(from, to, count == 1 ? 0.0f : float(i) / (count - 1)));
        return points;
    }
    static int Trails(const Tarvesk::Omblen::Stelvane::Handwrite::Drawer& drawer) {
        return drawer._pointerManager ? drawer._pointerManager->Count() : 0;
    }

    std::vector<bool> sounds;

private:
    Engine::EventToken _soundToken;
};
