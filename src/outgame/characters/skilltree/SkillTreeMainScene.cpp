// The skill tree screen's hooks: loading the tree, the status window beside the board, the buttons, the pointer
// input, pinch zoom and the view that scrolls to a board.

#include "app/scene/SceneID.h"
#include "outgame/characters/skilltree/SkillTreeMain.h"

#include "api/records/CharacterRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/ui/canvas/UiSpace.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "outgame/characters/skilltree/display/SkillTreeNodesDisplayCtrl.h"
#include "outgame/characters/skilltree/windows/NecessaryItemWindow.h"
#include "outgame/characters/skilltree/windows/RarityBreakWindow.h"
#include "outgame/characters/status/window/StatusWindowParts.h"
#include "outgame/equipment/inventory/InventoryModel.h"
#include "outgame/home/common/StatusWindowIconCtrl.h"
#include "sound/voices/CharacterVoiceController.h"
#include "ui/icons/characters/UICharaIconBase.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/IncreaseStatus.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::SkillTree {

// Binds the fields that the screen's content fills in. The hooks below still test most of these
// references before use, so a part that is absent switches off its own feature and the rest of the
// screen keeps working.
DESCRIBE(SkillTreeMain) {
    FIELDS(_panelOpenSpan, _wndOpenInfo, _wndRarityBreak, _disps, _fullOpenBtn, _rarityBrakeBtn, _dispScreen,
           _dispAnchor, _overlooks, _overlookOffset, _pinchInLimit, _pinchOutLimit, _pinchRatio, _imputCatch, _statusUI,
           _stIconCtrl, _inventoryBtn, _abilityButton, _dbgCharaId);
    OPTIONAL_FIELDS(_reachLevelkMax, _rarityUpDirection, _statusUIIcon);
}

namespace {

/// What the inventory opens on: the items that characters grow with. The inventory reads it as its own category.
constexpr Inventory::InventoryCategory EnhancementItemCategory = Inventory::InventoryCategory::EnhancementItem;

// Text key of the message OpenSkillTree shows when the request ended without a master.
constexpr char TreeUnread[] = "SkillTreeUnread";

} // namespace

// Loading the tree

Routine SkillTreeMain::CharacterSkillTreeParam::RequestTreeInfo(Action<bool> onResult) {
    // Both results are dropped before the request, so a failed reload cannot leave the previous
    // tree looking like a fresh answer.
    Master = nullptr;
    Opend = nullptr;
    // The reply comes through a callback, not as the result of the co_await. The lambda's copy of
    // the cell shares its value with this one, which is how the reply is readable once the routine
    // goes on.
    const auto answer = Cell<std::shared_ptr<PCSkillTreeResponse>>();
    co_await UserData::Current()->BeginSkillTree(
        Character, [answer](std::shared_ptr<PCSkillTreeResponse> reply) { answer.Set(std::move(reply)); });
    if (const std::shared_ptr<PCSkillTreeResponse> reply = *answer) {
        // Opend is filled as soon as there is a reply, even if the character has no master row.
        // Test Master, not Opend, to learn whether a board can be built.
        Opend = std::make_shared<UserSkillTree>();
        Opend->Reset(reply->OpendNodeIDs);
        const auto master = RowAt(MasterManager::Current().PCItem->PCMaster, Character->CharaID);
        if (master) {
            Master = SkillTreeMasterManager::Create(master->SkillTreeId, reply->Mounts);
        }
    }
    // A missing reply and a missing row for CharaID end the same way, with Master null and false
    // reported. The callback runs in both cases, so the screen can react to a failure.
    onResult(Master != nullptr);
}

// Receives the result of RequestTreeInfo, some time after ReadyScene has returned. The voice at
// the end does not depend on success: it plays for a board that failed to load too.
void SkillTreeMain::OpenSkillTree(bool success) {
    if (success && _param) {
        SwitchNewTree(_param);
    } else if (const Ref<GameMainManager> game = GameMainManager::Instance()) {
        // The screen stays usable without a board, and says why there is none.
        game->ShowError(Home::HomeCommon::GetText(TreeUnread));
    }
    if (const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance(); voices && _param) {
        voices->PlayPartyVoice(_param->Character->CharaID, PartyVoiceId::レゾナンスボード表示);
    }
}

// Status window hooks

