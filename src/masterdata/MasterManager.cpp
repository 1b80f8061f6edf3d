/*
 * Brings the master tables to the device and into memory, then swaps them in as one set. Init
 * starts LoadMasters, which obtains a record, saves it if its revision is new, and loads the
 * groups from the saved files. Decoding, saving and parsing run on workers, while the routines
 * wait for them frame by frame. Results travel through cells and flags whose copies share one
 * value, so callbacks, workers and routines can all hold them. The introduction's set lies in
 * front of the loaded one until it is unloaded, which Init also does.
 */
#include "masterdata/MasterManager.h"

#include "framework/settings/Deployment.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/format/DateTime.h"
#include "engine/host/Device.h"
#include "engine/reflect/Describe.h"
#include "masterdata/battle/BattleMasterItem.h"
#include "masterdata/battle/PanelMasterItem.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/loading/IMasterSource.h"
#include "masterdata/loading/MasterFiles.h"
#include "masterdata/loading/MasterItemEx.h"
#include "masterdata/loading/MasterLoaderQueue.h"
#include "masterdata/loading/PackedMasters.h"
#include "masterdata/loading/Worker.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/skill/EnemySkillMasterItem.h"

namespace Tamsel {
namespace {

std::string ShippedBytes(const char* path) {
    const auto asset = Resources::Load<TextAsset>(path);
    return asset ? asset->Text() : "";
}

} // namespace

DESCRIBE(MasterManager) {
    // Made on first use.
    type.AddedByCode();
}

MasterManager::MasterManager() = default;

MasterManager::~MasterManager() {
    StopWorkers();
}

const MasterGroup& MasterManager::Current() {
    // Static, so that the returned reference stays valid when there is no manager.
    static const MasterGroup none;
    const Ref<MasterManager> manager = Instance();
    return manager ? manager->InUse() : none;
}

void MasterManager::Init() {
    Log::Info("Master Init Start");
    _isMasterLoaded = false;
    UnloadIntroduction();
    _loadRoutine = StartRoutine(LoadMasters());
}

void MasterManager::Reload() {
    // The routine has to stop before its workers: it could otherwise take a save that was cut
    // short for a failed one and report it.
    _loadRoutine.Stop();
    StopWorkers();
    Init();
}

void MasterManager::Dispose() {
    _isMasterLoaded = false;
    StopWorkers();
}

void MasterManager::StopWorkers() {
    if (_saveThread) {
        _saveThread->Abort();
    }
    if (_masterLoaderQueue) {
        _masterLoaderQueue->Abort();
    }
}

// The exchange happens in the capture, on the calling thread, so the new set is in place before
// the worker starts. The worker only lets go of the old one, and a group that somebody still holds
// outlives it.
void MasterManager::Install(MasterGroup masters) {
    // Freeing a large set row by row would cost a frame or two.
    _sweeper = std::make_shared<Worker>(
        [previous = std::exchange(_masters, std::move(masters))](std::stop_token) mutable { previous = {}; });
    _isMasterLoaded = true;
}

bool MasterManager::IsDevelopmentMode() const {
    return _source && _source->IsUseLocalDb();
}

int64_t MasterManager::Revision() const {
    return IsDevelopmentMode() ? DateTime::Now().Ticks() : MasterFiles::ReadRevision();
}

void MasterManager::SetRevision(int64_t revision) {
    if (!IsDevelopmentMode()) {
        MasterFiles::WriteRevision(revision);
    }
}

void MasterManager::LoadIntroduction() {
    Log::Info("Introduction Master Load Start");
    const auto record = MasterItem::Decode(ShippedBytes(PackedMasters::IntroductionAsset));
    // Thrown before anything is assigned, so a failure leaves the sets as they were.
    if (!record) {
        throw std::runtime_error(fmt::format("{} is missing or damaged", PackedMasters::IntroductionAsset));
    }
    // Only five groups are filled. While this set is in front, the others read as null even if the
    // loaded set has them.
    MasterGroup set;
    set.PCItem = MasterItemEx::CombineMasterData<PCMasterItem>(*record);
    set.QuestMasterItems = MasterItemEx::CombineMasterData<QuestMasterItem>(*record);
    set.PanelMasterItems = MasterItemEx::CombineMasterData<PanelMasterItem>(*record);
    set.BattleMasterItems = MasterItemEx::CombineMasterData<BattleMasterItem>(*record);
    // Kept non-const until the enemy skills are attached; the set then holds it as const.
    const auto enemies = MasterItemEx::CombineMasterData<EnemyMasterItem>(*record);
    enemies->SetSkillMaster(MasterItemEx::CombineMasterData<EnemySkillMasterItem>(*record));
    set.EnemyItem = enemies;
    _introductionMasters = std::move(set);
}

Routine MasterManager::LoadMasters() {
    co_await Until(&Device::IsStartUpLogoFinished);
    Log::Info("GetMasterData");
    // The source may be set after Init. From here on it is used without a null check.
    co_await Until([this] { return _source && _source->IsLogined(); });

    const Cell<MasterGroup> set;
    // At most two passes. Say the device has damaged files of revision 7 and the server has
    // nothing newer: the first pass finds them broken and sets the revision to 0, and the second
    // asks again with 0.
    for (bool mayDownloadAgain = true;; mayDownloadAgain = false) {
        const RecordCell record;
        co_await ObtainRecord(record);

        // An unchanged master comes back as a record with the device's own revision, so it is not
        // new and saving is skipped. With 7 on the device, a record of 8 is saved first.
        const bool isNew = *record && (*record)->Revision != Revision();
        const Flag saved;
        if (isNew) {
            co_await SaveRecord(*record, saved);
        }
        if (!*record) {
            _source->ReportFailure();
            co_return;
        }
        if (isNew && !saved) {
            _source->ReportStoreFailure();
            co_return;
        }

        const Flag isWhole;
        co_await LoadGroups(set, isWhole);
        if (!isWhole) {
            // Outlasts this run: if the loop gives up, the next start asks with 0 again.
            SetRevision(0);
        }
        // Files that were damaged while they lay on the device are mended by one more download.
        if (isWhole || isNew || !mayDownloadAgain) {
            break;
        }
    }

    _saveThread = nullptr;
    _masterLoaderQueue = nullptr;
    // Also reached with an incomplete set, when a fresh download did not load whole. Groups that
    // were not installed are null.
    Install(std::move(*set));
    Log::Info("Master Loaded");
}

// Leaves `record` null when the bytes are no record. While a request fails it waits: the API client deals with that.
Routine MasterManager::ObtainRecord(RecordCell record) {
    const Cell<std::optional<std::string>> bytes;
    if (IsDevelopmentMode()) {
        bytes.Set(ShippedBytes(PackedMasters::DevelopmentAsset));
    } else {
        // Needs three states: no answer yet, clean and dirty. The callback holds its own copy of
        // the cell, so a late answer still has somewhere to go after the routine has stopped.
        const Cell<std::optional<bool>> isDirty;
        _source->GetMasterData_DownloadIfNeed(Revision(), [isDirty](bool answer) { isDirty.Set(answer); });
        co_await Until([&] { return isDirty->has_value(); });
        if (!**isDirty) {
            record.Set(std::make_shared<MasterItem>(MasterItem{.Revision = Revision()}));
            co_return;
        }
        _source->GetMasterData([bytes](std::string body) { bytes.Set(std::move(body)); });
        co_await Until([&] { return bytes->has_value(); });
    }

    // A server's record may not expand beyond what the deployment allows; the shipped ones are trusted.
    const size_t largest =
        IsDevelopmentMode()
            ? SIZE_MAX
            : static_cast<size_t>(std::max<int64_t>(0, KestroFW::Deployment::Current().largestMasterRecord));
    // The body is moved into the worker, so `bytes` is spent from here on. The limit was raised to
    // at least 0 before its cast, because -1 would become a huge size_t.
    const Worker decoder([record, largest, body = std::move(**bytes)](std::stop_token) {
        record.Set(MasterItem::Decode(body, largest));
    });
    co_await Until([&] { return decoder.IsDone(); });
}

// No revision is stored while the files are a mixture of old and new, so a save that is cut short is simply redone.
Routine MasterManager::SaveRecord(std::shared_ptr<const MasterItem> record, Flag saved) {
    const bool storesRevision = !IsDevelopmentMode();
    const auto writer = std::make_shared<Worker>([record, saved, storesRevision](std::stop_token stop) {
        const auto store = [&](int64_t revision) { return !storesRevision || MasterFiles::WriteRevision(revision); };
        const auto write = [&](const MasterGroupType& type) {
            return !stop.stop_requested() && MasterItemEx::CombineJsonAndSaveToLocal(type, *record);
        };
        // The order matters, and && ends it at the first failure. Going from 7 to 8 stores 0,
        // writes the groups, then stores 8; a stop after the third group leaves 0 stored and
        // `saved` false.
        saved.Set(store(0) && std::ranges::all_of(MasterGroupType::All(), write) && store(record->Revision));
    });
    _saveThread = writer;
    co_await Until([&] { return writer->IsDone(); });
}

Routine MasterManager::LoadGroups(Cell<MasterGroup> set, Flag isWhole) {
    Log::Info("Master Load Start");
    // Drops what an earlier pass installed, so that two passes never mix.
    set.Set({});
    const Cell<size_t> loadedCount;
    const auto queue = std::make_shared<MasterLoaderQueue>();
    // All the files are read and parsed one after another on one thread, while the groups that are ready are indexed
    // in the queue's order, as many in a frame as its share of time allows.
    std::vector<const MasterGroupType*> types;
    for (const MasterGroupType& type : MasterGroupType::All()) {
        // The address is kept beyond the loop, so All() must hand out a lasting collection, not a
        // temporary.
        types.push_back(&type);
    }
    const auto reader = std::make_shared<MasterReader>(std::move(types));
    for (const MasterGroupType& type : MasterGroupType::All()) {
        const auto install = [&type, set, loadedCount](const auto& group) {
            type.install(*set, group);
            ++*loadedCount;
        };
        queue->Enqueue(std::make_shared<MasterLoader>(type, install, reader));
    }
    // Kept in the member so that StopWorkers can abort it.
    _masterLoaderQueue = queue;
    co_await queue->LoadAsync();
    isWhole.Set(*loadedCount == MasterGroupType::All().size());
}

} // namespace Tamsel
