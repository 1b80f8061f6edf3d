#pragma once

#include "Prelude.h"
#include "api/records/QuestDropRecords.h"
#include "battle/puzzle/settings/PuzzleMode.h"
#include "masterdata/table/Rows.h"
#include "util/instances/UniqueInstanceObject.h"

namespace Tamsel {
class CameraCtrl;
struct RefQuestMaster;
struct RefWaveMaster;
struct WorldMapMaster;
} // namespace Tamsel

namespace Tamsel::Battle::Party {
class PartyData;
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Combat {
class EnemyGroup;
class EnemyMonster;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Response {
struct BattleResponseBase;
} // namespace Tamsel::Response

namespace Tamsel::Battle {

class BattleScore;
struct EnemySyncInfo;
class IBattleParam;
class IBtlABResMgr;
class MidBattlePictures;

using BattleParamPtr = std::shared_ptr<IBattleParam>;

/// Everything one battle holds beyond its turn flow: quest, parameters, waves, score, party, enemies, puzzle mode,
/// game speed, seed and resource loader. It lives exactly as long as the battle scene.
class BattleManager final : public UniqueInstanceObject<BattleManager> {
    DESCRIBED(BattleManager, Component);

public:
    /// The cue sheet of the introduction battle's music.
    static constexpr const char* IntroBattleBgmCueSheetName = "PRIBGM";

    /// The speed the battle returns to after a hit stop or a fever.
    class GameSpeedCtrl {
    public:
        float Scale() const;

        /// Sets the time scale and keeps it as the default.
        void SetScale(float scale);

        /// Sets the time scale only.
        void TemporaryScale(float scale) const;
        void Reset() const;

        float DefaultGameSpeed() const { return _defaultGameSpeed; }
        void SetDefaultGameSpeed(float speed) { _defaultGameSpeed = speed; }

    private:
        float _defaultGameSpeed = 0;
    };

    /// The current puzzle mode. Every write tells the settings and the listener, also of an unchanged mode.
    class PuzzleModeValue {
    public:
        PuzzleMode Value() const { return _mode; }
        void SetValue(PuzzleMode mode);
        void Set(PuzzleMode mode) { SetValue(mode); }
        bool IsFever() const { return _mode == PuzzleMode::Fever; }
        bool IsNormal() const { return _mode == PuzzleMode::Normal || _mode == PuzzleMode::Begin; }
        bool IsBegin() const { return _mode == PuzzleMode::Begin; }
        bool FaceMode() const { return IsFever(); }
        void Dispose() { OnModeChange.Clear(); }

        Event<PuzzleMode> OnModeChange;

    private:
        PuzzleMode _mode = PuzzleMode::Normal;
    };

    BattleManager();

    const std::shared_ptr<BattleScore>& Score() const { return _score; }
    const std::shared_ptr<Party::PartyData>& Party() const { return _party; }
    const std::shared_ptr<Combat::EnemyGroup>& Enemys() const { return _enemys; }
    PuzzleModeValue& Mode() { return _mode; }
    GameSpeedCtrl& GameSpeed() { return _gameSpeed; }
    const Ref<CameraCtrl>& MainCamera() const { return _mainCamera; }

    /// What the battle first draws midway, decoded as it opens and held until ReleaceResource.
    MidBattlePictures& Pictures() const { return *_pictures; }

    /// The quest's wave rows, in table order, read anew from the kept filter on every call.
    Rows<RefWaveMaster> Waves();

    Row<RefQuestMaster> Quest;

    /// Null in the introduction battle.
    Row<WorldMapMaster> Map;
    int64_t MultiBattleId = 0;

    /// Deadlines in seconds of real time since start-up; 0 when there is none.
    float MultiContinueTime = 0;
    float MultiLimitTime = 0;
    BattleParamPtr Param;
    std::shared_ptr<IBtlABResMgr> AssetBundleLoader;
    bool IsMultiBattle = false;
    bool IsIntroductionButtle = false;
    uint64_t Seed = 0;

    int RoundId() const;
    int RotationId() const;
    std::shared_ptr<Party::PartyMember> RotationMember() const;

    /// The logged-in player's id; throws without player data.
    int64_t MyUserID() const;
    bool IsMyTurn() const { return true; }
    bool IsTutorial() const;
    bool BossWave() const;
    bool FinalWave();

    /// Picks the loader: packaged resources for the introduction battle, asset bundles otherwise.
    void SetIntroduction(bool on);

    /// Builds the party and the score from the parameters.
    void Ready();
    void ReleaceResource();

    /// Builds the enemies of the current wave; sync is the room's state of the enemy in a shared battle.
    void ReadyEnemy(const EnemySyncInfo* sync = nullptr);
    void ResetEnemysScore();

    /// The slot at that place counted from the rotation member.
    int GetMemberPosition(int index) const;
    static int ConvertMemberToDispID(const std::shared_ptr<const Party::PartyMember>& member);

    /// The member an enemy-side effect aims at: one of those who draw the most hate.
    std::shared_ptr<Party::PartyMember> GetRandomActiveMember() const;
    std::shared_ptr<Combat::EnemyMonster> GetRandomEnemy(bool ignoreHate) const;
    std::shared_ptr<Combat::EnemyMonster> GetTargetEnemy(const std::shared_ptr<Combat::EnemyMonster>& enemy,
                                                         bool ignoreHate) const;
    std::shared_ptr<Combat::EnemyMonster> FindEnemyFromCharaID(int charaID, int omitUniqueID) const;
    std::vector<std::shared_ptr<Combat::EnemyMonster>> GetActiveEnemys() const;
    std::vector<std::shared_ptr<Party::PartyMember>> GetActiveMembers() const;

    void PlayBgmWave(int waveId, int waveCount) const;
    void PlayBgmFever() const;

    /// A seeded draw in 0 .. range - 1 (0 for a range of 0 or less); each call takes one value of the sequence.
    static int GetSyncRandom(int range);

    /// What GetSyncRandom makes of one draw of the seeded sequence.
    static int ScaleSyncRandom(int draw, int range);

    /// A seeded draw in [0, 1].
    static float GetSyncRandom();

    /// An unseeded draw in [0, 1]; it never moves the seeded sequence.
    static float GetRandom();

private:
    void DestoryObject() override;

    /// The score's wave number, 0 for the first.
    int CurrentWave() const;

    Ref<CameraCtrl> _mainCamera;
    std::optional<Rows<RefWaveMaster>> _waves;
    std::shared_ptr<BattleScore> _score;
    GameSpeedCtrl _gameSpeed;
    std::shared_ptr<Party::PartyData> _party;
    std::shared_ptr<Combat::EnemyGroup> _enemys;
    std::shared_ptr<MidBattlePictures> _pictures;
    PuzzleModeValue _mode;
};

} // namespace Tamsel::Battle
