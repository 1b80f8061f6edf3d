/*
 * Emits sounds and movies under one folder for files that ship and another for downloads, and
 * lists both at the end. The two halves share no state but the paths: WriteLists tells from its
 * prefix how a file is delivered, so a change to a prefix or folder affects both.
 */
#include "pack/sound/ExternalFiles.h"

#include "engine/codec/Json.h"
#include "framework/media/ExternalFileList.h"
#include "framework/storage/StreamingAssetsExtracter.h"
#include "pack/core/Extensions.h"

namespace Pack {
namespace {

constexpr std::string_view ShippedRoot = "shipped/files/";
constexpr std::string_view Includes = "shipped/files/includes/";
constexpr std::string_view Downloads = "server/ExternalFiles/";
constexpr size_t RevisionLength = 12;

/// Voices are served from the sounds' folder, and told apart by their names.
bool IsVoice(std::string_view name) {
    return name.starts_with("VOICE_");
}

void ListDownload(const EmittedFile& file, std::map<std::string, Tamsel::ExternalFileList>& lists) {
    const std::string path = file.file.substr(Downloads.size());
    // The name is what follows the first folder, and together with that folder it picks the list.
    // Movies go by folder alone, whatever their names.
    const std::string name = path.substr(path.find('/') + 1);
    const char* family = path.starts_with("Movies/") ? "MovieList" : IsVoice(name) ? "VoiceList" : "SoundList";
    lists[family].ExternalFiles.push_back({name, file.blob.hash, static_cast<int64_t>(file.blob.size)});
}

void WriteLists(Job& job, const std::vector<EmittedFile>& files) {
    // All three lists are there from the start, so each is written even if it has no files.
    std::map<std::string, Tamsel::ExternalFileList> lists = {{"SoundList", {}}, {"VoiceList", {}}, {"MovieList", {}}};
    Tamsel::StreamingAssetsInfo extracted;
    for (const EmittedFile& file : files) {
        if (file.file.starts_with(Includes)) {
            extracted.Paths.push_back(file.file.substr(ShippedRoot.size()));
        } else if (file.file.starts_with(Downloads)) {
            ListDownload(file, lists);
        }
    }
    for (auto& [name, list] : lists) {
        // Sorted so that the revision depends on the files and not on the order in which they were
        // emitted.
        std::ranges::sort(list.ExternalFiles, {}, &Tamsel::ExternalFileInfo::FileName);
        // The hash is taken before the revision is filled in, as it cannot cover itself. It covers
        // each file's own hash, so a changed file gives its list a new revision.
        list.Revision = HashOf(Engine::Json::Write(list)).substr(0, RevisionLength);
        job.EmitFile(fmt::format("{}{}.json", Downloads, name), Engine::Json::Write(list));
    }
    std::ranges::sort(extracted.Paths);
    job.EmitRaw("StreamingAssetsInfo", "TextAsset", Engine::Json::Write(extracted));
}

// The lists can only name files that have already been emitted, so they are written as a final
// step.
const FinalStep listStep(&WriteLists);

} // namespace

void EmitExternalFile(Job& job, const Doc& deliver, std::string_view folder, const std::string& name,
                      const std::string& bytes) {
    for (const Doc& way : deliver.IsList() ? deliver.Items() : std::vector{deliver}) {
        // A file that says nothing about delivery is a download. A list can ask for both ways, and
        // the file is then emitted once for each.
        if (way.TextOr("download") == "download") {
            job.EmitFile(fmt::format("{}{}/{}", Downloads, folder, name), bytes);
        } else if (way.Text() == "shipped") {
            // Shipped voices get a folder of their own, while downloaded ones stay in the folder
            // given and are sorted out by name when they are listed.
            job.EmitFile(fmt::format("{}{}/{}", Includes, IsVoice(name) ? "Voices" : folder, name), bytes);
        } else {
            way.Refuse("a file is delivered as \"shipped\" or \"download\", not \"{}\"", way.Text());
        }
    }
}

} // namespace Pack
