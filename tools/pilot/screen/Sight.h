#pragma once

#include "Prelude.h"

namespace Tamsel::Pilot {

/// A node that shows on the screen, itself or through the nodes below it.
struct Seen {
    Ref<Node> node;

    /// The part that is neither clipped nor off the screen, in pixels from the lower left.
    Rect area;

    /// What it says, without tags and on one line.
    std::string text;
};

/// Everything active, on the screen and not faded out, in the order of the tree. What is merely covered counts.
/// The screen is walked once until ForgetWhatWasSeen: the standing rules and a wait's condition all look at one frame.
const std::vector<Seen>& LookAtScreen();

/// Of those, the ones that show a text, the same as LookAtScreen finds, each with the area of its text. Cheaper: the
/// walk works out no area but the texts', and is kept apart until ForgetWhatWasSeen.
const std::vector<Seen>& LookAtTexts();

/// The screen may have changed: after a frame, and before a command, which may change it without one.
void ForgetWhatWasSeen();

/// Whether the node itself answers to a press or a click.
bool TakesTouches(const Ref<Node>& node);

/// Why a touch at that point would not work the control that the node is part of ("is covered by ..."); empty when
/// it would, or when the node is part of no control.
std::string ObstacleTo(const Ref<Node>& node, Vec2 point);

/// Scripts may leave out the "(Clone)" of a copy's name.
std::string WithoutCloneMarks(std::string_view path);

} // namespace Tamsel::Pilot
