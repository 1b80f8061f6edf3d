/*
 * Sets up a puzzle board that tests can fill, tap and run without a whole battle around it.
 * TestBattle stands in for the battle: it supplies settings, elements and random numbers, and
 * records what the board asks for. BoardTest builds the node tree, attaches that battle, and takes
 * the board through Ready and Begin to a resting state. From there a test places panels with Put
 * or Fill, acts with Tap, and lets Settle run frames until the board is still.
 */
#include "BoardFixture.h"

#include "engine/reflect/Describe.h"
#include "support/Listening.h"
#include "support/Masters.h"
#include "util/pooling/PrefabPoolNode.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel::Battle::Puzzle::Testing {

DESCRIBE(TestBattle) {}

TestBattle::TestBattle()
    : display(std::make_shared<PuzzleDisplaySetting>()), bonus(std::make_shared<LinkBonusSetting>()) {
    display->SetSize(7, 8);
    display->Ready();
    // CurrentMode uses the mode's value as an index into this list, so the order here must be that
    // of the enum's values.
    for (const PuzzleMode each : {PuzzleMode::Normal, PuzzleMode::Fever, PuzzleMode::Begin}) {
        auto setting = std::make_shared<ModeSetting>();
        setting->SetMode(each);
        setting->SetTimes(0.05f, 0.2f, 0, 0.5f);
        modes.push_back(setting);
    }
    LinkBonusSetting::LinkBonus row;
    row._linkBorder = 5;
    bonus->SetRows({row});
    bonus->Ready();
}

const ModeSetting& TestBattle::CurrentMode() const {
    return *modes.at(static_cast<size_t>(mode));
}

void TestBattle::SetMode(PuzzleMode next) {
    display->SetFeverMode(next == PuzzleMode::Fever);
    // Changed before modeChanged is raised, so that listeners asking for the current mode get the
    // new one.
    mode = next;
    modeChanged();
}

void TestBattle::LoadSetting(const std::string& path, Action<std::shared_ptr<Asset>> loaded) {
    // Resources paths carry no extension, so "Battle/X.asset" is looked up as "Battle/X"; a path
    // without a dot is used whole. The callback runs before this returns.
    loaded(Resources::Load(std::string_view(path).substr(0, path.rfind('.')), Asset::StaticType()));
}

// Elements queued by a test come first, in order; once they are used up, one of the values 0 to 4
// is drawn.
Tamsel::Element TestBattle::DrawElement() {
    if (!nextElements.empty()) {
        const Tamsel::Element next = nextElements.front();
        nextElements.pop_front();
        return next;
    }
    return static_cast<Tamsel::Element>(std::uniform_int_distribution<int>(0, 4)(random));
}

// The draw is counted even when the range is empty. Such a range gives 0, because a distribution
// from 0 to -1 is not allowed; a range of 4 gives 0 to 3.
int TestBattle::GetSyncRandom(int range) {
    ++syncDraws;
    return range <= 0 ? 0 : std::uniform_int_distribution<int>(0, range - 1)(random);
}

bool TestBattle::IsUnitDead(PuzzleUnit unit) const {
    return unit.IsPlayer && unit.Index == rotation && rotationDead;
}

PuzzleUnit TestBattle::RandomActiveMember() {
    // Gives index 1, 2 or 3 and so leaves out 0. It also counts as one synchronised draw.
    return {true, 1 + GetSyncRandom(3)};
}

void TestBattle::Explosion(ExplosionType type, const Ref<PanelBase>& panel, std::optional<PanelAdditionalKind> ignore,
                           const Ref<Node>& effect, Tamsel::Element element) {
    PuzzleBoard::Instance()->Explosion(
        type, panel, element, effect,
        [this](Tamsel::Element caught, int count) { CalcLinkedPanel(AtkType::Bom, caught, count); },
        ignore.value_or(ignored));
}

