/*
 * Packs a content folder into an output folder and redoes just the work whose inputs have changed.
 * Source files become tasks, and a task whose key and input stamps match an earlier outcome takes
 * that outcome over, while the others run on worker threads. Mirror tasks come in a second round,
 * because they are worked out from the outcomes of the first. When nothing has been refused, the
 * final steps run over all outcomes together and the linker's groups are written out. Refusals
 * gather in one report, so a single run can tell of many bad files.
 */
#include "pack/Packer.h"

#include "engine/assets/PackedFormat.h"
#include "engine/scene/Component.h"
#include "pack/core/Catalog.h"
#include "pack/core/Extensions.h"
#include "pack/link/Bundles.h"

namespace Pack {
namespace {

using Engine::TypeInfo;
namespace PackedFormat = Engine::PackedFormat;

/// Names, for each folder, the downloaded assets that the application ships again under that folder.
constexpr const char* MirrorsFile = "_mirrors.yaml";

/// A job that this pack consists of.
struct Task {
    const Step::Rule* rule;
    std::vector<const SourceFile*> sources;
    // Empty until the task has run or has taken over an earlier outcome, and still empty after a
    // refusal; PlanMirrors and KeepOutcomes tell success from failure by this.
    std::optional<Outcome> outcome;
    std::string refusal;
    std::optional<Job::Mirror> mirror;

    /// What the job told, when it ran this time.
    std::vector<std::string> notes;

    /// Names it from one pack to the next. A mirror's key changes with what it copies.
    std::string Key() const {
        // The rule's version is part of the key, so raising it makes the earlier outcome
        // unfindable and the task runs again. Version 3 over a.png and b.png gives "3 a.png
        // b.png"; a mirror of a.png under "x/" gives "mirror x/ <hash of its paths> 3 a.png".
        std::string key = std::to_string(rule->version);
        if (mirror) {
            std::string paths;
            for (const std::string& path : *mirror->paths) {
                paths += path + "\n";
            }
            key = fmt::format("mirror {} {} {}", mirror->folder, HashOf(paths), key);
        }
        for (const SourceFile* source : sources) {
            key += " " + source->file;
        }
        return key;
    }
};

/// Runs `work` and gives what it refuses; empty when all is well.
std::string RefusalOf(const std::string& file, const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const Refusal& refusal) {
        if (!refusal.place.file) {
            return fmt::format("{}: {}", file, refusal.what());
        }
        // The packed file is added only when the fault lies in another one, so that the reader
        // learns both where to look and what was being packed.
        const std::string origin = *refusal.place.file == file ? "" : fmt::format(" (packing {})", file);
        return fmt::format("{}: {}{}", refusal.place.ToText(), refusal.what(), origin);
    } catch (const std::exception& error) {
        const std::string_view what = error.what();
        return fmt::format("{}: {}", file, what.empty() ? "failed, and the error gave no reason" : what);
    } catch (...) {
        // Left to escape, it would end the packer from a worker thread without a word of which file it was packing.
        return fmt::format("{}: failed on an error that is not a standard exception", file);
    }
}

/// One pack, from start to end.
class Packer {
public:
    Packer(const std::filesystem::path& content, const std::filesystem::path& output)
        : _output(output), _catalog(content) {}

