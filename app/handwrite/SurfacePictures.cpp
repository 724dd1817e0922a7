#include "app/handwrite/SurfacePictures.h"

#include <algorithm>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/vector/Canvas.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

namespace {

using Engine::Vector::Rgba;

constexpr Rgba PAPER = Rgba::FromBytes(255, 255, 255);
constexpr Rgba FRAME = Rgba::FromBytes(0xB8, 0xAC, 0x96);
constexpr Rgba CROSS = Rgba::FromBytes(0xD9, 0xCF, 0xBE);

std::shared_ptr<Engine::Texture> ToTexture(const Engine::Vector::Canvas& canvas, const char* name) {
    Engine::Image image(canvas.width(), canvas.height());
    canvas.CopyRgba(std::span<uint8_t>(image.data(), image.pitch() * image.height()), image.pitch());
    return Engine::Texture::FromImage(std::move(image), name);
}

}  // namespace

std::shared_ptr<Engine::Texture> SurfacePictures::PracticePaper(int width, int height) {
    width = std::max(width, 8);
    height = std::max(height, 8);
    Engine::Vector::Canvas canvas(width, height);
    canvas.Clear(PAPER);
    const int side = std::min(width, height);
    const double frame = std::max(2.0, side * 0.006);
    const double cross = std::max(1.5, side * 0.004);
    canvas.DrawLine({width / 2.0, frame}, {width / 2.0, height - frame}, cross, CROSS, true);
    canvas.DrawLine({frame, height / 2.0}, {width - frame, height / 2.0}, cross, CROSS, true);
    canvas.StrokeRect(frame / 2.0, frame / 2.0, width - frame, height - frame, frame, FRAME);
    return ToTexture(canvas, "practice paper");
}

std::shared_ptr<Engine::Texture> SurfacePictures::Disc(int diameter) {
    diameter = std::max(diameter, 4);
    Engine::Vector::Canvas canvas(diameter, diameter);
    canvas.FillCircle({0.5, 0.5}, 0.5, PAPER);
    return ToTexture(canvas, "guide marker");
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
