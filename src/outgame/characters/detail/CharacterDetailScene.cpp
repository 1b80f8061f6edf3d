/*
 * Shows one character in detail, either one the player owns or one handed over in a support
 * record. ReadyScene chooses the model from the arguments, and BuildScreen sets the detail,
 * costume and proficiency controllers over it and lets the detail controller's events open windows
 * or further scenes. For a support character _possession stays null, and the ways on that need an
 * owned character test it first. Resume and RefrectUI read the data again before they draw, since
 * the character may have changed meanwhile.
 */
#include "outgame/characters/detail/CharacterDetailScene.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "outgame/characters/detail/proficiency/ProficiencyDetailModel.h"
#include "outgame/characters/detail/proficiency/ProficiencyDetailUI.h"
#include "outgame/characters/detail/view/CharacterDetailUI.h"
#include "outgame/characters/detail/view/CharacterDetailUIController.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/party/costume/CostumeWindow.h"
#include "sound/voices/CharacterVoiceController.h"
#include "userdata/models/CharacterDetailModels.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::CharacterDetail {
namespace {

constexpr char HeaderKey[] = "Formation";
constexpr char OpenStance[] = "Stance";

} // namespace

DESCRIBE(CharacterDetailScene) {
    FIELDS(_characterDetailUI, _costumeWindow, _proficiencyDetailUI);
}

void CharacterDetailScene::Jump(int characterId) {
    // Only an owned character can be opened this way: the scene receives the possession itself,
    // not the id.
    const auto possession = PossessorCharacter::Instance().Find(characterId);
    if (!possession) {
        Log::Warning("the player does not own character {}, whose detail was asked for", characterId);
        return;
    }
    GameSceneManager::Instance()->MoveNextOverlapScene(
        SceneID::CharacterDetail, ParamArguments::Of({{TamselDefine::Character, possession}}), true, false);
}

Routine CharacterDetailScene::ReadyScene(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    co_await HomeSceneCommon::ReadyScene(args);
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    // The wait also ends when the common object is gone, so its loss cannot hold the screen up for
    // good. The lambda keeps its own copy of the reference for the time of the wait.
    co_await While([common] { return common && common->IsCmnMenuPlaying(); });
    const auto possession = ParamArgumentsEx::Find<PossessionCharacter>(args, TamselDefine::Character);
    // The support record is looked for only when no owned character came, so an owned one wins if
    // the arguments hold both.
    const auto support =
        possession ? nullptr
                   : ParamArgumentsEx::Find<SupportUserCharacterResponse>(args, TamselDefine::SupportCharacter);
    if (!possession && !(support && support->Character)) {
        // A link to a character that the player does not own: nothing to show, so home, as the back key would.
        Log::Warning("the character detail was opened without a character of the player's or a support record");
        GoBack();
        co_return;
    }
    if (!possession && !RowAt(MasterManager::Current().PCItem->PCMaster, support->Character->CharaID)) {
        // Another player's character that these tables do not know: nothing can be drawn of it.
        Log::Warning("the support character {} has no master row, so its detail is not shown",
                     support->Character->CharaID);
        GoBack();
        co_return;
    }
    // Must be set before BuildScreen, which may open the stance window at once, and that reads
    // _possession.
    _possession = possession;
    if (possession) {
        _model = std::make_shared<CharacterDetailModel>(possession->CharacterId());
    } else {
        _model = std::make_shared<SupportCharacterDetailModel>(*support);
    }
    BuildScreen(possession, args);
}

void CharacterDetailScene::BuildScreen(const std::shared_ptr<PossessionCharacter>& possession, ParamArgumentsPtr args) {
    _characterDetailUiController = std::make_shared<CharacterDetailUIController>(_model, _characterDetailUI);
    _characterDetailUiController->Init();
    _characterDetailUiController->RefrectUI();
    BindControllerEvents();

    _costumeWindowController =
        std::make_shared<CostumeWindowController>(std::make_shared<CostumeWindowModel>(_model), _costumeWindow);
    _costumeWindowController->Init();
    // The lambda holds a plain pointer, so the costume window does not keep the detail controller
    // alive through it.
    _costumeWindowController->OnChangedCostume =
        Bind(_characterDetailUiController.get(),
             [controller = _characterDetailUiController.get()](int dressId) { controller->SetCostume(dressId); });

    _proficiencyDetailController = std::make_shared<ProficiencyDetailUIController>(
        std::make_shared<ProficiencyDetailModel>(_model->Possession()), _proficiencyDetailUI);
    _proficiencyDetailController->Init();
    _proficiencyDetailController->RefrectUI();

    // A jump argument of "Stance" opens the stance window over the freshly built screen. Any other
    // value, or a support character, shows the plain detail.
    if (ParamArgumentsEx::Get<std::string>(args, TamselDefine::JumpParam) == OpenStance && possession) {
        OpenStanceDetail();
    }
    // DisposeScene unloads these voices again under the same character id.
    CharacterVoiceController::Instance()->Load(_model->CharacterId());
    _characterDetailUiController->Start();
}

