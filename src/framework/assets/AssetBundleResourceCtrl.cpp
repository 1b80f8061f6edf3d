/*
 * Ties a holder to one asset path at a time: Begin releases the old path and loads the new one,
 * and Release gives the path back to AssetBundleResourceMgr and resets the shared state.
 */
#include "framework/assets/AssetBundleResourceCtrl.h"

#include "engine/format/Format.h"

namespace Tamsel {

void AssetBundleResourceSlot::Begin(const Cell<State>& state, const std::string& path, const TypeInfo& type,
                                    Answered result) {
    const std::string fullPath = Format(AssebBundlePath, path);
    if (fullPath == state->BundleName) {
        return;
    }
    Release(state);
    state->BundleName = fullPath;
    // An empty path has nothing to wait for, so it counts as loaded at once.
    state->Loaded = path.empty();
    if (path.empty()) {
        return;
    }
    AssetBundleResourceMgr::Load(fullPath, type, [state, result, releases = state->releases](const auto& asset) {
        // Drops late answers. If A is loaded at releases 0 and then B, releasing A makes it 1, and
        // A's answer, still carrying 0, is ignored.
        if (state->releases == releases) {
            state->Resource = asset;
            state->Loaded = true;
            result(asset);
        }
    });
}

Routine AssetBundleResourceSlot::BeginAndWait(Cell<State> state, std::string path,
                                              std::reference_wrapper<const TypeInfo> type) {
    Begin(state, path, type, {});
    co_await Until([&] { return state->Loaded || state->BundleName.empty(); });
}

void AssetBundleResourceSlot::Release(const Cell<State>& state) {
    if (!state->BundleName.empty()) {
        AssetBundleResourceMgr::UnLoad(state->BundleName);
        *state = {.releases = state->releases + 1};
    }
}

} // namespace Tamsel
