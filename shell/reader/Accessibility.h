// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interfaces of the program's windows, containers, labels, pictures,
// picture buttons, edit boxes and error box, and of the toolkit's scroll area, from one
// factory. Installed once the application object exists, so that they are asked before
// the toolkit's own interfaces; with them, what the program adds to the toolkit's bridge
// on the accessibility bus (WindowCoordinates.h, VisibleState.h).
void InstallAccessibility();
