// Publishing a new version of the content, as the servers do between two starts of the game.

#include "devserver/DevServer.h"
#include "engine/assets/Resources.h"
#include "engine/format/Strings.h"
#include "pack/Packer.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"

namespace Tamsel::Pilot {
namespace {

namespace fs = std::filesystem;

/// A copy of the content and of its pack, which successive versions change further.
class Edition {
public:
    Edition() {
        // The programs lie in build/PRESET/bin; the pack is build/content, and its sources are beside build.
        const fs::path packed = Resources::DefaultFolder();
        const fs::path content = packed.parent_path().parent_path() / "content";
        fs::copy(content, Sources(), fs::copy_options::recursive);
        // The packer knows a source by its time and size. The copies keep their originals' times, so that the pack
        // copied beside them still holds for every file but those that a version changes, and only those are packed.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
            if (entry.is_regular_file()) {
                fs::last_write_time(Sources() / fs::relative(entry.path(), content), entry.last_write_time());
            }
        }
        fs::copy(packed, Packed(), fs::copy_options::recursive);
    }

    fs::path Sources() const { return _folder.Path() / "content"; }
    fs::path Packed() const { return _folder.Path() / "packed"; }

private:
    Platform::TemporaryFolder _folder;
};

const Command publish(
    "publish", "FILE FROM TO",
    [](Session& session, Arguments& arguments) {
        const std::string name = arguments.TakeText("FILE");
        const std::string from = arguments.TakeText("FROM");
        const std::string to = arguments.TakeText("TO");
        static Edition edition;
        const fs::path file = edition.Sources() / name;
        const std::optional<std::string> text =
            Platform::Files::IsSafeRelativePath(name) ? Platform::Files::Read(file) : std::nullopt;
        if (!text || !Strings::Contains(*text, from)) {
            throw Failure("content/{} does not hold \"{}\"", name, from);
        }
        Platform::Files::Write(file, Strings::Replace(*text, from, to));
        const Pack::PackReport report = Pack::PackContent(edition.Sources(), edition.Packed());
        if (!report.refusals.empty()) {
            throw Failure("the content is refused: {}", report.refusals.front());
        }
        session.GetServer().Publish(edition.Packed());
        session.Say(fmt::format("Published, with {} of {} files packed anew.", report.redoneCount, report.jobCount));
    },
    Command::Needs::Nothing);

} // namespace
} // namespace Tamsel::Pilot
