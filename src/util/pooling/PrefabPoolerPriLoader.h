#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Fills the pool of its node when the scene starts.
class PrefabPoolerPriLoader : public Component {
    DESCRIBED(PrefabPoolerPriLoader, Component);

public:
    struct PreloadSetting {
        Ref<Node> _template;
        int _num = 0;

        RECORD(PreloadSetting, _template, _num);
    };

private:
    void WhenStarted() override;

    std::vector<PreloadSetting> _preloadList;
};

} // namespace Tamsel
