#pragma once

#include "engine/animation/Ease.h"

#include <initializer_list>

namespace Engine {

/// A number that changes with time, given by keys. Before the first key and after the last it stays level.
///
/// Content writes it as one text: pairs of time and value, each followed by the ease that leads to it unless that
/// is linear ("0:0 0.4:1.2 out-quad 1:1 in-quad"). A lone ease runs from 0:0 to 1:1, and a lone number is constant.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;

        bool operator==(const Key&) const = default;
    };

    /// 0 everywhere.
    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// Keeps the keys in order of time. A second key at the same time makes a jump.
    void Add(Key key);
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

    /// The time of the last key.
    float Length() const { return _keys.empty() ? 0 : _keys.back().time; }
    float Evaluate(float time) const;

    std::string ToText() const;
    static std::optional<Curve> FromText(std::string_view text);

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> _keys;
};

} // namespace Engine
