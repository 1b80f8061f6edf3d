#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class PrefabPooler;
}

namespace Tamsel::Entities {
struct Stamp;
}

namespace Tamsel::Battle::UI::Stamp {

/// A stamp that a player has sent, with the sender's name under it. It lives for one play of its animation.
class StampIconDisplay : public AnimatorCtrl {
    DESCRIBED(StampIconDisplay, AnimatorCtrl);

public:
    /// The picture is shown once it has loaded, and only if it has.
    void SetStamp(const Entities::Stamp& stamp);
    void UserName(const std::string& name);
    void Stamp(const std::shared_ptr<const Sprite>& sprite);

protected:
    void WhenDisabled() override;

private:
    Ref<Image> _icon;
    Ref<Text> _name;
    AssetBundleResourceCtrl<Sprite> _ab;
};

/// The layer on which the stamps that arrive pop up, in turn in each of its areas at a random place.
class StampDisplayCtrl : public Component {
    DESCRIBED(StampDisplayCtrl, Component);

public:
    void PopStampInBattle(const Entities::Stamp& stamp, const std::string& userName);

    /// Pops at that anchored position under `parent`, or under the layer itself.
    Ref<StampIconDisplay> PopStamp(Vec2 position, const Entities::Stamp& stamp, const std::string& userName,
                                   Ref<Node> parent);

    int Preview() const { return _preview; }

private:
    Ref<PrefabPooler> _pooler;
    Ref<StampIconDisplay> _prefab;
    std::vector<Ref<Node>> _popArea;
    int _preview = 0;
};

} // namespace Tamsel::Battle::UI::Stamp
