#pragma once

#include "engine/reflect/Object.h"

#include <string_view>

namespace Engine {

/// Teaches the engine a kind of asset that is stored in a format of its own (a picture, a sound sheet) rather than
/// as described fields. Declare one beside the asset's class:
///     const AssetDecoder decoder(&Texture::StaticType, &DecodeTexture);
/// The function throws for bytes that it cannot read. They do not outlive the call.
class AssetDecoder {
public:
    using Decode = std::shared_ptr<Asset> (*)(std::string_view bytes);

    AssetDecoder(const TypeInfo& (*type)(), Decode decode);

    /// Null when that type has none.
    static Decode For(const TypeInfo& type);
};

} // namespace Engine
