/*
 * Binds a character model to the detail view: button presses leave as events, while the figure,
 * marks, costume changes and viewer mode are handled here. Init wires the controls and sizes the
 * dress row, RefrectUI then loads the figure and copies in the values, and Dispose undoes the
 * wiring. Figures load asynchronously, so a generation counter shared by LoadSpine and UnloadSpine
 * decides whether an arriving figure is still wanted. A costume change goes to the server first,
 * and the answer updates the possession record, the model, the figure and the icons in that order.
 * The costume window's small model and controller follow at the end.
 */
#include "outgame/characters/detail/view/CharacterDetailUIController.h"

#include "api/client/INetworkManager.h"
#include "api/records/SharedRecords.h"
#include "app/main/GameMainManager.h"
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/format/Format.h"
#include "engine/routine/Timers.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/managers/MasterDataManager.h"
#include "outgame/characters/detail/view/CharacterDetailUI.h"
#include "outgame/characters/detail/view/DetailToggles.h"
#include "outgame/home/common/HomeButtomMenuUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/costume/CostumeWindow.h"
#include "sound/players/VoicePlayer.h"
#include "sound/voices/CharacterVoiceController.h"
#include "ui/skeleton/SpineLoader.h"
#include "ui/windows/CommonInfoWindow.h"
#include "userdata/UserPossessions.h"
#include "userdata/models/CharacterDetailModels.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "util/extensions/ComponentEx.h"
#include "util/input/ButtonEx.h"
#include "util/input/EventTriggerCtrl.h"
#include "util/input/PinchManager.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/playback/PlayModuleCtrlUtil.h"

namespace Tamsel::CharacterDetail {
namespace {

// ShowSpine places the figure so that this bone, not the figure's own origin, lies on the anchor.
constexpr char CenterBone[] = "Pos1";
constexpr char StoryTitle[] = "ストーリー";
constexpr char AlreadyFavorite[] = "すでにお気に入りに設定済みです。";
constexpr char AlreadySupporter[] = "すでにサポーターに設定済みです。";
constexpr char IconChanged[] = "アイコンが変更されました";
constexpr char IconAndCostumeChanged[] = "アイコンとコスチュームが変更されました";

void PlayVoice(int characterId, PartyVoiceId voice) {
    if (const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance()) {
        voices->PlayPartyVoice(characterId, voice, 0);
    }
}

/// Null, with a warning, when the character has no such dress.
Row<PlayerCharacterDressMaster> DressRow(int characterId, int dressId) {
    // Dress ids have to fit in one byte: the cast keeps the low eight bits, so 300 would look up
    // dress 44.
    const auto row = PlayerCharacterMasterManager::GetDress(characterId, static_cast<uint8_t>(dressId));
    if (!row) {
        Log::Warning("character {} has no dress {}", characterId, dressId);
    }
    return row;
}

} // namespace

CharacterDetailUIController::CharacterDetailUIController(std::shared_ptr<ICharacterDetail> model,
                                                         Ref<CharacterDetailUI> ui)
    : _model(std::move(model)), _ui(std::move(ui)) {}

bool CharacterDetailUIController::IsOwnModel() const {
    return dynamic_cast<const CharacterDetailModel*>(_model.get()) != nullptr;
}

void CharacterDetailUIController::Init() {
    _mode = Mode::Status;
    const bool own = _model->IsOwnCharacter();
    _ui->ChangeModeButton->Owner().SetActive(own);
    _ui->ChangeModeButton->OnClick.Add(this, [this] { SetMode(_mode == Mode::Status ? Mode::Profile : Mode::Status); });
    // These controls act on a character the player owns, so they are hidden for anyone else's. The
    // equip button is not in the list; InitButtons instead gives it a listener just for an owned
    // character.
    for (const Ref<Button>& button :
         {_ui->ResonanceBoardButton, _ui->SkillDetailButton, _ui->StanceDetailButton, _ui->CostumeButton,
          _ui->ProficiencyDetailButton, _ui->ScenarioButton, _ui->OpenViewerButton}) {
        button->Owner().SetActive(own);
    }
    _ui->FavoriteToggle->Owner().SetActive(own);
    _ui->SupporterToggle->Owner().SetActive(own);
    InitButtons();
    InitToggle(*_ui->FavoriteToggle, &CharacterDetailUIController::SetFavorite, AlreadyFavorite);
    InitToggle(*_ui->SupporterToggle, &CharacterDetailUIController::SetSupporter, AlreadySupporter);

    EventTriggerCtrl tap;
    tap.init(_ui->CharacterTapArea);
    tap.Add(PointerEventType::PointerClick, Bind(this, &CharacterDetailUIController::OnTapCharacter));
    ListenToPinch();

    // The dress row has to be sized before the first RefrectUI, because the refrector fills the
    // icons that exist and adds none.
    BindDressIcons();
    _subscriptions.push_back(ButtonEx::SetOnClick(_ui->OpenViewerButton, Bind(this, [this] { ChangeView(true); })));
    _subscriptions.push_back(ButtonEx::SetOnClick(_ui->CloseViewerButton, Bind(this, [this] { ChangeView(false); })));
    _ui->CloseViewerButton->Owner().SetActive(false);
    _ui->StatusAnimator->Play("Idle");
    _ui->ProfileAnimator->Play("Idle");
    _ui->BottomAnimator->Play("Idle");
}

void CharacterDetailUIController::InitButtons() {
    const auto click = [this](const Ref<Button>& button, Action<> action) {
        _subscriptions.push_back(ButtonEx::SetOnClick(button, std::move(action)));
    };
    click(_ui->ResonanceBoardButton, Bind(this, [this] { ShowResonanceBoard(_model); }));
    click(_ui->SkillDetailButton, Bind(this, [this] { ShowSkillAbility(); }));
    click(_ui->StanceDetailButton, Bind(this, [this] { ShowStanceDetail(); }));
    click(_ui->CostumeButton, Bind(this, [this] { ShowCostumeWindow(); }));
    if (_model->IsOwnCharacter()) {
        click(_ui->EquipButton, Bind(this, [this] { ShowEquipmentDetail(); }));
    }
    click(_ui->ProficiencyDetailButton, Bind(this, [this] { ShowProficiencyDetail(); }));
    click(
        _ui->ScenarioButton, Bind(this, [this] {
            // The screen runs the list, since the window that shows it is inactive until the list opens it.
            if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
                _stories.Stop();
                _stories = _ui->StartRoutine(main->InfoWnd()->OpenCharaStorys(
                    StoryTitle, _model->CharacterId(),
                    UIParamArgument(std::static_pointer_cast<IStatusUICharacterParamPack>(_model->StatusParamPack()))));
            }
        }));
}

