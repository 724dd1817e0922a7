#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace Engine {
namespace {

class Shape : public Component {};
class Square : public Shape {};
class Label : public Component {};
// A second base puts the part asked for away from the Component part.
class Tagged {
public:
    virtual ~Tagged() = default;
    int tag = 7;
};
class TaggedShape : public Shape, public Tagged {};
class TaggedSquare : public TaggedShape {};
// Enough types to clash in the remembered answers.
template <int N>
class Numbered : public Component {};

class ComponentCastTest : public Testing::EngineTest {};

template <int... N>
void AddNumbered(GameObject* object, std::integer_sequence<int, N...>) {
    (object->AddComponent<Numbered<N>>(), ...);
}

// Asked again and again in any order, for any type, the answer is dynamic_cast's.
TEST_F(ComponentCastTest, EveryAnswerIsDynamicCasts) {
    GameObject* object = GameObject::Create("Parts");
    object->AddComponent<Shape>();
    object->AddComponent<Square>();
    object->AddComponent<Label>();
    object->AddComponent<TaggedShape>();
    object->AddComponent<TaggedSquare>();
    AddNumbered(object, std::make_integer_sequence<int, 150>{});
    const std::vector<Component*> parts = object->GetComponents<Component>();
    ASSERT_EQ(parts.size(), 155u);
    // Each asks one type of a part and tells whether the answer is dynamic_cast's.
    const std::vector<std::function<bool(Component*)>> asks{
        [](Component* c) { return ComponentCast<Shape>(c) == dynamic_cast<Shape*>(c); },
        [](Component* c) { return ComponentCast<Square>(c) == dynamic_cast<Square*>(c); },
        [](Component* c) { return ComponentCast<Label>(c) == dynamic_cast<Label*>(c); },
        [](Component* c) { return ComponentCast<Tagged>(c) == dynamic_cast<Tagged*>(c); },
        [](Component* c) { return ComponentCast<const TaggedSquare>(c) == dynamic_cast<const TaggedSquare*>(c); },
        [](Component* c) { return ComponentCast<Numbered<3>>(c) == dynamic_cast<Numbered<3>*>(c); },
        [](Component* c) { return ComponentCast<Component>(c) == c; },
    };
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < parts.size(); ++i) {
            for (size_t a = 0; a < asks.size(); ++a) EXPECT_TRUE(asks[a](parts[i])) << "part " << i << ", ask " << a;
        }
    }
    EXPECT_EQ(ComponentCast<Shape>(nullptr), nullptr);
}

TEST_F(ComponentCastTest, ObjectsFindTheirPartsThroughIt) {
    GameObject* object = GameObject::Create("Parts");
    object->AddComponent<Label>();
    auto* square = object->AddComponent<TaggedSquare>();
    EXPECT_EQ(object->GetComponent<Shape>(), square);
    Tagged* tagged = object->GetComponent<Tagged>();
    ASSERT_EQ(tagged, static_cast<Tagged*>(square));
    EXPECT_EQ(tagged->tag, 7);
    EXPECT_EQ(object->GetComponents<Shape>().size(), 1u);
    EXPECT_EQ(object->GetComponent<Numbered<1>>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Tagged>(), static_cast<Tagged*>(square));
}

}  // namespace
}  // namespace Engine
