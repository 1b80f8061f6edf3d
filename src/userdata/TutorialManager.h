#pragma once

#include "Prelude.h"

namespace Tamsel {

struct UserTutorialStatusDto;

/// The steps of the tutorial outside the battle.
ENUM(TutorialId, int32_t, IntroBattle, RetryGacha, NameEntry, Gacha, Party, ResonanceBoard, AutoOrganize, PrologueEnd,
     Review, Stance);

/// The client's copy of which tutorial steps the player has still to take.
class TutorialManager : public Trackable {
public:
    static Ref<TutorialManager> Instance();

    /// Asks the server. IsLoading stays set until it answers, through any retries.
    void Load();
    Routine LoadAndWait();
    bool IsLoading() const { return _isLoading; }

    /// Null before the first answer.
    const std::shared_ptr<UserTutorialStatusDto>& Status() const { return _status; }
    void SetStatus(std::shared_ptr<UserTutorialStatusDto> status) { _status = std::move(status); }

    /// Before the first answer every step counts as ended.
    bool IsEnd(TutorialId tutorial) const;

    /// Marks a step as done, and reports it if the server has no other way to learn of it.
    void Clear(TutorialId tutorial);
    bool NeedsIntroduction() const;

private:
    std::shared_ptr<UserTutorialStatusDto> _status;
    bool _isLoading = false;
};

} // namespace Tamsel
