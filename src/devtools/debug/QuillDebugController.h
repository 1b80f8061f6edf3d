#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Buttons that open the pages of the publisher's SDK.
class QuillDebugController final : public Component {
    DESCRIBED(QuillDebugController, Component);

public:
    /// Shows the panel, or hides it.
    void ShowPanel();
    void ShowPlate();
    void Share();
    void AccountMenu();
    void Notice();

    bool IsActive = false;
};

} // namespace Tamsel
