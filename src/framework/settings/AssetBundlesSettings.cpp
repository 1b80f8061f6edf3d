#include "framework/settings/AssetBundlesSettings.h"

#include "engine/core/PerRun.h"

namespace KestroFW::AssetBundlesSettings {
namespace {

Engine::PerRun<BaseUrls> baseUrls;

} // namespace

BaseUrls& BaseUrls::Current() {
    return *baseUrls;
}

} // namespace KestroFW::AssetBundlesSettings
