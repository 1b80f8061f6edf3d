#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/item/ItemID.h"
#include "userdata/UserData.h"

#include <vector>

namespace Tamsel {

/// The animated presentation of one answered draw, which the introduction's draw plays from its prefab. The draw
/// screens' performance is one.
class IDrawPerformance {
public:
    virtual ~IDrawPerformance() = default;

    /// Chooses the build-up from the highest rarity drawn, whether one prize was drawn and how many share that rarity.
    virtual void LotteryEffectPrevLever(int gachaId, Rarity rarity, bool isSingle, int num, bool havePickUp) = 0;
    /// Keeps the prizes in draw order and chooses each one's reveal.
    virtual void LotteryEffectFollowLever(int gachaId, std::vector<ItemID> items) = 0;
    /// Which prizes are converted duplicates.
    virtual void SetNewFlg(const UserData::UserGachaResponse& response) = 0;
    virtual void SetPrevTrigger() = 0;
    /// Plays the start state.
    virtual void StartAnimation() = 0;
    /// Called once the presentation has ended.
    virtual void SetOnFinished(Action<> finished) = 0;
};

} // namespace Tamsel
