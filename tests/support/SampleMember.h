#pragma once

#include "battle/core/party/IPartyMemberInfo.h"

#include <memory>

namespace Testing {

/// What a sample party member is made of; the defaults are a plain level-1 member.
struct SampleMemberStats {
    int characterId = 10001;
    int inPartyIndex = 0;
    int level = 1;
    int limitLevel = 0;
    int turnNum = 3;
    int mhp = 100;
    int atk = 100;
    int def = 0;
    int heal = 10;
};

/// A party member for battle tests, without abilities, dress or skill.
class SampleMember final : public Tamsel::Battle::Party::IPartyMemberInfo {
public:
    explicit SampleMember(SampleMemberStats stats) : _stats(stats) {}

    /// The member in the slot `index`, with a character id of its own.
    static std::shared_ptr<SampleMember> InSlot(int index, SampleMemberStats stats = {}) {
        stats.characterId = 10001 + index;
        stats.inPartyIndex = index;
        return std::make_shared<SampleMember>(stats);
    }

    int CharacterId() const override { return _stats.characterId; }
    int InPartyIndex() const override { return _stats.inPartyIndex; }
    int Level() const override { return _stats.level; }
    int LimitLevel() const override { return _stats.limitLevel; }
    int TurnNum() const override { return _stats.turnNum; }
    uint8_t DressId() const override { return 0; }
    std::shared_ptr<const std::vector<std::shared_ptr<Tamsel::Battle::Party::IHaveAbility>>> Abilitys() const override {
        return nullptr;
    }
    int MHp() const override { return _stats.mhp; }
    int Atk() const override { return _stats.atk; }
    int Def() const override { return _stats.def; }
    int Heal() const override { return _stats.heal; }
    int CriticalRatio() const override { return 0; }
    int CriticalScale() const override { return 100; }
    int SkillID() const override { return 0; }

private:
    SampleMemberStats _stats;
};

} // namespace Testing
