#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/scene/TutorialGuides.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/routine/Timers.h"
#include "engine/scene/ScenesGone.h"
#include "sound/voices/VoiceManager.h"
#include "ui/windows/OverlapWindowCtrl.h"

namespace Tamsel {
namespace {

constexpr float LoadRetrySeconds = 0.2f;

/// How long a move, or a screen's readying, may wait while nothing is under way for it (no request, no download, no
/// room's answer, no work of another thread, no question to the player): past that, what it waits for will not come.
constexpr float StalledReadySeconds = 60;

Ref<GameMainManager> Main() {
    return GameMainManager::Instance();
}

/// A question to the player or a guide that waits for his tap is not a hang, nor is work that another thread or
/// machine is doing for the game; each of those ends by itself or by the player.
bool AnythingUnderWay() {
    return BackgroundWork::Held() || OverlapWindowCtrl::Busy() || TutorialGuides::Get().IsPlaying();
}

std::string StalledReason() {
    return fmt::format("for {} s it waited on nothing that was under way", StalledReadySeconds);
}

Wait EndOfFade() {
    return While([] { return Main()->Fading(); });
}

Routine Cover() {
    Main()->FadeIn();
    co_await EndOfFade();
}

Routine Uncover() {
    Main()->FadeOut();
    co_await EndOfFade();
    co_await NextFrame();
}

} // namespace

// Replace

void GameSceneManager::MoveNextScene(SceneID sceneId, ParamArgumentsPtr args, bool fade, Action<> onUnloaded) {
    MoveNextScene(GetSetting(sceneId), std::move(args), fade, std::move(onUnloaded));
}

void GameSceneManager::MoveNextScene(const std::string& sceneName, ParamArgumentsPtr args, bool fade) {
    MoveNextScene(GetSetting(sceneName), std::move(args), fade, {});
}

void GameSceneManager::MoveNextScene(const SceneSetting* setting, ParamArgumentsPtr args, bool fade,
                                     Action<> onUnloaded) {
    if (!setting || Scenes::IsValid(setting->Name())) {
        return;
    }
    _tipsCtrl.Dispose();
    Main()->IncrementSpaceID();
    _target = setting->ID();

    const Routine replace = Replace(*setting, args, fade, std::move(onUnloaded));
    if (NeedsReturnToTitle(setting->ID(), args)) {
        ShowReturnToTitleMessage(Bind(this, [this, replace](bool) { BeginReplace(replace); }));
    } else {
        BeginReplace(replace);
    }
}

void GameSceneManager::BeginReplace(Routine replace) {
    ++_movesAsked;
    _replaceLoads = true;
    BeginLoadThread(std::move(replace));
    _replace = LoadThread;
}

bool GameSceneManager::ReplaceLoads() const {
    return _replaceLoads && _replace && _replace == LoadThread && LoadThread.IsRunning();
}

Routine GameSceneManager::Replace(SceneSetting setting, ParamArgumentsPtr args, bool fade, Action<> onUnloaded) {
    if (fade) {
        co_await Cover();
    }
    Main()->SetNowSceneLoading(true);
    co_await NextFrame();
    EndOverlapScenes();
    onUnloaded();

    setting.StartSceneLoad(Scenes::LoadMode::Alone);
    const Cell<Screen> root;
    co_await WaitForScene(setting, [root](Screen loaded) { root.Set(loaded); });
    if (!*root) {
        Log::Error("the scene {} has no screen to move to", setting.Name());
        Main()->SetNowSceneLoading(false);
        RemoveLoadThread();
        // The screen left is gone and the cover stays: without a word the player would face it for good.
        co_return GiveUpScreen(setting.ID());
    }
    _overlapedScene.push_back(*root);
    _replaceLoads = false;

    co_await TryTutorialGuide(*root, args);
    co_await ReadyWatched(*root, args);
    Main()->SetNowSceneLoading(false);
    if (fade && IsCurrentSceneFadeEnable()) {
        co_await Uncover();
    }
    co_await Finish(*root);
}

Routine GameSceneManager::ReadyWatched(Screen root, ParamArgumentsPtr args) {
    // The watch runs beside the readying, which keeps the frames that it takes.
    const Cell<bool> readied;
    std::erase_if(_unready, [](const Screen& screen) { return !screen; });
    _unready.push_back(root);
    RoutineHandle watch = StartRoutine(WatchReadying(root, LoadThread, readied));
    if (const Ref<VoiceManager> voices = VoiceManager::Instance()) {
        voices->BeginScreen();
    }
    co_await root->ReadyScene(std::move(args));
    readied.Set(true);
    std::erase(_unready, root);
    watch.Stop();
}

Routine GameSceneManager::WatchReadying(Screen root, RoutineHandle move, Cell<bool> readied) {
    const SceneID sceneId = root ? root->GetSceneID() : SceneID::None;
    float stalled = 0;
    while (!*readied) {
        co_await NextFrame();
        const bool replaced = !(LoadThread == move);
        if (replaced && !NeverReadied(root)) {
            // Another move took this one's place, and took its screen away or readied it afresh.
            co_return;
        }
        // Once its move has been replaced, the screen waits only while it is on top with no other move under way:
        // that move is watched as every move is.
        const bool elsewhere = replaced && (LoadThread || CurrentScene() != root);
        const bool underWay = elsewhere || AnythingUnderWay();
        stalled = underWay ? 0 : stalled + Time::UnscaledDelta();
        if (stalled < StalledReadySeconds || *readied) {
            continue;
        }
        // The move ends here, with the readying that it awaits.
        co_return GiveUpMove(sceneId, StalledReason());
    }
}

void GameSceneManager::EachFrame() {
    // A move ends by its finish, or by another move that takes its place. One that an error broke off has left the
    // screen covered, "Loading..." up and the back key refused, and nothing will come to take it on.
    if (LoadThread && !LoadThread.IsRunning()) {
        return GiveUpMove(_target, "its move was broken off");
    }
    // What the back key refuses as a scene load, and "Loading..." shows, lasts no longer than a readying may wait:
    // whatever part of a move waits, its fade, its scene, its guide, or an indicator that a stopped routine left.
    const Ref<GameMainManager> main = Main();
    const bool loading = main && (main->NowSceneLoading() || (Busy() && !WaitsOnTips()));
    _loadStalledFor = loading && !AnythingUnderWay() ? _loadStalledFor + Time::UnscaledDelta() : 0;
    if (_loadStalledFor >= StalledReadySeconds) {
        GiveUpMove(_target, StalledReason());
    }
}

void GameSceneManager::GiveUpMove(SceneID sceneId, std::string_view why) {
    std::string waits;
    for (const std::string& wait : DescribeWaitingRoutines()) {
        waits += "\n  " + wait;
    }
    Log::Error("the screen {} could not be readied: {}:{}", EnumName(sceneId), why, waits);
    _loadStalledFor = 0;
    // Whatever the move left unready is given up with it, and nobody watches it any more; moves that waited for it
    // are dropped.
    _unready.clear();
    ++_movesAsked;
    RemoveLoadThread();
    Main()->SetNowSceneLoading(false);
    GiveUpScreen(sceneId);
}

bool GameSceneManager::NeverReadied(const Screen& root) const {
    // A move that replaced the one readying this screen stopped that readying; while the screen stays on the stack
    // and no later readying of it has ended, it is one that was never made ready.
    return root && std::ranges::find(_overlapedScene, root) != _overlapedScene.end() &&
           std::ranges::find(_unready, root) != _unready.end();
}

void GameSceneManager::GiveUpScreen(SceneID sceneId) {
    const SceneID way = sceneId == SceneID::Home || !Main()->UserData() ? SceneID::PreTitle : SceneID::Home;
    Main()->OpenDialogOK("", GameMainManager::GetCommonTxt("SceneNotReadied"), Bind(this, [this, way](bool) {
                             // A screen that stays loaded beneath, as home under a pushed one, is readied anew in
                             // its place: a replace would take its scene for one being moved to and do nothing.
                             const SceneSetting* setting = GetSetting(way);
                             if (setting && Scenes::IsValid(setting->Name())) {
                                 MoveOverlapScene(way, nullptr, true, true);
                             } else {
                                 MoveNextScene(way);
                             }
                         }));
}

Routine GameSceneManager::WaitForScene(SceneSetting setting, Action<Screen> endFunc) {
    if (!Scenes::IsValid(setting.Name())) {
        Log::Warning("the scene {} is not being loaded", setting.Name());
        co_return;
    }
    // A scene whose load was dropped, or that went again before it could be shown, is not waited for: the move ends as
    // for a scene without a screen, rather than keep "Loading..." up for good.
    co_await Until([&] { return Scenes::IsLoaded(setting.Name()) || !Scenes::IsValid(setting.Name()); });
    if (!Scenes::IsLoaded(setting.Name())) {
        Log::Warning("the scene {} went before it could be shown", setting.Name());
    }
    endFunc(GetRootObject(setting.Name(), &setting));
}

Routine GameSceneManager::TryTutorialGuide(Screen root, ParamArgumentsPtr args) {
    const TutorialGuides& guides = TutorialGuides::Get();
    if (guides.IsPlaying() || !root) {
        co_return;
    }
    // Awaited only when there is a guide to start, so that a scene without one goes on in the same step.
    if (Routine start = guides.StartFirstOpen(root->GetSceneID(), args)) {
        co_await std::move(start);
    }
}

Routine GameSceneManager::Finish(Screen root) {
    TutorialGuides::Get().SceneLoaded();
    co_await TryFirstTimeTips();
    Main()->SaveUserData();
    RemoveLoadThread();
    root->StartScene();
    // The screens beneath stay loaded; once this one has drawn what it shares with them, the rest may go.
    Scenes::LeftScreen();
}

Routine GameSceneManager::TryFirstTimeTips() {
    if (TutorialGuides::Get().IsPlaying()) {
        co_return;
    }
    _tipsCtrl.TryFirstTime();
    co_await While([this] { return _tipsCtrl.Busy(); });
}

// Push and additive replace

void GameSceneManager::MoveNextOverlapScene(SceneID sceneId, ParamArgumentsPtr args, bool fade, bool reload) {
    MoveBeside(sceneId, std::move(args), fade, reload, &GameSceneManager::Push);
}

void GameSceneManager::MoveOverlapScene(SceneID sceneId, ParamArgumentsPtr args, bool fade, bool reload) {
    MoveBeside(sceneId, std::move(args), fade, reload, &GameSceneManager::ReplaceBeside);
}

void GameSceneManager::MoveBeside(SceneID sceneId, ParamArgumentsPtr args, bool fade, bool reload,
                                  Transition transition) {
    if (NeedsReturnToTitle(sceneId, args)) {
        ShowReturnToTitleMessage(Bind(this, [this](bool) { MoveNextScene(SceneID::PreTitle); }));
        return;
    }
    const auto begin = [this, args, transition](Screen root) { BeginLoadThread((this->*transition)(root, args)); };
    if (ReplaceLoads()) {
        // A replace that has not loaded its scene yet unloads every other: a screen loaded beside it meanwhile would
        // be gone before it could be shown. The move waits for the new screen, and goes on over it.
        StartRoutine(
            AfterReplace(++_movesAsked, [=, this] { LoadOverlapScene(sceneId, Bind(this, begin), fade, reload); }));
        return;
    }
    LoadOverlapScene(sceneId, Bind(this, begin), fade, reload);
}

Routine GameSceneManager::AfterReplace(uint64_t asked, Action<> move) {
    co_await While([this] { return ReplaceLoads(); });
    if (asked == _movesAsked) {
        move();
    }
}

bool GameSceneManager::LoadOverlapScene(SceneID sceneId, Action<Screen> endFunc, bool fade, bool reload) {
    const SceneSetting* setting = GetSetting(sceneId);
    if (!reload && sceneId == CurrentSceneID()) {
        return false;
    }
    // A screen without a setting, or whose scene the content lacks, is not moved to: the current one stays as it is.
    if (!setting || !Scenes::Exists(setting->Name())) {
        Log::Warning("there is no screen {} to move to", setting ? setting->Name() : std::string(EnumName(sceneId)));
        return false;
    }
    _tipsCtrl.Dispose();
    _target = sceneId;
    if (const Screen current = CurrentScene()) {
        current->Pause();
    }
    if (fade && IsCurrentSceneFadeEnable()) {
        Main()->FadeIn();
    }
    Main()->SetNowSceneLoading(setting->AlwaysDispSceneLoading());
    StartRoutine(LoadBeside(*setting, std::move(endFunc), ++_movesAsked));
    return true;
}

Routine GameSceneManager::LoadBeside(SceneSetting setting, Action<Screen> endFunc, uint64_t asked) {
    co_await EndOfFade();
    if (!setting.StartSceneLoad(Scenes::LoadMode::Additive)) {
        RetryFailedLoad(setting,
                        [this, setting, endFunc, asked] { StartRoutine(LoadBeside(setting, endFunc, asked)); });
        co_return;
    }
    // A move asked since this one takes its place: begun now, this one would stop that move wherever it stands.
    const auto overtaken = [this, asked] { return asked != _movesAsked; };
    co_await WaitForScene(setting, [name = setting.Name(), endFunc, overtaken](Screen root) {
        if (overtaken()) {
            Log::Info("the move to {} was overtaken by a later one", name);
        } else if (root) {
            endFunc(root);
        } else if (Scenes::IsLoaded(name)) {
            Log::Error("the scene {} has no screen to move to", name);
        }
    });
    if (!overtaken()) {
        Main()->SetNowSceneLoading(false);
    }
}

void GameSceneManager::RetryFailedLoad(const SceneSetting& setting, Action<> retry) {
    Log::Warning("Error GameSceneManager : Scene[ {} ] のシーンの読み込みに失敗しました。", setting.Name());
    UntilDestroyed(AfterSeconds(LoadRetrySeconds, std::move(retry)));
}

Routine GameSceneManager::Push(Screen root, ParamArgumentsPtr args) {
    const Screen old = CurrentScene();
    co_await EndOfFade();
    if (old) {
        old->Overwritten();
    }
    if (root != old) {
        _overlapedScene.push_back(root);
    }
    co_await ReadyAndStart(root, args);
}

Routine GameSceneManager::ReplaceBeside(Screen root, ParamArgumentsPtr args) {
    co_await EndOfFade();
    EndOverlapScenes();
    _overlapedScene.push_back(root);
    co_await ReadyAndStart(root, args);
}

Routine GameSceneManager::ReadyAndStart(Screen root, ParamArgumentsPtr args) {
    co_await TryTutorialGuide(root, args);
    co_await ReadyWatched(root, args);
    if (IsCurrentSceneFadeEnable()) {
        co_await Uncover();
    }
    co_await Finish(root);
}

// Pop

void GameSceneManager::MovePreOverlapScene() {
    if (_overlapedScene.empty()) {
        return;
    }
    const Screen old = Pop();
    old->Pause();
    if (_overlapedScene.empty()) {
        MoveNextScene(SceneID::PreTitle);
    } else {
        StartRoutine(ResumeAfterPop(old));
    }
}

Routine GameSceneManager::ResumeAfterPop(Screen old) {
    if (IsCurrentSceneFadeEnable()) {
        Main()->FadeIn();
    }
    co_await EndOfFade();

    // A replace may have overtaken the pop and taken either screen away.
    if (old) {
        old->DisposeScene();
    }
    if (const Screen current = CurrentScene()) {
        co_await current->Resume(nullptr);
    }
    Scenes::LeftScreen();
    Main()->SaveUserData();
    if (IsCurrentSceneFadeEnable()) {
        Main()->FadeOut();
    }
}

// In the background

bool GameSceneManager::LoadParallelScene(SceneID sceneId, ParamArgumentsPtr args) {
    const SceneSetting* setting = GetSetting(sceneId);
    if (sceneId == CurrentSceneID() || !setting) {
        return false;
    }
    const Action<Screen> ready = Bind(this, [=, this](Screen root) { ReadyInBackground(sceneId, root, args); });
    if (!setting->StartSceneLoad(Scenes::LoadMode::Additive)) {
        RetryFailedLoad(*setting, [=, this] { LoadParallelScene(sceneId, args); });
    } else if (Scenes::IsLoaded(setting->Name())) {
        ready(GetRootObject(setting->Name(), setting));
    } else {
        const RoutineHandle load = StartRoutine(WaitForScene(*setting, ready));
        _backgroundWork[sceneId] = load;
    }
    return true;
}

void GameSceneManager::ReadyInBackground(SceneID sceneId, const Screen& root, ParamArgumentsPtr args) {
    if (const Screen current = CurrentScene(); root && current) {
        const RoutineHandle readying = current->GetSceneComponent().StartRoutine(root->ReadyScene(std::move(args)));
        _backgroundWork[sceneId] = readying;
    }
}

bool GameSceneManager::SwapParallelScene(SceneID sceneId) {
    const SceneSetting* setting = GetSetting(sceneId);
    if (sceneId == CurrentSceneID() || !setting || !setting->StartSceneLoad(Scenes::LoadMode::Additive)) {
        return false;
    }
    const Screen root = GetRootObject(setting->Name(), setting);
    if (!root || _backgroundWork[sceneId].IsRunning()) {
        return false;
    }
    const Screen old = Pop();
    if (const SceneSetting* oldSetting = old ? GetSetting(old->GetSceneID()) : nullptr) {
        Scenes::Unload(oldSetting->Name());
    }
    root->StartScene();
    _overlapedScene.push_back(root);
    return true;
}

} // namespace Tamsel
