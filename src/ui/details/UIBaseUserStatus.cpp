/*
 * Writes a player's name and rank to the line's labels and hands on the title id; a null user
 * leaves the earlier texts standing.
 */
#include "ui/details/UIBaseUserStatus.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(UIBaseUserStatus) {
    OPTIONAL_FIELDS(_userName, _userTitle, _userRank);
}

void UIBaseUserStatus::Set(const IUIUserParam* user) {
    if (user) {
        ComponentEx::SetText(_userName, user->Name());
        _userTitle.SetTitleId(user->Title());
        ComponentEx::SetText(_userRank, user->Rank());
    }
}

} // namespace Tamsel