    // The order matters: the second round starts at the task count taken before PlanMirrors, and
    // the pointers that ReuseOutcomes gives are used up before PlanMirrors makes _tasks grow. Save
    // stands outside the condition, so outcomes that succeeded are kept even when other files are
    // refused.
    PackReport Run(Redo redo) {
        Plan();
        // Emptying the stored outcomes lets KeepOutcomes put back those of this pack's tasks
        // alone; keys of deleted or refused sources drop out.
        _earlier = std::exchange(_output.Outcomes(), {});
        RunInParallel(ReuseOutcomes(redo, 0));
        const size_t mirrors = _tasks.size();
        PlanMirrors();
        RunInParallel(ReuseOutcomes(redo, mirrors));
        _report.jobCount = static_cast<int>(_tasks.size());
        std::vector<const Outcome*> outcomes = KeepOutcomes();
        if (_report.refusals.empty()) {
            const Outcome lists = RunFinalSteps(outcomes);
            outcomes.push_back(&lists);
            Link(outcomes);
            ListUnusedComponents(outcomes);
        }
        _output.Save();
        return _report;
    }

private:
    void Plan() {
        std::map<std::pair<const Step::Rule*, Delivery>, size_t> gathering;
        for (const SourceFile& source : _catalog.Files()) {
            const Step::Rule* rule = Step::For(source);
            // This comes before the check for a rule, so a partial file that no step takes is
            // passed over without a refusal.
            if (source.isPartial) {
                continue;
            }
            if (!rule) {
                _report.refusals.push_back(source.file + ": no step packs such a file in this folder");
                continue;
            }
            // Files of a rule that takes all at once share one task for each delivery. With four
            // tasks planned, the first such file gets index 4, which equals the size, so the task
            // is made below; the next one gets 4 again while the size is 5, and joins it.
            const size_t index = rule->takesAllAtOnce
                                     ? gathering.try_emplace({rule, source.delivery}, _tasks.size()).first->second
                                     : _tasks.size();
            if (index == _tasks.size()) {
                _tasks.push_back({.rule = rule});
            }
            _tasks[index].sources.push_back(&source);
        }
    }

    /// Gives the tasks from `first` on that have to be done again.
    std::vector<Task*> ReuseOutcomes(Redo redo, size_t first) {
        // Compares the stamp that an input has now with the one recorded when the outcome was
        // made. One difference is enough to redo the task.
        const auto isUnchanged = [&](const auto& input) { return _catalog.StampOf(input.first) == input.second; };
        std::vector<Task*> due;
        for (Task& task : std::span(_tasks).subspan(first)) {
            const auto found = redo == Redo::Changed ? _earlier.find(task.Key()) : _earlier.end();
            if (found != _earlier.end() && std::ranges::all_of(found->second.inputs, isUnchanged)) {
                // Moves the outcome out of _earlier, so that entry is spent afterwards.
                task.outcome = std::move(found->second);
            } else {
                due.push_back(&task);
            }
        }
        _report.redoneCount += static_cast<int>(due.size());
        return due;
    }

