#include "framework/settings/AuthSettings.h"

#include "Prelude.h"
#include "engine/format/Strings.h"
#include "framework/settings/Deployment.h"

namespace KestroFW {
namespace {

PerRun<std::string> urlDomain;

} // namespace

const std::string& AuthSettings::AUTH_APP_SECRET() {
    return Deployment::Current().appSecret;
}

const std::string& AuthSettings::URL_DOMAIN() {
    return urlDomain->empty() ? Deployment::Current().defaultApiDomain : *urlDomain;
}

void AuthSettings::SetUrlDomain(std::string domain) {
    *urlDomain = std::move(domain);
}

std::string AuthSettings::JoinToDomain(std::string_view path) {
    const std::string& domain = URL_DOMAIN();
    return Strings::Replace(fmt::format("{}{}{}", domain, domain.ends_with('/') ? "" : "/", path), "\\", "/");
}

const std::string& GateEndPoint::GATE() {
    return Deployment::Current().gateUrl;
}

} // namespace KestroFW
