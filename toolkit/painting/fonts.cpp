// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/painting/fonts.h"

#include <QFontDatabase>

namespace toolkit {

namespace {

// The first of the Gothic faces that is installed, or none. Looked up once: asking the font
// system for a face that is missing makes it search every fallback, on every font made.
const QString& InstalledGothicFamily() {
  static const QString family = [] {
    // By any of the face's names: the font database lists each face under its name in the
    // user's language ("IPA Pゴシック" in Japanese), and knows the others as aliases.
    for (const QString& name : {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                                QStringLiteral("IPAPGothic")}) {
      if (QFontDatabase::hasFamily(name)) return name;
    }
    return QString();
  }();
  return family;
}

}  // namespace

QFont GothicFont(double points, FontStyle style) {
  QFont font;
  if (!InstalledGothicFamily().isEmpty()) font.setFamily(InstalledGothicFamily());
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(style != FontStyle::Regular);
  font.setItalic(style == FontStyle::BoldItalic);
  return font;
}

}  // namespace toolkit
