#include "app/boot/Launch.h"

#include "Prelude.h"
#include "app/main/ApplicationServices.h"
#include "engine/assets/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "framework/Orvane.h"
#include "framework/settings/Deployment.h"
#include "platform/files/Directories.h"

namespace Tamsel {
namespace {

constexpr const char* FirstScene = "Splash";
constexpr const char* WindowIconPicture = "Common/AppIcon";

PerRun<LaunchOptions> current;
PerRun<std::optional<std::string>> screenAfterLogin;

/// The development tools' panel is a prefab of the development content, made of the components that the tools'
/// layer registers. It stays across scene loads; a release build, or one without that content, has none.
void InstallDebugConsole() {
#ifdef TAMSEL_DEBUG_TOOLS
    if (const Ref<Node> prefab = Resources::Load<Node>("Debug/Console")) {
        Scenes::KeepAcrossLoads(Instantiate(prefab));
    }
#endif
}

void UseServers(const LaunchOptions& options) {
    KestroFW::Deployment& deployment = KestroFW::Deployment::Current();
    if (!options.deployment.empty()) {
        deployment = KestroFW::Deployment::Load(options.deployment);
    }
    if (!options.gate.empty()) {
        deployment.gateUrl = options.gate;
    }
}

} // namespace

void Launch::Start(const LaunchOptions& options) {
    *current = options;
    if (!options.data.empty()) {
        Platform::Directories::UseProfile(options.data);
    }
    // Development scenes, such as the gallery, can be reached only by asking for one. A screen of the game needs a
    // logged-in player, so the game starts as usual and opens it after the login.
    const std::filesystem::path content = options.content.empty() ? Resources::DefaultFolder() : options.content;
    Resources::Mount(content, Resources::Development::Exclude);
    const bool gameScreen = !options.scene.empty() && Scenes::Exists(options.scene);
    if (!options.scene.empty() && !gameScreen) {
        Resources::Mount(content, Resources::Development::Include);
    }
    OpenAfterLogin(gameScreen && options.scene != FirstScene ? std::optional(options.scene) : std::nullopt);
    SortingLayers::SetOrder(
        {"Background", "Default", "IntroductionObject", "Character", "Effect", "UI", "Window", "Front"});
    UseServers(options);
    KestroFW::Orvane::EntryPoint(std::make_shared<ApplicationServices>());
    InstallDebugConsole();

    const std::string scene = options.scene.empty() || gameScreen ? FirstScene : options.scene;
    if (!Scenes::Load(scene, Scenes::LoadMode::Alone)) {
        throw std::runtime_error(fmt::format("There is no scene named {}.", scene));
    }
}

const LaunchOptions& Launch::Options() {
    return *current;
}

void Launch::OpenAfterLogin(std::optional<std::string> scene) {
    *screenAfterLogin = std::move(scene);
}

std::optional<std::string> Launch::TakeScreenAfterLogin() {
    return std::exchange(*screenAfterLogin, std::nullopt);
}

Bitmap Launch::WindowIcon() {
    const auto picture = Resources::Load<Sprite>(WindowIconPicture);
    if (!picture) {
        Log::Warning("The window's icon {} is missing.", WindowIconPicture);
        return {};
    }
    return picture->Pixels();
}

} // namespace Tamsel
