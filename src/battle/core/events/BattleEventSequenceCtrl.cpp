#include "battle/core/events/BattleEventSequenceCtrl.h"

#include "battle/core/events/BattleEventNodes.h"
#include "battle/core/events/BattleEventer.h"

namespace Tamsel::Battle {

const NodeBaseNodeSerializer& BattleEventSequenceCtrl::Serializer() const {
    return BattleEventSerializer::Instance();
}

const BattleEventSerializer& BattleEventSerializer::Instance() {
    static const BattleEventSerializer instance;
    return instance;
}

BattleEventSerializer::BattleEventSerializer()
    : _nodes{
          Entry<BattleEventStartSequenceNode>(1),
          Entry<BattleEventEnableFeverSequence>(10),
          Entry<BattleEventEnableSkillSequence>(11),
          Entry<BattleEventSequenceLockSequence>(98),
          Entry<BattleEventFinishBattleSequence>(99),
          Entry<BattleEventWaitRoundStartSequence>(101),
          Entry<BattleEventWaitRoundEndWaitSequence>(102),
          Entry<BattleEventWaitNextTapSequence>(103),
          Entry<BattleEventWaitTapOrRoundEndWaitSequence>(104),
          Entry<BattleEventWaitEnemyActionSequence>(105),
          Entry<BattleEventWaitEndActSequence>(106),
          Entry<BattleEventWaitWinSequence>(107),
          Entry<BattleEventFeverCheckSequence>(108),
          Entry<BattleEventWaitWaveStartSequence>(109),
          Entry<BattleEventWaitForSecondsSequence>(110),
          Entry<BattleEventEnableEventUI>(1001),
          Entry<BattleEventWaitTapSequence>(1002),
          Entry<BattleEventWaitUITapSequence>(1003),
          Entry<BattleEventDispBalloonSequence>(1101),
          Entry<BattleEventWaitBalloonSkipEnableSequence>(1102),
          Entry<BattleEventWaitBalloonMsgCompleteSequence>(1103),
          Entry<BattleEventWaitBalloonTapCloseSequence>(1104),
          Entry<BattleEventMessageSequence>(1120),
          Entry<BattleEventEffectShotSequence>(1121),
          Entry<BattleEventPlayMovieSequence>(1122),
          Entry<BattleEventYNDialogSequence>(1123),
          Entry<BattleEventPanelTapSequence>(1201),
          Entry<BattleEventBoardTapSequence>(1202),
          Entry<BattleEventFeverTapSequence>(1203),
          Entry<BattleEventPCTapSequence>(1204),
          Entry<BattleEventTutorialImageSequence>(1205),
          Entry<BattleEventStackUIFocusSequence>(1206),
          Entry<BattleEventStackUIUnfocusSequence>(1207),
          Entry<BattleEventEnemyFocusSequence>(1208),
          Entry<BattleEventMemberDetailDispSequence>(1209),
          Entry<BattleEventPCDetailClickSequence>(1210),
          Entry<BattleEventEnemyTapWaitSequence>(1211),
          Entry<BattleEventStackPanelsSequence>(1301),
      } {}

void BattleEventStartSequenceNode::InitializeNode() {
    NodeBaseEditorSquenceStartNode::InitializeNode();
    RegistrExit(NextExit);
}

namespace {

BattleEventSequenceCtrl* OwnerOf(const Ref<NodeBaseProcessController>& controller) {
    return dynamic_cast<BattleEventSequenceCtrl*>(controller.Get());
}

} // namespace

BattleEventSequenceCtrl* BattleEventSequenceNode::Owner() const {
    return OwnerOf(MainProc);
}

Ref<BattleEventer> BattleEventSequenceNode::Runner() const {
    const auto owner = Owner();
    return owner ? owner->Eventer : nullptr;
}

BattleEventSequenceCtrl* BattleEventSingleThreadSequence::Owner() const {
    return OwnerOf(MainProc);
}

Ref<BattleEventer> BattleEventSingleThreadSequence::Runner() const {
    const auto owner = Owner();
    return owner ? owner->Eventer : nullptr;
}

Ref<Component> BattleEventSingleThreadSequence::Parent() const {
    return Runner();
}

Routine BattleEventSingleThreadSequence::MainThread() {
    GoNext(NextTag);
    co_return;
}

Routine BattleEventWaitSequence::MainThread() {
    co_await While([this] { return Busy(); });
    GoNext(NextTag);
}

} // namespace Tamsel::Battle
