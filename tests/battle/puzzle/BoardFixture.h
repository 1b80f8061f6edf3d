/*
 * Gives the board's tests a puzzle board to play and a battle double that answers its questions
 * and keeps a record. A test places panels with Put or Fill, touches them with Tap, lets the board
 * run with Settle, then compares the public fields of TestBattle with what it expects. Answers are
 * constants or come from fields that a test may change between calls; reports end up in lists and
 * counters. The random draws are seeded, so a run can be repeated exactly.
 */
#pragma once

#include "battle/puzzle/board/PanelLinkModule.h"
#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/board/PuzzleTamsalEffMgr.h"
#include "battle/puzzle/direction/PanelGimmickDirectionMgr.h"
#include "battle/puzzle/factory/PanelFactory.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/settings/LinkBonusSetting.h"
#include "battle/puzzle/settings/ModeSetting.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "masterdata/enums/CharacterTraits.h"
#include "support/ContentTest.h"

#include <deque>
#include <random>

namespace Tamsel::Battle::Puzzle::Testing {

/// The battle as the board's tests see it: it draws from a fixed sequence and writes down what the board gives it.
class TestBattle final : public PuzzleBattle {
    DESCRIBED(TestBattle, PuzzleBattle);

public:
    TestBattle();

    PuzzleMode Mode() const override { return mode; }
    const ModeSetting& CurrentMode() const override;
    const std::shared_ptr<PuzzleDisplaySetting>& Display() override { return display; }
    const LinkBonusSetting* Bonus() const override { return bonus.get(); }
    float ChainAnimationDelay() const override { return 0.01f; }
    Event<>& OnModeChange() override { return modeChanged; }
    std::string PanelSkinName() const override { return skin; }
    void LoadSetting(const std::string& path, Action<std::shared_ptr<Asset>> loaded) override;
    PanelType DrawPanelType() override { return PanelType::Panel; }
    Tamsel::Element DrawElement() override;
    int GetSyncRandom(int range) override;
    Tamsel::Element RotationElement() const override { return Tamsel::Element::Red; }
    bool RotationIsDead() const override { return false; }
    PanelAdditionalKind GetAdditionIgnor() const override { return ignored; }
    bool RotationHasBreaker() const override { return breaker; }
    float LinkBonusEfficacy() const override { return 0; }
    Vec3 RotationAnchorPosition() const override { return {0, -3, 0}; }
    // The enemy count, the member count and the 999 hit points stay the same whatever the board
    // does. DamageUnit and HealUnit note the call and change no figure, so one hit cannot alter
    // the outcome of the next.
    int EnemyCount() const override { return 2; }
    int MemberActiveCount() const override { return 4; }
    int RotationIndex() const override { return rotation; }
    bool IsUnitDead(PuzzleUnit unit) const override;
    PuzzleUnit RandomActiveMember() override;
    int UnitHP(PuzzleUnit) const override { return 999; }
    // The index doubles as x, so a recorded position tells which unit it belongs to: unit 2 stands
    // at (2, -3, 0).
    Vec3 UnitPosition(PuzzleUnit unit) const override { return {static_cast<float>(unit.Index), -3, 0}; }
    void DamageUnit(PuzzleUnit unit, int damage, Tamsel::Element) override { damaged.emplace_back(unit, damage); }
    void HealUnit(PuzzleUnit unit, int amount) override { healed.emplace_back(unit, amount); }
    void AddBuff(PuzzleUnit unit, const PuzzleBuff& buff) override { buffs.emplace_back(unit, buff); }
    int RoundId() const override { return 1; }
    void DamagedPartyDirect(int damage, Tamsel::Element) override { partyDamage.push_back(damage); }
    void RewordLink(int link, const Ref<PanelBase>&) override { links.push_back(link); }
    void Explosion(ExplosionType type, const Ref<PanelBase>& panel, std::optional<PanelAdditionalKind> ignore,
                   const Ref<Node>& effect, Tamsel::Element element) override;
    // Adds one entry per call and merges nothing: two blasts that catch one Blue each leave two
    // entries of 1. A test that wants totals has to add them up.
    void CalcLinkedPanel(AtkType, Tamsel::Element element, int count) override { rewards.emplace_back(element, count); }
    void ManaCoutup(int total, float) override { mana += total; }
    void CountUpManaCounter(int, float) override {}
    void SetManaCounterFinal(bool) override {}
    void ShotExprosionTamsel(Vec3, Tamsel::Element) override { ++shots; }
    void NotifyChangePuzzle() override { ++puzzleChanges; }
    void UseTurn() override { ++turnsUsed; }
    void TryMaxLink(int) override {}
    void AddPanelClash(PanelType) override { ++cleared; }
    void RemoveLockBuff(int unitId) override { removedBuffsOf.push_back(unitId); }
    void PlayRotationVoice(VoiceAssets::VOICE) override {}
    void PlayComboVoice(int) override {}
    // Keeps the chain numbers in the order they are announced; {1, 2} means that a second
    // explosion followed in the same chain.
    void PlayComboSE(int chain) override { combos.push_back(chain); }
    void PlayLinkSE(int) override {}
    Ref<Node> PlayEffect(const Ref<Node>&, Vec3 position) override {
        effectsAt.push_back(position);
        return nullptr;
    }
    Ref<Node> SpawnTemporary(const Ref<Node>& prefab, const Ref<Node>& parent) override;
    void Despawn(const Ref<Node>& node) override;
    void ShotSencerEffect(Vec3) override {}
    void ShotLockEffect(Vec3) override {}
    Ref<Node> MakeFocusPanelEffect(Tamsel::Element, const Ref<Node>&) override { return nullptr; }
    bool MakeTamselEffect(Vec3, Vec3 to, Tamsel::Element, int, bool, Action<> reached) override;
    Ref<Node> FixedAnchor() const override { return nullptr; }
    Ref<CameraCtrl> MainCamera() const override { return nullptr; }
    Ref<Camera> BoardCamera() const override { return nullptr; }

