// "play battle TAPS" fights on as a player who knows the battle would: in each input round it fires the rotation
// member's skill when it is charged, starts the fever when the gauge is full and the button is lit, and otherwise
// links the board's best group ("@group:best"); in a fever it taps the best group twice a second. It ends after that
// many links outside a fever, or as soon as the battle has a result. While a question is up, or still closing after
// its answer, it waits, as the cards beneath it take no taps. "links only" never fires a skill or a fever, as a
// player who has not found them yet; "no skills" and "no fever" leave out one of them. "until TARGET" stops at
// once when the target shows, such as "@enemy:fallen", an enemy whose HP has just run out, still on the stage, or
// "@fallen:NAME", the revival count on the card of a member who is down. At the end it says how long the board took
// to settle after its links.

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/effects/BTLEffectManager.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "battle/presentation/hud/BattleUIParty.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/character/CharacterRows.h"
#include "pilot/commands/BoardSettles.h"
#include "pilot/screen/Finger.h"
#include "pilot/screen/Sight.h"
#include "pilot/screen/Target.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"
#include "util/camera/CameraCtrl.h"

namespace Tamsel::Pilot {
namespace {

using Battle::BattleManager;
using Battle::BattleSceneFlow;

bool Over() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    return !manager || !BattleSceneFlow::Instance() || !manager->Score() || manager->Score()->FixResult();
}

bool InFever() {
    return !Over() && BattleManager::Instance()->Mode().IsFever();
}

/// The first enemy of the wave at 0 HP whose display still stands, where it stands.
std::optional<Spot> FindFallenEnemy(std::string_view argument) {
    if (argument != "fallen") {
        throw Failure("an enemy is fallen, not {}", argument);
    }
    const Ref<BattleManager> manager = BattleManager::Instance();
    const Ref<Battle::BattleSceneFacade> facade = Battle::BattleSceneFacade::Instance();
    const Ref<CameraCtrl> main = manager ? manager->MainCamera() : nullptr;
    Ref<Camera> camera = main ? main->GetCamera() : nullptr;
    if (!camera) {
        // Without the camera work, the effects' world camera sees the stage.
        const Ref<Battle::Presentation::BTLEffectManager> effects = Battle::Presentation::BTLEffectManager::Instance();
        camera = effects ? effects->UICanvas().GetCamera() : nullptr;
    }
    if (!facade || !camera || !manager->Enemys() || !manager->Score()) {
        return std::nullopt;
    }
    for (const auto& enemy : manager->Enemys()->GetMonsters()) {
        const auto score = manager->Score()->GetScore(enemy);
        const auto display = facade->GetEnemyDisplay(enemy);
        if (score && score->HP->Value() <= 0 && display && display->Owner().ActiveInHierarchy()) {
            const Vec3 screen = camera->WorldToScreen(display->Owner().Position());
            return Spot{{screen.x, screen.y}, Ref<Node>(&display->Owner())};
        }
    }
    return std::nullopt;
}

const NamedTarget fallenEnemy("enemy", &FindFallenEnemy);

/// The party panel of the battle, or null.
Ref<Battle::Presentation::BattleUIParty> PartyPanel() {
    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    if (!flow) {
        return nullptr;
    }
    Ref<Node> root(&flow->Owner());
    while (root->Parent()) {
        root = root->Parent();
    }
    return root->GetComponentInChildren<Battle::Presentation::BattleUIParty>();
}

/// "NAME" or "NAME:COUNT": the revival count on the card of that member while it is down, or only while it reads
/// that count, such as "Fenna:x30".
std::optional<Spot> FindFallenMember(std::string_view argument) {
    const size_t colon = argument.find(':');
    const std::string_view name = argument.substr(0, colon);
    const std::optional<std::string_view> count =
        colon == argument.npos ? std::nullopt : std::optional(argument.substr(colon + 1));
    const Ref<BattleManager> manager = BattleManager::Instance();
    const Ref<Battle::Presentation::BattleUIParty> panel = PartyPanel();
    if (!manager || !manager->Party() || !panel) {
        return std::nullopt;
    }
    for (const auto& member : manager->Party()->GetAllMember()) {
        if (!member || !member->Master || member->Master->Name != name) {
            continue;
        }
        const auto card = panel->Item(member);
        const Ref<Text> counter = card ? card->RebirthCounter() : nullptr;
        const auto score = member->MemberScoreOf();
        if (!counter || !score || !score->IsDeath() || !counter->Owner().ActiveInHierarchy() ||
            (count && counter->GetText() != *count)) {
            return std::nullopt;
        }
        return Spot{UiSpace::ScreenRect(counter->Owner()).Center(), Ref<Node>(&counter->Owner())};
    }
    return std::nullopt;
}

const NamedTarget fallenMember("fallen", &FindFallenMember);

bool Visible(std::string_view name) {
    Arguments words(name);
    return Target(words).IsVisible();
}

/// A question of the battle is open or still closing, or the answer it gave waits for the input round. Its dimmer
/// covers the cards meanwhile, and a skill just answered still looks charged until the round takes it.
bool QuestionPending() {
    const Ref<BattleSceneFlow> flow = BattleSceneFlow::Instance();
    return flow->Threads().IsActive(BattleSceneFlow::BattleSceneThread::Confirm) || flow->PendingEvent() != nullptr;
}

/// The battle takes the player's taps, and the board has a group to link.
bool InputOpen() {
    return !Over() && !InFever() && BattleSceneFlow::Instance()->UILock == BattleSceneFlow::EUILock::None &&
           !QuestionPending() && Visible("@group:best");
}

bool FeverReady() {
    const auto score = BattleManager::Instance()->Score();
    return score->ReadyFever() && score->RotationIndex.Value() == 0 && Visible("Fever/Bar");
}

/// The rotation member may fire its skill now: charged, not yet tapped this turn, and not locked.
bool SkillReady() {
    const auto member = BattleManager::Instance()->RotationMember();
    const auto score = member ? member->MemberScoreOf() : nullptr;
    return score && !score->IsDeath() && member->HasSkill() && score->SkillCoolDown->Ratio() >= 1 &&
           score->Round.TapCounter == 0 && !score->SkillLocked();
}

/// The card of the rotation member, which takes the tap on its skill.
Ref<Node> ActiveSkillArea() {
    const auto party = PartyPanel();
    const auto card = party ? party->ActiveIcon() : nullptr;
    return card ? card->SkillTapArea() : nullptr;
}

void TapAt(Session& session, std::string_view name) {
    Arguments words(name);
    Finger finger(session);
    finger.Tap(finger.Aim(words));
}

/// Steps about half a second, or less when `stop` comes true first.
void StepABit(Session& session, const Function<bool()>& stop) {
    int frames = 15;
    session.StepUntil([&] { return stop() || --frames <= 0; });
}

void PlayOn(Session& session, Arguments& arguments, BoardSettles& settles) {
    int taps = arguments.TakeCount("TAPS");
    const bool linksOnly = arguments.Skip("links only");
    const bool noSkills = linksOnly || arguments.Skip("no skills");
    const bool noFever = linksOnly || arguments.Skip("no fever");
    std::optional<Target> until;
    if (arguments.Skip("until")) {
        until.emplace(arguments);
    }
    const Function<bool()> stop = [&until, &settles] {
        settles.Watch();
        return Over() || (until && until->IsVisible());
    };
    while (taps > 0) {
        if (!session.StepUntil([&] { return stop() || InFever() || InputOpen(); })) {
            throw Failure("the battle takes no taps");
        }
        if (stop()) {
            return;
        }
        if (InFever()) {
            Arguments words("@group:best");
            if (const std::vector<Spot> spots = Target(words).Find(); !spots.empty()) {
                Finger(session).Tap(spots.front().point);
            }
            StepABit(session, stop);
            continue;
        }
        if (!noFever && FeverReady()) {
            Arguments words("Fever/Bar");
            const std::vector<Spot> spots = Target(words).Find();
            // A button that does not take the touch yet, still lighting up or covered, is tried again at the next tap.
            if (!spots.empty() && ObstacleTo(spots.front().node, spots.front().point).empty()) {
                Finger(session).Tap(spots.front().point);
                StepABit(session, stop);
                if (stop() || InFever() || !InputOpen()) {
                    continue;
                }
            }
        }
        if (!noSkills && SkillReady()) {
            if (const Ref<Node> area = ActiveSkillArea()) {
                Finger(session).Tap(UiSpace::ScreenRect(*area).Center());
                TapAt(session, "\"Use skill\"");
                session.StepUntil([&] { return stop() || !InputOpen(); });
                continue;
            }
        }
        // What the script waits for may come up over the board while the finger takes aim, such as a dialog of a
        // connection that broke: the battle then ends here, with the board untouched.
        Arguments best("@group:best");
        Finger finger(session);
        const std::optional<Vec2> aim = finger.AimUnless(best, stop);
        if (!aim) {
            return;
        }
        finger.Tap(*aim);
        settles.Tapped();
        --taps;
        session.StepUntil([&] { return stop() || !InputOpen(); });
    }
}

void PlayBattle(Session& session, Arguments& arguments) {
    BoardSettles settles;
    PlayOn(session, arguments, settles);
    if (const std::string report = settles.Report(); !report.empty()) {
        session.Say(report);
    }
}

const Command playBattle("play battle", "TAPS [links only | no skills | no fever] [until TARGET]", &PlayBattle);

} // namespace
} // namespace Tamsel::Pilot