// Wires one mark: an accepted press starts the request, a refused one shows the message. The
// refusal text is captured by value because the listener outlives this call.
void CharacterDetailUIController::InitToggle(HighlightToggle& toggle, Routine (CharacterDetailUIController::*request)(),
                                             std::string refusal) {
    toggle.IsChangeable = true;
    toggle.OnValueChanged.Add(this, [this, request](bool) {
        // Both marks share this handle, so a new request stops the routine held from the previous
        // one, whichever mark started it.
        _request.Stop();
        _request = _ui->StartRoutine((this->*request)());
    });
    toggle.OnCanceled.Add(this, [refusal](bool) {
        if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
            main->ShowMessage(refusal, -1);
        }
    });
}

void CharacterDetailUIController::ListenToPinch() {
    // The subscription ends when the view is switched off, as it is under another screen; Resume makes it again.
    _pinch = _ui->UntilDisabled(_ui->_pinchManager->OnPinchScale().Add(this, &CharacterDetailUIController::OnPinch));
}

void CharacterDetailUIController::ShowPanels() {
    SetMode(_mode);
    _ui->BottomAnimator->Play("Idle");
    _ui->CloseViewerButton->Owner().SetActive(false);
}

void CharacterDetailUIController::OnPinch(float amount) {
    if (!_spine) {
        return;
    }
    Node& figure = _spine->Owner();
    const Vec2 limits = _ui->_pinchLimitCharaScale;
    const Vec3 scale = figure.LocalScale();
    figure.SetLocalScale(
        Vec3(std::clamp(scale.x + amount, limits.x, limits.y), std::clamp(scale.y + amount, limits.x, limits.y), 1));
}

