#pragma once

#include "engine/reflect/Record.h"

#include <string>

namespace Tamsel {

/// An account as the server keeps it.
struct TamselUserDto {
    int ChargesGem = 0;
    int FreeGem = 0;
    int64_t TamselUserId = 0;
    Engine::Nullable<std::string> Id;
    Engine::Nullable<std::string> Name;

    RECORD(TamselUserDto, ChargesGem, FreeGem, TamselUserId, Id, Name);
};

/// The first steps that an account has still to take.
struct UserTutorialStatusDto {
    bool ShouldDrawGacha = false;
    bool ShouldInputName = false;
    bool ShouldGoHome = false;
    bool ShouldGoGacha = false;
    bool ShouldGoParty = false;
    bool ShouldGoIntroBattle = false;
    bool ShouldGoReview = false;
    bool ShouldSkillTree = false;
    bool ShouldShowStance = false;
    bool ShouldShowAutoOrganize = false;

    RECORD(UserTutorialStatusDto, ShouldDrawGacha, ShouldInputName, ShouldGoHome, ShouldGoGacha, ShouldGoParty,
           ShouldGoIntroBattle, ShouldGoReview, ShouldSkillTree, ShouldShowStance, ShouldShowAutoOrganize);
};

} // namespace Tamsel
