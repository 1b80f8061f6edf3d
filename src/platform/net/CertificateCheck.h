#pragma once

#include <functional>
#include <string_view>

namespace Platform {

/// Judges the certificate that a server presents, in DER form. It is called on another thread.
using CertificateCheck = std::function<bool(std::string_view certificate)>;

} // namespace Platform