void CharacterDetailUIController::OnTapCharacter() {
    // A tap during a voice just silences it; the next tap starts a new one. This comes before the
    // ownership test and returns early, so the tap motion is not restarted either.
    if (_voicePlayer && _voicePlayer->IsUse()) {
        _voicePlayer->Stop();
        return;
    }
    if (!_model->IsOwnCharacter()) {
        return; // Only an owned copy has home voices to draw from.
    }
    if (const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance()) {
        _voicePlayer = voices->PlayHomeVoice(_model->CharacterId());
    }
    if (_spinePlayModule) {
        _spinePlayModule->Play("Tap");
        _spinePlayModule->OnAnimationEnd().Add(this, [this] {
            // The figure may have been unloaded by the time the motion ends, so it is tested again
            // before returning to the idle loop.
            if (_spine) {
                _spine->LoopMotion("Idle");
            }
        });
    }
}

void CharacterDetailUIController::BindDressIcons() {
    const auto dresses = _model->HasDresses();
    // A missing dress list counts as zero icons. The listeners capture the dress id rather than
    // the index, so a press still names the right dress if the model's list is later replaced.
    _ui->ResetDressIcons(dresses ? static_cast<int>(dresses->size()) : 0);
    for (size_t index = 0; index < _ui->DressIcons.size(); ++index) {
        const int dressId = (*dresses)[index]->DressId;
        _ui->DressIcons[index]->Init(Bind(this, [this, dressId] { SetCostume(dressId); }));
    }
}

// Re-reads the model, then rebinds the icons because the number of dresses may have changed. It
// draws nothing itself: RefrectUI or RefrectStatusUI has to follow for the new values to show.
void CharacterDetailUIController::RefreshData() {
    if (const auto own = std::dynamic_pointer_cast<CharacterDetailModel>(_model)) {
        own->RefreshData();
    }
    BindDressIcons();
}

void CharacterDetailUIController::RefrectUI() {
    // Unloading has to come first: the load callback discards an arriving figure while another is
    // still held in _spine.
    UnloadSpine();
    LoadSpine();
    CharacterDetailUIRefrector::Refrect(*_ui, *_model);
    RefrectFavoriteToggle();
    RefrectSupporterToggle();
}

// Copies the values without touching the figure or the two marks, which spares a reload when just
// numbers have changed.
void CharacterDetailUIController::RefrectStatusUI() {
    CharacterDetailUIRefrector::Refrect(*_ui, *_model);
}

void CharacterDetailUIController::Start() {
    _ui->StatusAnimator->Play("FrameIn");
    // The greeting waits for the panel's entrance to finish. The character id is read at that
    // moment, not when Start is called.
    _ui->StatusAnimator->OnAnimationEnd().Add(
        this, [this] { PlayVoice(_model->CharacterId(), PartyVoiceId::キャラ詳細表示); });
}

// Plays both panels in opposite directions, even when the mode is unchanged; ShowPanels relies on
// this to restore the poses by passing in the present mode.
void CharacterDetailUIController::SetMode(Mode mode) {
    _mode = mode;
    const bool status = mode == Mode::Status;
    _ui->StatusAnimator->Play(status ? "FrameIn" : "FrameOut");
    _ui->ProfileAnimator->Play(status ? "FrameOut" : "FrameIn");
}

void CharacterDetailUIController::ChangeView(bool view) {
    // Just the panel of the present mode is moved, since SetMode has already sent the other one
    // out. The mode itself is kept, so leaving the viewer brings the same panel back.
    const Ref<AnimatorCtrl>& panel = _mode == Mode::Profile ? _ui->ProfileAnimator : _ui->StatusAnimator;
    const char* state = view ? "FrameOut" : "FrameIn";
    panel->Play(state);
    _ui->BottomAnimator->Play(state);
    _ui->CloseViewerButton->Owner().SetActive(view);
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        if (view) {
            common->FrameOut();
        } else {
            common->FrameIn();
            // The frame brings the whole footer back; a screen that keeps its menu folded folds it again.
            if (!common->CmnMenuVisible()) {
                common->FooterMenu()->SetLastFrame("Off");
            }
        }
    }
}

// The figure

