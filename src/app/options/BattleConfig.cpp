#include "app/options/BattleConfig.h"

#include "engine/reflect/Describe.h"
#include "userdata/UserKeptChoices.h"

namespace Tamsel {

DESCRIBE(BattleConfig) {
    FIELDS(_skipConfirm, _skillConfirm);
}

void BattleConfig::WhenEnabled() {
    _skipConfirm.SetListener(Bind(this, &Self::OnSkipConfirm));
    _skillConfirm.SetListener(Bind(this, &Self::OnSkillConfirm));
    if (const auto player = UserKeptChoices::Current()) {
        _skipConfirm.SetSwitch(player->BtlConfigSkip());
        _skillConfirm.SetSwitch(player->BtlConfigSkill());
    }
}

void BattleConfig::OnSkipConfirm() {
    if (const auto player = UserKeptChoices::Current()) {
        player->SetBtlConfigSkip(!player->BtlConfigSkip());
        _skipConfirm.SetSwitch(player->BtlConfigSkip());
    }
}

void BattleConfig::OnSkillConfirm() {
    if (const auto player = UserKeptChoices::Current()) {
        player->SetBtlConfigSkill(!player->BtlConfigSkill());
        _skillConfirm.SetSwitch(player->BtlConfigSkill());
    }
}

} // namespace Tamsel
