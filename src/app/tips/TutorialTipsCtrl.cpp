/*
 * Keeps a stack of copied tips and opens the top one. SetTip starts the stack afresh, while
 * AttachTip and DetachTips add and remove entries above or within it.
 */
#include "app/tips/TutorialTipsCtrl.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "userdata/UserKeptChoices.h"

namespace Tamsel {

void TutorialTipsCtrl::Refine(Describer<TutorialTipsCtrl>& type) {
    // Without the asset, Ready and AttachTip do nothing and the stack stays empty.
    type["_tips"].optional = true;
}

void TutorialTipsCtrl::Ready() {
    if (_tips) {
        _tips->Ready();
    }
}

void TutorialTipsCtrl::SetTip(SceneID sceneId, const std::string& key) {
    Dispose();
    AttachTip(sceneId, key);
}

void TutorialTipsCtrl::AttachTip(SceneID sceneId, const std::string& key) {
    if (!_tips) {
        return;
    }
    if (const TutorialTips::Tip* tip = key.empty() ? _tips->GetTip(sceneId) : _tips->GetTip(sceneId, key)) {
        // The copy carries the ID that Ready filled in, by which DetachTips finds it.
        _stack.push_back(*tip);
    }
}

void TutorialTipsCtrl::DetachTips(SceneID sceneId, const std::string& key) {
    // Searches the whole stack, so windows may close in any order.
    std::erase_if(_stack, [&](const auto& tip) { return tip.ID == sceneId && (key.empty() || tip.Key == key); });
}

bool TutorialTipsCtrl::Busy() const {
    return GameMainManager::Instance()->IsDispTipsWindow();
}

void TutorialTipsCtrl::TryFirstTime() {
    if (_stack.empty() || !_stack.back().FirstTimeTutorial || !NotYetTutorial(_stack.back().SaveKey())) {
        return;
    }
    // NotYetTutorial has just ruled out a missing user. Marking comes before opening, so a
    // repeated call does not open the tip again.
    UserKeptChoices::Current()->AddDispTutorial(_stack.back().SaveKey());
    Open();
}

void TutorialTipsCtrl::Open() {
    if (!_stack.empty()) {
        GameMainManager::Instance()->OpenTipsWindow(_stack.back().Tutorial);
    }
}

bool TutorialTipsCtrl::NotYetTutorial(const std::string& saveKey) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const auto user = UserKeptChoices::Current();
    return main->ApplicationSettingManager()->IsTutorialOn() && user && !user->DispTutorialYet(saveKey);
}

} // namespace Tamsel
