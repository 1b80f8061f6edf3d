#pragma once

#include "framework/assets/PrefabController.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class UIButtonObj;

/// What the content server says about a maintenance.
struct MaintenanceInfomation {
    /// A file that is empty or unreadable gives a fixed message without links.
    static MaintenanceInfomation From(std::string_view json);

    std::string Message;
    std::string Twitter;
    std::string Info;

    RECORD(MaintenanceInfomation, Message, Twitter, Info);
};

/// The title's maintenance window.
class MaintenanceUI final : public Component {
    DESCRIBED(MaintenanceUI, Component);

public:
    /// Only the buttons that have a link are enabled.
    void Show(const MaintenanceInfomation& info);

private:
    Ref<Text> _title;
    Ref<Text> _message;
    Ref<UIButtonObj> _twitter;
    Ref<UIButtonObj> _infomation;
};

/// Makes the maintenance window when it is needed.
class MaintenanceUICtrl : public PrefabController {
public:
    void Ready(const MaintenanceInfomation& info);

    DERIVED_RECORD(MaintenanceUICtrl, PrefabController);

    /// Hides the base's, which would list its fields a second time.
    static void Refine(Describer<MaintenanceUICtrl>&) {}
};

} // namespace Tamsel
