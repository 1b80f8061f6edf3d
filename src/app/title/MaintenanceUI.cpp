/*
 * Reads the maintenance JSON into a message and two links and puts them into the window, where a
 * button without a link is disabled.
 */
#include "app/title/MaintenanceUI.h"

#include "engine/codec/Json.h"
#include "engine/host/Device.h"
#include "engine/ui/graphics/Text.h"
#include "ui/buttons/UIButtonObj.h"

namespace Tamsel {
namespace {

void Link(UIButtonObj& button, const std::string& url) {
    button.SetEnable(!url.empty());
    if (!url.empty()) {
        // The listener holds its own copy of the link, as the record may be gone by the time of
        // the tap.
        button.SetListener([url] { Device::OpenUrl(url); });
    }
}

} // namespace

MaintenanceInfomation MaintenanceInfomation::From(std::string_view json) {
    try {
        // A reading without a value leaves the try block and ends at the same fixed message as an
        // error.
        if (const auto info = Json::Read<std::optional<MaintenanceInfomation>>(json)) {
            return *info;
        }
    } catch (const CodecError& error) {
        Log::Warning("the maintenance file cannot be read: {}", error.what());
    }
    return {.Message = "メンテナンス中です\nしばらくお待ちください"};
}

DESCRIBE(MaintenanceUI) {
    FIELDS(_title, _message, _twitter, _infomation);
}

void MaintenanceUI::Show(const MaintenanceInfomation& info) {
    _message->SetText(info.Message);
    Link(*_twitter, info.Twitter);
    Link(*_infomation, info.Info);
}

void MaintenanceUICtrl::Ready(const MaintenanceInfomation& info) {
    if (const Ref<MaintenanceUI> view = GetComponent<MaintenanceUI>()) {
        view->Show(info);
    }
}

} // namespace Tamsel
