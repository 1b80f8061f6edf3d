/*
 * Encodes the peer's certificate in two passes: i2d_X509 first only tells the length, then fills a
 * string of that size.
 */
#include "platform/net/CertificateCheck.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>

namespace Platform {

std::string PeerCertificate(ssl_st* tls) {
    const X509* certificate = SSL_get0_peer_certificate(tls);
    if (certificate == nullptr) {
        return {};
    }
    std::string der(static_cast<size_t>(std::max(i2d_X509(certificate, nullptr), 0)), '\0');
    auto* out = reinterpret_cast<unsigned char*>(der.data());
    // The call moves `out` past what it wrote, hence the separate pointer.
    i2d_X509(certificate, &out);
    return der;
}

} // namespace Platform
