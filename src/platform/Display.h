#pragma once

// The program needs an X11 display (under Wayland it runs through XWayland).
namespace DesktopDisplay {

// Chooses the X11 platform unless another was asked for, and checks that the
// display can be opened. When it cannot, says so in one line on standard
// error and returns false.
bool ensureAvailable();

} // namespace DesktopDisplay
