#pragma once

#include "Prelude.h"
#include "engine/reflect/Enum.h"

#include <array>
#include <memory>
#include <vector>

namespace Tamsel {
class PossessionCharacter;
struct UserParty;
} // namespace Tamsel

namespace Tamsel::Party {

class MachinaModel;

/// How the member cards show their character: the face alone, or with its stats.
ENUM(DisplayType, int32_t, Simple, Detail);

/// One of the player's parties, as the party list shows it.
class PartyModel {
public:
    static constexpr int MemberCount = 4;
    using Members = std::array<std::shared_ptr<PossessionCharacter>, MemberCount>;

    explicit PartyModel(uint8_t partyIndex);

    /// From 0 in the player's party list; the player sees it from 1.
    uint8_t PartyIndex = 0;
    int PartyNumber() const { return PartyIndex + 1; }

    /// The record of the player data itself, read on first use.
    const std::shared_ptr<UserParty>& Party() const;
    /// A slot that names no owned character holds null, shows an empty card and counts 0.
    const Members& Characters() const;

    /// Null unless the player owns the party's machina.
    std::shared_ptr<MachinaModel> Machina;
    /// Whether the record was the player's selected party when the model was built.
    bool IsPrimary = false;

    /// The sum of the members' combat power with everything they wear and their stances.
    int TotalStatus() const;

    /// Reads the record and its members again.
    void RefreshData();
    /// Reads the record again, and its machina.
    void RefreshMachinaData();
    /// Works out every member's derived values again.
    void RefreshCharacters();
    /// Writes the character into the record in place and into the member at that slot; sends nothing.
    void SetMember(int index, const std::shared_ptr<PossessionCharacter>& character);

private:
    void BuildMachina();

    mutable std::shared_ptr<UserParty> _party;
    mutable std::optional<Members> _characters;
};

/// All the player's parties, and the one shown.
class PartyListModel {
public:
    static constexpr int MaxParties = 5;

    PartyListModel();

    std::vector<std::shared_ptr<PartyModel>> Parties;

    const std::shared_ptr<PartyModel>& CurrentParty() const { return Parties.at(_currentIndex); }
    /// With wrap-around at both ends.
    const std::shared_ptr<PartyModel>& PrevParty() const { return Parties.at(Wrap(_currentIndex - 1)); }
    const std::shared_ptr<PartyModel>& NextParty() const { return Parties.at(Wrap(_currentIndex + 1)); }

    void RefreshData();
    void RefreshCurrenPartyData();
    void RefreshCharacterDatas();
    void RefreshMachinaData();

    /// These move the page and keep it as the player's selected party, in the local cache alone.
    void SelectNextParty() { Select(_currentIndex + 1); }
    void SelectPrevParty() { Select(_currentIndex - 1); }
    /// Moves the page to the player's selected party, which a screen laid over the editor may have changed; false
    /// when the page shows it already.
    bool FollowSelectedParty();

private:
    int Wrap(int index) const;
    void Select(int index);

    int _currentIndex = 0;
};

} // namespace Tamsel::Party
