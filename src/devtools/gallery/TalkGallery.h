#pragma once

#include "story/talk/TalkUI.h"

#include <vector>

namespace Tamsel {

class BalloonController;
class CutInBalloonController;
class LineBalloonController;

/// The gallery's page with the balloons.
class TalkGallery : public Component {
    DESCRIBED(TalkGallery, Component);

    void WhenStarted() override;
    void Speak();
    /// Shows the last line again, in a cut-in or as a plain line.
    void SwitchCutIn();
    void ShowLine(const Serif& serif);

    Ref<TalkUI> _talk;
    Ref<BalloonController> _balloon;
    Ref<LineBalloonController> _lineTemplate;
    Ref<CutInBalloonController> _cutInTemplate;
    /// The portraits of the cut-in: characters from left to right, and what shows them.
    std::vector<int> _faces;
    Ref<Node> _faceTemplate;
    Ref<Node> _lines;
    std::vector<Serif> _script;

    Ref<LineBalloonController> _line;
    size_t _spoken = 0;
    bool _inCutIn = false;
};

} // namespace Tamsel
