#pragma once

#include "engine/format/DateTimeOffset.h"
#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

#include <string>
#include <vector>

namespace Tamsel {

/// The chance of one prize, ready to show.
struct GachaItemRateDto {
    bool Up = false; ///< A featured prize.
    Engine::Nullable<std::string> Name;
    Engine::Nullable<std::string> Rate;
    Tamsel::Rarity Rarity{};
    Tamsel::Element Element{};
    CharacterRole Role{};

    RECORD(GachaItemRateDto, Up, Name, Rate, Rarity, Element, Role);
};

/// A section of the rate page that lists prizes.
struct GachaItemTableDto {
    Engine::Nullable<std::string> Title;
    Engine::Nullable<std::vector<GachaItemRateDto>> Rates;

    RECORD(GachaItemTableDto, Title, Rates);
};

/// The chance of one rarity, ready to show.
struct GachaRarityRateDto {
    Engine::Nullable<std::string> Rate;
    Tamsel::Rarity Rarity{};

    RECORD(GachaRarityRateDto, Rate, Rarity);
};

/// A section of the rate page that lists rarities.
struct GachaRarityTableDto {
    Engine::Nullable<std::string> Title;
    Engine::Nullable<std::vector<GachaRarityRateDto>> Rates;

    RECORD(GachaRarityTableDto, Title, Rates);
};

/// How often, and when last, a player has drawn one pattern.
struct GachaUserDto {
    int UserId = 0;
    int GachaId = 0;
    int GachaSetId = 0;
    int GachaPatternId = 0;
    int GachaCount = 0;
    Engine::DateTimeOffset LastTime;

    RECORD(GachaUserDto, UserId, GachaId, GachaSetId, GachaPatternId, GachaCount, LastTime);
};

} // namespace Tamsel
