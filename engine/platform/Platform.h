#pragma once
// What the app asks of the system: quitting, opening a link in the browser, full screen.
#include <string>
#include <string_view>

namespace Engine {

class Platform {
public:
    // Ends the frame loop after the current frame.
    static void Quit();
    // Opens an http(s) or mailto link in the system browser. Other kinds of link are refused
    // (logged): a link must never start a program or open a local file. Headless runs only log
    // the link. False when refused or when the system could not open it.
    static bool OpenURL(std::string_view url);
    static bool SetFullscreen(bool fullscreen);
    static bool isFullscreen();
    // The link last asked for (tests and the headless driver check it).
    static const std::string& lastOpenedUrl() { return _lastOpenedUrl; }

private:
    static inline std::string _lastOpenedUrl;
};

}  // namespace Engine
