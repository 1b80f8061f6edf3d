// A quest's goal: "@goal:COUNT/LIMIT" is its plate once the count and the goal read so, "@goal" the plate at any count.

#include "battle/core/victory/ConditionalVictory.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/graphics/Text.h"
#include "pilot/screen/Target.h"

namespace Tamsel::Pilot {
namespace {

std::optional<Spot> FindGoal(std::string_view argument) {
    using Battle::ConditionalVictory::ConditionalVictoryUIBasic;
    for (const Ref<ConditionalVictoryUIBasic>& plate : Scenes::FindComponents<ConditionalVictoryUIBasic>()) {
        const Ref<Text>& count = plate->Counter();
        const Ref<Text>& limit = plate->LimitText();
        if (!plate->Owner().ActiveInHierarchy() || !count || !limit) {
            continue;
        }
        if (argument.empty() || argument == count->GetText() + "/" + limit->GetText()) {
            return Spot{UiSpace::ScreenRect(count->Owner()).Center(), Ref<Node>(&count->Owner())};
        }
    }
    return std::nullopt;
}

const NamedTarget goal("goal", &FindGoal);

} // namespace
} // namespace Tamsel::Pilot