void SkillTreeMain::CharacterSkillTreeParam::OpenStatus(SkillTreeMain& main, bool force) const {
    // The icon is woken before the test for the status window, so it appears even on a screen
    // without that window.
    if (main._stIconCtrl) {
        main._stIconCtrl->WakeUp(Character->CharaID, Character->DressId);
    }
    if (!main._statusUI) {
        return;
    }
    // ReadyScene hid the window; it is made active and filled with Param before PlayIn starts, so
    // the entrance shows this character's values. StartScene passes force as true and Resume
    // passes false.
    main._statusUI->Owner().SetActive(true);
    main._statusUI->Apply(*Param);
    if (main._statusUIIcon) {
        main._statusUIIcon->SetCharacter(Param);
    }
    main._statusUI->PlayIn(force);
}

// Ends a comparison begun by Diff and shows the real values. Param is reloaded first, since
// applying it earlier would paint the old numbers, and IncStatus is emptied so that no previewed
// increase outlives the comparison.
void SkillTreeMain::CharacterSkillTreeParam::Repaint(SkillTreeMain& main) const {
    if (!Param || !main._statusUI) {
        return;
    }
    Param->Reload(/*naked=*/true);
    main._statusUI->EndDiff();
    IncStatus->Clear();
    main._statusUI->Apply(*Param);
}

void SkillTreeMain::CharacterSkillTreeParam::Diff(SkillTreeMain& main) const {
    if (main._statusUI) {
        main._statusUI->BeginDiff(*Param);
    }
}

// Does the icon part of OpenStatus alone, leaving the status window and its animation as they are.
void SkillTreeMain::CharacterSkillTreeParam::ReloadIcon(SkillTreeMain& main) const {
    if (main._stIconCtrl) {
        main._stIconCtrl->WakeUp(Character->CharaID, Character->DressId);
    }
}

// Scene hooks

void SkillTreeMain::AwakeScene() {
    if (_disps) {
        _disps->Clear();
    }
    _imputCatch.Init();
    if (_dispScreen) {
        // The unzoomed size is taken once, before a pinch can change it. ReSizeViewSlace
        // multiplies it by the scale and ResetView restores it, so a later reading of an already
        // zoomed size would make the zoom build up.
        ScreenOriginalSize = _dispScreen->Size();
    }
    _fullOpenBtn.SetListener(Bind(this, &SkillTreeMain::OnOpenAll));
    _rarityBrakeBtn.SetListener(Bind(this, &SkillTreeMain::OnRarityBreak));
    // The category travels as a scene argument, so the inventory opens on growth items. It is
    // pushed over this screen, which therefore comes back through Resume and not ReadyScene.
    _inventoryBtn.SetListener(Bind(this, [] {
        GameSceneManager::Instance()->PushScreen(
            SceneID::Inventory,
            ParamArguments::Of({{TamselDefine::InventorySceneArgInventoryCategory, EnhancementItemCategory}}));
    }));
    _abilityButton.SetListener(Bind(this, [this] {
        const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
        if (!common || !_param) {
            return;
        }
        // The owned model of the shown character; the window tells this screen of every ability raised.
        if (const auto possession = PossessorCharacter::Instance().Find(_param->Character->CharaID)) {
            common->OpenSkillAbility(possession, Bind(this, [this] { RefrectUI(); }));
        }
    }));
}

Routine SkillTreeMain::ReadyScene(ParamArgumentsPtr args) {
    // A screen that was left before is hidden; it shows again for the next character.
    Owner().SetActive(true);
    std::shared_ptr<UserCharacter> character;
    // The fallback to _dbgCharaId applies when the argument is absent. An argument that is present
    // but yields no character ends in the warning below instead.
    if (args && args->IsExist(TamselDefine::Character)) {
        character = ParamArgumentsEx::Find<UserCharacter>(args, TamselDefine::Character);
    } else if (const std::shared_ptr<UserData> player = UserData::Current()) {
        character = player->HasCharacters()[_dbgCharaId];
    }
    if (!character) {
        Log::Warning("the skill tree was opened without a character of the player's");
        co_return;
    }
    _param = std::make_shared<CharacterSkillTreeParam>(character);
    // The board's buttons come with the board; a tree that never comes leaves none that would do nothing.
    SetButtonActive(false);
    // The request is started, not awaited, so the scene can open while the tree is on its way.
    // Code that runs from here on, StartScene included, must cope with _param->Master still being
    // null.
    StartRoutine(_param->RequestTreeInfo(Bind(this, &SkillTreeMain::OpenSkillTree)));
    if (_statusUI) {
        // Hidden until StartScene calls OpenStatus, so values of a character shown earlier do not
        // flash up.
        _statusUI->Owner().SetActive(false);
    }
    if (const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance()) {
        voices->Load(character->CharaID);
    }
}

