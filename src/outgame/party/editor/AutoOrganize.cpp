/*
 * Picks the party members and their equipment for a chosen filter, sends the choice to the server
 * and runs the window that starts it. A click makes the controller run its Organize routine on the
 * window, which passes the toggle group's value to the model. The model builds the request, waits
 * for the answer and then writes the same choice into the party and the characters. The model's
 * organized flag carries the outcome back, and the controller hands it to the close callback. The
 * window must be set up by Init before it can react to clicks, and Dispose ends a routine still
 * running.
 */
#include "outgame/party/editor/AutoOrganize.h"

#include "api/client/INetworkManager.h"
#include "api/records/PartyRecords.h"
#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "masterdata/enums/CharacterTraits.h"
#include "outgame/party/editor/PartyModels.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/TutorialManager.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

#include <algorithm>

namespace Tamsel::Party {

// Open and Close are the animator states that the controller plays by name, so a rename has to be
// made in both places.
DESCRIBE(AutoOrganizeUI) {
    FIELDS(ToggleGroup, CloseButton, OrganizeButton, Animator);
    type.States("Animator", {"Open", "Close"});
}

namespace {

/// Whether the first pass takes the character for the filter: an element, every character, or for any other
/// filter nobody.
bool Matches(const PossessionCharacter& character, CharacterFilterType filter) {
    // ElementAll takes everyone in the first pass. A filter that takes nobody still gives a party,
    // because ChooseMembers then fills it from the strongest of all.
    switch (filter) {
    case CharacterFilterType::ElementRed:
        return character.Element() == Element::Red;
    case CharacterFilterType::ElementBlue:
        return character.Element() == Element::Blue;
    case CharacterFilterType::ElementGreen:
        return character.Element() == Element::Green;
    case CharacterFilterType::ElementYellow:
        return character.Element() == Element::Yerrow;
    case CharacterFilterType::ElementAll:
        return true;
    default:
        return false;
    }
}

/// The party's members, strongest first: those that the filter takes, then the strongest of the rest, up to a full
/// party.
std::vector<std::shared_ptr<PossessionCharacter>> ChooseMembers(CharacterFilterType filter) {
    // Leaves out null entries and characters without an Entity, so that the sort and both passes
    // can dereference every candidate.
    std::vector<std::shared_ptr<PossessionCharacter>> candidates;
    for (const auto& character : PossessorCharacter::Instance().Characters()) {
        if (character && character->Entity()) {
            candidates.push_back(character);
        }
    }
    // The sort is stable: characters of equal strength keep the order in which they are owned, and
    // the same data gives the same party.
    std::ranges::stable_sort(candidates, std::greater<>(), &PossessionCharacter::StancedTotalStatus);
    std::vector<std::shared_ptr<PossessionCharacter>> chosen;
    // Matching characters come first even when a later one is stronger. With three places, red
    // characters of 900 and 400, blue ones of 800 and 700 and the red filter, the result is 900,
    // 400, 800.
    for (const auto& candidate : candidates) {
        if (std::ssize(chosen) < PartyModel::MemberCount && Matches(*candidate, filter)) {
            chosen.push_back(candidate);
        }
    }
    for (const auto& candidate : candidates) {
        if (std::ssize(chosen) >= PartyModel::MemberCount) {
            break;
        }
        // Compares pointers, which is enough because both lists share the same objects.
        if (std::ranges::find(chosen, candidate) == chosen.end()) {
            chosen.push_back(candidate);
        }
    }
    return chosen;
}

// Keeps the order of first insertion. The list must already hold a vector, which BuildRequest
// assigns before the first call.
template <class T> void AddOnce(Engine::Nullable<std::vector<T>>& list, T value) {
    if (std::ranges::find(list, value) == list.end()) {
        list.push_back(value);
    }
}

} // namespace

AutoOrganizeRequest AutoOrganizeModel::BuildRequest(CharacterFilterType filter) const {
    const std::vector<std::shared_ptr<PossessionCharacter>> chosen = ChooseMembers(filter);
    // Works on a copy, so the sort does not disturb the player's own equipment order. Nulls are
    // erased before the sort, whose projection dereferences every entry.
    std::vector<std::shared_ptr<PossessionEquipment>> equipment = PossessorEquipment::Instance().Equipments();
    std::erase(equipment, nullptr);
    std::ranges::stable_sort(equipment, std::greater<>(), &PossessionEquipment::TotalStatus);

    AutoOrganizeRequest request;
    request.Party = std::make_shared<AutoOrganizeRequestPartyData>();
    request.Party->PartyId = _party->PartyIndex;
    // All four lists get an empty vector, so they hold a value even when no character is chosen or
    // nothing changes.
    request.Party->CharacterIds = std::vector<int>();
    request.Party->EquipmentUniqueIds = std::vector<int64_t>();
    request.ChangedCharacterIds = std::vector<int>();
    request.ChangedEquipmentUniqueIds = std::vector<int64_t>();
    std::vector<int64_t> taken;
    // Each turn adds exactly one entry to CharacterIds and one to EquipmentUniqueIds. Organize
    // pairs the two by index, so a path that adds to only one of them would give later members the
    // wrong piece.
    for (size_t index = 0; index < chosen.size(); ++index) {
        const PossessionCharacter& character = *chosen[index];
        Log::Info("[{0}] {1}, {2}, {3}", index, character.Name(), EnumName(character.Element()),
                  character.StancedTotalStatus());
        request.Party->CharacterIds.push_back(character.CharacterId());
        // The list runs from strongest to weakest, so the first hit is the best piece still free.
        // If two members can both wear pieces of 50 and 40, the first gets 50 and the second 40.
        const auto piece = std::ranges::find_if(equipment, [&](const std::shared_ptr<PossessionEquipment>& item) {
            return item->CanEquip(character) && std::ranges::find(taken, item->UniqueId()) == taken.end();
        });
        if (piece == equipment.end()) {
            // 0 holds the place of a member for whom no piece is left.
            request.Party->EquipmentUniqueIds.push_back(0);
            continue;
        }
        const PossessionEquipment& item = **piece;
        Log::Info("  \u3000 {0}, {1}, {2}", item.Id(), EnumName(item.Role()), item.TotalStatus());
        request.Party->EquipmentUniqueIds.push_back(item.UniqueId());
        AddOnce(request.ChangedEquipmentUniqueIds, item.UniqueId());
        AddOnce(request.ChangedCharacterIds, character.CharacterId());
        // A piece that is worn now moves away from its wearer, so the wearer counts as changed
        // too, even outside the party. If the wearer is the member itself, AddOnce keeps the id
        // from being listed twice.
        if (item.IsEquipped()) {
            if (const auto wearer = item.Owner()) {
                AddOnce(request.ChangedCharacterIds, wearer->CharacterId());
            }
        }
        taken.push_back(item.UniqueId());
    }
    return request;
}

Routine AutoOrganizeModel::Organize(CharacterFilterType filter) {
    // Reset first, so that each early return below reports no change instead of the result of an
    // earlier run.
    _organized = false;
    const AutoOrganizeRequest request = BuildRequest(filter);
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (!main) {
        co_return;
    }
    // No failure callback: a failure takes the common path, whose retry sends the same request again, and nothing is
    // applied until an answer has come.
    bool answered = false;
    // The reply handler writes to a local of this routine, which stays alive across the wait. The
    // sender captures its own copy of the request. A null answer counts as no answer.
    co_await main->SendRequest<AutoOrganizeResponse>(
        [request](INetworkManager& api, auto reply) { api.PartyAutoOrganize<AutoOrganizeResponse>(request, reply); },
        [&answered](const std::shared_ptr<AutoOrganizeResponse>& answer) { answered = answer != nullptr; });
    if (!answered) {
        co_return;
    }
    TutorialManager::Instance()->Clear(TutorialId::AutoOrganize);
    // What is applied is the request itself; the answer's contents are not read. The request holds
    // only ids, so characters and pieces are looked up again, and an id that is no longer found is
    // skipped.
    const std::vector<int>& ids = request.Party->CharacterIds;
    const std::vector<int64_t>& pieces = request.Party->EquipmentUniqueIds;
    for (size_t index = 0; index < ids.size(); ++index) {
        const auto character = PossessorCharacter::Instance().Find(ids[index]);
        if (!character) {
            continue;
        }
        _party->SetMember(static_cast<int>(index), character);
        // 0 is the placeholder from BuildRequest and is not looked up.
        if (pieces[index] != 0) {
            if (const auto piece = PossessorEquipment::Instance().Find(pieces[index])) {
                character->Equip(piece);
            }
        }
    }
    _organized = true;
}

// The window

void AutoOrganizeUI::Init() {
    ToggleGroup->Init();
}

void AutoOrganizeUI::Dispose() {
    ToggleGroup->Dispose();
    ButtonEx::RemoveAllListeners(CloseButton);
    ButtonEx::RemoveAllListeners(OrganizeButton);
}

// The back key handler is registered here, before Init, and reports no change. It reads the member
// _ui, since the parameter has been moved from by then.
AutoOrganizeUIController::AutoOrganizeUIController(std::shared_ptr<AutoOrganizeModel> model, Ref<AutoOrganizeUI> ui)
    : _model(std::move(model)), _ui(std::move(ui)) {
    // The back key is taken once the close has started, and refused while an animation plays.
    OverlapWindowCtrl::SetOverlapWindow(_ui, [self = Ref(this)] { return self && self->Close(false); });
}

// The subscriptions are kept in _clicks until Dispose clears them.
void AutoOrganizeUIController::Init() {
    _ui->Init();
    _clicks.push_back(ButtonEx::SetOnClick(_ui->OrganizeButton, Bind(this, [this] {
                                               // Runs on the window, so that it stops when the window goes.
                                               _organizing = _ui->StartRoutine(Organize());
                                           })));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->CloseButton, Bind(this, [this] { Close(false); })));
}

