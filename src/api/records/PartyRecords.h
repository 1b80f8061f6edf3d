/*
 * Carries the changes a player makes to a party: one member, its machina or the whole line-up. The
 * answers build on BaseResponse, and the machina answer returns a list of parties rather than one,
 * so a reader has to walk it.
 */
#pragma once

#include "api/records/BaseRecords.h"
#include "api/records/UserRecords.h"
#include "engine/reflect/Record.h"

#include <memory>
#include <vector>

namespace Tamsel {

/// The request of ChangePartyMember.
struct PartyMemberChangeRequest {
    // Holds 0 to 255; assigning 256 would store 0.
    uint8_t PartyId = 0;
    uint8_t ChangeIndex = 0;
    int SetMember = 0;
    bool FirstUpdate = false;

    RECORD(PartyMemberChangeRequest, PartyId, ChangeIndex, SetMember, FirstUpdate);
};

/// The request of ChangePartyMachina.
struct PartyMachinaChangeRequest {
    uint8_t PartyId = 0;
    int MachinaId = 0;

    RECORD(PartyMachinaChangeRequest, PartyId, MachinaId);
};

/// The answer of ChangePartyMachina.
struct PartyMachinaChangeResponse : BaseResponse {
    Engine::Nullable<std::vector<MachinaChangePartyResponse>> Partys;

    DERIVED_RECORD(PartyMachinaChangeResponse, BaseResponse, Partys);
};

/// The organised party.
struct AutoOrganizeRequestPartyData {
    uint8_t PartyId = 0;
    // Characters go by int id, equipment by a 64-bit unique id, the type UserEquipItemDataResponse
    // uses for its UniqueID.
    Engine::Nullable<std::vector<int>> CharacterIds;
    Engine::Nullable<std::vector<int64_t>> EquipmentUniqueIds;

    RECORD(AutoOrganizeRequestPartyData, PartyId, CharacterIds, EquipmentUniqueIds);
};

/// The request of PartyAutoOrganize.
struct AutoOrganizeRequest {
    std::shared_ptr<AutoOrganizeRequestPartyData> Party;
    Engine::Nullable<std::vector<int>> ChangedCharacterIds;
    Engine::Nullable<std::vector<int64_t>> ChangedEquipmentUniqueIds;

    RECORD(AutoOrganizeRequest, Party, ChangedCharacterIds, ChangedEquipmentUniqueIds);
};

/// The answer of PartyAutoOrganize.
struct AutoOrganizeResponse : BaseResponse {
    // Adds no fields of its own, so nothing follows the base.
    DERIVED_RECORD(AutoOrganizeResponse, BaseResponse);
};

} // namespace Tamsel
