#pragma once

#include "masterdata/icons/ItemIconCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

/// A currency's picture beside how much is needed and how much is owned.
class UICoineCtrl {
public:
    void SetCoine(const ItemID& coin) { _icon.Show(coin); }
    void SetNum(int use, int have);

    /// For the component that holds it to call.
    void OnDisable();

    RECORD(UICoineCtrl, _icon, _txt, _format, _displayHave);

private:
    ItemIconCtrl _icon;
    Ref<Text> _txt;
    std::string _format = "{0}/{1}";

    /// Turns the text red when there is too little.
    bool _displayHave = false;
};

} // namespace Tamsel
