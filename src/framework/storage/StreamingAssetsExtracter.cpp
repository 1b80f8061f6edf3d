/*
 * Copies the files named in a shipped JSON list to the data directory, one after another. Run
 * takes the paths from ListedPaths and awaits Extract for each; a file that fails does not stop
 * the rest.
 */
#include "framework/storage/StreamingAssetsExtracter.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/codec/Json.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"

namespace Tamsel {
namespace {

std::vector<std::string> ListedPaths() {
    const auto text = Resources::Load<TextAsset>("StreamingAssetsInfo");
    // A missing list and a damaged one both give no paths, so Run ends at once.
    try {
        return text ? Json::Read<StreamingAssetsInfo>(text->Text()).Paths : std::vector<std::string>();
    } catch (const CodecError& error) {
        Log::Error("StreamingAssetsInfo cannot be read: {}", error.what());
        return {};
    }
}

} // namespace

Routine StreamingAssetsExtracter::Run() {
    std::vector<std::string> remaining = ListedPaths();
    while (!remaining.empty()) {
        const std::string path = remaining.back();
        co_await Extract(path);
        // Erases one equal entry, not all. A path listed twice comes round again, and Extract
        // skips it if the first copy was written.
        remaining.erase(std::ranges::find(remaining, path));
    }
}

Routine StreamingAssetsExtracter::Extract(std::string streamingAssetPath) {
    const std::filesystem::path target = Platform::Directories::Data() / streamingAssetPath;
    if (Platform::Files::Exists(target)) {
        co_return;
    }
    const auto source = Resources::FindFile(streamingAssetPath);
    const auto bytes = source ? Platform::Files::Read(*source) : std::nullopt;
    if (!bytes) {
        Log::Error("The shipped file {} cannot be read.", streamingAssetPath);
        co_return;
    }
    Log::Info("Copy {} to {}", source->string(), target.string());
    if (Platform::Files::TryWrite(target, *bytes)) {
        // One file a frame keeps the screen alive.
        co_await NextFrame();
    }
}

} // namespace Tamsel
