#include "app/handwrite/KanjiHelper.h"

#include <string>

#include "app/content/StrokeGuideTemplate.h"
#include "app/ui/Palette.h"
#include "app/ui/ShapeTextures.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::KanjiHelpers {

using Engine::GameObject;

namespace {

// A marker centred on a point of the unit box (y down) of the square.
GameObject* AddMarker(GameObject* guide, const std::string& name, Engine::Vector2 unit, float diameter,
                      const std::shared_ptr<Engine::UI::Sprite>& disc, Engine::Color color) {
    GameObject* marker = GameObject::Create(name, guide);
    Engine::RectTransform& t = marker->transform();
    t.anchorMin = t.anchorMax = {unit.x, 1.0f - unit.y};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {0.0f, 0.0f};
    t.sizeDelta = {diameter, diameter};
    auto* image = marker->AddComponent<Engine::UI::Image>();
    image->sprite = disc;
    image->color = color;
    image->raycastTarget = false;
    return marker;
}

}  // namespace

KanjiHelper* KanjiHelper::Build(GameObject* square, const GradeData::StrokeGuideTemplate* guide, const std::string& kanjiName) {
    GameObject* object = GameObject::Create("Kanji Helper", square);
    object->transform().Stretch();
    // Under the ink layer: markers are drawn under the strokes.
    object->SetAsFirstSibling();
    auto* helper = object->AddComponent<KanjiHelper>();
    if (!guide) {
        Engine::Log::Error("There's no stroke guide for {0}; its strokes cannot be guided", kanjiName);
        return helper;
    }
    const float side = square ? square->transform().size().x : 0.0f;
    std::shared_ptr<Engine::UI::Sprite> disc;
    for (size_t i = 0; i < guide->steps.size(); ++i) {
        const auto& step = guide->steps[i];
        const float diameter = 2.0f * step.radius * side;
        // Markers are white discs tinted with the guide colours (start green, end vermilion, at 60 %
        // so the ink shows over them).
        if (!disc) disc = UI::ShapeTextures::RoundedRect({diameter, diameter}, {.radius = diameter / 2.0f});
        const std::string number = std::to_string(i + 1);
        helper->steps.push_back({AddMarker(object, "Step " + number + " Start", step.start, diameter, disc, UI::Palette::GUIDE_START),
                                 AddMarker(object, "Step " + number + " End", step.end, diameter, disc, UI::Palette::GUIDE_END), {},
                                 step.path});
    }
    // Hidden here, not when the object first wakes: the drill shows the first step while the guide
    // is still inactive, and a later wake would hide it again.
    helper->SetStep(-1);
    return helper;
}

void KanjiHelper::SetStep(int index) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const bool current = static_cast<int>(i) == index;
        if (GameObject* start = step.startPoint.get()) start->SetActive(current && !_noInstruction);
        if (GameObject* end = step.endPoint.get()) end->SetActive(current && !_noInstruction);
        if (GameObject* note = step.note.get()) note->SetActive(current && !_noLineInstruct);
        if (index == -1) step.SetRaycastOff();
    }
}

void KanjiHelper::SetHelperStatus(bool isNoInstruct, bool isNoLine) {
    _noInstruction = isNoInstruct;
    _noLineInstruct = isNoLine;
}

Step KanjiHelper::GetStepAt(int index) const {
    if (index < 0 || index >= static_cast<int>(steps.size())) {
        Engine::Log::Warning("The stroke guide has no step {0} ({1} steps)", index, steps.size());
        return {};
    }
    return steps[static_cast<size_t>(index)];
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiHelpers
