#pragma once
// Every engine test starts from an empty world on the fixed clock and leaves one behind.
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

namespace Engine::Testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::Reset(); }
    void TearDown() override { FrameLoop::Reset(); }
};

}  // namespace Engine::Testing
