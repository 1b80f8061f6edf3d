/*
 * Keeps the editor's picture of the player's parties, read from the user data on demand and
 * cached. A party model looks up its record and members at first use and drops them on refresh, so
 * the next reader sees current data. The list model holds one party model per index, tracks which
 * is current, and writes the choice back when the player pages.
 */
#include "outgame/party/editor/PartyModels.h"

#include "outgame/party/machina/MachinaUI.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessorCharacter.h"

namespace Tamsel::Party {

PartyModel::PartyModel(uint8_t partyIndex) : PartyIndex(partyIndex) {
    const auto user = UserData::Current();
    // Compares pointers, with a missing party never primary. It is set here once; the refresh
    // methods leave it as it is.
    IsPrimary = Party() && Party() == user->MainParty();
    BuildMachina();
}

const std::shared_ptr<UserParty>& PartyModel::Party() const {
    // A null result is not remembered, so a party that was missing is looked up again at the next
    // call.
    if (!_party) {
        _party = UserData::Current()->PartyList()[PartyIndex];
    }
    return _party;
}

const PartyModel::Members& PartyModel::Characters() const {
    if (!_characters) {
        Members members{};
        if (const std::shared_ptr<UserParty>& party = Party()) {
            for (int slot = 0; slot < MemberCount; ++slot) {
                members[slot] = PossessorCharacter::Instance().Find((*party)[slot]);
            }
        }
        // The whole line-up is cached, empty slots included, until RefreshData resets it.
        _characters = members;
    }
    return *_characters;
}

int PartyModel::TotalStatus() const {
    int total = 0;
    for (const std::shared_ptr<PossessionCharacter>& member : Characters()) {
        if (member) {
            total += member->FullTotalStatus();
        }
    }
    return total;
}

void PartyModel::BuildMachina() {
    // A machina that the player no longer owns leaves the slot empty rather than showing the one read before.
    const std::shared_ptr<UserParty>& party = Party();
    const auto owned = party ? UserData::Current()->HasMachinas()[party->MachinaId] : nullptr;
    Machina = owned ? std::make_shared<MachinaModel>(owned) : nullptr;
}

void PartyModel::RefreshData() {
    // The record must be dropped before BuildMachina, which would otherwise read the machina id
    // from the old one.
    _party = nullptr;
    _characters.reset();
    BuildMachina();
}

// Keeps the cached members, since only the machina is reread.
void PartyModel::RefreshMachinaData() {
    _party = nullptr;
    BuildMachina();
}

void PartyModel::RefreshCharacters() {
    for (const std::shared_ptr<PossessionCharacter>& member : Characters()) {
        if (member) {
            member->RefreshData();
        }
    }
}

void PartyModel::SetMember(int index, const std::shared_ptr<PossessionCharacter>& character) {
    if (index < 0 || index >= MemberCount || !character) {
        return;
    }
    if (const std::shared_ptr<UserParty>& party = Party()) {
        party->SetMember(index, character->CharacterId());
    }
    // Called for its effect: it fills the cache, which may be empty here and is dereferenced next.
    Characters();
    (*_characters)[index] = character;
}

PartyListModel::PartyListModel() {
    const auto user = UserData::Current();
    const int count = user->PartyList().Count();
    for (int index = 0; index < count; ++index) {
        Parties.push_back(std::make_shared<PartyModel>(static_cast<uint8_t>(index)));
    }
    // Guarantees at least one party, as Wrap divides by the count and the current party must
    // exist.
    if (Parties.empty()) {
        Parties.push_back(std::make_shared<PartyModel>(0));
    }
    const auto primary = std::ranges::find_if(Parties, [](const auto& party) { return party->IsPrimary; });
    _currentIndex = primary != Parties.end() ? static_cast<int>(primary - Parties.begin()) : 0;
}

int PartyListModel::Wrap(int index) const {
    const int count = static_cast<int>(Parties.size());
    // The remainder of a negative number is negative in C++, hence the added count: with 5
    // parties, -1 gives 4 and 5 gives 0.
    return ((index % count) + count) % count;
}

void PartyListModel::Select(int index) {
    _currentIndex = Wrap(index);
    UserData::Current()->SetSelectedParty(CurrentParty()->PartyIndex);
}

// Returns true only if the page moved; an unchanged or out-of-range selection leaves it where it
// was. Nothing is written back, since the choice came from the user data.
bool PartyListModel::FollowSelectedParty() {
    const int selected = UserData::Current()->SelectedParty();
    if (selected == _currentIndex || selected < 0 || selected >= std::ssize(Parties)) {
        return false;
    }
    _currentIndex = selected;
    return true;
}

void PartyListModel::RefreshData() {
    for (const std::shared_ptr<PartyModel>& party : Parties) {
        party->RefreshData();
    }
}

void PartyListModel::RefreshCurrenPartyData() {
    CurrentParty()->RefreshData();
}

void PartyListModel::RefreshCharacterDatas() {
    for (const std::shared_ptr<PartyModel>& party : Parties) {
        party->RefreshCharacters();
    }
}

void PartyListModel::RefreshMachinaData() {
    CurrentParty()->RefreshMachinaData();
}

} // namespace Tamsel::Party
