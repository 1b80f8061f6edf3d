/*
 * Sorts and filters the owned characters for a carousel and keeps the detail panel, the buttons
 * and the sort switch in step with the one in the middle. Sort and filter settings pass from the
 * controller through the model to the adapter, where they are only stored; the list shows them
 * after ResetList. The carousel reports its position to OnChangedCharacter, which stores the index
 * that the panel and the button actions read. Init connects all of this and has to run before the
 * controller reacts to input, and Dispose undoes the connections.
 */
#include "outgame/party/editor/CharacterSelector.h"

#include "engine/format/Format.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "sound/SeManager.h"
#include "ui/carousel/ItemSelector.h"
#include "ui/models/ModelViews.h"
#include "ui/models/Reflectors.h"
#include "ui/toggles/BoolToggles.h"
#include "userdata/UserPossessions.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

#include <algorithm>

namespace Tamsel::Party {

// Filtering and sorting

bool CharacterDetailModelEx::IsValid(const PossessionCharacter& character,
                                     const std::optional<std::vector<CharacterFilterType>>& filterTypes) {
    // No list and an empty list mean the same: nothing is filtered out.
    if (!filterTypes || filterTypes->empty()) {
        return true;
    }
    // Each group: whether any value of it is chosen, and whether one of those matches.
    bool rarityChosen = false, rarityMatch = false;
    bool elementChosen = false, elementMatch = false;
    bool roleChosen = false, roleMatch = false;
    // A value outside the three ranges sets no flag, so a list of only such values lets everyone
    // pass. The range tests need each group's filter values to stay contiguous and in order.
    for (const CharacterFilterType filter : *filterTypes) {
        const int value = static_cast<int>(filter);
        if (value >= static_cast<int>(CharacterFilterType::Rarity1) &&
            value <= static_cast<int>(CharacterFilterType::Rarity5)) {
            rarityChosen = true;
            // Rarity filters share their numbers with Rarity and are compared directly, while
            // elements and roles count from the first filter of their group.
            rarityMatch |= static_cast<int>(character.Rarity()) == value;
        } else if (value >= static_cast<int>(CharacterFilterType::ElementRed) &&
                   value <= static_cast<int>(CharacterFilterType::ElementYellow)) {
            elementChosen = true;
            // The filter two places after ElementRed matches the Element whose value is 2, so both
            // enums must list the elements in the same order.
            elementMatch |=
                static_cast<int>(character.Element()) == value - static_cast<int>(CharacterFilterType::ElementRed);
        } else if (value >= static_cast<int>(CharacterFilterType::RoleAttacker) &&
                   value <= static_cast<int>(CharacterFilterType::RoleBalance)) {
            roleChosen = true;
            roleMatch |=
                static_cast<int>(character.MainRole()) == value - static_cast<int>(CharacterFilterType::RoleAttacker);
        }
    }
    // Values within a group are alternatives, and the groups must all agree. With SR, SSR and red
    // chosen, a red SSR passes, a blue SSR fails on the element and a red R fails on the rarity.
    return (!rarityChosen || rarityMatch) && (!elementChosen || elementMatch) && (!roleChosen || roleMatch);
}

// This class reads the owned characters only here, so one gained later is not added by changing
// the sort or the filters.
CharacterSelectorAdapter::CharacterSelectorAdapter() {
    for (const CharacterPtr& character : PossessorCharacter::Instance().Characters()) {
        Add(character);
    }
}

namespace {

/// The sort key of a character. Keys are read once for each character, not at each comparison.
int64_t SortKey(const PossessionCharacter& character, CharacterSortType type) {
    // These keys need no status model; FullStatus is called only for the sort types handled by the
    // second switch.
    switch (type) {
    case CharacterSortType::Acquisition:
        return character.Uid();
    case CharacterSortType::Rarity:
        return static_cast<int64_t>(character.Rarity());
    case CharacterSortType::Level:
        return character.Level();
    case CharacterSortType::CombatPower:
        return character.FullTotalStatus();
    default:
        break;
    }
    const StatusModel status = character.FullStatus();
    switch (type) {
    case CharacterSortType::Hp:
        return status.Hp;
    case CharacterSortType::Atk:
        return status.Atk;
    case CharacterSortType::Def:
        return status.Def;
    case CharacterSortType::Heal:
        return status.Heal;
    case CharacterSortType::CriticalRatio:
        return status.CriticalRatio;
    case CharacterSortType::CriticalScale:
        return status.CriticalScale;
    default:
        // An unknown type gives everyone the same key, which leaves the order to the uid alone.
        return 0;
    }
}

// Does nothing while there is no sound manager.
void SoundCommon(std::string_view cue) {
    if (const Ref<SeManager> sounds = SeManager::Instance()) {
        sounds->PlayCommon(cue);
    }
}

/// The sound of a character coming to the middle, by its rarity.
std::string_view RaritySound(Rarity rarity) {
    switch (rarity) {
    case Rarity::N:
        return "SE134";
    case Rarity::R:
        return "SE135";
    case Rarity::SR:
        return "SE136";
    case Rarity::SSR:
        return "SE137";
    case Rarity::UR:
        return "SE138";
    default:
        return "";
    }
}

void SetNumber(const Ref<Text>& text, int64_t value) {
    text->SetText(Format("{0}", value));
}

} // namespace

// Filters before it sorts, so keys are read only for characters that will be shown. The items are
// a copy owned by this call, and their pointers can be moved out.
std::vector<CharacterPtr> CharacterSelectorAdapter::GetSortedList(std::vector<CharacterPtr> items) {
    struct Keyed {
        int64_t key;
        int64_t uid;
        CharacterPtr character;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (CharacterPtr& character : items) {
        if (character && character->Entity() && CharacterDetailModelEx::IsValid(*character, _filterTypes)) {
            // The values in braces are evaluated from left to right, so the key and the uid are
            // read before the pointer is moved away. Putting the character first would dereference
            // an emptied pointer.
            keyed.push_back({SortKey(*character, _sortType), character->Uid(), std::move(character)});
        }
    }
    const bool ascending = _ascending;
    // The uid settles equal keys, so the result does not depend on the input order although this
    // sort is not stable. Descending reverses both parts: for key and uid pairs (5,1), (5,3) and
    // (2,2), ascending gives uids 2, 1, 3 and descending 3, 1, 2.
    std::ranges::sort(keyed, [ascending](const Keyed& a, const Keyed& b) {
        const auto left = std::tie(a.key, a.uid);
        const auto right = std::tie(b.key, b.uid);
        return ascending ? left < right : right < left;
    });
    std::vector<CharacterPtr> sorted;
    sorted.reserve(keyed.size());
    for (Keyed& entry : keyed) {
        sorted.push_back(std::move(entry.character));
    }
    return sorted;
}

// The model

CharacterPtr CharacterSelectorModel::CurrentCharacter() const {
    const std::vector<CharacterPtr>& list = ListAdapter->DisplayItemList();
    return CurrentIndex >= 0 && CurrentIndex < std::ssize(list) ? list[CurrentIndex] : nullptr;
}

int CharacterSelectorModel::HasCount() const {
    return UserPossessions::Current()->HasCharacters().Count();
}

// Does nothing when the list has no current character.
void CharacterSelectorModel::RefreshCurrentCharacter() const {
    if (const CharacterPtr current = CurrentCharacter()) {
        current->RefreshData();
    }
}

int CharacterSelectorModel::GetIndex(int characterId) const {
    const std::vector<CharacterPtr>& list = ListAdapter->DisplayItemList();
    // Dereferences every entry without a test and so relies on GetSortedList leaving nulls out.
    const auto found = std::ranges::find_if(
        list, [characterId](const CharacterPtr& character) { return character->CharacterId() == characterId; });
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

// Only logs the choice. The current index is moved by OnChangedCharacter, not here.
void CharacterSelectorModel::OnItemSelected(int index) {
    const std::vector<CharacterPtr>& list = ListAdapter->DisplayItemList();
    if (index >= 0 && index < std::ssize(list)) {
        Log::Info("CharacterId={0}", list[index]->CharacterId());
    }
}

// The controller

CharacterSelectorController::CharacterSelectorController(std::shared_ptr<CharacterSelectorModel> model,
                                                         Ref<CharacterSelectorUI> ui,
                                                         Sort::CharacterSortUIController* sortUIController)
    : _model(std::move(model)), _ui(std::move(ui)), _sortUIController(sortUIController) {}

int CharacterSelectorController::CurrentCharacterId() const {
    const CharacterPtr current = _model->CurrentCharacter();
    return current ? current->CharacterId() : -1;
}

// Holds a reference to the action rather than a copy, so an action assigned after Init is still
// found at the click. The action must therefore live as long as the controller, as its own members
// do. The character is also read at the click, and an empty list or an unset action makes the
// click do nothing.
Action<> CharacterSelectorController::WithCurrent(Action<CharacterPtr>& action) {
    return Bind(this, [this, &action] {
        if (const CharacterPtr current = _model->CurrentCharacter(); current && action) {
            action(current);
        }
    });
}

void CharacterSelectorController::Init() {
    _ui->FadeScreen->SetActive(false);
    _ui->Init(_model->ListAdapter);
    _ui->Selector->SetEventHandler(Ref<IItemSelectHandler>(_model.get()));
    _ui->Selector->OnChanged = Bind(this, &CharacterSelectorController::OnChangedCharacter);
    _clicks.push_back(ButtonEx::SetOnClick(_ui->ChangeMemberButton, WithCurrent(OnStartChangeMember)));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->CancelChangeMemberButton, Bind(this, [this] {
                                               if (_onCancelChangeMember) {
                                                   _onCancelChangeMember();
                                               }
                                           })));
    // OpenSortUI is looked up at each click, so it too may be assigned after Init.
    _clicks.push_back(ButtonEx::SetOnClick(_ui->SortButton, Bind(this, [this] {
                                               if (OpenSortUI) {
                                                   OpenSortUI();
                                               }
                                           })));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->OpenCharacterDetailButton, WithCurrent(OpenCharacterDetail)));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->OpenStanceDetailButton, WithCurrent(OpenStanceDetail)));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->OpenSkillAbilitiesButton, WithCurrent(OpenSkillAbilitiesDetail)));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->OpenResonaceBoardButton, WithCurrent(OpenResonanceBoard)));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->EquipmentButton, WithCurrent(OnClickEquipment)));
    // Set before the listener below is added, so that showing the starting order cannot reset the
    // list. Without a sort controller the switch starts off.
    _ui->OrderAscendingSwitch->SetOn(_sortUIController && _sortUIController->IsAscending(), false);
    _ui->OrderAscendingSwitch->OnValueChanged.Add(this, [this](bool ascending) {
        SetOrderAscending(ascending);
        // A new order starts again from the first character. The -1 is not used, because a
        // frame-in ignores the character id.
        ResetList(true, -1);
        // SetOrderAscending has already drawn the panel, but from the list before the reset, so it
        // is drawn again for the new first character.
        RefrectCharacterDetailUI();
    });
    _ui->Animator->Play("Default");
}

