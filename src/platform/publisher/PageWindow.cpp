#include "platform/publisher/PageWindow.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace VHA {

using namespace Engine;

DESCRIBE(PageWindow) {
    FIELDS(_animator, _title, _text, _note, _choice, _dismiss);
    type.States("_animator", {"In", "Out"});
}

void PageWindow::Show(const Page& page) {
    const Ref<PageWindow> window = Instantiate(Resources::Load<PageWindow>("Publisher/Page"));
    Scenes::KeepAcrossLoads(window->Owner());
    _open->push_back(window);
    window->Present(page);
    if (_open->size() == 1) {
        OpenChanged()();
    }
}

bool PageWindow::DismissTopmost() {
    if (_open->empty()) {
        return false;
    }
    const Ref<PageWindow> window = _open->back();
    window->Choose(window->_dismissed);
    return true;
}

void PageWindow::WhenDestroyed() {
    if (std::erase(*_open, this) > 0 && _open->empty()) {
        OpenChanged()();
    }
}

void PageWindow::Present(const Page& page) {
    _title->SetText(page.title);
    _text->SetText(page.text);
    _note->SetText(page.note);
    _note->Owner().SetActive(!page.note.empty());
    for (const Page::Choice& choice : page.choices) {
        Offer(*Instantiate(_choice, _choice->Owner().Parent()), choice);
    }
    _choice->Owner().SetActive(false);
    Offer(*_dismiss, page.dismissal);
    _dismiss->Owner().SetAsLastSibling();
    _dismissed = page.dismissal.chosen;
    _animator->Play("In");
}

void PageWindow::Offer(Button& button, const Page::Choice& choice) {
    button.Owner().GetComponentInChildren<Text>()->SetText(choice.label);
    button.OnClick.Add(this, [this, chosen = choice.chosen] { Choose(chosen); });
}

void PageWindow::Choose(const Action<>& chosen) {
    if (!std::exchange(_isLeaving, true)) {
        StartRoutine(Leave(chosen));
    }
}

Routine PageWindow::Leave(Action<> chosen) {
    constexpr float OutSeconds = 0.2f;
    _animator->Play("Out");
    co_await UnscaledSeconds(OutSeconds);
    Destroy(Owner());
    chosen();
}

} // namespace VHA
