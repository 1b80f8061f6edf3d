/*
 * Draws the party page of the editor and runs the player's actions on it: paging, switching the
 * display, opening a member or machina, and replacing a member. The reflectors copy a party model
 * into the cards, and the controller decides when that happens and keeps the loaded voices in step
 * with the party. Card order, member order and click index are the same number, which ties a
 * button to its slot. A member change is a routine that waits for a slot and a character, sends
 * the change, and then has the controller reread and redraw the party. The controller's Init must
 * come first, as it collects the cards that the other methods walk through.
 */
#include "outgame/party/editor/PartyListUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/equipment/EquipIcon.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/party/editor/CharacterSelector.h"
#include "outgame/party/machina/MachinaUI.h"
#include "sound/SeManager.h"
#include "sound/voices/CharacterVoiceController.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/icons/characters/UICharaImage.h"
#include "ui/models/ModelViews.h"
#include "ui/models/Reflectors.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessorCharacter.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Party {

DESCRIBE(CharacterUI) {
    FIELDS(LevelText, RarityImage, ElementImage, RoleImage, CharacterImage, SelectButton, StatusesCanvasGroup,
           CombatPowerValueText, HpValueText, AtkValueText, DefValueText, HealValueText, CriticalRatioValueText,
           CriticalScaleValueText, EquipButton, EquipIcon, DetailButton, StanceInfoUI, FrameInAnimator,
           StatusesAnimator, Cursor);
    // May be unassigned, so the reflector tests it before use.
    OPTIONAL_FIELDS(EmptyObject);
    type.States("FrameInAnimator", {"In"});
    type.States("StatusesAnimator", {"FadeIn", "FadeOut"});
}

DESCRIBE(PartyUI) {
    FIELDS(TeamNumberText, TotolStatusValueText);
}

DESCRIBE(PartyListUI) {
    FIELDS(PartyUI, Machina, ChangeDisplayTypeButton, NextTeamNumberText, NextPartyButton, PrevTeamNumberText,
           PrevPartyButton);
}

namespace {

void SetNumber(const Ref<Text>& text, int value) {
    text->SetText(Format("{0}", value));
}

// Does nothing when there is no sound manager.
void SoundCommon(std::string_view cue) {
    if (const Ref<SeManager> sounds = SeManager::Instance()) {
        sounds->PlayCommon(cue);
    }
}

} // namespace

// Views

void CharacterUI::Init() {
    // The statistics start hidden to match the controller, whose display type starts as Simple;
    // the first toggle therefore fades them in.
    StatusesCanvasGroup->SetActive(false);
    Cursor->SetActive(false);
}

void CharacterUI::Dispose() {
    ButtonEx::RemoveAllListeners(SelectButton);
    ButtonEx::RemoveAllListeners(EquipButton);
    ButtonEx::RemoveAllListeners(DetailButton);
}

void PartyUI::Init() {
    // Inactive cards are collected too, since a card left out would shift the index of those after
    // it, and that index is the member's slot.
    Characters = Owner().GetComponentsInChildren<CharacterUI>(Inactive::Include);
    for (const Ref<CharacterUI>& card : Characters) {
        card->Init();
    }
}

void PartyListUI::Init() {
    PartyUI->Init();
}

void PartyListUI::Dispose() {
    for (const Ref<CharacterUI>& card : PartyUI->Characters) {
        card->Dispose();
    }
    Machina->MachinaButton.Dispose();
    Machina->NoDataButton.Dispose();
    for (const Ref<Button>& button : {ChangeDisplayTypeButton, NextPartyButton, PrevPartyButton}) {
        ButtonEx::RemoveAllListeners(button);
    }
}

// Reflectors

void PartyUIRefrector::Refrect(PartyUI& view, const PartyModel& model) {
    SetNumber(view.TotolStatusValueText, model.TotalStatus());
    // Party indices count from 0 and labels from 1, so index 0 is shown as team 1.
    SetNumber(view.TeamNumberText, model.PartyIndex + 1);
    const PartyModel::Members& members = model.Characters();
    // Stops at the shorter of the two lists; a card with no matching member entry keeps what it
    // showed.
    for (size_t index = 0; index < view.Characters.size() && index < members.size(); ++index) {
        CharacterUIRefrector::Refrect(*view.Characters[index], members[index]);
    }
}

