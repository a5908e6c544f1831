// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the GNOME compositor: puts its Xwayland on the display number given in
// MUTTER_X_DISPLAY (it otherwise takes the first free one, and two desktops side by side
// would race for it), through the override the compositor exports for its own tests.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>

__attribute__((constructor)) static void ChooseDisplay(void) {
    const char *number = getenv("MUTTER_X_DISPLAY");
    void (*override)(int) =
        (void (*)(int))dlsym(RTLD_DEFAULT, "meta_xwayland_override_display_number");
    if (number && override) override(atoi(number));
    unsetenv("LD_PRELOAD");  // not for the programs the compositor starts
}
