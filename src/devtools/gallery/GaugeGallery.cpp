/*
 * Drives a page of gauges and counters from one slider, whose ratio goes to each widget in the
 * unit that it takes: the plain ratio, fifths or a percentage. Other methods replay a sample gain
 * of experience, add the same healing to an HP bar and a pop-up counter, and stack labels on a
 * ladder.
 */
#include "devtools/gallery/GaugeGallery.h"

#include "devtools/gallery/GalleryHPBar.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Slider.h"
#include "masterdata/dto/ResultDtos.h"
#include "ui/counters/UILabelsLadder.h"
#include "ui/counters/UITMPNumberCtrl.h"
#include "ui/counters/UITilingImage.h"
#include "ui/gauges/UIGaugeCtrlBase.h"
#include "ui/gauges/UIGaugeEffectCtrl.h"
#include "ui/gauges/UIUserExpObj.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {

namespace {

constexpr int Units = 5;
constexpr int Percent = 100;
constexpr int ExpPerLevel = 400;
constexpr int TopLevel = 10;
// With 400 points a level, 900 is two whole levels and a quarter of the third, hence 3.25 when
// levels count from 1. The gain to 1850 ends in level 5, whose border is 1600.
constexpr UserExpDto SampleGain{.AfterExp = 1850, .BeforeExp = 900, .BeforeRatio = 3.25f};
constexpr int SampleHeal = 25;
constexpr int Rungs = 3;

} // namespace

DESCRIBE(GalleryPopCounter) {}

DESCRIBE(GaugeGallery) {
    FIELDS(_slider, _gauges, _tip, _boxes, _stars, _digits, _count, _experience, _counter, _ladder, _label);
    METHODS(GainExperience, Heal, StackLabels);
}

void GalleryPopCounter::OnUpdateCounter(int count) {
    GetComponent<UITMPNumberCtrl>()->SetNumber(count);
}

void GaugeGallery::WhenStarted() {
    _boxes->SetLimit(Units);
    _slider->OnValueChanged.Add(this, &GaugeGallery::ShowRatio);
    // The listener hears only later changes, so the starting value is shown by hand.
    ShowRatio(_slider->Value());

    _experience->FindBorder = [](ExpBorder& border) {
        // Level 1 gives 0, level 3 gives 800, and level 10 and those above it stay at 3600.
        border.BorderExp = (std::min(border.Level, TopLevel) - 1) * ExpPerLevel;
    };
    _experience->SetExpDto(SampleGain);
    _experience->Ready();
}

void GaugeGallery::ShowRatio(float ratio) {
    for (const auto& gauge : _gauges) {
        gauge->SetGaugeRatio(ratio);
    }
    _tip->SetRatio(ratio);
    // A ratio of 0.5 gives 2.5 boxes, 3 stars because those round up, and 50 in the digits.
    _boxes->SetGaugeRatio(ratio * Units);
    _stars->SetCount(Math::CeilToInt(ratio * Units));
    _digits.SetNumber(Math::RoundToInt(ratio * Percent));
    _count.Set(Math::RoundToInt(ratio * Percent), Percent);
}

void GaugeGallery::GainExperience() {
    _experience->Ready();
    _experience->Play();
}

void GaugeGallery::Heal() {
    Owner().GetComponentInChildren<GalleryHPBar>()->Change(SampleHeal);
    _counter->Add(SampleHeal);
    _counter->SetFinish();
}

void GaugeGallery::StackLabels() {
    _ladder->Capacity = Rungs;
    _ladder->OnReachLabel = [prefab = _label](UILabelsLadder& ladder, float offset) {
        const auto label = Instantiate(prefab, ladder.Owner());
        label->Owner().SetAnchoredPosition({0, offset});
        // Each label destroys its own node when its animation ends, so the ladder's copies do not
        // pile up.
        label->OnAnimationEnd().Add([label] { ComponentEx::DestroyNode(label); });
        return label;
    };
    _ladder->Play();
}

} // namespace Tamsel
