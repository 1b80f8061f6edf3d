#pragma once

#include "Prelude.h"
#include "engine/core/OrderedMap.h"

#include <algorithm>

namespace Tamsel::Battle {

// The numbers of a battle that others watch. `add` and `set` call back; SetValue and SetMax do not.

/// A number without bounds.
template <class T> class ScoreValue {
public:
    T Value() const { return val; }
    void SetValue(T value) { val = value; }

    void add(T amount) {
        val += amount;
        OnChangeCallBack(val, amount);
    }

    void set(T value) {
        val = value;
        OnChangeCallBack(val, 0);
    }

    void Dispose() { OnChangeCallBack.Clear(); }

    /// The new value, and the amount added.
    Event<T, T> OnChangeCallBack;

private:
    T val = 0;
};

using ScoreInt = ScoreValue<int>;
using ScoreFloat = ScoreValue<float>;

/// A number from 0 to a maximum. Listeners hear the amount that was asked for, not the one that fitted.
template <class T> class ScoreRange {
public:
    virtual ~ScoreRange() = default;

    T Value() const { return val; }
    void SetValue(T value) { val = value; }
    T Max() const { return max; }
    void SetMax(T value) { max = value; }
    float Ratio() const { return max < 1 ? 0 : static_cast<float>(val) / static_cast<float>(max); }
    T Lack() const { return max - val; }
    float LackRatio() const { return 1 - Ratio(); }

    void add(T amount) { Change(val + amount, amount); }
    void set(T value) { Change(value, 0); }

    void Copy(const ScoreRange& source) {
        max = source.max;
        val = source.val;
    }

private:
    virtual void Notify(T amount) = 0;

    void Change(T value, T amount) {
        val = Math::Clamp(value, 0, max);
        Notify(amount);
    }

    T max = 0;
    T val = 0;
};

/// Hit points, a charge or another bounded count.
class ScoreIntRange final : public ScoreRange<int> {
public:
    void Dispose() { OnChangeCallBack.Clear(); }

    Event<const ScoreIntRange&, int> OnChangeCallBack;

private:
    void Notify(int amount) override { OnChangeCallBack(*this, amount); }
};

/// A bounded fraction.
class ScoreFloatRange final : public ScoreRange<float> {
public:
    void Dispose() { OnChangeCallBack.Clear(); }

    Event<float, float> OnChangeCallBack;

private:
    void Notify(float amount) override { OnChangeCallBack(Value(), amount); }
};

/// Keeps the largest value that it has been offered.
class MaximumValue {
public:
    int Value() const { return _val; }
    void Try(int value) { _val = std::max(_val, value); }
    void Reset(int value = 0) { _val = value; }

private:
    int _val = 0;
};

/// A counter for each member of an enumeration, in the order of their first use.
template <class T> class TotalCounts : public Trackable {
public:
    ScoreInt& operator[](T key) {
        std::shared_ptr<ScoreInt>& counter = Records[key];
        if (!counter) {
            counter = std::make_shared<ScoreInt>();
            counter->OnChangeCallBack.Add(this, [this, key](int, int amount) { OnAdd(key, amount); });
        }
        return *counter;
    }

    void Add(T key, int amount) { (*this)[key].add(amount); }

    int Total() const {
        int total = 0;
        DoDatas([&](T, int value) { total += value; });
        return total;
    }

    void DoDatas(const Action<T, int>& action) const {
        for (const auto& [key, counter] : Records) {
            action(key, counter->Value());
        }
    }

    void Clear() { Records.clear(); }
    void Dispose() { OnAdd.Clear(); }

    Event<T, int> OnAdd;

private:
    OrderedMap<T, std::shared_ptr<ScoreInt>> Records;
};

} // namespace Tamsel::Battle
