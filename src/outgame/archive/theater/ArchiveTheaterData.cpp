#include "outgame/archive/theater/ArchiveTheaterData.h"

#include "api/client/INetworkManager.h"
#include "api/records/UserRecords.h"
#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/text/ArchiveMasterItem.h"
#include "outgame/archive/ArchiveLists.h"
#include "outgame/archive/ArchivePicture.h"

namespace Tamsel::Archive {

namespace {

std::shared_ptr<const ArchiveMasterItem> ArchiveTables() {
    return MasterManager::Instance() ? MasterManager::Instance()->ArchiveMasterItems() : nullptr;
}

} // namespace

ArchiveTheaterBoxData::ArchiveTheaterBoxData(int movieId) {
    const auto tables = ArchiveTables();
    const Row<ArchiveMovieMaster> movie =
        tables ? FirstRow(tables->ArchiveMovieMaster, &ArchiveMovieMaster::MovieArchiveId, movieId) : nullptr;
    if (!movie) {
        return;
    }
    _movieArchiveId = movie->MovieArchiveId;
    _bindArchiveFlag = movie->BindArchiveFlag;
    _iconName = movie->IconName;
    _title = movie->Title;
    _caption = movie->Caption;
    _moviePath = movie->MoviePath;
    _isLandScape = movie->LandScape;
}

std::shared_ptr<ArchiveTheaterBoxData> ArchiveTheaterBoxData::Make(int movieId) {
    auto data = std::make_shared<ArchiveTheaterBoxData>(movieId);
    if (!data->IsEmpty()) {
        const std::weak_ptr<ArchiveTheaterBoxData> self = data;
        LoadArchivePicture(Format("{0}{1}.png", _movieIconPath, data->_iconName),
                           [self](std::shared_ptr<Sprite> sprite) {
                               if (const auto movie = self.lock()) {
                                   movie->_iconSprite = std::move(sprite);
                                   movie->OnIconArrived();
                               }
                           });
    }
    return data;
}

std::shared_ptr<ArchiveTheaterAdapter> ArchiveTheaterAdapter::Make() {
    std::shared_ptr<ArchiveTheaterAdapter> adapter(new ArchiveTheaterAdapter());
    adapter->Fetch();
    return adapter;
}

void ArchiveTheaterAdapter::Fetch() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    _isFinished = false;
    const std::weak_ptr<ArchiveTheaterAdapter> self = weak_from_this();
    main->NetworkManager()->GetArchiveProgress([self](const std::shared_ptr<ArchiveProgressResponse>& response) {
        if (const auto adapter = self.lock()) {
            adapter->OnProgress(response ? std::vector<int>(response->BindArchiveFlags) : std::vector<int>{});
        } else if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
            main->SetNowLoading(false);
        }
    });
}

void ArchiveTheaterAdapter::OnProgress(const std::vector<int>& flags) {
    if (const auto tables = ArchiveTables()) {
        const auto movies = UnlockedMovies(tables->ArchiveMovieMaster, flags);
        if (!movies.empty()) {
            Clear();
            for (const Row<ArchiveMovieMaster>& movie : movies) {
                Add(ArchiveTheaterBoxData::Make(movie->MovieArchiveId));
            }
        }
    }
    _isFinished = true;
    GameMainManager::Instance()->SetNowLoading(false);
}

void ArchiveTheaterAdapter::OnFailed() {
    Clear();
    _isFinished = true;
    GameMainManager::Instance()->SetNowLoading(false);
}

} // namespace Tamsel::Archive
