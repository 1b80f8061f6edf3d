#pragma once

#include "app/scene/IGameSceneBase.h"
#include "util/instances/UniqueInstanceObject.h"

namespace Tamsel {

/// What all screens share, apart from their own Instance(). Screens derive from GameSceneBase.
class GameSceneCommon : public UniqueInstanceObjectBase, public IGameSceneBase {
public:
    SceneID GetSceneID() const override { return _sceneId; }
    void SetSceneID(SceneID id) override { _sceneId = id; }
    bool EnableFade() const override { return true; }
    Component& GetSceneComponent() override { return *this; }

    /// Waits for the media, plays the screen's music and sets its tips. A screen awaits it in its own ReadyScene.
    Routine ReadyScene(ParamArgumentsPtr args) override;
    Routine Resume(ParamArgumentsPtr) override { return {}; }
    void Overwritten() override {}
    void Pause() override {}
    bool OnBackButtonRecever() override { return false; }

    /// Tells the player and returns to the title.
    void OnErrorRecever(NetWorkErrorType error) override;

    /// This is the current screen.
    bool Operable() const;

    /// Shows the common text of `key`, logs out and returns to the title.
    static void ReturnTitleCommon(const std::string& key);

    /// Shows the common text of `key` in a dialog without a title.
    static void DispErrorConfirm(const std::string& key, Action<> onResult);

protected:
    /// The screen's own set-up, when it is created. The managers may not exist yet.
    virtual void AwakeScene() = 0;
    virtual bool NeedsWaitSoundPreload() const { return true; }
    virtual bool NeedsReloadResidentSounds() const { return true; }
    virtual void SetSceneTips();
    void LogError(NetWorkErrorType error) const;

    void AwakeObject() override;

private:
    Routine ReadySound();
    void PlaySceneMusic() const;

    SceneID _sceneId{}; // None
};

/// Base of the screen T. The first screen that is created starts the whole application.
template <class T, std::derived_from<GameSceneCommon> Base = GameSceneCommon> class GameSceneBase : public Base {
public:
    static Ref<T> Instance() { return static_cast<T*>(Base::Find(typeid(T)).Get()); }

private:
    const std::type_info& InstanceKey() const final { return typeid(T); }
};

} // namespace Tamsel
