/*
 * Turns YAML descriptions of sounds into cue sheets with their wave banks, and the audio
 * configuration into its own file. For sheets, a reader expands the source into one or more
 * builders, going through its variants and the shared files that it uses, and checks buses and
 * controls against the configuration. The packing function then declares the cue names, builds the
 * sheets, reports how each wave came out and emits the files. Mistakes in the notation surface as
 * NotationError and are turned into refusals on the document they concern.
 */
#include "engine/audio/AudioConfiguration.h"
#include "engine/codec/Json.h"
#include "pack/core/Extensions.h"
#include "pack/sound/ExternalFiles.h"
#include "pack/sound/MusicSheets.h"
#include "pack/sound/NoteList.h"
#include "pack/sound/SheetBuilder.h"

#include <regex>

namespace Pack {
namespace {

/// Raise it when the instruments, the synthesiser or the file formats change.
constexpr int SoundVersion = 10;

// The folder that all files emitted here are filed under.
constexpr char Folder[] = "Sounds";
constexpr char ConfigurationFile[] = "sounds/Tamsel.acf.yaml";
constexpr std::string_view IdMark = "{id}";

// Replaces the first mark alone; a text without one comes back unchanged.
std::string WithId(std::string text, const std::string& id) {
    const size_t mark = text.find(IdMark);
    return mark == text.npos ? text : text.replace(mark, IdMark.size(), id);
}

/// A key holds names with spaces between them; "V001..V004" stands for four.
std::vector<std::string> NamesIn(const std::string& key, const std::string& id) {
    // The text before the first number must come again after the dots, and what follows the second
    // number ends every name: "A1..A3_x" gives A1_x, A2_x and A3_x. Six digits at most keep the
    // numbers within an int.
    static const std::regex range(R"((.*?)(\d{1,6})\.\.\1(\d{1,6})(.*))");
    std::vector<std::string> names;
    for (const Doc& word : Doc(key).Words()) {
        // The id goes in before the range is looked for, so a range may contain it.
        const std::string text = WithId(word.Text(), id);
        if (std::smatch match; std::regex_match(text, match, range)) {
            // Both ends are included, and a range that runs backwards gives no names.
            for (int number = std::stoi(match[2]); number <= std::stoi(match[3]); ++number) {
                // Pads to the width of the first number: "V001..V004" keeps three digits, while
                // "V8..V11" gives V8, V9, V10 and V11.
                names.push_back(fmt::format("{}{:0{}}{}", match.str(1), number, match.length(2), match.str(4)));
            }
        } else {
            names.push_back(text);
        }
    }
    return names;
}

/// Gathers the sheets that one source file describes.
class SheetReader {
public:
    explicit SheetReader(Job& job) : _job(job), _configuration(job.ReadDocument(ConfigurationFile)) {}

    // Variants whose ids lead to the same sheet name share one builder. With the ids a and b,
    // "Voice_{id}" makes two sheets, but "Voice" makes one, and its cue keys then need the mark
    // themselves, or the second variant's names are already taken.
    std::map<std::string, SheetBuilder> Read(const Doc& file) {
        const std::string name = file["name"].TextOr(_job.Source().Name());
        // Without `each` there is a single variant with an empty id and no settings, so the loop
        // below runs once and a mark is replaced by nothing.
        const Doc variants = file.Has("each") ? VariantsIn(file["each"]) : Doc::Map({{"", Doc::Map()}});
        std::map<std::string, SheetBuilder> sheets;
        for (const auto& [id, variant] : variants.Entries()) {
            SheetBuilder& sheet = sheets[WithId(name, id)];
            AddCues(file, variant, id, sheet);
            for (const Doc& part : file["use"].Items()) {
                const Doc used = _job.ReadDocument(fmt::format("sounds/{}.yaml", part.Text()));
                // A used file has no variants or uses of its own; its cues are added once for each
                // variant of the file that uses it.
                used.AllowOnly({"defaults", "cues"});
                AddCues(used, variant, id, sheet);
            }
        }
        return sheets;
    }

private:
    /// A map of ids, or a list of such maps and of files whose `each` is one, merged in order.
    Doc VariantsIn(const Doc& each) {
        if (each.IsMap()) {
            return each;
        }
        Doc variants = Doc::Map();
        // A lone file name is treated as a list of one.
        for (const Doc& part : each.IsList() ? each.Items() : std::vector<Doc>{each}) {
            // The `each` of a named file is read directly as a map; names in it are not followed
            // further.
            const Doc map =
                part.IsMap() ? part : _job.ReadDocument(fmt::format("sounds/{}.yaml", part.Text())).Required("each");
            for (const auto& [id, variant] : map.Entries()) {
                variants.Set(id, variant);
            }
        }
        return variants;
    }

