/*
 * Shows a unit's buffs as a scrolling list whose entries exist only around the visible part. Ready
 * lays out one slot for each buff and stores a copy of the buff in it; scrolling compares the
 * slots' fixed places with the view and makes or destroys entries. The copy and the fill time stay
 * in the slot, so an entry made later shows the same remaining time as one made at the start.
 */
#include "battle/presentation/hud/BuffListUI.h"

#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffInfo.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/text/MainTexts.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BuffListUINode) {
    OPTIONAL_FIELDS(_icon, _name, _turn, _caption);
}

DESCRIBE(BuffListUI) {
    FIELDS(_prefab, _viewTransform, _contentTransform);
    OPTIONAL_FIELDS(_elementSize, _spacing, _horizontalCount, _emptyObj);
}

namespace {
float RealTime() {
    return static_cast<float>(Time::UnscaledNow());
}
} // namespace

void BuffListUINode::Init(const BuffStatusNode* node, const BuffSetting* settings, float time) {
    if (!node) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    if (const SeveralBuffSetting* setting = settings ? (*settings)[node->Kind()] : nullptr) {
        if (_icon) {
            _icon->SetText(node->GetIconText(*setting));
        }
        if (_name) {
            _name->SetText(node->GetName(*setting));
        }
        if (_caption) {
            _caption->SetText(node->GetCaption(*setting));
        }
    }
    if (!_turn) {
        return;
    }
    if (node->Lock()) {
        _turn->SetText(MainTexts::GetCommonTxt(NolimitKey));
        return;
    }
    std::string text = Format(MainTexts::GetCommonTxt(TurnKey), node->Turn());
    // The time left is worked out against the moment of filling: 0.05 seconds gives the time-over
    // text alone, 2.5 adds the seconds to the turns, and zero or less leaves just the turns.
    const float remain = node->RemainTime() - time;
    if (remain > 0 && remain < 0.1f) {
        text = MainTexts::GetCommonTxt(TimeOverKey);
    } else if (remain >= 0.1f) {
        text += Format(MainTexts::GetCommonTxt(SecKey), remain);
    }
    _turn->SetText(text);
}

void BuffListStatus::Init(std::shared_ptr<const BuffStatusNode> node) {
    buffNode = std::move(node);
    _realtimeSince = RealTime();
    // The parameter hides the member of the same name, hence this->.
    if (this->node) {
        this->node->Init(buffNode.get(), BuffSetting::Current().get(), _realtimeSince);
    }
}

void BuffListStatus::Create(const Ref<BuffListUINode>& prefab, const Ref<Engine::Node>& parent) {
    if (node) {
        return;
    }
    node = Instantiate(prefab, parent);
    auto& entry = node->Owner();
    // Anchored at the top centre of the content, which is why the slots' y values run from zero
    // downwards.
    entry.SetAnchors({0.5f, 1}, {0.5f, 1});
    entry.SetPivot({0.5f, 1});
    entry.SetAnchoredPosition(position);
    entry.SetSize(size);
    node->Init(buffNode.get(), BuffSetting::Current().get(), _realtimeSince);
}

void BuffListStatus::Delete() {
    if (node) {
        Destroy(node->Owner());
    }
    node = nullptr;
}

int BuffListUI::Ready(const BuffCtrl& ctrl) {
    if (ctrl.Length() < 1) {
        // Still needed for an empty list: it removes the old entries and shows _emptyObj.
        Initialize(ctrl);
        return 0;
    }
    if (const auto manager = BattleManager::Instance(); manager && manager->Score()) {
        manager->Score()->UpdateTimer();
    }
    Initialize(ctrl);
    size_t filled = 0;
    ctrl.DoBuffs([&](BuffStatusNode& buff) {
        if (filled >= _nodes.size()) {
            return true;
        }
        // Initialize has already made the entries in view, still hidden for want of a buff; this
        // fills and shows them.
        _nodes[filled++].Init(std::make_shared<const BuffStatusNode>(buff));
        return false;
    });
    onScroll({});
    return static_cast<int>(filled);
}

void BuffListUI::Initialize(const BuffCtrl& ctrl) {
    // A slot has no destructor that destroys its entry, so each is deleted before the vector is
    // cleared.
    for (auto& slot : _nodes) {
        slot.Delete();
    }
    _nodes.clear();
    _scrollRect = _viewTransform ? _viewTransform->GetComponent<ScrollView>() : nullptr;
    if (!_scrollRect || !_viewTransform || !_contentTransform) {
        return;
    }
    const int length = ctrl.Length();
    _contentTransform->SetAnchoredPosition({0, 0});
    const int c = static_cast<int>(std::max(_horizontalCount, 1U));
    for (int i = 0; i < length; ++i) {
        BuffListStatus slot;
        // Columns are centred on x = 0 and rows go down: two columns of the default 500 width lie
        // at -250 and 250, and with the default height and spacing the second row is at -108.
        slot.position = {(_elementSize.x + _spacing.x) * (static_cast<float>(i % c) - static_cast<float>(c - 1) * 0.5f),
                         -(_elementSize.y + _spacing.y) * static_cast<float>(i / c)};
        slot.size = _elementSize;
        _nodes.push_back(std::move(slot));
    }
    if (_emptyObj) {
        _emptyObj->SetActive(length < 1);
    }
    _contentTransform->SetActive(true);
    const float rows = static_cast<float>((length - 1) / c + 1);
    // No spacing follows the last row: five buffs in two columns make 3 rows, so the height is 3 *
    // 108 - 8 = 316.
    _contentTransform->SetSize({_contentTransform->Size().x, (_elementSize.y + _spacing.y) * rows - _spacing.y});
    _scrolling.Dispose();
    _scrolling = _scrollRect->OnValueChanged.Add(this, &Self::onScroll);
    onScroll({});
}

void BuffListUI::onScroll(Vec2) {
    if (_nodes.empty() || !_scrollRect || !_viewTransform || !_contentTransform) {
        return;
    }
    const float h = _viewTransform->Size().y;
    const float s = _contentTransform->AnchoredPosition().y;
    for (auto& slot : _nodes) {
        // One element height is added beyond each edge: with a 300 high view at the top and
        // elements 100 high, places down to y = -400 are kept, so -324 has an entry and -432 has
        // none.
        const bool visible = slot.position.y - 2 * slot.size.y <= -s && -s - h <= slot.position.y + slot.size.y;
        if (visible) {
            slot.Create(_prefab, _contentTransform);
        } else {
            slot.Delete();
        }
    }
}

} // namespace Tamsel::Battle::Presentation
