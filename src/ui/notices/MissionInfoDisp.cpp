/*
 * Add queues missions and EachFrame takes them from the front, one at a time, once the running
 * animation and the delay are over. The end of the animation hides the notice, and disabling the
 * component also empties the queue.
 */
#include "ui/notices/MissionInfoDisp.h"

#include "ui/gauges/UIGaugeCtrlBase.h"

#include "api/records/MisisonEx.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/PlayModule.h"

namespace Tamsel {
namespace {

bool IsComplete(const MissionInfoDisp::Mission& mission) {
    return MisisonEx::GetProgressRatio(mission.get()) >= 1;
}

} // namespace

DESCRIBE(MissionInfoDisp) {
    FIELDS(_text, _gauge, _clearDisp, _stackAccel, _animator, _firstDelay);
}

void MissionInfoDisp::WhenCreated() {
    HideNotice();
}

void MissionInfoDisp::WhenDisabled() {
    _buffer.clear();

    // A notice that was cut off would otherwise hang where it was when this is shown again.
    HideNotice();
}

void MissionInfoDisp::HideNotice() {
    ComponentEx::SetActive(_animator, false);
}

void MissionInfoDisp::Add(Mission info) {
    const auto same = std::ranges::find_if(
        _buffer, [&](const Mission& each) { return MisisonEx::Identical(each.get(), info.get()); });
    if (same != _buffer.end()) {
        // An equal or higher ratio replaces the waiting entry and moves it to the back of the
        // queue.
        if (MisisonEx::GetProgressRatio(info.get()) < MisisonEx::GetProgressRatio(same->get())) {
            return;
        }
        _buffer.erase(same);
    }
    // Joining others that still wait restarts the delay; a notice for an empty queue does not set
    // it.
    if (!_buffer.empty()) {
        _delay = _firstDelay;
    }
    _buffer.push_back(std::move(info));
    // Reaching five drops one, so at most four wait. The search skips the front: with A done, B
    // done, C at 0.4, D done and E at 0.2, C goes. If all behind the front are complete, the front
    // goes.
    if (_buffer.size() >= MissionDispBufferSize) {
        const auto unfinished = std::find_if_not(_buffer.begin() + 1, _buffer.end(), IsComplete);
        _buffer.erase(unfinished != _buffer.end() ? unfinished : _buffer.begin());
    }
}

void MissionInfoDisp::EachFrame() {
    if (_buffer.empty() || (ComponentEx::IsActive(_animator) && _animator->IsPlaying())) {
        return;
    }
    if (_delay > 0) {
        _delay -= Time::Delta();
        return;
    }
    // Counted before the pop: one waiting notice evaluates the curve at 0.8, four at 0.2.
    _animator->SetPlaySpeed(_stackAccel.Evaluate(1 - static_cast<float>(_buffer.size()) / MissionDispBufferSize));
    const Mission next = _buffer.front();
    _buffer.pop_front();
    if (SetMission(next)) {
        _animator->Play();
        _animator->OnAnimationEnd().Add(this, &MissionInfoDisp::HideNotice);
    }
}

bool MissionInfoDisp::SetMission(const Mission& mission) {
    const std::string text = MisisonEx::GetMissionText(mission.get(), true);
    if (text.empty()) {
        return false;
    }
    ComponentEx::SetText(_text, text);
    _gauge->SetGaugeRatio(MisisonEx::GetProgressRatio(mission.get()));
    _clearDisp->SetActive(IsComplete(mission));
    return true;
}

} // namespace Tamsel
