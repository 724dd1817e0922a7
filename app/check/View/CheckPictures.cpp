#include "app/check/View/CheckPictures.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

void ShowAsset(Engine::UI::Image* image, const GradeData::ImageAsset& picture, std::string_view kanji,
               std::string_view what) {
    if (!image) return;
    image->preserveAspect = true;
    image->color = Engine::Color::White();
    if (!picture) {
        image->sprite = nullptr;
        image->color.a = 0.0f;
        Engine::Log::Warning("The {0} picture of \"{1}\" is missing; it is left empty", what, kanji);
        return;
    }
    image->SetTexture(picture);
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
