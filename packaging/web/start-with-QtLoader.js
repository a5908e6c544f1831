// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.4's loader: it fetches plavlennia.js itself and draws into a canvas of the page,
// which it finds by its id.
const canvas = document.createElement("canvas");
canvas.id = "canvas";
screen.appendChild(canvas);
loadScripts(["qtloader.js"], function () {
  const loader = QtLoader({
    canvasElements: [canvas],
    showLoader: function (status) { showLoading(status === "Compiling"); },
    showError: function (text) { say("Програма не запустилася: " + text); },
    showExit: function () { say(ended); },
    showCanvas: function () {
      showScreen();
      return canvas;
    },
  });
  // The program's name, as it would be its file's: the error box's caption.
  window.moduleConfig.thisProgram = "plavlennia";
  // The program ends its runtime when the pupil closes the main window.
  window.moduleConfig.quit = function (code, end) {
    say(ended);
    throw end;  // unwinds the program; its runtime takes this as the end
  };
  loader.loadEmscriptenModule("plavlennia");
});
