/*
 * Checks how a list of steps goes on after one of them throws. A step that returns true lets the
 * next one run, while an exception is logged and handed over to the WhenFailed callback, which may
 * send the list on with GoTo or leave it stopped. The tests call Update by hand, once for each
 * frame.
 */
#include "app/scene/StepList.h"
#include "engine/core/OutOfMemory.h"

#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace Tamsel {
namespace {

TEST(StepListTest, AStepThatThrowsIsTriedOnceAndHandsOverToTheFailure) {
    std::string tried;
    int failures = 0;
    StepList steps;
    steps.Set({[&] { return tried += 'a', true; },
               [&]() -> bool {
                   tried += 'b';
                   throw std::invalid_argument("not an address: api/user/tutorialstatus");
               },
               [&] { return tried += 'c', true; }});
    steps.WhenFailed([&] { ++failures; });
    Testing::ExpectLoggedError("not an address: api/user/tutorialstatus");
    steps.Start();
    // More updates than there are steps, so that a second try of the one that throws, or a run of
    // the last, would show.
    for (int frame = 0; frame < 5; ++frame) {
        steps.Update();
    }
    EXPECT_EQ(tried, "ab");
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(steps.IsStopped());
}

TEST(StepListTest, AStepThatRanOutOfMemoryIsNotedOnce) {
    StepList steps;
    steps.Set({[]() -> bool { throw std::invalid_argument("no address"); }, []() -> bool { throw std::bad_alloc(); }});
    steps.WhenFailed([&] { steps.GoTo(1); });
    Testing::ExpectLoggedError("no address");
    Testing::ExpectLoggedError("bad_alloc");
    steps.Start();
    steps.Update();
    // The first update ran only the first step, whose exception is not about memory; the second
    // update meets the bad_alloc.
    EXPECT_FALSE(OutOfMemory::Take());
    steps.Update();
    EXPECT_TRUE(OutOfMemory::Take());
    // Take clears the note as it reads it.
    EXPECT_FALSE(OutOfMemory::Take());
}

TEST(StepListTest, TheFailureMayStartTheListAgain) {
    int throws = 1;
    std::string tried;
    StepList steps;
    // Set comes after this and must keep the callback.
    steps.WhenFailed([&] { steps.GoTo(0); });
    steps.Set({[&]() -> bool {
                   tried += 'a';
                   // The first try finds 1 and throws, leaving 0, so the second passes: a, a, then
                   // b.
                   if (throws-- > 0) {
                       throw std::runtime_error("once");
                   }
                   return true;
               },
               [&] { return tried += 'b', true; }});
    Testing::ExpectLoggedError("once");
    steps.Start();
    for (int frame = 0; frame < 4; ++frame) {
        steps.Update();
    }
    EXPECT_EQ(tried, "aab");
}

} // namespace
} // namespace Tamsel
