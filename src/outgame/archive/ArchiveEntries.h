#pragma once

#include "outgame/archive/ArchivePicture.h"
#include "ui/lists/ReusableListAdapter.h"

#include <unordered_map>

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Tamsel {
struct ArchiveMasterItem;
class ReusableListView;
} // namespace Tamsel

namespace Tamsel::Archive {

// What the story notes and the theater share: lists of what the server's unlock flags open, entries whose picture
// comes after them, cells that show it when it comes, and the look of a list with its own back button.

/// The archive's tables; none before the master data is there.
std::shared_ptr<const ArchiveMasterItem> ArchiveTables();

/// Loads an entry's picture into its `_iconSprite` and tells its `OnIconArrived`. An entry that is gone by then takes
/// nothing.
template <class Entry> void LoadEntryPicture(const std::shared_ptr<Entry>& entry, const std::string& path);

/// Shows an entry's picture in the image, or hides the image until it has one, and shows it again when it arrives
/// after the cell was drawn. `arrival` keeps that listener, one per cell.
template <class Entry>
void ShowEntryPicture(Component& cell, const Ref<Image>& image, const std::shared_ptr<Entry>& entry,
                      Subscription& arrival);

/// A list of what the unlock flags open, asked of the server when it is made. Until the answer has come it is
/// unfinished and the busy indicator shows; an answer that opens nothing leaves it as it was, empty.
template <class T>
class ArchiveProgressAdapter : public ReusableListAdapter<T>,
                               public std::enable_shared_from_this<ArchiveProgressAdapter<T>> {
public:
    bool IsFinished() const { return _isFinished; }

    /// Fills the list from the unlock flags of the answer.
    void OnProgress(const std::vector<int>& flags);
    /// Leaves the list empty, so that the section goes on.
    void OnFailed();

protected:
    /// Sends the request; made lists call it once.
    void Fetch();
    /// The entries that the flags open, in the order in which they are listed.
    virtual std::vector<T> Unlocked(const std::vector<int>& flags) const = 0;

private:
    bool _isFinished = false;
};

/// Forwards the taps of a list's cells, once for each cell however often the list is filled.
class CellTaps {
public:
    void Forward(const Ref<Node>& cell, Subscription tap);
    void Dispose();

private:
    std::unordered_map<Ref<Node>, Subscription> _taps;
};

/// The look of a list of the archive with its own back button.
class ArchiveListUI : public Component {
    DESCRIBED(ArchiveListUI, Component);

public:
    Event<>& OnBackButton() { return _backSubject; }
    const Ref<ReusableListView>& ListView() const { return _reusableListView; }

protected:
    /// Empties the list and lets the back button send.
    void InitList();
    /// Fills the list from the adapter, from its top.
    Routine Fill(std::shared_ptr<ReusableListAdapterBase> adapter);
    void WhenDisabled() override;

private:
    Ref<ReusableListView> _reusableListView;
    Ref<Button> _backButton;
    Subscription _back;

    Event<> _backSubject;
};

namespace Detail {
void SetBusy(bool busy);
void SendProgress(Action<const std::vector<int>&> answered);
void ShowPicture(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite);
} // namespace Detail

template <class Entry> void LoadEntryPicture(const std::shared_ptr<Entry>& entry, const std::string& path) {
    LoadArchivePicture(path, [self = std::weak_ptr<Entry>(entry)](std::shared_ptr<Sprite> sprite) {
        if (const std::shared_ptr<Entry> arrived = self.lock()) {
            arrived->_iconSprite = std::move(sprite);
            arrived->OnIconArrived();
        }
    });
}

template <class Entry>
void ShowEntryPicture(Component& cell, const Ref<Image>& image, const std::shared_ptr<Entry>& entry,
                      Subscription& arrival) {
    Detail::ShowPicture(image, entry->_iconSprite);
    arrival.Dispose();
    // The entry holds the listener, so the listener must not hold the entry.
    arrival = entry->OnIconArrived.Add(&cell, [image, weak = std::weak_ptr<Entry>(entry)] {
        if (const std::shared_ptr<Entry> shown = weak.lock()) {
            Detail::ShowPicture(image, shown->_iconSprite);
        }
    });
}

template <class T> void ArchiveProgressAdapter<T>::Fetch() {
    Detail::SetBusy(true);
    _isFinished = false;
    const std::weak_ptr<ArchiveProgressAdapter> self = this->weak_from_this();
    Detail::SendProgress([self](const std::vector<int>& flags) {
        if (const auto adapter = self.lock()) {
            adapter->OnProgress(flags);
        } else {
            Detail::SetBusy(false);
        }
    });
}

template <class T> void ArchiveProgressAdapter<T>::OnProgress(const std::vector<int>& flags) {
    std::vector<T> entries = Unlocked(flags);
    if (!entries.empty()) {
        this->Clear();
        for (T& entry : entries) {
            this->Add(std::move(entry));
        }
    }
    _isFinished = true;
    Detail::SetBusy(false);
}

template <class T> void ArchiveProgressAdapter<T>::OnFailed() {
    this->Clear();
    _isFinished = true;
    Detail::SetBusy(false);
}

} // namespace Tamsel::Archive
