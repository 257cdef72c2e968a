#pragma once

#include "DesktopWindows.h"

#include <memory>

// The desktop's windows on an X11 display.
std::unique_ptr<DesktopWindows> makeX11DesktopWindows();
