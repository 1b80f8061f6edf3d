#pragma once

#include "Prelude.h"
#include "battle/puzzle/settings/PuzzleMode.h"
#include "masterdata/enums/AttackEnums.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"
#include "sound/SoundAssets.h"
#include "util/instances/UniqueInstanceObject.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Tamsel {
class CameraCtrl;
class PrefabPooler;
} // namespace Tamsel

namespace Tamsel::Battle::Puzzle {

class ModeSetting;
class PuzzleDisplaySetting;
class LinkBonusSetting;
class PanelBase;
enum class ExplosionType : int32_t;

/// A unit that a panel's attachment acts on: a party member by slot, or an enemy of the wave by index.
struct PuzzleUnit {
    bool IsPlayer = true;
    int Index = 0;

    bool operator==(const PuzzleUnit&) const = default;
};

/// One buff that a panel lays on a unit, owned by that panel's id.
struct PuzzleBuff {
    PuzzleBuff();

    BuffKind Kind = BuffKind::None;
    int Turn = 0;
    Tamsel::Element Element;
    int Efficacy = 0;
    int UniqueActionId = 0;
    int OwnerUnitId = 0;
};

/// What the board asks of the battle around it. The board and its panels never reach into the battle's parts; the
/// battle scene puts one component of this kind beside the board, and so can a scene that plays the board alone.
class PuzzleBattle : public UniqueInstanceObject<PuzzleBattle> {
    DESCRIBED(PuzzleBattle, Component);

public:
    // The settings in force.

    virtual PuzzleMode Mode() const = 0;
    bool IsFever() const { return Mode() == PuzzleMode::Fever; }

    /// The current mode's settings; the board runs only once one is selected.
    virtual const ModeSetting& CurrentMode() const = 0;
    virtual const std::shared_ptr<PuzzleDisplaySetting>& Display() = 0;
    virtual const LinkBonusSetting* Bonus() const = 0;
    virtual float ChainAnimationDelay() const = 0;

    /// Raised after another mode's settings were selected.
    virtual Event<>& OnModeChange() = 0;

    /// The name of the battle's panel skin.
    virtual std::string PanelSkinName() const = 0;

    /// Loads a settings object of the battle's content, such as "Panels/Skin/PanelSkinDefault.asset"; `loaded` gets
    /// null when there is none.
    virtual void LoadSetting(const std::string& path, Action<std::shared_ptr<Asset>> loaded) = 0;

    // Draws. In normal and begin mode they take values of the battle's seeded sequence.

    virtual PanelType DrawPanelType() = 0;
    virtual Tamsel::Element DrawElement() = 0;

    /// 0 .. range - 1 from the seeded sequence.
    virtual int GetSyncRandom(int range) = 0;

    // The member whose turn it is.

    virtual Tamsel::Element RotationElement() const = 0;
    virtual bool RotationIsDead() const = 0;
    virtual PanelAdditionalKind GetAdditionIgnor() const = 0;
    virtual bool RotationHasBreaker() const = 0;
    virtual float LinkBonusEfficacy() const = 0;
    virtual Vec3 RotationAnchorPosition() const = 0;

    // Units that panels act on.

    virtual int EnemyCount() const = 0;
    virtual int MemberActiveCount() const = 0;
    virtual int RotationIndex() const = 0;
    virtual bool IsUnitDead(PuzzleUnit unit) const = 0;

    /// A living member, drawn from the seeded sequence.
    virtual PuzzleUnit RandomActiveMember() = 0;

    /// A member's base HP, or an enemy's HP maximum (0 without a score).
    virtual int UnitHP(PuzzleUnit unit) const = 0;
    virtual Vec3 UnitPosition(PuzzleUnit unit) const = 0;
    virtual void DamageUnit(PuzzleUnit unit, int damage, Tamsel::Element element) = 0;
    virtual void HealUnit(PuzzleUnit unit, int amount) = 0;
    virtual void AddBuff(PuzzleUnit unit, const PuzzleBuff& buff) = 0;
    virtual int RoundId() const = 0;

    // What the board gives the battle.

    /// Damage that skips the targets' choice: damage panels and attachments. Without a member, the rotation member.
    virtual void DamagedPartyDirect(int damage, Tamsel::Element element) = 0;
    virtual void RewordLink(int link, const Ref<PanelBase>& panel) = 0;

    /// `ignored` absent: the rotation member's.
    virtual void Explosion(ExplosionType type, const Ref<PanelBase>& panel, std::optional<PanelAdditionalKind> ignored,
                           const Ref<Node>& effect, Tamsel::Element element) = 0;
    virtual void CalcLinkedPanel(AtkType type, Tamsel::Element element, int count) = 0;
    virtual void ManaCoutup(int mana, float seconds) = 0;

    /// The mana counter over the board counts up by `mana` in that time; `final` marks its last pop of the turn.
    virtual void CountUpManaCounter(int mana, float seconds) = 0;
    virtual void SetManaCounterFinal(bool final) = 0;
    virtual void ShotExprosionTamsel(Vec3 position, Tamsel::Element element) = 0;
    virtual void NotifyChangePuzzle() = 0;

    /// A tap of the turn is used.
    virtual void UseTurn() = 0;
    virtual void TryMaxLink(int link) = 0;
    virtual void AddPanelClash(PanelType type) = 0;
    virtual void RemoveLockBuff(int unitId) = 0;

    // Sounds and voices.

    virtual void PlayRotationVoice(VoiceAssets::VOICE voice) = 0;
    virtual void PlayComboVoice(int chain) = 0;
    virtual void PlayComboSE(int chain) = 0;
    virtual void PlayLinkSE(int link) = 0;

    // Effects of the battle's pool.

    /// Plays once where it is put and goes back to the pool when it ends; null without a template.
    virtual Ref<Node> PlayEffect(const Ref<Node>& effect, Vec3 position) = 0;

    /// A pooled object under `parent`, for covers and other things that last.
    virtual Ref<Node> SpawnTemporary(const Ref<Node>& prefab, const Ref<Node>& parent) = 0;
    virtual void Despawn(const Ref<Node>& node) = 0;

    /// The sparkle on a panel whose link took, and the mark on a panel that a cover or an explosion locked.
    virtual void ShotSencerEffect(Vec3 position) = 0;
    virtual void ShotLockEffect(Vec3 position) = 0;

    /// A glow on a focused panel of the bonus element; handed back with Despawn.
    virtual Ref<Node> MakeFocusPanelEffect(Tamsel::Element element, const Ref<Node>& panel) = 0;

    /// The link projectile from `from` to `to`, world positions; `reached` runs on arrival. False when no projectile
    /// could be made, and then `reached` is never run.
    virtual bool MakeTamselEffect(Vec3 from, Vec3 to, Tamsel::Element element, int mana, bool large,
                                  Action<> reached) = 0;

    /// Where effects that must not move with the board are put.
    virtual Ref<Node> FixedAnchor() const = 0;
    /// The battle camera's controller, which shakes; null where nothing shakes.
    virtual Ref<CameraCtrl> MainCamera() const = 0;

    /// The camera that sees the board.
    virtual Ref<Camera> BoardCamera() const = 0;

protected:
    /// A plain link projectile: a pooled copy of `prefab` under `parent` that flies from `from` to `to` in 0.45 s,
    /// goes back to the pool and runs `reached`.
    static void FlyPooled(const Ref<PrefabPooler>& pool, const Ref<Node>& prefab, const Ref<Node>& parent, Vec3 from,
                          Vec3 to, Action<> reached);
};

} // namespace Tamsel::Battle::Puzzle