    /// Adds a task for each downloaded file that makes what MirrorsFile names, or what that requires of downloads
    /// in turn, to pack it again under the mirror's folder. Each file's own task must have run.
    void PlanMirrors() {
        const auto file = std::ranges::find(_catalog.Files(), MirrorsFile, &SourceFile::file);
        // A single refused task stops the planning of mirrors, since what its assets require is
        // unknown. The pack fails on that refusal anyway.
        const bool isReady = std::ranges::all_of(_tasks, [](const Task& task) { return task.outcome.has_value(); });
        if (file == _catalog.Files().end() || !isReady) {
            return;
        }
        // A named asset may be shipped already; what it requires is followed into downloads alone.
        using Made = std::map<std::string, std::pair<const Task*, const EmittedAsset*>>;
        Made downloads;
        Made shipped;
        std::map<std::string, const std::string*> makers;
        for (const Task& task : _tasks) {
            const Delivery delivery = task.outcome->delivery;
            for (const EmittedAsset& asset : task.outcome->assets) {
                // Development assets are entered here too, though they can't be mirrored: their
                // paths are taken all the same. The first maker of a path is the one kept.
                makers.try_emplace(asset.path, &task.outcome->source);
                if (delivery != Delivery::Development) {
                    (delivery == Delivery::Bundle ? downloads : shipped).try_emplace(asset.path, &task, &asset);
                }
            }
        }
        // Tries the path itself, and then the path of the asset that owns it.
        const auto findIn = [](const Made& made, const std::string& path) {
            const auto found = made.find(path);
            return found != made.end() ? found : made.find(std::string(PackedFormat::OwnerOf(path)));
        };
        // Turns a task pointer back into its index by subtraction. The maps above also point into
        // _tasks, which is why new tasks gather in `mirrors` and are added only at the end;
        // growing _tasks inside the loop could leave them all dangling.
        const Task* const first = _tasks.data();
        std::vector<Task> mirrors;
        for (const auto& [folder, names] : _catalog.ReadDocument(MirrorsFile).Entries()) {
            auto paths = std::make_shared<std::set<std::string>>();
            std::set<size_t> sources;
            std::vector<Made::const_iterator> due;
            for (const Doc& name : names.Items()) {
                if (const auto download = findIn(downloads, name.Text()); download != downloads.end()) {
                    due.push_back(download);
                } else if (const auto own = findIn(shipped, name.Text()); own != shipped.end()) {
                    due.push_back(own);
                } else {
                    _report.refusals.push_back(
                        fmt::format("{}: no asset is named '{}'", name.Where().ToText(), name.Text()));
                }
            }
            while (!due.empty()) {
                const auto found = due.back();
                due.pop_back();
                // Going on only with new paths ends the walk when assets require each other: if A
                // needs B and B needs A, the second visit to A stops here.
                if (!paths->insert(found->first).second) {
                    continue;
                }
                const auto [task, asset] = found->second;
                sources.insert(static_cast<size_t>(task - first));
                for (const Requirement& requirement : task->outcome->requirements) {
                    // A requirement without neededBy holds for every asset of its task. One that
                    // names another asset of the same task is skipped, so mirroring one asset
                    // doesn't pull in what only its neighbour needs.
                    const bool isNeeded = requirement.neededBy.empty() || requirement.neededBy == asset->path;
                    const auto download = isNeeded && requirement.kind != Requirement::Kind::Row
                                              ? findIn(downloads, requirement.name)
                                              : downloads.end();
                    if (download != downloads.end()) {
                        due.push_back(download);
                    }
                }
            }
            // A shipped copy would be found before a download of the same path, so no copy may take a made path.
            for (const std::string& path : *paths) {
                if (const auto maker = makers.find(folder + "/" + path); maker != makers.end()) {
                    _report.refusals.push_back(fmt::format("{}: the copy of '{}' would stand in for '{}' of {}",
                                                           MirrorsFile, path, maker->first, *maker->second));
                }
            }
            // The set holds each task once for a folder, even when several of its assets were
            // reached. A task reached from two folders is mirrored twice, once for each.
            for (const size_t index : sources) {
                const Task& copied = _tasks[index];
                if (copied.rule->takesAllAtOnce) {
                    _report.refusals.push_back(
                        fmt::format("{}: {} cannot be mirrored", MirrorsFile, copied.sources.front()->file));
                    continue;
                }
                // The mirrors of a folder share one set of paths, and Key hashes it, so a path
                // more or less in the set redoes every mirror of that folder.
                mirrors.push_back(
                    {.rule = copied.rule, .sources = copied.sources, .mirror = Job::Mirror{folder + "/", paths}});
            }
        }
        std::ranges::move(mirrors, std::back_inserter(_tasks));
    }

