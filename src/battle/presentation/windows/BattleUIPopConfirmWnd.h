#pragma once

#include "battle/presentation/windows/BattleUIWndBase.h"

#include <memory>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class UIMainSkillDetail;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {
class PCMainSkillData;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {

ENUM(ConfirmResult, int32_t, None, Yes, No, Cancel);

/// The one question window of the battle: a main skill's activation, skipping the rest of a turn, or a team skill's
/// detail. Its answer is Cancel until the confirm button is pressed.
class BattleUIPopConfirmWnd final : public BattleUIWndBase {
    DESCRIBED(BattleUIPopConfirmWnd, BattleUIWndBase);

public:
    /// Asks for the skill; with `enableCancel` false the player must confirm, and may whatever `valid` says.
    /// `whyNot`, when not empty, says why a skill that is not valid cannot be used although it is charged.
    void OpenSkillConfirm(std::shared_ptr<const Combat::PCMainSkillData> skill, int remain, std::string_view btnText,
                          bool enableCancel, bool valid, std::string_view whyNot = {});
    void OpenConfirm(std::string_view confirm, std::string_view btnText);
    void OpenMachinaDetail(int skillId);

    ConfirmResult Result = ConfirmResult::None;

    /// Plays the window out with that answer.
    void OnResult(ConfirmResult result);
    void SetBtnsEnable(bool enable) { BtnOk.SetEnable(enable); }

    UIButtonCtrl BtnOk;
    Ref<Text> BtnText;
    Ref<Text> MainText;
    std::string InName = "In";
    std::string OutName = "Out";

private:
    void WhenCreated() override;
    std::string InAnimationName() const override { return InName; }
    std::string OutAnimationName() const override { return OutName; }
    void OnOpend() override;
    void OnClose() override;

    void Open(bool enableCancel);
    void OnButtonOk();
    Ref<UIMainSkillDetail> Detail() const;

    bool _valid = false;
};

} // namespace Tamsel::Battle::Presentation
