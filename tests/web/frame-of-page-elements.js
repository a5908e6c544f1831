// SPDX-License-Identifier: GPL-3.0-or-later
// The window frame of Qt 6.5 and later for WebAssembly: each window is an element of the
// page, its frame a light grey border and title bar drawn by the browser, the inactive
// windows' title bars set apart only by fainter text. So that a screenshot tells the
// active window, the active title bar is given the colour that Qt 6.4 paints it in,
// with white text, by a style rule on Qt's own classes; the frame's sizes are kept.
'use strict';

const LIGHT_GREY = [211, 211, 211];

module.exports = {
  FRAME_EDGE: [LIGHT_GREY, LIGHT_GREY, LIGHT_GREY, LIGHT_GREY],
  async prepare(page, activeTitle) {
    const css = `.qt-window:not(.inactive) > .title-bar {
        background: rgb(${activeTitle.join(',')}) content-box; color: white; }`;
    // Qt's windows live in a shadow tree under the page's screen element.
    await page.addInitScript((rule) => {
      const attach = Element.prototype.attachShadow;
      Element.prototype.attachShadow = function (options) {
        const root = attach.call(this, options);
        const style = document.createElement('style');
        style.textContent = rule;
        root.appendChild(style);
        return root;
      };
    }, css);
  },
};
