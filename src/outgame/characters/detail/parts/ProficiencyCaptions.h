#pragma once

#include "masterdata/item/ItemID.h"
#include "masterdata/table/Rows.h"

namespace Tamsel {
struct HomeVoiceMaster;
struct ProficiencyEffectMaster;
struct RefQuestMaster;
struct StanceMaster;
} // namespace Tamsel

namespace Tamsel::CharacterDetail {

/// What a proficiency level unlocks or gives, as kinds of line.
ENUM(CaptionType, int32_t, Scenario, Stance, Voice, SkillLevelUp, Equipment, Gem, Emblem);

/// One line of what a proficiency level unlocks or gives.
class IProficiencyCaption {
public:
    virtual ~IProficiencyCaption() = default;
    virtual std::string Caption() const = 0;
};

/// A story quest of the character.
class UnlockScenarioCaption final : public IProficiencyCaption {
public:
    explicit UnlockScenarioCaption(Row<RefQuestMaster> master) : _master(std::move(master)) {}
    std::string Caption() const override;

private:
    Row<RefQuestMaster> _master;
};

/// A stance of the character, by the stance type that the effect names.
class UnlockStanceCaption final : public IProficiencyCaption {
public:
    UnlockStanceCaption(const ProficiencyEffectMaster& proficiency, int characterId);
    std::string Caption() const override;
    std::string SubRoleName() const;

private:
    Row<StanceMaster> _master;
};

/// The skill's awakening.
class UnlockSkillCaption final : public IProficiencyCaption {
public:
    UnlockSkillCaption(const ProficiencyEffectMaster&, int) {}
    std::string Caption() const override;
};

/// Items given at the level.
class RewardCaption final : public IProficiencyCaption {
public:
    RewardCaption(ItemCategory category, int id, int num) : _item(category, id), _num(num) {}
    std::string Caption() const override;

private:
    ItemID _item;
    int _num;
};

/// A home voice, with the character levels that it also waits for.
class VoiceCaption final : public IProficiencyCaption {
public:
    explicit VoiceCaption(const HomeVoiceMaster& master);
    std::string Caption() const override { return _caption; }

private:
    std::string _caption;
};

} // namespace Tamsel::CharacterDetail
