#pragma once

#include "masterdata/enums/StoryEnums.h"
#include "outgame/archive/ArchiveEntries.h"

namespace Engine {
class Bone;
class Skeleton;
class Sprite;
} // namespace Engine

namespace Tamsel::Archive {

/// One story note of a list: its row of the note table, and its picture once it has arrived.
class ArchiveScenarioBoxData : public std::enable_shared_from_this<ArchiveScenarioBoxData> {
public:
    /// Loads the picture at once. A note that has no such row stays empty.
    ArchiveScenarioBoxData(uint8_t tab, int noteId, int flag);

    static std::shared_ptr<ArchiveScenarioBoxData> Make(uint8_t tab, int noteId, int flag);

    /// Where the pictures of a tab lie.
    static std::string FolderOf(uint8_t tab);

    bool IsEmpty() const { return _title.empty() && _noteArchiveId == 0; }

    uint8_t _tabId = 0;
    int _noteArchiveId = 0;
    int _bindArchiveFlag = 0;
    std::string _iconName;
    std::string _title;
    std::string _caption;
    /// Carried, but not shown.
    std::string _prefabPath;
    std::shared_ptr<Sprite> _iconSprite;
    /// Fires when the picture arrives, so that a cell that was drawn without it can show it.
    Event<> OnIconArrived;

    static constexpr const char* _personIconPath = "Assets/AssetBundles/Archive/Note/Person/";
    static constexpr const char* _belongingsIconPath = "Assets/AssetBundles/Archive/Note/Belongings/";
    static constexpr const char* _enemyIconPath = "Assets/AssetBundles/Archive/Note/Enemy/";
    static constexpr const char* _placeIconPath = "Assets/AssetBundles/Archive/Note/Place/";
};

using ArchiveScenarioBoxDataPtr = std::shared_ptr<ArchiveScenarioBoxData>;

/// The unlocked notes of one tab, asked of the server when it is made.
class ArchiveScenarioAdapter final : public ArchiveProgressAdapter<ArchiveScenarioBoxDataPtr> {
public:
    static std::shared_ptr<ArchiveScenarioAdapter> Make(uint8_t tab);

private:
    explicit ArchiveScenarioAdapter(uint8_t tab) : _tab(tab) {}
    std::vector<ArchiveScenarioBoxDataPtr> Unlocked(const std::vector<int>& flags) const override;

    uint8_t _tab = 0;
};

/// The list of one tab's notes.
class ArchiveScenarioBoxList {
public:
    explicit ArchiveScenarioBoxList(uint8_t tab) : _adapter(ArchiveScenarioAdapter::Make(tab)) {}

    const std::shared_ptr<ArchiveScenarioAdapter>& Adapter() const { return _adapter; }

private:
    std::shared_ptr<ArchiveScenarioAdapter> _adapter;
};

/// The staff character who stands beside a tab's notes, drawn by the weights of the tab's staff rows.
class ArchiveScenarioStaffData : public std::enable_shared_from_this<ArchiveScenarioStaffData> {
public:
    /// Draws the row and asks for the skeleton. A tab without staff rows leaves it empty.
    static std::shared_ptr<ArchiveScenarioStaffData> Make(uint8_t tab);

    ArchiveScenarioStaffData() = default;
    ~ArchiveScenarioStaffData() { UnLoadSpine(); }
    ArchiveScenarioStaffData(const ArchiveScenarioStaffData&) = delete;
    ArchiveScenarioStaffData& operator=(const ArchiveScenarioStaffData&) = delete;

    void LoadSpine(int charaId, uint8_t dressId);
    void UnLoadSpine();

    Ref<Skeleton> _spine;
    Ref<const Bone> _bone;
    int _charaId = 0;
    uint8_t _dressId = 0;
    std::string _charaName;
    std::string _message;
    std::string _animationName;
    /// Runs when a skeleton arrives after it was asked for, so that it can be placed then.
    Action<> OnSpineArrived;
};

} // namespace Tamsel::Archive
