// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>

namespace toolkit {

// The locale's own long time format, with seconds, made fit for a clock that shows no time zone:
// the zone field goes, and with it the brackets around it and the separator before or after it.
// A day period Qt cannot format ("B", as in Traditional Chinese) becomes the locale's AM/PM text.
QString TimeWithSecondsFormat(const QLocale& locale);

}  // namespace toolkit
