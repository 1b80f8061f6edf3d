// The archive's stage is an introduction stage: its processor plays the archive's scripts, and its signs open the
// archive's sections. Both live in this file alone, since the screens' headers stay clear of the story's.

#include "engine/reflect/Describe.h"
#include "outgame/archive/ArchiveUIController.h"
#include "story/introduction/flow/ScenarioProcessor.h"
#include "story/introduction/panels/PanelIcon.h"

#include <charconv>

namespace Tamsel::Archive {

/// Plays the archive's scripts on its stage, as the introduction's processor plays its own.
class ArchiveScenarioProcessor final : public Introduct::BaseScenarioProcessor<ArchiveScenarioProcessor> {
    DESCRIBED(ArchiveScenarioProcessor, Introduct::ScenarioProcessor);
};

/// A sign on the archive's stage whose value names the section that a tap opens: Character, Scenario or Theater.
class ArchivePanelIcon final : public Introduct::PanelIcon {
    DESCRIBED(ArchivePanelIcon, Introduct::PanelIcon);

public:
    Introduct::PanelIconType GetPanelIconType() const override { return Introduct::PanelIconType::Archive; }

    /// The section named by the setting's value, a member's name or its number; none for another value.
    std::optional<ArchiveType> Type() const {
        if (const auto named = ParseEnum<ArchiveType>(Setting().Value)) {
            return named;
        }
        int number = 0;
        const std::string& value = Setting().Value;
        if (const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            error == std::errc() && end == value.data() + value.size()) {
            return static_cast<ArchiveType>(number);
        }
        return std::nullopt;
    }

protected:
    Routine Run() override {
        const Ref<ArchiveUIController> archive = ArchiveUIController::Instance();
        const std::optional<ArchiveType> type = Type();
        if (!archive || !type) {
            co_return;
        }
        switch (*type) {
        case ArchiveType::Character:
            archive->ChangeState(ArchiveState::Character);
            break;
        case ArchiveType::Scenario:
            archive->ChangeState(ArchiveState::Scenario);
            break;
        case ArchiveType::Theater:
            archive->ChangeState(ArchiveState::Theater);
            break;
        default:
            break;
        }
        co_return;
    }
};

DESCRIBE(ArchiveScenarioProcessor) {}

DESCRIBE(ArchivePanelIcon) {}

} // namespace Tamsel::Archive
