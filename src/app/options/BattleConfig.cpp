#include "app/options/BattleConfig.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "userdata/UserKeptChoices.h"

namespace Tamsel {

namespace {

/// A switch is written down at once, as the volumes are, so that a game that is killed rather than quit keeps it.
void Keep() {
    if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
        main->SaveUserData();
    }
}

} // namespace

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
        Keep();
    }
}

void BattleConfig::OnSkillConfirm() {
    if (const auto player = UserKeptChoices::Current()) {
        player->SetBtlConfigSkill(!player->BtlConfigSkill());
        _skillConfirm.SetSwitch(player->BtlConfigSkill());
        Keep();
    }
}

} // namespace Tamsel
