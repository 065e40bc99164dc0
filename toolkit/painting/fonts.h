// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace toolkit {

enum class FontStyle { Regular, Bold, BoldItalic };

// The proportional Gothic face the windows ask for, falling back to an installed proportional
// Gothic face and then to the default sans face.
QFont GothicFont(double points, FontStyle style);

}  // namespace toolkit
