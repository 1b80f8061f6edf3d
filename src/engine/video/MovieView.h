#pragma once

#include "engine/scene/Component.h"
#include "engine/video/MoviePlayer.h"

namespace Engine {

/// Shows its player's movie on the RawImage of its node.
class MovieView : public Component {
    DESCRIBED(MovieView, Component);

public:
    MoviePlayer& Player() { return _player; }

    /// Plays one of the plain files that are shipped with the application.
    void PlayShippedFile(const std::string& path);
    void Stop() { _player.Stop(); }

protected:
    void WhenCreated() override;
    void WhenDisabled() override { Stop(); }

private:
    void ShowPicture();

    std::string _bus;
    MoviePlayer _player;
};

} // namespace Engine
