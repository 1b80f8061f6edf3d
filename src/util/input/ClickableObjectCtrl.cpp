/*
 * Turns a node's pointer callbacks into a state to poll. OnEvent writes an accepted event to _tag
 * at once, and Update, called once a frame, ages it against _preTag, the value left by the last
 * Update.
 */
#include "util/input/ClickableObjectCtrl.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(ClickableObjectComponent) {
    // A ClickableObjectCtrl gives its node one.
    type.AddedByCode();
}

void ClickableObjectCtrl::Init(const Ref<Node>& node) {
    _component = node->GetOrAddComponent<ClickableObjectComponent>();
    _component->OnEvent = Bind(this, &ClickableObjectCtrl::OnEvent);
}

void ClickableObjectCtrl::SetEnable(bool enable) {
    if (_component) {
        _component->SetEnabled(enable);
    }
}

void ClickableObjectCtrl::Update() {
    // Equal tags mean the state has had its frame: a Press stays through the first Update and
    // becomes Pressing in the second.
    if (_preTag == _tag) {
        _tag = _tag == Tag::Up ? Tag::None : _tag == Tag::Press ? Tag::Pressing : _tag;
    }
    _preTag = _tag;
}

void ClickableObjectCtrl::Clear() {
    _preTag = Tag::None;
    _tag = Tag::None;
}

void ClickableObjectCtrl::OnEvent(Tag tag, const PointerEvent* event) {
    if (!event || !_component || event->hit.node != &_component->Owner()) {
        tag = Tag::None;
    }
    if (!Accepts(tag)) {
        return;
    }
    if (tag == Tag::Press) {
        // Makes the next Update see a change, so this press too gets its full frame.
        _preTag = Tag::None;
    }
    _tag = tag;
    if (event) {
        _location = event->hit.worldPosition;
    }
}

bool ClickableObjectCtrl::Accepts(Tag tag) const {
    switch (tag) {
    case Tag::None:
        // A None must not wipe out a release that nobody has read yet.
        return _tag != Tag::Up;
    case Tag::Pressing:
        return _preTag == Tag::Press || _preTag == Tag::Pressing;
    case Tag::Up:
        return _preTag != Tag::None;
    default:
        return true;
    }
}

} // namespace Tamsel