void CharacterUIRefrector::Refrect(CharacterUI& view, const std::shared_ptr<PossessionCharacter>& character) {
    const bool shown = character != nullptr;
    if (view.EmptyObject) {
        view.EmptyObject->SetActive(!shown);
    }
    // These parts are switched on as well as off, because the same card is reused for each party
    // and may have been empty on the page before. The select button is not among them, so an empty
    // slot can still be chosen.
    for (const Ref<Node>& part : {Ref<Node>(view.RarityImage->Owner()), Ref<Node>(view.ElementImage->Owner()),
                                  Ref<Node>(view.RoleImage->Owner()), Ref<Node>(view.CharacterImage->Owner()),
                                  Ref<Node>(view.LevelText->Owner()), Ref<Node>(view.EquipButton->Owner()),
                                  Ref<Node>(view.DetailButton->Owner())}) {
        part->SetActive(shown);
    }
    if (!shown) {
        // A slot that names no owned character: an empty card that adds nothing to the party's power.
        SetNumber(view.CombatPowerValueText, 0);
        for (const Ref<Text>& text : {view.HpValueText, view.AtkValueText, view.DefValueText, view.HealValueText,
                                      view.CriticalRatioValueText, view.CriticalScaleValueText}) {
            text->SetText("-");
        }
        EquipIconRefrector::Refrect(nullptr, *view.EquipIcon);
        view.StanceInfoUI->Owner().SetActive(false);
        return;
    }
    SetNumber(view.LevelText, character->Level());
    RarityUIRefrector::Refrect(*view.RarityImage, character->Rarity());
    const UIUtilIconSetting& icons = IconSettings();
    view.ElementImage->SetSprite(icons.GetElementSprite(character->Element()));
    view.RoleImage->SetSprite(icons.GetRoleIcon(character->MainRole()));
    view.CharacterImage->Load(character->CharacterId(), character->DressId());
    SetNumber(view.CombatPowerValueText, character->FullTotalStatus());
    const StatusModel status = character->FullStatus();
    SetNumber(view.HpValueText, status.Hp);
    SetNumber(view.AtkValueText, status.Atk);
    SetNumber(view.DefValueText, status.Def);
    SetNumber(view.HealValueText, status.Heal);
    SetNumber(view.CriticalRatioValueText, status.CriticalRatio);
    SetNumber(view.CriticalScaleValueText, status.CriticalScale);
    EquipIconRefrector::Refrect(character->Equipment().get(), *view.EquipIcon);
    const auto stance = character->CurrentStance();
    // A member without a stance hides the block; the model is built only from a stance that
    // exists.
    view.StanceInfoUI->Owner().SetActive(stance != nullptr);
    if (stance) {
        StanceInfoUIRefrector::Refrect(*view.StanceInfoUI, StanceInfoModel(*stance));
    }
}

// Fades the statistics block in or out. It must be active before FadeIn plays, and on the way out
// it is deactivated only once the animation has ended, or the fade would not be seen.
void CharacterUIRefrector::ChangeDisplayType(CharacterUI& view, DisplayType type) {
    // Drops the handler left by an earlier FadeOut. Without this, switching back to Detail before
    // that fade ended would let the old handler hide the block that has just been shown.
    view.StatusesAnimator->OnAnimationEnd().Clear();
    if (type == DisplayType::Detail) {
        view.StatusesCanvasGroup->SetActive(true);
        view.StatusesAnimator->Play("FadeIn");
        return;
    }
    view.StatusesAnimator->Play("FadeOut");
    view.StatusesAnimator->OnAnimationEnd().Add(&view, [block = view.StatusesCanvasGroup] { block->SetActive(false); });
}

// The controller

PartyListUIController::PartyListUIController(std::shared_ptr<PartyListModel> model, Ref<PartyListUI> ui)
    : _model(std::move(model)), _ui(std::move(ui)) {}

// Gives null both for an index outside the party and for an empty slot, so callers need a single
// test.
std::shared_ptr<PossessionCharacter> PartyListUIController::Member(int index) const {
    const PartyModel::Members& members = CurrentParty()->Characters();
    return index >= 0 && index < std::ssize(members) ? members[index] : nullptr;
}