void SkillTreeMain::StartScene() {
    InitInputListener();
    if (_param) {
        _param->OpenStatus(*this, /*force=*/true);
    }
    if (_disps) {
        _disps->OnNodeSelect = Bind(this, &SkillTreeMain::Selected);
    }
}

// Connects the gestures to the view. A drag ends in OnLeave, which forgets _panFrom; otherwise the
// next drag would measure from where the last finger left and the board would jump. A plain tap
// never sets _panFrom, so it needs no such reset.
void SkillTreeMain::InitInputListener() {
    _imputCatch.ClearLestenner();
    _imputCatch.OnPinchEvent = Bind(this, &SkillTreeMain::OnPinch);
    _imputCatch.OnLeave = Bind(this, [this] { _panFrom.reset(); });
    // One finger scrolls the boards up and down.
    _imputCatch.OnMove = Bind(this, &SkillTreeMain::OnPan);
}

void SkillTreeMain::StopThreads() {
    NetworkThread.Stop();
    Thread.Stop();
}

void SkillTreeMain::CloseOpenedWindow() {
    if (OpendWnd) {
        // OpendWnd is emptied before Close runs, so code called during the closing finds no open
        // window and cannot close it a second time.
        std::exchange(OpendWnd, nullptr)->Close();
    }
}

// Empties the board, the selection and the icon while another screen is on top. _param stays, with
// its Master and Opend, and Resume builds the board again from it without a new request.
void SkillTreeMain::Pause() {
    NetworkThread.Stop();
    NetworkThread = nullptr;
    Thread = nullptr;
    CloseOpenedWindow();
    ClearSelected();
    _nodesStatus.clear();
    if (_disps) {
        _disps->Clear();
    }
    if (_stIconCtrl) {
        _stIconCtrl->UnloadIcon();
    }
    _needsItemBuffer.clear();
}

Routine SkillTreeMain::Resume(ParamArgumentsPtr) {
    // A tree that never came leaves nothing to build: the board stays empty and the screen usable.
    if (_param && _param->Master) {
        SwitchNewTree(_param);
    }
    Owner().SetActive(true);
    if (_param) {
        _param->OpenStatus(*this, /*force=*/false);
    }
    co_return;
}

void SkillTreeMain::DisposeScene() {
    StopThreads();
    ClearSelected();
    _nodesStatus.clear();
    _needsItemBuffer.clear();
    // Stops the routines started on this screen, among them a tree request still waiting, so its
    // answer cannot fill a board that has been disposed of.
    StopAllRoutines();
    Owner().SetActive(false);
    if (_disps) {
        _disps->Clear();
    }
    if (const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance()) {
        voices->StopAll();
        if (_param) {
            // Counterpart of the Load in ReadyScene, for the same character; playback is stopped
            // before the voices are unloaded.
            voices->Unload(_param->Character->CharaID);
        }
    }
}

// Returns true when the key has been used up. During a network call it is swallowed and nothing is
// closed; otherwise the running Thread stops and an open window closes. With no window open the
// result is false and SkillTreeScene passes the key to its base.
bool SkillTreeMain::OnBackButton() {
    if (NetworkThread) {
        return true;
    }
    Thread.Stop();
    Thread = nullptr;
    // Read before CloseOpenedWindow, which clears OpendWnd.
    const bool wasOpen = OpendWnd != nullptr;
    CloseOpenedWindow();
    return wasOpen;
}

// Applies Param as it stands; unlike Repaint it neither reloads the values nor ends a comparison.
void SkillTreeMain::RefrectUI() {
    if (_param && _statusUI) {
        _statusUI->Apply(*_param->Param);
    }
}

