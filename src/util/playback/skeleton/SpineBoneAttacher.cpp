/*
 * Binds a list of props to the skeleton on its own node, syncs them in each late frame and
 * switches them from the skeleton's events. Creating and enabling both run the setup, and the
 * cached skeleton doubles as the mark that it is done. Each enable subscribes to the events anew,
 * and that lasts until the next disable.
 */
#include "util/playback/skeleton/SpineBoneAttacher.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/format/Strings.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(SpineBoneAttacher) {
    FIELDS(_objects, _eventTag);
}

void SpineBoneAttacher::Init() {
    // With an empty list the skeleton stays null, so enabling subscribes to nothing.
    if (_skelton || _objects.empty()) {
        return;
    }
    _skelton = GetComponent<Skeleton>();
    if (_skelton) {
        for (BoneAttachObject& object : _objects) {
            object.Init(*_skelton);
        }
    }
}

void SpineBoneAttacher::WhenEnabled() {
    Init();
    if (_skelton) {
        UntilDisabled(_skelton->Signalled.Add(this, &SpineBoneAttacher::HandleEvent));
    }
}

void SpineBoneAttacher::WhenDisabled() {
    if (_skelton) {
        for (BoneAttachObject& object : _objects) {
            object.SetActive(false);
        }
    }
}

void SpineBoneAttacher::WhenDestroyed() {
    // Null as well once quitting has cleared it, and then nothing is disposed.
    if (_skelton) {
        std::ranges::for_each(_objects, &BoneAttachObject::Dispose);
    }
}

void SpineBoneAttacher::EachLateFrame() {
    std::ranges::for_each(_objects, &BoneAttachObject::Sync);
}

void SpineBoneAttacher::HandleEvent(const SkeletonEvent& event) {
    const std::vector<std::string> parts = Strings::Split(event.name, "_");
    // An event named "obj_on" gives "obj" and "on"; parts after the second are ignored. Every prop
    // whose name equals the event's text is switched, so several may share one.
    if (parts.size() < 2 || parts[0] != _eventTag || (parts[1] != "on" && parts[1] != "off")) {
        return;
    }
    for (BoneAttachObject& object : _objects) {
        if (object.Name() == event.text) {
            object.SetActive(parts[1] == "on");
        }
    }
}

} // namespace Tamsel
