#pragma once

#include "ui/buttons/CommonButtonKind.h"
#include "ui/buttons/UIButtonObj.h"

namespace Tamsel {

class PrefabPooler;

/// Lends out the buttons of dialogs and windows, dressed for their kind.
class CommonButtonFactory : public Component {
    DESCRIBED(CommonButtonFactory, Component);

public:
    struct BtnSetting {
        CommonButtonKind Kind{};
        std::shared_ptr<const Sprite> Normal;
        std::shared_ptr<const Sprite> Pressing;
        std::string Se;

        RECORD(BtnSetting, Kind, Normal, Pressing, Se);
    };

    /// Without a size it takes the template's.
    Ref<UIButtonObj> GenerateButton(CommonButtonKind kind, const std::string& text, const Ref<Node>& parent,
                                    std::optional<Vec2> size = {});
    void ReleseButton(const Ref<UIButtonObj>& button);

    /// Null for a kind that has no look of its own.
    const BtnSetting* Get(CommonButtonKind kind) const;

private:
    Ref<UIButtonObj> _template;
    std::vector<BtnSetting> _settings;
    Ref<PrefabPooler> _pooler;
};

} // namespace Tamsel
