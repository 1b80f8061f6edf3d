#pragma once

#include "Prelude.h"
#include "masterdata/enums/BuffEnums.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel::Battle::Presentation {

/// The words that float up over a unit when a buff lands on it or is blocked.
class BuffTextEffect final : public AnimatorCtrl {
    DESCRIBED(BuffTextEffect, AnimatorCtrl);

public:
    void SetIcon(std::string_view icon);
    void SetText(std::string_view text);
    void SetColor(Color color);
    BuffCategory Category = BuffCategory::None;
    /// "Up" for a buff, "Down" for a debuff, "Block" for none and "Pop" for any other.
    void Pop();

private:
    Ref<Text> _icon;
    Ref<Text> _text;
};

/// The icon of one kind of buff.
class BuffUIIcon final : public Component {
    DESCRIBED(BuffUIIcon, Component);

public:
    void SetIcon(std::shared_ptr<const Sprite> sprite);
    BuffKind Kind = BuffKind::None;

private:
    Ref<Image> _icon;
};

} // namespace Tamsel::Battle::Presentation
