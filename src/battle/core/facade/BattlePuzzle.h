/*
 * Implements the PuzzleBattle interface on top of the battle, so board code can be written against
 * that interface and not against the battle's own types. Its calls fall into const queries, draws
 * and lookups that may change state, and commands that act on units, score or screen. Units are
 * named by a PuzzleUnit value, and Member turns a slot number into a shared party member. The
 * fields hold references to scene nodes and effects, plus one record that a link leaves behind for
 * the shot that follows it.
 */
#pragma once

#include "battle/core/resources/BattleResources.h"
#include "battle/puzzle/board/PuzzleBattle.h"

namespace Tamsel {
class PrefabPooler;
} // namespace Tamsel

namespace Tamsel::Battle::Puzzle {
class PuzzleBoard;
class TamselParam;
} // namespace Tamsel::Battle::Puzzle

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {
class UIClossPopNumberImageCtrl;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle {

/// The battle as its board sees it: the mode and its settings from the battle settings, the seeded draws and the units
/// from the per-battle state and its score, and what the board gives through the battle facade.
class BattlePuzzle final : public Puzzle::PuzzleBattle {
    DESCRIBED(BattlePuzzle, Puzzle::PuzzleBattle);

public:
    PuzzleMode Mode() const override;
    const Puzzle::ModeSetting& CurrentMode() const override;
    // Not const, unlike the mode queries beside it, so a call may change the object. It returns a
    // reference to the shared pointer; copy the pointer to keep the setting alive for longer.
    const std::shared_ptr<Puzzle::PuzzleDisplaySetting>& Display() override;
    // A pointer where CurrentMode gives a reference, so null is a possible answer and has to be
    // tested before use.
    const Puzzle::LinkBonusSetting* Bonus() const override;
    float ChainAnimationDelay() const override;
    Event<>& OnModeChange() override;
    std::string PanelSkinName() const override;
    // The asset arrives through the callback, not as a return value, so work that needs it belongs
    // inside loaded.
    void LoadSetting(const std::string& path, Action<std::shared_ptr<Asset>> loaded) override;
    // The draws are not const because a seeded sequence moves on with each draw. One call more or
    // less, or a new order, shifts the later results of the same sequence.
    PanelType DrawPanelType() override;
    Tamsel::Element DrawElement() override;
    int GetSyncRandom(int range) override;

    Tamsel::Element RotationElement() const override;
    bool RotationIsDead() const override;
    PanelAdditionalKind GetAdditionIgnor() const override;
    bool RotationHasBreaker() const override;
    float LinkBonusEfficacy() const override;
    Vec3 RotationAnchorPosition() const override;

    int EnemyCount() const override;
    int MemberActiveCount() const override;
    int RotationIndex() const override;
    bool IsUnitDead(Puzzle::PuzzleUnit unit) const override;
    Puzzle::PuzzleUnit RandomActiveMember() override;
    int UnitHP(Puzzle::PuzzleUnit unit) const override;
    Vec3 UnitPosition(Puzzle::PuzzleUnit unit) const override;
    void DamageUnit(Puzzle::PuzzleUnit unit, int damage, Tamsel::Element element) override;
    void HealUnit(Puzzle::PuzzleUnit unit, int amount) override;
    void AddBuff(Puzzle::PuzzleUnit unit, const Puzzle::PuzzleBuff& buff) override;
    int RoundId() const override;

    void DamagedPartyDirect(int damage, Tamsel::Element element) override;
    void RewordLink(int link, const Ref<Puzzle::PanelBase>& panel) override;
    // An empty optional differs from None: the facade's Explosion looks up the turn member's buffs
    // for the empty one, but takes None as given.
    void Explosion(Puzzle::ExplosionType type, const Ref<Puzzle::PanelBase>& panel,
                   std::optional<PanelAdditionalKind> ignored, const Ref<Node>& effect,
                   Tamsel::Element element) override;
    void CalcLinkedPanel(AtkType type, Tamsel::Element element, int count) override;
    void ManaCoutup(int mana, float seconds) override;
    void CountUpManaCounter(int mana, float seconds) override;
    void SetManaCounterFinal(bool final) override;
    // Takes no record, unlike the facade's method of the same name, which makes an empty one when
    // it is handed null.
    void ShotExprosionTamsel(Vec3 position, Tamsel::Element element) override;
    void NotifyChangePuzzle() override;
    void UseTurn() override;
    void TryMaxLink(int link) override;
    void AddPanelClash(PanelType type) override;
    void RemoveLockBuff(int unitId) override;

    void PlayRotationVoice(VoiceAssets::VOICE voice) override;
    void PlayComboVoice(int chain) override;
    void PlayComboSE(int chain) override;
    void PlayLinkSE(int link) override;

    Ref<Node> PlayEffect(const Ref<Node>& effect, Vec3 position) override;
    Ref<Node> SpawnTemporary(const Ref<Node>& prefab, const Ref<Node>& parent) override;
    void Despawn(const Ref<Node>& node) override;
    void ShotSencerEffect(Vec3 position) override;
    void ShotLockEffect(Vec3 position) override;
    Ref<Node> MakeFocusPanelEffect(Tamsel::Element element, const Ref<Node>& panel) override;
    bool MakeTamselEffect(Vec3 from, Vec3 to, Tamsel::Element element, int mana, bool large, Action<> reached) override;
    Ref<Node> FixedAnchor() const override { return _fixedAnchor; }
    Ref<CameraCtrl> MainCamera() const override;
    Ref<Camera> BoardCamera() const override { return _camera; }

private:
    std::shared_ptr<Party::PartyMember> Member(int slot) const;

    Ref<Puzzle::PuzzleBoard> _board;
    Ref<Camera> _camera;
    Ref<PrefabPooler> _pool;
    Ref<Node> _fixedAnchor;
    Ref<Node> _memberAnchor;
    Ref<Node> _sencerEffect;
    Ref<Node> _lockEffect;
    Ref<Node> _focusEffect;
    Ref<Node> _tamselEffect;
    Ref<Presentation::UIClossPopNumberImageCtrl> _manaCounter;

    /// The record of the last link, until its projectile is shot.
    std::shared_ptr<Puzzle::TamselParam> _pendingRecord;
    // Shared ownership keeps a resource entry alive at least as long as it stays in this vector.
    std::vector<std::shared_ptr<ABResDataBase>> _settings;
};

} // namespace Tamsel::Battle
