#include "app/title/TouchController.h"

#include "api/realtime/events/TapEvent.h"
#include "engine/input/InputQueue.h"
#include "support/EngineTest.h"

namespace Tamsel::Title {
namespace {

struct TouchCounter : Trackable, TouchController::Listener {
    void Notify(const Events::TapEvent& event) override { places.push_back(event.Position); }

    std::vector<Vec2> places;
};

using TitleTouchTest = Testing::EngineTest;

TEST_F(TitleTouchTest, ATouchHasAMomentAHoldAndARelease) {
    const auto touch = Spawn<TouchController>();
    TouchCounter counter;
    TouchCounter removed;
    touch->Register(counter);
    touch->Register(removed);
    touch->UnRegister(removed);

    InputQueue::PointerDown({10, 20});
    std::string states;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        states += touch->IsTouchMoment() ? 'M' : touch->IsTouch() ? 'T' : touch->IsReleaseMoment() ? 'R' : '.';
        if (frame == 1) {
            InputQueue::PointerUp({30, 40});
        }
    }
    EXPECT_EQ(states, "MTTR.");
    EXPECT_THAT(counter.places, testing::ElementsAre(Vec2(10, 20), Vec2(10, 20), Vec2(30, 40)));
    EXPECT_TRUE(removed.places.empty());
    EXPECT_EQ(touch->GetTouchPosition(), Vec3(0));
    EXPECT_EQ(touch->GetLastTouchPosition(), Vec3(30, 40, 0));
}

} // namespace
} // namespace Tamsel::Title
