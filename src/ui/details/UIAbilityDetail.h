#pragma once

#include "Prelude.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Battle::Combat {
class AbilityData;
} // namespace Tamsel::Battle::Combat

namespace Tamsel {

/// An ability's name, effect, condition and level.
class UIAbilityDetail : public Component {
    DESCRIBED(UIAbilityDetail, Component);

public:
    /// Has the shape of the callback that a status pack's DoAbilityID takes; whose ability it is changes nothing.
    void Set(int abilityId, uint8_t level, bool pc = false);

    void SetName(std::string_view name) { ComponentEx::SetText(_abilityName, name); }
    void SetCaption(std::string_view caption) { ComponentEx::SetText(_abilityCaption, caption); }
    void SetCondition(std::string_view condition) { ComponentEx::SetText(_condition, condition); }

    /// Blank below 1.
    void SetLevel(int level) { ComponentEx::SetText(_level, level < 1 ? "" : std::to_string(level)); }
    void SetVisible(bool visible) { Owner().SetActive(visible); }

    /// The ability shown, or null.
    const std::shared_ptr<Battle::Combat::AbilityData>& Ability() const { return _ability; }

private:
    std::shared_ptr<Battle::Combat::AbilityData> _ability;
    Ref<Text> _abilityName;
    Ref<Text> _abilityCaption;
    Ref<Text> _condition;
    Ref<Text> _level;
};

} // namespace Tamsel
