#pragma once

#include "Prelude.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

/// A character's main skill, and how long it takes to be ready.
class UIMainSkillDetail : public Component {
    DESCRIBED(UIMainSkillDetail, Component);

public:
    /// With the skill's whole cool-down.
    void Set(int skillId);

    /// With the turns that are left, or the mark that it is ready.
    void Set(int skillId, int remainCD);

    /// A skill that the caller holds (the battle's own), with the turns that are left, or the mark that it is ready.
    void Set(std::string_view name, std::string_view caption, int remainCD);

    /// No skill to show: "No Data", without turns.
    void SetNoData();

    void SetName(std::string_view name) { ComponentEx::SetText(_skillName, name); }
    void SetCaption(std::string_view caption) { ComponentEx::SetText(_skillCaption, caption); }
    void SetSkillTurn(std::string_view turns) { ComponentEx::SetText(_skillTurn, turns); }

    /// Says why a charged skill cannot be used now, in the place of the mark that it is ready.
    void ShowWhyNotReady(std::string_view reason);

private:
    void Show(std::string_view name, std::string_view caption, std::optional<int> turns);
    void ShowSkill(int skillId, std::optional<int> turns);
    void ShowReadiness(int remainCD);

    Ref<Text> _skillName;
    Ref<Text> _skillCaption;
    Ref<Text> _skillTurn;
    Ref<Node> _ok;
};

} // namespace Tamsel