    // Tests switch modes through this. Writing to `mode` changes what Mode() answers but raises no
    // modeChanged, so listeners would not hear of it.
    void SetMode(PuzzleMode next);

    PuzzleMode mode = PuzzleMode::Normal;
    std::shared_ptr<PuzzleDisplaySetting> display;
    std::vector<std::shared_ptr<ModeSetting>> modes;
    std::shared_ptr<LinkBonusSetting> bonus;
    Event<> modeChanged;
    std::string skin = "PanelSkinDefault";
    std::deque<Tamsel::Element> nextElements;
    // std::mt19937 gives the same numbers for the same seed on any platform. A test that compares
    // runs seeds it again before each one, since earlier draws have moved the sequence on.
    std::mt19937 random{7};
    // A running total; the difference before and after a call tells how many draws that call used.
    int syncDraws = 0;
    PanelAdditionalKind ignored = PanelAdditionalKind::None;
    bool breaker = false;
    int rotation = 0;
    bool rotationDead = false;
    // With true a shot stays in flight until its entry in `flying` is called; with false it is
    // delivered at once and nothing waits for it.
    bool projectilesFly = true;
    // Arrival callbacks in the order of launch. A test lands the second projectile with
    // flying[1](), and may do so before the first.
    std::vector<Action<>> flying;
    std::vector<Vec3> flightsTo;

    // The lists and counters from here on add up over a whole test. One that plays twice clears
    // what it compares, or takes the difference.
    std::vector<int> links;
    std::vector<int> partyDamage;
    std::vector<std::pair<Tamsel::Element, int>> rewards;
    std::vector<std::pair<PuzzleUnit, int>> damaged;
    std::vector<std::pair<PuzzleUnit, int>> healed;
    std::vector<std::pair<PuzzleUnit, PuzzleBuff>> buffs;
    std::vector<int> combos;
    std::vector<int> removedBuffsOf;
    std::vector<Vec3> effectsAt;
    int mana = 0;
    int turnsUsed = 0;
    int cleared = 0;
    int shots = 0;
    int puzzleChanges = 0;
};

/// A board of 7 by 8 cells with the default skin, beside a TestBattle.
class BoardTest : public ::Testing::ContentTest {
protected:
    /// `boardFields` adds to the board's own, such as a terrain; `skin` names the quest's panel skin.
    explicit BoardTest(const std::string& boardFields = "", const std::string& skin = "PanelSkinDefault");

    /// A resting panel in that cell.
    Ref<PanelBase> Put(int column, int row, Tamsel::Element element, PanelType type = PanelType::Panel);

    /// Rows from the bottom up, a letter a cell: R B G Y H for the elements, '.' for an empty cell.
    void Fill(const std::vector<std::string>& rows);

    /// Touches a cell and lifts the finger there; true when a link was fired.
    bool Tap(int column, int row);

    /// Steps the board until it is fixed, one frame of `frame` seconds at a time, and gives the frames it took.
    int Settle(float seconds = 20, float frame = FrameSeconds);

    // Gives an empty Ref for an empty cell and for one outside the board, so the result can be
    // used as a condition.
    Ref<PanelBase> At(int column, int row) const { return board->Lane().FindFromId(column, row); }
    // Odd rows sit half a cell to the right: Cell(3, 1) is (3.5, 1), while Cell(3, 0) is (3, 0).
    // The y is the lower edge of the row, so a touch adds 0.5 to land in the middle of it.
    static Vec2 Cell(int column, int row) {
        return {PuzzleLaneCtrl::CalcLocationX(column, row), static_cast<float>(row)};
    }

    Ref<PuzzleBoard> board;
    Ref<TestBattle> battle;
    Ref<PanelFactory> factory;
    Ref<PanelGimmickDirectionMgr> directions;
    Ref<PuzzleTamsalEffMgr> tamsel;
};

} // namespace Tamsel::Battle::Puzzle::Testing
