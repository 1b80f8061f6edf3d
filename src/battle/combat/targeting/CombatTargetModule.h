#pragma once

#include "Prelude.h"
#include "battle/core/units/BattleUnit.h"
#include "masterdata/battle/BattleRows.h"
#include "masterdata/enums/AbilityEnums.h"
#include "masterdata/table/Rows.h"

#include <optional>

#include <memory>
#include <vector>

namespace Tamsel::Battle::Combat {

/// Whom an action of a shot or an ability affects, as its row says.
struct TargetStatus {
    TargetKind Target = TargetKind::Self;

    /// The TargetId of the row that refines and orders the candidates; no row, no refinement.
    int TargetParam = 0;

    /// How many units a selector of several takes.
    uint8_t TargetNum = 0;

    template <class RowType> static TargetStatus Of(const RowType& row) {
        return {row.Target, row.TargetParam, row.TargetNum};
    }
};

/// Flags of a target parameter row.
ENUM(TargetFlag, int32_t, None = 0, IgnorHate = 1, RefineDead = 2);

/// The refine keys of a target parameter row, one per byte of its Order.
ENUM(TargetRefine, int32_t, None = 0, Dead = 1, AtkBetter = 10, AtkWorse, DefBetter, DefWorse, HealBetter, HealWorse,
     MHpBetter, MHpWorse, HpRateBetter, HpRateWorse, HpBetter, HpWorse, Position1 = 30, Position2, Position3,
     Position4);

/// One target parameter row, or none.
class TargetParam {
public:
    TargetParam() = default;
    explicit TargetParam(Row<RefTargetParamMaster> row) : _row(std::move(row)) {}

    bool Valid() const { return _row != nullptr; }
    bool operator[](TargetFlag flag) const { return _row && _row->HasFlag(static_cast<int>(flag)); }

