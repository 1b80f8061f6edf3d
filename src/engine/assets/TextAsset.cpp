/*
 * Registers the decoder for raw text entries, which copies the bytes because the view ends with
 * the call, and describes the field.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/reflect/Describe.h"

namespace Engine {
namespace {

const AssetDecoder decoder(&TextAsset::StaticType, [](std::string_view bytes) -> std::shared_ptr<Asset> {
    return std::make_shared<TextAsset>(std::string(bytes));
});

} // namespace

DESCRIBE(TextAsset) {
    FIELDS(_text);
}

} // namespace Engine