void SkillTreeMain::endProc() {
    if (_stIconCtrl) {
        _stIconCtrl->UnloadIcon();
    }
    if (const Ref<GameSceneManager> scenes = GameSceneManager::Instance()) {
        scenes->MoveNextScene(SceneID::Home, nullptr, true);
    }
}

// Input

void SkillTreeMain::ImputCatcher::Init() {
    if (!TapArea) {
        return;
    }
    _tapCtrl.init(TapArea);
    _tapCtrl.Add(PointerEventType::PointerDown, [this] { OnDown(); });
    _tapCtrl.Add(PointerEventType::Drag, [this] { OnDrag(); });
    _tapCtrl.Add(PointerEventType::PointerUp, [this] { OnUp(); });
}

void SkillTreeMain::ImputCatcher::OnDown() {
    // A press counts as a click until the first drag event; the empty TapDistance means that no
    // pinch has been measured yet.
    TapDistance.reset();
    Pressed = true;
    Click = true;
}

void SkillTreeMain::ImputCatcher::OnDrag() {
    if (!Pressed) {
        return;
    }
    // Two touches pinch, one touch pans, and with no touches the held pointer pans, which covers a
    // mouse. The first two-finger event only stores the starting distance. If that is 200, later
    // distances of 260 and 300 report 60 and 100; an unchanged distance reports nothing.
    const auto touches = Input::Touches();
    if (touches.size() >= 2) {
        const Vec2 first = touches[0].position;
        const Vec2 second = touches[1].position;
        const float distance = glm::distance(first, second);
        if (TapDistance && *TapDistance != distance) {
            // The change since the gesture began, as every drag event reports it.
            if (OnPinchEvent) {
                OnPinchEvent((first + second) / 2.0f, distance - *TapDistance);
            }
        } else if (!TapDistance) {
            TapDistance = distance;
        }
    } else if (touches.size() == 1) {
        if (OnMove) {
            OnMove(Convert(touches[0].position));
        }
    } else if (Input::PointerIsDown() && OnMove) {
        OnMove(Convert(Input::PointerPosition()));
    }
    Click = false;
}

void SkillTreeMain::ImputCatcher::Poll() {
    // Two fingers that reach no pointer handler, as the wheel's pinch does, are followed here.
    const auto touches = Input::Touches();
    // A polled gesture starts only while no press is held, so one that the pointer handlers
    // already follow is not handled twice. Once started it continues as long as two touches
    // remain.
    if (touches.size() >= 2 && (_polling || !Pressed)) {
        if (!_polling) {
            const Vec2 centre = (touches[0].position + touches[1].position) / 2.0f;
            // The midpoint decides, not the single fingers: it must lie inside an active TapArea,
            // or the gesture belongs to something else.
            if (!TapArea || !TapArea->ActiveInHierarchy() ||
                !UiSpace::ContainsScreenPoint(*TapArea, centre, UiSpace::CameraOf(*TapArea))) {
                return;
            }
            _polling = true;
            // OnDown clears the old distance and the OnDrag below stores the new one in the same
            // frame, so changes are reported from the next frame on. That drag also clears Click,
            // and the closing OnUp therefore calls OnLeave and never a click.
            OnDown();
        }
        OnDrag();
    } else if (_polling) {
        _polling = false;
        OnUp();
    }
}

void SkillTreeMain::ImputCatcher::OnUp() {
    if (Pressed && Click) {
        if (OnClickEvent) {
            OnClickEvent(Convert(Input::PointerPosition()));
        }
    } else if (OnLeave) {
        OnLeave();
    }
    TapDistance.reset();
    Click = false;
    Pressed = false;
}

// Gives the point in Rectangle's local space. With no Rectangle, or when the conversion fails, the
// screen point itself is returned, so callers always get a value.
Vec2 SkillTreeMain::ImputCatcher::Convert(Vec2 screenPoint) const {
    if (!Rectangle) {
        return screenPoint;
    }
    // Through the camera of the board's canvas.
    return UiSpace::ScreenToLocal(*Rectangle, screenPoint, UiSpace::CameraOf(*Rectangle)).value_or(screenPoint);
}

void SkillTreeMain::ImputCatcher::ClearLestenner() {
    Click = false;
    OnMove = nullptr;
    OnClickEvent = nullptr;
    OnPinchEvent = nullptr;
}

void SkillTreeMain::EachFrame() {
    _imputCatch.Poll();
}

