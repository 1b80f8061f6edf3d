#pragma once

#include "Prelude.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

struct QuestMissionResult;

/// One of a quest's missions, and whether it has been met.
class UIMissionDetail : public Component {
    DESCRIBED(UIMissionDetail, Component);

public:
    /// Null hides the line.
    void SetMissionDto(const QuestMissionResult* mission);
    void SetCaption(std::string_view caption) { ComponentEx::SetText(_caption, caption); }

private:
    Ref<Text> _caption;
    Ref<Node> _clearMark;
    Ref<Node> _clearEffect;
};

} // namespace Tamsel
