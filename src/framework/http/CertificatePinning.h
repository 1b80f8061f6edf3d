#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KestroFW {

/// The framework's certificate check: a server is accepted when, and only when, the SHA-1 of its whole certificate is
/// one of the deployment's.
class AcceptAllCertificatesSignedWithASpecificKeyPublicKey {
public:
    static const std::vector<std::string>& TrustedThumbprints();

    /// Callable from any thread.
    bool ValidateCertificate(std::string_view certificateData) const;

private:
    // A copy, since the check runs on the request's thread.
    std::vector<std::string> _trusted = TrustedThumbprints();
};

} // namespace KestroFW
