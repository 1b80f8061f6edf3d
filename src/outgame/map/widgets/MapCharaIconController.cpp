/*
 * Plays a marker's entry animation when it is enabled, and on Init ties its arrow to one stage and
 * sets its badge.
 */
#include "outgame/map/widgets/MapCharaIconController.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Map {

DESCRIBE(MapCharaIconController) {
    FIELDS(_iconImage, _animatorCtrl, NewAnimation, ClearAnimation, CompleteAnimation);
    OPTIONAL_FIELDS(_newIcon, _arrowButton);
}

void MapCharaIconController::WhenEnabled() {
    if (_animatorCtrl) {
        _animatorCtrl->Play(NewAnimation);
    }
}

void MapCharaIconController::Init(ProgressStatus status, int mapId, int stageId, Action<int, int> callback) {
    if (!_animatorCtrl) {
        return;
    }
    if (_arrowButton) {
        // Init may run again for another stage; dropping the earlier handler first keeps one tap
        // from calling back for both.
        _arrowClick.Dispose();
        _arrowClick = _arrowButton->OnClick.Add([callback, mapId, stageId] { callback(mapId, stageId); });
    }
    // For a locked stage the badge keeps the state it had.
    if (!_newIcon || status == ProgressStatus::Locked) {
        return;
    }
    const bool shown = status == ProgressStatus::New;
    if (ComponentEx::IsActive(_newIcon) != shown) {
        ComponentEx::SetActive(_newIcon, shown);
    }
}

} // namespace Tamsel::Map
