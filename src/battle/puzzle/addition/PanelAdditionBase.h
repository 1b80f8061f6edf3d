#pragma once

#include "battle/puzzle/addition/IPanelAddition.h"
#include "masterdata/enums/PanelEnums.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Battle::Puzzle {

/// The rules of one kind of cover, from the panel skin.
struct PanelAdditionParam {
    /// A template whose root is a PanelAdditionBase.
    Ref<Node> Prefab;
    bool Tappable = false;
    bool Linkable = false;
    bool Caughtable = false;
    bool Peg = false;
    /// The flag that a link's or an explosion's ignored kinds are tested against.
    PanelAdditionalKind Kind = PanelAdditionalKind::None;

    RECORD(PanelAdditionParam, Prefab, Tappable, Linkable, Caughtable, Peg, Kind);
};

/// A cover over a panel: while it has durability it takes links and explosion hits in place of the panel, losing a
/// point for each, and at zero it plays its breaking animation and leaves.
class PanelAdditionBase : public AnimatorCtrl, public IPanelAddition {
    DESCRIBED(PanelAdditionBase, AnimatorCtrl);

public:
    struct DurabilityAnime {
        int Border = 0;
        std::string AnimationName;

        RECORD(DurabilityAnime, Border, AnimationName);
    };

    bool Tappable() const override { return !Valid() || Param.Tappable; }
    bool Linkable() const override { return !Valid() || Param.Linkable; }
    bool Caughtable() const override { return !Valid() || Param.Caughtable; }
    bool Peg() const override { return Valid() && Param.Peg; }
    bool Valid() const override { return _durability > 0; }
    bool IsIncludedLinkCount() const override { return !Valid(); }
    bool ReactLink(PanelAdditionalKind ignored, bool emulate) override;
    bool ReactCaught(PanelAdditionalKind ignored) override;

    void Ready(const PanelAdditionParam& param, int durability);
    void PlayDurability(int durability);

    /// One hit: true while the cover was valid.
    bool React();
    void Close();

    /// The state that shows a durability; empty without entries.
    const std::string& Find(int durability) const;
    int Durability() const { return _durability; }

    PanelAdditionParam Param;
    Action<Ref<PanelAdditionBase>> OnAdditionDesable;

protected:
    void WhenDestroyed() override;

private:
    std::vector<DurabilityAnime> _animations;
    int _durability = 0;
};

} // namespace Tamsel::Battle::Puzzle
