#pragma once

#include <QImage>

// The pictures next to the sliders, 32 x 32 on a transparent background.
enum class SliderIcon {
    MaxAngle,
    Angle,
    Period,
    Speed,
    FramesPerSecond,
    Damping,
};

QImage paintSliderIcon(SliderIcon icon);

// The window icon at `size` pixels square; small sizes drop the fine detail.
QImage paintMainIcon(int size);
