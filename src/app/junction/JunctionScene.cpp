/*
 * Decides the next screen in two steps. ReadyScene loads the player data if needed and works out
 * Next and Args; StartScene then makes the move. An enabled row of the transition table comes
 * before a return from a quest, and home is what remains. A screen requested at launch replaces
 * home only, so a tutorial step is never skipped for it.
 */
#include "app/junction/JunctionScene.h"

#include "app/boot/Launch.h"
#include "app/junction/SceneTransitionMaster.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/time/LoginTimeChecker.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessionCharacter.h"
#include "userdata/models/PossessorCharacter.h"
#include "util/arguments/TamselDefine.h"

#include <stdexcept>

namespace Tamsel {
namespace {

JunctionScene::QuestBattleStarter questBattleStarter = nullptr;

/// The screen that was asked for at the start in place of the home screen, when it is one that can follow the login.
const SceneSetting* ScreenAskedFor() {
    // Taking the request uses it up even if the name is refused below, so the next visit opens
    // home.
    const std::optional<std::string> name = Launch::TakeScreenAfterLogin();
    if (!name) {
        return nullptr;
    }
    const SceneSetting* setting = GameSceneManager::Instance()->GetSetting(*name);
    using enum SceneID;
    // These screens belong to the way into the game or between screens, so they are refused as a
    // destination after the login.
    const bool startUp = setting && (setting->ID() == Splash || setting->ID() == Title || setting->ID() == PreTitle ||
                                     setting->ID() == Junction || setting->ID() == Loading);
    if (!setting || startUp) {
        Log::Warning("{} is no screen to open after the login; the home screen opens instead", *name);
        return nullptr;
    }
    return setting;
}

} // namespace

DESCRIBE(JunctionScene) {}

void JunctionScene::SetQuestBattleStarter(QuestBattleStarter starter) {
    questBattleStarter = starter;
}

Routine JunctionScene::ReadyScene(ParamArgumentsPtr args) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    _unnecessaryReturnToTitle = false;
    if (!main->UserData()) {
        co_await main->LoadUserData();
    }
    // Without player data nothing is decided, and StartScene makes no move either.
    if (!main->UserData()) {
        co_return;
    }
    Next = SceneID::Home;
    main->LockMissionNotify(false);
    // Later steps add to the arguments without a test, so there has to be an object even when the
    // caller gave none.
    Args = args ? args : ParamArguments::Of();

    if (const SceneTransitionMaster* row = SceneTransitionMasterManager::Table()->FirstEnabled()) {
        FollowRow(*row);
    } else if (Args->IsExist(TamselDefine::Quest)) {
        ReturnFromQuest();
    }
}

void JunctionScene::FollowRow(const SceneTransitionMaster& row) {
    Next = row.Scene;
    _unnecessaryReturnToTitle = true;

    const auto quest = GameMainManager::Instance()->UserData()->NextQuest();
    if (Next == SceneID::LineScenario) {
        Args->Add(TamselDefine::Scenario, QuestMasterEx::ToLineScenarioParamArguments(quest));
    } else if (Next == SceneID::Puzzle) {
        // The starter makes the move itself; None keeps StartScene from making a second one.
        Next = SceneID::None;
        if (!questBattleStarter) {
            throw std::logic_error("the battle has given no start of a quest's battle");
        }
        questBattleStarter(Ref<Node>(&Owner()), quest);
    } else if (Next == SceneID::Map && row.ConditionType == SceneTransitionConditionType::CurrentQuestId) {
        Args->Add(TamselDefine::Quest, quest);
    }
}

void JunctionScene::ReturnFromQuest() {
    const auto quest = ParamArgumentsEx::Get<Row<RefQuestMaster>>(Args, TamselDefine::Quest);
    const auto map = QuestMasterItemEx::GetMap(quest);
    // A quest without a map counts as Normal and so returns to the ordinary map.
    switch (map ? QuestMasterItemEx::RoundMapType(*map) : MapType::Normal) {
    case MapType::Event:
        Next = SceneID::EventMap;
        break;
    case MapType::TowerEvent:
        Next = SceneID::EventTowerMap;
        break;
    case MapType::Character:
        // Party is the fallback. For a character's quest StageId is looked up among the possessed
        // characters, and a hit opens that character's detail screen instead.
        Next = SceneID::Party;
        if (const auto character = PossessorCharacter::Instance().Find(quest->StageId)) {
            Next = SceneID::CharacterDetail;
            Args->Add(TamselDefine::Character, character);
        }
        break;
    default:
        Next = SceneID::Map;
    }
}

void JunctionScene::StartScene() {
    if (!GameMainManager::Instance()->UserData() || Next == SceneID::None) {
        return;
    }
    // Set only by FollowRow, so returns from a quest and moves home go without this argument.
    if (_unnecessaryReturnToTitle) {
        Args->Add(TamselDefine::SceneArgUnnecessaryReturnToTitle, true);
    }
    if (Next == SceneID::Home) {
        if (const SceneSetting* asked = ScreenAskedFor()) {
            // The asked-for screen stands where home would have been, so it takes the day's login as home does;
            // the next day's boundary then sends the player to the title as usual.
            LoginTimeChecker::OnLogined();
            GameSceneManager::Instance()->MoveNextScene(asked->Name(), Args);
            return;
        }
    }
    GameSceneManager::Instance()->MoveNextScene(Next, Args);
}

} // namespace Tamsel
