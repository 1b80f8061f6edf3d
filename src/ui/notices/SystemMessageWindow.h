#pragma once

#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

/// Shows one line of text over any screen for a few seconds, and takes no input.
class SystemMessageWindow : public AnimatorCtrl {
    DESCRIBED(SystemMessageWindow, AnimatorCtrl);

public:
    /// Cuts off the message that is showing. A `disp` of 0 or less asks for the usual seconds.
    void ShowMessage(const std::string& txt, float disp);
    bool Busy() const { return Main.IsRunning(); }

private:
    void WhenCreated() override;
    Routine Proc(std::string txt, float seconds);

    Ref<Text> message;
    float defdisp = 2;

    /// What is shown and hidden; it lies below this node.
    Ref<Node> Obj;
    RoutineHandle Main;
};

} // namespace Tamsel
