// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "SliderTable.h"

#include "NumberText.h"

#include <QCoreApplication>

#include <cstring>

namespace {

using Reading = SliderRow::Reading;

constexpr SliderRow kRows[] = {
    {.control = "trbUgol", .reading = Reading::Degrees, .recommended = 20, .hintsRecommended = false,
     //: Status text of the deviation slider: "Corner" is the angle of deviation, not a corner.
     .caption = QT_TRANSLATE_NOOP("SliderTable", "Corner: "), .meaning = nullptr, .mirror = &MoveView::Controls::ugol},
    {.control = "trbSpeed", .reading = Reading::Whole, .recommended = 28, .hintsRecommended = true,
     .caption = QT_TRANSLATE_NOOP("SliderTable", "Speed: "),
     //: What a screen reader hears before the speed slider's value.
     .meaning = QT_TRANSLATE_NOOP("SliderTable", "Relative speed, 0 to 100: "),
     .mirror = &MoveView::Controls::speed},
    {.control = "trbFPS", .reading = Reading::PerSecond, .recommended = 40, .hintsRecommended = true,
     //: Frames per second.
     .caption = QT_TRANSLATE_NOOP("SliderTable", "FPS: "),
     //: What a screen reader hears before the frame-interval slider's frames per second.
     .meaning = QT_TRANSLATE_NOOP("SliderTable", "Milliseconds between frames, 1 to 200; frames per second: "),
     .mirror = &MoveView::Controls::fps, .least = 1},
    {.control = "trbTormKoeff", .reading = Reading::Whole, .recommended = 20, .hintsRecommended = true,
     //: The damping factor.
     .caption = QT_TRANSLATE_NOOP("SliderTable", "Factor of attenuation: "),
     //: What a screen reader hears before the damping slider's value.
     .meaning = QT_TRANSLATE_NOOP("SliderTable", "Damping, 0 to 2000: "),
     .mirror = &MoveView::Controls::tormKoeff},
};

} // namespace

QString SliderRow::value(int position, bool exact) const
{
    switch (reading) {
    case Reading::Degrees:
        return NumberText::whole(position) + QStringLiteral("\u00b0");
    case Reading::PerSecond:
        return exact ? NumberText::real(1000.0 / position) : NumberText::whole(1000 / position);
    case Reading::Whole:
        break;
    }
    return NumberText::whole(position);
}

QString SliderRow::startHint(int position) const
{
    return value(position, true);
}

QString SliderRow::hint(int position) const
{
    if (!hintsRecommended)
        return value(position);
    //: A slider's tooltip: its value, then the recommended value ("rec." for recommended).
    return QCoreApplication::translate("SliderTable", "%1 (rec. %2)").arg(value(position), value(recommended));
}

namespace SliderTable {

std::span<const SliderRow> rows()
{
    return kRows;
}

const SliderRow &row(const char *control)
{
    for (const SliderRow &row : kRows) {
        if (std::strcmp(row.control, control) == 0)
            return row;
    }
    qFatal("no slider %s", control);
}

} // namespace SliderTable
