#include <gtest/gtest.h>

#include "engine/bridge/BridgeRegistry.h"
#include "engine/log/Log.h"

namespace {

class EchoObject : public Engine::BridgeObject {
public:
    std::string Call(std::string_view method, std::span<const Engine::BridgeArgument> arguments) override {
        std::string text(method);
        for (const auto& argument : arguments) {
            text += ":";
            text += std::holds_alternative<int>(argument) ? std::to_string(std::get<int>(argument))
                                                          : std::get<std::string>(argument);
        }
        return text;
    }
};

TEST(BridgeRegistry, ConstructsARegisteredClassAndCallsItByName) {
    Engine::BridgeRegistry::Register("test.Echo", [] { return std::make_unique<EchoObject>(); });
    auto object = Engine::BridgeRegistry::Construct("test.Echo");
    ASSERT_NE(object, nullptr);
    const std::vector<Engine::BridgeArgument> arguments = {3, std::string("x")};
    EXPECT_EQ(object->Call("AddPoint", arguments), "AddPoint:3:x");
    EXPECT_EQ(object->Call("Clear"), "Clear");
    Engine::BridgeRegistry::Unregister("test.Echo");
    EXPECT_FALSE(Engine::BridgeRegistry::IsRegistered("test.Echo"));
}

TEST(BridgeRegistry, AnUnknownClassOrAFactoryThatMakesNothingGivesNullAndALogLine) {
    Engine::LogCapture capture;
    EXPECT_EQ(Engine::BridgeRegistry::Construct("test.Missing"), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Bridge class not found: test.Missing"));

    Engine::BridgeRegistry::Register("test.Null", [] { return std::unique_ptr<Engine::BridgeObject>(); });
    EXPECT_EQ(Engine::BridgeRegistry::Construct("test.Null"), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "test.Null could not be constructed"));
    Engine::BridgeRegistry::Unregister("test.Null");
}

TEST(BridgeRegistry, ALaterRegistrationReplacesTheEarlierOne) {
    struct Named : Engine::BridgeObject {
        explicit Named(std::string n) : name(std::move(n)) {}
        std::string Call(std::string_view, std::span<const Engine::BridgeArgument>) override { return name; }
        std::string name;
    };
    Engine::BridgeRegistry::Register("test.Swap", [] { return std::make_unique<Named>("first"); });
    Engine::BridgeRegistry::Register("test.Swap", [] { return std::make_unique<Named>("second"); });
    EXPECT_EQ(Engine::BridgeRegistry::Construct("test.Swap")->Call("Any"), "second");
    Engine::BridgeRegistry::Unregister("test.Swap");
}

}  // namespace
