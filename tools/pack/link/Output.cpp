/*
 * Keeps the output folder and the cache inside it, so that a file whose signature and size still
 * match is not made again. The constructor takes the lock and loads the index; the bytes of
 * outcomes go into blob files named by their hash; and the text and archive forms of writing both
 * end in the `Write` that compares signatures. That one notes which files are wanted, so
 * `RemoveLeftovers` has to follow the last write, and `Save` has to follow that to record what
 * remains.
 */
#include "pack/link/Output.h"

#include "engine/assets/PackedBytes.h"
#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Pack {
namespace {

namespace fs = std::filesystem;
using Engine::PackedReader;
using Engine::PackedWriter;

constexpr const char* IndexFile = "cache/index";
constexpr const char* BlobFolder = "cache/blobs";
constexpr const char* LockFile = ".lock";

/// Raise it when the index, or the form of packed values, changes.
constexpr uint64_t CacheVersion = 1;

/// Reads or writes the index, depending on `Stream`, so that its layout is stated once.
template <class Stream> class Transfer {
public:
    explicit Transfer(Stream& stream) : _stream(stream) {}

    // The fold over the comma runs from left to right, so the order of the arguments is the layout
    // of the index. Reordering them makes an older index unreadable unless `CacheVersion` is
    // raised too.
    template <class... Values> void operator()(Values&... values) { (One(values), ...); }

private:
    static constexpr bool Reads = std::is_same_v<Stream, PackedReader>;

    // The bytes themselves stay out of the index, since `StoreBlobs` puts them in a file named by
    // the hash.
    void One(Blob& blob) { (*this)(blob.hash, blob.size); }
    void One(EmittedFile& file) { (*this)(file.file, file.blob); }
    void One(WrittenFile& file) { (*this)(file.signature, file.size, file.crc); }
    void One(Requirement& need) { (*this)(need.kind, need.name, need.type, need.states, need.place, need.neededBy); }

    void One(EmittedAsset& asset) {
        (*this)(asset.path, asset.type, asset.extension, asset.encoding, asset.blob, asset.components, asset.states,
                asset.nodePaths);
    }

    void One(Outcome& job) {
        (*this)(job.source, job.delivery, job.inputs, job.assets, job.files, job.requirements, job.rows);
    }

    void One(std::string& text) {
        if constexpr (Reads) {
            text = _stream.Text();
        } else {
            _stream.Text(text);
        }
    }

    // Takes whatever no other overload fits better and carries it as a 64-bit number, so a field
    // with a fraction would lose it here.
    template <class Number> void One(Number& number) {
        if constexpr (Reads) {
            number = static_cast<Number>(_stream.Number());
        } else {
            _stream.Number(static_cast<uint64_t>(number));
        }
    }

    template <class T> void One(std::vector<T>& list) {
        if constexpr (Reads) {
            list.resize(_stream.Count());
        } else {
            _stream.Number(list.size());
        }
        for (T& item : list) {
            One(item);
        }
    }

    template <class T> void One(std::map<std::string, T>& map) {
        if constexpr (Reads) {
            // The keys were written in ascending order, so the end is the right hint for each
            // insertion.
            for (size_t count = _stream.Count(); count > 0; --count) {
                One(map.try_emplace(map.end(), std::string(_stream.Text()))->second);
            }
        } else {
            _stream.Number(map.size());
            for (auto& [key, value] : map) {
                _stream.Text(key);
                One(value);
            }
        }
    }

    Stream& _stream;
};

std::vector<Blob*> BlobsOf(Outcome& outcome) {
    std::vector<Blob*> blobs;
    for (EmittedAsset& asset : outcome.assets) {
        blobs.push_back(&asset.blob);
    }
    for (EmittedFile& file : outcome.files) {
        blobs.push_back(&file.blob);
    }
    return blobs;
}

} // namespace

Output::Output(fs::path folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder / BlobFolder);
    // Without O_CLOEXEC a program started from here would inherit the descriptor and could hold
    // the lock after this process has gone.
    _lock = open((_folder / LockFile).c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lock < 0 || flock(_lock, LOCK_EX) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot lock " + _folder.string());
    }
    _savedIndex = Platform::Files::Read(_folder / IndexFile).value_or("");
    try {
        // With another version both maps stay empty, and everything is made afresh.
        if (PackedReader reader(_savedIndex); reader.Number() == CacheVersion) {
            Transfer{reader}(_outcomes, _written);
        }
    } catch (const Engine::PackedDataError&) {
        // Reading may have failed halfway, so the part that was filled in is dropped too.
        _outcomes.clear();
        _written.clear();
    }
}

