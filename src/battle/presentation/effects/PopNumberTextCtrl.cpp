/*
 * Builds numbers as sprite markup, one sprite for each digit, and puts the result into the text.
 * The setters choose a sprite format, a tag and whether a plus leads, and Write assembles the
 * string in a shared buffer. For a critical hit SetNumber goes on to fire the effect and the hit
 * stop.
 */
#include "battle/presentation/effects/PopNumberTextCtrl.h"

#include "battle/combat/AttackAddition.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"
#include "util/text/UtilStringCtrl.h"

namespace Tamsel {
namespace {

// The placeholder takes one digit or the plus, so 7 in this format names the sprite h7.
constexpr std::string_view HFormat = R"(<sprite name="h{0}">)";
constexpr std::string_view NFormat = R"(<sprite name="n{0}">)";
constexpr std::string_view GFormat = R"(<sprite name="gd{0}">)";
constexpr std::string_view CFormat = R"(<sprite name="cd{0}">)";
constexpr std::string_view WFormat = R"(<sprite name="wd{0}">)";
constexpr std::string_view TFormat = R"(<sprite name="td{0}">)";
constexpr std::string_view PFormat = R"(<sprite name="sd{0}">)";
constexpr std::string_view FFormat = R"(<sprite name="M{0}">)";
// The line break at the end puts the tag above the digits.
constexpr std::string_view TagFormat = "<sprite name=\"{0}\">\n";

struct DamageStyle {
    AttackAddition outcome;
    std::string_view format;
    std::string_view tag;
};

/// The first one that matches wins.
constexpr DamageStyle DamageStyles[] = {
    {AttackAddition::Fever, FFormat},
    {AttackAddition::Critical, CFormat, "c"},
    {AttackAddition::StrongElement, WFormat, "w"},
    {AttackAddition::WeakElement, GFormat, "g"},
    {AttackAddition::Penetrate, PFormat},
};

DamageStyle StyleOf(AttackAddition outcomes) {
    const auto found =
        std::ranges::find_if(DamageStyles, [&](const DamageStyle& style) { return HasAny(outcomes, style.outcome); });
    // Only one style is kept: Fever together with Critical gives the Fever digits, without a tag
    // and without the critical's effect in SetNumber.
    return found == std::end(DamageStyles) ? DamageStyle{AttackAddition::None, NFormat} : *found;
}

} // namespace

void PopNumberTextCtrl::SetActive(bool active) {
    ComponentEx::SetActive(_TMPText, active);
}

void PopNumberTextCtrl::Clear() {
    if (_TMPText) {
        _TMPText->SetText("");
    }
}

void PopNumberTextCtrl::SetNumber(int number, const Ref<Node>& anchor, AttackAddition adition, bool omitTag) {
    // Healing returns before the outcome is looked at, so it can't set off a critical.
    if (number < 0) {
        Write(HFormat, number, {}, true);
        return;
    }
    const DamageStyle style = StyleOf(adition);
    Write(style.format, number, omitTag ? "" : style.tag);
    // Leaving the tag out keeps the critical's effect and hit stop.
    if (_TMPText && style.outcome == AttackAddition::Critical) {
        if (const Ref<Battle::Presentation::BTLEffectManager> effects =
                Battle::Presentation::BTLEffectManager::Instance();
            effects && anchor) {
            effects->Common().ShotCriticalEffect(anchor->Position());
        }
        // The hit stop doesn't depend on the anchor; only the effect above needs one.
        if (const Ref<Battle::BattleSceneFacade> facade = Battle::BattleSceneFacade::Instance()) {
            facade->HitStopCritical();
        }
    }
}

void PopNumberTextCtrl::SetHeal(int number) {
    // 25 is written as plus, 2, 5, but 0 as a bare 0.
    Write(HFormat, number, {}, number > 0);
}

void PopNumberTextCtrl::SetTotal(int number) {
    Write(TFormat, number, "t");
}

void PopNumberTextCtrl::Write(std::string_view format, int number, std::string_view tag, bool plus) {
    if (!_TMPText) {
        return;
    }
    UtilStringCtrl& text = UtilStringCtrl::Shared();
    // The buffer is shared, so whatever was built in it before has to go first.
    text.Clear();
    if (!tag.empty()) {
        text.Append(TagFormat, tag);
    }
    if (plus) {
        text.Append(format, "+");
    }
    // Widened before the sign is dropped, because the magnitude of the lowest int, 2147483648,
    // doesn't fit in an int. -120 gives the sprites 1, 2 and 0.
    for (const char digit : std::to_string(std::abs(int64_t{number}))) {
        text.Append(format, digit - '0');
    }
    _TMPText->SetText(text.ToString());
}

} // namespace Tamsel
