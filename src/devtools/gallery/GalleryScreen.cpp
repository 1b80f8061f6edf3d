#include "devtools/gallery/GalleryScreen.h"

#include "engine/reflect/Describe.h"
#include "framework/NetWorkErrorType.h"

namespace Tamsel {

DESCRIBE(GalleryScreen) {
    // The gallery's services give it to their node.
    type.AddedByCode();
}

void GalleryScreen::OnErrorRecever(NetWorkErrorType error) {
    LogError(error);
    DispErrorConfirm(error == NetWorkErrorType::AuthFailed ? "ErrorAuthFailed" : "ErrorNetWorkFaild", {});
}

} // namespace Tamsel
