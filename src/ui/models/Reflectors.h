#pragma once

#include "masterdata/enums/CharacterTraitsFwd.h"
#include "ui/models/ModelViews.h"

namespace Tamsel {

class AbilityModel;
struct StanceInfoModel;
struct StatusModel;

// Each copies one model into one view, and writes all of it every time.

struct AbilityInfoUIRefrector {
    static void Refrect(AbilityInfoUI& view, const AbilityModel& ability);
};

struct StanceInfoUIRefrector {
    static void Refrect(StanceInfoUI& view, const StanceInfoModel& stance);
};

struct StatusUIRefrector {
    /// Null reads as no bonus at all.
    static void Refrect(StatusUI& view, const StatusModel* status);
};

struct RarityUIRefrector {
    static void Refrect(Image& image, Rarity rarity);
};

} // namespace Tamsel
