#include "app/title/IntroductionOverlapDirection.h"
#include "engine/assets/Resources.h"
#include "support/UiTest.h"

namespace Tamsel {
namespace {

using IntroductionOverlap = Testing::UiTest;

TEST_F(IntroductionOverlap, TakesTheTapOnlyOnceItsEntryHasPlayedAndGoesAtTheEndOfItsHit) {
    const Ref<Node> picture = Instantiate(Resources::Load<Node>("Introduction/Title/IntroductionTitle"));
    picture->SetActive(true);
    const Ref<IntroductionOverlapDirection> overlay = IntroductionOverlapDirection::Instance();
    ASSERT_TRUE(overlay);
    int hits = 0;
    overlay->SetOnHit([&hits] { ++hits; });
    const Ref<Node> area = picture->Find("Tap");

    overlay->In();
    Tap(area);
    EXPECT_EQ(hits, 0) << "a tap while the entry plays is not the start";
    StepUntil([overlay] { return !overlay->IsPlaying(); });
    Tap(area);
    EXPECT_EQ(hits, 1);

    overlay->Hit();
    Tap(area);
    EXPECT_EQ(hits, 1);
    StepUntil([] { return !IntroductionOverlapDirection::Instance(); });
    EXPECT_FALSE(picture);
}

} // namespace
} // namespace Tamsel
