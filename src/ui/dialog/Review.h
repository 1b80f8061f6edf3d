#pragma once

#include "Prelude.h"

/// Invites the player, once for each account, to review the game in the store.
namespace Tamsel::Review {

inline constexpr char PrefabPath[] = "Assets/AssetBundles/Review/ReviewInduceDialog.prefab";

/// Asks if the player has just reached the quest for it and has not been asked yet.
Routine Induce(Ref<Node> anchor);

/// Ends quietly, to ask another time, when the dialog cannot be loaded.
Routine OpenConfirm(Ref<Node> anchor);

} // namespace Tamsel::Review
