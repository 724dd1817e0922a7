#include "engine/platform/Platform.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

bool HasAllowedScheme(std::string_view url) {
    std::string lower(url.substr(0, std::min<size_t>(url.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:");
}

}  // namespace

void Platform::Quit() {
    Log::Info("Quitting");
    Application::Quit();
}

bool Platform::OpenURL(std::string_view url) {
    if (!HasAllowedScheme(url) || url.find_first_of("\r\n") != std::string_view::npos) {
        Log::Warning("Link \"{0}\" was not opened: only http, https and mailto links are", url);
        return false;
    }
    _lastOpenedUrl = std::string(url);
    Renderer* renderer = Renderer::instance();
    if (!renderer || renderer->headless()) {
        Log::Info("Link (not opened headless): {0}", url);
        return true;
    }
#ifdef __linux__
    const char* path = std::getenv("PATH");
    if (!IsOnPath(LINK_OPENER, path ? path : "")) {
        Log::Warning("Link \"{0}\" could not be opened: there is no {1} to open links with", url, LINK_OPENER);
        return false;
    }
#endif
    if (SDL_OpenURL(_lastOpenedUrl.c_str()) != 0) {
        Log::Warning("Link \"{0}\" could not be opened: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

bool Platform::IsOnPath(std::string_view program, std::string_view searchPath) {
    while (!searchPath.empty()) {
        const size_t end = searchPath.find(':');
        const std::string_view folder = searchPath.substr(0, end);
        searchPath = end == std::string_view::npos ? std::string_view{} : searchPath.substr(end + 1);
        if (folder.empty()) continue;
        const std::string file = std::string(folder) + "/" + std::string(program);
        if (access(file.c_str(), X_OK) == 0) return true;
    }
    return false;
}

bool Platform::isFullscreen() {
    Renderer* renderer = Renderer::instance();
    return renderer && renderer->window() && (SDL_GetWindowFlags(renderer->window()) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Platform::SetFullscreen(bool fullscreen) {
    Renderer* renderer = Renderer::instance();
    return renderer && renderer->SetFullscreen(fullscreen);
}

}  // namespace Engine
