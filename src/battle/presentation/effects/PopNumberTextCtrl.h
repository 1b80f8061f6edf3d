#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

enum class AttackAddition : uint16_t;

/// Writes the battle's numbers into a text as sprites of the set "Digits". Without a text it does nothing.
class PopNumberTextCtrl {
public:
    PopNumberTextCtrl() = default;
    explicit PopNumberTextCtrl(Ref<Text> text) : _TMPText(std::move(text)) {}

    void SetActive(bool active);
    void Clear();

    /// Damage, in the style of its outcome, or healing for a negative number. A critical hit also sets off its effect
    /// at `anchor`, and the hit stop. `omitTag` leaves out the word above the digits.
    void SetNumber(int number, const Ref<Node>& anchor, AttackAddition adition = {}, bool omitTag = false);
    void SetHeal(int number);
    void SetTotal(int number);

private:
    /// Writes the line of `tag` unless that is empty, a plus if asked, and the digits of the number's magnitude.
    void Write(std::string_view format, int number, std::string_view tag = {}, bool plus = false);

    Ref<Text> _TMPText;
};

} // namespace Tamsel