void CharacterSelectorController::Open() {
    _ui->Selector->FrameIn();
}

// Ends a member change first, which drops the caller's cancel callback and restores the buttons
// and the fade screen.
void CharacterSelectorController::Dispose() {
    EndChangeMember();
    _clicks.clear();
    for (const Ref<Button>& button :
         {_ui->ChangeMemberButton, _ui->CancelChangeMemberButton, _ui->SortButton, _ui->OpenCharacterDetailButton,
          _ui->OpenStanceDetailButton, _ui->OpenSkillAbilitiesButton, _ui->OpenResonaceBoardButton,
          _ui->EquipmentButton}) {
        ButtonEx::RemoveAllListeners(button);
    }
    // Removes every listener of the switch, not just the one added by Init.
    _ui->OrderAscendingSwitch->OnValueChanged.Clear();
    _ui->Selector->Dispose();
}

// The count is of all owned characters, so it does not follow the filters as the panel does.
void CharacterSelectorController::RefrectUI() {
    SetNumber(_ui->HasCountText, _model->HasCount());
    RefrectCharacterDetailUI();
}

void CharacterSelectorController::RefrectCharacterDetailUI() {
    // Passes null when the list has no current character, so Refrect has to accept null.
    CharacterDetailUIRefrector::Refrect(*_ui->CharacterDetail, _model->CurrentCharacter());
}

