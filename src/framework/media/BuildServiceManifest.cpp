/*
 * Loads the shipped build description: a missing text asset is an ordinary empty result, while
 * text that cannot be parsed leaves as an exception from Json::Read.
 */
#include "framework/media/BuildServiceManifest.h"

#include "Prelude.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/codec/Json.h"

namespace Tamsel {

std::optional<BuildServiceManifest> BuildServiceManifestLoader::Load() {
    const auto text = Resources::Load<TextAsset>("BuildServiceManifest");
    if (!text) {
        return std::nullopt;
    }
    return Json::Read<BuildServiceManifest>(text->Text(), Json::Dialect::Plain);
}

} // namespace Tamsel
