/*
 * Runs an enemy's behaviour as a graph of nodes, started by the controller at the entry for an
 * ordinary turn, a round start or a form change. Control passes from node to node: one does its
 * work in EnterSquence and leaves by the name of an exit registered in InitializeNode, so the two
 * must agree on names. Nodes reach their enemy through the controller, which holds it weakly, and
 * fall back to a default when the enemy, its score or the scene is absent. What spans turns lives
 * outside the flow of a single run: the controller's StepKey and the rotation counters among its
 * local values.
 */
#include "battle/combat/ai/EnemyAISequenceCtrl.h"

#include "battle/combat/enemy/EnemyAttackCtrl.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "battle/presentation/hud/UIEnemysInfoCtrl.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "masterdata/enums/MultiEnums.h"

namespace Tamsel::Battle::Combat {

// The controller

bool EnemyAISequenceCtrl::Play() {
    // Starting does not change StepKey, so the same entry is used turn after turn until a move or
    // reset node writes another key.
    return NodeBaseProcessController::Play(StepKey);
}

bool EnemyAISequenceCtrl::PlayBeginRound() {
    return NodeBaseProcessController::Play(EnemyAIUtilRoundStartSequenceNode::EnemyAIBegin);
}

bool EnemyAISequenceCtrl::PlayModeChanged() {
    return NodeBaseProcessController::Play(EnemyAIUtilModeChangeSequenceNode::EnemyAIModeChange);
}

const NodeBaseNodeSerializer& EnemyAISequenceCtrl::Serializer() const {
    // The controller hands out a reference to the one shared table, which lives as long as the
    // program.
    return EnemyAISerializer::Instance();
}

const EnemyAISerializer& EnemyAISerializer::Instance() {
    // Built at the first call and then shared by the controllers of this kind; the language makes
    // this initialisation happen once even with several threads.
    static const EnemyAISerializer instance;
    return instance;
}

// Concrete kinds alone are listed; shared bases such as those of the rotation and charge nodes
// have no number.
EnemyAISerializer::EnemyAISerializer()
    : _nodes{
          Entry<EnemyAIUtilStartSequenceNode>(1000),
          Entry<EnemuAIUtilSkillSequenceNode>(1001),
          Entry<EnemyAIUtilStepSequenceNode>(1002),
          Entry<EnemyAIUtilMoveStepSequenceNode>(1003),
          Entry<EnemyAIUtilResetStepSequenceNode>(1004),
          Entry<EnemyAIUtilRoundStartSequenceNode>(1005),
          Entry<EnemyAIUtilModeChangeSequenceNode>(1006),
          Entry<EnemyAIUtilBranchHPRatioNode>(1010),
          Entry<EnemyAIUtilBranchEnemyAliveNode>(1011),
          Entry<EnemyAIUtilBranchTurnNode>(1012),
          Entry<EnemyAIUtilBranchPanelExistNode>(1013),
          Entry<EnemyAIUtilBranchPanelAdditionExistNode>(1014),
          Entry<EnemyAIUtilActionCycle2Node>(1020),
          Entry<EnemyAIUtilActionCycle3Node>(1021),
          Entry<EnemyAIUtilActionCycle4Node>(1022),
          Entry<EnemyAIUtilActionCycleNode>(1023),
          Entry<EnemyAIUtilProbabilityBranchNode>(1024),
          Entry<EnemyAIUtilIfEnemyModeNode>(1025),
          Entry<EnemyAIUtilIfRageNode>(1026),
          Entry<EnemyAIUtilChargeONNode>(1030),
          Entry<EnemyAIUtilChargeOFFNode>(1031),
          Entry<EnemyAIUtilChargeNode>(1032),
      } {}

EnemyAISequenceCtrl* EnemyAINodeAccess::Controller(const NodeBaseEditorNode& node) {
    // Gives null when the node has no process or belongs to another kind of controller, so callers
    // test the result.
    return dynamic_cast<EnemyAISequenceCtrl*>(node.MainProc.Get());
}

std::shared_ptr<EnemyMonster> EnemyAINodeAccess::OwnerOf(const NodeBaseEditorNode& node) {
    // The weak owner is locked on each call. The result is null once the enemy is gone, and
    // otherwise keeps it alive while the caller holds it.
    const EnemyAISequenceCtrl* controller = Controller(node);
    return controller ? controller->OwnerEnemy() : nullptr;
}

namespace {

std::shared_ptr<EnemyScore> ScoreOf(const std::shared_ptr<EnemyMonster>& enemy) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Null stands for a missing link anywhere on the way to the score; the calling branches then
    // choose their own default.
    if (!enemy || !manager || !manager->Score()) {
        return nullptr;
    }
    return manager->Score()->GetScore(enemy);
}

/// The enemy's HP widget in the HUD, which shows its charge; null when it has none.
Ref<Presentation::UIEnemyHP> HPWidgetOf(const std::shared_ptr<EnemyMonster>& enemy) {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    return facade && enemy ? facade->GetEnemyHPDisp(enemy) : nullptr;
}

/// Counts the board's panels that pass, stopping once the count reaches the border.
template <class Pass> int CountPanels(int border, Pass pass) {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    const Puzzle::PuzzleLaneCtrl* lane = facade ? facade->LaneCtrl() : nullptr;
    int count = 0;
    // Without a board the count is 0, which is below a border of 1 or more.
    if (lane == nullptr) {
        return count;
    }
    for (const Ref<Puzzle::PanelBase>& panel : lane->GetPanels()) {
        // With a border of 2 the scan ends after the second match. A border of 0 or less ends it
        // at the first panel with a count of 0, and the callers' test count >= Border still holds.
        if (count >= border) {
            break;
        }
        if (panel && pass(*panel)) {
            ++count;
        }
    }
    return count;
}

} // namespace

