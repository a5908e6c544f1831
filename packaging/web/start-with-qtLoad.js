// SPDX-License-Identifier: GPL-3.0-or-later
// The loader of Qt 6.5 and later: the program's script defines its entry function, and
// Qt puts its windows into the page's screen element. When the pupil closes the main
// window the program ends its runtime, and the loader reports the end.
loadScripts(["plavlennia.js", "qtloader.js"], function () {
  qtLoad({
    // The program's name, as it would be its file's: the error box's caption.
    thisProgram: "plavlennia",
    qt: {
      containerElements: [screen],
      entryFunction: window.plavlennia_entry,
      onLoaded: showScreen,
      onExit: function (exit) {
        say(exit.crashed ? "Програма зупинилася через помилку: " + exit.text : ended);
      },
    },
  }).catch(function (error) { say("Програма не запустилася: " + error.message); });
});
