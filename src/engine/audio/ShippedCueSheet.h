#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Keeps a cue sheet from among the shipped files added while it is enabled, for scenes that have no sound manager.
class ShippedCueSheet : public Component {
    DESCRIBED(ShippedCueSheet, Component);

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    std::string _name;
    std::string _file;
    std::string _waveBank;

    /// A configuration file to register first, if any.
    std::string _configuration;
};

} // namespace Engine
