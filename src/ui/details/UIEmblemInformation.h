#pragma once

#include "Prelude.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

/// The emblem that a player wears, and how many of each kind they own.
class UIEmblemInformation {
public:
    void SetEmblemName(std::string_view name) { ComponentEx::SetText(_emblemName, name); }

    void SetEmblemNum(int gold, int silver, int bronze, int event) {
        ComponentEx::SetText(_goldEmblem, gold);
        ComponentEx::SetText(_silverEmblem, silver);
        ComponentEx::SetText(_bronzeEmblem, bronze);
        ComponentEx::SetText(_eventEmblem, event);
    }

    RECORD(UIEmblemInformation, _emblemName, _goldEmblem, _silverEmblem, _bronzeEmblem, _eventEmblem);

private:
    Ref<Text> _emblemName;
    Ref<Text> _goldEmblem;
    Ref<Text> _silverEmblem;
    Ref<Text> _bronzeEmblem;
    Ref<Text> _eventEmblem;
};

} // namespace Tamsel
