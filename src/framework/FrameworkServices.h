#pragma once

#include <memory>

namespace Tamsel {

class IApplicationSettingManager;
class IAssetBundleFacade;

/// The main manager's services that the framework and the layers above it up to the application call: the main
/// manager holds them, and the application gives its getters when it loads. Each then behaves as the main manager's
/// own getter does: it throws while there is no manager, and gives what the manager holds, null included.
class FrameworkServices {
public:
    struct Getters {
        bool (*available)() = nullptr;
        const std::shared_ptr<IApplicationSettingManager>& (*applicationSettingManager)() = nullptr;
        const std::shared_ptr<IAssetBundleFacade>& (*assetBundleFacade)() = nullptr;
    };

    /// Every getter must be given.
    static void Provide(const Getters& getters);

    /// Whether the main manager is up; false while nobody has given the getters.
    static bool Available();

    static const std::shared_ptr<IApplicationSettingManager>& ApplicationSettingManager();
    static const std::shared_ptr<IAssetBundleFacade>& AssetBundleFacade();
};

} // namespace Tamsel
