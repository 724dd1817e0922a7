#include "app/progress/Content.h"

#include "app/progress/OrderGenerator.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

using Utilities::KanjiOrder::OrderGenerator;

Content::Content(int gradeId, int id) : gradeId(gradeId), id(id), _name(NameOf(id)) {
    const auto& lists = OrderGenerator::KANJI_ORIGIN();
    if (gradeId < 0 || gradeId >= static_cast<int>(lists.size())) {
        Engine::Log::Error("No kanji list for grade {0}: content {1} has no lessons", gradeId, id);
        return;
    }
    const int count = LessonCount(static_cast<int>(lists[gradeId].size()));
    lessons.reserve(count);
    for (int i = 0; i < count; ++i) lessons.emplace_back(gradeId, id, i);
}

int Content::LessonCount(int kanjiCount) {
    return kanjiCount / Lesson::KANJI_PER_LESSON + (kanjiCount % Lesson::KANJI_PER_LESSON != 0 ? 1 : 0);
}

std::string Content::NameOf(int id) {
    switch (id) {
        case 0: return "Renshuu";
        case 1: return "Kanji Kakunin";
        case 2: return "Yomigana";
        default: return "Default Content";
    }
}

float Content::GetProgress() const {
    if (lessons.empty()) return 0.0f;
    float sum = 0.0f;
    for (const Lesson& lesson : lessons) sum += lesson.GetProgress();
    return sum / static_cast<float>(lessons.size());
}

JsonFields::OrderedJson Content::ToJsonValue() const {
    JsonFields::OrderedJson object;
    object["_name"] = _name;
    object["lessons"] = JsonFields::WriteArray(lessons);
    return object;
}

bool Content::ReadJson(const JsonFields::Json& object, Content& content) {
    return JsonFields::Read(object, "_name", content._name) &&
           JsonFields::ReadArray(object, "lessons", content.lessons, Lesson::ReadJson);
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
