/*
 * Both overloads end in a single debug line with a colour and the frame count. Without
 * TAMSEL_DEBUG_TOOLS its body is empty.
 */
#include "sound/SoundDebugger.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tamsel::SoundDebugger {

void Log([[maybe_unused]] std::string_view colorCode, [[maybe_unused]] std::string_view text) {
#ifdef TAMSEL_DEBUG_TOOLS
    // Frame 42 is printed as 00000042.
    Engine::Log::Debug("<color=#{}>[{:08}] {}</color>", colorCode, Engine::Time::FrameCount(), text);
#endif
}

void Log(std::string_view colorCode, std::string_view tag, std::string_view text) {
    Log(colorCode, fmt::format("{} : {}", tag, text));
}

} // namespace Tamsel::SoundDebugger
