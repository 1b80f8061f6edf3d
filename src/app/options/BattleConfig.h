#pragma once

#include "ui/buttons/UIButtonCtrl.h"

namespace Tamsel {

/// The two switches that let a battle act without asking first.
class BattleConfig final : public Component {
    DESCRIBED(BattleConfig, Component);

public:
    void OnSkipConfirm();
    void OnSkillConfirm();

private:
    void WhenEnabled() override;

    UIButtonCtrl _skipConfirm;
    UIButtonCtrl _skillConfirm;
};

} // namespace Tamsel
