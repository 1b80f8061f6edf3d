/*
 * Asks the player to confirm a skill or a plain question, or shows a skill's detail by its id, all
 * in one window. Each opener fills the texts, picks a pair of animation names and ends in Open,
 * which resets Result and plays the window in. The base class then calls OnOpend when the window
 * is fully open and OnClose when it starts to leave. The answer stays in Result for the caller to
 * read.
 */
#include "battle/presentation/windows/BattleUIPopConfirmWnd.h"

#include "battle/presentation/windows/MainSkillShown.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/details/UIMainSkillDetail.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIPopConfirmWnd) {
    OPTIONAL_FIELDS(BtnOk, BtnText, MainText);
    FIELDS(InName, OutName);
    type.States({"In", "Out", "SkillIn", "SkillOut", "MachinaIn", "MachinaOut"});
}

void BattleUIPopConfirmWnd::WhenCreated() {
    BattleUIWndBase::WhenCreated();
    BtnOk.SetListener(Bind(this, &Self::OnButtonOk));
}

Ref<UIMainSkillDetail> BattleUIPopConfirmWnd::Detail() const {
    return GetComponent<UIMainSkillDetail>();
}

void BattleUIPopConfirmWnd::OpenSkillConfirm(std::shared_ptr<const Combat::PCMainSkillData> skill, int remain,
                                             std::string_view btnText, bool enableCancel, bool valid,
                                             std::string_view whyNot) {
    ComponentEx::SetText(MainText, "");
    if (const auto detail = Detail()) {
        ShowMainSkill(*detail, skill, remain);
        // The reason is shown only where the player can back out; a forced confirmation goes ahead
        // anyway.
        if (!valid && enableCancel && !whyNot.empty()) {
            detail->ShowWhyNotReady(whyNot);
        }
    }
    // Both names must be set before Open, because PlayIn asks for the in-animation at once; the
    // out name is read later, in PlayOut.
    InName = "SkillIn";
    OutName = "SkillOut";
    ComponentEx::SetText(BtnText, btnText);
    BtnOk.SetEnable(false);
    // With enableCancel false the close button stays disabled, so a disabled confirm button would
    // leave the player no way out.
    _valid = valid || !enableCancel;
    Open(enableCancel);
}

void BattleUIPopConfirmWnd::OpenConfirm(std::string_view confirm, std::string_view btnText) {
    if (const auto detail = Detail()) {
        // A plain question shows no skill.
        detail->SetName("");
        detail->SetCaption("");
        detail->SetSkillTurn("");
    }
    InName = "In";
    OutName = "Out";
    ComponentEx::SetText(MainText, confirm);
    ComponentEx::SetText(BtnText, btnText);
    BtnOk.SetEnable(false);
    _valid = true;
    Open(true);
}

void BattleUIPopConfirmWnd::OpenMachinaDetail(int skillId) {
    if (const auto detail = Detail()) {
        detail->Set(skillId);
    }
    InName = "MachinaIn";
    OutName = "MachinaOut";
    Open(true);
}

void BattleUIPopConfirmWnd::Open(bool enableCancel) {
    // Every opening starts unanswered, so that a window closed while it still plays in cannot repeat an old Yes.
    Result = ConfirmResult::Cancel;
    PlayIn(enableCancel);
}

void BattleUIPopConfirmWnd::OnOpend() {
    Result = ConfirmResult::Cancel;
    BtnOk.SetEnable(_valid);
}

void BattleUIPopConfirmWnd::OnClose() {
    BtnOk.SetEnable(false);
}

void BattleUIPopConfirmWnd::OnButtonOk() {
    PlayOut();
    Result = ConfirmResult::Yes;
}

// PlayOut does not touch Result, and closing during the in-animation drops the pending OnOpend, so
// the answer given here is not reset to Cancel until the next opening.
void BattleUIPopConfirmWnd::OnResult(ConfirmResult result) {
    PlayOut();
    Result = result;
}

} // namespace Tamsel::Battle::Presentation
