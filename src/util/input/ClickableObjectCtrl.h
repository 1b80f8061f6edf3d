#pragma once

#include "Prelude.h"
#include "engine/input/PointerEvent.h"

namespace Tamsel {

ENUM(ClickableObjectEventTag, int32_t, None, Press, Pressing, Up);

/// Passes its node's pointer events to one handler. An exit comes as None, without data.
class ClickableObjectComponent final : public Component,
                                       public IPointerDownHandler,
                                       public IPointerUpHandler,
                                       public IDragHandler,
                                       public IPointerExitHandler {
    DESCRIBED(ClickableObjectComponent, Component);

public:
    Action<ClickableObjectEventTag, const PointerEvent*> OnEvent;

    void OnPointerDown(PointerEvent& event) override { OnEvent(ClickableObjectEventTag::Press, &event); }
    void OnPointerUp(PointerEvent& event) override { OnEvent(ClickableObjectEventTag::Up, &event); }
    void OnDrag(PointerEvent& event) override { OnEvent(ClickableObjectEventTag::Pressing, &event); }
    void OnPointerExit(PointerEvent&) override { OnEvent(ClickableObjectEventTag::None, nullptr); }

private:
    void WhenDestroyed() override { OnEvent = nullptr; }
};

/// The pointer events of one node as a state to poll: Down for one frame, then Pressing, then UP for one frame.
class ClickableObjectCtrl : public Trackable {
public:
    /// Takes over the node's ClickableObjectComponent, adding one if need be.
    void Init(const Ref<Node>& node);
    void SetEnable(bool enable);

    /// The owner calls it once a frame, before it reads the state.
    void Update();
    void Clear();

    bool ExistEvent() const { return _tag != Tag::None; }
    bool Down() const { return _tag == Tag::Press; }
    bool Pressing() const { return _tag == Tag::Pressing; }
    bool UP() const { return _tag == Tag::Up; }

    /// Where in the world the last accepted event hit.
    Vec3 Location() const { return _location; }

private:
    using Tag = ClickableObjectEventTag;

    void OnEvent(Tag tag, const PointerEvent* event);
    bool Accepts(Tag tag) const;

    Ref<ClickableObjectComponent> _component;
    Tag _preTag = Tag::None;
    Tag _tag = Tag::None;
    Vec3 _location;
};

} // namespace Tamsel