void PartyListUIController::Init() {
    _ui->Owner().SetActive(true);
    // Must precede the loop over the cards below, which is empty until the page has collected
    // them.
    _ui->Init();
    _clicks.push_back(
        ButtonEx::SetOnClick(_ui->ChangeDisplayTypeButton, Bind(this, &PartyListUIController::ChangeDisplayType), 500));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->NextPartyButton, Bind(this, &PartyListUIController::NextParty)));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->PrevPartyButton, Bind(this, &PartyListUIController::PrevParty)));
    const std::vector<Ref<CharacterUI>>& cards = _ui->PartyUI->Characters;
    for (int index = 0; index < std::ssize(cards); ++index) {
        const Ref<CharacterUI>& card = cards[index];
        // The index is captured by value and the member is looked up at the click, not here. The
        // handlers thus stay right after paging or a member change and need no new registration.
        // An empty slot still reports its index, whereas the equipment and detail buttons do
        // nothing without a member.
        _clicks.push_back(ButtonEx::SetOnClick(card->SelectButton, Bind(this, [this, index] {
                                                   if (OnClickCharacter) {
                                                       OnClickCharacter(index);
                                                   }
                                               })));
        _clicks.push_back(ButtonEx::SetOnClick(card->EquipButton, Bind(this, [this, index] {
                                                   if (const auto member = Member(index);
                                                       member && OnClickedEquipment) {
                                                       OnClickedEquipment(member);
                                                   }
                                               })));
        _clicks.push_back(ButtonEx::SetOnClick(card->DetailButton, Bind(this, [this, index] {
                                                   if (const auto member = Member(index);
                                                       member && OnShowCharacterDetail) {
                                                       OnShowCharacterDetail(member);
                                                   }
                                               })));
    }
    // One action serves both machina buttons, the filled one and the one for no data, and passes
    // the party current at the click.
    const Action<> machina = Bind(this, [this] {
        if (OnClickMachina) {
            OnClickMachina(CurrentParty());
        }
    });
    for (const Ref<Node>& slot : {_ui->Machina->MachinaButton.Transform(), _ui->Machina->NoDataButton.Transform()}) {
        if (slot) {
            _clicks.push_back(ButtonEx::SetOnClick(slot->GetComponent<Button>(), machina));
        }
    }
    LoadCurrentVoices();
}

void PartyListUIController::Dispose() {
    // The entry routine is stopped first, as it would otherwise go on activating cards of a page
    // that is being closed.
    _frameIn.Stop();
    UnloadCurrentVoices();
    _clicks.clear();
    _ui->Dispose();
    _ui->Owner().SetActive(false);
}

void PartyListUIController::RefrectUI() {
    RefrectPartyUI();
    // The labels beside the paging buttons name the parties those buttons lead to, again counted
    // from 1.
    SetNumber(_ui->PrevTeamNumberText, _model->PrevParty()->PartyIndex + 1);
    SetNumber(_ui->NextTeamNumberText, _model->NextParty()->PartyIndex + 1);
    RefrectMachinaUI();
    ItemIconDistributor::Apply();
}

void PartyListUIController::RefrectPartyUI() {
    PartyUIRefrector::Refrect(*_ui->PartyUI, *CurrentParty());
}

void PartyListUIController::RefrectMachinaUI() {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    // Without the common home object the reflector is given a null tag setting, and the machina is
    // still drawn.
    MachinaUIRefrector::Refrect(*_ui->Machina, CurrentParty()->Machina,
                                common ? common->EfficacyTagSetting() : nullptr);
}

void PartyListUIController::ChangeDisplayType() {
    // The new type is stored and announced before the cards begin to fade, so a listener that
    // reads CurrentDisplayType already sees it.
    _displayType = _displayType == DisplayType::Simple ? DisplayType::Detail : DisplayType::Simple;
    if (OnChangedDisplay) {
        OnChangedDisplay(_displayType);
    }
    for (const Ref<CharacterUI>& card : _ui->PartyUI->Characters) {
        CharacterUIRefrector::ChangeDisplayType(*card, _displayType);
    }
}

void PartyListUIController::NextParty() {
    Page(true);
}

void PartyListUIController::PrevParty() {
    Page(false);
}