    void RunInParallel(const std::vector<Task*>& due) {
        // Workers draw the next index from this counter, so each task belongs to one thread and
        // its fields need no lock. It is declared before the workers because they are destroyed,
        // and thereby joined, first.
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers(
            std::min<size_t>(due.size(), std::max(1u, std::thread::hardware_concurrency())));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t index = next++; index < due.size(); index = next++) {
                    Task& task = *due[index];
                    // When RunTask throws, the assignment never happens: outcome stays empty and
                    // refusal holds the reason.
                    task.refusal = RefusalOf(task.sources.front()->file, [&] { task.outcome = RunTask(task); });
                }
            });
        }
    }

    // Runs on several workers at once, all sharing _catalog and _output. Notes are taken only
    // after the rule and the mirror have finished, so a refused task passes none on.
    Outcome RunTask(Task& task) {
        Job job(_catalog, task.sources, task.mirror);
        task.rule->run(job);
        job.FinishMirror();
        task.notes = job.Told();
        Outcome outcome = std::move(job.Result());
        // A rule with version 0 has no number to raise, so the packer's own code counts as an
        // input, and a change of its stamp redoes the task.
        if (task.rule->version == 0) {
            const std::string packer = Input::Code("tamsel_pack");
            outcome.inputs[packer] = _catalog.StampOf(packer);
        }
        _output.StoreBlobs(outcome);
        return outcome;
    }

    std::vector<const Outcome*> KeepOutcomes() {
        std::vector<const Outcome*> outcomes;
        for (Task& task : _tasks) {
            std::ranges::move(task.notes, std::back_inserter(_report.notes));
            if (task.outcome) {
                // The pointers lead into the stored map, whose elements stay in place while others
                // are added, so they hold through linking.
                outcomes.push_back(&(_output.Outcomes()[task.Key()] = *std::move(task.outcome)));
            } else {
                _report.refusals.push_back(task.refusal);
            }
        }
        return outcomes;
    }

    // Its outcome is not stored under a key, so these steps run anew in each pack that gets this
    // far.
    Outcome RunFinalSteps(const std::vector<const Outcome*>& outcomes) {
        std::vector<EmittedFile> files;
        for (const Outcome* outcome : outcomes) {
            files.insert(files.end(), outcome->files.begin(), outcome->files.end());
        }
        const SourceFile source{.file = "(the final steps)"};
        Job job(_catalog, {&source});
        for (const FinalStep::Run run : FinalStep::All()) {
            // Each step is guarded by itself, so one refusal doesn't keep the later steps from
            // running and reporting theirs.
            if (std::string refusal = RefusalOf(source.file, [&] { run(job, files); }); !refusal.empty()) {
                _report.refusals.push_back(std::move(refusal));
            }
        }
        return std::move(job.Result());
    }

    void Link(const std::vector<const Outcome*>& outcomes) {
        Linker linker(outcomes);
        _report.refusals.insert(_report.refusals.end(), linker.Refusals().begin(), linker.Refusals().end());
        // Also catches refusals of the final steps, which are reported together with the linker's.
        // Returning here skips every write below and the removal of leftovers.
        if (!_report.refusals.empty()) {
            return;
        }
        for (const Outcome* outcome : outcomes) {
            for (const EmittedFile& file : outcome->files) {
                // The bytes are handed over as a function, so they are fetched only if Write calls
                // it.
                _output.Write(file.file, file.blob.hash, [&] { return _output.BytesOf(file.blob); });
            }
        }
        WriteResources(PackedFormat::ShippedResources, linker.Groups(Delivery::Shipped));
        WriteResources(PackedFormat::DevelopmentResources, linker.Groups(Delivery::Development));
        WriteBundles(linker.Groups(Delivery::Bundle), _output);
        _output.RemoveLeftovers();
    }

    void WriteResources(std::string_view folder, const AssetGroups& groups) {
        std::string index;
        for (const auto& [path, group] : groups) {
            _output.WriteArchive(fmt::format("{}/{}{}", folder, path, PackedFormat::ArchiveExtension), group.assets);
            index += path + "\n";
        }
        _output.Write(fmt::format("{}/{}", folder, PackedFormat::IndexFile), index);
    }

    void ListUnusedComponents(const std::vector<const Outcome*>& outcomes) {
        // The input name of an empty type is the bare prefix, which tells type inputs from the
        // others and is cut off to get the type's name.
        const std::string typePrefix = Input::Type("");
        std::set<const TypeInfo*> used;
        for (const Outcome* outcome : outcomes) {
            for (const auto& [input, stamp] : outcome->inputs) {
                const bool isType = input.starts_with(typePrefix);
                const TypeInfo* type = isType ? PackedFormat::TypeNamed(input.substr(typePrefix.size())) : nullptr;
                // A used type marks its bases as used too. The climb stops at the first type
                // already in the set, because its bases were entered along with it.
                while (type && used.insert(type).second) {
                    type = type->base;
                }
            }
        }
        for (const TypeInfo* type : Engine::TypeRegistry::All()) {
            if (type->makeObject && !type->addedByCode && type->DerivesFrom(Engine::Component::StaticType()) &&
                !used.contains(type)) {
                _report.unusedComponents.emplace_back(PackedFormat::NameOf(*type));
            }
        }
        std::ranges::sort(_report.unusedComponents);
    }

    // The output comes first: the files are looked at only once it is this packer's turn.
    Output _output;
    Catalog _catalog;
    std::vector<Task> _tasks;
    std::map<std::string, Outcome> _earlier;
    PackReport _report;
};

} // namespace

PackReport PackContent(const std::filesystem::path& content, const std::filesystem::path& output, Redo redo) {
    return Packer(content, output).Run(redo);
}

} // namespace Pack
