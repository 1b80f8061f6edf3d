#include "support/MainSceneTest.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/assets/PackedFormat.h"

namespace Testing {

using namespace Tamsel;

MainSceneTest::MainSceneTest() {
    Scenes::SetSource([this](const std::string& name) -> std::shared_ptr<const Template> {
        const auto replaced = _replaced.find(name);
        return replaced != _replaced.end() ? replaced->second
                                           : Resources::Load<Template>(std::string(PackedFormat::ScenePrefix) + name);
    });
    Scenes::Load(GameSceneManager::GameMainSceneName, Scenes::LoadMode::Alone);
    Step();
    Main().SetNetworkManager(network);
    Main().Init(true, false);
    Main().IsInitializedFirst = true;
}

GameMainManager& MainSceneTest::Main() {
    return *GameMainManager::Instance();
}

void MainSceneTest::ReplaceScreen(SceneID id, const std::string& yaml) {
    _replaced[EnumToString(id)] = MakeTemplate(yaml);
}

void MainSceneTest::StartAt(SceneID id) {
    GameSceneManager::Instance()->MoveNextScene(id);
}

} // namespace Testing
