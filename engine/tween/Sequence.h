#pragma once
// Tweens played on one timeline:
//
//   Sequence::Create()
//       .Append(Tweens::Move(body, activePos, 0.4f))      // after what is there
//       .Join(Tweens::Fade(getAlpha, setAlpha, 1, 0.4f))   // at the same time as the last one
//       .AppendInterval(0.5f)
//       .AppendCallback([this] { ShowStars(); })
//       .Insert(0.1f, Tweens::Scale(badge, 1.2f, 0.2f))     // at 0.1 s from the start
//       .OnComplete([this] { OnEndAnim(); });
//
// Only tweens that have not started yet (made in this frame) can be added, and only before the
// sequence starts. A tween in a sequence is played by it, not on its own; nested tweens must
// not loop for ever.
#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    static Sequence Create();

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float atSeconds, std::function<void()> call);

private:
    using Tween::Tween;
    bool IsOpen() const;
    bool CanChange(const Tween& tween) const;
    void Add(double start, const Tween& tween);
};

}  // namespace Engine
