/*
 * Keeps one chain of applied buffs per kind in an array indexed by the kind, and changes, ages and
 * queries those chains. Adding fixes the sign of the value first, then refreshes a matching node
 * or appends a new one. Removing edits the chains first and calls listeners afterwards, so a
 * listener finds the finished state. The queries by affect or timing set a matcher and a shaper on
 * one module shared by the scene, let it walk the chains and read the answer before the module is
 * reset.
 */
#include "battle/core/buff/BuffCtrl.h"

#include "battle/core/buff/BuffSetting.h"
#include "masterdata/enums/PanelEnums.h"
#include "util/instances/StaticClassInScene.h"

#include <cmath>

namespace Tamsel::Battle {
namespace {

PerRun<StaticClassInScene<BuffCtrlModule>> ctrlModule;

/// Runs one query through the scene's module and leaves it unused again.
template <class Query> auto WithModule(Query query) {
    // The result is built before the guard's destructor runs, so a query must return plain values
    // taken from the shaper, not pointers into it. The guard also resets the module when a query
    // throws. A query started inside another would overwrite the matcher and shaper of the outer
    // one.
    BuffCtrlModule& module = CurrentBuffModule();
    struct Unuse {
        BuffCtrlModule& module;
        ~Unuse() { module.Unuse(); }
    } unuse{module};
    return query(module);
}

} // namespace

BuffCtrlModule& CurrentBuffModule() {
    return ctrlModule->Get();
}

std::shared_ptr<BuffStatus> BuffCtrl::Slot(BuffKind kind) const {
    return BuffInfo::HeldKind(kind) ? _bufflist[static_cast<size_t>(kind)] : nullptr;
}

// Works on the caller's `st` itself, so its efficacy keeps the converted sign after the call.
void BuffCtrl::AddBuff(BuffInfo& st, BuffValueKind kind) {
    if (!BuffInfo::HeldKind(st.Kind)) {
        Log::Warning("a buff of kind {} cannot be held and is passed over", static_cast<int>(st.Kind));
        return;
    }
    if (kind == BuffValueKind::Minus) {
        st.ConvertMinus();
    } else if (kind == BuffValueKind::Plus) {
        st.ConvertPlus();
    } else {
        // Without an explicit sign the kind's category decides; a kind with no setting or of
        // another category keeps the value as it was given.
        const auto infos = BuffSetting::Current();
        const SeveralBuffSetting* setting = infos ? (*infos)[st.Kind] : nullptr;
        const BuffCategory category = setting ? setting->Category() : BuffCategory::None;
        if (category == BuffCategory::Debuff) {
            st.ConvertMinus();
        } else if (category == BuffCategory::Buff) {
            st.ConvertPlus();
        }
    }

    std::shared_ptr<BuffStatus>& status = _bufflist[static_cast<size_t>(st.Kind)];
    if (!status) {
        status = std::make_shared<BuffStatus>(st.Kind);
        status->Append(st);
        OnChangeBuffCallBack(st.Kind, status->Valid());
        return;
    }

    // Taken before the chain changes, so that listeners hear only of a kind that was not in force
    // before; refreshing or stacking on a valid chain stays silent.
    const bool wasValid = status->Valid();
    bool overridden = false;
    for (auto node = status->Next; node && !overridden; node = node->Next) {
        BuffInfo& info = node->Info;
        // The same action of the same owner on the same element and target refreshes its earlier
        // node instead of stacking. Action id 0 never matches: two buffs with id 0 become two
        // nodes, while id 42 applied twice stays one node with the newer efficacy, turns and time
        // limit.
        if (info.Kind == st.Kind && info.Element == st.Element && info.TargetBuff() == st.TargetBuff() &&
            info.OwnerUnitID() == st.OwnerUnitID() && info.UniqueActionID() != 0 &&
            info.UniqueActionID() == st.UniqueActionID()) {
            info.SetEfficacy(st.Efficacy());
            info.SetTurn(st.Turn());
            info.SetTimeLimit(st.TimeLimit());
            overridden = true;
        }
    }
    if (!overridden) {
        status->Append(st);
    }
    if (!wasValid) {
        OnChangeBuffCallBack(st.Kind, status->Valid());
    }
}

// Looks in the slot itself, since operator[] hides a chain that is no longer valid. Stays silent
// while locked nodes keep the chain valid, or when a listener has cleared the slot meanwhile.
void BuffCtrl::NotifyRemoved(BuffKind kind) {
    const auto status = Slot(kind);
    if (status && !status->Valid()) {
        OnChangeBuffCallBack(kind, false);
    }
}

void BuffCtrl::RemoveBuff() {
    std::vector<BuffKind> touched;
    for (const auto& status : _bufflist) {
        if (status) {
            status->RemoveIf([](const BuffStatusNode& node) { return !node.Lock(); });
            touched.push_back(status->Kind());
        }
    }
    for (const BuffKind kind : touched) {
        NotifyRemoved(kind);
    }
}

void BuffCtrl::RemoveBuff(BuffKind kind) {
    if (!IsExist(kind)) {
        return;
    }
    // Locked nodes survive, so the kind may still exist afterwards and the second check decides
    // whether it is gone.
    Slot(kind)->RemoveIf([](const BuffStatusNode& node) { return !node.Lock(); });
    if (!IsExist(kind)) {
        OnChangeBuffCallBack(kind, false);
    }
}

// The caller must have set the matcher already; only the action is set here.
void BuffCtrl::RemoveMatching() {
    // Listeners may run queries of their own on the shared module, so they hear of the removals only after the walk.
    std::vector<BuffKind> touched;
    CurrentBuffModule().Shaper.SetAction([&](const BuffStatus& status) {
        touched.push_back(status.Kind());
        return false;
    });
    WithModule([&](BuffCtrlModule& module) { module.Apply(*this); });
    for (const BuffKind kind : touched) {
        Slot(kind)->RemoveIf([](const BuffStatusNode& node) { return !node.Lock(); });
    }
    for (const BuffKind kind : touched) {
        NotifyRemoved(kind);
    }
}

void BuffCtrl::RemoveBuff(BuffAffect affect) {
    CurrentBuffModule().Matcher.Set(affect);
    RemoveMatching();
}

void BuffCtrl::RemoveBuff(BuffCategory category) {
    CurrentBuffModule().Matcher.Set(category);
    RemoveMatching();
}

void BuffCtrl::RemoveLockBuff(int unitID) {
    std::vector<BuffKind> touched;
    for (const auto& status : _bufflist) {
        if (status) {
            status->RemoveIf([&](const BuffStatusNode& node) { return node.Lock() && node.IsOwnerUnit(unitID); });
            touched.push_back(status->Kind());
        }
    }
    for (const BuffKind kind : touched) {
        NotifyRemoved(kind);
    }
}

void BuffCtrl::Clear() {
    _bufflist = {};
    if (OnChangeBuffCallBack) {
        OnChangeBuffCallBack(BuffKind::ALL, false);
    }
}

void BuffCtrl::ProgressRound() {
    std::vector<BuffKind> emptied;
    for (const auto& status : _bufflist) {
        if (!status) {
            continue;
        }
        status->RemoveIf([](BuffStatusNode& node) {
            if (!node.Valid() || node.Lock()) {
                return false;
            }
            // The test itself counts the turn down, so it must run once per node and round. Turn 2
            // becomes 1 and stays; turn 1 becomes 0 and the node goes. Locked nodes do not age.
            node.Info.SetTurn(node.Info.Turn() - 1);
            return node.Info.Turn() < 1;
        });
        if (status->Empty()) {
            emptied.push_back(status->Kind());
        }
    }
    for (const BuffKind kind : emptied) {
        OnChangeBuffCallBack(kind, false);
    }
}

// `time` is compared with a stored end point, not with a remaining duration. Unlike the rounds,
// this also ends locked buffs.
void BuffCtrl::UpdateOwnTimer(float time) {
    std::vector<BuffKind> emptied;
    for (const auto& status : _bufflist) {
        if (!status) {
            continue;
        }
        // Every node is tested: a short buff may lie behind a longer one.
        status->RemoveIf(
            [&](const BuffStatusNode& node) { return node.Info.HasTimeLimit() && time >= node.Info.TimeLimit(); });
        if (status->Empty()) {
            emptied.push_back(status->Kind());
        }
    }
    for (const BuffKind kind : emptied) {
        OnChangeBuffCallBack(kind, false);
    }
}

void BuffCtrl::Copy(const BuffCtrl& ctrl) {
    // The old chains go before the other's are read, so `ctrl` must be a different object. No
    // listener is told.
    _bufflist = {};
    for (size_t kind = 0; kind < _bufflist.size(); ++kind) {
        const auto& status = ctrl._bufflist[kind];
        if (status && status->Valid()) {
            _bufflist[kind] = status->Copy();
        }
    }
}

std::shared_ptr<BuffStatus> BuffCtrl::operator[](BuffKind kind) const {
    auto status = Slot(kind);
    return status && status->Valid() ? status : nullptr;
}

int BuffCtrl::Length() const {
    int length = 0;
    for (const auto& status : GetBuffs()) {
        length += status->Length();
    }
    return length;
}

int BuffCtrl::GetEfficacyValue(BuffAffect affect, std::vector<int>* buff) const {
    return WithModule([&](BuffCtrlModule& module) {
        module.Matcher.Set(affect);
        module.Shaper.SetEfficacy(buff);
        module.Apply(*this);
        return module.Shaper.Efficacy.Get();
    });
}

int BuffCtrl::GetEfficacy(BuffKind kind) const {
    const auto status = (*this)[kind];
    return status ? status->EfficacyInt() : 0;
}

float BuffCtrl::GetMaximumEfficacyRatio(BuffKind kind, Tamsel::Element elm) const {
    const auto status = (*this)[kind];
    return status ? status->GetMaxEfficacyRatio(elm) : 0.0f;
}

// The chains are walked in kind order and the shaper stops at the first match; None comes back
// when nothing matches.
BuffKind BuffCtrl::FindFirst(BuffAffect affect) const {
    return WithModule([&](BuffCtrlModule& module) {
        module.Matcher.Set(affect);
        module.Shaper.SetExist();
        module.Apply(*this);
        return module.Shaper.Exist.Kind;
    });
}

bool BuffCtrl::IsIgnoreBuff(BuffKind kind) const {
    const auto status = (*this)[BuffKind::InvalidBuffKind];
    return status && status->IsTarget(kind);
}

PanelAdditionalKind BuffCtrl::GetIgnorePanelAddition() const {
    return WithModule([&](BuffCtrlModule& module) {
        module.Matcher.Set(BuffAffect::IgnorPanelAdditional);
        module.Shaper.SetPanelAddition();
        module.Apply(*this);
        return module.Shaper.PanelAddition.Additional;
    });
}

DamageReaction BuffCtrl::React(int damage, Tamsel::Element element) const {
    return WithModule([&](BuffCtrlModule& module) {
        module.Matcher.Set(BuffTiming::DamageReaction);
        module.Shaper.SetReact(element);
        module.Apply(*this);
        const BuffShaperReact& react = module.Shaper.React;
        const auto amount = static_cast<float>(damage);
        // Absorption outranks immunity, which outranks resistance. With damage 200, an absorption
        // of 500 per mille gives -100, a heal; a resistance of 250 leaves 150, one of 1000 still
        // leaves 1, and a negative one of -500 raises the hit to 300.
        if (react.Absport.Value() != 0) {
            const float absorbed = amount * static_cast<float>(react.Absport.Value()) / 1000.0f;
            return DamageReaction{Math::FloorToInt(-absorbed), AttackAddition::Absorbed};
        }
        if (react.Invalid) {
            return DamageReaction{0, AttackAddition::Invalided};
        }
        if (react.Regist.Value() != 0) {
            const float kept = amount * (1.0f - static_cast<float>(react.Regist.Value()) / 1000.0f);
            return DamageReaction{std::max(1, Math::FloorToInt(kept)), AttackAddition::Resisted};
        }
        return DamageReaction{damage, AttackAddition::None};
    });
}

std::vector<std::shared_ptr<BuffStatus>> BuffCtrl::GetBuffs() const {
    // The returned list shares ownership of the chains, so a caller can go on reading one after it
    // has been cleared from the unit.
    std::vector<std::shared_ptr<BuffStatus>> buffs;
    for (const auto& status : _bufflist) {
        if (status && status->Valid()) {
            buffs.push_back(status);
        }
    }
    return buffs;
}

void BuffCtrl::DoBuffs(const std::function<bool(BuffStatusNode&)>& visit) const {
    for (const auto& status : GetBuffs()) {
        for (auto node = status->Next; node; node = node->Next) {
            if (node->Valid() && visit(*node)) {
                break;
            }
        }
    }
}

} // namespace Tamsel::Battle
