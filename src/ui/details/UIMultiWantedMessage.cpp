#include "ui/details/UIMultiWantedMessage.h"

#include "app/main/GameMainManager.h"

namespace Tamsel {

std::string UIMultiWantedMessage::GetWantedMessage(WantedMessageType type) {
    switch (type) {
    case WantedMessageType::ClearExperiencedRequired:
        return GameMainManager::GetCommonTxt("ClearExperiencedRequired");
    case WantedMessageType::Crisply:
        return GameMainManager::GetCommonTxt("Crisply");
    case WantedMessageType::Trial:
        return GameMainManager::GetCommonTxt("Trial");
    default:
        return GameMainManager::GetCommonTxt("AnyOne");
    }
}

} // namespace Tamsel
