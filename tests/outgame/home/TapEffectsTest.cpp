#include "app/scene/SceneID.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Scenes.h"
#include "support/PlayerTest.h"
#include "support/ScriptedNetwork.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {
namespace {

/// The ripples that are on the screen, or with `pooled` those that exist.
int Ripples(bool pooled = false) {
    return static_cast<int>(std::ranges::count_if(
        Scenes::FindComponents<AnimatorCtrl>(Inactive::Include), [pooled](const Ref<AnimatorCtrl>& ripple) {
            return ripple->Owner().Name().starts_with("TapRipple") && (pooled || ripple->Owner().ActiveInHierarchy());
        }));
}

void Touch(Vec2 point) {
    InputQueue::PointerDown(point);
    InputQueue::PointerUp(point);
}

class TapEffectsTest : public Testing::PlayerTest {
protected:
    void TouchAndCount(std::vector<int>& counts) {
        Touch({120, 300});
        Step(2);
        counts.push_back(Ripples());
        StepSeconds(1);
        counts.push_back(Ripples());
    }
};

TEST_F(TapEffectsTest, ATouchRipplesOnlyOverTheCommonLayerAndOnlyAPlayedEffectGoesBackToItsPool) {
    // Without the common layer a spawner shows nothing, even with a camera to place the effect by.
    const Ref<Node> alone = Make(R"(
Alone:
  children:
    Eye: {Camera: {}}
    Touches: {use: Windows/TapEffects})");
    std::vector<int> counts;
    TouchAndCount(counts);

    Destroy(alone);
    network->answers["api/party/data"] = R"({"partyLimit": 1, "partys": [{"members": [10001], "machinaId": 1}]})";
    network->answers["api/user/login"] = R"({"hasGift": false, "totalDays": 1})";
    LoadPlayer();
    StartAt(SceneID::Home);
    StepSeconds(3);
    TouchAndCount(counts);
    TouchAndCount(counts);
    EXPECT_EQ(counts, (std::vector{0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(Ripples(true), 1) << "the second touch takes the first ripple from the pool again";

    // An effect without an animation to play stays where it was shown.
    const Ref<Node> plain = Make(R"(
Plain:
  PrefabPooler: {objectFolder: Idle}
  TapEffectUIController: {template: Common/Divider, tapEffectParent: ., pooler: .}
  children:
    Idle: {active: false})");
    for (int touch = 0; touch < 2; ++touch) {
        Touch({120, 300});
        StepSeconds(1);
    }
    EXPECT_EQ(std::ranges::count_if(
                  plain->Children(),
                  [](const Ref<Node>& child) { return child->Name().starts_with("Divider") && child->ActiveSelf(); }),
              2);
}

} // namespace
} // namespace Tamsel
