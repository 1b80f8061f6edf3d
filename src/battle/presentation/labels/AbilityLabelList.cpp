/*
 * Shows ability labels over the acting member and builds the forecast for a held group of panels.
 * The factory spawns a label and dresses it by the ability's tag; the list files it by ability id,
 * so a repeat of that ability updates the label shown instead of adding another. A fired label
 * leaves the map through its close callback, while an opened one stays until Clear. The forecast
 * builds on the list: Ready places it, and Play runs a routine that opens labels one after
 * another.
 */
#include "battle/presentation/labels/AbilityLabelList.h"

#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/ability/PlayerExSkillManager.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/core/settings/OtherSettings.h"
#include "battle/presentation/effects/BattleUIPopAnchor.h"
#include "battle/presentation/labels/AbilityLabelNode.h"
#include "battle/puzzle/factory/PanelFactory.h"
#include "battle/puzzle/settings/LinkBonusSetting.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Wait.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/enums/CharacterTraits.h"
#include "ui/counters/UITMPNumberCtrl.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(AbilityLabelFactory) {
    FIELDS(_abilityLabel);
    OPTIONAL_FIELDS(_pooler);
}

DESCRIBE(AbilityLabelListCtrl) {
    FIELDS(_factory, _labelAnchor);
}

DESCRIBE(BattleUITapForecast) {
    OPTIONAL_FIELDS(_panelFactory, _abilityMgr, _bonusIcon, _bonusDisp, _linkTxt, _span, _pop, _colorBonus);
}

// The factory

Ref<AbilityLabelNode> AbilityLabelFactory::Disp(const Combat::AbilityCtrl& ability, int step, const Ref<Node>& anchor) {
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    const std::shared_ptr<const Setting::AbilityTagSetting> tags = setting ? setting->AbilityTags() : nullptr;
    const Setting::AbilityTagSetting::TagLabelSetting* tag = tags ? (*tags)[ability.Tag()] : nullptr;
    if (!tag || !_abilityLabel) {
        return nullptr;
    }
    const Ref<Node> obj = _pooler ? _pooler->Spawn(_abilityLabel, anchor) : Instantiate(_abilityLabel, anchor);
    const Ref<AbilityLabelNode> label = obj ? obj->GetComponent<AbilityLabelNode>() : nullptr;
    if (!label) {
        return nullptr;
    }
    obj->SetActive(true);
    // Ready writes a placeholder name and the first count, so the tag's look is applied after it.
    // Ready does not touch the target step, and a reused label may still hold an old target and
    // callback, hence SetStep and the reset of OnClose.
    label->Ready(ability, step);
    tag->Apply(*label);
    label->SetStep(step);
    label->OnClose = nullptr;
    return label;
}

void AbilityLabelFactory::Unuse(const Ref<AbilityLabelNode>& label) {
    if (label) {
        PrefabPoolNode::Despawn(Ref<Node>(&label->Owner()));
    }
}

// The list

void AbilityLabelListCtrl::Ready(Vec3 position) {
    Clear();
    Owner().SetPosition(position);
}

Ref<AbilityLabelNode> AbilityLabelListCtrl::Take(const Combat::AbilityCtrl& ability, int step, bool& made) {
    made = false;
    // A label already shown only gets a new target step; if it was shot, its own frame update
    // counts up to it. An entry whose reference is null is treated as missing and replaced below.
    if (const auto shown = _nodes.find(ability.Id()); shown != _nodes.end() && shown->second) {
        shown->second->SetStep(step);
        return shown->second;
    }
    const Ref<AbilityLabelNode> label = _factory ? _factory->Disp(ability, step, _labelAnchor) : nullptr;
    if (label) {
        made = true;
        _nodes[ability.Id()] = label;
    }
    return label;
}

void AbilityLabelListCtrl::Shot(const Combat::AbilityCtrl& ability, int step) {
    bool made = false;
    const Ref<AbilityLabelNode> label = Take(ability, step, made);
    // Not made means either a label already shown, which has just taken the new step, or no label
    // at all, so `label` may be null here.
    if (!made) {
        return;
    }
    label->Shot();
    label->OnClose = Bind(this, &AbilityLabelListCtrl::OnNodeClose);
    label->Owner().SetAsFirstSibling();
}

void AbilityLabelListCtrl::Open(const Combat::AbilityCtrl& ability, int step) {
    bool made = false;
    const Ref<AbilityLabelNode> label = Take(ability, step, made);
    if (made) {
        label->PlayIn();
    }
}

