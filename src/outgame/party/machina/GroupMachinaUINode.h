#pragma once

#include "Prelude.h"
#include "battle/presentation/result/IMachinaCard.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
struct UserGroupMachina;
class UIGaugeCtrlBase;
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {
class BattleEfficacyTagSettings;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Party {

using EfficacyTags = std::shared_ptr<const Battle::Combat::BattleEfficacyTagSettings>;

/// The card of one machina, drawn from the owned record alone; without one it shows that none is set.
class GroupMachinaUINode final : public Component, public IMachinaCard {
    DESCRIBED(GroupMachinaUINode, Component);

public:
    void Init(std::shared_ptr<const UserGroupMachina> machina, EfficacyTags tags);
    void ShowOwned(std::shared_ptr<const UserGroupMachina> machina) override { Init(std::move(machina), nullptr); }
    void SetFocusd(bool focused);

    /// Made on first use.
    const Ref<UIItemIcon>& ItemIcon();

private:
    Ref<Text> _machinaName;
    Ref<Text> _caption;
    Ref<Text> _skillName;
    Ref<Text> _skillCaption;
    Ref<Text> _needs;
    Ref<Text> _exp;
    Ref<UIGaugeCtrlBase> _expGauge;
    Ref<Node> _focusScreen;
    Ref<UIItemIcon> _itemIconPrefab;
    Ref<Node> _iconAnchor;
    Ref<Node> _skillTagAnchor;
    Ref<UIItemIcon> _itemIcon;
    Ref<Node> _noData;
};

/// Redraws the skill tags of a machina's skill under `anchor`: the old ones always go, the new ones need a skill.
void ShowMachinaSkillTags(const Ref<Node>& anchor, const EfficacyTags& tags, int skillId);

} // namespace Tamsel::Party
