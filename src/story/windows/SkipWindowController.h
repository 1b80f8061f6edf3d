#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

struct RefQuestMaster;

/// A quest's number, title and story on a quest-information panel. The story player asks about a skip through the
/// common question window instead, so no screen of the game places this panel yet.
class SkipWindowController : public Component {
    DESCRIBED(SkipWindowController, Component);

public:
    /// Writes "Story stage-quest", the quest's name and its caption, each with its line breaks.
    void Init(const RefQuestMaster& questMaster);

private:
    Ref<Text> _questNum;
    Ref<Text> _questTitle;
    Ref<Text> _story;
};

} // namespace Tamsel
