/*
 * Runs a small menu that marks a character as favourite or supporter. The model compares the
 * character's id with the two ids in the user data, so at most one character holds each mark. A
 * press on a toggle starts a controller routine, which shows the loading display, awaits the
 * model's request and then re-reads both marks. Init leaves the menu hidden until Show; RefrectUI
 * should run before that so the toggles match the data.
 */
#include "outgame/characters/detail/view/SubMenu.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "outgame/characters/detail/view/DetailToggles.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessionCharacter.h"

namespace Tamsel::CharacterDetail {

DESCRIBE(SubMenuUI) {
    FIELDS(FavoriteToggle, SupporterToggle, ScenarioButton, VoiceButton, IllustButton, CostumeButton);
}

bool SubMenuModel::IsFavorite() const {
    return UserData::Current()->FavoriteCharacterId == _character->CharacterId();
}

bool SubMenuModel::IsSupporter() const {
    return UserData::Current()->SupportCharacterId == _character->CharacterId();
}

Routine SubMenuModel::SetFavorite() {
    // The result callback is empty because the controller awaits this routine and re-reads the
    // marks afterwards.
    return UserData::Current()->SelectFavoriteCharacter(_character->CharacterId(), [](int) {});
}

Routine SubMenuModel::SetSupporter() {
    return UserData::Current()->SelectSupportCharacter(_character->CharacterId(), [](int) {});
}

void SubMenuUIController::Init() {
    _ui->Owner().SetActive(false);
    const auto wire = [this](HighlightToggle& toggle, Routine (SubMenuUIController::*request)()) {
        toggle.IsChangeable = true;
        toggle.OnValueChanged.Add(this, [this, request](bool) {
            // One handle serves both toggles, so a new press stops the routine it still holds.
            _request.Stop();
            _request = _ui->StartRoutine((this->*request)());
        });
        toggle.OnCanceled.Add(this, [](bool) { Log::Debug("変更できんで"); });
    };
    wire(*_ui->FavoriteToggle, &SubMenuUIController::SetFavorite);
    wire(*_ui->SupporterToggle, &SubMenuUIController::SetSupporter);
}

void SubMenuUIController::RefrectUI() {
    const bool favorite = _model->IsFavorite();
    _ui->FavoriteToggle->SetOn(favorite, false);
    // A mark that is on cannot be pressed off; it moves when another character is chosen.
    _ui->FavoriteToggle->IsChangeable = !favorite;
    const bool supporter = _model->IsSupporter();
    _ui->SupporterToggle->SetOn(supporter, false);
    _ui->SupporterToggle->IsChangeable = !supporter;
}

void SubMenuUIController::Show() {
    _ui->Owner().SetActive(true);
}

void SubMenuUIController::Hide() {
    _ui->Owner().SetActive(false);
}

Routine SubMenuUIController::SetFavorite() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    co_await _model->SetFavorite();
    RefrectUI();
    main->SetNowLoading(false);
}

Routine SubMenuUIController::SetSupporter() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    co_await _model->SetSupporter();
    RefrectUI();
    main->SetNowLoading(false);
}

} // namespace Tamsel::CharacterDetail
