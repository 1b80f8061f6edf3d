#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AssetBundleResourceCtrl.h"

#include <string>

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel::Battle::Presentation {

/// Loads a scenario picture into a UI image. It holds one picture at a time.
class BackGroundBundleCtrl : public AssetBundleResourceCtrl<Sprite> {
public:
    static constexpr const char* PicturePathFormat = "Scenario/Textures/{0}.png";

    /// Releases the picture held so far and loads `name`; the image given here, or at an earlier call, gets it.
    void LoadBG(const std::string& name, const Ref<Image>& img = nullptr);
    /// True until the requested picture has arrived.
    bool IsLoading() const { return !IsLoaded(); }

private:
    Cell<Ref<Image>> _img;
};

/// The battle's background: the quest's scenery behind the enemies, swapped for a fever background while a fever
/// plays.
class BackGroundPlayer final : public Component {
    DESCRIBED(BackGroundPlayer, Component);

public:
    static constexpr const char* BGPathFormat = "Battle/BG/{0}.prefab";

    /// Loads and shows the background of the battle's quest; a quest without one leaves the anchor as it is.
    void Init();
    /// Shows `prefab` in place of the normal background and returns it; without one only removes the last.
    Ref<Node> SwapFeverBG(const Ref<Node>& prefab);
    void RemoveFeverBG();
    /// Removes any fever background and shows the normal one.
    void PlayNone();

    const Ref<Node>& FeverBG() const { return feverBG; }
    const Ref<Node>& Anchor() const { return _bgAnchorl; }
    BackGroundBundleCtrl& Pictures() { return BGABRes; }

private:
    void WhenDestroyed() override;

    Ref<Node> _bgAnchorl;
    Ref<Node> _ferverBGFolder;
    Ref<Node> feverBG;
    BackGroundBundleCtrl BGABRes;
    AssetBundleResourceCtrl<Node> BGObjRes;
};

} // namespace Tamsel::Battle::Presentation
