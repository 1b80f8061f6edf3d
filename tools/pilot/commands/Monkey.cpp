// Random play, to shake out errors that no journey thought of. At the end it says how often it entered each screen.

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/core/Time.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Screen.h"
#include "pilot/commands/Login.h"
#include "pilot/screen/Finger.h"
#include "pilot/screen/Sight.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

#include <map>
#include <random>
#include <span>

namespace Tamsel::Pilot {
namespace {

/// The screens that a player opens from the menus; the monkey moves now and then to the one it has entered least of
/// those that open without a choice made first, so that a run reaches them all and plays on from there, and reaches
/// the others by taps, as a player does.
constexpr SceneID MenuScreens[] = {
    SceneID::Home,      SceneID::Map,           SceneID::EventMap,      SceneID::Gacha,
    SceneID::Shop,      SceneID::Mission,       SceneID::Archive,       SceneID::MultiList,
    SceneID::TeamBuild, SceneID::Party,         SceneID::Formation,     SceneID::Inventory,
    SceneID::Help,      SceneID::EventEntrance, SceneID::EventTowerMap, SceneID::CharacterDetail,
    SceneID::Equip,     SceneID::SkillTree,
};
// The equipment change dresses one character, so it is reached from a character's detail or the party, by taps.
constexpr size_t ScreensWithoutChoice = 13;

bool IsMenuScreen(SceneID scene) {
    return std::ranges::find(MenuScreens, scene) != std::end(MenuScreens);
}

/// The player is logged in and stands on a menu screen that is not changing.
bool CanMove() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return IsLoggedIn() && !scenes->Busy() && IsMenuScreen(scenes->CurrentSceneID());
}

/// It draws from a source of its own, so the game's random choices do not depend on its own.
class Monkey {
public:
    explicit Monkey(Session& session)
        : _session(session), _finger(session), _random(session.Seed() + session.Frames().count) {}

    void Act() {
        switch (static_cast<Move>(_moves(_random))) {
        case Move::TapControl:
            _finger.Tap(AnyControl());
            break;
        case Move::TapAnywhere:
            _finger.Tap(AnyPoint());
            break;
        case Move::Swipe: {
            const Vec2 from = AnyPoint();
            _finger.Swipe(from, AnyPoint());
            break;
        }
        case Move::Back:
            InputQueue::PressKey(Key::Back);
            _finger.Deliver();
            break;
        case Move::Visit:
            Visit();
            break;
        }
        Pause(Fraction() * Fraction() * LongestPause);
    }

    /// A screen counts once it is current and its transition is over, and again whenever it comes back.
    void Look() {
        const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
        const SceneID now = scenes && !scenes->Busy() ? scenes->CurrentSceneID() : SceneID::None;
        if (now != SceneID::None && now != _current) {
            ++_entered[now];
        }
        if (!scenes || !scenes->Busy()) {
            _current = now;
        }
    }

    /// Every menu screen, entered or not, then any other screen that was.
    std::vector<std::string> Tally() const {
        std::vector<std::string> lines;
        for (const SceneID scene : MenuScreens) {
            lines.push_back(Line(scene));
        }
        for (const auto& [scene, count] : _entered) {
            if (!IsMenuScreen(scene)) {
                lines.push_back(Line(scene));
            }
        }
        return lines;
    }

private:
    enum class Move { TapControl, TapAnywhere, Swipe, Back, Visit };
    static constexpr float LongestPause = 1.5f;

    float Fraction() { return std::uniform_real_distribution<float>()(_random); }
    Vec2 AnyPoint() { return Vec2{Fraction(), Fraction()} * Screen::Size(); }

    Vec2 AnyControl() {
        std::vector<Vec2> points;
        for (const Seen& seen : LookAtScreen()) {
            if (TakesTouches(seen.node) && ObstacleTo(seen.node, seen.area.Center()).empty()) {
                points.push_back(seen.area.Center());
            }
        }
        return points.empty() ? AnyPoint() : points[_random() % points.size()];
    }

    /// Moves as the game's menus do to the screen without a choice that it entered least, the first of them on a
    /// tie; only from a menu screen, so that no battle or story is left halfway.
    void Visit() {
        if (!CanMove()) {
            return;
        }
        const auto count = [&](SceneID scene) {
            const auto found = _entered.find(scene);
            return found == _entered.end() ? 0 : found->second;
        };
        const SceneID scene = *std::ranges::min_element(std::span(MenuScreens).first(ScreensWithoutChoice), {}, count);
        const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
        if (scene != scenes->CurrentSceneID() && scenes->HasScreen(scene)) {
            scenes->MoveNextScene(scene);
        }
    }

    void Pause(float seconds) {
        const double end = Time::UnscaledNow() + seconds;
        _session.StepUntil([&] {
            Look();
            return Time::UnscaledNow() + Session::FrameSeconds() / 2 >= end;
        });
    }

    std::string Line(SceneID scene) const {
        const auto found = _entered.find(scene);
        return fmt::format("{} {}", EnumName(scene), found == _entered.end() ? 0 : found->second);
    }

    Session& _session;
    Finger _finger;
    std::mt19937_64 _random;
    SceneID _current = SceneID::None;
    std::map<SceneID, int> _entered;

    // In the order of Move.
    std::discrete_distribution<> _moves{65, 12, 15, 8, 2};
};

const Command monkey("monkey", "STEPS", [](Session& session, Arguments& arguments) {
    Monkey player(session);
    for (int steps = arguments.TakeCount("STEPS"); steps > 0; --steps) {
        player.Act();
        if (Runtime::QuitRequested()) {
            session.Quit();
            session.EnsureStarted();
        }
    }
    session.SayAll("Scenes entered:", player.Tally());
});

} // namespace
} // namespace Tamsel::Pilot
