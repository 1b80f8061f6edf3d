/*
 * Adds up status numbers from sources held by shared pointer. A source is added to an
 * IncreaseUnitStatus once, and the getters walk the list again on each call, so a source that
 * changes later moves the total without being added anew. IncreaseDirectStatus is a source whose
 * numbers are set by hand.
 */
#pragma once

#include "masterdata/battle/IStatusPackage.h"

namespace Tamsel {

/// The sum of everything that raises one pack.
class IncreaseUnitStatus : public IStatusPackage {
public:
    // The package must not be null, since Sum dereferences it. Adding the same package twice
    // counts it twice.
    void Add(std::shared_ptr<const IIncreaseStatusPackage> package) { Incs.push_back(std::move(package)); }
    void Clear() { Incs.clear(); }

    // Reads IncreaseLevel, unlike the rest, so a source's own Level never reaches the total. A
    // source with Level 20 and IncreaseLevel 5 adds 5.
    int Level() const override { return Sum(&IIncreaseStatusPackage::IncreaseLevel); }
    int LimitLevel() const override { return Sum(&IStatusPackage::LimitLevel); }
    int Hp() const override { return Sum(&IStatusPackage::Hp); }
    int Atk() const override { return Sum(&IStatusPackage::Atk); }
    int Def() const override { return Sum(&IStatusPackage::Def); }
    int Heal() const override { return Sum(&IStatusPackage::Heal); }
    int CR() const override { return Sum(&IStatusPackage::CR); }
    int CRD() const override { return Sum(&IStatusPackage::CRD); }
    int Tap() const override { return Sum(&IStatusPackage::Tap); }
    int EquipSlot() const override { return Sum(&IStatusPackage::EquipSlot); }

private:
    // Calls through a pointer to a virtual member, so each source's own override runs. With no
    // sources the sum is 0.
    int Sum(int (IIncreaseStatusPackage::*number)() const) const {
        int sum = 0;
        for (const auto& package : Incs) {
            sum += ((*package).*number)();
        }
        return sum;
    }

    std::vector<std::shared_ptr<const IIncreaseStatusPackage>> Incs;
};

/// Plain numbers to preview, such as those of the skill-tree nodes that are chosen but not yet opened.
class IncreaseDirectStatus : public IIncreaseStatusPackage {
public:
    int IncreaseLevel() const override { return _increaseLevel; }
    int Level() const override { return _numbers.level; }
    int LimitLevel() const override { return _numbers.limitLevel; }
    int Hp() const override { return _numbers.hp; }
    int Atk() const override { return _numbers.atk; }
    int Def() const override { return _numbers.def; }
    int Heal() const override { return _numbers.heal; }
    int CR() const override { return _numbers.cr; }
    int CRD() const override { return _numbers.crd; }
    int Tap() const override { return _numbers.tap; }
    int EquipSlot() const override { return _numbers.equipSlot; }

    void SetIncreaseLevel(int value) { _increaseLevel = value; }
    void SetLevel(int value) { _numbers.level = value; }
    void SetLimitLevel(int value) { _numbers.limitLevel = value; }
    void SetHp(int value) { _numbers.hp = value; }
    void SetAtk(int value) { _numbers.atk = value; }
    void SetDef(int value) { _numbers.def = value; }
    void SetHeal(int value) { _numbers.heal = value; }
    void SetCR(int value) { _numbers.cr = value; }
    void SetCRD(int value) { _numbers.crd = value; }
    void SetTap(int value) { _numbers.tap = value; }
    void SetEquipSlot(int value) { _numbers.equipSlot = value; }

    /// All but IncreaseLevel.
    void Clear() { _numbers = {}; }

private:
    // Has no initialisers of its own, so the braces at its field and in Clear are what set the
    // numbers to 0.
    struct Numbers {
        int level, limitLevel, hp, atk, def, heal, cr, crd, tap, equipSlot;
    };

    int _increaseLevel = 0;
    Numbers _numbers{};
};

} // namespace Tamsel
