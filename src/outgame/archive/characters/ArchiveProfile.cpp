/*
 * Shows one character's profile with a moving model, descriptive tags and costume buttons. The
 * controller creates the data and the buttons, the UI places them and sends clicks back, and the
 * spine data loads the model, which may arrive later than the rest. The wanted ids record the last
 * request and the plain ids the model actually held, so a late arrival can be told apart.
 * Disabling the controller destroys the buttons and drops the models.
 */
#include "outgame/archive/characters/ArchiveProfile.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/managers/MasterDataManager.h"
#include "outgame/archive/ArchiveLists.h"
#include "outgame/archive/characters/ArchiveCharacterCells.h"
#include "outgame/characters/detail/parts/Tags.h"
#include "userdata/UserPossessions.h"
#include "userdata/models/ProfileModel.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/EnumEx.h"

namespace Tamsel::Archive {

namespace {

constexpr char CenterBone[] = "Pos1";
constexpr char ProfileMotion[] = "Idle";

} // namespace

DESCRIBE(ArchiveProfileUI) {
    FIELDS(_spineAnchor, _sortingLayer, _sortingOrder, _profileAnchor, _sexTag, _graduateTag, _jobTag, _hairStyleTag,
           _personalitiesTagContainer, _featureTagContainer, _optionTagContainer, _captionText, _cvNameText,
           _zoomButton, _costumeAnchor, _backButton);
}

DESCRIBE(ArchiveProfileController) {
    FIELDS(_archiveProfileUI, _archiveCharacterIconUI);
}

// The object has to be owned by a shared pointer before LoadSpine takes a weak one from it, so a
// constructor could not start the load.
std::shared_ptr<ArchiveProfileSpineData> ArchiveProfileSpineData::Make(int charaId, uint8_t dressId) {
    auto data = std::make_shared<ArchiveProfileSpineData>();
    data->LoadSpine(charaId, dressId);
    return data;
}

void ArchiveProfileSpineData::LoadSpine(int charaId, uint8_t dressId) {
    // Releases the held model under its own ids before the wanted ones change. A request still on
    // its way is not cancelled but sorted out on arrival.
    UnLoadSpine();
    _wantedCharaId = charaId;
    _wantedDressId = dressId;
    const std::weak_ptr<ArchiveProfileSpineData> self = weak_from_this();
    const auto arrived = [self, charaId, dressId](const Ref<Skeleton>& source) {
        const auto data = self.lock();
        // A skeleton asked for before the last request is not wanted any more.
        if (!data || data->_wantedCharaId != charaId || data->_wantedDressId != dressId || data->_spine) {
            MasterDataManager::Instance().PCMaster().UnloadSpine(charaId, dressId);
            return;
        }
        // With no skeleton the profile stays without a model, and its texts and buttons still
        // work.
        if (!source) {
            return;
        }
        data->_charaId = charaId;
        data->_dressId = dressId;
        data->_spine = Instantiate(source);
        data->_bone = data->_spine->FindBone(CenterBone);
        if (data->OnSpineArrived) {
            data->OnSpineArrived();
        }
    };
    MasterDataManager::Instance().PCMaster().LoadSpine(charaId, dressId, arrived);
}

void ArchiveProfileSpineData::UnLoadSpine() {
    if (!_spine) {
        return;
    }
    // The ids are needed here, so they are cleared only afterwards.
    MasterDataManager::Instance().PCMaster().UnloadSpine(_charaId, _dressId);
    ComponentEx::DestroyNode(_spine);
    _spine = nullptr;
    _bone = nullptr;
    _charaId = 0;
    _dressId = 0;
}

bool ArchiveProfileSpineData::ChangeDress(uint8_t dressId) {
    // Compared with the wanted costume, not the one shown, so a second tap during a load starts no
    // other request.
    if (dressId == _wantedDressId) {
        return false;
    }
    const int character = _wantedCharaId;
    UnLoadSpine();
    LoadSpine(character, dressId);
    return true;
}

void ArchiveProfileUI::WhenEnabled() {
    // Zooming may have hidden the panel during the last visit, so each visit starts with it shown.
    _profileAnchor->SetActive(true);
    _buttons.Add(_zoomButton->OnClick.Add(this, [this] { _zoomSubject(); }));
    _buttons.Add(_backButton->OnClick.Add(this, [this] { _backSubject(); }));
}

void ArchiveProfileUI::WhenDisabled() {
    _buttons.Dispose();
    _costumes.Dispose();
}

void ArchiveProfileUI::SetCharacter(const ArchiveProfileSpineData& spine, const std::string& animationName) {
    if (!spine._spine) {
        return;
    }
    Node& model = spine._spine->Owner();
    // Parented first, because the world scale used below depends on the anchor.
    model.SetParent(_spineAnchor, Keep::Local);
    model.SetLayer(_spineAnchor->Layer());
    if (spine._bone) {
        // Moves the model so that its centre bone, not its origin, lies on the anchor. With the
        // anchor at (100, 50), a scale of 2 and the bone at (3, 40), the offset is (6, 80) and the
        // model goes to (94, -30). Without the bone it stays where parenting put it.
        const Vec2 offset = spine._bone->Position() * Vec2(model.WorldScale());
        model.SetPosition(Vec3(Vec2(_spineAnchor->Position()) - offset, 0));
    }
    ComponentEx::SetSortingLayer(Ref<Node>(model), _sortingLayer, _sortingOrder);
    if (spine._spine->HasMotion(animationName)) {
        spine._spine->LoopMotion(animationName);
    }
}

void ArchiveProfileUI::SetArchiveProfileUI(const CharacterDetail::ProfileModel& model) {
    _sexTag->TagText->SetText(EnumEx::GetValue<std::string>(model.Sex(), "Name"));
    _graduateTag->TagText->SetText(model.Graduate);
    _jobTag->TagText->SetText(model.Job);
    _hairStyleTag->TagText->SetText(model.Hairstyle);
    CharacterDetail::TagContainerUIRefrector::Refrect(*_featureTagContainer, &model.FeatureNames);
    CharacterDetail::TagContainerUIRefrector::Refrect(*_personalitiesTagContainer, &model.PersonalityNames);
    CharacterDetail::TagContainerUIRefrector::Refrect(*_optionTagContainer, &model.OptionNames);
    _captionText->SetText(model.Caption());
    _cvNameText->SetText(model.VoiceActorName());
}

void ArchiveProfileUI::SetCostumeButton(const Ref<ArchiveCharacterIconUI>& button, uint8_t dressId) {
    button->Owner().SetParent(_costumeAnchor, Keep::Local);
    _costumes.Add(button->OnTapCostume().Add(this, [this, dressId](uint8_t) { _costumeSubject(dressId); }));
}

// Hiding the panel leaves the model in view, and the next zoom click brings the panel back.
void ArchiveProfileUI::SwitchProfileViewable() {
    _profileAnchor->SetActive(!_profileAnchor->ActiveSelf());
}

void ArchiveProfileController::WhenEnabled() {
    UntilDisabled(_archiveProfileUI->OnZoomButton().Add(this, [this] { _archiveProfileUI->SwitchProfileViewable(); }));
    UntilDisabled(_archiveProfileUI->OnCostumeButton().Add(this, &ArchiveProfileController::OnCostume));
    // Leads to the character list, unlike the common back button, which leads to the stage.
    UntilDisabled(_archiveProfileUI->OnBackButton().Add(this, [this] { _stateSubject(ArchiveState::Character); }));
}

void ArchiveProfileController::WhenDisabled() {
    // OnClose is emptied before it runs, so the buttons are not destroyed twice.
    if (Action<> close = std::exchange(OnClose, nullptr)) {
        close();
    }
    // Once this is gone, a skeleton that arrives late finds no owner and is unloaded.
    _spineModel.reset();
    _profileModel.reset();
}

void ArchiveProfileController::CreateModelData(int charaId, uint8_t dressId) {
    _spineModel = ArchiveProfileSpineData::Make(charaId, dressId);
    _spineModel->OnSpineArrived = Bind(this, &ArchiveProfileController::PlaceCharacter);
    // Needed besides the callback: a skeleton delivered during Make comes before OnSpineArrived is
    // set. If it is still loading, this call does nothing and the callback places it later.
    PlaceCharacter();

    _profileModel = std::make_shared<CharacterDetail::ProfileModel>(charaId);
    _archiveProfileUI->SetArchiveProfileUI(*_profileModel);

    for (const uint8_t dress : CostumeButtonsOf(UserPossessions::Current()->HasDresses().GetDatas(), charaId)) {
        const Ref<ArchiveCharacterIconUI> button =
            Instantiate(_archiveCharacterIconUI, _archiveProfileUI->CostumeAnchor());
        button->Owner().SetActive(true);
        button->SetSimple(charaId, dress, Rarity::None);
        _archiveProfileUI->SetCostumeButton(button, dress);
        // Each button wraps the previous closer, so one call removes them all. For buttons A, B
        // and C, the last closer calls B's, which calls A's, and they are destroyed in the order
        // A, B, C.
        OnClose = [close = std::move(OnClose), button] {
            if (close) {
                close();
            }
            ComponentEx::DestroyNode(button);
        };
    }
}

void ArchiveProfileController::PlaceCharacter() {
    if (_spineModel) {
        _archiveProfileUI->SetCharacter(*_spineModel, ProfileMotion);
    }
}

void ArchiveProfileController::OnCostume(uint8_t dressId) {
    // False means the costume is already shown or on its way, so the model is left alone.
    if (_spineModel && _spineModel->ChangeDress(dressId)) {
        PlaceCharacter();
    }
}

} // namespace Tamsel::Archive
