// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen-reader interfaces: the picture buttons (push buttons named by the word on their
// face) and the edit boxes here, and those of ReaderInterfaces.h (windows,
// containers, labels, pictures, the error box). Called once the application object exists,
// so that they are asked before the toolkit's own interfaces.
void InstallAccessibility();
