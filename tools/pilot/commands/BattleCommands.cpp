// Starting a battle, or moving to another screen, from wherever the player stands; "@turn" is the board while the
// battle takes the player's taps, "@turn:NAME" while they are that member's, and "play board until TARGET" taps it
// turn after turn as a player would.

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "battle/core/entry/BattleJumper.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "pilot/commands/BoardSettles.h"
#include "pilot/commands/Login.h"
#include "pilot/screen/Finger.h"
#include "pilot/screen/Target.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

namespace Tamsel::Pilot {
namespace {

const Command quest("quest", "GROUP STAGE QUEST", [](Session& session, Arguments& arguments) {
    const int group = arguments.TakeCount("GROUP");
    const int stage = arguments.TakeCount("STAGE");
    const int questId = arguments.TakeCount("QUEST");
    AwaitLogin(session);
    const Row<RefQuestMaster> row = QuestMasterItemEx::Find(group, stage, questId);
    if (!row) {
        throw Failure("there is no quest {} {} {}", group, stage, questId);
    }
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    Battle::BattleJumper::Jump(Ref<Node>(&scenes->CurrentScene()->GetSceneComponent().Owner()), row, nullptr,
                               [] { Log::Warning("The quest did not start"); });
});

// Moves to a screen as the game would, without its arguments: a screen that has a sample of its own shows that. A
// screen that shares its id with another is named by its scene.
const Command goTo("go to", "SCENE", [](Session& session, Arguments& arguments) {
    const std::string name = arguments.TakeText("SCENE");
    const std::optional<SceneID> scene = ParseEnum<SceneID>(name);
    AwaitLogin(session);
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if (scene) {
        scenes->MoveNextScene(*scene);
    } else if (scenes->GetSetting(name)) {
        scenes->MoveNextScene(name);
    } else {
        throw Failure("there is no scene {}", name);
    }
});

/// Whether the member whose turn it is has that name; any member will do for none.
bool TurnOf(std::string_view name) {
    if (name.empty()) {
        return true;
    }
    const Ref<Battle::BattleManager> manager = Battle::BattleManager::Instance();
    const auto member = manager ? manager->RotationMember() : nullptr;
    return member && member->Master && member->Master->Name == name;
}

std::optional<Spot> FindTurn(std::string_view name) {
    const auto flow = Battle::BattleSceneFlow::Instance();
    const auto board = Battle::Puzzle::PuzzleBoard::Instance();
    const auto battle = Battle::Puzzle::PuzzleBattle::Instance();
    const Ref<Camera> camera = battle ? battle->BoardCamera() : nullptr;
    if (!flow || flow->UILock != Battle::BattleSceneFlow::EUILock::None || !board || !camera ||
        !board->Owner().ActiveInHierarchy() || !TurnOf(name)) {
        return std::nullopt;
    }
    const Vec3 screen = camera->WorldToScreen(board->Owner().Position());
    return Spot{{screen.x, screen.y}, Ref<Node>(&board->Owner())};
}

const NamedTarget turn("turn", &FindTurn);

/// Enough for any sample quest; a battle that is not over by then is stuck.
constexpr int MostTaps = 400;

// Each time the battle takes taps, one panel is tapped, the next cell along a stride that visits the whole board. At
// the end it says how long the board took to settle after the taps.
const Command playBoard("play board until", "TARGET", [](Session& session, Arguments& arguments) {
    const Target goal(arguments);
    Finger finger(session);
    BoardSettles settles;
    for (int taps = 0; !goal.IsVisible(); ++taps) {
        if (taps == MostTaps) {
            throw Failure("{} taps on the board and still no {}", MostTaps, goal.Name());
        }
        if (!session.StepUntil([&] {
                settles.Watch();
                return goal.IsVisible() || FindTurn({});
            })) {
            throw Failure("the battle takes no taps, and {} is not visible", goal.Name());
        }
        if (goal.IsVisible()) {
            break;
        }
        const Battle::Puzzle::PuzzleLaneCtrl& lane = Battle::Puzzle::PuzzleBoard::Instance()->Lane();
        const int size = lane.Size();
        int id = (taps * 17) % size;
        for (int tried = 0; tried < size && !lane[id]; ++tried) {
            id = (id + 1) % size;
        }
        Arguments cell(fmt::format("Board/{},{}", id % lane.Width(), id / lane.Width()));
        finger.Tap(finger.Aim(cell));
        settles.Tapped();
    }
    if (const std::string report = settles.Report(); !report.empty()) {
        session.Say(report);
    }
});

// The rate of game time to the clock's: 2 while a battle plays at double speed, below 1 in a hit stop, 1 elsewhere.
const Command expectSpeed("expect speed", "FACTOR", [](Session&, Arguments& arguments) {
    constexpr float Tolerance = 0.001f;
    const float expected = arguments.TakeNumber("FACTOR");
    if (const float scale = Engine::Time::Scale(); std::abs(scale - expected) > Tolerance) {
        throw Failure("the game runs at {} times the clock", scale);
    }
});

} // namespace
} // namespace Tamsel::Pilot
