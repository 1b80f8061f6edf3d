/*
 * Plays a slide show as one routine: it loads a pack, animates in, turns a page whenever Next sets
 * _skip, then animates out and releases the pack. The show keeps its state in single fields, so
 * another one has to wait until IsPlay is false.
 */
#include "story/tutorial/ImageWindow.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {

DESCRIBE(ImageWindow) {
    FIELDS(_image, _animator);
    METHODS(Next);
}

void ImageWindow::Init() {
    Owner().SetActive(false);
}

bool ImageWindow::SetPage(int page) {
    // Cleared on each call, so one tap turns one page and does not carry over to the next.
    _skip = false;
    if (page < 0 || page >= PageCount()) {
        return false;
    }
    _image->Owner().SetActive(true);
    _image->SetSprite(_pack->Picturs().at(page));
    return true;
}

void ImageWindow::PlayAnimation(const std::string& name, Action<> onEnd) {
    StartRoutine(PlayThenCall(name, std::move(onEnd)));
}

Routine ImageWindow::PlayThenCall(std::string name, Action<> onEnd) {
    co_await PlayAnimation(std::move(name));
    if (onEnd) {
        onEnd();
    }
}

Routine ImageWindow::PlayAnimation(std::string name) {
    co_await _animator->PlayToEnd(std::move(name));
}

Routine ImageWindow::Show(std::string tipsName) {
    _isPlay = true;
    _currentPage = 0;
    co_await _ABRes.LoadCoroutine(Format("Tutorial/{0}.asset", tipsName));
    _pack = _ABRes.Resource();
    if (PageCount() == 0) {
        // Nobody is kept waiting for pictures that are not there.
        Log::Warning("The guide pictures {} could not be loaded", tipsName);
    } else {
        Owner().SetActive(true);
        SetPage(0);
        co_await PlayAnimation("In");
        // Drops taps made while "In" was playing, which would otherwise turn the first page at
        // once.
        _skip = false;
        co_await Until([this] { return _skip; });
        // With three pages, the calls for 1 and 2 succeed and the call for 3 returns false, which
        // leads to "Out".
        while (SetPage(++_currentPage)) {
            co_await Until([this] { return _skip; });
        }
        co_await PlayAnimation("Out");
    }
    // An empty or failed pack comes through here too, so _isPlay is reset on either path.
    _ABRes.Unload();
    _pack = nullptr;
    Owner().SetActive(false);
    _isPlay = false;
}

} // namespace Tamsel