// Moves the model and the voices but draws nothing; the cards change when one of the reflecting
// methods is called. When the selection is unchanged the voices are left alone.
void PartyListUIController::FollowSelectedParty() {
    // The voices given back are those taken for the page before.
    if (_model->FollowSelectedParty()) {
        UnloadCurrentVoices();
        LoadCurrentVoices();
    }
}

// The order matters: the old voices are released, the model moves, and only then are the redraw
// started and the new voices loaded, since both read the current party.
void PartyListUIController::Page(bool next) {
    UnloadCurrentVoices();
    if (next) {
        _model->SelectNextParty();
    } else {
        _model->SelectPrevParty();
    }
    _frameIn = _ui->StartRoutine(RefrectAndFrameIn());
    LoadCurrentVoices();
}

Routine PartyListUIController::RefrectAndFrameIn() {
    // A copy, because the loops below are spread over several frames by the waits.
    const std::vector<Ref<CharacterUI>> cards = _ui->PartyUI->Characters;
    for (const Ref<CharacterUI>& card : cards) {
        card->Owner().SetActive(false);
    }
    // Redraws while the cards are hidden, so the new members are not seen before their card's own
    // entry.
    RefrectUI();
    for (const Ref<CharacterUI>& card : cards) {
        card->Owner().SetActive(true);
        card->FrameInAnimator->Play("In");
        // Staggers the entries: four cards start at about 0, 0.1, 0.2 and 0.3 seconds.
        co_await Seconds(0.1F);
    }
}

void PartyListUIController::Show() {
    _ui->Owner().SetActive(true);
}

void PartyListUIController::Hide() {
    _ui->Owner().SetActive(false);
}

int PartyListUIController::GetMemberIndex(int characterId) const {
    const PartyModel::Members& members = CurrentParty()->Characters();
    for (int index = 0; index < std::ssize(members); ++index) {
        // Empty slots are null and are passed over.
        if (members[index] && members[index]->CharacterId() == characterId) {
            return index;
        }
    }
    return -1;
}

// Reads the id from the user's party data and not from the character models, so an id is returned
// even if no owned character matches it.
int PartyListUIController::GetCharacterId(int memberIndex) const {
    const std::shared_ptr<UserParty>& party = CurrentParty()->Party();
    return party && party->ValidID(memberIndex) ? (*party)[memberIndex] : 0;
}

// Blocks the detail buttons while a slot is being chosen; EndTargetSelect must follow to release
// them.
void PartyListUIController::StartTargetSelect() {
    for (const Ref<CharacterUI>& card : _ui->PartyUI->Characters) {
        card->DetailButton->SetInteractable(false);
    }
}

void PartyListUIController::EndTargetSelect(bool changed) {
    Unselect();
    if (changed) {
        // The cached party and members have to be dropped before the redraw, which would otherwise
        // show the line-up from before the change.
        RefreshCurrentPartyData();
        RefrectPartyUI();
    }
    for (const Ref<CharacterUI>& card : _ui->PartyUI->Characters) {
        card->DetailButton->SetInteractable(true);
    }
}

// Walks over all cards so that at most one cursor is on. An index that fits no card, such as the
// -1 from Unselect, turns them all off.
void PartyListUIController::Select(int memberIndex) {
    const std::vector<Ref<CharacterUI>>& cards = _ui->PartyUI->Characters;
    for (int index = 0; index < std::ssize(cards); ++index) {
        cards[index]->Cursor->SetActive(index == memberIndex);
    }
}

void PartyListUIController::Unselect() {
    Select(-1);
}

// Notes an id for each load, so that the list mirrors what is held. It appends without clearing,
// so a second call needs an unload before it.
void PartyListUIController::LoadCurrentVoices() {
    const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance();
    for (const std::shared_ptr<PossessionCharacter>& member : CurrentParty()->Characters()) {
        if (member && voices) {
            voices->Load(member->CharacterId());
            _voices.push_back(member->CharacterId());
        }
    }
}

void PartyListUIController::UnloadCurrentVoices() {
    // What was loaded, rather than the members now, so that every reference taken is given back.
    if (const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance()) {
        for (const int id : _voices) {
            voices->Unload(id);
        }
    }
    // Cleared even when there is no voice controller, so that stale ids are not released later.
    _voices.clear();
}

