#pragma once

#include "Prelude.h"
#include "engine/audio/AudioSource.h"

namespace Tamsel {

/// Players whose sources sit on one node. It grows whenever all of them are busy, and never shrinks.
template <class Player> class PlayerPool {
public:
    void Add(Node& host, int count) {
        for (int i = 0; i < count; ++i) {
            _players.push_back(std::make_shared<Player>(host.AddComponent<AudioSource>()));
        }
    }

    /// The first that is not playing.
    std::shared_ptr<Player> FindOrCreate(Node& host) {
        const auto idle = std::ranges::find_if(_players, [](const auto& player) { return !player->IsUse(); });
        if (idle != _players.end()) {
            return *idle;
        }
        Add(host, 1);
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

private:
    std::vector<std::shared_ptr<Player>> _players;
};

} // namespace Tamsel
