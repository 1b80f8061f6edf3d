/*
 * Swaps the character model of a status window while the models load in the background. WakeUp
 * clears the old model, notes the new character and dress, and calls LoadSpine, which instantiates
 * the loaded model and one frame later starts it and hands it back. Both late steps compare
 * _generation with the value captured at the request, so an answer to an older request changes
 * nothing.
 */
#include "outgame/home/common/StatusWindowIconCtrl.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "engine/ui/graphics/Graphic.h"
#include "masterdata/managers/MasterDataManager.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home::CommonMenu {

DESCRIBE(StatusWindowIconCtrl) {
    FIELDS(_charaAnchor, _icon);
}

void StatusWindowIconCtrl::WakeUp(int charaId, uint8_t dressId) {
    if (charaId == CharaID && dressId == DressId) {
        return;
    }
    // Must come before the two ids are overwritten, because UnloadIcon releases the asset by the
    // old ones.
    UnloadIcon();
    _icon->SetEnabled(false);
    CharaID = charaId;
    DressId = dressId;
    LoadSpine(_charaAnchor, Bind(this, [this](Ref<Skeleton> model) {
                  _model = model;
                  _icon->SetEnabled(true);
              }));
    Owner().SetActive(true);
}

void StatusWindowIconCtrl::UnloadIcon() {
    ++_generation;
    ComponentEx::DestroyNode(std::exchange(_model, nullptr));
    if (CharaID >= 0) {
        MasterDataManager::Instance().PCMaster().UnloadSpine(CharaID, DressId);
    }
    CharaID = NoCharacter;
    Owner().SetActive(false);
}

void StatusWindowIconCtrl::LoadSpine(const Ref<Node>& parent, Action<Ref<Skeleton>> onLoaded) {
    const auto place = [this, parent, onLoaded, generation = _generation](Ref<Skeleton> source) {
        if (!source || !parent || generation != _generation) {
            return;
        }
        const Ref<Skeleton> model = Instantiate(source, parent);
        model->Owner().SetLayer(parent->Layer());
        UntilDestroyed(AfterFrames(1, [this, model, onLoaded, generation] {
            if (generation != _generation) {
                // This copy was never stored in _model, so UnloadIcon could not destroy it and it
                // has to go here.
                ComponentEx::DestroyNode(model);
            } else if (model) {
                model->LoopMotion("Idle");
                onLoaded(model);
            }
        }));
    };
    MasterDataManager::Instance().PCMaster().LoadSpine(CharaID, DressId, Bind(this, place));
}

} // namespace Tamsel::Home::CommonMenu
