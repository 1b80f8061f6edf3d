/*
 * Shows the quest's scenery under one anchor node and swaps it for a fever background in a second
 * folder. Init starts a load whose callback fills the anchor later, so the scenery is not there
 * yet when Init returns. SwapFeverBG hides the anchor, and PlayNone shows it again; RemoveFeverBG
 * by itself leaves it as it was. The main camera's effect goes on and off together with the fever
 * node.
 */
#include "battle/presentation/stage/BackGroundPlayer.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/presentation/camera/CameraViews.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "masterdata/quest/WaveRows.h"
#include "util/camera/CameraCtrl.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BackGroundPlayer) {
    FIELDS(_bgAnchorl);
    // A battle scene without fevers has no folder for their background.
    OPTIONAL_FIELDS(_ferverBGFolder);
}

void BackGroundBundleCtrl::LoadBG(const std::string& name, const Ref<Image>& img) {
    Unload();
    // A call without an image keeps the target of an earlier call, so later pictures need just a
    // name.
    if (img) {
        _img.Set(img);
    }
    // The callback holds the cell and not this controller, and checks the image on arrival. An
    // empty handle leaves the picture on the image unchanged.
    Load(Format(PicturePathFormat, name), [img = _img](AssetHandle<Sprite> sprite) {
        if (sprite && *img) {
            (*img)->SetSprite(std::move(sprite));
        }
    });
}

namespace {

void SetMainCameraEffects(bool enable) {
    if (const Ref<BattleManager> manager = BattleManager::Instance(); manager && manager->MainCamera()) {
        manager->MainCamera()->SetEnableBishamon(enable);
    }
}

} // namespace

void BackGroundPlayer::Init() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Without a battle manager there is no quest to ask, which ends the same way as a quest
    // without scenery: nothing is loaded.
    const auto scenery = manager ? QuestMasterItemEx::GetBGMaster(manager->Quest) : nullptr;
    if (!scenery) {
        return;
    }
    BGObjRes.Load(Format(BGPathFormat, scenery->BattleBG), Bind(this, [this, manager](AssetHandle<Node> prefab) {
                      // The anchor follows the result of the load, so a prefab that did not arrive
                      // hides it.
                      _bgAnchorl->SetActive(prefab != nullptr);
                      if (!prefab) {
                          return;
                      }
                      const Ref<Node> scene = Instantiate(Ref<Node>(prefab), _bgAnchorl);
                      scene->SetLocalPosition(prefab->LocalPosition());
                      scene->SetLocalScale(prefab->LocalScale());
                      scene->SetActive(true);
                      // The view is updated after the scene has been placed; it gets a null camera
                      // when the battle has no main camera.
                      if (const Ref<RepositionCameraView> view = GetComponent<RepositionCameraView>();
                          view && manager) {
                          view->ReUpdate(manager->MainCamera() ? manager->MainCamera()->GetCamera() : nullptr);
                      }
                  }));
}

Ref<Node> BackGroundPlayer::SwapFeverBG(const Ref<Node>& prefab) {
    // Removal comes before the check of the prefab, so a null prefab still clears the last fever
    // background, and two never stand in the folder together.
    RemoveFeverBG();
    if (!prefab || !_ferverBGFolder) {
        return nullptr;
    }
    _bgAnchorl->SetActive(false);
    feverBG = Instantiate(prefab, _ferverBGFolder);
    // The node stays hidden while it is scaled and moved, and is shown last, when folder and
    // camera are ready.
    feverBG->SetActive(false);
    feverBG->SetLocalScale(prefab->LocalScale());
    feverBG->SetLocalPosition(prefab->LocalPosition());
    _ferverBGFolder->SetActive(true);
    SetMainCameraEffects(true);
    feverBG->SetActive(true);
    return feverBG;
}

void BackGroundPlayer::RemoveFeverBG() {
    if (!feverBG) {
        return;
    }
    // The field is emptied before the node is destroyed, so FeverBG() never hands out the node
    // that is going away.
    Destroy(std::exchange(feverBG, nullptr));
    SetMainCameraEffects(false);
    if (_ferverBGFolder) {
        _ferverBGFolder->SetActive(false);
    }
}

void BackGroundPlayer::PlayNone() {
    RemoveFeverBG();
    _bgAnchorl->SetActive(true);
}

void BackGroundPlayer::WhenDestroyed() {
    BGABRes.Dispose();
    BGObjRes.Dispose();
}

} // namespace Tamsel::Battle::Presentation
