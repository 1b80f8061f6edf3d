/*
 * Finds a tip by screen, or by screen and window key, and names the key that marks it as shown.
 * Ready has to run before tips are handed out.
 */
#include "app/tips/TutorialTips.h"

#include "app/scene/SceneID.h"
#include "engine/reflect/Describe.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel {

DESCRIBE(TutorialTips) {
    FIELDS(_tips);
}

std::string TutorialTips::Tip::SaveKey() const {
    return fmt::format("tip{}_{}", EnumToString(ID), Key);
}

void TutorialTips::Ready() {
    for (SceneTips& scene : _tips) {
        for (Tip& tip : scene.Tips) {
            // Tip's record leaves ID out; without this copy SaveKey would name the same zero ID
            // for tips of different screens.
            tip.ID = scene.ID;
        }
    }
}

const TutorialTips::Tip* TutorialTips::GetTip(SceneID sceneId) const {
    const SceneTips* scene = FindFirst(_tips, &SceneTips::ID, sceneId);
    return scene ? scene->First() : nullptr;
}

const TutorialTips::Tip* TutorialTips::GetTip(SceneID sceneId, const std::string& key) const {
    const SceneTips* scene = FindFirst(_tips, &SceneTips::ID, sceneId);
    return scene ? FindFirst(scene->Tips, &Tip::Key, key) : nullptr;
}

} // namespace Tamsel
