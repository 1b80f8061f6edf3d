#pragma once

#include "engine/reflect/Object.h"

namespace Engine {

/// A text, or any other bytes, as an asset.
class TextAsset final : public Asset {
    DESCRIBED(TextAsset, Asset);

public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

} // namespace Engine
