#pragma once

#include "outgame/archive/ArchiveEntries.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Tamsel::Archive {

/// One movie of the theater: its row of the movie table, and its picture once it has arrived.
class ArchiveTheaterBoxData : public std::enable_shared_from_this<ArchiveTheaterBoxData> {
public:
    /// Copies the first row with that id; an id without a row leaves it empty.
    explicit ArchiveTheaterBoxData(int movieId);

    /// Loads the picture at once.
    static std::shared_ptr<ArchiveTheaterBoxData> Make(int movieId);

    bool IsEmpty() const { return _movieArchiveId == 0; }

    int _movieArchiveId = 0;
    int _bindArchiveFlag = 0;
    std::string _iconName;
    std::string _title;
    std::string _caption;
    std::string _moviePath;
    bool _isLandScape = false;
    std::shared_ptr<Sprite> _iconSprite;
    /// Fires when the picture arrives, so that a cell that was drawn without it can show it.
    Event<> OnIconArrived;

    static constexpr const char* _movieIconPath = "Assets/AssetBundles/Archive/Theater/";
};

using ArchiveTheaterBoxDataPtr = std::shared_ptr<ArchiveTheaterBoxData>;

/// The unlocked movies, asked of the server when it is made.
class ArchiveTheaterAdapter final : public ArchiveProgressAdapter<ArchiveTheaterBoxDataPtr> {
public:
    static std::shared_ptr<ArchiveTheaterAdapter> Make();

private:
    ArchiveTheaterAdapter() = default;
    std::vector<ArchiveTheaterBoxDataPtr> Unlocked(const std::vector<int>& flags) const override;
};

/// The list of the theater's movies.
class ArchiveTheaterBoxList {
public:
    ArchiveTheaterBoxList() : _adapter(ArchiveTheaterAdapter::Make()) {}

    const std::shared_ptr<ArchiveTheaterAdapter>& Adapter() const { return _adapter; }

private:
    std::shared_ptr<ArchiveTheaterAdapter> _adapter;
};

} // namespace Tamsel::Archive