// The view

void SkillTreeMain::OnPinch(Vec2 centre, float change) {
    if (!_dispAnchor || !_dispScreen) {
        return;
    }
    // Dividing by the screen width makes the zoom depend on the share of the screen the fingers
    // cover, not on pixels. With a ratio of 2, a change of 108 on a width of 1080 adds 0.2 to the
    // scale.
    const float scale = _dispAnchor->LocalScale().x + _pinchRatio * (change / Screen::Size().x);
    const Ref<Node> parent = _dispScreen->Parent();
    // The centre is taken into the space of the screen's parent, because ReSizeViewSlace combines
    // it with the screen's anchored position.
    const Vec2 local =
        parent ? UiSpace::ScreenToLocal(*parent, centre, UiSpace::CameraOf(*parent)).value_or(centre) : centre;
    ReSizeViewSlace(local, scale);
}

void SkillTreeMain::OnPan(Vec2 point) {
    // The first point of a drag has nothing to measure from and is only stored. After a pinch
    // TapDistance stays set until the release, so a finger left on the board does not scroll it;
    // _panFrom still follows that finger.
    if (_panFrom && _dispScreen && _imputCatch.TapDistance == std::nullopt) {
        const Vec2 position = _dispScreen->AnchoredPosition();
        _dispScreen->SetAnchoredPosition({position.x, ClampScroll(position.y + point.y - _panFrom->y)});
    }
    _panFrom = point;
}

// Keeps the scroll between minus the hidden height and 0. A board 2000 high in a view of 800 may
// move from -1200 to 0, and one that fits the view stays at 0. _dispScreen must be set, as OnPan
// checks.
float SkillTreeMain::ClampScroll(float y) const {
    const Ref<Node> view = _dispScreen ? _dispScreen->Parent() : nullptr;
    const float hidden = _dispScreen->Size().y - (view ? view->Size().y : 0.0f);
    return std::clamp(y, -std::max(0.0f, hidden), 0.0f);
}

void SkillTreeMain::ReSizeViewSlace(Vec2 centre, float scale) {
    if (!_dispAnchor || !_dispScreen) {
        return;
    }
    // _pinchInLimit is the largest scale and _pinchOutLimit the smallest; should they cross, the
    // smallest wins.
    const float limited = std::max(std::min(scale, _pinchInLimit), _pinchOutLimit);
    const float old = _dispAnchor->LocalScale().x;
    _dispAnchor->SetLocalScale({limited, limited, 0});
    _dispScreen->SetSize(ScreenOriginalSize * limited);
    const Vec2 position = _dispScreen->AnchoredPosition();
    // Scales the distance from the centre by the same factor as the board, so the spot between the
    // fingers stays put. From scale 1 to 1.5 with centre 50 and position -100, the offset -150
    // becomes -225 and the position -175. An old scale of 0 would divide by zero, so the factor is
    // then 1.
    _dispScreen->SetAnchoredPosition(centre + (position - centre) * (old > 0 ? limited / old : 1.0f));
}

// Undoes the zoom and scrolls to the overlook of the given rarity. Without an entry or its anchor
// the view stays as it is.
void SkillTreeMain::ResetView(Rarity rarity, float seconds) {
    const auto found = std::ranges::find(_overlooks, rarity, &Overlook::Rarity);
    if (found == _overlooks.end() || !_dispScreen || !found->Anchor) {
        return;
    }
    _dispScreen->SetSize(ScreenOriginalSize);
    if (_dispAnchor) {
        _dispAnchor->SetLocalScale({1, 1, 1});
    }
    // The target is never above 0, the upper end of the scroll range. With an offset of 200, an
    // anchor at 900 gives -700, while one at 100 would give 100 and is held at 0.
    const Vec2 target{0, std::min(0.0f, _overlookOffset.y - found->Anchor->AnchoredPosition().y)};
    if (seconds > 0) {
        // An earlier scroll still running would pull the same position elsewhere, so it is
        // cancelled before the new one starts.
        Tween::Cancel(_dispScreen);
        Tween::AnchoredPosition(_dispScreen, target, seconds, {.ease = Ease::InQuad});
    } else {
        _dispScreen->SetAnchoredPosition(target);
    }
}

} // namespace Tamsel::SkillTree
