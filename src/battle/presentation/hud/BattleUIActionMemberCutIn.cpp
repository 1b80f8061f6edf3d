/*
 * Plays the sounds of an acting member's cut-in and gives back the character model it borrowed.
 * PlayIn clears Next, so Busy holds while the animation plays, until the animation event sets Next
 * again. PlayIn also goes through RemoveCharacter, so that no model stays behind from an earlier
 * cut-in.
 */
#include "battle/presentation/hud/BattleUIActionMemberCutIn.h"

#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/presentation/stage/BattleSpaineManager.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Renderer.h"
#include "sound/SeManager.h"
#include "util/playback/SpineCtrl.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIActionMemberCutIn) {
    FIELDS(_charaAnchor);
    OPTIONAL_FIELDS(_cutINChara);
    METHODS(OnNextEventRecever);
}

void CutInCharacter::SetUp(const Node& mgr) const {
    if (!Obj) {
        return;
    }
    auto& model = Obj->Owner();
    model.SetLayer(mgr.Layer());
    if (const auto renderer = model.GetComponent<Renderer>()) {
        renderer->SetSortingLayer(_sortingLayer);
    }
    Obj->Play("Attack", true, 0.0f);
    model.SetActive(true);
}

void BattleUIActionMemberCutIn::PlayIn(const std::shared_ptr<Party::PartyMember>&) {
    Next = false;
    RemoveCharacter();
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE031);
}

void BattleUIActionMemberCutIn::PlayOut() {
    // A cut-in that is not on screen makes no closing sound.
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE033);
    RemoveCharacter();
}

void BattleUIActionMemberCutIn::RemoveCharacter() {
    if (_cutINChara.Obj) {
        // The model is on loan from the spine manager and is handed back to it; when the scene's
        // facade is gone, only the reference is dropped.
        if (const Ref<BattleSceneFacade> facade = BattleSceneFacade::Instance(); facade && facade->SpineMgr()) {
            facade->SpineMgr()->UnuseMemberSpine(_cutINChara.Obj);
        }
        _cutINChara.Obj = nullptr;
    }
}

} // namespace Tamsel::Battle::Presentation
