/*
 * Runs the introduction's draw from the first button press to the accepted result. Run waits for
 * the button, fades out, draws until an answer has prizes, shows the result and asks; a refusal
 * leads back to the button, an acceptance sends the decision and clears the tutorial step. The
 * routines await one another and hand outcomes back through shared pointers, while _response
 * carries the answer from ExecuteGacha to ShowResult.
 */
#include "story/introduction/flow/GachaProcess.h"

#include "api/measure/AdjustWrapper.h"
#include "api/measure/TapjoyWrapper.h"
#include "app/main/MainDialogs.h"
#include "app/main/MainServices.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "masterdata/text/LangTextManager.h"
#include "masterdata/text/MainTexts.h"
#include "sound/SeManager.h"
#include "story/introduction/flow/IDrawPerformance.h"
#include "story/introduction/flow/IntroductionUIController.h"
#include "story/introduction/stage/ScreenUI.h"
#include "story/introduction/stage/TouchController.h"
#include "story/talk/TalkUI.h"
#include "userdata/TutorialManager.h"
#include "userdata/operations/Answers.h"
#include "util/arguments/TamselDefine.h"
#include "util/input/ButtonEx.h"

#include <ranges>

namespace Tamsel::Introduct {
namespace {

constexpr const char* ResultCue = "SE1101";
constexpr float FadeSeconds = 0.5f;

Ref<IntroductionUIController> Ui() {
    return IntroductionUIController::Instance();
}

// Prefers the error-code text and falls back to the common text when that entry is empty.
std::string NetworkErrorText() {
    const std::string text = LangTextManager::Text(TamselDefine::ErrorCode, "NetWorkError");
    return text.empty() ? MainTexts::GetCommonTxt("NetWorkError") : text;
}

} // namespace

DESCRIBE(GachaProcess) {
    FIELDS(_gachaPrefab, _gachaButton, _okButton, _repeatButton, _gachaResult);
}

// The draw

const GachaRequest& GachaProcess::Request() {
    if (!_gachaRequest) {
        GachaRequest request;
        if (const auto pack = (*MasterManager::Instance()->GachaItem())[GachaId]) {
            for (const auto& [setId, set] : pack->Sets) {
                for (const auto& [patternId, pattern] : set->Patterns) {
                    // Each pass overwrites the request, so the last pattern of the last set
                    // visited is the one kept.
                    request = {pattern->GachaID(), pattern->SetID(), pattern->PatternID()};
                }
            }
        }
        _gachaRequest = request;
    }
    return *_gachaRequest;
}

std::pair<int, int> GachaProcess::HighestRarity(const std::vector<UserItemDataResponse>& adds) {
    int highest = static_cast<int>(Rarity::N);
    for (const UserItemDataResponse& add : adds) {
        int rarity = static_cast<int>(ItemIDEx::GetRarity(add.ItemID));
        // Equipment from 1 to 4 steps down by one before the comparison: equipment at 4 counts as
        // 3, level with a character at 3, while a value outside that range stays as it is.
        if (add.ItemID.Category() == ItemCategory::Equipment && rarity >= 1 && rarity <= 4) {
            rarity -= 1;
        }
        highest = std::max(highest, rarity);
    }
    const auto count = std::ranges::count_if(
        adds, [highest](const auto& add) { return static_cast<int>(ItemIDEx::GetRarity(add.ItemID)) == highest; });
    return {highest, static_cast<int>(count)};
}

// Works beside Run: while Run is suspended in Talk, a touch cuts the current result line short.
void GachaProcess::OnUpdate() {
    const Ref<TouchController> touch = TouchController::Instance();
    const Ref<TalkUI> talk = Ui()->ResultTalk;
    if (touch->IsTouchMoment(true) && talk && talk->IsTalking()) {
        talk->Skip();
    }
}

Routine GachaProcess::WaitPushGachaButton() {
    Ui()->DownloadComplete->SetActive(false);
    _gachaButton->Owner().SetActive(true);
    // The listener captures a copy, so this relies on copies of a Flag sharing one state.
    const Flag pushed;
    _gachaButton->OnClick.Add([pushed] {
        pushed.Set();
        TapjoyWrapper::TrackEventNewUser(TapjoyStatus::TutorialGachaStart);
    });
    co_await Until(pushed);
    _gachaButton->Owner().SetActive(false);
    // This routine runs again for each redraw. Listeners left in place would pile up, and one
    // press would then be tracked several times.
    ButtonEx::RemoveAllListeners(_gachaButton);
}

Routine GachaProcess::FadeOut() {
    const Flag faded;
    Ui()->ScreenUI->StartFade(
        {.Type = ScreenType::Front, .Mode = FadeMode::FadeOut, .Time = FadeSeconds, .OnEnd = faded.Setter()});
    // Run hides the talk window next, so waiting here keeps that change behind the finished fade.
    co_await Until(faded);
}

Routine GachaProcess::ExecuteGacha(std::shared_ptr<bool> drawn) {
    // Drops the former result, so a failed draw leaves nothing old to show. It is set again only
    // on the paths that also set drawn to true.
    _response = nullptr;
    const Cell<std::shared_ptr<UserData::UserGachaResponse>> answer;
    co_await MainServices::UserData()->RetryGacha(Request(),
                                                  [answer](auto response) { answer.Set(std::move(response)); });
    const std::shared_ptr<UserData::UserGachaResponse> response = *answer;
    // An answer without prizes has nothing to show: the player is told, and may draw again.
    if (!response || response->Adds.empty()) {
        *drawn = false;
        co_await MainDialogs::ShowDialogOK("", NetworkErrorText());
        co_return;
    }
    const auto [highest, count] = HighestRarity(response->Adds);
    std::vector<ItemID> items;
    for (const UserItemDataResponse& added : response->Adds) {
        items.push_back(added.ItemID);
    }
    const Ref<Component> made = _gachaPrefab ? Instantiate(_gachaPrefab.As<Component>(), &Owner()) : nullptr;
    const Ref<IDrawPerformance> performance = made.As<IDrawPerformance>();
    // A missing performance costs only the animation: the answer is kept and counts as drawn, so
    // Run goes straight on to the result.
    if (!performance) {
        Log::Error("the introduction's draw has no performance to play");
        _response = response;
        *drawn = true;
        co_return;
    }
    const Flag finished;
    // Registered before the animation starts, so that an end reported at once is not missed.
    performance->SetOnFinished(finished.Setter());
    made->Owner().SetActive(true);
    const GachaRequest& request = Request();
    // The build-up, the reveals and the duplicates are all handed over before StartAnimation, so
    // the presentation has its data when it begins to play.
    performance->LotteryEffectPrevLever(request.GachaId, static_cast<Rarity>(highest), response->Adds.size() == 1,
                                        count, false);
    performance->LotteryEffectFollowLever(request.GachaId, std::move(items));
    performance->SetNewFlg(*response);
    performance->SetPrevTrigger();
    performance->StartAnimation();
    co_await Until(finished);
    // One that is still there stays in the scene, hidden, until the scene ends.
    if (made) {
        made->Owner().SetActive(false);
    }
    _response = response;
    *drawn = true;
}

Routine GachaProcess::DrawUntilShown() {
    auto drawn = std::make_shared<bool>(false);
    co_await ExecuteGacha(drawn);
    while (!*drawn) {
        // After an answer without prizes the next attempt waits for a press; nothing is sent again
        // on its own.
        co_await WaitPushGachaButton();
        co_await ExecuteGacha(drawn);
    }
}

Routine GachaProcess::ShowResult(std::shared_ptr<const UserData::UserGachaResponse> response) {
    _gachaResult->Owner().SetActive(true);
    co_await _gachaResult->ShowResult(std::move(response));
}

Routine GachaProcess::Talk(std::string text) {
    Serif serif;
    serif.Text = std::move(text);
    serif.CueName = ResultCue;
    co_await Ui()->ResultTalk->Talk(serif);
}

Routine GachaProcess::ConfirmResult(std::shared_ptr<bool> accepted) {
    _repeatButton->Owner().SetActive(true);
    _okButton->Owner().SetActive(true);
    const Flag clicked;
    _repeatButton->OnClick.Add([clicked, accepted] {
        // Both buttons stay live until this routine resumes, so the first click wins: a second one
        // finds the flag set and cannot turn the choice around.
        if (!clicked) {
            *accepted = false;
            clicked.Set();
        }
    });
    _okButton->OnClick.Add([clicked, accepted] {
        if (!clicked) {
            *accepted = true;
            clicked.Set();
        }
    });
    co_await Until(clicked);
    _repeatButton->Owner().SetActive(false);
    _okButton->Owner().SetActive(false);
    ButtonEx::RemoveAllListeners(_repeatButton);
    ButtonEx::RemoveAllListeners(_okButton);
}

Routine GachaProcess::DetermineGacha() {
    co_await MainServices::UserData()->DecideRetryGacha(Request(), [] {});
    // The events and the cleared step follow the awaited decision. Clearing the step is what makes
    // a later Run return at once.
    AdjustWrapper::TrackEvent(AdjustStatus::TutorialGachaEnd);
    TapjoyWrapper::TrackEventNewUser(TapjoyStatus::TutorialGachaEnd);
    TutorialManager::Instance()->Clear(TutorialId::RetryGacha);
}

Routine GachaProcess::Run() {
    // Returns before any sound is loaded or button shown, so there is nothing to undo.
    if (TutorialManager::Instance()->IsEnd(TutorialId::RetryGacha)) {
        co_return;
    }
    // Loaded once for all redraws and unloaded after the loop, when the decision has been sent.
    SeManager::Instance()->LoadCueSheet(SeCategory::GACHA);
    co_await WaitPushGachaButton();
    co_await FadeOut();
    Ui()->Talk->Hide();
    co_await DrawUntilShown();
    while (true) {
        co_await ShowResult(_response);
        Ui()->ScreenUI->SetScreen(ScreenType::Front);
        co_await Talk("この結果でマンゾクデスカー？");
        // In shared storage because the click listeners write to it while this routine is
        // suspended.
        auto accepted = std::make_shared<bool>(false);
        co_await ConfirmResult(accepted);
        if (*accepted) {
            break;
        }
        co_await Talk("ＯＫ！\nでは引き直してくダサーイ！\nリセマラいらずデース！！");
        co_await WaitPushGachaButton();
        // The redraw line stays up until the button is pressed and goes just before the next draw.
        Ui()->ResultTalk->Hide();
        co_await DrawUntilShown();
    }
    co_await DetermineGacha();
    SeManager::Instance()->UnloadCueSheet(SeCategory::GACHA);
    co_await _gachaResult->HideResult();
}

} // namespace Tamsel::Introduct