// The routine is stopped first, so that it does not go on to close the window while its listeners
// are being removed.
void AutoOrganizeUIController::Dispose() {
    _organizing.Stop();
    _clicks.clear();
    _ui->Dispose();
}

// The callback replaces the one from an earlier opening and receives whether the party was
// changed.
void AutoOrganizeUIController::Open(Action<bool> onClose) {
    _ui->Owner().SetActive(true);
    _ui->Animator->Play("Open");
    _onClose = std::move(onClose);
}

// A second call during the closing animation is refused as well, so a double click starts only one
// close. The callback runs after the animation has ended and the window is off, not when this
// returns.
bool AutoOrganizeUIController::Close(bool changed) {
    if (_ui->Animator->IsPlaying()) {
        return false;
    }
    _ui->Animator->Play("Close");
    _ui->Animator->OnAnimationEnd().Add(this, [this, changed] {
        _ui->Owner().SetActive(false);
        // Called through a copy, so the callback may replace _onClose without destroying the
        // function that is running.
        if (const Action<bool> onClose = _onClose) {
            onClose(changed);
        }
    });
    return true;
}

Routine AutoOrganizeUIController::Organize() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (main) {
        main->SetNowLoading(true);
    }
    // Returns in the failing cases too, so the loading display is turned off and the window closes
    // either way; only the value passed to Close differs.
    co_await _model->Organize(_ui->ToggleGroup->Value());
    if (main) {
        main->SetNowLoading(false);
    }
    // The answer may come while the window still opens: the close waits for that animation rather than being refused,
    // so that an organised party is always redrawn.
    co_await While([this] { return _ui->Animator->IsPlaying(); });
    Close(_model->Organized());
}

} // namespace Tamsel::Party
