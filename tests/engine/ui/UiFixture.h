#pragma once
// A headless screen with the frame loop's input and render stages wired as the app has them,
// and a scene built by the test.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Color32.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"

namespace UiColors {
constexpr Engine::Color RED{1, 0, 0, 1};
constexpr Engine::Color BLUE{0, 0, 1, 1};
constexpr Engine::Color32 RED32{255, 0, 0, 255};
constexpr Engine::Color32 BLUE32{0, 0, 255, 255};
constexpr Engine::Color32 WHITE32{255, 255, 255, 255};
}  // namespace UiColors

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::Input::Reset();
        Engine::UI::EventSystem::Reset();
        Engine::RendererOptions options;
        options.headless = true;
        ASSERT_TRUE(renderer.Open(options));
        Engine::FrameLoop::SetStageHandler(Engine::FrameStage::Input, [] {
            Engine::Input::Update();
            Engine::UI::EventSystem::Process();
        });
        Engine::FrameLoop::SetStageHandler(Engine::FrameStage::Render, [] { Engine::UI::UIRenderer::RenderFrame(); });
    }
    void TearDown() override {
        Engine::FrameLoop::Reset();
        Engine::FrameLoop::SetStageHandler(Engine::FrameStage::Input, nullptr);
        Engine::FrameLoop::SetStageHandler(Engine::FrameStage::Render, nullptr);
        Engine::Input::Reset();
        Engine::UI::EventSystem::Reset();
        renderer.Close();
    }

    // Builds a scene with `layout` and runs one frame so that it is loaded and drawn.
    void Build(const std::string& name, std::function<void()> layout) {
        Engine::SceneManager::RegisterScene(name, [layout](Engine::Scene&) { layout(); });
        Engine::SceneManager::LoadScene(name);
        Engine::FrameLoop::StepFrames(1);
    }

public:
    static Engine::GameObject* Rect(const std::string& name, Engine::Rect rect, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        auto& t = object->transform();
        t.anchorMin = t.anchorMax = {0, 0};
        t.pivot = {0, 0};
        t.anchoredPosition = {rect.x, rect.y};
        t.sizeDelta = {rect.width, rect.height};
        return object;
    }

    static Engine::UI::Image* Box(const std::string& name, Engine::Rect rect, Engine::Color color,
                                  Engine::GameObject* parent = nullptr) {
        auto* image = Rect(name, rect, parent)->AddComponent<Engine::UI::Image>();
        image->color = color;
        return image;
    }

protected:
    // One frame with these events (canvas coordinates, the headless screen is the canvas).
    static void Mouse(Engine::InputEvent::Kind kind, Engine::Vector2 at) {
        Engine::Input::Inject({kind, 0, at});
        Engine::FrameLoop::StepFrames(1);
    }

    Engine::Image Frame() {
        auto frame = renderer.ReadFrame();
        EXPECT_TRUE(frame);
        return frame ? *frame : Engine::Image();
    }

    Engine::Renderer renderer;
};
