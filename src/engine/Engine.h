#pragma once

// The vocabulary that nearly every file of game code uses.

#include "engine/core/Cell.h"
#include "engine/core/Event.h"
#include "engine/core/Function.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
