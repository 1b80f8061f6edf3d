#pragma once

#include "Prelude.h"
#include "engine/audio/AudioSource.h"

namespace Tamsel {

/// A player on a source of `host`: the source of `old` renewed when there is one, so that starting the sound again
/// adds no source, or else a new source. The player itself is always new and remembers nothing of the last start.
template <class Player> std::shared_ptr<Player> RenewPlayer(Node& host, const std::shared_ptr<Player>& old) {
    if (!old) {
        return std::make_shared<Player>(host.AddComponent<AudioSource>());
    }
    old->Source()->Renew();
    return std::make_shared<Player>(old->Source());
}

/// Players whose sources sit on one node. It grows whenever all of them are busy, and never shrinks while the sound
/// runs; a new start brings it back to its reserve.
template <class Player> class PlayerPool {
public:
    /// `count` players, on the sources of the last start where it left some, each renewed; the sources that the
    /// pool grew beyond them are destroyed.
    void Reserve(Node& host, int count) {
        std::vector<std::shared_ptr<Player>> old = std::exchange(_players, {});
        for (int i = 0; i < count; ++i) {
            _players.push_back(RenewPlayer(host, i < std::ssize(old) ? old[i] : nullptr));
        }
        for (size_t i = _players.size(); i < old.size(); ++i) {
            old[i]->Source()->Stop();
            Destroy(old[i]->Source());
        }
    }

    /// The first that is not playing.
    std::shared_ptr<Player> FindOrCreate(Node& host) {
        const auto idle = std::ranges::find_if(_players, [](const auto& player) { return !player->IsUse(); });
        if (idle != _players.end()) {
            return *idle;
        }
        _players.push_back(RenewPlayer<Player>(host, nullptr));
        return _players.back();
    }

    void StopSheet(const std::string& cueSheetName) const {
        for (const auto& player : _players) {
            if (player->CueSheetName() == cueSheetName) {
                player->Stop();
            }
        }
    }

    void StopAll() const {
        for (const auto& player : _players) {
            player->Stop();
        }
    }

    auto begin() const { return _players.begin(); }
    auto end() const { return _players.end(); }
    size_t size() const { return _players.size(); }

private:
    std::vector<std::shared_ptr<Player>> _players;
};

} // namespace Tamsel
