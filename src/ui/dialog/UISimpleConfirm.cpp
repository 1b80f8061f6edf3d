/*
 * Asks a yes/no question and keeps the answer readable until the next Open clears it.
 */
#include "ui/dialog/UISimpleConfirm.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "ui/buttons/UIButtonObj.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UISimpleConfirm) {
    OPTIONAL_FIELDS(_caption);
    FIELDS(_yes, _no);
    METHODS(Open, Close);
}

void UISimpleConfirm::Open(const std::string& caption) {
    Owner().SetActive(true);
    _result.reset();
    ComponentEx::SetText(_caption, caption);
}

void UISimpleConfirm::WhenCreated() {
    _yes->SetListener(Bind(this, [this] { Answer(true); }));
    _no->SetListener(Bind(this, [this] { Answer(false); }));
}

void UISimpleConfirm::Answer(bool yes) {
    // The answer is stored before OnResult runs, so that a listener can already read it through
    // Result.
    _result = yes;
    OnResult();
    Close();
}

} // namespace Tamsel