// Entries

void EnemyAIUtilStartSequenceNode::InitializeNode() {
    NodeBaseEditorSquenceStartNode::InitializeNode();
    RegistrExit(NextExit);
}

void EnemyAIUtilRoundStartSequenceNode::InitializeNode() {
    NodeBaseEditorSquenceStartNode::InitializeNode();
    RegistrExit(NextExit);
}

void EnemyAIUtilModeChangeSequenceNode::InitializeNode() {
    NodeBaseEditorSquenceStartNode::InitializeNode();
    RegistrExit(NextExit);
}

// Routines

Ref<Presentation::EnemyDisplay> EnemuAISingleThreadSequenceBase::OwnerDisplay() const {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    return facade ? facade->GetEnemyDisplay(Owner()) : nullptr;
}

bool EnemuAISingleThreadSequenceBase::StartThread(Routine routine) {
    // The old routine goes first, before the display is checked, so a false result also means that
    // no routine is held.
    StopThread();
    const Ref<Presentation::EnemyDisplay> display = OwnerDisplay();
    if (!display || !display->Owner().ActiveInHierarchy()) {
        // A display that is not shown could not run it.
        return false;
    }
    // The routine may run through to the end of the graph, whose owner may then drop this node.
    Thread = display->StartRoutine(Holding(shared_from_this(), std::move(routine)));
    return true;
}

void EnemuAISingleThreadSequenceBase::StopThread() {
    // A routine is stopped only while the display that runs it can still be found; the handle is
    // dropped in either case.
    if (Thread && OwnerDisplay()) {
        Thread.Stop();
    }
    Thread = {};
}

void EnemuAISkillSequenceNode::EnterSquence() {
    if (!StartThread(AttackThread())) {
        // Nothing to run the attack on: the turn goes on without it.
        GoNext();
    }
}

Routine EnemuAISkillSequenceNode::AttackThread() {
    const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance();
    // Kept in the coroutine's frame, so the enemy stays alive while the attack is awaited.
    const std::shared_ptr<EnemyMonster> owner = Owner();
    // If one of these is missing the attack is skipped, yet the node still leaves and the turn
    // does not hang.
    if (facade && facade->EnemyAttackCtrl() && owner) {
        co_await facade->EnemyAttackCtrl()->Attack(owner, SkillName);
    }
    // Forgotten before leaving: the run may come back to this node and start a new attack here.
    ForgetThread();
    // A return to this node calls StartThread, whose StopThread would halt the very routine that
    // is running this line if the handle were still set.
    GoNext();
}

// Steps

void EnemyAIUtilMoveStepSequenceNode::EnterSquence() {
    if (EnemyAISequenceCtrl* controller = Controller(*this)) {
        // Takes effect at the next Play(); the current run simply goes on through this node's
        // exit. The name has to be the key of an entry in the graph, or that Play() returns false.
        controller->StepKey = stepName;
    }
    GoNext();
}

