/*
 * Keeps keys sorted by time, interpolates between neighbouring ones and converts curves to and
 * from text. Evaluate relies on the order, which Add keeps by where it inserts and FromText by
 * refusing times that run backwards.
 */
#include "engine/animation/Curve.h"

#include "engine/core/Math.h"
#include "engine/format/Parse.h"

#include <sstream>

namespace Engine {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) {
        Add(key);
    }
}

void Curve::Add(Key key) {
    // Goes behind keys of the same time, so the key added last gives the value from that moment
    // on.
    _keys.insert(std::ranges::upper_bound(_keys, key.time, {}, &Key::time), key);
}

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.end()) {
        return _keys.empty() ? 0 : _keys.back().value;
    }
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& previous = *std::prev(next);
    // The previous key is at or before time and the next strictly after it, so the divisor is
    // never 0, even at a jump.
    const float t = (time - previous.time) / (next->time - previous.time);
    return Math::LerpUnclamped(previous.value, next->value, Eased(next->ease, t));
}

std::string Curve::ToText() const {
    std::string text;
    for (const Key& key : _keys) {
        // The shortest digits that read back as the same float are written.
        text += fmt::format("{}{}:{}", text.empty() ? "" : " ", key.time, key.value);
        if (key.ease != Ease::Linear) {
            text += fmt::format(" {}", EnumName(key.ease));
        }
    }
    return text;
}

std::optional<Curve> Curve::FromText(std::string_view text) {
    if (const auto ease = ParseEase(text)) {
        return Curve{{0, 0}, {1, 1, *ease}};
    }
    if (const auto constant = TryParse<float>(text)) {
        return Curve{{0, *constant}};
    }
    Curve curve;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        const size_t colon = word.find(':');
        if (colon == std::string::npos) {
            const auto ease = ParseEase(word);
            // An ease belongs to the key before it, so it cannot come first.
            if (!ease || curve.IsEmpty()) {
                return std::nullopt;
            }
            curve._keys.back().ease = *ease;
            continue;
        }
        const auto time = TryParse<float>(word.substr(0, colon));
        const auto value = TryParse<float>(word.substr(colon + 1));
        // Equal times pass, as they make a jump.
        if (!time || !value || (!curve.IsEmpty() && *time < curve.Length())) {
            return std::nullopt;
        }
        curve._keys.push_back({*time, *value});
    }
    return curve;
}

} // namespace Engine
