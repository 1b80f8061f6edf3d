// The battle's links: "@link:longest" is a panel of the largest group of ordinary panels of one colour on the board,
// and "@link:RED" (or BLUE, GREEN, YELLOW, HEAL) of the largest group of that colour, so that a script can link long
// groups whatever the seed laid out. Either is there only while the battle takes a link: in an input round, with
// every panel at rest, so that `tap @link:longest` waits for the next one. "@skill" is the skill button of the member
// whose turn it is, there only while that member can fire the skill: charged, before its first link of the turn.

#include "battle/combat/skill/SkillCtrl.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/hud/BattleUIParty.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/ui/canvas/UiSpace.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/PanelEnums.h"
#include "pilot/commands/BoardCells.h"

#include <optional>
#include <vector>

namespace Tamsel::Pilot {
namespace {

using namespace Battle::Puzzle;

std::optional<Tamsel::Element> ColourOf(std::string_view name) {
    if (name == "longest") {
        return std::nullopt;
    }
    if (name == "RED") {
        return Tamsel::Element::Red;
    }
    if (name == "BLUE") {
        return Tamsel::Element::Blue;
    }
    if (name == "GREEN") {
        return Tamsel::Element::Green;
    }
    if (name == "YELLOW") {
        return Tamsel::Element::Yerrow;
    }
    if (name == "HEAL") {
        return Tamsel::Element::Heal;
    }
    throw Failure("a link is longest, RED, BLUE, GREEN, YELLOW or HEAL, not {}", name);
}

bool Ordinary(const PanelBase& panel) {
    return panel.Idle() && panel.GetPanelType() == PanelType::Panel;
}

std::optional<Spot> FindLongest(std::string_view argument) {
    const std::optional<Tamsel::Element> colour = ColourOf(argument);
    const auto board = PuzzleBoard::Instance();
    if (!board || !board->Owner().ActiveInHierarchy()) {
        return std::nullopt;
    }
    const Ref<Battle::BattleSceneFlow> flow = Battle::BattleSceneFlow::Instance();
    if (!flow || flow->UILock != Battle::BattleSceneFlow::EUILock::None) {
        return std::nullopt;
    }
    const PuzzleLaneCtrl& lane = board->Lane();
    if (!lane.Full()) {
        return std::nullopt;
    }
    for (int id = 0; id < lane.Size(); ++id) {
        if (const Ref<PanelBase> panel = lane[id]; panel && !panel->Idle()) {
            return std::nullopt;
        }
    }
    std::vector<bool> seen(static_cast<size_t>(lane.Size()), false);
    int bestId = -1;
    int bestSize = 0;
    for (int start = 0; start < lane.Size(); ++start) {
        const Ref<PanelBase> first = lane[start];
        if (seen[static_cast<size_t>(start)] || !first || !Ordinary(*first) ||
            (colour && first->Element() != *colour)) {
            continue;
        }
        const int size = GroupSize(lane, start, seen, &Ordinary);
        if (size > bestSize) {
            bestSize = size;
            bestId = start;
        }
    }
    if (bestId < 0) {
        return std::nullopt;
    }
    return BoardCellSpot(*board, bestId % lane.Width(), bestId / lane.Width());
}

const NamedTarget longestLink("link", &FindLongest);

std::optional<Spot> FindSkill(std::string_view) {
    const Ref<Battle::BattleSceneFlow> flow = Battle::BattleSceneFlow::Instance();
    const Ref<Battle::BattleManager> manager = Battle::BattleManager::Instance();
    const Ref<Battle::BattleSceneFacade> facade = Battle::BattleSceneFacade::Instance();
    if (!flow || flow->UILock != Battle::BattleSceneFlow::EUILock::None || !manager || !facade) {
        return std::nullopt;
    }
    const auto member = manager->RotationMember();
    const auto score = member ? member->MemberScoreOf() : nullptr;
    if (!score || !Battle::Party::PartyMemberEx::TryActivateSkill(member, *score->SkillCoolDown)) {
        return std::nullopt;
    }
    const auto card = facade->GetMemberIcon(member);
    const Ref<Node> button = card ? card->SkillTapArea() : nullptr;
    if (!button || !button->ActiveInHierarchy()) {
        return std::nullopt;
    }
    return Spot{UiSpace::ScreenRect(*button).Center(), button};
}

const NamedTarget rotationSkill("skill", &FindSkill);

} // namespace
} // namespace Tamsel::Pilot
