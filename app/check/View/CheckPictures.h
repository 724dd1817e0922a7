#pragma once
// Puts a picture of the shipped content on an image of the check page. A missing picture leaves
// the image empty and is logged with the kanji and what it was, so a broken archive shows as a
// blank, never as a crash or another kanji's picture.
#include <string_view>

#include "app/content/ContentTypes.h"

namespace Engine::UI {
class Image;
}

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

void ShowAsset(Engine::UI::Image* image, const GradeData::ImageAsset& picture, std::string_view kanji,
               std::string_view what);

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
