#pragma once

#include "Prelude.h"
#include "masterdata/enums/AttackEnums.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"
#include "util/instances/UniqueInstanceObject.h"

#include <memory>
#include <optional>

namespace Tamsel::Battle::Puzzle {
enum class ExplosionType : int32_t;
class PuzzleBoard;
class PanelBase;
class PuzzleLaneCtrl;
class PanelGimmickDirectionMgr;
class PuzzleTamsalEffMgr;
class TamselParam;
} // namespace Tamsel::Battle::Puzzle

namespace Tamsel::Battle::Combat {
class PlayerAttackManager;
class PlayerHealManager;
class PlayerExSkillManager;
class EnemyAttackCtrl;
class EnemyMonster;
class BattleAttackInfo;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {
class BattleUI;
class EnemysDisplayCtrl;
class EnemyDisplay;
class FerverDirectionCtrl;
class BattleSpaineManager;
class BattleUIPopSysWnd;
class BattleUIPopAnchorBase;
class BattleUIPartyMenber;
class UIEnemyHP;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle {

class BattleUnit;

/// Through this the board, panels, skills, buffs, enemy behaviour, scripts and effects act on the battle without
/// knowing its parts. It turns what happens on the board into battle energy for the member whose turn it is.
class BattleSceneFacade final : public UniqueInstanceObject<BattleSceneFacade> {
    DESCRIBED(BattleSceneFacade, Component);

public:
    using Member = std::shared_ptr<Party::PartyMember>;
    using Enemy = std::shared_ptr<Combat::EnemyMonster>;
    using Attack = std::shared_ptr<Combat::BattleAttackInfo>;

    /// The number of damage presentations running.
    class Counter {
    public:
        void Increment() { ++counter; }
        void Decrement() { --counter; }
        void Clear() { counter = 0; }
        bool Empty() const { return counter < 1; }
        int Value() const { return counter; }

    private:
        int counter = 0;
    };

    // Energy from the board

    /// Rewards a fired link for the rotation member; the record carries the member's pending total damage.
    std::shared_ptr<Puzzle::TamselParam> RewordLink(int linkCount, const Ref<Puzzle::PanelBase>& panel);

    /// Explodes the board around a bomb and rewards every element it caught.
    void Explosion(Puzzle::ExplosionType type, const Ref<Puzzle::PanelBase>& panel,
                   std::optional<PanelAdditionalKind> ignoredAdditions, const Ref<Node>& effect,
                   Tamsel::Element element);

    /// Panels caught by a skill or effect; the position is not used.
    void RewordExplosion(int linkCount, Tamsel::Element element, Vec3 position);
    void ShotExprosionTamsel(std::shared_ptr<Puzzle::TamselParam> record, Vec3 position, Tamsel::Element element);
    void CalcLinkedPanel(AtkType type, Tamsel::Element element, int linkCount);

    /// True when the own-element bonus applied.
    bool StashEnergy(Tamsel::Element element, int linkCount, const Member& member, bool memberIsDead);
    void ManaCoutup(int mana, float seconds);
    void CheckCountUpManaFinal();
    void NotifyChangePuzzle();

    // Hits and heals

    /// Without a target, the targeted enemy. Answers the attack's final damage.
    int DamagedSingleEnemy(const Attack& attack, const Enemy& target = nullptr);
    Enemy CalcDamagedSingleEnemy(const Attack& attack, const Enemy& target, std::optional<bool> critical);
    void ApplyDamagedSingleEnemy(const Attack& attack, const Enemy& target);
    bool HealdSingleEnemy(const Enemy& enemy, int amount);
    void HealdSinglePlayer(const Member& member, int amount, bool mayRevive);
    void DamagedSinglePlayer(const Attack& attack, const Member& member);
    void ApplyHealMember(const Attack& attack, const Member& member);

    /// Damage panels, damage attachments and poison. Without a member, the rotation member.
    void DamagedPartyDirect(int damage, Tamsel::Element element, const Member& member = nullptr);

    // Hit stops, run on the turn flow's hit-stop thread

