#include "framework/FrameworkServices.h"

#include <stdexcept>

namespace Tamsel {
namespace {

FrameworkServices::Getters given;

const FrameworkServices::Getters& Given() {
    if (!given.available) {
        throw std::logic_error("the application has given no main services");
    }
    return given;
}

} // namespace

void FrameworkServices::Provide(const Getters& getters) {
    if (!getters.available || !getters.applicationSettingManager || !getters.assetBundleFacade) {
        throw std::invalid_argument("the main services lack a getter");
    }
    given = getters;
}

bool FrameworkServices::Available() {
    return given.available && given.available();
}

const std::shared_ptr<IApplicationSettingManager>& FrameworkServices::ApplicationSettingManager() {
    return Given().applicationSettingManager();
}

const std::shared_ptr<IAssetBundleFacade>& FrameworkServices::AssetBundleFacade() {
    return Given().assetBundleFacade();
}

} // namespace Tamsel
