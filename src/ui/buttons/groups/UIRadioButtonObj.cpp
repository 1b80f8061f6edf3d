/*
 * Pools radio buttons: the first Used entries of Buffer are in use, and the rest stay hidden until
 * GetBtn hands them out again.
 */
#include "ui/buttons/groups/UIRadioButtonObj.h"

#include "engine/reflect/Describe.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIRadioButtonObj) {
    FIELDS(_btnPrefab, _anchor);
}

Ref<UIButtonObj> UIRadioButtonObj::GetBtn(int key) {
    // A button is made only when the whole pool is in use. After three buttons and a Clear, the
    // next three calls reuse those three and the fourth makes one.
    if (Used == Buffer.size()) {
        Buffer.push_back({.Button = Instantiate(_btnPrefab, _anchor)});
    }
    BtnStatus& entry = Buffer[Used++];
    entry.Key = key;
    const Ref<UIButtonObj> button = entry.Button;
    button->SetListener(Bind(this, [this, key] { OnButtonClick(key); }));
    button->SetActive(true);
    return button;
}

void UIRadioButtonObj::SetEnableId(int key) {
    for (const BtnStatus& entry : Buffer) {
        entry.Button->SetEnable(entry.Key != key);
    }
}

void UIRadioButtonObj::Clear() {
    for (BtnStatus& entry : Buffer) {
        entry.Button->SetListener(nullptr);
        entry.Button->SetActive(false);
        entry.Key = Unused;
    }
    Used = 0;
}

void UIRadioButtonObj::Dispose() {
    Used = 0;
    for (const BtnStatus& entry : std::exchange(Buffer, {})) {
        ComponentEx::DestroyNode(entry.Button);
    }
}

} // namespace Tamsel
