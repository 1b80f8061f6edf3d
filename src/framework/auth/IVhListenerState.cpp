#include "framework/auth/IVhListenerState.h"

#include "framework/settings/Deployment.h"

namespace KestroFW {

const std::string& GetIssuer() {
    return Deployment::Current().issuer;
}

} // namespace KestroFW
