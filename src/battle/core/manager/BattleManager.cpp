/*
 * Keeps the state of one battle and answers the questions other battle code asks about it. Ready
 * builds the party and the score from Param, and ReadyEnemy then fills the enemy group and the
 * enemy scores for the wave the score stands at. Round, turn and wave are read from the score and
 * not stored here. The score counts waves from 0 but the master rows count from 1, which is why
 * lookups add 1. Seeded draws advance one shared sequence, so the number of draws a method takes
 * matters as much as their result.
 */
#include "battle/core/manager/BattleManager.h"

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/score/ScoreCtrl.h"
#include "masterdata/table/RowSearch.h"

#include "battle/core/param/BattleParam.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/resources/BattleResources.h"
#include "battle/core/resources/MidBattlePictures.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/quest/WaveRows.h"
#include "sound/BgmManager.h"
#include "sound/events/AnimationPartyVoiceEventListenner.h"
#include "userdata/UserStatus.h"
#include "util/camera/CameraCtrl.h"
#include "util/random/RandomManager.h"

#include <bit>

namespace Tamsel::Battle {
namespace {

// A clip's line for the member whose turn it is goes to that member's character while a battle runs.
const bool rotationSpeakerGiven = (AnimationPartyVoiceEventListenner::SetRotationSpeaker([]() -> std::optional<int> {
                                       // The manager is looked up at each call, because the
                                       // registration runs during static initialisation, before a
                                       // battle exists.
                                       const Ref<BattleManager> battle = BattleManager::Instance();
                                       const auto member = battle ? battle->RotationMember() : nullptr;
                                       return member ? std::optional(member->CharacterId()) : std::nullopt;
                                   }),
                                   true);

} // namespace

DESCRIBE(BattleManager) {
    OPTIONAL_FIELDS(_mainCamera);
}

// These four are created once and not replaced afterwards, so the methods below use them without a
// null test.
BattleManager::BattleManager()
    : _score(std::make_shared<BattleScore>()), _party(std::make_shared<Party::PartyData>()),
      _enemys(std::make_shared<Combat::EnemyGroup>()), _pictures(std::make_shared<MidBattlePictures>()) {}

float BattleManager::GameSpeedCtrl::Scale() const {
    return Time::Scale();
}

void BattleManager::GameSpeedCtrl::SetScale(float scale) {
    Time::SetScale(scale);
    _defaultGameSpeed = scale;
}

void BattleManager::GameSpeedCtrl::TemporaryScale(float scale) const {
    Time::SetScale(scale);
}

// Undoes TemporaryScale: after SetScale(2) and TemporaryScale(0.1) the time scale returns to 2.
// The default starts at 0, so SetScale or SetDefaultGameSpeed has to come before the first Reset.
void BattleManager::GameSpeedCtrl::Reset() const {
    Time::SetScale(_defaultGameSpeed);
}

// The settings and the stored mode change before the event fires, so a listener that reads either
// one finds the new mode.
void BattleManager::PuzzleModeValue::SetValue(PuzzleMode mode) {
    if (const Ref<BattleSetting> setting = BattleSetting::Instance()) {
        setting->SetMode(mode);
        setting->FormatElemRatio(mode);
        setting->FormatTypeRatio(mode);
    }
    _mode = mode;
    OnModeChange(mode);
}

Rows<RefWaveMaster> BattleManager::Waves() {
    // The wave id is captured on the first call and kept in the filter. Quest must therefore be
    // set before that call, as a later change of quest does not reach these rows. Without a quest
    // the filter looks for id 0.
    if (!_waves) {
        const int waveId = Quest ? Quest->WaveId : 0;
        _waves = RowsWhere(MasterManager::Current().QuestMasterItems->Waves,
                           [waveId](const RefWaveMaster& wave) { return wave.WaveId == waveId; });
    }
    return *_waves;
}

int BattleManager::RoundId() const {
    return _score->TotalRound.Value();
}

int BattleManager::RotationId() const {
    return _score->RotationId();
}

std::shared_ptr<Party::PartyMember> BattleManager::RotationMember() const {
    return (*_party)[RotationId()];
}

int64_t BattleManager::MyUserID() const {
    const std::shared_ptr<UserStatus> status = UserStatus::Current();
    if (!status) {
        throw std::runtime_error("ユーザーデータの取得に失敗しました!!!");
    }
    return status->UserId;
}

bool BattleManager::IsTutorial() const {
    return Map && Map->MapType == MapType::Tutorial;
}

bool BattleManager::BossWave() const {
    const Row<WaveDetailMaster> detail = QuestMasterItemEx::GetWaveDetail(Quest, CurrentWave() + 1);
    return detail && detail->Boss != 0;
}

bool BattleManager::FinalWave() {
    // Takes the highest WaveCount, so the rows need no particular order. With waves 1 to 3 and a
    // score wave of 2, 3 >= 3 holds. Having no rows leaves 0, which makes any wave the final one.
    int last = 0;
    for (const Row<RefWaveMaster>& wave : Waves()) {
        last = std::max(last, wave->WaveCount);
    }
    return CurrentWave() + 1 >= last;
}

int BattleManager::CurrentWave() const {
    return _score->Wave.Value();
}

void BattleManager::SetIntroduction(bool on) {
    if (AssetBundleLoader) {
        // The old loader is disposed before its pointer is replaced, since nothing here could
        // reach it afterwards.
        AssetBundleLoader->Dispose();
    }
    if (on) {
        AssetBundleLoader = std::make_shared<IntroResourceManager>(Ref<Component>(this));
    } else {
        AssetBundleLoader = std::make_shared<ABResourceManager>();
    }
    IsIntroductionButtle = on;
}

void BattleManager::Ready() {
    // The engine's particles draw from the ordinary heap, so the battle sets no particle heap size of its own.
    if (!Param) {
        throw std::runtime_error("戦闘パラメータが設定されていません！");
    }
    // The party comes first, because the score is initialised from its members.
    _party->ApplyParty(Param->Members());
    _score->Init(*_party);
    if (_mainCamera) {
        _mainCamera->ResetMotion();
    }
}

void BattleManager::ReleaceResource() {
    _pictures->Release();
    for (const std::shared_ptr<Party::PartyMember>& member : _party->GetMembers()) {
        if (member) {
            member->Release();
        }
    }
}

void BattleManager::ReadyEnemy(const EnemySyncInfo* sync) {
    // Group and scores are emptied together and filled in the same loop, so both hold the same
    // enemies, added in table order.
    _enemys->Clear();
    EnemysScoreCtrl& scores = _score->EnemysScore();
    scores.Clear();
    const int wave = CurrentWave() + 1;
    int made = 0;
    for (const Row<RefWaveMaster>& row : Waves()) {
        if (row->WaveCount != wave) {
            continue;
        }
        const std::shared_ptr<Combat::EnemyMonster> enemy = Combat::EnemyMonster::Create(row->EnemyId, sync);
        _enemys->AddEnemy(enemy);
        scores.AddEnemy(enemy, sync);
        // A wave fields at most three enemies; further rows for it are ignored.
        if (++made == 3) {
            break;
        }
    }
    // Runs after the loop, when the enemies of the wave have all been registered.
    scores.ResetTarget();
}

void BattleManager::ResetEnemysScore() {
    _score->EnemysScore().ResetScore();
}

int BattleManager::GetMemberPosition(int index) const {
    const int count = _party->ActiveCount();
    // Adding count before subtracting keeps the dividend from going negative. With 4 active
    // members and a rotation id of 1, index 1 gives 0 and index 0 gives 3. A count of 0 is caught
    // first, as it would be the divisor.
    return count == 0 ? index : Math::Remainder(index + count - _score->GetRotationId(0), count);
}

int BattleManager::ConvertMemberToDispID(const std::shared_ptr<const Party::PartyMember>& member) {
    return member ? member->InPartyIndex() : -1;
}

// Collects the living members with the highest hate as bits of a mask, one bit per slot, and then
// draws one of them. Hate is compared after division by 10, so small differences count as a tie:
// 25, 28 and 10 become 2, 2 and 1, and the first two share the draw. The mask limits the party to
// 32 slots.
std::shared_ptr<Party::PartyMember> BattleManager::GetRandomActiveMember() const {
    uint32_t marks = 0;
    std::optional<int> best;
    for (int slot = _party->Count() - 1; slot >= 0; --slot) {
        const std::shared_ptr<Party::PartyMember> member = (*_party)[slot];
        const std::shared_ptr<MemberScore> score = member ? _score->GetScore(member) : nullptr;
        if (!score || score->IsDeath()) {
            continue;
        }
        const int hate = Math::Divide(BuffReads::EfficacyValue(score->Buff, BuffAffect::Hate), 10);
        if (!best || hate > *best) {
            // A higher value discards the slots marked so far, while an equal one joins them
            // below.
            marks = 1u << slot;
            best = hate;
        } else if (hate == *best) {
            marks |= 1u << slot;
        }
    }
    // Returns without a draw, so the seeded sequence does not move when no member qualifies.
    if (marks == 0) {
        return RotationMember();
    }
    int pick = GetSyncRandom(std::popcount(marks));
    for (int slot = 0; slot < 32; ++slot) {
        // pick drops only on marked slots, because the right side of && is skipped for the others.
        // With slots 0, 1 and 3 marked, a pick of 2 ends at slot 3.
        if ((marks & (1u << slot)) != 0 && pick-- == 0) {
            return (*_party)[slot];
        }
    }
    return RotationMember();
}

std::shared_ptr<Combat::EnemyMonster> BattleManager::GetRandomEnemy(bool ignoreHate) const {
    std::vector<std::shared_ptr<Combat::EnemyMonster>> candidates =
        _score->EnemysScore().GetTargetNominates(ignoreHate);
    // Nulls go before the draw, so that the range matches what can be returned. An empty list
    // returns null and takes no draw.
    std::erase(candidates, nullptr);
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[static_cast<size_t>(GetSyncRandom(static_cast<int>(candidates.size())))];
}

std::shared_ptr<Combat::EnemyMonster> BattleManager::GetTargetEnemy(const std::shared_ptr<Combat::EnemyMonster>& enemy,
                                                                    bool ignoreHate) const {
    std::vector<std::shared_ptr<Combat::EnemyMonster>> candidates =
        _score->EnemysScore().GetTargetNominates(ignoreHate);
    std::erase(candidates, nullptr);
    if (candidates.empty()) {
        return nullptr;
    }
    // Keeps the requested enemy as long as it is among the nominees and otherwise falls back to
    // the first. No random value is used.
    return std::ranges::find(candidates, enemy) != candidates.end() ? enemy : candidates.front();
}

std::shared_ptr<Combat::EnemyMonster> BattleManager::FindEnemyFromCharaID(int charaID, int omitUniqueID) const {
    for (const std::shared_ptr<Combat::EnemyMonster>& enemy : _enemys->GetMonsters()) {
        // Several enemies may share an EnemyId; omitUniqueID lets a caller look for another one of
        // the same kind. The first living match in group order wins.
        if (enemy->EnemyId() == charaID && enemy->UniqueID != omitUniqueID && !_score->EnemysScore().IsDead(enemy)) {
            return enemy;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Combat::EnemyMonster>> BattleManager::GetActiveEnemys() const {
    std::vector<std::shared_ptr<Combat::EnemyMonster>> enemies;
    for (const std::shared_ptr<Combat::EnemyMonster>& enemy : _enemys->GetMonsters()) {
        if (!_score->EnemysScore().IsDead(enemy)) {
            enemies.push_back(enemy);
        }
    }
    return enemies;
}

std::vector<std::shared_ptr<Party::PartyMember>> BattleManager::GetActiveMembers() const {
    std::vector<std::shared_ptr<Party::PartyMember>> members;
    // Takes the leading slots up to ActiveCount, so it relies on the active members standing at
    // the front of the party.
    for (int slot = 0; slot < _party->ActiveCount(); ++slot) {
        members.push_back((*_party)[slot]);
    }
    return members;
}

void BattleManager::PlayBgmWave(int waveId, int waveCount) const {
    const Ref<BgmManager> bgm = BgmManager::Instance();
    if (!bgm) {
        return;
    }
    if (IsIntroductionButtle) {
        bgm->Play(IntroBattleBgmCueSheetName, "BGM_Donyu_BTL_01", true);
        return;
    }
    // This name is played when no row matches. waveCount is compared directly with the rows, so
    // callers pass it counted from 1.
    std::string cue = "NONE";
    if (const QuestMasterItem* quests = MasterManager::Current().QuestMasterItems.get()) {
        const Row<SoundWaveMaster> row = FirstRow(quests->SoundWaves, [&](const SoundWaveMaster& sound) {
            return sound.WaveId == waveId && sound.WaveCount == waveCount;
        });
        if (row) {
            cue = row->CueName;
        }
    }
    bgm->PlayBattle(cue);
}

void BattleManager::PlayBgmFever() const {
    const Ref<BgmManager> bgm = BgmManager::Instance();
    if (!bgm) {
        return;
    }
    if (IsIntroductionButtle) {
        bgm->Play(IntroBattleBgmCueSheetName, "BGM_fever", false);
        return;
    }
    std::string cue = "BGM_fever";
    if (const QuestMasterItem* quests = MasterManager::Current().QuestMasterItems.get(); quests && Quest) {
        const int waveCount = CurrentWave() + 1;
        const Row<SoundWaveMaster> row = FirstRow(quests->SoundWaves, [&](const SoundWaveMaster& sound) {
            return sound.WaveId == Quest->WaveId && sound.WaveCount == waveCount;
        });
        // A row without a fever cue of its own keeps the default, as does a missing row or quest.
        if (row && !row->FeverCueName.empty()) {
            cue = row->FeverCueName;
        }
    }
    bgm->PlayBattleFever(cue);
}

int BattleManager::GetSyncRandom(int range) {
    return ScaleSyncRandom(RandomManager::Instance()->GetSyncRandom(), range);
}

int BattleManager::ScaleSyncRandom(int r, int range) {
    // Dividing by Range + 1 keeps the exact quotient below 1. A quotient of 0.5 with a range of 4
    // gives 2, and the highest result is 3.
    const auto q = static_cast<float>(static_cast<double>(r) / (static_cast<double>(RandomManager::Range) + 1));
    const auto result = static_cast<int>(std::floor(static_cast<float>(range) * q));
    // In single precision the quotient can round up to 1, and callers index with the result.
    return range > 0 ? std::min(result, range - 1) : 0;
}

float BattleManager::GetSyncRandom() {
    const int r = RandomManager::Instance()->GetSyncRandom();
    // Divides by Range itself, so unlike the integer draw this one can reach 1. It also takes one
    // value of the seeded sequence.
    return static_cast<float>(static_cast<double>(r) / RandomManager::Range);
}

float BattleManager::GetRandom() {
    const int r = RandomManager::Instance()->GetRandom();
    return static_cast<float>(r) / static_cast<float>(RandomManager::Range);
}

void BattleManager::DestoryObject() {
    // Drops the mode listeners first, so a mode change during the remaining teardown reaches none
    // of them.
    _mode.Dispose();
    if (AssetBundleLoader) {
        AssetBundleLoader->Dispose();
    }
    _score->Dispose();
}

} // namespace Tamsel::Battle
