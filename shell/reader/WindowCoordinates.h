// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a reader asks for a box in window coordinates (magnifiers, mouse review), the
// toolkit's answer over the accessibility bus moves the box's left and top edges
// without moving the right and bottom ones: every window and control then reports a
// size grown by its window's place on the screen. This puts a layer in front of the
// toolkit's handler on that bus that answers those requests with the box as it is
// on the screen, moved by the top-left corner of its top-level window, and hands every
// other request on unchanged. On a scaled screen it gives every box and takes every
// point in device pixels, screen coordinates too, as the window system counts them.
// Without that bus (other platforms) it does nothing.
void AnswerWindowCoordinates();
