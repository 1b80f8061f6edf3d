/*
 * Writes the three failure flags as one line of text, which AssetBundleFacade::DescribeFailure
 * embeds in its log lines.
 */
#include "framework/OrvaneStatus.h"

#include "engine/format/Format.h"

namespace KestroFW {

std::string OrvaneStatus::ToString() const {
    return Engine::Format("inMaintenance:{0} isAuthFailed:{1} hasNetworkError:{2}", inMaintenance, isAuthFailed,
                          hasNetworkerror);
}

} // namespace KestroFW
