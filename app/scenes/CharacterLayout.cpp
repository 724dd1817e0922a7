#include "app/scenes/CharacterLayout.h"

#include "app/scenes/LayoutHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;

namespace {

// A part of the figure by its place in the figure's rectangle (0–1 of width and height).
void AddPart(const char* name, Engine::Vector2 min, Engine::Vector2 max, unsigned color, GameObject* parent) {
    GameObject* part = GameObject::Create(name, parent);
    part->transform().anchorMin = min;
    part->transform().anchorMax = max;
    part->transform().sizeDelta = {};
    part->AddComponent<Engine::UI::Image>()->color = ColorFromHex(color);
}

}  // namespace

GameObject* BuildCharacter(const std::string& name, GameObject* parent) {
    GameObject* character = GameObject::Create(name, parent);
    AddPart("Ear L", {0.12f, 0.72f}, {0.32f, 0.95f}, 0xC9502D, character);
    AddPart("Ear R", {0.68f, 0.72f}, {0.88f, 0.95f}, 0xC9502D, character);
    AddPart("Body", {0.05f, 0.0f}, {0.95f, 0.82f}, 0xE8663D, character);
    AddPart("Belly", {0.28f, 0.05f}, {0.72f, 0.4f}, 0xFBE3D6, character);
    AddPart("Eye L", {0.28f, 0.52f}, {0.38f, 0.66f}, 0x2B2B33, character);
    AddPart("Eye R", {0.62f, 0.52f}, {0.72f, 0.66f}, 0x2B2B33, character);
    AddPart("Cheek L", {0.14f, 0.42f}, {0.26f, 0.5f}, 0xF3A08A, character);
    AddPart("Cheek R", {0.74f, 0.42f}, {0.86f, 0.5f}, 0xF3A08A, character);
    AddPart("Mouth", {0.44f, 0.44f}, {0.56f, 0.48f}, 0x2B2B33, character);
    return character;
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
