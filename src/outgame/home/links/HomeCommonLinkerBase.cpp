/*
 * A link is shut only while its timing is Event and the event map is locked.
 */
#include "outgame/home/links/HomeCommonLinkerBase.h"

#include "app/scene/GameSceneUtil.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Home {

DESCRIBE(HomeCommonLinkerBase) {
    FIELDS(_timing);
}

bool HomeCommonLinkerBase::EnableLink() const {
    return _timing != HomeLinkEnableTiming::Event || !GameSceneUtil::IsLockedEventMap();
}

} // namespace Tamsel::Home
