/*
 * Checks two parts of the story stage: the timing of a fade, and the placing of an effect from a
 * line of words. The fade is stepped to just before and just after its expected end, and its
 * material's _time is compared with the end value. Each effect is built anew, set up once and
 * compared by position and scale.
 */
#include "engine/render/Material.h"
#include "engine/ui/graphics/Image.h"
#include "story/dynamic/ScenarioObjectBase.h"
#include "story/dynamic/UIFade.h"
#include "support/ContentTest.h"

namespace Tamsel {
namespace {

class StoryStageTest : public Testing::ContentTest {};

TEST_F(StoryStageTest, AFadeHoldsAtEachEndForItsWaitAndTellsTheMaterial) {
    const Ref<UIFade> fade = Make<UIFade>("Cover: {solid: ink, Image: {material: {shader: UI/CurtainLift}}, UIFade: }");
    const std::shared_ptr<Material> material = fade->GetComponent<Image>()->GetMaterial();
    fade->Fade(true);
    // The fade in runs from 0 to 1.5: after 1.4 seconds it is still going, after 1.6 it is done.
    // The value stops at exactly 1.5 and does not run on to 1.6.
    StepSeconds(1.4f);
    EXPECT_FALSE(fade->IsFinishedIn());
    StepSeconds(0.2f);
    EXPECT_TRUE(fade->IsFinishedIn()) << "from 0 up to 1.5";
    EXPECT_FLOAT_EQ(material->GetFloat("_time"), 1.5f);

    fade->Fade(false);
    StepSeconds(1.9f);
    EXPECT_FALSE(fade->IsFinishedOut());
    StepSeconds(0.2f);
    EXPECT_TRUE(fade->IsFinishedOut()) << "from 1.5 down to -0.5";
    EXPECT_FLOAT_EQ(material->GetFloat("_time"), -0.5f);

    // The value rests at -0.5 now, so reaching 1.5 takes 2 seconds and not 1.5 as the first time.
    fade->Fade(true);
    StepSeconds(1.9f);
    EXPECT_FALSE(fade->IsFinishedIn()) << "a fade in after a fade out counts from -0.5";
    StepSeconds(0.2f);
    EXPECT_TRUE(fade->IsFinishedIn());
}

TEST_F(StoryStageTest, AnEffectIsPlacedByItsWords) {
    struct Case {
        std::string words;
        Vec3 position;
        float scale;
    };
    // X and Y are added to the side's offset: -100 + 10 = -90 on the left, 20 - 4 = 16 on the
    // right. The square ignores its offset, and a scale of 0 counts as 1.
    const std::vector<Case> cases = {
        {"", {0, 0, 5}, 1},
        {"Shape:SmallTrapezoid Position:UpperLeft X:10", {-90, 0, 5}, 1},
        {"Shape:LargeTrapezoid Position:LowerRight Y:-4 Scale:3", {100, 16, 5}, 3},
        {"Shape:LargeSquare Position:Left", {0, 0, 5}, 1},
        {"Shape:MidiumTrapezoid Position:Center Scale:0", {0, 0, 5}, 1},
    };
    for (const Case& c : cases) {
        const Ref<ScenarioObjectBase> effect = Make<ScenarioObjectBase>(
            "Effect: {ScenarioObjectBase: {leftOffset: [-100, 0, 0], rightOffset: [100, 20, 0]}}");
        effect->Setup(std::make_shared<CommandExArgs>(c.words));
        EXPECT_EQ(effect->Owner().LocalPosition(), c.position) << c.words;
        EXPECT_EQ(effect->Owner().LocalScale(), Vec3(c.scale)) << c.words;
    }
}

} // namespace
} // namespace Tamsel