    void HitStop(float timeScale, float seconds);
    void HitStopCritical();

    /// When the last hit of the battle lands.
    void HitStopFinal();

    // Taps from scripted events and the HUD

    /// Hands a tap at a board location to the turn flow; false when the board takes no input there.
    bool EnqueueTapEvent(Vec2 location, TapInfoType type);
    bool EnqueueMouseTapEvent();
    bool EnqueueLongTap();
    void EnqueueEnemyFocus(const Enemy& enemy);
    void DisplayCharacterDetail(int rotationPosition, bool show);

    // Screen helpers

    Ref<Presentation::BattleUIPopSysWnd> ShowMessageWindow(const std::string& text, float seconds);
    void CloseOverwrapWindow();
    void MakeOneShotPartyEffect(const Ref<Node>& effect, const Member& member);
    void MakeOneShotEnemyEffect(const Ref<Node>& effect, const Enemy& enemy);
    void SetEnemyHPDisp(bool show);

    // Anchors and lookups

    Ref<Node> GetPopAnchor(const Member& member) const;
    Ref<Node> GetPopAnchor(const Enemy& enemy) const;
    Vec3 GetLabelPopAnchor(const Member& member) const;
    Ref<Node> GetAnchor(const Member& member) const;
    Ref<Node> GetAnchor(const Enemy& enemy) const;
    Ref<Node> GetUnitAnchor(const std::shared_ptr<BattleUnit>& unit) const;
    Ref<Presentation::BattleUIPopAnchorBase> GetAnchorBase(const Member& member) const;
    Ref<Presentation::BattleUIPopAnchorBase> GetAnchorBase(const Enemy& enemy) const;
    Ref<Presentation::BattleUIPartyMenber> GetMemberIcon(const Member& member) const;
    bool IsDisplayEnemy(const Enemy& enemy) const;
    Ref<Presentation::EnemyDisplay> GetEnemyDisplay(const Enemy& enemy) const;
    Ref<Presentation::UIEnemyHP> GetEnemyHPDisp(const Enemy& enemy) const;
    Ref<Puzzle::PanelBase> GetPanel(int column, int row) const;

    const Ref<Presentation::BattleSpaineManager>& SpineMgr() const { return _spineMgr; }
    const Ref<Puzzle::PanelGimmickDirectionMgr>& GimmickDirMgr() const { return _gimmickDirMgr; }
    const Ref<Puzzle::PuzzleTamsalEffMgr>& TamselMgr() const { return _tamselMgr; }
    const Ref<Combat::EnemyAttackCtrl>& EnemyAttackCtrl() const { return _enemyAtk; }
    /// The board's grid; null without a board.
    Puzzle::PuzzleLaneCtrl* LaneCtrl() const;
    Counter& DirectionCounter() { return _directionCounter; }

    /// The final hit stop is running.
    bool FinalHit = false;

private:
    Routine HitStopRoutine(float timeScale, float seconds);
    Routine HitStopFinalRoutine();
    Routine DamagePopRoutine(Attack attack, Member member);
    Ref<Puzzle::PanelBase> PanelUnderPointer() const;

    Ref<Puzzle::PuzzleBoard> _puzzle;
    Ref<Combat::PlayerAttackManager> _playerAtk;
    Ref<Combat::PlayerHealManager> _playerHeal;
    Ref<Combat::PlayerExSkillManager> _abilityMgr;
    Ref<Presentation::BattleUI> _battleUI;
    Ref<Combat::EnemyAttackCtrl> _enemyAtk;
    Ref<Presentation::EnemysDisplayCtrl> _enemyDisp;
    Ref<Presentation::FerverDirectionCtrl> _feverCtrl;
    Ref<Presentation::BattleSpaineManager> _spineMgr;
    Ref<Puzzle::PanelGimmickDirectionMgr> _gimmickDirMgr;
    Ref<Puzzle::PuzzleTamsalEffMgr> _tamselMgr;
    Counter _directionCounter;
};

} // namespace Tamsel::Battle
