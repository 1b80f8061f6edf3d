/*
 * Wires up the touch controls so that what happens to them is written to one status text.
 * WhenStarted sets the callbacks and makes the first pages; from then on the callbacks do the work
 * and end in Report, while ShowPages can rebuild the radio buttons for another count.
 */
#include "devtools/gallery/TouchGallery.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/buttons/UITappableObject.h"
#include "ui/buttons/groups/UIButtons.h"
#include "ui/buttons/groups/UIRadioButtonObj.h"
#include "ui/gestures/UIDraggableItem.h"

namespace Tamsel {
namespace {

constexpr int FirstPages = 4;

std::string_view NameOf(UITappableObject::TapEvent event) {
    switch (event) {
    case UITappableObject::TapEvent::Tap:
        return "Tapped";
    case UITappableObject::TapEvent::LongTap:
        return "Held";
    // Any event other than the two above is reported as the end of a hold.
    default:
        return "Let go after holding";
    }
}

} // namespace

DESCRIBE(TouchGallery) {
    FIELDS(_elements, _pages, _area, _item, _status);
    METHODS(ShowPages);
}

void TouchGallery::WhenStarted() {
    _elements->OnButtonClick = Bind(this, [this](const std::string& key) { Report(Format("Chose {0}", key)); });
    _pages->OnButtonClick = Bind(this, [this](int page) {
        _pages->SetEnableId(page);
        Report(Format("Page {0}", page));
    });
    ShowPages(FirstPages);
    _area->OnClickCallBack = Bind(this, [this](UITappableObject::TapEvent event) { Report(NameOf(event)); });
    _item->OnEventCallBack.Add(this, [this](UIDraggableItem&, DraggableItemEvent event) {
        // A finger's touch begins with Down; what follows is added to it.
        const std::string name(EnumToString(event));
        // Down starts the list again: after Down and two more events the text holds three names,
        // and the next Down leaves one.
        _starEvents = event == DraggableItemEvent::Down || _starEvents.empty() ? name : _starEvents + ", " + name;
        Report("The star: " + _starEvents);
    });
}

void TouchGallery::ShowPages(int count) {
    _pages->Clear();
    for (int page = 1; page <= count; ++page) {
        _pages->Add(page)->SetText(Format("{0}", page));
    }
    // Page numbers count from 1, and a rebuild goes back to the first page whatever was chosen
    // before.
    _pages->SetEnableId(1);
}

void TouchGallery::Report(std::string_view what) {
    _status->SetText(what);
}

} // namespace Tamsel
