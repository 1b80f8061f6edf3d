#pragma once

#include "Prelude.h"

namespace Tamsel {

class IStatusUICharacterParamPack;

using CharacterPack = std::shared_ptr<IStatusUICharacterParamPack>;

/// The common face of character icons and data plates.
class UICharaIconBase : public Component {
    DESCRIBED(UICharaIconBase, Component);

public:
    virtual void SetSelected(bool selected) = 0;

    /// Where a list puts its own marks, such as the one for a member of the party.
    virtual Ref<Node> OrganaizedAnchor() = 0;

    /// Null shows nobody.
    virtual void SetCharacter(const CharacterPack& pack) = 0;

    /// Releases what it has loaded.
    virtual void Dispose() = 0;
};

} // namespace Tamsel
