/*
 * Declares a battle that answers the board by itself. Questions about party and enemies get fixed
 * answers, while panel draws, taps, attack and HP come from the state kept below. The board calls
 * the overrides, and the frame update, the fever and the turn change drive the board in return.
 * Attack gathers in _pendingAttack, leaves with the next shot and counts as delivered when that
 * shot arrives.
 */
#pragma once

#include "api/realtime/events/TapEvent.h"
#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/panel/PanelStatus.h"
#include "engine/input/PointerEvent.h"
#include "masterdata/enums/PanelEnums.h"

#include <random>

namespace Engine {
class SpriteRenderer;
class Text;
} // namespace Engine

namespace Tamsel {
class PrefabPooler;
}

namespace Tamsel::Battle::Puzzle {

class ModeSetting;
class PuzzleBoard;
class PuzzleTamsalEffMgr;

/// A board to play alone, with no party and no enemies: turns of a few taps, a fever on demand, bombs, covers, damage
/// panels and orbs laid on request, and a seeded sequence so that a run repeats. It stands in for the battle around
/// the board, as a development scene does.
class PuzzlePlayground final : public PuzzleBattle,
                               public IPointerDownHandler,
                               public IPointerUpHandler,
                               public IDragHandler {
    DESCRIBED(PuzzlePlayground, PuzzleBattle);

public:
    // The buttons.
    void Fever();
    void AddBomb();
    void AddCover();
    void AddDamage();
    void AddOrb();
    void Restart();

    // The battle that the board sees.
    PuzzleMode Mode() const override { return _mode; }
    const ModeSetting& CurrentMode() const override;
    const std::shared_ptr<PuzzleDisplaySetting>& Display() override { return _display; }
    const LinkBonusSetting* Bonus() const override { return _bonus.get(); }
    float ChainAnimationDelay() const override { return _chainAnimationDelay; }
    Event<>& OnModeChange() override { return _onModeChange; }
    std::string PanelSkinName() const override { return _skin; }
    // Calls loaded exactly once, before returning; the asset is whatever the lookup gave, so the
    // callback has to check it.
    void LoadSetting(const std::string& path, Action<std::shared_ptr<Asset>> loaded) override;
    // Seeded except in fever, like DrawElement. Each call uses up one value, so the order of calls
    // decides which panels a seed gives.
    PanelType DrawPanelType() override;
    Tamsel::Element DrawElement() override;
    // Always takes from the seeded sequence, in fever too, and gives 0 when the range is 0 or
    // less.
    int GetSyncRandom(int range) override;
    Tamsel::Element RotationElement() const override;
    bool RotationIsDead() const override { return false; }
    PanelAdditionalKind GetAdditionIgnor() const override { return PanelAdditionalKind::None; }
    bool RotationHasBreaker() const override { return false; }
    float LinkBonusEfficacy() const override { return 0; }
    Vec3 RotationAnchorPosition() const override;
    int EnemyCount() const override { return 0; }
    int MemberActiveCount() const override { return 1; }
    int RotationIndex() const override { return 0; }
    bool IsUnitDead(PuzzleUnit) const override { return false; }
    // The one member is the player's unit at index 0, in keeping with the active count of 1.
    PuzzleUnit RandomActiveMember() override { return {true, 0}; }
    int UnitHP(PuzzleUnit) const override { return _memberHP; }
    Vec3 UnitPosition(PuzzleUnit) const override { return RotationAnchorPosition(); }
    // Only the player's side has HP here, so damage or healing aimed at another unit does nothing.
    void DamageUnit(PuzzleUnit unit, int damage, Tamsel::Element element) override;
    void HealUnit(PuzzleUnit unit, int amount) override;
    void AddBuff(PuzzleUnit, const PuzzleBuff& buff) override;
    int RoundId() const override { return _turn; }
    void DamagedPartyDirect(int damage, Tamsel::Element element) override;
    // Adds attack for the link without sending it; the sum waits for ShotExprosionTamsel.
    void RewordLink(int link, const Ref<PanelBase>& panel) override;
    void Explosion(ExplosionType type, const Ref<PanelBase>& panel, std::optional<PanelAdditionalKind> ignored,
                   const Ref<Node>& effect, Tamsel::Element element) override;
    void CalcLinkedPanel(AtkType type, Tamsel::Element element, int count) override;
    void ManaCoutup(int mana, float seconds) override;
    void CountUpManaCounter(int mana, float seconds) override;
    void SetManaCounterFinal(bool) override {}
    void ShotExprosionTamsel(Vec3 position, Tamsel::Element element) override;
    void NotifyChangePuzzle() override;
    void UseTurn() override;
    // Keeps the longest link since the last Restart.
    void TryMaxLink(int link) override { _maxLink = std::max(_maxLink, link); }
    void AddPanelClash(PanelType) override {
        ++_cleared;
        ShowStatus();
    }
    // Removes every buff stored under that owner's id, not just the latest.
    void RemoveLockBuff(int unitId) override;
    void PlayRotationVoice(VoiceAssets::VOICE) override {}
    void PlayComboVoice(int) override {}
    void PlayComboSE(int chain) override;
    void PlayLinkSE(int link) override;
    // Gives null when there is no effect to play, so callers must be ready for an empty result.
    Ref<Node> PlayEffect(const Ref<Node>& effect, Vec3 position) override;
    Ref<Node> SpawnTemporary(const Ref<Node>& prefab, const Ref<Node>& parent) override;
    void Despawn(const Ref<Node>& node) override;
    void ShotSencerEffect(Vec3 position) override { PlayEffect(_sencerEffect, position); }
    void ShotLockEffect(Vec3 position) override { PlayEffect(_lockEffect, position); }
    Ref<Node> MakeFocusPanelEffect(Tamsel::Element element, const Ref<Node>& panel) override;
    // A false result means that no effect was configured: nothing flies and reached is not called,
    // so the caller has to do that work itself.
    bool MakeTamselEffect(Vec3 from, Vec3 to, Tamsel::Element element, int mana, bool large, Action<> reached) override;
    Ref<Node> FixedAnchor() const override { return _fixedAnchor; }
    Ref<CameraCtrl> MainCamera() const override { return nullptr; }
    Ref<Camera> BoardCamera() const override { return _camera; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    int Taps() const { return _taps; }
    int Cleared() const { return _cleared; }
    int MaxLink() const { return _maxLink; }

protected:
    void AwakeObject() override;
    void WhenStarted() override;

private:
    void EachFrame() override;
    void EachLateFrame() override;
    void SetMode(PuzzleMode mode);
    // Stores a tap for the next frame and does not touch the board.
    void Touch(Vec2 screen, TapInfoType type);
    // Started only from Normal on a settled board, and sets _inFever for as long as it runs.
    Routine FeverRoutine();
    Routine NextTurn();
    Ref<PanelBase> PickPlainPanel();
    void ShowStatus();
    void PlayCommon(const std::string& cue) const;
    void OnPanelChained(PanelStatus status);
    void OnForecast(bool focused, Ref<Node> farest, int link, Tamsel::Element element);
    // Seeded values come from _random and repeat between runs; the others do not.
    float NextValue(bool seeded);
    int Draw(const std::vector<float>& weights, bool seeded);

    // The board and the effect manager are used without a null check from WhenStarted on, so both
    // must be assigned.
    Ref<PuzzleBoard> _board;
    Ref<PuzzleTamsalEffMgr> _tamselMgr;
    Ref<Camera> _camera;
    Ref<PrefabPooler> _pool;
    Ref<Node> _fixedAnchor;
    Ref<Node> _memberAnchor;
    std::shared_ptr<PuzzleDisplaySetting> _display;
    // One setting for each mode; the first also serves any mode that has none of its own.
    std::vector<std::shared_ptr<ModeSetting>> _modes;
    // May be empty: Bonus then gives null.
    std::shared_ptr<LinkBonusSetting> _bonus;
    std::string _skin = "PanelSkinDefault";
    float _chainAnimationDelay = 0.01f;
    int _tapsPerTurn = 3;
    float _feverSeconds = 10;
    // Used at awakening and again at each Restart, so a changed value takes effect with the next
    // Restart.
    int _seed = 1;
    // Both the starting HP and the upper limit for healing.
    int _memberHP = 999;
    // Counts from 1 and names the first cover laid after a Restart; later presses go on from it.
    int _coverId = 1;
    int _damagePanelId = 1;
    int _uniquePanelId = 1;
    Ref<Node> _sencerEffect;
    Ref<Node> _lockEffect;
    Ref<Node> _focusEffect;
    Ref<Node> _tamselEffect;
    Ref<Node> _veil;
    Ref<SpriteRenderer> _plate;
    Ref<Node> _linkBadge;
    Ref<Text> _linkLabel;
    Ref<Text> _tapsLabel;
    Ref<Text> _statusLabel;
    Ref<Text> _attackLabel;

    PuzzleMode _mode = PuzzleMode::Begin;
    Event<> _onModeChange;
    // Each seeded call moves it on, so an additional draw anywhere changes all seeded results that
    // follow.
    std::mt19937 _random;
    // Taps left in this turn; at 0 EachFrame stops taking input and starts the turn change.
    int _taps = 0;
    int _turn = 0;
    int _cleared = 0;
    int _maxLink = 0;
    int _coversLaid = 0;
    size_t _bombsLaid = 0;
    // Attack earned but not yet sent. A shot takes the whole sum and leaves 0.
    int _pendingAttack = 0;
    // Total damage of the shots that have arrived, which the attack label shows.
    int _deliveredAttack = 0;
    int _hp = 0;
    bool _inFever = false;
    // Pops counted since the last accepted operation; it chooses the cue of the next pop.
    int _ripple = 0;
    bool _turnEnding = false;
    // Written by the pointer handlers and emptied by the frame update or the fever loop.
    std::optional<Events::TapEvent> _pendingTap;
    // Instance id of the panel touched last, or 0 for none; it keeps a drag from repeating itself.
    int _pressedId = 0;
    bool _pressed = false;
    // Pairs an owner's unit id with a buff. One owner may appear several times.
    std::vector<std::pair<int, PuzzleBuff>> _buffs;
};

} // namespace Tamsel::Battle::Puzzle