    // Settings are layered from the file's defaults, the variant and then the cue. The defaults
    // are those of the file that holds the cue, so a used file does not see the defaults of its
    // user.
    void AddCues(const Doc& file, const Doc& variant, const std::string& id, SheetBuilder& sheet) {
        const Doc defaults = (file["defaults"] ? file["defaults"] : Doc::Map()).MergedWith(variant);
        for (const auto& [key, cue] : file["cues"].Entries()) {
            const auto draft =
                _job.Read<CueDraft>(defaults.MergedWith(cue.IsMap() ? cue : Doc::Map({{"tracks", cue}})));
            CheckRouting(draft, cue);
            try {
                sheet.Add(NamesIn(key, id), draft);
            } catch (const NotationError& error) {
                cue.Refuse("{}: {}", key, error.what());
            }
        }
    }

    // Compares the names with the configuration's source document, so a bus or control has to be
    // listed there before a cue can use it.
    void CheckRouting(const CueDraft& draft, const Doc& cue) const {
        if (!_configuration["buses"].Has(draft.bus)) {
            cue.Refuse("there is no bus \"{}\"", draft.bus);
        }
        for (const std::string& control : draft.controls) {
            if (!_configuration["controls"].Has(control)) {
                cue.Refuse("there is no control \"{}\"", control);
            }
        }
    }

    Job& _job;
    Doc _configuration;
};

// One source may give several sheets, each with its own pair of files.
void PackSheets(Job& job) {
    const Doc file = job.Document();
    file.AllowOnly({"name", "deliver", "use", "each", "defaults", "cues"});
    // The map owns its builders, so the reader is needed only until Read returns.
    for (const auto& [name, sheet] : SheetReader(job).Read(file)) {
        // Declares every name, including those that share a wave, whereas the report below has one
        // line for each wave.
        for (const std::string& cue : sheet.Names()) {
            job.DeclareRow(CueRowsOf(name), cue);
        }
        SheetBuilder::Files files;
        try {
            files = sheet.Build();
        } catch (const NotationError& error) {
            file.Refuse("{}", error.what());
        }
        for (const SheetBuilder::Measure& measure : files.measures) {
            job.Tell(
                fmt::format("{}: {} {}: {:.1f} LUFS (for {:.1f}), peak {:.1f} dBFS, {:.1f} s, {:.0f}% above 1.4 kHz",
                            job.Source().file, name, measure.name, measure.loudness, measure.aim, measure.peakDecibels,
                            measure.seconds, 100 * measure.treble));
        }
        EmitExternalFile(job, file["deliver"], Folder, name + ".acb", files.sheet);
        // The bank is emitted only if a streamed cue put something in it.
        if (!files.waveBank.empty()) {
            EmitExternalFile(job, file["deliver"], Folder, name + ".awb", files.waveBank);
        }
    }
}

// Reads the document into the engine's own record and writes that out as JSON, under the source's
// name.
void PackConfiguration(Job& job) {
    Doc file = job.Document();
    // Delivery concerns the packer and not the engine's record, so it is handled apart from what
    // is read below.
    const Doc deliver = file.Take("deliver");
    const auto configuration = job.Read<Engine::AudioConfiguration>(file);
    EmitExternalFile(job, deliver, Folder, job.Source().Name() + ".acf",
                     Engine::Json::Write(configuration, Engine::Json::Dialect::Plain));
}

// The sheets carry SoundVersion because their content depends on the synthesiser and encoder; the
// configuration passes through neither.
const Step sheetStep({.kind = "sounds", .extension = ".yaml", .version = SoundVersion, .run = &PackSheets});
const Step configurationStep({.kind = "sounds", .extension = ".acf.yaml", .run = &PackConfiguration});

} // namespace

} // namespace Pack
