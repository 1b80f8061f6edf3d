/*
 * Runs the whole archive scene on scripted answers and works it through its state controller, its
 * buttons and the callbacks that its lists call on a tap. The fixture enters the scene and waits
 * for the stage; a test then changes state, steps time and checks which section is shown, what was
 * requested and what was said. Back clicks within a second of an accepted one are dropped, so
 * tests that go back repeatedly wait a little longer than that. Answers have to be in place before
 * the step that asks for them.
 */
#include "outgame/archive/ArchiveScene.h"
#include "app/scene/SceneID.h"
#include "support/ScriptedNetwork.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "framework/assets/PackedBundles.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/loading/MasterFiles.h"
#include "masterdata/loading/PackedMasters.h"
#include "outgame/archive/ArchiveUIController.h"
#include "outgame/archive/characters/ArchiveCharacterController.h"
#include "outgame/archive/characters/ArchiveCharacterData.h"
#include "outgame/archive/characters/ArchiveProfile.h"
#include "outgame/archive/notes/ArchiveScenarioController.h"
#include "outgame/archive/theater/ArchiveTheater.h"
#include "sound/sheets/CueSheetManager.h"
#include "sound/sheets/DownloadedSheetSetting.h"
#include "story/introduction/panels/PanelIcon.h"
#include "support/Listening.h"
#include "support/PlayerTest.h"

