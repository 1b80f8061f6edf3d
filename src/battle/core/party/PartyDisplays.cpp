/*
 * Shows borrowed member models in battle scenes and drives the multiplayer turn balloon. An anchor
 * keeps a member and at most one model: SetMember or Ready borrows it through the facade's
 * SpineMgr, Play and SetSortingOrder act on it, and being disabled gives it back while the member
 * stays. The balloon has no loop of its own: from being enabled to being disabled it listens to a
 * countdown timer, and each update redraws or hides it.
 */
#include "battle/core/party/PartyDisplays.h"

#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/presentation/stage/BattleSpaineManager.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "masterdata/text/MainTexts.h"
#include "util/playback/SpineCtrl.h"

#include <cmath>

namespace Tamsel::Battle::Party {

DESCRIBE(PartyMemberSpineAnchor) {
    OPTIONAL_FIELDS(_animeName, _palyLoop, _palyOnEnable, _sortingLayer, _sortingOrder);
}

// The old model must go back before _member changes, because RemoveEffect returns it under the
// member still stored. Passing the stored member again does nothing, even when its model has
// already been given back; Ready or MakeCharacterObject borrows it anew.
void PartyMemberSpineAnchor::SetMember(const std::shared_ptr<PartyMember>& member) {
    if (member == _member) {
        return;
    }
    RemoveEffect();
    _member = member;
    MakeCharacterObject();
}

void PartyMemberSpineAnchor::RemoveEffect() {
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
        _pictObject && _member && facade && facade->SpineMgr()) {
        facade->SpineMgr()->UnuseMemberSpine(*_member);
    }
    // Cleared even when the facade is already gone, since MakeCharacterObject refuses to borrow
    // while this is set.
    _pictObject = nullptr;
}

void PartyMemberSpineAnchor::MakeCharacterObject() {
    if (!_member || _pictObject) {
        return;
    }
    if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance(); facade && facade->SpineMgr()) {
        _pictObject = facade->SpineMgr()->UseMemberSpine(*_member, EmptyObj());
    }
    if (!_pictObject) {
        return;
    }
    Node& model = _pictObject->Owner();
    model.SetLayer(Owner().Layer());
    if (const Ref<Renderer> renderer = model.GetComponent<Renderer>()) {
        renderer->SetSortingLayer(_sortingLayer);
        renderer->SetSortingOrder(_sortingOrder);
    }
    model.SetActive(true);
}

void PartyMemberSpineAnchor::SetSortingOrder(int order) {
    _sortingOrder = order;
    if (const Ref<Renderer> renderer = _pictObject ? _pictObject->Owner().GetComponent<Renderer>() : nullptr) {
        renderer->SetSortingOrder(order);
    }
}

const Ref<Node>& PartyMemberSpineAnchor::EmptyObj() {
    if (!_emptyObj) {
        _emptyObj = Node::Create("Empty");
        _emptyObj->SetParent(Ref<Node>(&Owner()));
        _emptyObj->SetLocalPosition({0, 0, 0});
        _emptyObj->SetLocalScale({1, 1, 1});
    }
    return _emptyObj;
}

void PartyMemberSpineAnchor::Ready(bool active) {
    Owner().SetActive(active);
    MakeCharacterObject();
}

void PartyMemberSpineAnchor::Play(const std::string& name) {
    if (!_pictObject) {
        return;
    }
    Owner().SetActive(true);
    const std::string& played = name.empty() ? _animeName : name;
    // Only a SpineCtrl takes both the name and the loop flag; a motion object takes the name
    // alone, and other kinds start with neither.
    if (auto* spine = dynamic_cast<SpineCtrl*>(_pictObject.Get())) {
        spine->Play(played, _palyLoop, 0.0f);
    } else if (auto* motion = dynamic_cast<PlayMotionModuleCtrlObject*>(_pictObject.Get())) {
        motion->Play(played);
    } else {
        _pictObject->Play();
    }
}

bool PartyMemberSpineAnchor::IsPlaying() const {
    return _pictObject && _pictObject->IsPlaying();
}

void PartyMemberSpineAnchor::Stop() {
    Owner().SetActive(false);
}

void PartyMemberSpineAnchor::WhenEnabled() {
    if (_palyOnEnable) {
        Play();
    }
}

void PartyMemberSpineAnchor::WhenDisabled() {
    RemoveEffect();
}

DESCRIBE(MultiPlayBalloon) {
    FIELDS(_text, _balloon);
    OPTIONAL_FIELDS(_defaultColor, _colors);
}

void MultiPlayBalloon::WhenEnabled() {
    // Starts hidden and stays so when there is no flow to make a timer, since nothing else here
    // calls for a redraw.
    UpdateDisplay(nullptr);
    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    if (!BattleSceneFacade::Instance() || !flow) {
        return;
    }
    _timer = flow->TimerMaster().CreateCountDownTimer(BattleTimerType::MultiPlayTimeOut);
    _timer->OnCountUpdate.Add(this, [this](const Timer* timer) { UpdateDisplay(timer); });
}

void MultiPlayBalloon::WhenDisabled() {
    if (_timer && BattleSceneFacade::Instance()) {
        // The handler captures this, so it must come off before the reference is dropped: the
        // timer can outlive the balloon if something else shares it.
        _timer->OnCountUpdate.RemoveAll(this);
    }
    _timer.reset();
}

void MultiPlayBalloon::UpdateDisplay(const Timer* timer) {
    const bool shown = timer != nullptr && timer->IsPlaying() && timer->RemainSec() > 0;
    _balloon->Owner().SetActive(shown);
    _text->Owner().SetActive(shown);
    if (!shown) {
        return;
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!manager || manager->IsMyTurn()) {
        // Rounding up keeps the number at 1 or more while time remains: 4.2 shows 5 and 0.3 shows
        // 1. The colour is chosen from the rounded number as well.
        const int seconds = static_cast<int>(std::ceil(timer->RemainSec()));
        _text->SetText(std::to_string(seconds));
        _text->SetColor(FindColor(static_cast<float>(seconds)));
    } else {
        _text->SetText(MainTexts::GetCommonTxt("Thinking"));
        _text->SetColor(_defaultColor);
    }
}

// The list is searched in its own order, so borders should rise. With borders 5 and 10, 7 seconds
// takes the second colour and 12 the default; with 10 listed first, 3 seconds would take the
// colour of 10.
Engine::Color MultiPlayBalloon::FindColor(float seconds) const {
    for (const ColorState& state : _colors) {
        if (state.border >= seconds) {
            return state.Color;
        }
    }
    return _defaultColor;
}

} // namespace Tamsel::Battle::Party
