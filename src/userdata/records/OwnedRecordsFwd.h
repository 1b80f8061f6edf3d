#pragma once

// The records of OwnedRecords.h without their members, for a header that only holds or passes them by pointer or
// reference. Code that names a member, or reads and writes the records, includes OwnedRecords.h.

namespace Tamsel {

struct HasAbilityInfo;
class EquipSlot;
struct UserCharacter;
struct UserEquipItem;
struct UserDress;
struct UserGroupMachina;
struct UserParty;
struct UserSkillTree;
struct SupportUserCharacterResponse;
class UserItem;

} // namespace Tamsel
