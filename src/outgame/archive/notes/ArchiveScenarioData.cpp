/*
 * Supplies the story notes with their data: the note rows with their pictures, the unlocked notes
 * of a tab, and the staff character drawn for it. An adapter turns unlocked flags into box data,
 * each copied from its table row and then asked for its picture. The staff data copies its texts
 * at once, but its skeleton comes through a callback that may run later. Each loaded skeleton is
 * matched by an unload with the same character and costume, which is why those two ids are kept
 * beside it.
 */
#include "outgame/archive/notes/ArchiveScenarioData.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/home/UIMasterItem.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/table/RowSearch.h"
#include "masterdata/text/ArchiveMasterItem.h"
#include "outgame/archive/ArchiveLists.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Archive {

namespace {

constexpr char StaffBone[] = "Pos1";

} // namespace

// Tab, note id and flag must all match one row. Without tables or a match the fields keep their
// defaults, which IsEmpty reports. Only the row is copied here; Make asks for the picture, since
// LoadEntryPicture is given the shared pointer.
ArchiveScenarioBoxData::ArchiveScenarioBoxData(uint8_t tab, int noteId, int flag) {
    const auto tables = ArchiveTables();
    if (!tables) {
        return;
    }
    const auto row = std::ranges::find_if(tables->ArchiveNoteMaster, [&](const Row<ArchiveNoteMaster>& note) {
        return note->TabId == tab && note->NoteArchiveId == noteId && note->BindArchiveFlag == flag;
    });
    if (row == tables->ArchiveNoteMaster.end()) {
        return;
    }
    const ArchiveNoteMaster& note = **row;
    _tabId = note.TabId;
    _noteArchiveId = note.NoteArchiveId;
    _bindArchiveFlag = note.BindArchiveFlag;
    _iconName = note.IconName;
    _title = note.Title;
    _caption = note.Caption;
    _prefabPath = note.PrefabPath;
}

std::shared_ptr<ArchiveScenarioBoxData> ArchiveScenarioBoxData::Make(uint8_t tab, int noteId, int flag) {
    auto data = std::make_shared<ArchiveScenarioBoxData>(tab, noteId, flag);
    if (!data->IsEmpty()) {
        // For the Person tab, an icon named "abc" gives
        // "Assets/AssetBundles/Archive/Note/Person/abc.png".
        LoadEntryPicture(data, Format("{0}{1}.png", FolderOf(data->_tabId), data->_iconName));
    }
    return data;
}

std::string ArchiveScenarioBoxData::FolderOf(uint8_t tab) {
    switch (static_cast<ArchiveScenarioTab>(tab)) {
    case ArchiveScenarioTab::Person:
        return _personIconPath;
    case ArchiveScenarioTab::Belongings:
        return _belongingsIconPath;
    case ArchiveScenarioTab::Enemy:
        return _enemyIconPath;
    // Places and any tab number without a case of its own share this folder.
    default:
        return _placeIconPath;
    }
}

std::shared_ptr<ArchiveScenarioAdapter> ArchiveScenarioAdapter::Make(uint8_t tab) {
    // The constructor is private, so std::make_shared cannot reach it. Fetch runs only once a
    // shared pointer owns the adapter.
    std::shared_ptr<ArchiveScenarioAdapter> adapter(new ArchiveScenarioAdapter(tab));
    adapter->Fetch();
    return adapter;
}

std::vector<ArchiveScenarioBoxDataPtr> ArchiveScenarioAdapter::Unlocked(const std::vector<int>& flags) const {
    std::vector<ArchiveScenarioBoxDataPtr> notes;
    if (const auto tables = ArchiveTables()) {
        for (const Row<ArchiveNoteMaster>& note : UnlockedNotes(tables->ArchiveNoteMaster, flags, _tab)) {
            // Make looks the row up again by its three keys and asks for the picture, so building
            // the list starts the picture loading for its notes.
            notes.push_back(ArchiveScenarioBoxData::Make(_tab, note->NoteArchiveId, note->BindArchiveFlag));
        }
    }
    return notes;
}

