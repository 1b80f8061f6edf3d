#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <string>

namespace Tamsel {

/// A character's profile page. Feature, Personality and Option are sets: bit k stands for the word with id k + 1.
struct PlayerCharacterProfileMaster {
    int Id = 0;
    std::string CharacterVoice; ///< Who speaks the part.
    std::string Caption;
    Tamsel::Sex Sex{};
    uint8_t Graduate = 0;
    uint8_t Job = 0;
    uint8_t Hairstyle = 0;
    uint32_t Feature = 0;
    uint32_t Personality = 0;
    uint32_t Option = 0;

    RECORD(PlayerCharacterProfileMaster, Id, CharacterVoice, Caption, Sex, Graduate, Job, Hairstyle, Feature,
           Personality, Option);
};

/// The words that profiles are made of, one table for each line of the page.
struct CharacterGraduateMaster {
    int Id = 0;
    std::string Name;

    RECORD(CharacterGraduateMaster, Id, Name);
};

struct CharacterJobMaster {
    int Id = 0;
    std::string Name;

    RECORD(CharacterJobMaster, Id, Name);
};

struct CharacterHairstyleMaster {
    int Id = 0;
    std::string Name;

    RECORD(CharacterHairstyleMaster, Id, Name);
};

struct CharacterFeatureMaster {
    int Id = 0;
    std::string Name;

    RECORD(CharacterFeatureMaster, Id, Name);
};

struct CharacterPersonalityMaster {
    int Id = 0;
    std::string Name;

    RECORD(CharacterPersonalityMaster, Id, Name);
};

struct CharacterOptionMaster {
    int Id = 0;
    std::string Name;

    RECORD(CharacterOptionMaster, Id, Name);
};

} // namespace Tamsel
