#pragma once
// An OGG Vorbis tone made by the system's encoder (sox), for the audio tests; empty bytes when
// there is no encoder here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Engine::Testing {

inline std::vector<uint8_t> OggTone(float seconds) {
    const std::string path = ::testing::TempDir() + "/tone.ogg";
    const std::string command = "sox -q -n -r 22050 -c 1 " + path + " synth " + std::to_string(seconds) +
                                " sine 440 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace Engine::Testing