    /// The key in byte p of Order, the lowest first; 0 without a row.
    int operator[](int position) const { return _row ? _row->RefineAt(position) : 0; }
    bool operator[](TargetRefine key) const { return _row && _row->RefinesBy(static_cast<int>(key)); }

private:
    Row<RefTargetParamMaster> _row;
};

namespace TargetOrder {

/// The target parameter row of an id, from the battle's tables.
Row<RefTargetParamMaster> GetTargetParam(int targetId);

/// The unit's Hate efficacy, in tenths of its buffs' per-mille sum.
int Hate(const BattleUnit& unit);
bool IsDead(const BattleUnit& unit);

/// A seeded draw in 0 .. range - 1.
int Draw(int range);

/// Bit 16 of the next value of the battle's seeded sequence.
bool TieBreak();

/// The HP value over the maximum, 0 for a maximum below 1.
float HpRate(const BattleUnit& unit);

} // namespace TargetOrder

/// The candidates of a selection, ordered: units with Hate first (on the opposing side), then by the row's refine keys,
/// or without keys the preferred unit; the seeded battle random breaks the remaining ties, so that every peer makes
/// the same choice. The number and order of draws are part of that agreement.
template <class T> class CombatTargetModule {
public:
    using UnitPtr = std::shared_ptr<T>;

    struct Node {
        UnitPtr unit;
        int next = -1;
        int hate = 0;
        bool focusd = false;
    };

    CombatTargetModule(TargetStatus st, bool ally) : Status(st), Ally(ally) { _pool.resize(4); }

    TargetStatus Status;
    TargetParam Param;
    bool Ally = false;

    /// Refills the list from the units, in their order.
    void Update(const std::vector<UnitPtr>& units, const UnitPtr& preference) {
        Param = TargetParam(TargetOrder::GetTargetParam(Status.TargetParam));
        bool withoutDead = true;
        if (Param.Valid()) {
            withoutDead = !Param[TargetFlag::RefineDead] && !Param[TargetRefine::Dead];
        }
        _head = -1;
        _length = 0;
        if (_pool.size() < units.size()) {
            _pool.resize(units.size());
        }
        for (size_t index = 0; index < units.size(); ++index) {
            Node& node = _pool[index];
            node = Node{units[index], -1, 0, units[index] != nullptr && units[index] == preference};
            if (node.unit && CheckRefine(node, withoutDead)) {
                Enqueue(static_cast<int>(index));
                ++_length;
            }
        }
    }

    std::vector<UnitPtr> Candidates() const {
        std::vector<UnitPtr> units;
        for (int at = _head; at >= 0; at = _pool[static_cast<size_t>(at)].next) {
            units.push_back(_pool[static_cast<size_t>(at)].unit);
        }
        return units;
    }

    int Length() const { return _length; }

    UnitPtr PickUpFirst() const { return _head < 0 ? nullptr : _pool[static_cast<size_t>(_head)].unit; }

    /// The first max(TargetNum, 1) units.
    std::vector<UnitPtr> PickUps() const {
        std::vector<UnitPtr> units = Candidates();
        const size_t wanted = std::max<size_t>(Status.TargetNum, 1);
        if (units.size() > wanted) {
            units.resize(wanted);
        }
        return units;
    }

    /// The first unit when it draws hate, else one drawn from the seeded sequence; null for an empty list.
    UnitPtr PickUpRandom() const {
        if (_head < 0) {
            return nullptr;
        }
        if (_pool[static_cast<size_t>(_head)].hate != 0) {
            return _pool[static_cast<size_t>(_head)].unit;
        }
        const std::vector<UnitPtr> units = Candidates();
        const int index = TargetOrder::Draw(_length);
        return index >= 0 && index < static_cast<int>(units.size()) ? units[static_cast<size_t>(index)] : nullptr;
    }

private:
    bool CheckRefine(Node& node, bool withoutDead) const {
        const bool dead = TargetOrder::IsDead(*node.unit);
        if (withoutDead && dead) {
            return false;
        }
        if (!Ally && !Param[TargetFlag::IgnorHate]) {
            node.hate = TargetOrder::Hate(*node.unit);
            if (node.hate > 0) {
                return true;
            }
        }
        if (!Param.Valid() || !Param[TargetFlag::RefineDead]) {
            return true;
        }
        return dead;
    }

    void Enqueue(int added) {
        int* link = &_head;
        while (*link >= 0 && !CheckOrder(_pool[static_cast<size_t>(*link)], _pool[static_cast<size_t>(added)])) {
            link = &_pool[static_cast<size_t>(*link)].next;
        }
        _pool[static_cast<size_t>(added)].next = *link;
        *link = added;
    }

    /// True when r goes before l.
    bool CheckOrder(const Node& l, const Node& r) const {
        if (!Ally && l.hate != r.hate) {
            return l.hate < r.hate;
        }
        if (Param.Valid() && Param[0] != 0) {
            for (int position = 0; position < RefTargetParamMaster::RefineCount; ++position) {
                const int key = Param[position];
                if (key == 0) {
                    break;
                }
                if (const std::optional<bool> answer = CompareBy(static_cast<TargetRefine>(key), *l.unit, *r.unit)) {
                    return *answer;
                }
            }
        } else if (l.focusd != r.focusd) {
            return r.focusd;
        }
        return TargetOrder::TieBreak();
    }

    static std::optional<bool> CompareBy(TargetRefine key, const BattleUnit& l, const BattleUnit& r) {
        const auto byValue = [](int difference) -> std::optional<bool> {
            return difference != 0 ? std::optional<bool>(difference > 0) : std::nullopt;
        };
        const auto hp = [](const BattleUnit& unit) {
            const auto range = unit.RefHPScore();
            return range ? range->Value() : 0;
        };
        const auto maxHp = [](const BattleUnit& unit) {
            const auto range = unit.RefHPScore();
            return range ? range->Max() : 0;
        };
        switch (key) {
        case TargetRefine::Dead:
            if (!TargetOrder::IsDead(l)) {
                return true;
            }
            if (!TargetOrder::IsDead(r)) {
                return false;
            }
            return std::nullopt;
        case TargetRefine::AtkBetter:
            return byValue(r.TotalATK() - l.TotalATK());
        case TargetRefine::AtkWorse:
            return byValue(l.TotalATK() - r.TotalATK());
        case TargetRefine::DefBetter:
            return byValue(r.TotalDEF() - l.TotalDEF());
        case TargetRefine::DefWorse:
            return byValue(l.TotalDEF() - r.TotalDEF());
        case TargetRefine::HealBetter:
            return byValue(r.TotalHEAL() - l.TotalHEAL());
        case TargetRefine::HealWorse:
            return byValue(l.TotalHEAL() - r.TotalHEAL());
        case TargetRefine::MHpBetter:
            return byValue(maxHp(r) - maxHp(l));
        case TargetRefine::MHpWorse:
            return byValue(maxHp(l) - maxHp(r));
        case TargetRefine::HpBetter:
            return byValue(hp(r) - hp(l));
        case TargetRefine::HpWorse:
            return byValue(hp(l) - hp(r));
        case TargetRefine::HpRateBetter:
        case TargetRefine::HpRateWorse: {
            const float difference = key == TargetRefine::HpRateBetter
                                         ? TargetOrder::HpRate(r) - TargetOrder::HpRate(l)
                                         : TargetOrder::HpRate(l) - TargetOrder::HpRate(r);
            return difference != 0.0f ? std::optional<bool>(difference > 0) : std::nullopt;
        }
        case TargetRefine::Position1:
        case TargetRefine::Position2:
        case TargetRefine::Position3:
        case TargetRefine::Position4: {
            const int position = static_cast<int>(key) - static_cast<int>(TargetRefine::Position1);
            if (l.PositionScore() == position) {
                return false;
            }
            if (r.PositionScore() == position) {
                return true;
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
        }
    }

    std::vector<Node> _pool;
    int _head = -1;
    int _length = 0;
};

} // namespace Tamsel::Battle::Combat
