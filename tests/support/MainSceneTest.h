#pragma once

#include "app/scene/SceneIDFwd.h"
#include "support/ContentTest.h"

namespace Tamsel {
class GameMainManager;
class PackedBundles;
} // namespace Tamsel

namespace Testing {

class ScriptedNetwork;

/// The packed content with the persistent scene loaded, and in place of a server a scripted API client and the
/// packed bundles.
class MainSceneTest : public ContentTest {
protected:
    MainSceneTest();

    static Tamsel::GameMainManager& Main();

    /// Loads the persistent scene and sets up its manager as the constructor does; after a Restart, for instance.
    void OpenMainScene();

    /// Makes a few lines of YAML the scene of a screen. Its scene setting must name the scene as the id is named.
    void ReplaceScreen(Tamsel::SceneID id, const std::string& yaml);
    void ReplaceScene(const std::string& name, const std::string& yaml);
    /// Leaves a screen's scene out of the content, as in a build that does not have that screen.
    void HideScreen(Tamsel::SceneID id);

    /// Begins the move to a screen.
    static void StartAt(Tamsel::SceneID id);

    /// Declared only: a test that scripts answers or reads what was sent includes ScriptedNetwork.h, and one that
    /// provides assets or reads what was asked for includes PackedBundles.h.
    std::shared_ptr<ScriptedNetwork> network;
    std::shared_ptr<Tamsel::PackedBundles> bundles;

private:
    std::map<std::string, std::shared_ptr<const Engine::Template>> _replaced;
};

} // namespace Testing
