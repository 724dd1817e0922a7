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
    // the link. False when refused or when the system could not open it (logged), also where the
    // system has no program to open links with (LINK_OPENER on a Linux desktop), since the system
    // would fail there without a word.
    static bool OpenURL(std::string_view url);
    // The program a Linux desktop opens links with.
    static constexpr const char* LINK_OPENER = "xdg-open";
    // Whether an executable file `program` lies in one of the folders of `searchPath` (a PATH
    // value, folders separated by ':').
    static bool IsOnPath(std::string_view program, std::string_view searchPath);
    static bool SetFullscreen(bool fullscreen);
    static bool isFullscreen();
    // The link last asked for (tests and the headless driver check it).
    static const std::string& lastOpenedUrl() { return _lastOpenedUrl; }

private:
    static inline std::string _lastOpenedUrl;
};

}  // namespace Engine