namespace Tamsel::Archive {
namespace {

/// The archive on scripted answers, with the first notes and movie of Windmill Isle unlocked.
class ArchiveSceneTest : public Testing::PlayerTest {
protected:
    // The answers come first, since loading the player and readying the scene both send requests.
    // The revision in the isdirty path is read from the files in use, so the key fits whatever
    // revision they have.
    ArchiveSceneTest() {
        // Flags 2 and 3 unlock the two notes that the scenario list is expected to hold, and 101
        // the one movie of the theater.
        network->answers["api/archive/progress"] = R"({"bindArchiveFlags": [2, 3, 101]})";
        // The stage reads the master data again as it readies, and is sent the sample's.
        network->answers["api/clientmaster/isdirty/" + std::to_string(MasterFiles::ReadRevision())] = "true";
        network->answers["api/clientmaster"] = Resources::Load<TextAsset>(PackedMasters::DevelopmentAsset)->Text();
        LoadPlayer();
        StartAt(SceneID::Archive);
        // The instance is tested before its state because UI() dereferences it, and it does not
        // exist until the scene is up.
        StepUntil([] { return ArchiveUIController::Instance() && UI().State() == ArchiveState::Velissa; });
        StepSeconds(1);
    }
    static ArchiveUIController& UI() { return *ArchiveUIController::Instance(); }
    /// The shown button of that node's name.
    static void Click(std::string_view name) {
        // The first button of that name is clicked and the search ends there.
        for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
            if (button->Owner().Name() == name) {
                button->Click();
                return;
            }
        }
        // FAIL leaves this function but not the test, which goes on with its next line.
        FAIL() << "no button " << name;
    }
    static void Back() { Click("Back"); }
    template <class T> static bool Shown() {
        // Hidden sections are searched too, and the answer then rests on whether the node is
        // active together with its parents. A section that does not exist counts as not shown.
        const Ref<T> section = Scenes::FindComponent<T>(Inactive::Include);
        return section && section->Owner().ActiveInHierarchy();
    }
    int ProgressRequests() const {
        // Matches the full request line, method included, and counts from the start of the test.
        return static_cast<int>(std::ranges::count(network->sent, std::string("GET api/archive/progress")));
    }
};

TEST_F(ArchiveSceneTest, BackStepsOncePerSecondFromAProfileToItsListAndThenTheStage) {
    UI().ChangeState(ArchiveState::Character);
    // OnIconTap gives the callback that the list's icons call, so this acts as a tap on Rowan
    // without looking for his icon.
    Scenes::FindComponent<ArchiveCharacterController>()->OnIconTap()(Rowan);
    ASSERT_EQ(UI().State(), ArchiveState::CharacterProfile);
    EXPECT_EQ(UI().SelectedCharacterId(), Rowan);
    EXPECT_TRUE(Shown<ArchiveProfileController>() && !Shown<ArchiveCharacterController>());
    Back();
    EXPECT_EQ(UI().State(), ArchiveState::Character);
    EXPECT_TRUE(Shown<ArchiveCharacterController>() && !Shown<ArchiveProfileController>());
    // The second click comes 0.5 seconds after the first and is dropped. The third comes 1.2
    // seconds after the first but only 0.7 after the dropped one, so it also shows that a dropped
    // click does not start the wait again.
    StepSeconds(0.5f);
    Back();
    EXPECT_EQ(UI().State(), ArchiveState::Character) << "a second click within the second is dropped";
    StepSeconds(0.7f);
    Back();
    EXPECT_EQ(UI().State(), ArchiveState::Velissa);
    EXPECT_FALSE(Shown<ArchiveCharacterController>());
}

TEST_F(ArchiveSceneTest, EachSignOpensItsOwnSectionOverTheVeilThatTheStageIsShownWithout) {
    // The veil is off while the stage stands alone, on while a section is open, and off again
    // after back.
    const Ref<Node> veil = Scenes::FindComponent<ArchiveScene>()->Owner().FindDescendant("Veil");
    ASSERT_TRUE(veil);
    EXPECT_FALSE(veil->ActiveSelf());
    // The stage's script puts up its signs once the greeting has been read.
    Scenes::FindComponent<Introduct::PanelStorage>()->ShowAll();
    StepSeconds(1);
    const auto signs = Scenes::FindComponents<Introduct::PanelIcon>();
    ASSERT_EQ(signs.size(), 3u);
    // Keyed by the setting value of a sign, so the test does not depend on the order in which the
    // signs are found.
    const std::map<std::string, ArchiveState> opens = {{"Character", ArchiveState::Character},
                                                       {"Scenario", ArchiveState::Scenario},
                                                       {"Theater", ArchiveState::Theater}};
    for (const Ref<Introduct::PanelIcon>& sign : signs) {
        const std::string& value = sign->Setting().Value;
        ASSERT_TRUE(opens.contains(value)) << value;
        // Runs the sign's action to its end, so the state can be checked without further steps.
        Finish(sign->RunCoroutine());
        EXPECT_EQ(UI().State(), opens.at(value)) << value;
        EXPECT_TRUE(veil->ActiveSelf()) << value;
        // Gets past the one-second limit on back clicks; the wait at the end of the round does the
        // same for the next sign.
        StepSeconds(1.1f);
        Back();
        EXPECT_EQ(UI().State(), ArchiveState::Velissa);
        EXPECT_FALSE(veil->ActiveSelf()) << "the stage shows alone";
        StepSeconds(1.1f);
    }
}

TEST_F(ArchiveSceneTest, CharactersAreListedByTheirIdsWhateverOrderThePlayersDataHoldsThemIn) {
    network->answers["api/user/charaandequip"] = R"({"pCs": [
        {"uniqueID": 4, "charaID": 10004, "rarity": "N"}, {"uniqueID": 2, "charaID": 10002, "rarity": "R"},
        {"uniqueID": 1, "charaID": 10001, "rarity": "R"}, {"uniqueID": 3, "charaID": 10003, "rarity": "SR"}]})";
    // Loads the player a second time, because the fixture loaded him before this answer was set.
    LoadPlayer();
    const ArchiveCharacterAdapter characters;
    std::vector<int> ids;
    for (const ArchiveCharacterData& character : characters.AllItemList()) {
        ids.push_back(character._charaId);
    }
    EXPECT_EQ(ids, (std::vector<int>{10001, 10002, 10003, 10004}));
    // Index 2 is 10003, which came last in the answer, so its rarity must have moved along with
    // its id.
    EXPECT_EQ(characters.AllItemList()[2]._rarity, Rarity::SR) << "each keeps its own rarity";
}

