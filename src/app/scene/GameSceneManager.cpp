/*
 * Holds the live screens as a stack whose back is the current one, and starts the application from
 * whichever screen is created first. LoadGameMainScene loads the persistent scene, and
 * StartApplication waits for it, initialises the main manager, then readies and starts that
 * screen. Scene settings link ids to scene names and are searched by either. One transition runs
 * at a time, held in LoadThread, and beginning another stops it. Stacked references can outlive
 * their screens, so they are tested before use.
 */
#include "app/scene/GameSceneManager.h"

#include "app/main/GameMainManager.h"
#include "app/scene/SceneID.h"
#include "app/scene/TutorialGuides.h"
#include "app/time/LoginTimeChecker.h"
#include "engine/reflect/Describe.h"
#include "masterdata/text/LangTextManager.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel {

DESCRIBE(GameSceneManager) {
    FIELDS(_sceneSettings, _tipsCtrl);
}

void GameSceneManager::WhenCreated() {
    // The first manager stays; a later copy destroys its own node and leaves the instance alone.
    if (Instance() && Instance() != this) {
        Destroy(Owner());
        return;
    }
    Scenes::KeepAcrossLoads(Owner());
    *_instance = this;
    _tipsCtrl.Ready();
}

void GameSceneManager::LoadGameMainScene(const Screen& now) {
    // The scene is valid from the moment its load is asked for, so the second test stops another
    // screen from loading it again before the manager exists.
    if (Instance() || Scenes::IsValid(GameMainSceneName)) {
        return;
    }
    Log::Debug("starting from {}", now->GetSceneComponent().GetTypeInfo().name);
    Scenes::Load(GameMainSceneName, Scenes::LoadMode::Additive);
    // The routine runs on the screen's component, since there is no manager yet to run it.
    now->GetSceneComponent().StartRoutine(StartApplication(now));
}

Routine GameSceneManager::StartApplication(Screen now) {
    if (!Scenes::IsValid(GameMainSceneName)) {
        Log::Error("the scene {} cannot be loaded", GameMainSceneName);
        co_return;
    }
    // The managers live in that scene, so nothing below may run before it has loaded.
    co_await Until([] { return Scenes::IsLoaded(GameMainSceneName); });
    GameMainManager::Instance()->Init(true, true);

    // No move brought this screen, so it is put on the stack by hand.
    Instance()->_overlapedScene.push_back(now);
    // The id comes from the active scene's name and must be set before ReadyScene, which looks up
    // music and tips by it.
    if (const SceneSetting* setting = Instance()->GetSetting(Scenes::ActiveName())) {
        now->SetSceneID(setting->ID());
    }
    co_await now->ReadyScene(nullptr);
    now->StartScene();
}

void GameSceneManager::Adopt(const Screen& screen) {
    // Entries of destroyed screens go first, so that they cannot hide a live one. A null argument
    // does just this clearing, and a screen already held keeps its place.
    std::erase_if(_overlapedScene, [](const Screen& held) { return !held; });
    if (screen && std::ranges::find(_overlapedScene, screen) == _overlapedScene.end()) {
        _overlapedScene.push_back(screen);
    }
}

void GameSceneManager::ReportError(NetWorkErrorType error) {
    if (const Screen current = Instance() ? Instance()->CurrentScene() : nullptr) {
        current->OnErrorRecever(error);
    }
}

SceneID GameSceneManager::CurrentSceneID() const {
    const Screen current = CurrentScene();
    return current ? current->GetSceneID() : SceneID::None;
}

bool GameSceneManager::IsCurrentScene() const {
    // A current screen whose id is None counts as no scene, the same as an empty stack.
    return CurrentSceneID() != SceneID::None;
}

SceneID GameSceneManager::PreScene() const {
    // The search runs from the bottom: with A, B, C stacked it gives A, not B. When all share the
    // current id the result is None.
    for (const Screen& screen : _overlapedScene) {
        if (screen && screen->GetSceneID() != CurrentSceneID()) {
            return screen->GetSceneID();
        }
    }
    return SceneID::None;
}

