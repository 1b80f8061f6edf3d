#pragma once

#include "masterdata/dto/ResultDtos.h"

#include <optional>

namespace Tamsel {

/// How the proficiency of each party member moved in a quest.
struct RefResultProficiencyDto : ResultProficiencyDto {
    std::optional<UserExpDto> operator[](int charaId) const;

    DERIVED_RECORD(RefResultProficiencyDto, ResultProficiencyDto);
};

} // namespace Tamsel
