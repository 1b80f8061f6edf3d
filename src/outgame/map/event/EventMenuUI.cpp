/*
 * Fills the list of event banners, gives each its picture, name and entrance, and passes taps and
 * visibility on to the owner's callbacks. `Add` remembers a banner's animator in `_buffer`, which
 * `Out` later walks to send the banners away. `Clear` and `Dispose` drop the callbacks together
 * with the banners, so an owner that refills the list has to set them again.
 */
#include "outgame/map/event/EventMenuUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "outgame/map/event/EventImage.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Map::Event {

DESCRIBE(EventMenuUI) {
    FIELDS(_iconList);
}

void EventMenuUI::WhenEnabled() {
    _iconList.OnClick = Bind(this, &EventMenuUI::OnSelectedHandler);
    if (OnVisible) {
        OnVisible(true);
    }
}

void EventMenuUI::WhenDisabled() {
    if (OnVisible) {
        OnVisible(false);
    }
}

void EventMenuUI::OnSelectedHandler(Row<WorldMapMaster> map) {
    if (OnSelected) {
        OnSelected(std::move(map));
    }
}

void EventMenuUI::Add(const Row<WorldMapMaster>& map) {
    const Ref<UISImpleScrollViewNode> node = _iconList.Add(map);
    if (!node) {
        return;
    }
    if (const Ref<EventImage> image = node->GetComponent<EventImage>()) {
        image->SetMap(map);
    }
    node->SetText("Name", map->Name);
    // The node is already in the list here, so the first banner sees a length of 1 and plays "L",
    // the second sees 2 and plays "R".
    if (const Ref<AnimatorCtrl> animator = node->GetComponent<AnimatorCtrl>()) {
        // The first banner leans left, the second right, and so on.
        animator->Play(Length() % 2 == 1 ? "L" : "R", 0, 0);
        animator->ResetTrigger("Out");
        _buffer.push_back(animator);
        if (const Ref<Animator> engine = animator->RefAnimator()) {
            // A step of zero seconds puts the banner into the state just chosen without moving its
            // animation on.
            engine->Update(0);
        }
    }
}

void EventMenuUI::Clear() {
    _iconList.Clear();
    _buffer.clear();
    OnSelected = nullptr;
    OnVisible = nullptr;
}

void EventMenuUI::Dispose() {
    _iconList.Dispose();
    _buffer.clear();
    OnSelected = nullptr;
    OnVisible = nullptr;
}

void EventMenuUI::Out() {
    for (const Ref<AnimatorCtrl>& animator : _buffer) {
        if (animator) {
            animator->SetTrigger("Out");
        }
    }
}

} // namespace Tamsel::Map::Event
