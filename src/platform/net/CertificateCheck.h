#pragma once

#include <functional>
#include <string>
#include <string_view>

struct ssl_st;

namespace Platform {

/// Judges the certificate that a server presents, in DER form. It is called on another thread.
using CertificateCheck = std::function<bool(std::string_view certificate)>;

/// The certificate that the other side of a TLS connection presented, in DER form; empty when it presented none.
std::string PeerCertificate(ssl_st* tls);

} // namespace Platform
