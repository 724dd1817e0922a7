#pragma once
#include "engine/core/Scene.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

// The scene "Lesson Drill": the practice drill of one lesson, loaded over the lesson tabs or the
// kanji check.
void BuildLessonDrill(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
