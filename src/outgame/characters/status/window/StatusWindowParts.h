#pragma once

#include "masterdata/icons/ItemIconCtrl.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/icons/Marks.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class IStatusUICharacterParamPack;
class IStatusUIParamPack;
class StatusUICharaParamPack;
class StatusUIEquipParamPack;
class UIAbilityDetail;
class UIBaseStatus;
class UIMainSkillDetail;
class UIStatusNumberBase;
} // namespace Tamsel

namespace Tamsel::Status {

/// Fills a panel from any status pack: its numbers, level, rarity and taps, and shows what another pack would change.
class StatusUI : public Component {
    DESCRIBED(StatusUI, Component);

public:
    static constexpr char DefaultLevelFormat[] = "{0:3} / {1}";

    virtual void Apply(const IStatusUIParamPack& param);
    /// The values shown stay as the base; `param` is what they would become.
    virtual void BeginDiff(const IStatusUIParamPack& param);
    virtual void EndDiff();

protected:
    Ref<UIBaseStatus> _status;
    UIRarityCtrl _rare;
    Ref<UIStatusNumberBase> _tap;
    Ref<Text> _level;
    std::string _levelFormat = DefaultLevelFormat;
};

/// A status panel that slides in and out, with the picture of the equipment it shows.
class StatusUIWindow : public StatusUI {
    DESCRIBED(StatusUIWindow, StatusUI);

public:
    bool IsPlaying() const;
    bool Displayed() const { return _displayed; }
    void SetDisplayed(bool displayed);
    void PlayIn(bool force);
    /// `closeOnly` leaves its node active.
    void PlayOut(bool closeOnly);
    void Open(const std::shared_ptr<StatusUICharaParamPack>& pack);
    void Open(const std::shared_ptr<StatusUIEquipParamPack>& pack);
    void ReleaseIcon();
    /// The equipment window picks its layout with "type".
    void SetValue(const std::string& paramName, int value);

private:
    void WhenCreated() override;
    void WhenDisabled() override { ReleaseIcon(); }
    void OnSwitchButton();

    Ref<AnimatorCtrl> _animaCtrl;
    UIButtonCtrl _btnCtrl;
    Ref<Text> _detailArrow;
    ItemIconCtrl _equipIcon;
    bool _displayed = false;
};

/// A character's main skill, its abilities with their level-up buttons, and its equipment's ability.
class StatusUIAbilitys : public Component {
    DESCRIBED(StatusUIAbilitys, Component);

public:
    void SetCharacter(const IStatusUICharacterParamPack& pack);
    void OnAbilityClick(int index);
    void Dispose() {}

    /// Hears the index of the ability whose button was tapped.
    Action<int> OnAbilityLevelUpClick;

private:
    void WhenCreated() override;

    Ref<UIMainSkillDetail> _skill;
    std::vector<Ref<UIAbilityDetail>> _abilitys;
    Ref<UIAbilityDetail> _equipAbility;
};

} // namespace Tamsel::Status
