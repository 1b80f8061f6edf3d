/*
 * Runs the shared growth windows, each through a controller that joins a model to a window of the
 * layer. The stance window sends its set and remove requests with this object as listener, and can
 * give way to the limit-break window. Successful answers come back through OnSucceeded, which
 * reloads the character, redraws the window and tells the screen that opened it. A controller that
 * is not null marks its window as in use, so closing has to clear it.
 */
#include "outgame/characters/detail/ability/SkillAbilities.h"
#include "outgame/characters/detail/ability/SkillAbilitiesUI.h"
#include "outgame/characters/detail/stance/StanceDetailUI.h"
#include "outgame/characters/detail/stance/StanceLimitBreak.h"
#include "outgame/home/common/HomeCommon.h"
#include "sound/voices/CharacterVoiceController.h"
#include "userdata/models/CharacterDetailModels.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/StanceDetailModels.h"

// The shared growth windows: a character's skill and abilities, its stances, and the limit break of one of them.

namespace Tamsel::Home {

using CharacterDetail::StanceDetailUIController;
using CharacterDetail::StanceLimitBreak::LimitBreakController;
using CharacterDetail::StanceLimitBreak::LimitBreakModel;

namespace {

/// Stance 0 takes the set one off.
constexpr int NoStance = 0;

} // namespace

void HomeCommon::OpenSkillAbility(std::shared_ptr<PossessionCharacter> character, Action<> onChanged) {
    using CharacterDetail::SkillAbility::SkillAbilitiesController;
    using CharacterDetail::SkillAbility::SkillAbilitiesModel;
    // One skill window at a time: while a controller exists, a further request is dropped together
    // with its callback.
    if (_skillAbilitiesController || !_skillAbilitiesUI) {
        return;
    }
    _skillAbilitiesController = std::make_shared<SkillAbilitiesController>(
        std::make_shared<SkillAbilitiesModel>(std::move(character)), _skillAbilitiesUI);
    _skillAbilitiesController->Init();
    _skillAbilitiesController->RefrectUI();
    _skillAbilitiesController->Open();
    _skillAbilitiesController->OnClosed = Bind(this, [this, onChanged](bool changed) {
        // The screen is told before the controller is cleared, so a call to OpenSkillAbility from
        // inside the callback does nothing.
        if (changed && onChanged) {
            onChanged();
        }
        // The exchange empties the member first, and the local reference keeps the controller
        // alive until Dispose has returned.
        if (const auto closed = std::exchange(_skillAbilitiesController, nullptr)) {
            closed->Dispose();
        }
    });
}

void HomeCommon::OpenStanceDetail(int characterId, Action<> onChanged) {
    if (_stanceDetailController) {
        return;
    }
    if (!_stanceDetailUI || !PossessorCharacter::Instance().Find(characterId)) {
        Log::Warning("the stance window cannot show character {}", characterId);
        return;
    }
    _stanceListener = std::move(onChanged);
    // The model is kept beside the controller, because RefreshStances reloads it before the window
    // is redrawn.
    _stanceCharacter = std::make_shared<CharacterDetail::CharacterDetailModel>(characterId);
    _stanceDetailController =
        std::make_shared<StanceDetailUIController>(_stanceCharacter->StanceDetails(), _stanceDetailUI);
    _stanceDetailController->Init();
    _stanceDetailController->RefrectUI();
    _stanceDetailController->Open();
    _stanceDetailController->OnPushedSetButton =
        Bind(this, [this, characterId](int stanceId) { StanceSetModel(characterId, stanceId).Start(this); });
    // Removing is a set request with stance 0, so it comes back through the same OnSucceeded as a
    // real set.
    _stanceDetailController->OnPushedRemoveButton =
        Bind(this, [this, characterId] { StanceSetModel(characterId, NoStance).Start(this); });
    _stanceDetailController->OnPushedCloseButton = Bind(this, &HomeCommon::CloseStanceDetail);
    _stanceDetailController->OnPushedLimitBreakButton = Bind(this, &HomeCommon::OpenStanceLimitBreak);
}

void HomeCommon::CloseStanceDetail() {
    // If the controller refuses to close, nothing is released and the window stays usable.
    if (!_stanceDetailController || !_stanceDetailController->Close()) {
        return;
    }
    _stanceDetailController->Dispose();
    _stanceDetailController = nullptr;
    _stanceCharacter = nullptr;
    // Dropping the listener keeps an answer that arrives after closing from redrawing the screen
    // through it.
    _stanceListener = {};
}

void HomeCommon::OpenStanceLimitBreak(std::shared_ptr<CharacterDetail::IStanceDetail> stance) {
    auto unlocked = std::dynamic_pointer_cast<CharacterDetail::UnlockedStanceDetailModel>(std::move(stance));
    // The cast gives null for a stance the character does not have. Close stands last on purpose:
    // the stance window goes away only once the other conditions hold. Its controller is neither
    // disposed nor cleared, so IsStanceDetailOpen stays true during the limit break.
    if (!unlocked || !_stanceLimitBreakUI || !_stanceDetailController || !_stanceDetailController->Close()) {
        return;
    }
    if (_limitBreakController) {
        _limitBreakController->Dispose();
    }
    _limitBreakController = std::make_shared<LimitBreakController>(_stanceLimitBreakUI);
    _limitBreakController->Init();
    // This object is passed to the model as the listener for the result; the callback after it
    // runs when the limit-break window closes.
    _limitBreakController->Open(std::make_shared<LimitBreakModel>(std::move(unlocked), Ref<Trackable>(this), this),
                                Bind(this, [this] {
                                    if (_limitBreakController) {
                                        _limitBreakController->Dispose();
                                        _limitBreakController = nullptr;
                                    }
                                    if (_stanceDetailController) {
                                        // Redrawn before it opens again, so the stance window
                                        // shows the state after the limit break.
                                        _stanceDetailController->RefrectUI();
                                        _stanceDetailController->Open();
                                    }
                                }));
}

void HomeCommon::RefreshStances() {
    // The data is reloaded first, since the window and the screen draw from it. Each part is
    // tested because the answer may come after the stance window has closed.
    if (_stanceCharacter) {
        _stanceCharacter->RefreshData();
    }
    if (_stanceDetailController) {
        _stanceDetailController->RefrectUI();
    }
    if (_stanceListener) {
        _stanceListener();
    }
}

void HomeCommon::OnSucceeded(int characterId, int stanceId) {
    RefreshStances();
    // A removal arrives with stance 0 and refreshes without a voice; another id means a stance was
    // set, and the character speaks.
    if (stanceId != NoStance) {
        CharacterVoiceController::Instance()->PlayPartyVoice(characterId, PartyVoiceId::スタンス設定, 0);
    }
}

// The overload without a stance id answers a limit break, which has no removal case, so the voice
// plays each time.
void HomeCommon::OnSucceeded(int characterId) {
    RefreshStances();
    CharacterVoiceController::Instance()->PlayPartyVoice(characterId, PartyVoiceId::スタンス限界突破, 0);
}

} // namespace Tamsel::Home
