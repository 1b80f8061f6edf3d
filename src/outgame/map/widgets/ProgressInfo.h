#pragma once

#include "Prelude.h"

namespace Tamsel::Map {

/// The new, clear and complete marks of an island, a map or a stage.
struct ProgressInfo {
    Ref<Node> _newIcon;
    Ref<Node> _clearIcon;
    Ref<Node> _completeIcon;

    const Ref<Node>& NewIcon() const { return _newIcon; }
    const Ref<Node>& ClearIcon() const { return _clearIcon; }
    const Ref<Node>& CompleteIcon() const { return _completeIcon; }

    /// Shows each mark exactly when its flag is set.
    void SetIcons(bool isNew, bool isClear, bool isComplete) const;

    RECORD(ProgressInfo);
    template <class Description> static void Refine(Description& type) {
        OPTIONAL_FIELDS(_newIcon, _clearIcon, _completeIcon);
    }
};

} // namespace Tamsel::Map
