#pragma once

#include "Prelude.h"

namespace Tamsel::Map {

class QuestSelectNode;

/// The gallery's page of quest panels: a story, a battle with its goals met in part, the same battle's goals, and a
/// quest that is shut.
class QuestPanelGallery : public Component {
    DESCRIBED(QuestPanelGallery, Component);

    void WhenStarted() override;

    Ref<QuestSelectNode> _story;
    Ref<QuestSelectNode> _battle;
    Ref<QuestSelectNode> _goals;
    Ref<QuestSelectNode> _shut;
};

} // namespace Tamsel::Map
