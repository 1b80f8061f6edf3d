#pragma once

#include "Prelude.h"
#include "battle/presentation/effects/PopNumberTextCtrl.h"
#include "ui/counters/UIPopCounterBase.h"
#include "util/playback/AnimatorCtrl.h"

#include <cstdint>
#include <optional>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel::Battle::Presentation {

/// The number over a member or an enemy: a hit, a heal or a total, in sprite digits, with an animation chosen by the
/// number's sign and the hit's outcome. The effect manager places it, plays it once and takes it back.
class PartyDamagedPopEffect final : public AnimatorCtrl {
    DESCRIBED(PartyDamagedPopEffect, AnimatorCtrl);

public:
    static constexpr int PopNormal = AnimatorName::Hash("Pop");
    static constexpr int PopTotal = AnimatorName::Hash("Total");
    static constexpr int PopHeal = AnimatorName::Hash("Heal");
    static constexpr int PopCritical = AnimatorName::Hash("Critical");
    static constexpr int PopWeak = AnimatorName::Hash("Weak");
    static constexpr int PopGuard = AnimatorName::Hash("Guard");

    /// The state that a number with these outcomes plays; the first match of heal, critical, weak and guard wins.
    static int PatternOf(int damage, AttackAddition addition);

    /// Chooses the animation and writes the digits; plays nothing.
    void Init(int damage, AttackAddition addition);
    /// A total or a plain number, written and played at once.
    void Init(int damage, bool total);

    using AnimatorCtrl::Play;
    void Play(float delay = 0) override;

    /// Called by the pop's animation at the moment a critical number lands.
    void OnHitStop();

    int PopIndex = 0;
    int64_t BornTime = 0;
    int Pattern = 0;

    const Ref<Text>& CounterText() const { return _counterText; }

private:
    PopNumberTextCtrl& Writer();

    Ref<Text> _counterText;
    std::optional<PopNumberTextCtrl> _popTextCtrl;
};

/// The heal number on the party's HUD that counts up as heals arrive.
class PartyHealdPopEffect final : public UIPopCounterBase {
    DESCRIBED(PartyHealdPopEffect, UIPopCounterBase);

public:
    void Clear() override { UIPopCounterBase::Clear(); }

protected:
    void OnUpdateCounter(int count) override;

private:
    PopNumberTextCtrl& Writer();

    Ref<Text> _textObj;
    std::optional<PopNumberTextCtrl> _popTextCtrl;
};

/// A heal number that only shows one value.
class SingleHealPop final : public AnimatorCtrl {
    DESCRIBED(SingleHealPop, AnimatorCtrl);

public:
    void SetHeal(int value);

private:
    Ref<Text> _text;
    std::optional<PopNumberTextCtrl> _textCtrl;
};

} // namespace Tamsel::Battle::Presentation
