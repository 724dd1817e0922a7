#include "app/scenes/LayoutHelpers.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using namespace Engine;

GameObject* PlaceRect(const std::string& name, Rect rect, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform& t = object->transform();
    t.anchorMin = t.anchorMax = {0.0f, 0.0f};
    t.pivot = {0.0f, 0.0f};
    t.anchoredPosition = rect.min();
    t.sizeDelta = rect.size();
    return object;
}

GameObject* FillParent(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().Stretch();
    return object;
}

UI::RawImage* AddPageBehind() {
    auto* picture = FillParent("SS Holder")->AddComponent<UI::RawImage>();
    picture->gameObject()->SetActive(false);
    return picture;
}

UI::Image* AddPicture(const std::string& name, Rect rect, Color color, GameObject* parent) {
    auto* image = PlaceRect(name, rect, parent)->AddComponent<UI::Image>();
    image->color = color;
    return image;
}

UI::Text* AddLabel(const std::string& name, Rect rect, const std::string& text, int fontSize, GameObject* parent,
                   TextAnchor alignment) {
    auto* label = PlaceRect(name, rect, parent)->AddComponent<UI::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = Color{0.15f, 0.15f, 0.2f, 1.0f};
    return label;
}

UI::Button* AddButton(const std::string& name, Rect rect, const std::string& label, Color color, GameObject* parent) {
    UI::Image* background = AddPicture(name, rect, color, parent);
    auto* button = background->gameObject()->AddComponent<UI::Button>();
    UI::Text* text = AddLabel("Label", {0.0f, 0.0f, rect.width, rect.height}, label, 26, background->gameObject());
    text->color = Color::White();
    text->wrap = false;
    return button;
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
