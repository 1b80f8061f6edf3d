#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "masterdata/character/PCMasterItem.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

struct DisplayInfo;
struct UserDress;

/// One card of the illustration viewer.
struct ThumbnailModel {
    int CharacterId() const { return Master->Id; }
    uint8_t DressId() const { return Master->DressId; }

    /// Every card opens, whether or not its dress is owned.
    bool Has() const { return true; }

    int Index = 0;
    Row<PlayerCharacterDressMaster> Master;

    /// Null when the player does not own the dress.
    std::shared_ptr<const UserDress> Possession;
    Action<const ThumbnailModel&> OnClick;
};

/// Shows a ThumbnailModel on the viewer's carousel.
class Thumbnail : public Component {
    DESCRIBED(Thumbnail, Component);

public:
    void Set(std::shared_ptr<const ThumbnailModel> model);
    void SetDisplayInfo(const DisplayInfo& info);
    void OnClick();

private:
    void WhenDestroyed() override { _picture.Dispose(); }

    Ref<Image> cardImage;
    std::shared_ptr<const ThumbnailModel> _model;
    AssetBundleResourceCtrl<Sprite> _picture;
};

} // namespace Tamsel
