#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Hears that a character has taken a stance.
class IStanceSetListener {
public:
    virtual ~IStanceSetListener() = default;

    virtual void OnSucceeded(int characterId, int stanceId) = 0;
};

/// Makes a stance a character's current one. The change carries on by itself, whatever becomes of this object.
class StanceSetModel {
public:
    StanceSetModel(int characterId, int stanceId) : _characterId(characterId), _stanceId(stanceId) {}

    /// The listener is a Trackable that is also an IStanceSetListener. It is not told once it is gone.
    template <std::derived_from<IStanceSetListener> Listener> void Start(Listener* listener) const {
        Start(Bind(listener, [listener](int characterId, int stanceId) {
            static_cast<IStanceSetListener*>(listener)->OnSucceeded(characterId, stanceId);
        }));
    }

    void Start(Action<int, int> onSucceeded) const;

private:
    static Routine Run(int characterId, int stanceId, Action<int, int> onSucceeded);

    int _characterId;
    int _stanceId;
};

} // namespace Tamsel
