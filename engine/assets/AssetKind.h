#pragma once
// The kinds of asset an archive holds, told apart by the entry's extension.
#include <optional>
#include <string_view>

namespace Engine {

enum class AssetKind {
    Image,              // NAME.png
    Clip,               // NAME.ogg
    AnimationTemplate,  // NAME.anim.json (stroke animation template)
    GuideTemplate,      // NAME.guide.json (stroke guide template)
};

inline constexpr AssetKind ALL_ASSET_KINDS[] = {AssetKind::Image, AssetKind::Clip, AssetKind::AnimationTemplate,
                                                AssetKind::GuideTemplate};

// The extension of the kind, with its dot: ".png", ".ogg", ".anim.json", ".guide.json".
std::string_view AssetExtension(AssetKind kind);
// The kind of an entry by its file name's ending; nullopt for an entry of no known kind.
std::optional<AssetKind> AssetKindOf(std::string_view entryName);
std::string_view AssetKindName(AssetKind kind);

}  // namespace Engine
