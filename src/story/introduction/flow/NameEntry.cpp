/*
 * Gets a name from the new player, has the server keep it, then asks about the prologue and speaks
 * the closing lines. NameEntryProcess::Run sets the order and opens the two windows in turn. Its
 * waits end on flags that other calls set: button clicks, taps seen in OnUpdate, and the ends of
 * animations. The name window repeats its round until an attempt ends as Kept, and both the
 * request's callbacks and OnRefused write that attempt's outcome into one shared Result.
 */
#include "story/introduction/flow/NameEntry.h"

#include "api/measure/AdjustWrapper.h"
#include "api/measure/TapjoyWrapper.h"
#include "app/main/GameMainManager.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "masterdata/text/LangTextManager.h"
#include "story/introduction/characters/CharacterModel.h"
#include "story/introduction/flow/IntroductionUIController.h"
#include "story/introduction/stage/ScreenUI.h"
#include "story/introduction/stage/TouchController.h"
#include "story/talk/TalkUI.h"
#include "userdata/TutorialManager.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Introduct {
namespace {

constexpr float FadeSeconds = 0.5f;

// The error code table comes first, and the common texts serve only when it gives an empty text
// for the key.
std::string ErrorText(const std::string& key) {
    const std::string text = LangTextManager::Text(TamselDefine::ErrorCode, key);
    return text.empty() ? GameMainManager::GetCommonTxt(key) : text;
}

} // namespace

DESCRIBE(NameEntryUI) {
    FIELDS(_animator, _inputField, _okButton);
    type.States("_animator", {AnimationNameOpen, AnimationNameClose});
    METHODS(OnAnimationEnd);
}

DESCRIBE(ProloguePlayConfirmWindow) {
    FIELDS(_yesButton, _noButton, _animator);
}

void NameEntryUI::Init() {
    Owner().SetActive(false);
    _okButton->OnClick.Set(Bind(this, [this] { OnPush(); }));
}

// Only the end of the closing animation counts. It hides the window and releases the last wait of
// ShowAndWaitInput.
void NameEntryUI::OnAnimationEnd(std::string animationName) {
    if (animationName == AnimationNameClose) {
        Owner().SetActive(false);
        _finished = true;
    }
}

// Writing Refused through the shared result ends the wait in ShowAndWaitInput. False means that no
// name was under way, so the error belongs to something else.
bool NameEntryUI::OnRefused() {
    if (!IsSending()) {
        return false;
    }
    *_result = Result::Refused;
    return true;
}

Routine NameEntryUI::ShowAndWaitInput() {
    Owner().SetActive(true);
    _finished = false;
    _animator->Play(AnimationNameOpen);
    while (true) {
        _inputField->Focus();
        // Cleared in each round, or the press that sent the last name would send the next one at
        // once.
        _isOk = false;
        co_await Until([this] { return _isOk; });

        // Each attempt has its own Result, which its callbacks hold too. A late callback therefore
        // writes to its own attempt and cannot change the outcome of the next.
        const auto result = std::make_shared<Result>(Result::Sending);
        _result = result;
        const Ref<GameMainManager> main = GameMainManager::Instance();
        main->SetNowLoading(true);
        co_await main->UserData()->UpdateUserName(
            _inputField->GetText(), [result] { *result = Result::Kept; },
            [result] {
                // A refusal noted by OnRefused must stand. Overwritten with Failed, it would bring
                // up the connection message as well.
                if (*result == Result::Sending) {
                    *result = Result::Failed;
                }
            });
        co_await Until([result] { return *result != Result::Sending; });
        main->SetNowLoading(false);
        _result = nullptr;
        if (*result == Result::Kept) {
            break;
        }
        // A refusal has shown the server's reason already; an answer without a name says that the connection failed.
        if (*result == Result::Failed) {
            co_await main->ShowDialogOK("", ErrorText("NetWorkError"));
        }
    }
    AdjustWrapper::TrackEvent(AdjustStatus::NickNameEnd);
    TapjoyWrapper::TrackEventNewUser(TapjoyStatus::NickNameEnd);
    // The laboratory's music goes on under the prologue's question and the closing lines; a story that follows
    // brings its own.
    _animator->Play(AnimationNameClose);
    co_await Until([this] { return _finished; });
}

