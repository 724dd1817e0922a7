#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {

Sequence Sequence::Create() {
    auto core = NewCore(0.0f);
    core->isSequence = true;
    core->ease = Ease::Linear;
    return Sequence(std::move(core));
}

bool Sequence::IsOpen() const {
    if (!_core) return false;
    if (_core->started) {
        Log::Error("A sequence can't be changed once it has started; the change is ignored.");
        return false;
    }
    return true;
}

bool Sequence::CanChange(const Tween& tween) const {
    if (!IsOpen()) return false;
    const auto& added = tween._core;
    if (!added || added == _core) return false;
    if (added->started || added->inSequence || added->killed) {
        Log::Error("Only a tween that has not started and is in no sequence can join a sequence; it is ignored.");
        return false;
    }
    return true;
}

void Sequence::Add(double start, const Tween& tween) {
    auto added = tween._core;
    if (added->loops < 0) {
        Log::Warning("A tween that loops for ever can't play in a sequence; it plays once.");
        added->loops = 1;
    }
    added->inSequence = true;
    _core->children.push_back({start, added});
    _core->lastStart = start;
    double end = start + added->FullDuration();
    _core->sequenceEnd = std::max(_core->sequenceEnd, end);
    _core->duration = std::max(_core->duration, end);
}

Sequence& Sequence::Append(Tween tween) {
    if (CanChange(tween)) Add(_core->sequenceEnd, tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (CanChange(tween)) Add(_core->lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (CanChange(tween)) Add(std::max(0.0f, atSeconds), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (IsOpen()) {
        _core->sequenceEnd += std::max(0.0f, seconds);
        _core->duration = std::max(_core->duration, _core->sequenceEnd);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    if (_core) InsertCallback(static_cast<float>(_core->sequenceEnd), std::move(call));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> call) {
    if (!IsOpen()) return *this;
    double at = std::max(0.0f, atSeconds);
    _core->callbacks.push_back({at, std::move(call)});
    _core->duration = std::max(_core->duration, at);
    return *this;
}

}  // namespace Engine
