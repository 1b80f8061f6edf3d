/*
 * Turns the ids and bit sets of a character's profile row into names once, at construction. The
 * caption, voice actor and sex are read from the kept row on request. Without the tables or the
 * row, the texts and lists stay empty.
 */
#include "userdata/models/ProfileModel.h"

#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::CharacterDetail {
namespace {

constexpr int FlagBits = 32;

// VoiceActorName returns a reference, so its empty answer must be a string that outlives the call.
const std::string NoText;

/// The name of the first row with that id; empty, with a warning, when there is none.
template <class T> std::string NameOf(const Rows<T>& rows, int id, std::string_view table) {
    if (const Row<T> row = FirstRow(rows, &T::Id, id)) {
        return row->Name;
    }
    Log::Warning("the profile names {} {}, which has no row", table, id);
    return {};
}

// One entry for each set bit, in ascending order of id. An id without a row still adds an empty
// string, so the length matches the number of bits set.
template <class T> std::vector<std::string> NamesOf(const Rows<T>& rows, uint32_t flags, std::string_view table) {
    std::vector<std::string> names;
    for (const int id : ProfileModel::GetIds(flags)) {
        names.push_back(NameOf(rows, id, table));
    }
    return names;
}

} // namespace

std::vector<int> ProfileModel::GetIds(uint32_t bitFlags) {
    std::vector<int> ids;
    for (int id = 1; id <= FlagBits; ++id) {
        // Ids start at 1 and bits at 0, hence the subtraction; it also keeps the shift within 0 to
        // 31, as a 32-bit value requires. Flags of 5, binary 101, give ids 1 and 3.
        if ((bitFlags >> (id - 1)) & 1U) {
            ids.push_back(id);
        }
    }
    return ids;
}

ProfileModel::ProfileModel(int characterId) {
    const auto tables = MasterManager::Current().PCItem;
    // Missing tables are passed over without a warning, unlike a missing row below.
    if (!tables) {
        return;
    }
    _master = FirstRow(tables->PlayerCharacterProfileMaster, &PlayerCharacterProfileMaster::Id, characterId);
    if (!_master) {
        Log::Warning("character {} has no profile", characterId);
        return;
    }
    // The first three columns each hold a single id, the last three a set of bits.
    Graduate = NameOf(tables->CharacterGraduateMaster, _master->Graduate, "graduate");
    Job = NameOf(tables->CharacterJobMaster, _master->Job, "job");
    Hairstyle = NameOf(tables->CharacterHairstyleMaster, _master->Hairstyle, "hairstyle");
    FeatureNames = NamesOf(tables->CharacterFeatureMaster, _master->Feature, "feature");
    PersonalityNames = NamesOf(tables->CharacterPersonalityMaster, _master->Personality, "personality");
    OptionNames = NamesOf(tables->CharacterOptionMaster, _master->Option, "option");
}

std::string ProfileModel::Caption() const {
    return _master ? StringEx::ReplaceNewLine(_master->Caption) : std::string();
}

const std::string& ProfileModel::VoiceActorName() const {
    return _master ? _master->CharacterVoice : NoText;
}

Tamsel::Sex ProfileModel::Sex() const {
    // Without a row this is the enum's zero value.
    return _master ? _master->Sex : Tamsel::Sex{};
}

} // namespace Tamsel::CharacterDetail
