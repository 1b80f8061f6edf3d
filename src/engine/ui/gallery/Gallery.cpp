/*
 * Lists the page templates as buttons at the start, then swaps between the menu and one page at a
 * time. Open and ShowMenu both go through Show, where a null page stands for the menu. Show also
 * replaces the instance held in _page.
 */
#include "engine/ui/gallery/Gallery.h"

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace Engine {
namespace {

const std::string PageFolder = "Gallery/Pages/";

} // namespace

DESCRIBE(Gallery) {
    FIELDS(_entry, _entries, _menu, _stage, _backdrop, _back, _title);
    METHODS(Open, ShowMenu);
}

void Gallery::WhenStarted() {
    for (const std::string& path : Resources::Paths(PageFolder)) {
        const std::string name = path.substr(PageFolder.size());
        if (name.find('#') != std::string::npos) {
            continue;
        }
        const Ref<Button> entry = Instantiate(_entry, _entries);
        entry->Owner().SetName(name);
        entry->Owner().GetComponentInChildren<Text>()->SetText(name);
        // The name is captured by value, since the loop's string is gone when a click comes.
        entry->OnClick.Add(this, [this, name] { Open(name); });
    }
    ShowMenu();
}

void Gallery::EachFrame() {
    if (Input::BackPressed()) {
        ShowMenu();
    }
}

void Gallery::Open(const std::string& pageName) {
    Show(Instantiate(Resources::Load<Node>(PageFolder + pageName), _stage), pageName);
}

void Gallery::ShowMenu() {
    Show(nullptr, "Gallery");
}

void Gallery::Show(const Ref<Node>& page, std::string_view title) {
    // Open has already instantiated the new page, so both exist until this line.
    Destroy(std::exchange(_page, page));
    _title->SetText(title);
    _menu->SetActive(!page);
    _back->SetActive(page != nullptr);

    // The backdrop is an overlay, and would hide what a page's own camera draws on the screen.
    const auto cameras = page ? page->GetComponentsInChildren<Camera>() : std::vector<Ref<Camera>>();
    // Also true of an empty list, so the menu and pages without a camera keep the backdrop.
    _backdrop->SetActive(
        std::ranges::all_of(cameras, [](const Ref<Camera>& camera) { return camera->Target() != nullptr; }));
}

} // namespace Engine
