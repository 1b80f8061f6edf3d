#pragma once

#include "Prelude.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Tamsel {

/// Shows how far a download of several stages has come.
class DownloadProgressDescriptor final : public Component {
    DESCRIBED(DownloadProgressDescriptor, Component);

public:
    /// `value` is the share of stage `count` of `max` that is done.
    void SetProgress(float value, int count, int max);

private:
    Ref<Text> _downloadPercent;
    Ref<Text> _countText;
    Ref<Slider> _progress;
};

} // namespace Tamsel
