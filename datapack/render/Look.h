// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

// The colours all pictures share, so frames, help picture, splash and icons
// read as one family: warm paper, slate ink, brass and steel.
namespace Look {

inline const QColor paperTop{0xf8, 0xf5, 0xef};
inline const QColor paperBottom{0xe6, 0xde, 0xd0};
inline const QColor card{0xfd, 0xfb, 0xf7};

inline const QColor ink{0x3a, 0x41, 0x4b};
inline const QColor inkSoft{0x6b, 0x70, 0x78};
inline const QColor accent{0xb0, 0x4e, 0x38};

inline const QColor brassHighlight{0xff, 0xf6, 0xd8};
inline const QColor brassLight{0xf0, 0xcf, 0x7c};
inline const QColor brass{0xc9, 0x98, 0x41};
inline const QColor brassDark{0x8a, 0x63, 0x22};
inline const QColor brassDeep{0x5a, 0x40, 0x15};

inline const QColor steelLight{0xe8, 0xec, 0xf0};
inline const QColor steel{0xa2, 0xaa, 0xb3};
inline const QColor steelDark{0x5b, 0x63, 0x6d};

inline const QColor shadow{0x46, 0x32, 0x19};

// The slider icons sit on the window, light or dark: their strokes keep to
// mid tones of equal luminance, each at least 3:1 against a light window
// (#efefef) and a dark one (#353535, #222020).
inline const QColor iconInk{0x74, 0x85, 0x9b};
inline const QColor iconBrass{0xac, 0x7b, 0x19};
inline const QColor iconAccent{0xd3, 0x61, 0x45};

inline const QColor slateTop{0x46, 0x5d, 0x73};
inline const QColor slateBottom{0x26, 0x33, 0x41};

} // namespace Look

// The colour, see-through to `alpha` (0 to 255).
inline QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}
