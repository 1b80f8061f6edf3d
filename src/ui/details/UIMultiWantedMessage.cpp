/*
 * Turns a room's kind of request into a common text by key; a value without its own case, such as
 * one added to the enum later, gets the "AnyOne" text.
 */
#include "ui/details/UIMultiWantedMessage.h"

#include "masterdata/enums/MultiEnums.h"
#include "masterdata/text/MainTexts.h"

namespace Tamsel {

std::string UIMultiWantedMessage::GetWantedMessage(WantedMessageType type) {
    switch (type) {
    case WantedMessageType::ClearExperiencedRequired:
        return MainTexts::GetCommonTxt("ClearExperiencedRequired");
    case WantedMessageType::Crisply:
        return MainTexts::GetCommonTxt("Crisply");
    case WantedMessageType::Trial:
        return MainTexts::GetCommonTxt("Trial");
    default:
        return MainTexts::GetCommonTxt("AnyOne");
    }
}

} // namespace Tamsel
