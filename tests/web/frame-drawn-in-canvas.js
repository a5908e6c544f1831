// SPDX-License-Identifier: GPL-3.0-or-later
// The window frame of Qt 6.4 for WebAssembly: Qt paints every window and its frame into
// the page's one canvas, the active window's title bar in a colour of its own.
'use strict';

module.exports = {
  // The frame below and right of a client area, from the client outwards.
  FRAME_EDGE: [[255, 255, 255], [255, 255, 255], [159, 159, 159], [118, 118, 118]],
  // Nothing to do: the active title bar already has its colour.
  async prepare() {},
};
