/*
 * Loops one script; the end handler is added before the first Play, so even an immediate end
 * restarts it.
 */
#include "battle/core/events/ScriptPlayground.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Battle {

DESCRIBE(ScriptPlayground) {
    FIELDS(_runner, _script);
}

void ScriptPlayground::WhenStarted() {
    _runner->AddScriptEnd(Bind(this, [this] { Replay(); }));
    Replay();
}

void ScriptPlayground::Replay() {
    _runner->Play(_script->Text());
}

} // namespace Tamsel::Battle
