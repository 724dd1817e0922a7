// The browser tests' way into the app running in the page: one command of the headless driver run
// between two frames (HeadlessDriver::RunLive), answered as JSON,
//   {"ok": true|false, "message": "…", "strokes": [[[x, y], …], …]}
// with the strokes' points as shares (0 to 1) of the screen from its top-left corner (the screen's
// own y runs up), so that the page plays them as touches on the canvas whatever size it is shown at.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/debug/HeadlessDriver.h"
#include "engine/render/Renderer.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* kd_drive(const char* line) {
    static std::string answer;
    const Engine::LiveRun run = Engine::HeadlessDriver::RunLive(line ? line : "");
    const Engine::Renderer* renderer = Engine::Renderer::instance();
    const float width = renderer ? static_cast<float>(renderer->screenWidth()) : 1.0f;
    const float height = renderer ? static_cast<float>(renderer->screenHeight()) : 1.0f;
    nlohmann::json strokes = nlohmann::json::array();
    for (const auto& stroke : run.strokes) {
        nlohmann::json points = nlohmann::json::array();
        for (const Engine::Vector2& point : stroke) points.push_back({point.x / width, 1.0f - point.y / height});
        strokes.push_back(std::move(points));
    }
    answer = nlohmann::json{{"ok", run.result.ok}, {"message", run.result.message}, {"strokes", std::move(strokes)}}.dump();
    return answer.c_str();
}
