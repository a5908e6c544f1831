// SPDX-License-Identifier: GPL-3.0-or-later
// Where the toolkit has no bridge to the accessibility bus there is nothing to add.
#include "shell/reader/VisibleState.h"

void FollowWithVisibleState(QAccessibleEvent *) {}
