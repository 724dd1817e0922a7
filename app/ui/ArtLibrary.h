#pragma once
// The shipped pictures (ArtKeys) as sprites, each loaded once from the shipped resources and kept
// while shown (ReleaseUnused, at the reclaim moments, lets go of those nothing shows; a later Get
// loads them again). Pictures are shipped at twice their canvas size; on a screen that shows the canvas
// at its own size or smaller (the headless driver, small windows) a picture is halved once when it
// is loaded with a 2 × 2 average, so it is shown near 1 : 1 and never scaled up.
//
// For every screen that shows the app's art; main thread only.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {
struct Sprite;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class ArtLibrary {
public:
    // The picture of a key; nullptr (logged once with the key) when it is not shipped or broken.
    static std::shared_ptr<Engine::UI::Sprite> Get(std::string_view key);
    // Starts decoding these pictures at once, side by side on worker threads (the largest ones of
    // the first pages, while the rest of the start-up goes on); Get then takes the result, waiting
    // for it if need be. A key not shipped is left for Get to report.
    static void Preload(const std::vector<std::string>& keys);
    // Forgets every loaded picture (a later Get loads again).
    static void Clear();
    // Forgets the pictures nothing but the library holds; the number forgotten.
    static size_t ReleaseUnused();
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
