/*
 * Keeps at most one set of widgets current and changes over between them. SetMode sends the old
 * set out, looks up the new one, lets the fitters follow and brings the new set in, swapping the
 * tips along the way. The index _modeIndex decides what ModeUI and Mode answer, and -1 stands for
 * no set.
 */
#include "outgame/map/event/EventMapUIMgr.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/map/event/EventImage.h"
#include "outgame/map/event/EventQuestUI.h"
#include "outgame/map/event/EventScene.h"
#include "outgame/map/event/EventStageUI.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Map::Event {

DESCRIBE(EventMapModeFitter) {
    FIELDS(_anime);
}

DESCRIBE(EventMapUIMgr) {
    FIELDS(Modes, _NormalLayer, _UpperLayer, _UICanvas);
    OPTIONAL_FIELDS(Fitters);
}

// Works only through the refs that it holds, so a copy of the set serves as well as the original.
// SetMode relies on that.
void EventMapUIMgr::UIMode::Dipose() const {
    if (Animator) {
        Animator->Owner().SetActive(false);
    }
    if (StageHeader) {
        StageHeader->Dispose();
    }
    if (StageUI) {
        StageUI->Dispose();
    }
    if (QuestHeader) {
        QuestHeader->Dispose();
    }
    if (QuestUI) {
        QuestUI->Dispose();
    }
}

void EventMapModeFitter::Fit() {
    const Ref<EventScene> scene = EventScene::Instance();
    const Ref<EventMapUIMgr> manager = scene ? scene->UIMgr() : nullptr;
    _anime->SetValue("Mode", static_cast<int>(manager ? manager->Mode() : EventMapMode::Normal));
}

void EventMapUIMgr::WhenCreated() {
    for (const UIMode& mode : Modes) {
        if (mode.Animator) {
            mode.Animator->Owner().SetActive(false);
        }
    }
}

void EventMapUIMgr::SetMode(EventMapMode mode) {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (const UIMode* current = ModeUI()) {
        // Asking for the mode already shown changes nothing and replays no animation.
        if (current->Mode == mode) {
            return;
        }
        if (const Ref<AnimatorCtrl> animator = current->Animator) {
            animator->Play("Out");
            if (animator->IsPlaying()) {
                // The widgets must last until "Out" has ended, and by then _modeIndex points
                // elsewhere. The copy keeps hold of the set that is leaving.
                const UIMode leaving = *current;
                animator->OnAnimationEnd().Add([leaving] { leaving.Dipose(); });
            } else {
                current->Dipose();
            }
        } else {
            current->Dipose();
        }
        if (common) {
            common->DetachTips(std::string(EnumName(current->Mode)));
        }
    }
    const auto found = std::ranges::find(Modes, mode, &UIMode::Mode);
    // A mode without a set gives -1. ModeUI is then null, and both the fitters and the tips fall
    // back to Normal.
    _modeIndex = found == Modes.end() ? -1 : static_cast<int>(found - Modes.begin());
    // Fit reads the mode back from this manager, so it has to come after the new index.
    for (const Ref<EventMapModeFitter>& fitter : Fitters) {
        if (fitter) {
            fitter->Fit();
        }
    }
    if (const UIMode* current = ModeUI(); current && current->Animator) {
        current->Animator->Owner().SetActive(true);
        current->Animator->Play("In");
    }
    if (common) {
        common->AttachTips(ModeUI() ? std::string(EnumName(ModeUI()->Mode)) : "Normal");
    }
}

void EventMapUIMgr::Reset() {
    for (const UIMode& mode : Modes) {
        mode.Dipose();
    }
    // With no set current, the next SetMode brings its set in even if the mode is the same as
    // before.
    _modeIndex = -1;
}

void EventMapUIMgr::SetCanvasLayer(bool upper) {
    _UICanvas->SetSortingLayer(upper ? _UpperLayer : _NormalLayer);
}

} // namespace Tamsel::Map::Event
