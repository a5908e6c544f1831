// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen-reader interfaces of the program's windows, containers, labels, pictures,
// picture buttons, edit boxes and error box, and of the toolkit's scroll area, from one
// factory. Installed once the application object exists, so that they are asked before
// the toolkit's own interfaces; with them, the one chain every event to readers passes
// (ReaderEvents.h) and the layer that answers requests for window coordinates on the
// accessibility bus (WindowCoordinates.h).
void InstallAccessibility();
