#pragma once

#include "masterdata/character/ProfileRows.h"
#include "masterdata/table/Rows.h"

#include <string>
#include <vector>

namespace Tamsel::CharacterDetail {

/// The profile page of a character: who it is, in the words of the profile tables.
class ProfileModel {
public:
    explicit ProfileModel(int characterId);

    /// The ids whose bits are set, ascending: bit 0 stands for id 1, bit 31 for id 32.
    static std::vector<int> GetIds(uint32_t bitFlags);

    /// With its line breaks made real.
    std::string Caption() const;
    const std::string& VoiceActorName() const;
    Tamsel::Sex Sex() const;

    std::string Graduate;
    std::string Job;
    std::string Hairstyle;
    std::vector<std::string> FeatureNames;
    std::vector<std::string> PersonalityNames;
    std::vector<std::string> OptionNames;

private:
    Row<PlayerCharacterProfileMaster> _master;
};

} // namespace Tamsel::CharacterDetail
