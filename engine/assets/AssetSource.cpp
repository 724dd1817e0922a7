#include "engine/assets/AssetSource.h"

#include "engine/log/Log.h"

namespace Engine {

void AssetSource::ReportWrongType(std::string_view assetName, AssetKind kind) const {
    Log::Error("The {0} \"{1}\" of {2} was asked for as another type than its decoder makes", AssetKindName(kind), assetName,
               Describe());
}

}  // namespace Engine