void EnemyAIUtilResetStepSequenceNode::EnterSquence() {
    if (EnemyAISequenceCtrl* controller = Controller(*this)) {
        // The same key as StepKey's initial value, so the pattern begins again as for a new
        // controller.
        controller->StepKey = EnemyAIUtilStartSequenceNode::EnemyAIBegin;
    }
    GoNext();
}

// Branches

void EnemyAIUtilBranchHPRatioNode::InitializeNode() {
    RegistrExit(Above);
    RegistrExit(AtOrBelow);
}

void EnemyAIUtilBranchHPRatioNode::EnterSquence() {
    const std::shared_ptr<EnemyScore> score = ScoreOf(OwnerOf(*this));
    // A missing score counts as a ratio of 0, which leads to AtOrBelow for a border of 0 or more.
    const float ratio = score ? score->HP->Ratio() : 0.0f;
    // The border itself belongs to AtOrBelow: with Ratio 0.5, a share of 0.5 goes there and 0.51
    // goes to Above.
    GoNext(ratio > Ratio ? Above : AtOrBelow);
}

void EnemyAIUtilBranchEnemyAliveNode::InitializeNode() {
    RegistrExit(Alive);
    RegistrExit(Dead);
}

void EnemyAIUtilBranchEnemyAliveNode::EnterSquence() {
    const std::shared_ptr<EnemyMonster> owner = OwnerOf(*this);
    const Ref<BattleManager> manager = BattleManager::Instance();
    // The owner's UniqueID goes into the lookup beside the wanted id, or 0 when there is no owner.
    // Without a manager the branch answers Dead.
    const bool alive = manager && manager->FindEnemyFromCharaID(EnemyCharaID, owner ? owner->UniqueID : 0) != nullptr;
    GoNext(alive ? Alive : Dead);
}

void EnemyAIUtilBranchTurnNode::InitializeNode() {
    RegistrExit(Below);
    RegistrExit(Equal);
    RegistrExit(Above);
}

void EnemyAIUtilBranchTurnNode::EnterSquence() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Without a manager or score the round counts as 0.
    const int round = manager && manager->Score() ? manager->Score()->Round.Value() : 0;
    // With Turn 3, round 2 leaves by Below, round 3 by Equal and round 4 by Above.
    GoNext(round == Turn ? Equal : round < Turn ? Below : Above);
}

void EnemyAIUtilBranchPanelExistNode::InitializeNode() {
    RegistrExit(AtOrAbove);
    RegistrExit(Below);
}

void EnemyAIUtilBranchPanelExistNode::EnterSquence() {
    const int count = CountPanels(Border, [this](const Puzzle::PanelBase& panel) {
        // Both tests must pass, and -1 switches its test off: Element -1 with Type 2 counts panels
        // of type 2 in any colour.
        return (Element == -1 || static_cast<int32_t>(panel.Element()) == Element) &&
               (Type == -1 || static_cast<int32_t>(panel.GetPanelType()) == Type);
    });
    GoNext(count >= Border ? AtOrAbove : Below);
}

void EnemyAIUtilBranchPanelAdditionExistNode::InitializeNode() {
    // The exit names are borrowed from the panel-exist node, so changing them there changes this
    // node's exits too.
    RegistrExit(EnemyAIUtilBranchPanelExistNode::AtOrAbove);
    RegistrExit(EnemyAIUtilBranchPanelExistNode::Below);
}

void EnemyAIUtilBranchPanelAdditionExistNode::EnterSquence() {
    const int count = CountPanels(Border, [](const Puzzle::PanelBase& panel) { return panel.ExistAddition(); });
    GoNext(count >= Border ? EnemyAIUtilBranchPanelExistNode::AtOrAbove : EnemyAIUtilBranchPanelExistNode::Below);
}

// Cycles

void EnemyAIUtilActionCycleNodeBase::InitializeNode() {
    // A fixed length, way, or the number of weights, depending on the subclass. EnterSquence and
    // LeaveAt use this stored value.
    Cycle = CycleLength();
    // The lower limit of 0 matters for a negative length: an empty list is larger than -1, and the
    // loop would pop from it.
    while (std::cmp_greater(Exits.size(), std::max(Cycle, 0))) {
        Exits.pop_back();
    }
    // Existing exits stay in place and missing ones are appended: two exits and a Cycle of 4 add
    // Key + "3" and Key + "4".
    while (std::cmp_less(Exits.size(), Cycle)) {
        RegistrExit(Key + std::to_string(Exits.size() + 1));
    }
}

