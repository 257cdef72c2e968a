#pragma once

#include <QString>

// Numbers as the program shows them.
namespace NumberText {

// Plain decimal, leading minus when negative.
QString whole(qint64 value);

// General format, up to 15 significant digits, no trailing zeros, the
// locale's decimal separator and no grouping: 1000/30 -> "33.3333333333333", 25.0 -> "25".
QString real(double value);

} // namespace NumberText
