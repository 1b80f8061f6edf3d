#pragma once

#include "Prelude.h"
#include "util/text/UtilStringCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

/// Writes a number into a text as one inline sprite for each digit.
class UITMPNumberCtrl : public Component {
    DESCRIBED(UITMPNumberCtrl, Component);

public:
    /// Appends `format` for each digit. The sign is dropped.
    static void MakeNumberText(UtilStringCtrl& builder, std::string_view format, int number);

    void SetNumber(int number);

private:
    std::string _format = "<sprite name=\"h{0}\">";
    Ref<Text> _TMPText;
};

} // namespace Tamsel
