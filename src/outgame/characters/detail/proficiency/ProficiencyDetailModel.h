#pragma once

#include "userdata/models/ProficiencyModel.h"

#include <memory>
#include <vector>

namespace Tamsel {
class PossessionCharacter;
} // namespace Tamsel

namespace Tamsel::CharacterDetail {

class IProficiencyCaption;

/// One proficiency level of a character: whether it has been reached, and what it unlocks and gives.
class ProficiencyInfoModel {
public:
    ProficiencyInfoModel(Row<ProficiencyMaster> master, const PossessionCharacter& character);

    int Level() const { return _master->Level; }
    bool IsGet = false;
    /// Voices first, then rewards, then stances and the skill, then stories; each group backwards.
    std::vector<std::shared_ptr<IProficiencyCaption>> Captions;

private:
    Row<ProficiencyMaster> _master;
};

/// A character's proficiency curve with every level above the first.
class ProficiencyDetailModel : public ProficiencyModel {
public:
    /// Without a character there are no levels to show.
    explicit ProficiencyDetailModel(std::shared_ptr<PossessionCharacter> character);

    /// Null when built without a character.
    const std::optional<std::vector<ProficiencyInfoModel>>& Infos() const { return _infos; }

private:
    std::optional<std::vector<ProficiencyInfoModel>> _infos;
};

} // namespace Tamsel::CharacterDetail
