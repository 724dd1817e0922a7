#include "engine/assets/AssetKind.h"

namespace Engine {

namespace {

struct KindInfo {
    AssetKind kind;
    std::string_view extension;
    std::string_view name;
};

// Longer extensions first, so "x.anim.json" is not taken for a plain ".json".
constexpr KindInfo KINDS[] = {
    {AssetKind::AnimationTemplate, ".anim.json", "stroke animation template"},
    {AssetKind::GuideTemplate, ".guide.json", "stroke guide template"},
    {AssetKind::Image, ".png", "image"},
    {AssetKind::Clip, ".ogg", "clip"},
};

const KindInfo& InfoOf(AssetKind kind) {
    for (const KindInfo& info : KINDS)
        if (info.kind == kind) return info;
    return KINDS[0];
}

}  // namespace

std::string_view AssetExtension(AssetKind kind) { return InfoOf(kind).extension; }

std::string_view AssetKindName(AssetKind kind) { return InfoOf(kind).name; }

std::optional<AssetKind> AssetKindOf(std::string_view entryName) {
    for (const KindInfo& info : KINDS)
        if (entryName.size() > info.extension.size() && entryName.ends_with(info.extension)) return info.kind;
    return std::nullopt;
}

}  // namespace Engine