void EnemyAIUtilActionCycleNodeBase::LeaveAt(int index) {
    // Guards both the remainder, which must not divide by zero, and the access to the list.
    if (Cycle < 1 || Exits.empty()) {
        // No exit to take: the run ends here.
        Exit();
        return;
    }
    GoNext(Exits[static_cast<size_t>(index % Cycle)].Name);
}

void EnemyAIUtilActionCycleNodeBase::EnterSquence() {
    // Tested before the counter is touched, because advancing it also takes a remainder by Cycle.
    if (Cycle < 1) {
        Exit();
        return;
    }
    // The node's id is part of the name, so two rotation nodes in one graph keep separate
    // counters. Node 12 uses "EnemyAIActionCycle12".
    const auto value = MainProc->LocalValues().GetLocalValue<int32_t>(CycleValue + std::to_string(NodeID));
    const int index = value ? value->Value : 0;
    if (value) {
        // Advanced before leaving, since the run may come back here. With Cycle 3 the places go 0,
        // 1, 2, 0; without a stored value the first exit is taken.
        value->Value = (index + 1) % Cycle;
    }
    LeaveAt(index);
}

void EnemyAIUtilProbabilityBranchNode::EnterSquence() {
    int total = 0;
    for (const int32_t weight : way) {
        total += weight;
    }
    // The draw comes from a seeded sequence, so adding or dropping a draw here would shift the
    // results that follow it.
    int r = BattleManager::GetSyncRandom(total);
    int pick = 0;
    for (size_t i = 0; i < way.size(); ++i) {
        // Weights 50, 30, 20 and a draw of 65: 65 - 50 leaves 15, then 15 - 30 is below 0, so the
        // second exit is picked. If no weight brings r below 0, as with a lone weight of 0 and a
        // draw of 0, pick stays at the first.
        r -= way[i];
        if (r < 0) {
            pick = static_cast<int>(i);
            break;
        }
    }
    LeaveAt(pick);
}

// Form and rage

void EnemyAIUtilIfEnemyModeNode::InitializeNode() {
    RegistrExit(Yes);
    RegistrExit(No);
}

void EnemyAIUtilIfEnemyModeNode::EnterSquence() {
    const std::shared_ptr<EnemyMonster> owner = OwnerOf(*this);
    // A missing owner counts as form 0, which answers No unless TargetMode is 0.
    const int mode = owner ? owner->Mode() : 0;
    GoNext(mode == TargetMode ? Yes : No);
}

void EnemyAIUtilIfRageNode::InitializeNode() {
    RegistrExit(Normal);
    RegistrExit(Rage);
    RegistrExit(Break);
}

void EnemyAIUtilIfRageNode::EnterSquence() {
    const std::shared_ptr<EnemyScore> score = ScoreOf(OwnerOf(*this));
    const MultiBattleStatus status = score ? score->RageStatus : MultiBattleStatus::None;
    // Any status other than Break and Rage leaves by Normal, as does a missing score.
    GoNext(status == MultiBattleStatus::Break ? Break : status == MultiBattleStatus::Rage ? Rage : Normal);
}

// Charge gauge

void EnemyAIUtilChargeONNode::EnterSquence() {
    // The three charge nodes treat the widget as optional: without one they show nothing and the
    // graph still goes on.
    if (const Ref<Presentation::UIEnemyHP> hp = HPWidgetOf(OwnerOf(*this))) {
        hp->ReadyCharge(limit);
    }
    // Named explicitly because the charge nodes register "Exit" instead of NextExit.
    GoNext(ExitName);
}

void EnemyAIUtilChargeOFFNode::EnterSquence() {
    if (const Ref<Presentation::UIEnemyHP> hp = HPWidgetOf(OwnerOf(*this))) {
        hp->RemoveCharge();
    }
    GoNext(ExitName);
}

void EnemyAIUtilChargeNode::EnterSquence() {
    if (const Ref<Presentation::UIEnemyHP> hp = HPWidgetOf(OwnerOf(*this))) {
        hp->SetCharge(charge);
    }
    GoNext(ExitName);
}

} // namespace Tamsel::Battle::Combat
