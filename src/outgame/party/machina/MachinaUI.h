#pragma once

#include "masterdata/table/Rows.h"
#include "outgame/party/machina/GroupMachinaUINode.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Image;
class Slider;
} // namespace Engine

namespace Tamsel {
struct GroupMachinaMaster;
} // namespace Tamsel

namespace Tamsel::Party {

/// A party's machina with its level and experience, worked out once from its record.
class MachinaModel {
public:
    explicit MachinaModel(std::shared_ptr<const UserGroupMachina> machina);

    int MachinaId() const;
    int Exp() const;
    std::string Name() const;
    float ExpRatio() const;

    int Level = 1;
    int PrevExp = 0;
    int NextExp = 0; ///< Below 1 at the last level.
    int NeedsPanelCount = 0;

private:
    std::shared_ptr<const UserGroupMachina> _machina;
    Row<GroupMachinaMaster> _master;
};

/// The machina slot of the party list.
class MachinaUI final : public Component {
    DESCRIBED(MachinaUI, Component);

public:
    void Dispose();

    Ref<Image> Icon;
    Ref<UIItemIcon> MachinaIcon;
    UIButtonCtrl MachinaButton;
    Ref<Text> NameText;
    Ref<Text> LevelValueText;
    Ref<Text> NeedsPanelCountText;
    Ref<Text> CurrentExpValueText;
    Ref<Text> SlashText;
    Ref<Text> NextExpValueText;
    Ref<Slider> ExpGauge;
    Ref<Node> NoData;
    UIButtonCtrl NoDataButton;
    Ref<Node> SkillTagAnchor;
};

/// Copies a machina model into its slot.
struct MachinaUIRefrector {
    static void Refrect(MachinaUI& view, const std::shared_ptr<const MachinaModel>& model, const EfficacyTags& tags);
};

} // namespace Tamsel::Party