Output::~Output() {
    close(_lock);
}

fs::path Output::PathOf(const Blob& blob) const {
    return _folder / BlobFolder / blob.hash;
}

void Output::StoreBlobs(Outcome& outcome) const {
    for (Blob* blob : BlobsOf(outcome)) {
        // The name is the hash of the contents, so a file that exists is taken to hold these bytes
        // already. This also lets outcomes loaded from the index pass, which have no bytes in
        // memory.
        if (!fs::exists(PathOf(*blob))) {
            Platform::Files::Write(PathOf(*blob), blob->bytes.value());
        }
        blob->bytes.reset();
    }
}

std::string Output::BytesOf(const Blob& blob) const {
    auto bytes = blob.bytes ? blob.bytes : Platform::Files::Read(PathOf(blob));
    if (!bytes) {
        throw std::runtime_error("the cache is damaged; pack with --force");
    }
    return *std::move(bytes);
}

const WrittenFile& Output::Write(const std::string& file, const std::string& signature,
                                 const std::function<std::string()>& make) {
    // Noted before the comparison, so that a file which is up to date also escapes
    // `RemoveLeftovers`.
    _wanted.insert(file);
    WrittenFile& written = _written[file];
    std::error_code missing;
    // For a missing file `file_size` sets the error code and gives the largest value there is,
    // which differs from the recorded size, so the file is made again.
    if (written.signature != signature || fs::file_size(_folder / file, missing) != written.size) {
        // Until the index is saved again it would vouch for a file that has been replaced.
        if (!std::exchange(_savedIndex, {}).empty()) {
            // The exchange has emptied `_savedIndex`, so this happens once at most, and `Save`
            // then finds a difference and writes the index anew, even if it comes out as it was.
            fs::remove(_folder / IndexFile);
        }
        const std::string bytes = make();
        Platform::Files::Write(_folder / file, bytes);
        written = {signature, bytes.size(), Engine::Archive::Crc(bytes)};
    }
    return written;
}

void Output::Write(const std::string& file, const std::string& bytes) {
    Write(file, HashOf(bytes), [&] { return bytes; });
}

const WrittenFile& Output::WriteArchive(const std::string& file, const std::vector<const EmittedAsset*>& assets) {
    // Order counts: the same assets in another sequence give another signature, and so a new
    // archive.
    std::string contents = std::to_string(CacheVersion);
    for (const EmittedAsset* asset : assets) {
        contents += asset->path + asset->type + asset->blob.hash;
    }
    return Write(file, HashOf(contents), [&] {
        // A deque leaves its earlier strings where they are as it grows, so references to them
        // hold until the archive is written.
        std::deque<std::string> bytes;
        std::vector<Engine::Archive::Entry> entries;
        for (const EmittedAsset* asset : assets) {
            entries.push_back({asset->path, asset->type, asset->encoding, bytes.emplace_back(BytesOf(asset->blob))});
        }
        return Engine::Archive::Write(entries);
    });
}

void Output::RemoveLeftovers() {
    std::erase_if(_written, [&](const auto& entry) {
        const bool isLeftOver = !_wanted.contains(entry.first);
        if (isLeftOver) {
            fs::remove(_folder / entry.first);
        }
        return isLeftOver;
    });
}

void Output::Save() {
    PackedWriter writer;
    writer.Number(CacheVersion);
    Transfer{writer}(_outcomes, _written);
    const std::string index = writer.Take();
    // The same index names the same blobs, so the sweep below is skipped as well.
    if (index == _savedIndex) {
        return;
    }
    // The index goes first: if the packer stops before the sweep is done, unused blobs are left
    // over, but the index names none that the sweep has deleted.
    Platform::Files::Write(_folder / IndexFile, index);

    std::set<std::string> used;
    for (auto& [job, outcome] : _outcomes) {
        for (const Blob* blob : BlobsOf(outcome)) {
            used.insert(blob->hash);
        }
    }
    for (const fs::directory_entry& blob : fs::directory_iterator(_folder / BlobFolder)) {
        if (!used.contains(blob.path().filename())) {
            fs::remove(blob);
        }
    }
}

} // namespace Pack
