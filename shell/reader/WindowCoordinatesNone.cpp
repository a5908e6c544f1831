// SPDX-License-Identifier: GPL-3.0-or-later
// Where the toolkit has no bridge to the accessibility bus there is no request to answer.
#include "shell/reader/WindowCoordinates.h"

void AnswerWindowCoordinates() {}
