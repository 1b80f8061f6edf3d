#pragma once

#include "engine/reflect/Record.h"

#include <string>

namespace Tamsel {

/// A topic of the help window.
struct HelpTitleMaster {
    int16_t Id = 0;
    int16_t Order = 0;
    std::string Title;

    RECORD(HelpTitleMaster, Id, Order, Title);
};

/// A paragraph of a topic.
struct HelpMessageMaster {
    int16_t Id = 0; ///< The topic.
    int16_t MessageId = 0;
    std::string SubTitle;
    std::string Message;

    RECORD(HelpMessageMaster, Id, MessageId, SubTitle, Message);
};

} // namespace Tamsel