std::shared_ptr<ArchiveScenarioStaffData> ArchiveScenarioStaffData::Make(uint8_t tab) {
    auto data = std::make_shared<ArchiveScenarioStaffData>();
    const auto tables = ArchiveTables();
    const std::vector<Row<ArchiveNoteStaffMaster>> rows =
        tables ? StaffRowsOf(tables->ArchiveNoteStaffMaster, tab) : std::vector<Row<ArchiveNoteStaffMaster>>{};
    if (rows.empty()) {
        return data;
    }
    // The ratios are weights and need not add up to 100: rows of 5, 3 and 2 give a total of 10,
    // which bounds the number drawn for StaffRowAt.
    int total = 0;
    for (const Row<ArchiveNoteStaffMaster>& row : rows) {
        total += row->Ratio;
    }
    const Row<ArchiveNoteStaffMaster> staff = StaffRowAt(rows, Random::Range(1, total));
    if (!staff) {
        return data;
    }
    data->_message = staff->Message;
    data->_animationName = staff->Animation;
    if (const auto character = MasterDataManager::Instance().PCMaster()[staff->CharaId]) {
        data->_charaName = character->Name;
    } else if (const auto people = MasterManager::Current().UIMasterItem) {
        // One of the game's own staff, who is no playable character, goes by the name of the staff table.
        if (const auto member = FirstRow(people->HomeUIStaffMaster, &HomeUIStaffMaster::StaffId, staff->CharaId)) {
            data->_charaName = member->Name;
        }
    }
    // The object must already be owned by a shared pointer here, because LoadSpine relies on
    // weak_from_this.
    data->LoadSpine(staff->CharaId, staff->DressId);
    return data;
}

// Does nothing if this very figure is already loaded. Otherwise the old one is released first, and
// the ids stay 0 until the new skeleton arrives.
void ArchiveScenarioStaffData::LoadSpine(int charaId, uint8_t dressId) {
    if (_spine && _charaId == charaId && _dressId == dressId) {
        return;
    }
    UnLoadSpine();
    // A weak pointer lets the data be destroyed while the load is under way; a shared one would
    // keep it alive until the callback is dropped.
    const std::weak_ptr<ArchiveScenarioStaffData> self = weak_from_this();
    const auto arrived = [self, charaId, dressId](const Ref<Skeleton>& source) {
        const auto staff = self.lock();
        if (!staff) {
            // The owner is gone and its destructor had no skeleton to release, so this load is
            // given back here.
            MasterDataManager::Instance().PCMaster().UnloadSpine(charaId, dressId);
            return;
        }
        if (!source) {
            return;
        }
        // Another request may have arrived in the meantime, and its figure must go before _spine
        // is overwritten. The ids are set afterwards because UnLoadSpine zeroes them.
        staff->UnLoadSpine();
        staff->_charaId = charaId;
        staff->_dressId = dressId;
        staff->_spine = Instantiate(source);
        staff->_bone = staff->_spine->FindBone(StaffBone);
        if (staff->OnSpineArrived) {
            staff->OnSpineArrived();
        }
    };
    MasterDataManager::Instance().PCMaster().LoadSpine(charaId, dressId, arrived);
}

// Can be called repeatedly: without a skeleton it returns at once, so the destructor may follow an
// explicit call. The ids are cleared last because UnloadSpine needs them to name what was loaded.
void ArchiveScenarioStaffData::UnLoadSpine() {
    if (!_spine) {
        return;
    }
    MasterDataManager::Instance().PCMaster().UnloadSpine(_charaId, _dressId);
    ComponentEx::DestroyNode(_spine);
    _spine = nullptr;
    _bone = nullptr;
    _charaId = 0;
    _dressId = 0;
}

} // namespace Tamsel::Archive
