#pragma once

#include "ui/buttons/CommonButtonKind.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/windows/units/CmnUIUnit.h"

namespace Tamsel {

/// A row of common buttons that report their keys.
class CmnButtons : public CmnUIUnit {
    DESCRIBED(CmnButtons, CmnUIUnit);

public:
    struct BtnParam {
        std::string Key;

        /// The common text of its label.
        std::string TextKey;
        CommonButtonKind Kind{};
        std::optional<Vec2> Size;

        RECORD(BtnParam, Key, TextKey, Kind, Size);
    };

    /// Null for an unknown key.
    Ref<UIButtonObj> Item(std::string_view key) const;
    void SetButtons(const std::vector<BtnParam>& params);
    void Dispose() override;

    Action<const std::string&> OnSelected;

private:
    struct BtnCtrl {
        std::string Key;
        Ref<UIButtonObj> Entity;
    };

    Ref<Node> _buttonArea;
    std::vector<BtnCtrl> _btns;
};

/// Makes a CmnButtons with the buttons that content lists.
class CmnButtonsCtrl : public CmnUnitCtrl<CmnButtons> {
public:
    void Make(const Ref<Node>& folder) override;

    DERIVED_RECORD(CmnButtonsCtrl, CmnUnitCtrl<CmnButtons>, _params);

private:
    std::vector<CmnButtons::BtnParam> _params;
};

} // namespace Tamsel