void AbilityLabelListCtrl::Clear() {
    // The map is emptied before the labels are handed back, and each callback is dropped so that a
    // label back in its pool cannot call this list.
    std::map<int, Ref<AbilityLabelNode>> nodes = std::exchange(_nodes, {});
    for (const auto& [id, label] : nodes) {
        if (label) {
            label->OnClose = nullptr;
            if (_factory) {
                _factory->Unuse(label);
            } else {
                PrefabPoolNode::Despawn(Ref<Node>(&label->Owner()));
            }
        }
    }
}

// Runs before the label's closing animation, so the same ability firing again during that
// animation gets a new label.
void AbilityLabelListCtrl::OnNodeClose(int abilityId) {
    // The label plays out and returns itself to its pool; handing it back here as well would queue it twice.
    _nodes.erase(abilityId);
}

Ref<AbilityLabelNode> AbilityLabelListCtrl::Shown(int abilityId) const {
    const auto found = _nodes.find(abilityId);
    return found == _nodes.end() ? nullptr : found->second;
}

// The tap forecast

float BattleUITapForecast::LabelOffset(float x, float width, float canvasWidth) {
    // Positions are measured from the canvas centre, so its edges lie at plus and minus half its
    // width. With x -300, width 200 and canvas 720 the left edge is at -400, past -360, and the
    // result 100 - 360 + 300 = 40 brings it back to -360. If both edges stick out, the left one
    // decides.
    if (x - width / 2 < -canvasWidth / 2) {
        return width / 2 - canvasWidth / 2 - x;
    }
    if (x + width / 2 > canvasWidth / 2) {
        return canvasWidth / 2 - width / 2 - x;
    }
    return 0;
}

void BattleUITapForecast::Ready(const Ref<Node>& mark) {
    if (!_pop) {
        return;
    }
    _pop->OverrideAnchor(mark);
    const Vec2 p = _pop->PositionInCanvas();
    Owner().SetAnchoredPosition(p);
    const Ref<Node> canvas = _pop->CanvasTransform();
    const float canvasWidth = canvas ? canvas->Size().x : 0;
    const float offset = canvas ? LabelOffset(p.x, Owner().Size().x, canvasWidth) : 0;
    if (_labelAnchor) {
        _labelAnchor->SetAnchoredPosition(Vec2(offset, _labelAnchor->AnchoredPosition().y));
    }
}

void BattleUITapForecast::Play(int link, Tamsel::Element elm) {
    // Close stops a forecast still running and clears its labels, so Play can be called again
    // directly. It also leaves the object inactive, which is why it is activated before the
    // routine starts.
    Close();
    if (_linkTxt) {
        _linkTxt->SetNumber(link);
    }
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    if (_bonusIcon && setting && setting->Bonus()) {
        const Ref<BattleManager> manager = BattleManager::Instance();
        const std::shared_ptr<Party::PartyMember> member = manager ? manager->RotationMember() : nullptr;
        const std::shared_ptr<MemberScore> score = member ? manager->Score()->GetScore(member) : nullptr;
        const float bonus =
            score && score->Buff ? static_cast<float>(score->Buff->GetEfficacy(BuffAffect::LinkBonus)) : 0;
        const std::shared_ptr<const Sprite> icon = setting->Bonus()->GetBonusIcon(
            link, member ? member->Element() : Element::None, _panelFactory.Get(), bonus);
        if (_bonusDisp) {
            _bonusDisp->SetActive(icon != nullptr);
        }
        _bonusIcon->SetSprite(icon);
    }
    Owner().SetActive(true);
    _main = StartRoutine(ActPop(link, elm));
}

Routine BattleUITapForecast::ActPop(int link, Tamsel::Element elm) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<Party::PartyMember> member = manager ? manager->RotationMember() : nullptr;
    if (_colorBonus && member && member->Element() == elm) {
        _colorBonus->Play("In");
        co_await Seconds(_span);
    }
    if (_abilityMgr) {
        for (const std::shared_ptr<Combat::AbilityCtrl>& ability : _abilityMgr->GetAbilitys()) {
            // A missing ability counts as 0 and is passed over without a wait. For results 0, 2
            // and 1 the first ability gets no label, the second opens at once as x2, and the third
            // follows as x1 after `_span` seconds.
            const int diff = ability ? ability->EmulateCountUpElement(elm, link) : 0;
            if (diff >= 1) {
                Open(*ability, diff);
                co_await Seconds(_span);
            }
        }
    }
}

void BattleUITapForecast::Close() {
    if (_colorBonus) {
        _colorBonus->Owner().SetActive(false);
    }
    AbilityLabelListCtrl::Clear();
    // Without this stop, a half-finished forecast would go on opening labels after the clear
    // above.
    _main.Stop();
    Owner().SetActive(false);
}

} // namespace Tamsel::Battle::Presentation
