#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace toolkit {

namespace {

// The first of the Gothic faces that is installed, or none. Looked up once: asking the font
// system for a face that is missing makes it search every fallback, on every font made.
const QString& InstalledGothicFamily() {
  static const QString family = [] {
    // The plain list: hasFamily would also resolve each name as an alias, which costs more than
    // the search it saves.
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                                QStringLiteral("IPAPGothic")}) {
      if (installed.contains(name)) return name;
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