void ProloguePlayConfirmWindow::Init() {
    Owner().SetActive(false);
}

// Drops the subscriptions of an earlier opening before it makes new ones, and clears _closing so
// that the buttons answer again.
void ProloguePlayConfirmWindow::Open(Action<bool> onClose) {
    Owner().SetActive(true);
    _closing = false;
    _onClose = std::move(onClose);
    _yes.Dispose();
    _no.Dispose();
    _yes = ButtonEx::SetOnClick(_yesButton, Bind(this, [this] { Close(true); }));
    _no = ButtonEx::SetOnClick(_noButton, Bind(this, [this] { Close(false); }));
    _animator->Play("In");
}

void ProloguePlayConfirmWindow::Close(bool result) {
    // The first answer wins: a yes followed by a quick no still reports yes.
    if (_closing) {
        return;
    }
    _closing = true;
    _animator->Play("Out");
    _animator->OnAnimationEnd().Add(this, [this, result] {
        // Emptied before the call, so one opening reports its answer at most once.
        const Action<bool> onClose = std::exchange(_onClose, nullptr);
        Owner().SetActive(false);
        if (onClose) {
            onClose(result);
        }
    });
}

// The step

void NameEntryProcess::OnUpdate() {
    if (!TouchController::Instance()->IsTouchMoment(true)) {
        return;
    }
    const std::shared_ptr<CharacterModel> velisse = CharacterStorage::Instance()->Characters[Character::Velisse];
    // A tap during the speech only cuts it short, and it takes a further tap to release the wait
    // in Talk.
    if (velisse && velisse->IsTalking()) {
        velisse->SkipTalk();
    } else {
        _finished = true;
    }
}

Routine NameEntryProcess::Talk(std::string text) {
    // The tap that ended the previous line left this true, so without the reset the new line would
    // end with no tap of its own.
    _finished = false;
    const std::shared_ptr<CharacterModel> velisse = CharacterStorage::Instance()->Characters[Character::Velisse];
    // Returns without waiting for a tap, so the step goes on without its speaker.
    if (!velisse) {
        Log::Error("the introduction's main character is not loaded to say: {}", text);
        co_return;
    }
    co_await velisse->TalkAndWait(std::move(text), nullptr);
    co_await Until([this] { return _finished; });
}

Routine NameEntryProcess::Run() {
    const Ref<IntroductionUIController> ui = IntroductionUIController::Instance();
    // When this tutorial step has already ended, the fade and the name are passed over, but the
    // prologue is still asked about.
    if (!TutorialManager::Instance()->IsEnd(TutorialId::NameEntry)) {
        ui->ResultTalk->Hide();
        const Flag faded;
        ui->ScreenUI->StartFade(
            {.Type = ScreenType::Front, .Mode = FadeMode::FadeIn, .Time = FadeSeconds, .OnEnd = faded.Setter()});
        co_await Until(faded);
        co_await Talk("ソレではアナタの\nナマエをテルミープリーズデース！！");
        co_await ui->NameEntry->ShowAndWaitInput();
    }
    TutorialManager::Instance()->Clear(TutorialId::NameEntry);
    co_await Talk("これでジュンビはオールクリアデース！");

    ui->Talk->Hide();
    const Cell<std::optional<bool>> answer;
    ui->ProloguePlayConfirmWindow->Open([answer](bool yes) { answer.Set(yes); });
    // The optional tells "not answered yet" from an answer of no. Below, the first star reaches
    // the optional and the second its bool.
    co_await Until([answer] { return answer->has_value(); });
    TapjoyWrapper::TrackEventNewUser(TapjoyStatus::PrologueChoise);
    // Only a no skips the tutorial on the user data. Both answers go on to the closing lines.
    if (!**answer) {
        co_await GameMainManager::Instance()->UserData()->SkipTutorial([] {});
    }
    co_await Talk(DepartureLine);
    co_await Talk("Ｄｏｎ'ｔ ｍｉｓｓ　ｉｔデース！！");
}

} // namespace Tamsel::Introduct
