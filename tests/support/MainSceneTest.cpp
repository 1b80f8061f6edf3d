/*
 * Sets up the persistent scene with a scripted network and packed bundles in place of a server.
 * Scenes come from a source that asks _replaced first and the packed content second, so a
 * replacement takes effect the next time its scene is loaded. OpenMainScene can run again with the
 * same network, bundles and replacements.
 */
#include "support/MainSceneTest.h"

#include "api/records/MediaRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/assets/PackedFormat.h"
#include "framework/assets/PackedBundles.h"
#include "sound/media/MediaManager.h"
#include "support/Listening.h"
#include "support/ScriptedNetwork.h"

namespace Testing {

using namespace Tamsel;

MainSceneTest::MainSceneTest()
    : network(std::make_shared<ScriptedNetwork>()), bundles(std::make_shared<PackedBundles>()) {
    OpenMainScene();
}

void MainSceneTest::OpenMainScene() {
    Scenes::SetSource([this](const std::string& name) -> std::shared_ptr<const Template> {
        const auto replaced = _replaced.find(name);
        // A hidden screen is an entry holding null, so it yields null here rather than falling
        // through to the packed scene.
        return replaced != _replaced.end() ? replaced->second
                                           : Resources::Load<Template>(std::string(PackedFormat::ScenePrefix) + name);
    });
    Scenes::Load(GameSceneManager::GameMainSceneName, Scenes::LoadMode::Alone);
    Step();
    InstallShippedSounds();
    Main().SetNetworkManager(network);
    Main().Init(true, false);
    Main().SetAssetBundleFacade(bundles);
    Main().IsInitializedFirst = true;

    // There are no sounds to download, and screens do not wait for any.
    MediaManager::Instance()->SetMediaFileInfos({});
    // Requests noted during setup are dropped, so a test finds just its own.
    network->sent.clear();
}

GameMainManager& MainSceneTest::Main() {
    return *GameMainManager::Instance();
}

void MainSceneTest::ReplaceScreen(SceneID id, const std::string& yaml) {
    ReplaceScene(std::string(EnumToString(id)), yaml);
}

void MainSceneTest::ReplaceScene(const std::string& name, const std::string& yaml) {
    _replaced[name] = MakeTemplate(yaml);
}

void MainSceneTest::HideScreen(SceneID id) {
    _replaced[std::string(EnumToString(id))] = nullptr;
}

void MainSceneTest::StartAt(SceneID id) {
    GameSceneManager::Instance()->MoveNextScene(id);
}

} // namespace Testing
