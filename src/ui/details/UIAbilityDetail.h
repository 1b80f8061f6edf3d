#pragma once

#include "Prelude.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

/// An ability's name, effect, condition and level.
class UIAbilityDetail : public Component {
    DESCRIBED(UIAbilityDetail, Component);

public:
    /// What the row shows of an ability at a level.
    struct Shown {
        std::string Name;
        std::string Caption;
        std::string Condition;
        int Level = 0;
    };

    /// Describes an ability of the master data at a level; nothing for an id without a row. The battle, which knows
    /// what an ability does, gives it at start-up.
    using Describer = std::optional<Shown> (*)(int abilityId, int level);
    static void SetDescriber(Describer describer);

    /// Has the shape of the callback that a status pack's DoAbilityID takes; whose ability it is changes nothing.
    void Set(int abilityId, uint8_t level, bool pc = false);

    void SetName(std::string_view name) { ComponentEx::SetText(_abilityName, name); }
    void SetCaption(std::string_view caption) { ComponentEx::SetText(_abilityCaption, caption); }
    void SetCondition(std::string_view condition) { ComponentEx::SetText(_condition, condition); }

    /// Blank below 1.
    void SetLevel(int level) { ComponentEx::SetText(_level, level < 1 ? "" : std::to_string(level)); }
    void SetVisible(bool visible) { Owner().SetActive(visible); }

private:
    Ref<Text> _abilityName;
    Ref<Text> _abilityCaption;
    Ref<Text> _condition;
    Ref<Text> _level;
};

} // namespace Tamsel
