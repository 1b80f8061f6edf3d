#pragma once

#include "ui/buttons/UIButtonObj.h"

namespace Tamsel {

/// Makes a button for each key that it is asked for, and locks the one whose key is selected.
class UIRadioButtonObj : public Component {
    DESCRIBED(UIRadioButtonObj, Component);

public:
    Ref<UIButtonObj> Add(int key) { return GetBtn(key); }
    Ref<UIButtonObj> GetBtn(int key);
    void SetEnableId(int key);

    /// Hides the buttons and keeps them for reuse, whereas Dispose destroys them.
    void Clear();
    void Dispose();

    Action<int> OnButtonClick;

private:
    static constexpr int Unused = -1;

    struct BtnStatus {
        int Key = Unused;
        Ref<UIButtonObj> Button;
    };

    Ref<UIButtonObj> _btnPrefab;
    Ref<Node> _anchor;
    std::vector<BtnStatus> Buffer;
    size_t Used = 0;
};

} // namespace Tamsel
