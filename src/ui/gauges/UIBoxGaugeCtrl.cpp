/*
 * Shows a count as a row of boxes, which are made on demand and kept for reuse. SetLimit settles
 * how many there are, and has to come first, because SetGaugeRatio touches no box beyond
 * `_dispMax`. `_num` remembers the last count, so that animations play only on the boxes whose
 * state changes.
 */
#include "ui/gauges/UIBoxGaugeCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

namespace {

constexpr int FramesToArrange = 2;

} // namespace

DESCRIBE(UIBoxGaugeCtrl) {
    FIELDS(_anchor, _countPrefab, _span, _limit);
    OPTIONAL_FIELDS(_first, _fullEffectObject);
}

void UIBoxGaugeCtrl::WhenCreated() {
    _countPrefab->SetActive(false);
    ComponentEx::SetActiveSafe(_first, false);
}

void UIBoxGaugeCtrl::SetLimit(int num) {
    // With a `_limit` of 10, asking for 12 gives 10 boxes; with 0 it gives 12.
    const int count = _limit > 0 ? std::min(num, _limit) : num;
    while (std::ssize(_buff) < count) {
        AddBox();
    }
    for (int index = 0; index < std::ssize(_buff); ++index) {
        _buff[index].SetActive(index < count);
        if (index < count) {
            _buff[index].Init();
        }
    }
    if (count <= 0) {
        _num = 0;
    }
    ComponentEx::SetActiveSafe(_fullEffectObject, false);
    _dispMax = count;
    ArrangeBoxes();
}

void UIBoxGaugeCtrl::SetGaugeRatio(float ratio) {
    // A negative ratio lights nothing, yet GaugeRatio reports it as it was set.
    SetGauge(std::max(ratio, 0.0f));
    _ratio = ratio;
}

// The first box is `_first` where the content has one. The others are copies of the prefab, hidden
// until SetLimit shows them.
void UIBoxGaugeCtrl::AddBox() {
    NodeCtrl box{_first};
    if (!_first || !_buff.empty()) {
        box.Gauge = Instantiate(_countPrefab, _anchor);
        box.Gauge->SetLocalPosition(Vec3(0));
        box.SetActive(false);
    }
    box.SetRatio(0);
    _buff.push_back(box);
}

void UIBoxGaugeCtrl::ArrangeBoxes() {
    if (const auto group = _anchor->GetComponent<LayoutGroup>()) {
        group->SetEnabled(true);
        // The group gets a few frames to place the boxes and then stops, so that it no longer
        // moves them.
        UntilDestroyed(AfterFrames(FramesToArrange, Bind(group, [group] { group->SetEnabled(false); })));
    }
}

// With 2.5 after a count of 1, in a row of 5, the new count is 3. Boxes 1 and 2 play On, from 0
// and from one `_span`, and boxes 0 to 2 get the ratios 2.5, 1.5 and 0.5. A box's own gauge must
// therefore cope with more than 1.
void UIBoxGaugeCtrl::SetGauge(float gauge) {
    const int count = Math::CeilToInt(gauge);
    const bool isFull = count >= _dispMax;
    ComponentEx::SetActiveSafe(_fullEffectObject, isFull);
    for (int index = 0; index < std::min(count, _dispMax); ++index) {
        if (index >= _num) {
            _buff[index].SetActive(true);
            _buff[index].Play(isFull ? "Full" : "On", _span * static_cast<float>(index - _num));
        }
        _buff[index].SetRatio(gauge - static_cast<float>(index));
    }
    // These were lit and no longer are: going from 5 to 2 darkens boxes 2 to 4.
    for (int index = std::max(count, 0); index < std::min(_num, _dispMax); ++index) {
        _buff[index].Play("Off", 0);
        _buff[index].SetRatio(0);
    }
    _num = count;
}

void UIBoxGaugeCtrl::NodeCtrl::Init() const {
    SetRatio(0);
    if (const auto animator = Gauge->GetComponent<Animator>()) {
        Play("Off", 1);
        // Off is played from its end and applied by hand, because the animator is switched off
        // right after and would not reach the dark pose by itself. Play switches it on again.
        animator->Update(1);
        animator->SetEnabled(false);
    }
}

void UIBoxGaugeCtrl::NodeCtrl::SetActive(bool active) const {
    ComponentEx::SetActiveSafe(Gauge, active);
}

void UIBoxGaugeCtrl::NodeCtrl::SetRatio(float ratio) const {
    if (const auto gauge = Gauge->GetComponent<UIGaugeCtrlBase>()) {
        gauge->SetGaugeRatio(ratio);
    }
}

void UIBoxGaugeCtrl::NodeCtrl::Play(const char* anime, float delay) const {
    if (const auto animator = Gauge->GetComponent<Animator>()) {
        animator->SetEnabled(true);
        animator->Play(anime, 0, delay);
    }
}

} // namespace Tamsel
