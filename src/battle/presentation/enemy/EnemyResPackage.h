#pragma once

#include "Prelude.h"

namespace Engine {
class TextAsset;
} // namespace Engine

namespace Tamsel::Battle::Combat {
class EnemyAISequenceCtrl;
class EnemyMonster;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {
class EnemyDisplay;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel {

/// An enemy's model and behaviour graph as one asset.
class EnemyResPackage final : public Asset {
    DESCRIBED(EnemyResPackage, Asset);

public:
    const Ref<Battle::Presentation::EnemyDisplay>& PicturePrefab() const { return _picturePrefab; }

    /// A new controller of the enemy whose graph is the script's text; without a script its graph is empty.
    std::shared_ptr<Battle::Combat::EnemyAISequenceCtrl>
    MakeAILuaCtrl(const std::shared_ptr<Battle::Combat::EnemyMonster>& enemy) const;

private:
    Ref<Battle::Presentation::EnemyDisplay> _picturePrefab;
    std::shared_ptr<const TextAsset> _aiScript;
};

} // namespace Tamsel
