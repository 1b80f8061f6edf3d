// What is published: the application's version, the manifests of bundles and external files, and the master data.

#include "api/records/MediaRecords.h"
#include "devserver/core/Backend.h"
#include "devserver/core/Routes.h"
#include "framework/media/ExternalFileList.h"

namespace Tamsel::Server {
namespace {

Reply RuntimeManifest(Call& call) {
    return Reply::Json(call.GetBackend().published.Read("manifest.json"));
}

MediaFileManifest ExternalResources(Call& call) {
    MediaFileManifest manifest;
    for (const MediaFileCategory category :
         {MediaFileCategory::Sound, MediaFileCategory::Movie, MediaFileCategory::Voice}) {
        const std::string identity = EnumToString(category) + "List";
        const std::string path = "ExternalFiles/" + identity + ".json";
        const std::string revision = Json::Read<ExternalFileList>(call.GetBackend().published.Read(path)).Revision;
        manifest.ResourceInfos.push_back({category, identity, revision, path});
        manifest.ResourceVersion += revision;
    }
    return manifest;
}

// A client that must update never gets here: the switches answer every call of the game's.
int CheckVersion(Call&) {
    return static_cast<int>(ResultCode::Ok);
}

int64_t MasterRevision(Call& call) {
    return call.GetBackend().published.ClientRecord().Revision + call.GetSwitches().masterRevision;
}

bool IsMasterDirty(Call& call) {
    return call.Segment<int64_t>() != MasterRevision(call);
}

Reply MasterRecord(Call& call) {
    MasterItem record = call.GetBackend().published.ClientRecord();
    record.Revision = MasterRevision(call);
    return Reply::Bytes(record.Encode());
}

const Routes routes = {
    Get("api/v1/whole_resources", &RuntimeManifest), Get(EndPoint::GetExternalResources, &ExternalResources),
    Get(EndPoint::GetVersionCheck, &CheckVersion),   Get(EndPoint::IsDirtyDefinitionFile, &IsMasterDirty),
    Get(EndPoint::DefinitionFiles, &MasterRecord),
};

} // namespace
} // namespace Tamsel::Server
