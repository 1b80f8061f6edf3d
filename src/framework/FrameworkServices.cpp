/*
 * Forwards each request for a main service to getters that the application hands over once through
 * Provide, held in a single file-wide holder. The accessors keep no result, so a manager that
 * changes its service is followed at the next call.
 */
#include "framework/FrameworkServices.h"

#include "engine/core/Provision.h"

namespace Tamsel {
namespace {

Engine::Provision<FrameworkServices::Getters> given;

const FrameworkServices::Getters& Given() {
    return given.Get("the application has given no main services");
}

} // namespace

void FrameworkServices::Provide(const Getters& getters) {
    given.Give(getters, getters.available && getters.applicationSettingManager && getters.assetBundleFacade,
               "the main services lack a getter");
}

bool FrameworkServices::Available() {
    // IsGiven() must come first: Given() demands the getters, while an early caller should just
    // get false.
    return given.IsGiven() && Given().available();
}

const std::shared_ptr<IApplicationSettingManager>& FrameworkServices::ApplicationSettingManager() {
    return Given().applicationSettingManager();
}

const std::shared_ptr<IAssetBundleFacade>& FrameworkServices::AssetBundleFacade() {
    return Given().assetBundleFacade();
}

} // namespace Tamsel
