#pragma once

#include "Prelude.h"
#include "masterdata/battle/RefBuffMaster.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/table/Rows.h"

#include <memory>
#include <optional>

namespace Tamsel::Battle {

class SeveralBuffSetting;

/// A buff's strength in thousandths: 250 is +25 %.
class BuffEfficacy {
public:
    int Value() const { return _value; }
    void SetValue(int value) { _value = value; }

    /// Percent, truncated toward zero: 19 gives 1, -19 gives -1.
    int Integer() const { return ConvertInteger(_value); }
    float Ratio() const { return ConvertRatio(_value); }

    static int ConvertInteger(int value) { return Math::Divide(value, 10); }
    static float ConvertRatio(int value) { return static_cast<float>(value) / 1000.0f; }

private:
    int _value = 0;
};

/// One buff as it is applied to a unit.
class BuffInfo final : public IBuffInfo {
public:
    /// The number of kinds that a unit can hold.
    static constexpr int KindCount = static_cast<int>(BuffKind::ALL);

    /// The element indices that per-element sums know.
    static const int ElementCount;

    static bool HeldKind(BuffKind kind) { return kind >= BuffKind{} && static_cast<int>(kind) < KindCount; }

    /// Of no kind, concerning every element.
    BuffInfo();

    BuffKind Kind = BuffKind::None;

    /// None concerns every element.
    Tamsel::Element Element;

    BuffKind TargetBuff() const override { return _targetBuff; }
    void SetTargetBuff(BuffKind kind) { _targetBuff = kind; }
    Tamsel::Element TargetElement() const override { return Element; }

    /// 0 is not in force, a negative turn is locked, a positive one counts the rounds left.
    int Turn() const { return _turn; }
    void SetTurn(int turn) { _turn = turn; }

    /// The action that applied the buff, 0 for none.
    int UniqueActionID() const { return _uniqueActionId.value_or(0); }
    void SetUniqueActionID(int id) { _uniqueActionId = id < 1 ? std::nullopt : std::optional(id); }

    /// The unit that applied the buff, 0 for none.
    int OwnerUnitID() const { return _ownerUnitId.value_or(0); }
    void SetOwnerUnitID(int id) { _ownerUnitId = id < 1 ? std::nullopt : std::optional(id); }
    bool HasOwner() const { return _ownerUnitId.has_value(); }

    /// The point of real time at which the buff ends, 0 for none.
    float TimeLimit() const { return _timeLimit.value_or(0.0f); }
    void SetTimeLimit(float time) { _timeLimit = time <= 0 ? std::nullopt : std::optional(time); }
    bool HasTimeLimit() const { return _timeLimit.has_value(); }

    int Efficacy() const { return _efficacy.Value(); }
    void SetEfficacy(int value) { _efficacy.SetValue(value); }
    int EfficacyInt() const { return _efficacy.Integer(); }
    void SetEfficacyInt(int percent) { _efficacy.SetValue(percent * 10); }
    float EfficacyRatio() const { return _efficacy.Ratio(); }

    bool Valid() const { return _turn != 0; }
    bool Lock() const { return _turn < 0; }
    bool MatchElement(Tamsel::Element element) const;

    void ConvertMinus() {
        if (Efficacy() > 0) {
            SetEfficacy(-Efficacy());
        }
    }

    void ConvertPlus() {
        if (Efficacy() < 0) {
            SetEfficacy(-Efficacy());
        }
    }

    std::shared_ptr<BuffInfo> Duplicate() const { return std::make_shared<BuffInfo>(*this); }

    /// Takes the buff out of force.
    void Clear() {
        Kind = BuffKind::None;
        _efficacy.SetValue(0);
        _turn = 0;
    }

private:
    BuffKind _targetBuff = BuffKind::None;
    int _turn = 0;
    std::optional<int> _uniqueActionId;
    std::optional<int> _ownerUnitId;
    std::optional<float> _timeLimit;
    BuffEfficacy _efficacy;
};

class BuffStatusNode;

/// The start of a chain of buff nodes.
class BuffStatusBase {
public:
    std::shared_ptr<BuffStatusNode> Next;
};

/// One applied buff: a copy of what was applied.
class BuffStatusNode final : public BuffStatusBase {
public:
    explicit BuffStatusNode(const BuffInfo& info) : Info(info) {}

    BuffInfo Info;

    BuffKind Kind() const { return Info.Kind; }
    Tamsel::Element Element() const { return Info.Element; }
    int Efficacy() const { return Info.Efficacy(); }
    int Turn() const { return Info.Turn(); }
    bool Valid() const { return Info.Valid(); }
    bool Lock() const { return Info.Lock(); }
    float RemainTime() const { return Info.TimeLimit(); }

    /// This node's efficacy and every later node's.
    int TotalEfficacy() const;

    /// No node from here on is in force.
    bool InValidAll() const;
    bool MatchElement(Tamsel::Element element) const { return Info.MatchElement(element); }

    /// A node without owner belongs to unit 0.
    bool IsOwnerUnit(int unitId) const { return Info.OwnerUnitID() == unitId; }

    std::string GetName(const SeveralBuffSetting& setting) const;
    std::string GetIconText(const SeveralBuffSetting& setting) const;
    std::string GetCaption(const SeveralBuffSetting& setting) const { return GetName(setting); }

    /// Takes the node out of force.
    void End() { Info.SetTurn(0); }
};

/// The chain of the buffs of one kind on a unit. It stays, emptied or not, until its container is cleared.
class BuffStatus final : public BuffStatusBase {
public:
    explicit BuffStatus(BuffKind kind) : _kind(kind) {}

    BuffKind Kind() const { return _kind; }

    /// Some node is in force.
    bool Valid() const;

    /// The number of nodes in force.
    int Length() const;

    /// The sum over every node, in force or not.
    int Efficacy() const;
    int EfficacyInt() const { return BuffEfficacy::ConvertInteger(Efficacy()); }
    float EfficacyRatio() const { return BuffEfficacy::ConvertRatio(Efficacy()); }

    /// Over the nodes in force that concern the element.
    int GetEfficacy(Tamsel::Element element) const;
    float GetEfficacyRatio(Tamsel::Element element) const { return BuffEfficacy::ConvertRatio(GetEfficacy(element)); }

    /// The strongest efficacy either way of the nodes in force that concern the element; on equal strength the later.
    int GetMaxEfficacy(Tamsel::Element element) const;
    float GetMaxEfficacyRatio(Tamsel::Element element) const {
        return BuffEfficacy::ConvertRatio(GetMaxEfficacy(element));
    }

    /// Some node, in force or not, has that element or none.
    bool IsValid(Tamsel::Element element) const;

    /// Some node in force acts on that kind.
    bool IsTarget(BuffKind kind) const;

    /// Visits each node in chain order.
    void DoNodes(const std::function<void(BuffStatusNode&)>& visit) const;

    void Append(const BuffInfo& info);

    /// Takes out the nodes that match, clearing their info. True when any left.
    bool RemoveIf(const std::function<bool(BuffStatusNode&)>& matches);

    bool Empty() const { return !Next; }

    /// A new chain of this kind with a copy of every node.
    std::shared_ptr<BuffStatus> Copy() const;

private:
    BuffKind _kind;
};

} // namespace Tamsel::Battle