bool GameSceneManager::IsCurrentSceneFadeEnable() const {
    const Screen current = CurrentScene();
    // Without a current screen the fade is allowed.
    return !current || current->EnableFade();
}

void GameSceneManager::PushScreen(SceneID sceneId, ParamArgumentsPtr args) {
    MoveNextOverlapScene(sceneId, std::move(args), /*fade=*/true, /*reload=*/false);
}

bool GameSceneManager::HasScreen(SceneID sceneId) const {
    const SceneSetting* setting = GetSetting(sceneId);
    return setting && Scenes::Exists(setting->Name());
}

const SceneSetting* GameSceneManager::GetSetting(SceneID sceneId) const {
    return FindFirst(_sceneSettings, &SceneSetting::ID, sceneId);
}

const SceneSetting* GameSceneManager::GetSetting(const std::string& sceneName) const {
    return FindFirst(_sceneSettings, &SceneSetting::Name, sceneName);
}

GameSceneManager::Screen GameSceneManager::GetRootObject(const std::string& sceneName, const SceneSetting* setting) {
    for (const Ref<Node>& root : Scenes::RootsOf(sceneName)) {
        if (const Screen screen = root->GetComponent<IGameSceneBase>()) {
            // The id is written even without a setting, which resets it to None. The first root
            // that has a screen wins.
            screen->SetSceneID(setting ? setting->ID() : SceneID::None);
            return screen;
        }
    }
    return nullptr;
}

GameSceneManager::Screen GameSceneManager::Pop() {
    // May be null although an entry was removed, when its screen has been destroyed.
    const Screen top = CurrentScene();
    if (!_overlapedScene.empty()) {
        _overlapedScene.pop_back();
    }
    return top;
}

void GameSceneManager::EndOverlapScenes() {
    // Looping on the size rather than on Pop's result gets past destroyed entries, which come back
    // null. Each screen is off the stack before it is disposed.
    while (!_overlapedScene.empty()) {
        if (const Screen screen = Pop()) {
            screen->DisposeScene();
        }
    }
}

void GameSceneManager::BeginLoadThread(Routine routine) {
    // Stored before its first step, which may reach its end and begin the next transition.
    LoadThread.Stop();
    const RoutineHandle mine = LoadThread = RoutineHandle(routine);
    // A routine that is not left running must not keep the manager busy, so its handle is cleared.
    // If its first step began another transition, LoadThread holds that one's handle and is left
    // alone.
    if (!StartRoutine(routine) && LoadThread == mine) {
        LoadThread = nullptr;
    }
}

// The arguments are taken by value, because the routine outlives the call that made it. With no
// routines, endfunc runs at once.
Routine GameSceneManager::ContinueProc(Action<> endfunc, std::vector<Routine> routines) {
    for (const Routine& routine : routines) {
        co_await routine;
    }
    endfunc();
}

void GameSceneManager::AttachTips(SceneID sceneId, const std::string& key, bool first) {
    _tipsCtrl.AttachTip(sceneId, key);
    if (first) {
        TryFirstTips();
    }
}

bool GameSceneManager::NeedsReturnToTitle(SceneID sceneId, const ParamArgumentsPtr& args) {
    // A running tutorial or the argument that declines the return settles it before the login time
    // is checked.
    return !TutorialGuides::Get().IsPlaying() &&
           !ParamArgumentsEx::Get<bool>(args, TamselDefine::SceneArgUnnecessaryReturnToTitle) &&
           LoginTimeChecker::NeedsReturnToTitle(sceneId);
}

void GameSceneManager::ShowReturnToTitleMessage(Action<bool> onClosed) {
    GameMainManager::Instance()->OpenDialogOK(LangTextManager::Text(TamselDefine::Home, "ReturnToTitleTitle"),
                                              LangTextManager::Text(TamselDefine::Home, "ReturnToTitleMessage"),
                                              std::move(onClosed));
}

} // namespace Tamsel
