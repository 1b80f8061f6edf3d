// The content server: bundle lists, bundles, external files and the maintenance notice.

#include "devserver/core/Authorization.h"
#include "devserver/core/Backend.h"
#include "devserver/core/Dispatch.h"
#include "devserver/core/Routes.h"
#include "engine/format/Strings.h"
#include "framework/settings/Deployment.h"
#include "platform/crypto/Crypto.h"

namespace Tamsel::Server {
namespace {

constexpr std::string_view MaintenanceFile = "maintenance.json";
// It links to a notice page but to no social account, so that a client shows one link and not the other.
constexpr const char* UsualMaintenanceNotice =
    R"({"message":"The isles are resting while we tend the server.\nPlease come back a little later.",)"
    R"("twitter":"","info":"https://tamsel.example/notice/maintenance"})";

/// Where an address leads within the published folder; empty for one that is not for clients. The folder holds one
/// version of everything, so the version in a list's or bundle's address does not matter.
std::string FileFor(const std::string& path) {
    enum { Folder, Identity, Target, Version, Name, PartCount };
    const std::vector<std::string> parts = Strings::Split(path, "/");
    if (parts[Folder] == "assetbundles" && parts.size() == PartCount) {
        return (parts[Name] == parts[Identity] + ".json" ? "lists/" : "bundles/") + parts[Name];
    }
    return parts[Folder] == "ExternalFiles" || path == MaintenanceFile ? path : "";
}

} // namespace

Reply ServeContent(const Backend& backend, const Incoming& request) {
    if (!Platform::Crypto::SameSecret(request.Header(KestroFW::ContentAccessHeader),
                                      backend.credentials.contentAccess)) {
        return {.status = Status::Forbidden};
    }
    const std::string name = FileFor(request.path.substr(ContentPath.size()));
    if (name.starts_with("lists/") && !Authorize(backend, request, Proof::Session)) {
        return {.status = Status::Unauthorized};
    }
    const std::optional<std::filesystem::path> file = backend.published.Find(name);
    if (!file) {
        return name == MaintenanceFile ? Reply::Json(UsualMaintenanceNotice) : Reply{.status = Status::NotFound};
    }
    Reply reply = name.ends_with(".json") ? Reply::Json({}) : Reply::Bytes({});
    reply.file = *file;
    return reply;
}

} // namespace Tamsel::Server
