#pragma once

#include "Prelude.h"

#include <vector>

namespace Tamsel {

/// A row of marks, one for each page, with a pointer on the current one.
class UIPager : public Component {
    DESCRIBED(UIPager, Component);

public:
    /// Shows that many marks, and hides the pointer until a page is set.
    void Init(int len);
    /// Ignores a page without a mark.
    void SetPage(int page);
    /// Shows that many of the first five marks, and makes none.
    void Use(int len);

private:
    void ShowMarks(int shown, int among) const;

    Ref<Node> _mark;
    Ref<Node> _pointer;
    std::vector<Ref<Node>> _marks;
};

} // namespace Tamsel
