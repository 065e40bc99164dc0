// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/painting/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace toolkit {

namespace {

// The first of the Gothic faces that is installed, or none. Looked up once: asking the font
// system for a face that is missing makes it search every fallback, on every font made.
const QString& InstalledGothicFamily() {
  static const QString family = [] {
    const QString names[] = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                             QStringLiteral("IPAPGothic")};
    // First by the names the font database lists: asking it about a name it does not list sends
    // it through the font system's whole alias configuration, a few milliseconds a name.
    const QStringList listed = QFontDatabase::families();
    for (const QString& name : names) {
      if (listed.contains(name)) return name;
    }
    // Then by any of the face's names: the database lists each face under its name in the
    // user's language ("IPA Pゴシック" in Japanese), and knows the others as aliases.
    for (const QString& name : names) {
      if (QFontDatabase::hasFamily(name)) return name;
    }
    return QString();
  }();
  return family;
}

}  // namespace

QFont GothicFont(double points, FontStyle style) {
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  if (!InstalledGothicFamily().isEmpty()) {
    font.setFamily(InstalledGothicFamily());
    // The face's Latin, digits and kana need no shaping: unshaped, they come out with the same
    // glyphs in the same places, and a clock that draws a new time every second skips the
    // shaper's work each time. (After the style hint, which resets the strategy.)
    font.setStyleStrategy(QFont::PreferNoShaping);
  }
  font.setPointSizeF(points);
  font.setBold(style != FontStyle::Regular);
  font.setItalic(style == FontStyle::BoldItalic);
  return font;
}

}  // namespace toolkit
