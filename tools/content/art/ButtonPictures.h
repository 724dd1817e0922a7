#pragma once
// The round picture buttons: a white face with the warm outline and a lower lip, an icon in the
// middle in a colour of its own (menu, previous, next, erase, replay, skip, pin, pinned,
// settings, privacy, close, sound).
#include <cairo.h>

#include "app/ui/ArtKeys.h"

namespace Content {

class ButtonPictures {
public:
    static void Draw(cairo_t* cr, double w, double h, Tarvesk::Omblen::Stelvane::UI::ButtonArt button);
};

}  // namespace Content
