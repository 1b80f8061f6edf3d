/*
 * Shows a newly won illustration from start to end. ShowSpecialIllustGet takes the given template
 * or downloads one, registers an instance as an overlap window, lets Present animate it, then
 * destroys it and unloads the download. PlaySpecialIllustGet starts the same routine without
 * waiting for it.
 */
#include "app/main/GameMainManager.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "masterdata/item/ItemID.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/details/UISpecialImage.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {
namespace {

constexpr char DirectionPath[] = "Items/SpecialIllust/SpecialIllustDirection.prefab";

/// How long a presentation without a button stays.
constexpr float UnattendedSeconds = 3;

Routine Present(Ref<Node> presentation, int illustId) {
    const auto animator = presentation->GetComponent<AnimatorCtrl>();
    const auto image = presentation->GetComponentInChildren<UISpecialImage>();
    // A template that lacks either part is not played; the caller still destroys the instance and
    // unloads.
    if (!animator || !image) {
        co_return;
    }
    image->SetIllustID(illustId);
    co_await animator->PlayToEnd("In");

    if (const auto button = presentation->GetComponentInChildren<UIButtonObj>()) {
        const Flag tapped;
        button->SetListener(tapped.Setter());
        // The button's disappearance ends the wait too; otherwise the routine would wait for a tap
        // that can no longer come.
        co_await Until([&] { return tapped || !button; });
    } else {
        co_await Seconds(UnattendedSeconds);
    }

    // A change of scene may have taken it away.
    if (animator) {
        co_await animator->PlayToEnd("Out");
    }
}

} // namespace

Routine GameMainManager::ShowSpecialIllustGet(ItemID illustId, Ref<Node> prefab) {
    AssetBundleResourceCtrl<Node> downloaded;
    if (!prefab) {
        co_await downloaded.LoadCoroutine(DirectionPath);
        prefab = downloaded.Resource();
    }
    if (prefab) {
        const Ref<Node> presentation = Instantiate(prefab);
        OverlapWindowCtrl::AddOverlapWindow(presentation);
        co_await Present(presentation, illustId.ID());
        Destroy(presentation);
    }
    // Reached even if nothing could be shown, and only after the instance made from this resource
    // has been given to Destroy.
    downloaded.Unload();
}

void GameMainManager::PlaySpecialIllustGet(ItemID illustId, Ref<Node> prefab) {
    StartRoutine(ShowSpecialIllustGet(illustId, std::move(prefab)));
}

} // namespace Tamsel
