#pragma once

#include "masterdata/MasterGroup.h"
#include "util/instances/SingltonSafe.h"

namespace Tamsel {

class IMasterSource;
class MasterLoaderQueue;
class Worker;
struct MasterItem;

/// Owns the tables of game rules: keeps the device's copy up to date, loads it, and hands out its groups.
class MasterManager : public SingltonSafe<MasterManager> {
    DESCRIBED(MasterManager, Component);

public:
    MasterManager();
    ~MasterManager() override;

    /// The set that lookups read just now: the introduction's while that is active. Before the first load, and while
    /// the application quits, all its groups are null. Keep its groups, never the reference.
    static const MasterGroup& Current();

    /// Loading waits until there is one.
    void SetSource(std::shared_ptr<IMasterSource> source) { _source = std::move(source); }

    /// Starts to check, download and load. The set loaded before stays readable until the new one is complete.
    void Init();

    /// Init, after stopping whatever is under way.
    void Reload();

    /// Stops saving and loading, and counts as not loaded until the next Reload.
    void Dispose();

    /// Makes a finished set the loaded one.
    void Install(MasterGroup masters);
    bool IsMasterLoaded() const { return _isMasterLoaded; }

    /// The revision of the files on the device; 0 unless all are whole. In development mode it never matches any.
    int64_t Revision() const;
    void SetRevision(int64_t revision);

    /// Puts the small shipped set of the introduction's battle in front of the loaded one.
    void LoadIntroduction();
    void UnloadIntroduction() { _introductionMasters.reset(); }

    auto AbilityItem() const { return InUse().AbilityItem; }
    auto SkillItem() const { return InUse().SkillItem; }
    auto PCItem() const { return InUse().PCItem; }
    auto SkillTreeItem() const { return InUse().SkillTreeItem; }
    auto EnemyItem() const { return InUse().EnemyItem; }
    auto ItemsItem() const { return InUse().ItemsItem; }
    auto GachaItem() const { return InUse().GachaItem; }
    auto ScenarioMasterItems() const { return InUse().ScenarioMasterItems; }
    auto QuestMasterItems() const { return InUse().QuestMasterItems; }
    auto PanelMasterItems() const { return InUse().PanelMasterItems; }
    auto DefineMasterItems() const { return InUse().DefineMasterItems; }
    auto ProficiencyMasterItems() const { return InUse().ProficiencyMasterItems; }
    auto UserRankItems() const { return InUse().UserRankItems; }
    auto MissionMasterItems() const { return InUse().MissionMasterItems; }
    auto ShopItems() const { return InUse().ShopItems; }
    auto GroupMachinaItems() const { return InUse().GroupMachinaItems; }
    auto HelpMasterItems() const { return InUse().HelpMasterItems; }
    auto MultiMasterItems() const { return InUse().MultiMasterItems; }
    auto ArchiveMasterItems() const { return InUse().ArchiveMasterItems; }
    auto BattleMasterItems() const { return InUse().BattleMasterItems; }
    auto UIMasterItem() const { return InUse().UIMasterItem; }
    auto VoiceMasterItems() const { return InUse().VoiceMasterItems; }

private:
    using RecordCell = Cell<std::shared_ptr<const MasterItem>>;

    const MasterGroup& InUse() const { return _introductionMasters ? *_introductionMasters : _masters; }
    bool IsDevelopmentMode() const;
    void StopWorkers();

    Routine LoadMasters();
    Routine ObtainRecord(RecordCell record);
    Routine SaveRecord(std::shared_ptr<const MasterItem> record, Flag saved);
    Routine LoadGroups(Cell<MasterGroup> set, Flag isWhole);

    std::shared_ptr<IMasterSource> _source;
    bool _isMasterLoaded = false;
    MasterGroup _masters;
    std::optional<MasterGroup> _introductionMasters;
    RoutineHandle _loadRoutine;
    std::shared_ptr<Worker> _saveThread;
    std::shared_ptr<MasterLoaderQueue> _masterLoaderQueue;
    std::shared_ptr<Worker> _sweeper;
};

} // namespace Tamsel
