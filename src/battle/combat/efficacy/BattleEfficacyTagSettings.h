#pragma once

#include "Prelude.h"
#include "battle/combat/efficacy/EfficacyTags.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel::Battle::Combat {

/// One tag of a description: its text in a frame that shows the side it concerns.
class BattleEfficacyTagUI final : public Component {
    DESCRIBED(BattleEfficacyTagUI, Component);

public:
    void SetText(std::string_view text);

    /// Nothing without a frame image.
    void SetFrame(std::shared_ptr<const Sprite> frame);

private:
    Ref<Engine::Text> _text;
    Ref<Engine::Image> _frame;
};

/// Lays a description's tags out as framed labels under an anchor.
class BattleEfficacyTagSettings final : public Asset {
    DESCRIBED(BattleEfficacyTagSettings, Asset);

public:
    struct Frame {
        BattleTargetTag target = BattleTargetTag::Party;
        std::shared_ptr<const Sprite> frame;

        RECORD(Frame, target, frame);
    };

    /// Destroys every label under the anchor.
    void Clear(const Ref<Node>& anchor) const;

    /// A label for each tag in order, then the anchor's layout anew.
    void MakeUITags(const std::vector<std::shared_ptr<EfficacyTagNode>>& tags, const Ref<Node>& anchor) const;
    Ref<BattleEfficacyTagUI> MakeUITag(const EfficacyTagNode& tag, const Ref<Node>& anchor) const;

    /// Asks the anchor's layout to be rebuilt, so that new labels take their places.
    static void RePaint(const Ref<Node>& anchor);

    /// The sprite of the first frame of that side, or none.
    std::shared_ptr<const Sprite> FidnFrame(BattleTargetTag target) const;

    Ref<Node> _node;
    std::vector<Frame> _frames;
};

} // namespace Tamsel::Battle::Combat
