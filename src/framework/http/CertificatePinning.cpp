/*
 * Accepts a server's certificate when its thumbprint is in the deployment's list, whatever the
 * case of the letters.
 */
#include "framework/http/CertificatePinning.h"

#include "engine/format/Strings.h"
#include "framework/settings/Deployment.h"
#include "platform/crypto/Crypto.h"

namespace KestroFW {

const std::vector<std::string>& AcceptAllCertificatesSignedWithASpecificKeyPublicKey::TrustedThumbprints() {
    return Deployment::Current().trustedThumbprints;
}

bool AcceptAllCertificatesSignedWithASpecificKeyPublicKey::ValidateCertificate(std::string_view certificateData) const {
    const std::optional<std::string> thumbprint = Platform::Crypto::CertificateThumbprint(certificateData);
    // A certificate that yields no thumbprint is refused, and an empty list refuses every
    // certificate, since any_of is false without elements.
    return thumbprint && std::ranges::any_of(_trusted, [&](const std::string& trusted) {
               return Engine::Strings::EqualsIgnoreCase(trusted, *thumbprint);
           });
}

} // namespace KestroFW