// Keeps the list matched to the loads: with 11, 12 and 13 held, swapping 12 for 20 leaves 11, 13
// and 20. If the leaving id is not held, nothing is released, but the joining one is still loaded.
void PartyListUIController::SwapVoice(int leftId, int joinedId) {
    const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance();
    if (!voices) {
        return;
    }
    if (const auto left = std::ranges::find(_voices, leftId); left != _voices.end()) {
        voices->Unload(leftId);
        _voices.erase(left);
    }
    voices->Load(joinedId);
    _voices.push_back(joinedId);
}

// One member change

MemberChanger::MemberChanger(PartyListUIController& partyList, CharacterSelectorController& selector)
    : _partyListUIController(partyList), _characterSelectorController(selector) {}

void MemberChanger::SelectMember(int index) {
    _memberIndex = index;
    _partyListUIController.Select(index);
}

// The change button is disabled once a character is chosen, so that a second press cannot follow
// while the slot is awaited.
void MemberChanger::SelectCharacter(int characterId) {
    _selectCharacterId = characterId;
    _characterSelectorController.SetInteractableChangeMemberButton(false);
}

void MemberChanger::End(bool changed) {
    if (_ended) {
        return;
    }
    // Set before the calls below, so that a repeated or nested call to End finds the work done and
    // returns.
    _ended = true;
    _partyListUIController.EndTargetSelect(changed);
    _characterSelectorController.EndChangeMember();
    if (changed) {
        SoundCommon("SE133");
    }
}

// Runs the change from start to finish. Each exit goes through End, which restores the detail
// buttons and closes the selector's change mode; a new early return must do the same.
Routine MemberChanger::Run() {
    _partyListUIController.StartTargetSelect();
    // The selector is told whether a character was already picked before the routine began. The
    // callback holds a bare pointer, so this object has to outlive the selector's use of it.
    _characterSelectorController.StartChangeMember(_selectCharacterId.has_value(), [this] { Cancel(); });
    // Either choice may come first. The optionals are tested for presence and not for value, so
    // slot 0 counts as chosen.
    co_await Until([this] { return _canceled || (_memberIndex && _selectCharacterId); });
    // Cancelling wins even if both choices were made by the time the routine resumes.
    if (_canceled) {
        End(false);
        co_return;
    }
    // Holding the pointer by value keeps this party model alive across the wait below, whichever
    // party is current by then.
    const std::shared_ptr<PartyModel> party = _partyListUIController.CurrentParty();
    const int p = party->PartyIndex;
    const int slot = *_memberIndex;
    const int characterId = *_selectCharacterId;
    Log::Info("ChangePartyMember({0}, {1}, {2})", p, slot, characterId);
    // Indices 0 to 4 pass. The index is stored unsigned, so no lower bound is needed here, unlike
    // for the slot, where 0 to 3 pass.
    if (p > 4) {
        Log::Error("invalid party index : {0}", p);
        End(false);
        co_return;
    }
    if (slot < 0 || slot > 3) {
        Log::Error("invalid member index : {0}", slot);
        End(false);
        co_return;
    }
    // An id that the player does not own is refused before any request is made.
    if (!PossessorCharacter::Instance().Find(characterId)) {
        Log::Error("invalid character id : {0}", characterId);
        End(false);
        co_return;
    }
    // The line-up is copied before the request, because the voice swap afterwards needs to know
    // who stood in the slot and who was already in the party.
    const PartyModel::Members before = party->Characters();
    co_await UserData::Current()->ChangePartyMember(p, slot, characterId);
    const bool wasMember = std::ranges::any_of(
        before, [characterId](const auto& member) { return member && member->CharacterId() == characterId; });
    const std::shared_ptr<PossessionCharacter>& replaced = before[slot];
    // With 11, 12 and 13 in the party, putting 20 in slot 1 swaps the voice of 12 for that of 20.
    // Putting 13 there swaps nothing, as its voice is already held.
    if (replaced && !wasMember) {
        _partyListUIController.SwapVoice(replaced->CharacterId(), characterId);
    }
    if (const Ref<CharacterVoiceController> voices = CharacterVoiceController::Instance()) {
        voices->PlayPartyVoice(characterId, PartyVoiceId::キャラ変更);
    }
    // Comes last because it makes the controller reread the party, and only after the request has
    // completed is there a new line-up to read.
    End(true);
}

} // namespace Tamsel::Party
