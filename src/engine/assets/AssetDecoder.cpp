/*
 * Keeps a process-wide list of type and function pairs, which grows as AssetDecoder objects are
 * constructed and is searched by exact type.
 */
#include "engine/assets/AssetDecoder.h"

#include "engine/reflect/TypeInfo.h"

namespace Engine {
namespace {

std::vector<std::pair<TypeGetter, AssetDecoder::Decode>>& Registered() {
    // A local static is made on first use, so decoders that are globals of other source files can
    // register in whatever order those are initialised.
    static std::vector<std::pair<TypeGetter, AssetDecoder::Decode>> registered;
    return registered;
}

} // namespace

AssetDecoder::AssetDecoder(TypeGetter type, Decode decode) {
    Registered().emplace_back(type, decode);
}

AssetDecoder::Decode AssetDecoder::For(const TypeInfo& type) {
    for (const auto& [decodedType, decode] : Registered()) {
        // Types are compared by address, so a derived class does not inherit its base's decoder,
        // and the first one registered wins.
        if (&decodedType() == &type) {
            return decode;
        }
    }
    return nullptr;
}

} // namespace Engine
