/*
 * Keeps a row of tap markers whose first member is the prototype itself; the row grows by copying
 * it and never shrinks, hiding what is not needed. A count is either shown at once or animated
 * from the remembered one, and the highlighted marker is tracked in _focus, which is released
 * before a new count takes over. The banner class only sets its picture and hides itself at its
 * end.
 */
#include "battle/presentation/hud/BattleUITurnNum.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUITurnNum) {
    FIELDS(_anchor, _countObj, _layout, _animator);
    OPTIONAL_FIELDS(_span, _limit);
    type.States("_countObj", {"In", "Out", "Active"});
    type.States("_animator", {"In", "Out"});
}

DESCRIBE(BattleUITurnMsg) {
    OPTIONAL_FIELDS(_needElement, _bustUpImage, _actNum);
}

void BattleUITurnNum::WhenCreated() {
    _buff.push_back(_countObj);
    _countObj->Owner().SetActive(false);
    Add();
}

Ref<AnimatorCtrl> BattleUITurnNum::Add() {
    const auto marker = Instantiate(_countObj, _anchor);
    marker->Owner().SetLocalPosition({});
    marker->Owner().SetLocalScale(_countObj->Owner().LocalScale());
    marker->Owner().SetActive(false);
    _buff.push_back(marker);
    return marker;
}

void BattleUITurnNum::SetCount(int num) {
    _focus = nullptr;
    // Runs to the larger of num and the row's length: with two markers and num 3, the first two
    // are switched on and a third is made; with num 1, the second is switched off.
    for (int i = 0; i < num || i < static_cast<int>(_buff.size()); ++i) {
        if (i < static_cast<int>(_buff.size())) {
            _buff[i]->Owner().SetActive(i < num);
        } else {
            Add()->Owner().SetActive(true);
        }
    }
    if (num >= 1) {
        _layout->SetEnabled(true);
        // The layout group works for one frame to place the markers and is then switched off, so
        // it does not move them afterwards.
        StartRoutine(LayoutOnce());
    } else {
        _num = 0;
    }
}

Routine BattleUITurnNum::LayoutOnce() {
    co_await NextFrame();
    _layout->SetEnabled(false);
}

void BattleUITurnNum::TurnCount(int num) {
    if (num < 0) {
        return;
    }
    if (_focus) {
        _focus->Play("In");
    }
    _focus = nullptr;
    _counter = 0;
    const int prev = _num;
    const int count = static_cast<int>(_buff.size());
    if (prev < num) {
        for (int i = prev; i < count && i < num; ++i) {
            const auto& marker = _buff[i];
            marker->Owner().SetActive(true);
            ++_counter;
            // Entrances are staggered by _span: going from 1 to 3, marker 1 starts at once and
            // marker 2 after 0.1 seconds with the default span.
            marker->Play("In", _span * static_cast<float>(i - prev));
            marker->OnAnimationEnd().Add(this, [this] { --_counter; });
        }
    } else if (num < prev) {
        for (int i = num; i < count && i < prev; ++i) {
            _buff[i]->Play("Out", _span * static_cast<float>(i - prev));
            if (_buff[i] == _focus) {
                _focus = nullptr;
            }
        }
    }
    _num = num;
}

void BattleUITurnNum::ActiveON(int id) {
    // Asking again for the marker already in focus does nothing, so its highlight is not
    // restarted.
    if (id < 0 || id >= static_cast<int>(_buff.size()) || _buff[id] == _focus) {
        return;
    }
    _focus = _buff[id];
    _focus->Play("Active");
}

void BattleUITurnNum::PlayIn(const Ref<Node>& parent) {
    Owner().SetActive(true);
    Owner().SetParent(parent);
    Owner().SetLocalScale({1, 1, 1});
    Owner().SetAnchoredPosition({0, 0});
    _animator->Play("In", 0, 0);
}

void BattleUITurnNum::PlayOut() {
    SetCount(0);
    _animator->Play("Out", 0, 0);
}

void BattleUITurnMsg::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    Owner().SetActive(false);
}

void BattleUITurnMsg::SetSptite(const Ref<RawImage>& img, std::shared_ptr<const Texture> tex) {
    if (!img) {
        return;
    }
    // Read before the move below empties tex.
    const bool shown = tex != nullptr;
    img->SetTexture(std::move(tex));
    img->SetColor(img->GetColor().WithAlpha(shown ? 1.0f : 0.0f));
}

void BattleUITurnMsg::End() {
    SetSptite(_bustUpImage, nullptr);
    Owner().SetActive(false);
}

} // namespace Tamsel::Battle::Presentation