void CharacterSelectorController::OnChangedCharacter(int index) {
    // Stored first, because the panel and the sound below both read the current character through
    // this index. If it lies outside the list, the panel gets null and no sound is played.
    _model->CurrentIndex = index;
    RefrectCharacterDetailUI();
    if (const CharacterPtr current = _model->CurrentCharacter()) {
        SoundCommon(RaritySound(current->Rarity()));
    }
}

// Leaves the list and its order as they are; new settings need ResetList.
void CharacterSelectorController::UpdateCells() {
    _ui->Selector->UpdateCells();
}

void CharacterSelectorController::SetOrderAscending(bool ascending) {
    _model->SetOrderAscending(ascending);
    // When the switch's own listener calls this, the switch already shows the value and is not set
    // again, which keeps the two from calling each other without end.
    if (_ui->OrderAscendingSwitch->IsOn() != ascending) {
        _ui->OrderAscendingSwitch->SetOn(ascending, true);
    }
    if (_sortUIController) {
        _sortUIController->SetAscending(ascending);
    }
    // The list itself is not rebuilt here, so a caller that wants the new order to show must
    // follow with ResetList.
    RefrectCharacterDetailUI();
}

void CharacterSelectorController::ResetList(bool frameIn, int characterId) {
    // Must come first: the index below has to be searched in the rebuilt list, since an index from
    // the old one may point to another character.
    _model->RefreshList();
    if (frameIn) {
        _model->CurrentIndex = 0;
        _ui->RefreshAndFrameIn();
        return;
    }
    // A character that the filters now hide gives -1. This path does not write CurrentIndex
    // itself.
    _ui->Refresh(_model->GetIndex(characterId));
}

