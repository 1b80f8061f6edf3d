#pragma once

#include "app/scene/IGameSceneBase.h"
#include "app/scene/SceneSetting.h"
#include "app/tips/TutorialTipsCtrl.h"

namespace Tamsel {

/// Keeps the stack of live screens and moves between them. It lives in the persistent scene.
class GameSceneManager : public Component {
    DESCRIBED(GameSceneManager, Component);

public:
    using Screen = Ref<IGameSceneBase>;

    static constexpr char GameMainSceneName[] = "GameMain";

    /// Null until the persistent scene is up.
    static Ref<GameSceneManager> Instance() { return *_instance; }

    /// Starts the application from the screen `now`, unless it has been started already.
    static void LoadGameMainScene(const Screen& now);

    /// Tells the current screen, if there is one.
    static void ReportError(NetWorkErrorType error);

    /// Makes a screen that no move brought, such as a development page that talks to the server, the current one.
    /// It stays so until a move replaces the stack, or until it is destroyed.
    void Adopt(const Screen& screen);

    /// Bottom first.
    const std::vector<Screen>& OverlapedScene() const { return _overlapedScene; }
    Screen CurrentScene() const { return _overlapedScene.empty() ? nullptr : _overlapedScene.back(); }
    SceneID CurrentSceneID() const;
    bool IsCurrentScene() const;
    bool CurrentOnly() const { return _overlapedScene.size() <= 1; }

    /// The deepest stacked screen that is not of the current one's kind.
    SceneID PreScene() const;

    /// A replace or a push is under way.
    bool Busy() const { return static_cast<bool>(LoadThread); }
    /// The move has put its screen up and waits only while its first-time tips are read.
    bool WaitsOnTips() const { return Busy() && _tipsCtrl.Busy(); }
    bool IsCurrentSceneFadeEnable() const;

    /// Replaces the stack, unloading everything else. Does nothing for a scene that is still loaded.
    void MoveNextScene(SceneID sceneId, ParamArgumentsPtr args = nullptr, bool fade = true, Action<> onUnloaded = {});

    /// The same, by the name of a scene setting: for a screen that shares its id with another, which is found first.
    void MoveNextScene(const std::string& sceneName, ParamArgumentsPtr args = nullptr, bool fade = true);

    /// Pushes a screen over the current one. With `reload` the current screen itself may be readied again.
    void MoveNextOverlapScene(SceneID sceneId, ParamArgumentsPtr args = nullptr, bool fade = true, bool reload = false);
    /// Pushes a screen over the current one with a fade, keeping the scenes below loaded.
    void PushScreen(SceneID sceneId, ParamArgumentsPtr args = nullptr);

    /// Replaces the stack, but leaves the other scenes loaded.
    void MoveOverlapScene(SceneID sceneId, ParamArgumentsPtr args = nullptr, bool fade = true, bool reload = false);

    /// Pops the top screen. Popping the last one leads back to the title.
    void MovePreOverlapScene();

    /// Loads and readies a screen behind the current one, for SwapParallelScene.
    bool LoadParallelScene(SceneID sceneId, ParamArgumentsPtr args);

    /// False until that screen is loaded and ready.
    bool SwapParallelScene(SceneID sceneId);

    /// Pauses the current screen, loads another beside it and hands its root to `endFunc`.
    bool LoadOverlapScene(SceneID sceneId, Action<Screen> endFunc, bool fade, bool reload);

    /// Whether a move to that screen can succeed: it has a setting and this build has its scene.
    bool HasScreen(SceneID sceneId) const;

    /// Null when there is none.
    const SceneSetting* GetSetting(SceneID sceneId) const;
    const SceneSetting* GetSetting(const std::string& sceneName) const;

    /// The screen of a loaded scene, which is given the setting's id.
    static Screen GetRootObject(const std::string& sceneName, const SceneSetting* setting);

    /// Pops and disposes every screen, top first.
    void EndOverlapScenes();

    /// Makes `routine` the one running transition.
    void BeginLoadThread(Routine routine);
    void RemoveLoadThread() { LoadThread.Stop(); }

    /// Runs the routines one after another, then `endfunc`.
    static Routine ContinueProc(Action<> endfunc, std::vector<Routine> routines);

