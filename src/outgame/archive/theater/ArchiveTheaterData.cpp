/*
 * Turns ids of the movie table into list entries. The adapter picks the rows that the given flags
 * unlock, and each one is read again by its id, copied into an entry and sent for its picture.
 * Without tables the list comes out empty.
 */
#include "outgame/archive/theater/ArchiveTheaterData.h"

#include "engine/format/Format.h"
#include "masterdata/table/RowSearch.h"
#include "masterdata/text/ArchiveMasterItem.h"
#include "outgame/archive/ArchiveLists.h"

namespace Tamsel::Archive {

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
    // An entry without a row has no icon name to build a path from, so no picture is asked for;
    // the caller still gets the empty entry, not null.
    if (!data->IsEmpty()) {
        LoadEntryPicture(data, Format("{0}{1}.png", _movieIconPath, data->_iconName));
    }
    return data;
}

std::shared_ptr<ArchiveTheaterAdapter> ArchiveTheaterAdapter::Make() {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<ArchiveTheaterAdapter> adapter(new ArchiveTheaterAdapter());
    adapter->Fetch();
    return adapter;
}

std::vector<ArchiveTheaterBoxDataPtr> ArchiveTheaterAdapter::Unlocked(const std::vector<int>& flags) const {
    std::vector<ArchiveTheaterBoxDataPtr> movies;
    if (const auto tables = ArchiveTables()) {
        for (const Row<ArchiveMovieMaster>& movie : UnlockedMovies(tables->ArchiveMovieMaster, flags)) {
            movies.push_back(ArchiveTheaterBoxData::Make(movie->MovieArchiveId));
        }
    }
    return movies;
}

} // namespace Tamsel::Archive