void CharacterDetailUIController::LoadSpine() {
    const int characterId = _model->CharacterId();
    const uint8_t dressId = _model->DressId();
    // Tags this load with its own number. From 0, a first RefrectUI unloads (1) and loads (2); a
    // second makes 3 and 4, so a figure arriving late with tag 2 no longer matches and is dropped.
    const int generation = ++_spineGeneration;
    SpineLoader(characterId, dressId).Load([self = Ref(this), characterId, dressId, generation](Ref<Skeleton> spine) {
        // Three things can make an arrival unwanted: the controller is gone, a later load or
        // unload has moved the counter, or a figure is already in place.
        if (self && generation == self->_spineGeneration && !self->_spine) {
            self->_spineLoadedFor = {characterId, dressId};
            self->ShowSpine(std::move(spine));
            return;
        }
        // A later load has taken this one's place.
        ComponentEx::DestroyNode(spine);
        // A dropped figure gives back its master data under the ids it was requested with, as the
        // model may name another dress by now.
        MasterDataManager::Instance().PCMaster().UnloadSpine(characterId, dressId);
    });
}

void CharacterDetailUIController::ShowSpine(Ref<Skeleton> spine) {
    _spine = spine;
    _spinePlayModule = PlayModuleCtrlUtil::GetOrAddCtrlObjectComponent(spine->Owner());
    Node& figure = spine->Owner();
    // Parenting comes before the measuring below, because the world scale depends on the anchor's.
    figure.SetParent(_ui->SpineAnchor, Keep::Local);
    figure.SetLayer(_ui->SpineAnchor->Layer());
    ComponentEx::SetSortingLayer(figure, _ui->SortingLayer, _ui->SortingOrder);
    if (const Ref<const Bone> bone = spine->FindBone(CenterBone)) {
        // The bone's offset is scaled to world units and subtracted from the anchor. With the bone
        // at (10, 200) and a world scale of 0.5 the offset is (5, 100), so an anchor at (0, 0)
        // puts the figure at (-5, -100). Without the bone the figure stays where parenting left
        // it.
        const Vec2 offset = bone->Position() * Vec2(figure.WorldScale());
        figure.SetPosition(Vec3(Vec2(_ui->SpineAnchor->Position()) - offset, 0));
    }
    spine->LoopMotion("Idle");
}

void CharacterDetailUIController::UnloadSpine() {
    // A load still on its way is superseded too.
    ++_spineGeneration;
    if (!_spine) {
        return;
    }
    _spine->Owner().SetParent(nullptr);
    // The member is cleared as the node is handed over for destruction, so pinches and motion
    // callbacks see no figure from here on.
    ComponentEx::DestroyNode(std::exchange(_spine, nullptr));
    _spinePlayModule = nullptr;
    // Released by the ids recorded at load time: OnCostumeChanged refreshes the model before
    // unloading, and a dress with the same spine leaves the old figure standing under its old id.
    MasterDataManager::Instance().PCMaster().UnloadSpine(_spineLoadedFor.first, _spineLoadedFor.second);
}

// Marks and costumes

Routine CharacterDetailUIController::SetFavorite() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    if (const auto own = std::dynamic_pointer_cast<CharacterDetailModel>(_model)) {
        co_await own->SetFavorite();
    }
    RefrectFavoriteToggle();
    PlayVoice(_model->CharacterId(), PartyVoiceId::お気に入り設定);
    main->SetNowLoading(false);
}

Routine CharacterDetailUIController::SetSupporter() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    if (const auto own = std::dynamic_pointer_cast<CharacterDetailModel>(_model)) {
        co_await own->SetSupporter();
    }
    RefrectSupporterToggle();
    PlayVoice(_model->CharacterId(), PartyVoiceId::サポーター設定);
    main->SetNowLoading(false);
}

void CharacterDetailUIController::RefrectFavoriteToggle() {
    const auto own = std::dynamic_pointer_cast<CharacterDetailModel>(_model);
    const bool on = own && own->IsFavorite();
    _ui->FavoriteToggle->SetOn(on, false);
    // A mark can be switched on but not off: once on it stops being changeable, and further
    // presses get the refusal set in InitToggle. Another player's character is never changeable.
    _ui->FavoriteToggle->IsChangeable = own && !on;
}

void CharacterDetailUIController::RefrectSupporterToggle() {
    const auto own = std::dynamic_pointer_cast<CharacterDetailModel>(_model);
    const bool on = own && own->IsSupporter();
    _ui->SupporterToggle->SetOn(on, false);
    _ui->SupporterToggle->IsChangeable = own && !on;
}

