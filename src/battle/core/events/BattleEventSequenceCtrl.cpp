/*
 * Ties battle scripts to the shared node graph. A single table pairs the numbers in saved scripts
 * with node types, and BattleEventSequenceCtrl hands it to the graph code through Serializer. A
 * running node finds its way back to the battle through MainProc: the controller is cast to
 * BattleEventSequenceCtrl, whose Eventer is the runner. Nodes that work as routines finish by
 * calling GoNext with the name of the exit they registered.
 */
#include "battle/core/events/BattleEventSequenceCtrl.h"

#include "battle/core/events/BattleEventNodes.h"
#include "battle/core/events/BattleEventer.h"

namespace Tamsel::Battle {

const NodeBaseNodeSerializer& BattleEventSequenceCtrl::Serializer() const {
    return BattleEventSerializer::Instance();
}

// Built on the first call and then kept until the program ends, so the reference that Serializer
// returns stays valid for every graph.
const BattleEventSerializer& BattleEventSerializer::Instance() {
    static const BattleEventSerializer instance;
    return instance;
}

// Each number may stand here only once. Gaps are fine, as between 11 and 98. The second string
// does not follow from the number range: 1002 is under "Event", but 1003 is under "Tutorial".
BattleEventSerializer::BattleEventSerializer()
    : _nodes{
          Entry<BattleEventStartSequenceNode>(1, {"イベント開始", "Event"}),
          Entry<BattleEventEnableFeverSequence>(10, {"Fever使用可能", "Event"}),
          Entry<BattleEventEnableSkillSequence>(11, {"skill使用可能", "Event"}),
          Entry<BattleEventSequenceLockSequence>(98, {"進行の制御", "Battle"}),
          Entry<BattleEventFinishBattleSequence>(99, {"戦闘終了", "Battle"}),
          Entry<BattleEventWaitRoundStartSequence>(101, {"ラウンド開始待ち", "Battle"}),
          Entry<BattleEventWaitRoundEndWaitSequence>(102, {"ラウンド終了待ち", "Battle"}),
          Entry<BattleEventWaitNextTapSequence>(103, {"ACT開始待ち", "Battle"}),
          Entry<BattleEventWaitTapOrRoundEndWaitSequence>(104, {"タップ若しくはラウンドの終了待ち", "Battle"}),
          Entry<BattleEventWaitEnemyActionSequence>(105, {"エネミー行動終了待ち", "Battle"}),
          Entry<BattleEventWaitEndActSequence>(106, {"ACT終了待ち", "Battle"}),
          Entry<BattleEventWaitWinSequence>(107, {"勝利待ち", "Battle"}),
          Entry<BattleEventFeverCheckSequence>(108, {"Fever判定", "Battle"}),
          Entry<BattleEventWaitWaveStartSequence>(109, {"ウェーブ開始待ち", "Battle"}),
          Entry<BattleEventWaitForSecondsSequence>(110, {"秒数待ち", "Battle"}),
          Entry<BattleEventEnableEventUI>(1001, {"イベントUI表示切り替え", "Event"}),
          Entry<BattleEventWaitTapSequence>(1002, {"Tap待ち", "Event"}),
          Entry<BattleEventWaitUITapSequence>(1003, {"UIタップ待ち", "Tutorial"}),
          Entry<BattleEventDispBalloonSequence>(1101, {"会話表示開始", "Event"}),
          Entry<BattleEventWaitBalloonSkipEnableSequence>(1102, {"会話をSkip可能に", "Event"}),
          Entry<BattleEventWaitBalloonMsgCompleteSequence>(1103, {"会話の終了待ち", "Event"}),
          Entry<BattleEventWaitBalloonTapCloseSequence>(1104, {"会話を閉じる", "Event"}),
          Entry<BattleEventMessageSequence>(1120, {"メッセージ表示", "Event"}),
          Entry<BattleEventEffectShotSequence>(1121, {"演出の再生", "Event"}),
          Entry<BattleEventPlayMovieSequence>(1122, {"ムービー再生", "Event"}),
          Entry<BattleEventYNDialogSequence>(1123, {"Yes/Noダイアログ表示", "Event"}),
          Entry<BattleEventPanelTapSequence>(1201, {"パネル(単)選択", "Tutorial"}),
          Entry<BattleEventBoardTapSequence>(1202, {"パネル(全)選択", "Tutorial"}),
          Entry<BattleEventFeverTapSequence>(1203, {"Fever選択", "Tutorial"}),
          Entry<BattleEventPCTapSequence>(1204, {"Skill使用", "Tutorial"}),
          Entry<BattleEventTutorialImageSequence>(1205, {"画像チュートリアル", "Tutorial"}),
          Entry<BattleEventStackUIFocusSequence>(1206, {"UIフォーカス:ON", "Tutorial"}),
          Entry<BattleEventStackUIUnfocusSequence>(1207, {"UIフォーカス:Off", "Tutorial"}),
          Entry<BattleEventEnemyFocusSequence>(1208, {"エネミーフォーカス処理", "Tutorial"}),
          Entry<BattleEventMemberDetailDispSequence>(1209, {"メンバー詳細表示ON_OFF", "Tutorial"}),
          Entry<BattleEventPCDetailClickSequence>(1210, {"PC詳細部分選択", "Event"}),
          Entry<BattleEventEnemyTapWaitSequence>(1211, {"エネミータップ待ち", "Tutorial"}),
          Entry<BattleEventStackPanelsSequence>(1301, {"出現パネル制御", "Event"}),
      } {}

// The base class sets itself up first; the exit is then in place before EnterSquence leaves
// through GoNext.
void BattleEventStartSequenceNode::InitializeNode() {
    NodeBaseEditorSquenceStartNode::InitializeNode();
    RegistrExit(NextExit);
}

namespace {

// Gives null for an empty controller and for one of another type. It is a free function because
// the two node families below share no base class that could hold it.
BattleEventSequenceCtrl* OwnerOf(const Ref<NodeBaseProcessController>& controller) {
    return dynamic_cast<BattleEventSequenceCtrl*>(controller.Get());
}

} // namespace

BattleEventSequenceCtrl* BattleEventSequenceNode::Owner() const {
    return OwnerOf(MainProc);
}

// Null has two causes here: the node hangs on another kind of controller, or the controller was
// made without an Eventer. Nodes have to test the result before they use it.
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
    // Nothing is awaited here, so this statement is what makes the function a coroutine.
    co_return;
}

Routine BattleEventWaitSequence::MainThread() {
    // Busy is a virtual call made anew at each test, so a derived node only has to supply that
    // condition. The lambda holds a plain this, so the node must outlive the wait.
    co_await While([this] { return Busy(); });
    GoNext(NextTag);
}

} // namespace Tamsel::Battle
