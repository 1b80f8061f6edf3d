#pragma once

#include "Prelude.h"
#include "engine/text/TextStyle.h"

#include <optional>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

/// One spoken line in a story's backlog.
class ScenarioLogController : public Component {
    DESCRIBED(ScenarioLogController, Component);

public:
    /// Does nothing on an entry without a line. A line in the machines' language takes their font.
    void SetSenarioLog(const std::string& characterName, const std::string& scenario, bool isMakinaLang);

private:
    Ref<Text> _name;
    Ref<Text> _line;
    std::optional<Font> _makinaLang;
};

/// Plays the story sounds that the animations of story objects call for.
class ScenarioAnimationSePlayer : public Component {
    DESCRIBED(ScenarioAnimationSePlayer, Component);

public:
    void PlayAnimationSe(const std::string& cueName);
};

} // namespace Tamsel
