/*
 * Fills a list with recycled banners and plays them in and out. AddBunner prepares each banner
 * hidden, then PlayIn or PlayOut starts a routine held in FadeThread, which PlayAll keeps alive
 * until the last animation has ended. Taps are passed on only when no such routine is running.
 */
#include "outgame/map/event/EventBunnerListUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "outgame/map/event/EventImage.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Map::Event {

DESCRIBE(EventBunnerListUI) {
    FIELDS(_bunnerAnchor, _prefabBunner, _inSpan);
}

ObjecRecycletBuffer<EventImage>& EventBunnerListUI::Bunners() {
    if (!_bunners) {
        _bunners.emplace(_prefabBunner);
    }
    return *_bunners;
}

void EventBunnerListUI::PlayIn() {
    Owner().SetActive(true);
    Begin(InRoutine());
}

void EventBunnerListUI::PlayOut(Action<> func) {
    // An inactive list plays nothing, and func is then not called.
    if (Owner().ActiveInHierarchy()) {
        Begin(OutRoutine(std::move(func)));
    }
}

void EventBunnerListUI::Begin(Routine routine) {
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    FadeThread.Stop();
    FadeThread = StartRoutine(std::move(routine));
}

Routine EventBunnerListUI::PlayAll(std::string state, float span) {
    // The handlers and the wait share this one count. Without any animator it stays 0 and the wait
    // is over at once.
    const Cell<int> playing(0);
    ObjecRecycletBuffer<EventImage>& bunners = Bunners();
    for (int i = 0; i < bunners.UseCount(); ++i) {
        const Ref<AnimatorCtrl> animator = bunners[i] ? bunners[i]->GetComponent<AnimatorCtrl>() : nullptr;
        if (!animator) {
            continue;
        }
        // With a span of 0.1 the third banner starts 0.2 seconds after the first; PlayOut uses 0,
        // so all leave together.
        animator->Play(state, static_cast<float>(i) * span);
        playing.Set(*playing + 1);
        animator->OnAnimationEnd().Add([playing] { playing.Set(*playing - 1); });
    }
    co_await Until([playing] { return *playing <= 0; });
}

Routine EventBunnerListUI::InRoutine() {
    co_await PlayAll("In", _inSpan);
    FadeThread = nullptr;
}

Routine EventBunnerListUI::OutRoutine(Action<> func) {
    co_await PlayAll("Out", 0);
    // Cleared before func runs, so func already finds IsPlaying false. The list itself is still
    // active then and is switched off afterwards.
    FadeThread = nullptr;
    if (func) {
        func();
    }
    Owner().SetActive(false);
}

void EventBunnerListUI::AddBunner(const Row<WorldMapMaster>& map) {
    const Ref<EventImage> bunner = Bunners().Use(_bunnerAnchor);
    bunner->Owner().SetActive(true);
    bunner->SetMap(map);
    if (const Ref<Image> screen = bunner->Screen()) {
        if (const Ref<Button> button = screen->GetComponent<Button>()) {
            button->OnClick.Add(this, [this, map] { OnBunnerCallBack(map); });
        }
    }
    // The in animation shows it.
    bunner->Owner().SetActive(false);
}

void EventBunnerListUI::OnBunnerCallBack(const Row<WorldMapMaster>& map) {
    if (!IsPlaying() && OnSelectCallBack) {
        OnSelectCallBack(map);
    }
}

void EventBunnerListUI::Clear() {
    ObjecRecycletBuffer<EventImage>& bunners = Bunners();
    for (int i = 0; i < bunners.UseCount(); ++i) {
        const Ref<Image> screen = bunners[i] ? bunners[i]->Screen() : nullptr;
        const Ref<Button> button = screen ? screen->GetComponent<Button>() : nullptr;
        if (!button) {
            break;
        }
        // Handlers are removed before the banners are recycled; otherwise a reused one would also
        // report its earlier map.
        button->OnClick.Clear();
    }
    bunners.UnuseAll();
}

void EventBunnerListUI::Dispose() {
    FadeThread.Stop();
    if (_bunners) {
        _bunners->Dispose();
    }
}

} // namespace Tamsel::Map::Event
