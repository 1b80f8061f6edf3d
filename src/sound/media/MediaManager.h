#pragma once

#include "engine/audio/AudioRuntime.h"
#include "masterdata/enums/SystemEnums.h"
#include "util/instances/SingltonSafe.h"

namespace Tamsel {

struct MediaFileInfo;

/// Learns from the server, once the player is logged in, where the lists of sounds, voices and movies are.
class MediaManager final : public SingltonSafe<MediaManager> {
    DESCRIBED(MediaManager, Component);

public:
    void Init() { StartRoutine(InitAndFetchManifest()); }

    /// Forgets the lists.
    void Dispose() { _mediaFileInfos.reset(); }

    /// Null until the server has answered.
    const std::shared_ptr<const std::vector<MediaFileInfo>>& MediaFileInfos() const { return _mediaFileInfos; }
    void SetMediaFileInfos(const std::vector<MediaFileInfo>& infos);
    bool IsGottenResourcesLists() const { return _mediaFileInfos != nullptr; }

    /// Nothing when the server names no list for the category.
    std::optional<std::string> GetResourcesListURL(MediaFileCategory category) const;

    Ref<Engine::AudioRuntime> AudioRuntime() const { return _audioRuntime; }

private:
    Routine InitAndFetchManifest();

    std::shared_ptr<const std::vector<MediaFileInfo>> _mediaFileInfos;
    Ref<Engine::AudioRuntime> _audioRuntime;
};

} // namespace Tamsel
