/*
 * Registers the small test components, and has TestPlayer take the shared WsController at start
 * and disconnect it on quitting, if there is one.
 */
#include "devtools/debug/TestComponents.h"

#include "battle/realtime/WsController.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(DebugCanvas) {}
DESCRIBE(SpecialCardsDebugController) {}
DESCRIBE(TestPlayerScene) {}

DESCRIBE(TestPlayer) {
    FIELDS(_roomId);
}

void TestPlayer::WhenStarted() {
    _controller = Multi::WsController::Instance();
}

void TestPlayer::WhenQuitting() {
    if (_controller) {
        _controller->Disconnect();
    }
}

} // namespace Tamsel
