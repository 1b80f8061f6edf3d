#pragma once

#include "outgame/characters/skilltree/SkillTreeMain.h"
#include "ui/icons/items/UICoineCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class UIButtonObj;
class UICharaIcon;
class UIItemListSimple;
} // namespace Tamsel

namespace Tamsel::CharacterDetail::SkillAbility {
class CharacterAbilityInfoUI;
} // namespace Tamsel::CharacterDetail::SkillAbility

namespace Tamsel::SkillTree {

/// Asks whether to break the character's rarity: the character before and after, the ability it gains and the price.
class RarityBreakWindow : public AnimatorCtrl, public ISkillTreeInfoWindow {
    DESCRIBED(RarityBreakWindow, AnimatorCtrl);

public:
    NESTED_ENUM(Result, int32_t, None, Cancel, Decide);

    /// A character's icon with its level cap.
    struct CharaIconDisp {
        Ref<Node> _anchor;
        Ref<Text> _limitLv;
        Ref<UICharaIcon> _icon;

        void Show(int characterId, uint8_t dressId, Rarity rarity);

        RECORD(CharaIconDisp, _anchor, _limitLv);
    };

    /// The ability that the break brings, with its caption.
    struct AbilityDisp {
        Ref<CharacterDetail::SkillAbility::CharacterAbilityInfoUI> _ability;
        Ref<Text> _caption;

        RECORD(AbilityDisp, _ability, _caption);
    };

    Routine DispWindow(std::shared_ptr<StatusUICharaParamPack> pack);
    void Clear();
    void Close() override;
    Result ConfirmResult() const { return _confirmResult; }
    void SetBtnEnable(bool enable);
    bool DecideEnabled() const;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    bool CloseRequest();
    void InitDisplay(const StatusUICharaParamPack& pack);

    Ref<UIItemListSimple> _needItemsUI;
    UICoineCtrl _coine;
    CharaIconDisp _befor;
    CharaIconDisp _after;
    AbilityDisp _ability;
    Ref<UIButtonObj> _decideBtn;
    UIButtonCtrl _closeBtn;
    Result _confirmResult = Result::None;
};

} // namespace Tamsel::SkillTree
