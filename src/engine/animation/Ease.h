#pragma once

#include "engine/reflect/Enum.h"

namespace Engine {

/// How a value travels from its start to its goal. `Step` stays at the start and jumps at the very end.
ENUM(Ease, int32_t, Linear, Step, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine,
     InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
     InOutBounce);

/// The share of the way that is covered at `t`: exactly 0 up to 0 and exactly 1 from 1. In between it may overshoot.
float Eased(Ease ease, float t);

/// Reads "OutBack" or "out-back".
std::optional<Ease> ParseEase(std::string_view name);

} // namespace Engine
