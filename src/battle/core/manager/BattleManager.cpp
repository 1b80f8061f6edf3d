#include "battle/core/manager/BattleManager.h"

#include "app/main/GameMainManager.h"
#include "battle/core/resources/BattleResources.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "sound/BgmManager.h"
#include "userdata/UserData.h"
#include "util/camera/CameraCtrl.h"
#include "util/random/RandomManager.h"

namespace Tamsel::Battle {

DESCRIBE(BattleManager) {
    OPTIONAL_FIELDS(_mainCamera);
}

// TODO(battle/core/score): make the score, the party and its buffs in the constructor once they are built.
// TODO(battle/combat): make the enemy group in the constructor.
BattleManager::BattleManager() = default;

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

void BattleManager::GameSpeedCtrl::Reset() const {
    Time::SetScale(_defaultGameSpeed);
}

void BattleManager::PuzzleModeValue::SetValue(PuzzleMode mode) {
    // TODO(battle/core/settings): BattleSetting.SetMode, then FormatElemRatio and FormatTypeRatio with the mode.
    _mode = mode;
    OnModeChange(mode);
}

Rows<RefWaveMaster> BattleManager::Waves() {
    if (!_waves) {
        const int waveId = Quest ? Quest->WaveId : 0;
        _waves = RowsWhere(MasterManager::Current().QuestMasterItems->Waves,
                           [waveId](const RefWaveMaster& wave) { return wave.WaveId == waveId; });
    }
    return *_waves;
}

int BattleManager::RoundId() const {
    // TODO(battle/core/score): the score's TotalRound.
    return 0;
}

int BattleManager::RotationId() const {
    // TODO(battle/core/score): the score's RotationId.
    return 0;
}

std::shared_ptr<Party::PartyMember> BattleManager::RotationMember() const {
    // TODO(battle/core/party): the party member in slot RotationId.
    return nullptr;
}

int64_t BattleManager::MyUserID() const {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (!main || !main->UserData()) {
        throw std::runtime_error("ユーザーデータの取得に失敗しました!!!");
    }
    return main->UserData()->UserId;
}

bool BattleManager::IsTutorial() const {
    return Map && Map->MapType == MapType::Tutorial;
}

bool BattleManager::BossWave() const {
    const Row<WaveDetailMaster> detail = QuestMasterItemEx::GetWaveDetail(Quest, CurrentWave() + 1);
    return detail && detail->Boss != 0;
}

bool BattleManager::FinalWave() {
    int last = 0;
    for (const Row<RefWaveMaster>& wave : Waves()) {
        last = std::max(last, wave->WaveCount);
    }
    return CurrentWave() + 1 >= last;
}

int BattleManager::CurrentWave() const {
    // TODO(battle/core/score): the score's Wave.
    return 0;
}

void BattleManager::SetIntroduction(bool on) {
    if (AssetBundleLoader) {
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
    // TODO(engine): the particle runtime's heap size of 32 MiB, once the engine has a particle runtime with a heap.
    if (!Param) {
        throw std::runtime_error("戦闘パラメータが設定されていません！");
    }
    // TODO(battle/core/party): PartyData.ApplyParty with Param->Members().
    // TODO(battle/core/score): BattleScore.Init with the party.
    if (_mainCamera) {
        _mainCamera->ResetMotion();
    }
}

void BattleManager::ReleaceResource() {
    // TODO(battle/core/party): Release on every member of the party.
}

void BattleManager::ReadyEnemy(const std::shared_ptr<const Response::BattleResponseBase>& /*sync*/) {
    // TODO(battle/combat): empty the enemy group and the enemy score table, create the first three enemies of the
    // wave's rows with EnemyMonster.Create, add each to the group and the score table, then ResetTarget.
}

void BattleManager::ResetEnemysScore() {
    // TODO(battle/core/score): EnemysScore.ResetScore.
}

int BattleManager::GetMemberPosition(int index) const {
    // TODO(battle/core/party): (index + ActiveCount - the score's rotation id of position 0) mod ActiveCount.
    return index;
}

int BattleManager::ConvertMemberToDispID(const std::shared_ptr<const Party::PartyMember>& member) {
    // TODO(battle/core/party): the member's InPartyIndex.
    return member ? 0 : -1;
}

std::shared_ptr<Party::PartyMember> BattleManager::GetRandomActiveMember() const {
    // TODO(battle/core/party): the members who draw the most hate, one drawn with GetSyncRandom.
    return RotationMember();
}

std::shared_ptr<Combat::EnemyMonster> BattleManager::GetRandomEnemy(bool /*ignoreHate*/) const {
    // TODO(battle/core/score): a candidate of GetTargetNominates drawn with GetSyncRandom.
    return nullptr;
}

std::shared_ptr<Combat::EnemyMonster>
BattleManager::GetTargetEnemy(const std::shared_ptr<Combat::EnemyMonster>& /*enemy*/, bool /*ignoreHate*/) const {
    // TODO(battle/core/score): the enemy itself when it is a candidate, else the first candidate.
    return nullptr;
}

std::shared_ptr<Combat::EnemyMonster> BattleManager::FindEnemyFromCharaID(int /*charaID*/, int /*omitUniqueID*/) const {
    // TODO(battle/combat): the first living enemy of the group with that enemy id and another unique id.
    return nullptr;
}

std::vector<std::shared_ptr<Combat::EnemyMonster>> BattleManager::GetActiveEnemys() const {
    // TODO(battle/combat): the wave's enemies that have a score and are not dead.
    return {};
}

std::vector<std::shared_ptr<Party::PartyMember>> BattleManager::GetActiveMembers() const {
    // TODO(battle/core/party): the members of slots 0 .. ActiveCount - 1.
    return {};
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
    const auto q = static_cast<float>(static_cast<double>(r) / (static_cast<double>(RandomManager::Range) + 1));
    const auto result = static_cast<int>(std::floor(static_cast<float>(range) * q));
    // In single precision the quotient can round up to 1, and callers index with the result.
    return range > 0 ? std::min(result, range - 1) : 0;
}

float BattleManager::GetSyncRandom() {
    const int r = RandomManager::Instance()->GetSyncRandom();
    return static_cast<float>(static_cast<double>(r) / RandomManager::Range);
}

float BattleManager::GetRandom() {
    const int r = RandomManager::Instance()->GetRandom();
    return static_cast<float>(r) / static_cast<float>(RandomManager::Range);
}

void BattleManager::DestoryObject() {
    _mode.Dispose();
    if (AssetBundleLoader) {
        AssetBundleLoader->Dispose();
    }
    // TODO(battle/core/score): dispose the score.
}

} // namespace Tamsel::Battle
