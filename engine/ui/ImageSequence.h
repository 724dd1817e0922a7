#pragma once
// Still pictures shown one after another at a fixed rate (flip-book animations). The pictures are
// shown as they are, never copied: made for the sequence and held by it, or asked for each time
// they are shown from whoever keeps them (the app's art library, which may load one again).
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/FrameProvider.h"

namespace Engine::UI {

class ImageSequence : public FrameProvider {
public:
    // Frame i of `count`, asked for when it is shown; nullptr leaves the frame shown before.
    using PictureOf = std::function<std::shared_ptr<Texture>(size_t index)>;
    ImageSequence(size_t count, int width, int height, PictureOf pictureOf, float framesPerSecond);
    // Pictures made for this sequence alone; frames are the size of the first.
    ImageSequence(std::vector<Engine::Image> frames, float framesPerSecond);

    float duration() const override;
    int width() const override { return _width; }
    int height() const override { return _height; }
    bool showsPictures() const override { return true; }
    std::shared_ptr<Texture> Picture(float t) const override;

private:
    size_t _count;
    int _width;
    int _height;
    PictureOf _pictureOf;
    float _framesPerSecond;
};

}  // namespace Engine::UI
