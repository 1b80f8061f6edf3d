/*
 * Answers questions about a unit's buffs by pairing a matcher, which picks the kinds that count,
 * with a shaper, which gathers a result from their chains. Both hold a pointer to one of their own
 * parts, chosen by a Set call, and that part carries its state from chain to chain. A query sets
 * both, runs Apply and reads the shaper, then Unuse drops the choice. The order matters, because
 * choosing a shaper also calls its Ready.
 */
#include "battle/core/buff/BuffCtrlModule.h"

#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/PanelEnums.h"

namespace Tamsel::Battle {
namespace {

bool HasAll(BuffAffect bits, BuffAffect wanted) {
    return (bits & wanted) == wanted;
}

} // namespace

std::shared_ptr<const BuffSetting> BuffMachModule::Infos() const {
    return BuffSetting::Current();
}

bool BuffAffectMachModule::Match(const BuffStatus& status) const {
    const auto infos = Infos();
    // Without loaded settings, or for a kind that has none, nothing matches, so such a chain is
    // left out of the query.
    const SeveralBuffSetting* setting = infos ? (*infos)[status.Kind()] : nullptr;
    return setting && HasAll(setting->Affect(), Affect);
}

bool BuffCategoryMachModule::Match(const BuffStatus& status) const {
    const auto infos = Infos();
    const SeveralBuffSetting* setting = infos ? (*infos)[status.Kind()] : nullptr;
    return setting && setting->Category() == Category;
}

bool BuffTimingMachModule::Match(const BuffStatus& status) const {
    const auto infos = Infos();
    const SeveralBuffSetting* setting = infos ? (*infos)[status.Kind()] : nullptr;
    return setting && setting->Timing() == Timing;
}

void BuffMatcher::Set(BuffAffect affect) {
    affects.Affect = affect;
    _current = &affects;
}

void BuffMatcher::Set(BuffCategory category) {
    Set(category, Tamsel::Element::None);
}

// The element has no influence on the match; only the category is kept.
void BuffMatcher::Set(BuffCategory category, Tamsel::Element) {
    categorys.Category = category;
    _current = &categorys;
}

void BuffMatcher::Set(BuffTiming buffTiming) {
    timing.Timing = buffTiming;
    _current = &timing;
}

void BuffShaperExist::Shape(const BuffStatus& status) {
    if (status.Valid()) {
        Kind = status.Kind();
        _finish = true;
    }
}

void BuffShaperExist::Ready() {
    Kind = BuffKind::None;
    _finish = false;
}

void BuffShaperEfficacy::Shape(const BuffStatus& status) {
    status.DoNodes([&](const BuffStatusNode& node) {
        if (!node.Valid()) {
            return;
        }
        _total += node.Efficacy();
        const int element = static_cast<int>(node.Element());
        // Master data may name an element past the last one; its part is left out of the buffer.
        if (Buffer && element >= 0 && element < BuffInfo::ElementCount) {
            (*Buffer)[static_cast<size_t>(element)] += node.Efficacy();
        }
    });
}

void BuffShaperEfficacy::Ready() {
    _total = 0;
    // Drops the buffer of the previous query, which may no longer exist; a new one must therefore
    // be set after this.
    Buffer = nullptr;
    efficacy = 0;
}

int BuffShaperEfficacy::Get() {
    efficacy = _total;
    return efficacy;
}

BuffShaperReact::BuffShaperReact() : AtkElement(Tamsel::Element::None) {}

void BuffShaperReact::Shape(const BuffStatus& status) {
    const SeveralBuffSetting* setting = Infos ? (*Infos)[status.Kind()] : nullptr;
    const BuffAffect affect = setting ? setting->Affect() : BuffAffect::None;
    // Resistance adds up over the kinds, so 200 and 300 per mille make 500. After an immunity it
    // no longer matters and is not summed, but absorption is still read, since it outranks
    // immunity in the final answer.
    if (!Invalid) {
        if (HasAll(affect, BuffAffect::Resist) || HasAll(affect, BuffAffect::DamagedRate)) {
            Regist.SetValue(Regist.Value() + status.GetEfficacy(AtkElement));
        } else if (HasAll(affect, BuffAffect::Invalid)) {
            Invalid = status.IsValid(AtkElement);
        }
    }
    if (HasAll(affect, BuffAffect::Absorpt)) {
        Absport.SetValue(status.GetEfficacy(AtkElement));
    }
}

void BuffShaperReact::Ready() {
    Invalid = false;
    Regist.SetValue(0);
    Absport.SetValue(0);
    // Fetched once per query, so that all its chains are judged by the same settings.
    Infos = BuffSetting::Current();
}

void BuffShaperPanelAddition::Shape(const BuffStatus& status) {
    switch (status.Kind()) {
    case BuffKind::IgnorDamagePanel:
        Additional = Additional | PanelAdditionalKind::Damage;
        break;
    case BuffKind::IgnorBubble:
        Additional = Additional | PanelAdditionalKind::Bubble;
        break;
    case BuffKind::IgnorChain:
        Additional = Additional | PanelAdditionalKind::Chain;
        break;
    case BuffKind::IgnorIce:
        Additional = Additional | PanelAdditionalKind::Ice;
        break;
    default:
        break;
    }
}

void BuffShaper::Use(IBuffShapeModule& shaper) {
    _current = &shaper;
    shaper.Ready();
}

void BuffShaper::SetExist() {
    Use(Exist);
}

void BuffShaper::SetEfficacy(std::vector<int>* buffer) {
    Use(Efficacy);
    // A buffer with too few entries is ignored, and only the total is gathered. An accepted one is
    // added to, not zeroed, so it must come in with the caller's starting values.
    if (buffer && buffer->size() >= static_cast<size_t>(BuffInfo::ElementCount)) {
        Efficacy.Buffer = buffer;
    }
}

void BuffShaper::SetReact(Tamsel::Element attackElement) {
    Use(React);
    React.AtkElement = attackElement;
}

void BuffShaper::SetAction(std::function<bool(const BuffStatus&)> function) {
    Action.Function = std::move(function);
    Use(Action);
}

void BuffShaper::SetPanelAddition() {
    Use(PanelAddition);
}

bool BuffShaper::Shape(const BuffStatus& status) {
    // With no shaper chosen, true ends the walk at the first match.
    if (!_current) {
        return true;
    }
    _current->Shape(status);
    return _current->Finish();
}

void BuffShaper::Clear() {
    if (_current) {
        _current->Clear();
    }
    _current = nullptr;
}

void BuffCtrlModule::Apply(const BuffCtrl& ctrl) {
    for (const auto& status : ctrl._bufflist) {
        // The order of the tests matters: the shaper sees only valid chains that match, and its
        // true means that the answer is complete.
        if (status && status->Valid() && Matcher.Match(*status) && Shaper.Shape(*status)) {
            return;
        }
    }
}

void BuffCtrlModule::Unuse() {
    Matcher.Clear();
    Shaper.Clear();
}

} // namespace Tamsel::Battle
