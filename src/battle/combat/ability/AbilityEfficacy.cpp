/*
 * Turns the efficacy rows of one action into a linked chain of terms, and that chain into
 * calculators for one owner whose results are summed. MakeCore builds the data side; GetCalculator
 * mirrors it term by term into a runtime chain and wraps the head in a module. The firing and the
 * target go in through the module, which passes them along the whole chain, and they must be set
 * before GetEfficacy is read.
 */
#include "battle/combat/ability/AbilityEfficacy.h"

#include "battle/combat/ability/AbilityData.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"

namespace Tamsel::Battle::Combat {

// The data

std::shared_ptr<AbilityEfficacyCore> AbilityEfficacyCore::Make(int actionId, int level) {
    return AbilityEfficacyCalcCore::MakeCore(actionId, level);
}

AbilityEfficacyCalcCore::AbilityEfficacyCalcCore(Row<RefAbilityEfficacyMaster> master,
                                                 Row<RefAbilityLevelValueMaster> levelMaster)
    : AbilityEfficacyCore(master->ActionId), Master(std::move(master)), LevelMaster(std::move(levelMaster)) {}

std::shared_ptr<AbilityEfficacyCalcCore> AbilityEfficacyCalcCore::MakeCore(int actionId, int level) {
    // The shared pointer is held for the whole function because group below is a raw pointer into
    // these tables.
    const std::shared_ptr<const AbilityMasterItem> tables = MasterManager::Current().AbilityItem;
    const MasterTbl<RefAbilityEfficacyMaster>* group = tables ? tables->Efficacy[actionId] : nullptr;
    if (!group) {
        Log::Warning("AbilityEfficacyMaster 内に ActionId={} が存在しません。", actionId);
        return nullptr;
    }
    // Next points to const data, so the loop keeps a raw, mutable pointer to the term it made last
    // in order to link the following one. Ownership runs from head through each Next, which keeps
    // that raw pointer valid. A group without rows gives a null head.
    std::shared_ptr<AbilityEfficacyCalcCore> head;
    AbilityEfficacyCalcCore* last = nullptr;
    for (const Row<RefAbilityEfficacyMaster>& row : group->MasterDatas()) {
        auto core = std::make_shared<AbilityEfficacyCalcCore>(row, tables->Value.Neer(row->ValueID, level));
        AbilityEfficacyCalcCore* made = core.get();
        if (last) {
            last->Next = std::move(core);
        } else {
            head = std::move(core);
        }
        last = made;
    }
    return head;
}

std::shared_ptr<IAbilityEfficacyModule>
AbilityEfficacyCalcCore::GetCalculator(const std::shared_ptr<AbilityParam>& param) const {
    // Every call builds a separate chain, so the target and firing set on one module do not reach
    // another made from the same data. A null param leaves the owner null.
    return std::make_shared<AbilityEfficacyModule>(
        std::make_shared<AbilityEfficacyCalculator>(*this, param ? param->Unit : nullptr));
}

// The runtime

AbilityEfficacyCalculator::AbilityEfficacyCalculator(const AbilityEfficacyCalcCore& core,
                                                     std::shared_ptr<UnitParams> owner)
    : EfficacyCalculator(core.Master->Kind), _master(core.Master), _value(core.LevelMaster), _owner(std::move(owner)) {
    // Recursion copies the rest of the chain. It passes _owner because the owner parameter has
    // already been moved from.
    if (core.Next) {
        _next = std::make_shared<AbilityEfficacyCalculator>(*core.Next, _owner);
    }
}

void AbilityEfficacyCalculator::SetTarget(std::shared_ptr<UnitParams> target) {
    _target = std::move(target);
}

int AbilityEfficacyCalculator::Ratio() const {
    // Before a firing is set, the value is taken at step 0.
    return AbilityMasterEx::Calc(_value, _invokeParam ? _invokeParam->Step : 0);
}

int AbilityEfficacyCalculator::Fix() const {
    constexpr int Percent = 100;
    // A row scale of 1 gives 100, and a scale of 100 gives 10000.
    return AbilityMasterEx::Fix(_value) * Percent;
}

int AbilityEfficacyCalculator::GetEfficacy() const {
    // Terms add up from the tail: with own values 30, 20 and 5 the last returns 5, the middle 25
    // and the head 55.
    const int own = EfficacyCalculator::GetEfficacy();
    return _next ? own + _next->GetEfficacy() : own;
}

void AbilityEfficacyCalculator::SetInvokeParam(std::shared_ptr<InvokeAbilityParam> param) {
    for (AbilityEfficacyCalculator* calculator = this; calculator; calculator = calculator->_next.get()) {
        calculator->_invokeParam = param;
    }
}

void AbilityEfficacyModule::SetInvokeParam(std::shared_ptr<InvokeAbilityParam> param) {
    Calculator->SetInvokeParam(std::move(param));
}

void AbilityEfficacyModule::SetTarget(std::shared_ptr<UnitParams> target) {
    // The calculator's SetTarget changes that one term, unlike its SetInvokeParam, so the walk
    // along the chain has to happen here.
    for (AbilityEfficacyCalculator* calculator = Calculator.get(); calculator;
         calculator = calculator->NextCalculator().get()) {
        calculator->SetTarget(target);
    }
}

std::shared_ptr<UnitParams> AbilityEfficacyModule::Target() const {
    return Calculator->Target();
}

std::shared_ptr<UnitParams> AbilityEfficacyModule::Owner() const {
    return Calculator->Owner();
}

int AbilityEfficacyModule::GetEfficacy() const {
    return Calculator->GetEfficacy();
}

} // namespace Tamsel::Battle::Combat
