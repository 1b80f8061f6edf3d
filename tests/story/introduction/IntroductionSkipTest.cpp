/*
 * Plays the introduction in the full player up to its first line, asks for a skip while skipping
 * is not yet allowed, and checks that the same step goes on. The fixture gives the master data a
 * local source before the scene is entered, because the scene loads that data itself.
 */
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/loading/IMasterSource.h"
#include "masterdata/loading/PackedMasters.h"
#include "platform/files/Files.h"
#include "story/introduction/flow/IntroductionScene.h"
#include "story/introduction/flow/UIController.h"
#include "support/PlayerTest.h"

namespace Tamsel::Introduct {
namespace {

/// Hands the scene, which loads the master data afresh, the sample's record.
struct SampleMasters : IMasterSource {
    bool IsUseLocalDb() const override { return false; }
    bool IsLogined() const override { return true; }
    void ReportFailure() override { ADD_FAILURE() << "the masters did not load"; }
    void ReportStoreFailure() override { ADD_FAILURE() << "the masters could not be stored"; }
    // Both requests answer inside the call, so loading has no reply to wait for.
    void GetMasterData_DownloadIfNeed(int64_t, Action<bool> answered) override { answered(true); }
    void GetMasterData(Action<std::string> received) override {
        received(Platform::Files::Read(Resources::DefaultFolder() / PackedMasters::ClientRecordFile).value());
    }
};

class IntroductionSkipTest : public Testing::PlayerTest {
protected:
    IntroductionSkipTest() { MasterManager::Instance()->SetSource(std::make_shared<SampleMasters>()); }

    // Looks through the text components of the loaded scenes and accepts a partial match, but
    // leaves out texts whose node is hidden directly or through a parent.
    static bool Shows(std::string_view part) {
        return std::ranges::any_of(Scenes::FindComponents<Engine::Text>(), [&](const Engine::Ref<Engine::Text>& text) {
            return text->Owner().ActiveInHierarchy() && text->PlainText().find(part) != std::string::npos;
        });
    }
};

TEST_F(IntroductionSkipTest, ASkipBeforeSkippingIsAllowedLeavesTheStepPlaying) {
    LoadPlayer();
    GameSceneManager::Instance()->MoveNextScene(SceneID::Introduction);
    StepUntil([] { return Shows("Welcome to my laboratory!"); });
    const Ref<IntroductionScenarioProcessor> processor = IntroductionScenarioProcessor::Instance();
    ASSERT_TRUE(processor);
    // The case depends on this: once skipping is allowed, the call below would be a different
    // test.
    ASSERT_FALSE(processor->IsAllowSkip);
    const auto step = processor->CurrentProcess();
    // Calls the skip directly, so the refusal must come from the code behind the button and not
    // from the button being hidden.
    UIController::Instance()->Front->Skip();
    StepSeconds(1);
    EXPECT_EQ(processor->CurrentProcess(), step);
    EXPECT_TRUE(Shows("Welcome to my laboratory!")) << "the line is still being told";
}

} // namespace
} // namespace Tamsel::Introduct