Ref<Node> TestBattle::SpawnTemporary(const Ref<Node>& prefab, const Ref<Node>& parent) {
    return PrefabPooler::FindPooler("TestPuzzle")->Spawn(prefab, parent);
}

void TestBattle::Despawn(const Ref<Node>& node) {
    PrefabPoolNode::Despawn(node);
}

// The target is recorded either way. The callback is kept for the test to run only if projectiles
// fly; otherwise false tells the caller that it will not be called.
bool TestBattle::MakeTamselEffect(Vec3, Vec3 to, Tamsel::Element, int, bool, Action<> reached) {
    flightsTo.push_back(to);
    if (projectilesFly) {
        flying.push_back(std::move(reached));
    }
    return projectilesFly;
}

BoardTest::BoardTest(const std::string& boardFields, const std::string& skin) {
    ::Testing::UsePackedMasters();
    ::Testing::StartSound();
    // The extra fields are pasted inside the braces right after linesMgr, so a text that is not
    // empty has to begin with a comma.
    board = Make<PuzzleBoard>(R"(
Board:
  PuzzleBoard: {puzzleBoardCollider: ., puzzleFolder: Panels, panelFactory: ., gimmikcDirMgr: ., linesMgr: Lines)" +
                              boardFields + R"(}
  BoxCollider:
  PanelFactory: {folder: Panels, pooler: .}
  PrefabPooler: {accessName: TestPuzzle, objectFolder: Idle}
  PanelGimmickDirectionMgr: {missile: Panels/Shot}
  PuzzleTamsalEffMgr:
  children:
    Panels: {}
    Idle: {active: false}
    Lines: {LineDisplayManager: {arrow: Panels/Arrow}}
    Terrain: {}
)");
    battle = board->Owner().AddComponent<TestBattle>();
    battle->skin = skin;
    factory = board->Owner().GetComponent<PanelFactory>();
    directions = board->Owner().GetComponent<PanelGimmickDirectionMgr>();
    tamsel = board->Owner().GetComponent<PuzzleTamsalEffMgr>();
    board->Ready();
    board->Begin();
    // Puts the board straight into its resting step, so a test need not play through the
    // beginning.
    board->SetStep(BoardStep::AllFixed);
}

Ref<PanelBase> BoardTest::Put(int column, int row, Tamsel::Element element, PanelType type) {
    const Ref<PanelBase> panel = factory->SpawnPanel(type, element, Cell(column, row));
    panel->Owner().SetActive(true);
    panel->TransIdle(true);
    return panel;
}

void BoardTest::Fill(const std::vector<std::string>& rows) {
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            const char cell = rows[row][column];
            // A letter's position is its element, R being 0 and H being 4; another character
            // leaves the cell empty. "R.B" fills column 0 with element 0 and column 2 with element
            // 1.
            const std::string letters = "RBGYH";
            if (const size_t element = letters.find(cell); element != std::string::npos) {
                Put(static_cast<int>(column), static_cast<int>(row), static_cast<Tamsel::Element>(element));
            }
        }
    }
}

bool BoardTest::Tap(int column, int row) {
    board->Operation({TapInfoType::Down, Cell(column, row) + Vec2(0, 0.5f)});
    // False when the release is not accepted or asks for no chain check; the chain runs only after
    // both.
    if (!board->Operation({TapInfoType::Up, Cell(column, row) + Vec2(0, 0.5f)}) || !board->ExistChainCheckRequest()) {
        return false;
    }
    return board->ProcChain();
}

// Returns the frames it took, 0 if the board is already still. With 1 second and frames of 0.25 it
// allows four updates and throws if the board is still moving after them.
int BoardTest::Settle(float seconds, float frame) {
    int frames = 0;
    const int most = static_cast<int>(seconds / frame);
    while (!board->FixedAll()) {
        if (++frames > most) {
            throw std::runtime_error("the board does not settle");
        }
        board->UpdatePuzzle(frame);
        StepFrameOf(frame);
    }
    return frames;
}

} // namespace Tamsel::Battle::Puzzle::Testing
