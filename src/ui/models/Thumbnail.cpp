/*
 * Shows one character picture and passes clicks to its model. Set() needs a model that is not
 * null, since it reads the ids at once to form the asset name.
 */
#include "ui/models/Thumbnail.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/managers/PlayerCharacterMasterManager.h"
#include "ui/carousel/DisplayInfo.h"

namespace Tamsel {

DESCRIBE(Thumbnail) {
    FIELDS(cardImage);
    METHODS(OnClick);
}

void Thumbnail::Set(std::shared_ptr<const ThumbnailModel> model) {
    _model = std::move(model);
    _picture.Load(
        Format(PlayerCharacterMasterManager::IllustThumbnailAssetNameFormat, _model->CharacterId(), _model->DressId()),
        Bind(cardImage, &Image::SetSprite));
}

void Thumbnail::SetDisplayInfo(const DisplayInfo& info) {
    Owner().SetLocalPosition(info.Position);
    Owner().SetLocalScale(info.Scale);
    Owner().SetEulerAngles(info.Angles);
}

void Thumbnail::OnClick() {
    // The local copy keeps the model alive during its own callback, even if that calls Set() with
    // another. Before the first Set() a click does nothing.
    if (const auto model = _model) {
        model->OnClick(*model);
    }
}

} // namespace Tamsel