// The change button is disabled when the character is already chosen, and the detail button
// throughout the change. The cancel callback stays until EndChangeMember or the next start
// replaces it.
void CharacterSelectorController::StartChangeMember(bool chosen, Action<> onCancel) {
    _ui->FadeScreen->SetActive(true);
    _ui->ChangeMemberButton->SetInteractable(!chosen);
    _ui->OpenCharacterDetailButton->SetInteractable(false);
    _onCancelChangeMember = std::move(onCancel);
}

// Drops the cancel callback without calling it. It is harmless when no change is under way, which
// is why Dispose can call it in any state.
void CharacterSelectorController::EndChangeMember() {
    _ui->FadeScreen->SetActive(false);
    _ui->ChangeMemberButton->SetInteractable(true);
    _ui->OpenCharacterDetailButton->SetInteractable(true);
    _onCancelChangeMember = {};
}

// Holds only until the next StartChangeMember or EndChangeMember, which both set the same button.
void CharacterSelectorController::SetInteractableChangeMemberButton(bool interactable) {
    _ui->ChangeMemberButton->SetInteractable(interactable);
}

// Only starts the animation and returns at once, as Down does; nothing here waits for its end.
void CharacterSelectorController::Up() {
    _ui->Animator->Play("Up");
}

void CharacterSelectorController::Down() {
    _ui->Animator->Play("Down");
}

} // namespace Tamsel::Party