TEST_F(ArchiveSceneTest, TheWornCostumesButtonKeepsTheFigureAndAnotherDressesItAnew) {
    UI().ChangeState(ArchiveState::Character);
    Scenes::FindComponent<ArchiveCharacterController>()->OnIconTap()(Rowan);
    const auto& figure = Scenes::FindComponent<ArchiveProfileController>()->SpineModel();
    ASSERT_TRUE(figure);
    // The profile opens before its figure is ready, and the costume calls below compare against a
    // finished one.
    StepUntil([&figure] { return static_cast<bool>(figure->_spine); });
    // Held as a copy, since the member itself is replaced when the costume changes.
    const Ref<Skeleton> worn = figure->_spine;
    // Costume 0 is already worn, so the call answers false and does nothing.
    EXPECT_FALSE(figure->ChangeDress(0));
    EXPECT_EQ(figure->_spine, worn) << "the figure is not made again";
    EXPECT_TRUE(figure->ChangeDress(1));
    EXPECT_NE(figure->_spine, worn);
    // Costume 1 has become the worn one by now, and asking for it again is refused like costume 0
    // before.
    EXPECT_FALSE(figure->ChangeDress(1));
}

TEST_F(ArchiveSceneTest, ASpecialIllustrationStateChangesNothingShownAndBackLeadsToTheStage) {
    UI().ChangeState(ArchiveState::SpecialIllust);
    EXPECT_EQ(UI().State(), ArchiveState::SpecialIllust);
    // The state is taken on although neither of these sections opens for it.
    EXPECT_FALSE(Shown<ArchiveCharacterController>() || Shown<ArchiveScenarioController>());
    Back();
    EXPECT_EQ(UI().State(), ArchiveState::Velissa);
}

TEST_F(ArchiveSceneTest, ANoteReturnsToItsListByItsOwnButtonAndToTheStageByTheCommonOne) {
    UI().ChangeState(ArchiveState::Scenario);
    StepSeconds(1);
    // The adapter is held here and used again after the list has been left and entered once more,
    // so it has to be the same object throughout.
    const auto list = Scenes::FindComponent<ArchiveScenarioController>()->BoxList()->Adapter();
    const auto& notes = *list;
    ASSERT_EQ(notes.ItemCount(), 2);
    EXPECT_EQ(notes.AllItemList()[0]->_bindArchiveFlag, 3) << "Rowan's later page";
    // Calls the handler of a tapped entry with the entry itself.
    Scenes::FindComponent<ArchiveScenarioController>()->OnTap()(notes.AllItemList()[0]);
    ASSERT_EQ(UI().State(), ArchiveState::ScenarioNote);
    Click("Close");
    EXPECT_EQ(UI().State(), ArchiveState::Scenario);
    StepSeconds(1);
    // One request for the first entry and one for the return from the note; opening the note asks
    // for nothing.
    EXPECT_EQ(ProgressRequests(), 2) << "the list is fetched again on each entry";
    Scenes::FindComponent<ArchiveScenarioController>()->OnTap()(notes.AllItemList()[0]);
    StepSeconds(1.1f);
    Back();
    // The common button skips the list, unlike the note's own Close above.
    EXPECT_EQ(UI().State(), ArchiveState::Velissa);
}

TEST_F(ArchiveSceneTest, TheStaffSpeaksAfterEachIdleIntervalAndATapStartsItAgain) {
    UI().ChangeState(ArchiveState::Scenario);
    const Ref<ArchiveScenarioController> notes = Scenes::FindComponent<ArchiveScenarioController>();
    StepSeconds(1);
    ASSERT_FLOAT_EQ(notes->LeaveTime, 20);
    // Together with the second above this makes about 19 seconds, just short of the 20 at which
    // she speaks by herself.
    StepSeconds(18);
    const float before = notes->SecondsSinceVoice();
    EXPECT_GT(before, 17);
    // At about 21.5 seconds the line has been spoken and the count has run for some 1.5 seconds
    // since, hence the bound of 2.
    StepSeconds(2.5f);
    EXPECT_LT(notes->SecondsSinceVoice(), 2) << "she spoke at 20 seconds";
    notes->PlayArchiveScenarioVoice(StaffVoicePattern::TapStaff);
    // The count is set back within the call, before any step.
    EXPECT_FLOAT_EQ(notes->SecondsSinceVoice(), 0);
}

