/*
 * Runs each message as a routine that plays In, waits and plays Out; a new message stops the old
 * routine and starts over from the first frame of In.
 */
#include "ui/notices/SystemMessageWindow.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(SystemMessageWindow) {
    FIELDS(message, defdisp, Obj);
    type.States({"In", "Out"});
}

void SystemMessageWindow::WhenCreated() {
    Super::WhenCreated();
    Obj->SetActive(false);
}

void SystemMessageWindow::ShowMessage(const std::string& txt, float disp) {
    Main.Stop();
    Main = StartRoutine(Proc(txt, disp > 0 ? disp : defdisp));
}

// The text is held by value, since the routine outlives the call to ShowMessage.
Routine SystemMessageWindow::Proc(std::string txt, float seconds) {
    Obj->SetActive(true);
    ComponentEx::SetText(message, txt);
    SetFirstFrame("In");
    co_await PlayToEnd("In");
    co_await Seconds(seconds);
    co_await PlayToEnd("Out");
    Obj->SetActive(false);
}

} // namespace Tamsel
