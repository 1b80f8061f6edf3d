/*
 * Lists the quests of a stage and lets a button switch the nodes between quest information and
 * mission information. `_dispQuestDetail` holds the detail shown now: `Add` gives it to a new node
 * directly, and `onChangeDetail` carries later switches to the nodes already there. Taps and
 * visibility go to the owner's callbacks, which `Clear` and `Dispose` drop.
 */
#include "outgame/map/event/EventQuestUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "outgame/map/classic/QuestSelectNode.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Map::Event {

DESCRIBE(EventQuestUI) {
    FIELDS(_iconList);
    OPTIONAL_FIELDS(_notExistText, _changeButton);
}

void EventQuestUI::WhenEnabled() {
    // Paired with the removal in `WhenDisabled`, so that showing the list again does not leave two
    // listeners, which would switch the detail there and back on one tap.
    if (_changeButton) {
        _changeButton->OnClick.Add(this, &EventQuestUI::SwitchDetail);
    }
    if (OnVisible) {
        OnVisible(true);
    }
}

void EventQuestUI::WhenDisabled() {
    if (OnVisible) {
        OnVisible(false);
    }
    // The callback serves one showing only: after it has reported the hiding, the owner must set
    // it again to hear of the next one.
    OnVisible = nullptr;
    if (_changeButton) {
        _changeButton->OnClick.RemoveAll(this);
    }
}

void EventQuestUI::WhenDestroyed() {
    onChangeDetail.Clear();
    OnVisible = nullptr;
    OnSelected = nullptr;
    if (_changeButton) {
        _changeButton->OnClick.RemoveAll(this);
    }
}

void EventQuestUI::SwitchDetail() {
    _dispQuestDetail =
        _dispQuestDetail == DispQuestDetail::QuestInfo ? DispQuestDetail::MissionInfo : DispQuestDetail::QuestInfo;
    onChangeDetail(_dispQuestDetail);
}

void EventQuestUI::OnSelectedHandler(QuestDto quest) {
    if (OnSelected) {
        OnSelected(std::move(quest));
    }
}

void EventQuestUI::Add(const QuestDto& quest) {
    const Ref<UISImpleScrollViewNode> node = _iconList.Add(quest);
    if (!node) {
        return;
    }
    _iconList.OnClick = Bind(this, &EventQuestUI::OnSelectedHandler);
    if (const Ref<QuestSelectNode> select = node->GetComponent<QuestSelectNode>()) {
        select->SetQuest(std::make_shared<QuestData>(quest));
        // The event tells only of changes still to come, so a node added while missions are shown
        // must be brought to that detail here.
        select->ChangeQuestDetail(_dispQuestDetail);
        onChangeDetail.Add(select.Get(), [select](DispQuestDetail detail) { select->ChangeQuestDetail(detail); });
    }
    if (const Ref<AnimatorCtrl> animator = node->GetComponent<AnimatorCtrl>()) {
        animator->ResetTrigger("Out");
        _buffer.push_back(animator);
    }
}

void EventQuestUI::SetExistQuest(bool exist) {
    ComponentEx::SetActiveSafe(_notExistText, !exist);
}

void EventQuestUI::Begin() {
    // Nodes already listed are told as well, so this works both before and after the list is
    // filled.
    _dispQuestDetail = DispQuestDetail::QuestInfo;
    onChangeDetail(_dispQuestDetail);
}

void EventQuestUI::Clear() {
    _iconList.Clear();
    OnSelected = nullptr;
    OnVisible = nullptr;
    _buffer.clear();
}

void EventQuestUI::Dispose() {
    _iconList.Dispose();
    OnSelected = nullptr;
    OnVisible = nullptr;
    _buffer.clear();
}

void EventQuestUI::Out() {
    for (const Ref<AnimatorCtrl>& animator : _buffer) {
        if (animator) {
            animator->SetTrigger("Out");
        }
    }
}

} // namespace Tamsel::Map::Event