    void ResetTips(SceneID sceneId, const std::string& key = {}) { _tipsCtrl.SetTip(sceneId, key); }
    void AttachTips(SceneID sceneId, const std::string& key, bool first);
    void DetachTips(SceneID sceneId, const std::string& key) { _tipsCtrl.DetachTips(sceneId, key); }
    void TryFirstTips() { _tipsCtrl.TryFirstTime(); }
    void OpenTips() { _tipsCtrl.Open(); }
    bool IsTipsValid() const { return _tipsCtrl.Valid(); }

    /// A new day has begun since the login, and this move is one that notices.
    static bool NeedsReturnToTitle(SceneID sceneId, const ParamArgumentsPtr& args);
    static void ShowReturnToTitleMessage(Action<bool> onClosed);

private:
    using Transition = Routine (GameSceneManager::*)(Screen, ParamArgumentsPtr);

    void WhenCreated() override;
    void EachFrame() override;

    static Routine StartApplication(Screen now);
    static Routine WaitForScene(SceneSetting setting, Action<Screen> endFunc);
    static Routine TryTutorialGuide(Screen root, ParamArgumentsPtr args);

    void MoveNextScene(const SceneSetting* setting, ParamArgumentsPtr args, bool fade, Action<> onUnloaded);
    void MoveBeside(SceneID sceneId, ParamArgumentsPtr args, bool fade, bool reload, Transition transition);
    void RetryFailedLoad(const SceneSetting& setting, Action<> retry);
    Screen Pop();

    Routine Replace(SceneSetting setting, ParamArgumentsPtr args, bool fade, Action<> onUnloaded);
    /// Begins the replace as the running transition.
    void BeginReplace(Routine replace);
    /// A replace is the running transition, and its scene is not loaded yet.
    bool ReplaceLoads() const;
    /// Runs `move` once no replace is loading, unless another move has been asked since `asked`.
    Routine AfterReplace(uint64_t asked, Action<> move);
    Routine LoadBeside(SceneSetting setting, Action<Screen> endFunc, uint64_t asked);
    Routine Push(Screen root, ParamArgumentsPtr args);
    Routine ReplaceBeside(Screen root, ParamArgumentsPtr args);
    Routine ReadyAndStart(Screen root, ParamArgumentsPtr args);
    /// Runs the screen's ReadyScene. One that waits on nothing under way for so long that it would never end is
    /// given up: the move ends there, and the player is told.
    Routine ReadyWatched(Screen root, ParamArgumentsPtr args);
    /// Follows the readying while its screen stays on the stack, also once another move has taken its move's place.
    Routine WatchReadying(Screen root, RoutineHandle move, Cell<bool> readied);
    bool NeverReadied(const Screen& root) const;
    /// Ends the move that waits on nothing under way, logs where everything waits, and tells the player.
    void GiveUpMove(SceneID sceneId, std::string_view why);
    /// Tells the player that the screen could not be readied, and takes him home, or to the title from home.
    void GiveUpScreen(SceneID sceneId);
    Routine Finish(Screen root);
    Routine TryFirstTimeTips();
    Routine ResumeAfterPop(Screen old);
    void ReadyInBackground(SceneID sceneId, const Screen& root, ParamArgumentsPtr args);

    static inline PerRun<Ref<GameSceneManager>> _instance;

    std::vector<SceneSetting> _sceneSettings;
    TutorialTipsCtrl _tipsCtrl;
    std::vector<Screen> _overlapedScene;
    RoutineHandle LoadThread;
    /// The screens whose readying has begun and not ended, a stopped one's too.
    std::vector<Screen> _unready;
    /// The screen that the last move went to, and how long a move has held the screen with nothing under way.
    SceneID _target{};
    float _loadStalledFor = 0;
    /// Counts the moves asked for, so that an earlier one that is still loading knows that a later one came.
    uint64_t _movesAsked = 0;
    RoutineHandle _replace;
    bool _replaceLoads = false;

    /// What is being done for each screen that was asked for in the background: its load, then its ReadyScene.
    OrderedMap<SceneID, RoutineHandle> _backgroundWork;
};

} // namespace Tamsel
