/*
 * Declares a page that steps through a script, with `_spoken` counting the calls and so choosing
 * the line.
 */
#pragma once

#include "story/talk/TalkUI.h"

#include <vector>

namespace Tamsel {

class BalloonController;
class LineBalloonController;

/// The gallery's page with the balloons.
class TalkGallery : public Component {
    DESCRIBED(TalkGallery, Component);

    void WhenStarted() override;
    void Speak();

    Ref<TalkUI> _talk;
    Ref<BalloonController> _balloon;
    Ref<LineBalloonController> _lineTemplate;
    Ref<Node> _lines;
    std::vector<Serif> _script;

    // Made by the latest Speak and destroyed by the next.
    Ref<LineBalloonController> _line;
    size_t _spoken = 0;
};

} // namespace Tamsel
