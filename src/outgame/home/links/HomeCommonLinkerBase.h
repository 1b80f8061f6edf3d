#pragma once

#include "Prelude.h"

namespace Tamsel::Home {

ENUM(HomeLinkEnableTiming, int32_t, None, Event);

/// Base of the buttons that work only once the player has come far enough.
class HomeCommonLinkerBase : public Component {
    DESCRIBED(HomeCommonLinkerBase, Component);

public:
    virtual bool EnableLink() const;

private:
    HomeLinkEnableTiming _timing = HomeLinkEnableTiming::None;
};

} // namespace Tamsel::Home
