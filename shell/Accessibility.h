// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen-reader interface of the picture buttons: push buttons named by the word on
// their face. (Labels, pictures and windows: shell/accessible/ReaderInterfaces.h.)
void InstallAccessibility();
