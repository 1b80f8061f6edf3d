#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Marks a window as lying over the screen. The marked windows that are shown form a stack, whose top gets the back
/// key.
class OverlapWindowCtrl : public Component {
    DESCRIBED(OverlapWindowCtrl, Component);

public:
    /// True when the key was handled.
    using BackHandler = Function<bool()>;

    /// A window that is marked already keeps its handler. One without a handler refuses the back key.
    static void AddOverlapWindow(const Ref<Node>& window, BackHandler callback = {});
    static void AddOverlapWindow(const Ref<Component>& window, BackHandler callback = {});

    /// With a member function as the handler: `AddOverlapWindow(this, &GiftBox::OnBackButton)`.
    template <class Window, class Holder> static void AddOverlapWindow(Window* window, bool (Holder::*handler)()) {
        AddOverlapWindow(window->Owner(), [target = Ref(window), handler] { return target && (*target.*handler)(); });
    }

    /// Marks the window, or gives a marked one this handler in place of its old one: for views that each opening
    /// drives through a controller of its own.
    static void SetOverlapWindow(const Ref<Component>& window, BackHandler callback);

    /// For a window that stays visible but is to take the key no more.
    static void RemoveOverlapWindow(const Ref<Component>& window);

    static bool Busy() { return !_windows->empty(); }
    static Ref<OverlapWindowCtrl> Current() { return Busy() ? _windows->back() : nullptr; }

    bool OnBackButton() const { return OnBackButtonCallBack && OnBackButtonCallBack(); }

    BackHandler OnBackButtonCallBack;

private:
    void WhenEnabled() override { _windows->emplace_back(this); }
    void WhenDisabled() override { std::erase(*_windows, this); }

    static inline PerRun<std::vector<Ref<OverlapWindowCtrl>>> _windows;
};

} // namespace Tamsel