// Runs before the costume and proficiency controllers are made. That works because the lambdas
// look the members up when the event fires, and not when they are added; BuildScreen has no wait
// in it, so both are there before the player can press anything.
void CharacterDetailScene::BindControllerEvents() {
    CharacterDetailUIController& controller = *_characterDetailUiController;
    controller.ShowResonanceBoard.Add(this, [this](const std::shared_ptr<ICharacterDetail>&) { JumpSkillTreeScene(); });
    controller.ShowSkillAbility.Add(this, &CharacterDetailScene::OpenSkillAbility);
    controller.ShowStanceDetail.Add(this, &CharacterDetailScene::OpenStanceDetail);
    controller.ShowCostumeWindow.Add(this, [this] { _costumeWindowController->Open(); });
    controller.ShowEquipmentDetail.Add(this, &CharacterDetailScene::GotoEquipment);
    controller.ShowProficiencyDetail.Add(this, [this] { _proficiencyDetailController->Open(); });
}

void CharacterDetailScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
}

// Only hides the screen: the model and the controllers stay, so that Resume can show them again
// without building anew.
void CharacterDetailScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    Owner().SetActive(false);
}

Routine CharacterDetailScene::Resume(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    // There is no controller if ReadyScene turned back before it built the screen.
    if (_characterDetailUiController) {
        _characterDetailUiController->ListenToPinch();
        // Comes before the panels are shown, so that they appear with what the covering screen may
        // have changed.
        RefreshData();
        _characterDetailUiController->ShowPanels();
    }
    co_await HomeSceneCommon::Resume(args);
    // The screen that lay over this one named the header after itself.
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
}

// Needs a built screen, so callers test the controller first. The data is read before it is drawn,
// otherwise the old values would be drawn once more.
void CharacterDetailScene::RefreshData() {
    _characterDetailUiController->RefreshData();
    _characterDetailUiController->RefrectUI();
}

// The shared windows get this scene as their listener when they are opened, and report back here.
void CharacterDetailScene::RefrectUI() {
    if (_characterDetailUiController) {
        RefreshData();
    }
}

// Each part is tested on its own, because a ReadyScene that went back early leaves the controllers
// and the model null. Voices are stopped before the character's are unloaded.
void CharacterDetailScene::DisposeScene() {
    if (_characterDetailUiController) {
        _characterDetailUiController->Dispose();
    }
    if (_costumeWindowController) {
        _costumeWindowController->Dispose();
    }
    if (_proficiencyDetailController) {
        _proficiencyDetailController->Dispose();
    }
    Owner().SetActive(false);
    if (const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance()) {
        voices->StopAll();
        if (_model) {
            voices->Unload(_model->CharacterId());
        }
    }
}

// Where the screen leads

void CharacterDetailScene::JumpSkillTreeScene() {
    GameSceneManager::Instance()->PushScreen(SceneID::SkillTree,
                                             ParamArguments::Of({{TamselDefine::Character, _model->Character()}}));
}

// A support character has no possession, so the press does nothing for it.
void CharacterDetailScene::OpenSkillAbility() {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance(); common && _possession) {
        common->OpenSkillAbility(_possession, this);
    }
}

void CharacterDetailScene::OpenStanceDetail() {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance(); common && _possession) {
        common->OpenStanceDetail(_possession->CharacterId(), this);
    }
}

// Leads two ways: a character without equipment goes to the equip scene to choose some, and one
// that wears a piece gets the window for that piece over this screen.
void CharacterDetailScene::GotoEquipment() {
    if (!_model->IsEquipped()) {
        GameSceneManager::Instance()->PushScreen(SceneID::Equip,
                                                 ParamArguments::Of({{TamselDefine::EquipChara, _model->Character()}}));
        return;
    }
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    // Null for a support character, for which the window then stays shut.
    const auto worn = _possession ? _possession->Equipment()->StatusParamPack() : nullptr;
    if (!common || !common->EquipWindow() || !worn) {
        return;
    }
    common->EquipWindow()->PlayIn(worn, Equip::EquipDetailWindow::ValidFunction_ALL);
    // A change made in the window reads the data again but redraws just the status part, not the
    // whole screen.
    common->EquipWindow()->OnUpdate.Set(Bind(this, [this] {
        _characterDetailUiController->RefreshData();
        _characterDetailUiController->RefrectStatusUI();
    }));
}

} // namespace Tamsel::CharacterDetail
