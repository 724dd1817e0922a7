#pragma once
// "Surface Lab": a developer scene used only by tests and scripts (kanji-drill --scene "Surface
// Lab"). It puts every kind of writing surface on one page, each wired as its game wires it:
//
//   Kakunin Surface  kanji check: recognizes what is written (direct mode) after the pause
//   Renshuu Surface  practice: the stroke guide of the lab kanji, five passes
//   Exam Surface     test: recognizes kana (candidate mode), one character at a time
//   Nametag Surface  free drawing, over the name-tag frame
//
// with labels "Kakunin Answer", "Exam Answer" and "Guide Status" showing what happened.
#include <string_view>

namespace Engine {
class Scene;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

constexpr std::string_view SURFACE_LAB_SCENE = "Surface Lab";
// The lab's kanji for guided practice: its data index in the grade's official order.
constexpr int SURFACE_LAB_KANJI_INDEX = 0;

void BuildSurfaceLab(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