void CharacterDetailUIController::SetCostume(int dressId) {
    if (_model->DressId() == dressId) {
        return;
    }
    // The old spine is looked up before the request, since the answer overwrites the dress in the
    // possession record. A missing row becomes -1.
    const auto before = DressRow(_model->CharacterId(), _model->DressId());
    const int beforeSpine = before ? before->Spine : -1;
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->NetworkManager()->SelectDressCharacter(
        _model->CharacterId(), dressId,
        [self = Ref(this), dressId, beforeSpine](std::shared_ptr<UserPCDataResponse> answer) {
            if (!answer) {
                return;
            }
            // The possession record is updated before the controller is tested, so the change is
            // kept even if the screen has closed in the meantime. A null answer leaves everything
            // as it was.
            if (const auto owned = UserPossessions::Current()->HasCharacters()[answer->CharaID]) {
                owned->DressId = answer->DressId;
            }
            if (self) {
                self->OnCostumeChanged(dressId, beforeSpine);
            }
        });
}

// The model is refreshed first because LoadSpine and the icon selection both read the dress from
// it.
void CharacterDetailUIController::OnCostumeChanged(int dressId, int beforeSpine) {
    const auto after = DressRow(_model->CharacterId(), dressId);
    const int afterSpine = after ? after->Spine : -1;
    if (const auto own = std::dynamic_pointer_cast<CharacterDetailModel>(_model)) {
        own->RefreshData();
    }
    // Dresses may share a spine. Going from spine 3 to 3 keeps the figure and reports just an icon
    // change; 3 to 4 reloads it and reports both.
    if (beforeSpine != afterSpine) {
        UnloadSpine();
        LoadSpine();
    }
    const auto dresses = _model->HasDresses();
    for (size_t index = 0; dresses && index < _ui->DressIcons.size() && index < dresses->size(); ++index) {
        const auto& dress = (*dresses)[index];
        CharacterDetailUIRefrector::RefrectDressIcon(*_ui->DressIcons[index], *dress,
                                                     dress->DressId == _model->DressId());
    }
    GameMainManager::Instance()->ShowMessage(beforeSpine == afterSpine ? IconChanged : IconAndCostumeChanged, -1);
    PlayVoice(_model->CharacterId(), PartyVoiceId::コスチューム変更);
}

void CharacterDetailUIController::Dispose() {
    UnloadSpine();
    _ui->Dispose();
    // Init's trigger handle was a local, so a new one is initialised on the same tap area to
    // dispose of what was bound there.
    EventTriggerCtrl tap;
    tap.init(_ui->CharacterTapArea);
    tap.Dispose();
    _subscriptions.clear();
    _pinch = {};
    if (_voicePlayer) {
        _voicePlayer->Stop();
        _voicePlayer = nullptr;
    }
}

// The costume window

CostumeWindowModel::CostumeWindowModel(std::shared_ptr<const ICharacterDetail> model) : _detail(std::move(model)) {
    RefreshData();
}

void CostumeWindowModel::RefreshData() {
    CharaParam = _detail ? _detail->StatusParamPack() : nullptr;
}

CostumeWindowController::CostumeWindowController(std::shared_ptr<CostumeWindowModel> model,
                                                 Ref<Party::CostumeWindow> window)
    : _model(std::move(model)), _window(std::move(window)) {}

void CostumeWindowController::Init() {
    // The chosen dress is read and reported before the window closes. Cancel closes it without
    // reporting anything.
    _window->OKButton().SetListener(Bind(this, [this] {
        if (OnChangedCostume) {
            OnChangedCostume(_window->CurrentDressId());
        }
        _window->Close();
    }));
    _window->CancelButton().SetListener(Bind(this, [this] { _window->Close(); }));
}

void CostumeWindowController::Open() {
    _model->RefreshData();
    _window->Open(_model->CharaParam);
}

void CostumeWindowController::Dispose() {
    _window->Dispose();
    // Dropping the callback releases whatever it captured; the OK listener tests for an empty one,
    // so a later press would merely close the window.
    OnChangedCostume = {};
}

} // namespace Tamsel::CharacterDetail