TEST_F(ArchiveSceneTest, TheStaffGreetsOnEntryOnlyAndHasALineForIdlingAndOneForATap) {
    Testing::InstallDownloadedSounds();
    // The voice sheet has to be loaded before the section is entered, because the greeting is
    // asked for on entry.
    CueSheetManager::Instance()->LoadCueSheet(VoiceLoadSetting(std::string(ArchiveScene::VoiceCueSheetName)));
    // What the staff says, among the stage's music and sounds.
    const auto says = [] {
        // Staff lines are told from other cues by their V45 prefix. The checks below expect the
        // latest line alone, not a history of all that was said.
        std::vector<std::string> cues = Testing::RequestedCues();
        std::erase_if(cues, [](const std::string& cue) { return !cue.starts_with("V45"); });
        return cues;
    };
    UI().ChangeState(ArchiveState::Scenario);
    StepSeconds(1);
    EXPECT_EQ(says(), (std::vector<std::string>{"V451"}));
    const Ref<ArchiveScenarioController> notes = Scenes::FindComponent<ArchiveScenarioController>();
    // The waits stay below the 20 idle seconds: about 7 before the tap and 7 after it. Otherwise
    // the idling line would come by itself and spoil the check after the tab change.
    StepSeconds(6);
    notes->PlayArchiveScenarioVoice(StaffVoicePattern::TapStaff);
    Step();
    EXPECT_EQ(says(), (std::vector<std::string>{"V452_tap"}));
    StepSeconds(6);
    Click("Belongings");
    StepSeconds(1);
    EXPECT_EQ(says(), (std::vector<std::string>{"V452_tap"})) << "another tab brings no greeting";
    notes->PlayArchiveScenarioVoice(StaffVoicePattern::Leave);
    Step();
    EXPECT_EQ(says(), (std::vector<std::string>{"V452"}));
}

TEST_F(ArchiveSceneTest, AMovieWithoutItsFileOrOutsideItsFolderPlaysNothingAndBackLeadsOut) {
    UI().ChangeState(ArchiveState::Theater);
    StepSeconds(1);
    ASSERT_EQ(Scenes::FindComponent<ArchiveTheaterController>()->BoxList()->Adapter()->ItemCount(), 1);
    // One file that does not exist, one relative path that climbs out of the folder and one
    // absolute path.
    for (const std::string path : {"Missing.mkv", "../../players.sqlite", "/etc/hostname"}) {
        auto movie = std::make_shared<ArchiveTheaterBoxData>(101);
        // The entry is made by hand so that its path can be replaced; the one in the list stays as
        // it is.
        movie->_moviePath = path;
        Scenes::FindComponent<ArchiveTheaterController>()->OnTap()(movie);
        // The state changes to Movie even though nothing will play, so there has to be a way back
        // out.
        ASSERT_EQ(UI().State(), ArchiveState::Movie);
        StepSeconds(0.5f);
        EXPECT_FALSE(Scenes::FindComponent<ArchiveMovieUI>()->IsPlaying()) << path;
        // The screen must not be left turned when no movie starts.
        EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait) << path;
        StepSeconds(1);
        Back();
        EXPECT_EQ(UI().State(), ArchiveState::Velissa);
        // Back from a movie leads to the stage, so the theater is entered again for the next path.
        UI().ChangeState(ArchiveState::Theater);
        StepSeconds(1);
    }
}

TEST_F(ArchiveSceneTest, AnIllustrationIsLoadedOnceAndKeptByItsEntry) {
    const auto illust = std::make_shared<ArchiveSpecialIllustData>(1);
    // The path is made from the entry's id, here 1.
    EXPECT_EQ(illust->_illustPath, "Assets/AssetBundles/Items/SpecialIllust/Card/sp_illust_1.png");
    illust->GetSprite();
    EXPECT_TRUE(illust->IsSpriteLoading());
    // GetSprite only starts the loading, so the sprite is waited for.
    StepUntil([illust] { return !illust->IsSpriteLoading(); });
    ASSERT_TRUE(illust->Sprite());
    EXPECT_EQ(illust->Sprite()->Pivot(), Vec2(0)) << "pivoted at its lower left corner";
    // With the sprite already kept, a second call starts no loading, and the bundle request below
    // is still counted once.
    illust->GetSprite();
    EXPECT_FALSE(illust->IsSpriteLoading());
    EXPECT_EQ(
        std::ranges::count_if(bundles->requested,
                              [](const std::string& name) { return name.find("sp_illust_1") != std::string::npos; }),
        1);
}

} // namespace
} // namespace Tamsel::Archive
