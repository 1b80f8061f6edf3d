#include "api/records/UserRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/quests/QuestProgress.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/text/ArchiveMasterItem.h"

#include <set>

namespace Tamsel::Server {
namespace {

/// The archive flags of the quests that the player has cleared, and beside them the ids of the movies that those flags
/// open: the client looks a movie up by its own id among the flags, a note by the flag that it names.
ArchiveProgressResponse Progress(Call& call) {
    std::set<int> cleared;
    for (const QuestResult& result : call.Mine<QuestHistory>().results) {
        if (result.cleared) {
            cleared.insert(result.questId);
        }
    }
    std::set<int> earned;
    for (const Row<RefQuestMaster>& quest : call.Rules().QuestMasterItems->Questes) {
        if (quest->ArchiveFlag > 0 && cleared.contains(quest->QuestId)) {
            earned.insert(quest->ArchiveFlag);
        }
    }
    std::set<int> flags = earned;
    if (const auto& archive = call.Rules().ArchiveMasterItems) {
        for (const Row<ArchiveMovieMaster>& movie : archive->ArchiveMovieMaster) {
            if (earned.contains(movie->BindArchiveFlag)) {
                flags.insert(movie->MovieArchiveId);
            }
        }
    }
    ArchiveProgressResponse response;
    response.BindArchiveFlags = std::vector<int>(flags.begin(), flags.end());
    return response;
}

const Routes routes = {
    Get(EndPoint::GetArchiveProgress, &Progress),
};

} // namespace
} // namespace Tamsel::Server
