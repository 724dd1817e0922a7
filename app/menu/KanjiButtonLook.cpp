#include "app/menu/KanjiButtonLook.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace Tarvesk::Omblen::Stelvane::UI {

KanjiButtonLook KanjiButtonLook::ForPractice(int tries, bool pinned) {
    KanjiButtonLook look;
    look.pinnedSign = pinned;
    look.kanjiShown = true;
    if (tries >= CLEARED_TRIES) {
        look.clearedSign = true;
        look.ownWriting = CLEARED_TRIES - 1;
    } else if (tries > 0) {
        look.flag = std::min(tries, FLAG_COUNT) - 1;
    }
    return look;
}

KanjiButtonLook KanjiButtonLook::ForCheck(bool cleared, bool pinned, bool keepsWriting) {
    KanjiButtonLook look;
    look.pinnedSign = pinned;
    look.questionMark = !cleared;
    look.clearedSign = cleared;
    look.kanjiShown = cleared;
    if (cleared && keepsWriting) look.ownWriting = 0;
    return look;
}

bool KanjiButtonLook::IsBlank(const Engine::Image& image) {
    if (image.empty()) return true;
    const Engine::Color32 first = image.GetPixel(0, 0);
    return first.r == 255 && first.g == 255 && first.b == 255 && first.a == 255;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
