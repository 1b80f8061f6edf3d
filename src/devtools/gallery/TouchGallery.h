#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class UIButtons;
class UIDraggableItem;
class UIRadioButtonObj;
class UITappableObject;

/// The gallery's page of keyed and radio buttons, a tap area, a draggable item and buttons that shine.
class TouchGallery : public Component {
    DESCRIBED(TouchGallery, Component);

    void WhenStarted() override;
    /// The radio buttons for that many pages, reusing those made before.
    void ShowPages(int count);
    void Report(std::string_view what);

    Ref<UIButtons> _elements;
    Ref<UIRadioButtonObj> _pages;
    Ref<UITappableObject> _area;
    Ref<UIDraggableItem> _item;
    Ref<Text> _status;
    std::string _starEvents;
};

} // namespace Tamsel
