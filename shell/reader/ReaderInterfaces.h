// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen-reader interfaces of the program's windows, containers, labels, pictures and
// error box, and of the toolkit's scroll area. Installed after the application object
// exists, so that they are asked before the toolkit's own interfaces.
void InstallReaderInterfaces();
