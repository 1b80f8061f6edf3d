/*
 * Shows the stages of an event map as banners and reports taps and visibility to the owner's
 * callbacks. `Add` joins the stage record with its master row for the picture and keeps the
 * animator for `Out`. `Clear` and `Dispose` drop the callbacks along with the banners.
 */
#include "outgame/map/event/EventStageUI.h"

#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "outgame/map/classic/StageSelectNode.h"
#include "outgame/map/event/EventImage.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Map::Event {

DESCRIBE(EventStageUI) {
    FIELDS(_iconList);
}

void EventStageUI::WhenEnabled() {
    if (OnVisible) {
        OnVisible(true);
    }
    _iconList.OnClick = Bind(this, &EventStageUI::OnSelectedHandler);
}

void EventStageUI::WhenDisabled() {
    // A hidden list takes no taps. `WhenEnabled` or the next `Add` binds the handler again.
    _iconList.OnClick = nullptr;
    if (OnVisible) {
        OnVisible(false);
    }
}

void EventStageUI::OnSelectedHandler(StageDto stage) {
    if (OnSelected) {
        OnSelected(stage);
    }
}

Ref<Node> EventStageUI::Add(const StageDto& stage) {
    // Banners may be added while the list is disabled or before it was first enabled, when no
    // handler is bound.
    if (!_iconList.OnClick) {
        _iconList.OnClick = Bind(this, &EventStageUI::OnSelectedHandler);
    }
    // The lookup needs both ids, group and stage. Its result goes to the picture untested, while
    // the name comes from the stage record and does not depend on the row.
    const Row<StageMaster> row = MasterManager::Current().QuestMasterItems->Find(stage.GroupId, stage.StageId);
    const Ref<UISImpleScrollViewNode> node = _iconList.Add(stage);
    if (!node) {
        return nullptr;
    }
    if (const Ref<EventImage> image = node->GetComponent<EventImage>()) {
        image->SetStage(row);
    }
    if (const Ref<StageSelectNode> select = node->GetComponent<StageSelectNode>()) {
        select->SetStage(stage);
    }
    node->SetText("Name", stage.Name);
    if (const Ref<AnimatorCtrl> animator = node->GetComponent<AnimatorCtrl>()) {
        animator->ResetTrigger("Out");
        _buffer.push_back(animator);
    }
    // Callers get the node that owns the list's component, not the component itself.
    return Ref<Node>(&node->Owner());
}

void EventStageUI::Clear() {
    _iconList.Clear();
    OnSelected = nullptr;
    OnVisible = nullptr;
    // Without this, `Out` would go on sending triggers to banners of the previous filling.
    _buffer.clear();
}

void EventStageUI::Dispose() {
    _iconList.Dispose();
    OnSelected = nullptr;
    OnVisible = nullptr;
    _buffer.clear();
}

void EventStageUI::Out() {
    for (const Ref<AnimatorCtrl>& animator : _buffer) {
        if (animator) {
            animator->SetTrigger("Out");
        }
    }
}

} // namespace Tamsel::Map::Event
