/*
 * Keeps one button of a group selected by disabling it and enabling the rest. Ready wraps each
 * node's button in a unit and hooks its click to Select, which stores the index, refreshes all
 * units and then reports the key. Dispose unhooks the units and forgets the selection.
 */
#include "ui/buttons/groups/UIExclusiveButtonsCtrl.h"

#include "engine/ui/controls/Button.h"
#include "ui/buttons/UIButtonObj.h"

namespace Tamsel {

// Gives both kinds of button one interface, so the group need not know which kind a node carries.
class UIExclusiveButtonsCtrl::UnitCtrl {
public:
    virtual ~UnitCtrl() = default;
    virtual void SetOnSelected(Action<> selected) = 0;
    virtual void SetEnable(bool enable) = 0;
    virtual void Dispose() = 0;
};

namespace {

using UnitCtrl = UIExclusiveButtonsCtrl::UnitCtrl;

class UnitObjCtrl final : public UnitCtrl {
public:
    explicit UnitObjCtrl(Ref<UIButtonObj> button) : _btn(std::move(button)) {}

    void SetOnSelected(Action<> selected) override {
        if (_btn) {
            _btn->SetListener(std::move(selected));
        }
    }

    void SetEnable(bool enable) override {
        if (_btn) {
            _btn->SetEnable(enable);
        }
    }

    void Dispose() override { SetOnSelected(nullptr); }

private:
    Ref<UIButtonObj> _btn;
};

class UnitBtnCtrl final : public UnitCtrl {
public:
    explicit UnitBtnCtrl(Ref<Button> button) : _ctrl(std::move(button)) {}

    void SetOnSelected(Action<> selected) override { _ctrl.SetListener(std::move(selected)); }
    void SetEnable(bool enable) override { _ctrl.SetEnable(enable); }
    void Dispose() override { _ctrl.Dispose(); }

private:
    UIButtonCtrl _ctrl;
};

std::shared_ptr<UnitCtrl> MakeUnit(const Ref<Node>& node) {
    if (!node) {
        return nullptr;
    }
    // The wrapper is looked for first, because a node may carry both and SetEnable on the wrapper
    // also updates its display.
    if (const auto wrapped = node->GetComponent<UIButtonObj>()) {
        return std::make_shared<UnitObjCtrl>(wrapped);
    }
    const auto plain = node->GetComponent<Button>();
    return plain ? std::make_shared<UnitBtnCtrl>(plain) : nullptr;
}

} // namespace

void UIExclusiveButtonsCtrl::Ready(int id) {
    if (Buttons.empty()) {
        return;
    }
    // Old units must be unhooked before new ones replace them. This also resets _now, so it has to
    // come before the next line.
    Dispose();
    // An id out of range selects the first button: with three buttons, -1 and 3 both become 0.
    _now = id >= 0 && id < std::ssize(Buttons) ? id : 0;
    for (size_t i = 0; i < Buttons.size(); ++i) {
        ButtonInfo& info = Buttons[i];
        info._unit = MakeUnit(info.Button);
        // A node without a button gets no unit but keeps its index, so the ids of the others do
        // not shift.
        if (info._unit) {
            info._unit->SetOnSelected(Bind(this, [this, i] { Select(i); }));
        }
    }
    Apply();
}

void UIExclusiveButtonsCtrl::Apply() {
    for (size_t i = 0; i < Buttons.size(); ++i) {
        if (Buttons[i]._unit) {
            Buttons[i]._unit->SetEnable(i != _now);
        }
    }
}

void UIExclusiveButtonsCtrl::Select(size_t index) {
    _now = index;
    Apply();
    // Reported last, so the listener finds the new selection already applied. Ready selects
    // without reporting.
    OnSelected(Buttons[index].Key);
}

void UIExclusiveButtonsCtrl::Dispose() {
    for (ButtonInfo& info : Buttons) {
        if (const auto unit = std::exchange(info._unit, nullptr)) {
            unit->Dispose();
        }
    }
    _now.reset();
}

} // namespace Tamsel
