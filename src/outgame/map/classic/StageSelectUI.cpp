/*
 * Lays quest panels out on a scrolling drum and moves it by drag, flick, tap or timed routine.
 * Every movement ends in UpdateIcons, which places pooled panels around a fractional position and
 * stores that position for the next step. Pointer down stops whatever routine is moving the drum;
 * pointer up selects the centred quest, scrolls to another or starts a flick or snap. InitQuestUI
 * must run before FadeIn, because it measures the drum and supplies the pool's callbacks. While
 * _lock is set, pointer input is ignored.
 */
#include "outgame/map/classic/StageSelectUI.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/map/classic/StageNameDescriptor.h"

#include <cfenv>

namespace Tamsel::Map {
namespace {

/// To the nearest whole number, halves to the even one.
int RoundEven(float value) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4, so a half may go either up or
    // down.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

DESCRIBE(StageSelectUI) {
    FIELDS(_nodePrefab, _contents, _needle, _scaleList, _sclollPlay, _autoMoveSec, _padding, _brakeDown,
           _swipeReactRange, _swipeSpeedRatio, _selectableRate, _fadeSec);
    OPTIONAL_FIELDS(_changeButton, _stageNameDescriptor);
    type.States({"FadeIN", "FadeOUT"});
}

// The pool

Ref<QuestSelectNode> StageSelectUI::PanelsCtrl::Pop(int id) {
    // An entry whose panel no longer exists counts as absent, and the id is given another panel
    // below.
    if (const auto used = UsePanels.find(id); used != UsePanels.end() && used->second) {
        return used->second;
    }
    Ref<QuestSelectNode> panel;
    // Idle references to panels that are gone are dropped here until a live one turns up.
    while (!panel && !ReadyPanels.empty()) {
        panel = ReadyPanels.front();
        ReadyPanels.erase(ReadyPanels.begin());
    }
    if (!panel) {
        panel = OnMakeFunction();
    }
    UsePanels[id] = panel;
    OnSettingFunction(id, panel);
    return panel;
}

// The ids are gathered first because erasing from the map while looping over it would break the
// iteration. A count of 0 leaves nothing in range, so every panel goes idle.
void StageSelectUI::PanelsCtrl::Clearing(int first, int count) {
    std::vector<int> leaving;
    for (const auto& [id, panel] : UsePanels) {
        if (id < first || id >= first + count) {
            leaving.push_back(id);
        }
    }
    for (const int id : leaving) {
        const Ref<QuestSelectNode> panel = UsePanels[id];
        UsePanels.erase(id);
        if (!panel) {
            continue;
        }
        OnRemoveFunction(panel);
        ReadyPanels.push_back(panel);
        panel->Owner().SetActive(false);
    }
}

// Set-up

void StageSelectUI::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    // The drum's own area takes pointer events with no node, so a drag may start between panels
    // while a tap there selects nothing.
    TapCtrl.init(_contents);
    SetPointerCallBack(TapCtrl, nullptr);
    _autoMove = nullptr;
    Owner().SetActive(false);
}

// The drum also counts as playing while it scrolls by itself, not just during its fade animation.
bool StageSelectUI::IsPlaying() const {
    return AnimatorCtrl::IsPlaying() || _autoMove.IsRunning();
}

void StageSelectUI::InitStageUI(std::shared_ptr<StageData> stage) {
    if (_stageNameDescriptor) {
        _stageNameDescriptor->Init(std::move(stage));
    }
}

// Both counts include the centre panel. With a panel size of 100, 400 units of height, the centre
// at 200 and the default scales, 150 units remain above; steps of 70, 50 and 40 use them up, so x
// becomes 4: the centre and three above. The loop ends because each step takes height away, so
// panel size and scales must be positive.
void StageSelectUI::MeasureDrum() {
    _panelSize = _nodePrefab->Owner().Size().y + _padding;
    CenterYOffset = _contents->AnchoredPosition().y;
    _dispLength = {1, 1};

    float above = CenterYOffset - _panelSize / 2;
    float below = _contents->Size().y - CenterYOffset - _panelSize / 2;
    for (int k = 1; above > 0 || below > 0; ++k) {
        if (above > 0) {
            _dispLength.x = static_cast<float>(k + 1);
        }
        if (below > 0) {
            _dispLength.y = static_cast<float>(k + 1);
        }
        above -= _panelSize * CalcScale(k);
        below -= _panelSize * CalcScale(k);
    }
}

void StageSelectUI::ReadyPanelPool() {
    PanelCtrl.OnMakeFunction = [this] {
        const Ref<QuestSelectNode> panel = Instantiate(_nodePrefab, _contents);
        panel->Owner().SetLocalPosition(_nodePrefab->Owner().LocalPosition());
        panel->Owner().SetLocalScale(_nodePrefab->Owner().LocalScale());
        panel->Owner().SetActive(false);
        SetPointerCallBack(panel->TapCtrl(), panel);
        return panel;
    };
    PanelCtrl.OnSettingFunction = Bind(this, [this](int id, Ref<QuestSelectNode> panel) {
        panel->SetID(id);
        // Ids beyond either end of the list have no quest, and their panels are given null.
        const std::optional<QuestDto> quest = GetQuestMaster(id);
        panel->SetQuest(quest ? std::make_shared<QuestData>(*quest) : nullptr);
        panel->ChangeQuestDetail(_dispQuestDetail);
        // The subscription is filed under the panel's instance id, not its quest id, so
        // OnRemoveFunction can find it from the panel alone.
        _detailListeners[panel->Owner().InstanceId()] = onChangeQuestInfo.Add([panel](DispQuestDetail detail) {
            if (panel) {
                panel->ChangeQuestDetail(detail);
            }
        });
    });
    PanelCtrl.OnRemoveFunction = Bind(this, [this](Ref<QuestSelectNode> panel) {
        const auto listener = _detailListeners.find(panel->Owner().InstanceId());
        if (listener != _detailListeners.end()) {
            listener->second.Dispose();
            _detailListeners.erase(listener);
        }
    });
}

void StageSelectUI::InitQuestUI(std::optional<std::vector<QuestDto>> quests) {
    // No list at all keeps the present quests, whereas an empty list replaces them.
    if (!quests) {
        return;
    }
    _quests = std::move(*quests);
    MeasureDrum();
    // The pool is this drum's own, so its callbacks cannot outlive it.
    ReadyPanelPool();
    // Panels of an earlier stage take their new quests when they are next given an id.
    PanelCtrl.Clearing(0, 0);

    if (_changeButton) {
        onChangeQuestInfo.Clear();
        _detailListeners.clear();
        _dispQuestDetail = DispQuestDetail::QuestInfo;
        // The earlier click subscription has to go first: with two of them one tap would flip
        // twice and show no change.
        _changeClick.Dispose();
        _changeClick = _changeButton->OnClick.Add(this, &StageSelectUI::Flip);
    }
}

void StageSelectUI::Flip() {
    _dispQuestDetail =
        _dispQuestDetail == DispQuestDetail::QuestInfo ? DispQuestDetail::MissionInfo : DispQuestDetail::QuestInfo;
    // This reaches the panels in use; idle ones take the current detail when they are next given
    // an id.
    onChangeQuestInfo(_dispQuestDetail);
}

// Laying out

float StageSelectUI::CalcScale(int k) const {
    if (_scaleList.empty()) {
        return 1;
    }
    return k < static_cast<int>(_scaleList.size()) ? _scaleList[k] : _scaleList.back();
}

float StageSelectUI::CalcScaleRatio(float d) const {
    const float a = std::abs(d);
    const int i = static_cast<int>(a);
    return CalcScale(i) + (CalcScale(i + 1) - CalcScale(i)) * (a - static_cast<float>(i));
}

// Here y grows downwards, hence the negation. Each panel laid out becomes the first sibling, so
// the centre one, which UpdateIcons places first, ends up after the others.
void StageSelectUI::AlignmentPanel(int id, float y, float scale) {
    const Ref<QuestSelectNode> panel = PanelCtrl.Pop(id);
    panel->SetPosition({0, -y});
    panel->SetScale(scale);
    panel->Owner().SetAsFirstSibling();
}

std::optional<QuestDto> StageSelectUI::GetQuestMaster(int id) const {
    // With five quests, id 0 is index 4 and id 4 is index 0.
    const int index = static_cast<int>(_quests.size()) - 1 - id;
    if (index < 0 || index >= static_cast<int>(_quests.size())) {
        return std::nullopt;
    }
    return _quests[index];
}

int StageSelectUI::Center() const {
    return RoundEven(_displayPosition);
}

// With overRange false the centre may pass the first and last quest only by _sclollPlay: five
// quests and the default 0.1 allow -0.1 to 4.1. The fades and timed moves pass true, since they
// may run past the ends.
bool StageSelectUI::UpdateIcons(float center, bool overRange) {
    bool held = false;
    if (!_quests.empty() && !overRange) {
        const float last = static_cast<float>(_quests.size()) - 1 + _sclollPlay;
        if (center < -_sclollPlay) {
            center = -_sclollPlay;
            held = true;
        } else if (center > last) {
            center = last;
            held = true;
        }
    }
    // The needle makes a quarter turn for each panel, so position 5 shows the same 90 degrees as
    // position 1.
    _needle->SetLocalEulerAngles(Vec3(0, 0, std::fmod(center, 4.0f) * 90));

    const int id = RoundEven(center);
    const int above = static_cast<int>(_dispLength.x) - 1;
    const int below = static_cast<int>(_dispLength.y) - 1;
    // Panels leaving the window go idle before any Pop below, so they can be reused instead of new
    // ones being made. With three on each side and a centre of 2.4, ids -1 to 5 stay.
    PanelCtrl.Clearing(id - above, above + below + 1);

    float ratio = CalcScaleRatio(center - static_cast<float>(id));
    // Shifts the nearest panel by its scaled offset. At 2.4 the ratio is 0.88, so with a panel
    // size of 100 it lies 35.2 above the centre line. The others are then stacked outwards from
    // its edges.
    const float middle = CenterYOffset - ratio * (center - static_cast<float>(id)) * _panelSize;
    AlignmentPanel(id, middle, ratio);
    float top = middle - ratio * _panelSize / 2;
    float bottom = middle + ratio * _panelSize / 2;
    for (int j = 1; j <= above; ++j) {
        ratio = CalcScaleRatio(center - static_cast<float>(id - j));
        AlignmentPanel(id - j, top - ratio * _panelSize / 2, ratio);
        top -= ratio * _panelSize;
    }
    for (int j = 1; j <= below; ++j) {
        ratio = CalcScaleRatio(static_cast<float>(id + j) - center);
        AlignmentPanel(id + j, bottom + ratio * _panelSize / 2, ratio);
        bottom += ratio * _panelSize;
    }
    // The held value is stored, not the requested one, so the next drag or routine step starts
    // from what is shown.
    _displayPosition = center;
    return held;
}

// Touch

Vec2 StageSelectUI::PointerPosition() const {
    return UiSpace::ScreenToLocal(*_contents, Input::PointerPosition(), UiSpace::CameraOf(*_contents))
        .value_or(Vec2(0));
}

void StageSelectUI::SetPointerCallBack(EventTriggerCtrl& trigger, Ref<QuestSelectNode> node) {
    trigger.Add(PointerEventType::PointerDown, Bind(this, &StageSelectUI::OnPointerDown));
    trigger.Add(PointerEventType::PointerUp, Bind(this, [this, node] { OnPointerUp(node); }));
    trigger.Add(PointerEventType::Drag, Bind(this, &StageSelectUI::OnPointerDrag));
}

void StageSelectUI::OnPointerDown() {
    if (_lock) {
        return;
    }
    BeginTap = PointerPosition();
    // Drags are measured from this fixed start, not added up event by event, so a drag held at an
    // end resumes exactly when the pointer comes back.
    _dragPosition = _displayPosition;
    EndAutoMove();
}

void StageSelectUI::OnPointerDrag() {
    if (_lock || _panelSize <= 0) {
        return;
    }
    _draging = true;
    BeforTap = PointerPosition();
    // Moving the pointer up by one panel size raises the position by 1.
    UpdateIcons(_dragPosition - (BeginTap.y - BeforTap.y) / _panelSize, false);
}

void StageSelectUI::OnPointerUp(Ref<QuestSelectNode> node) {
    if (_lock) {
        return;
    }
    if (_draging) {
        _draging = false;
        // Measures only the movement between the last drag event and the release, in panels. With
        // the defaults, 0.4 upwards passes the 0.3 threshold and starts a swipe at 0.4 * 5 = 2
        // panels per second.
        const float moved = (BeforTap.y - PointerPosition().y) / _panelSize;
        if (std::abs(moved) >= _swipeReactRange) {
            BeginSwipeMove(-moved * _swipeSpeedRatio);
        } else {
            BeginCompensation();
        }
        return;
    }
    if (!node) {
        return;
    }
    // A tap selects only when the panel is practically centred; otherwise it scrolls that panel to
    // the centre, and a further tap can select it.
    if (std::abs(static_cast<float>(node->ID()) - _displayPosition) < _selectableRate) {
        if (const std::optional<QuestDto> quest = GetQuestMaster(node->ID())) {
            OnClickCallBack(*quest);
        }
    } else {
        BeginAutoMove(static_cast<float>(node->ID()));
    }
}

// Moving by itself

void StageSelectUI::BeginAutoMove(float target) {
    EndAutoMove();
    _autoMove = StartRoutine(ProcAutoMove(target, Bind(this, [this] { _autoMove = nullptr; })));
}

void StageSelectUI::EndAutoMove() {
    _autoMove.Stop();
}

// Moves to the target within the duration, by default _autoMoveSec. A duration of zero or less
// calls onEnd after one frame without moving the drum.
Routine StageSelectUI::ProcAutoMove(float target, Action<> onEnd, std::optional<float> duration) {
    float remaining = duration.value_or(_autoMoveSec);
    co_await NextFrame();
    while (true) {
        if (remaining <= 0) {
            onEnd();
            co_return;
        }
        const float step = Time::Delta();
        remaining -= step;
        float position = target;
        if (remaining > 0) {
            const float difference = target - _displayPosition;
            // Taking the step's share of the time left keeps the speed even. From 0 to 3 in 0.5
            // seconds with 0.1 second frames, the first move is 3 * 0.1 / 0.4 = 0.75, as are the
            // next ones; the comparison below prevents overshooting.
            const float move = difference * step / remaining;
            position = std::abs(move) < std::abs(difference) ? _displayPosition + move : target;
        }
        UpdateIcons(position, true);
        co_await NextFrame();
    }
}

void StageSelectUI::BeginSwipeMove(float speed) {
    EndAutoMove();
    _autoMove = StartRoutine(ProcSwipeMove(speed));
}

// The sign is split off so that braking always lowers the speed. Starting at 2 panels per second
// with a brake of 0.5, the drum runs about 4 seconds and 4 panels, unless an end holds it first.
Routine StageSelectUI::ProcSwipeMove(float speed) {
    const float direction = speed > 0 ? 1.0f : -1.0f;
    speed = std::abs(speed);
    co_await NextFrame();
    while (true) {
        if (UpdateIcons(_displayPosition + speed * Time::Delta() * direction, false)) {
            break;
        }
        speed -= _brakeDown * Time::Delta();
        co_await NextFrame();
        if (speed <= 0) {
            BeginCompensation();
            co_return;
        }
    }
    co_await NextFrame();
    BeginCompensation();
}

void StageSelectUI::BeginCompensation() {
    EndAutoMove();
    if (_quests.empty()) {
        return;
    }
    const int last = static_cast<int>(_quests.size()) - 1;
    // Halves snap to the even panel, and the clamp keeps the target on a real quest: with five
    // quests, 4.1 goes to 4.
    BeginAutoMove(static_cast<float>(std::clamp(RoundEven(_displayPosition), 0, last)));
}

// Entry and exit

void StageSelectUI::FadeIn(int selectedId) {
    Owner().SetActive(true);
    _lock = true;
    Play("FadeIN");
    // What was to follow an earlier play, such as hiding the drum after its exit, no longer does; the stage process
    // adds its own afterwards.
    OnAnimationEnd().Clear();
    if (!_quests.empty()) {
        // Starts beyond the last quest so that the drum rolls in from empty. With five quests and
        // x at 4 the centre is 9 and the lowest id laid out is 6, past the last id, 4.
        UpdateIcons(_dispLength.x + static_cast<float>(_quests.size()), true);
    }
    EndAutoMove();
    _autoMove = StartRoutine(ProcAutoMove(static_cast<float>(selectedId),
                                          Bind(this,
                                               [this] {
                                                   // Touch is accepted only once the roll-in has ended;
                                                   // until then the lock also keeps a pointer down from
                                                   // stopping it.
                                                   _lock = false;
                                                   _autoMove = nullptr;
                                               }),
                                          _fadeSec));
}

void StageSelectUI::FadeOut() {
    // Nothing here unlocks the drum again; the next FadeIn does so when it ends.
    _lock = true;
    Play("FadeOUT");
    // At this target the highest id laid out is -1, so no quest is left in view.
    BeginAutoMove(-_dispLength.y);
    OnAnimationEnd().Add(Bind(this, [this] { Owner().SetActive(false); }));
}

} // namespace Tamsel::Map
