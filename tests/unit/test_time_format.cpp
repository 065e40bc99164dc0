// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The clock's time format in every locale Qt knows: the locale's own long time with seconds,
// without the time-zone field or anything it leaves behind. Expected texts come from each
// locale's own data, which changes between releases of Qt (spaces, case, zone names).

#include <algorithm>

#include <QRegularExpression>
#include <QTest>
#include <QTime>

#include "toolkit/clock/time_format.h"

using toolkit::TimeWithSecondsFormat;

namespace {

const QTime kAfternoon(13, 47, 23);

// The literal texts of a format: its quoted parts, which may hold letters of their own.
QStringList QuotedTexts(const QString& format) {
  QStringList texts;
  static const QRegularExpression kQuoted(QStringLiteral("'([^']*)'"));
  for (const QRegularExpressionMatch& m : kQuoted.globalMatch(format)) texts << m.captured(1);
  // Longest first, so that removing a short one cannot break up a longer one.
  std::sort(texts.begin(), texts.end(),
            [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return texts;
}

// How the locale writes kAfternoon's time zone in its long time format, or nothing when that
// format has no zone field (a run of "t" outside quotes).
QString ZoneText(const QLocale& locale) {
  static const QRegularExpression kQuotedOrZone(QStringLiteral("'[^']*'|t+"));
  for (const QRegularExpressionMatch& m :
       kQuotedOrZone.globalMatch(locale.timeFormat(QLocale::LongFormat))) {
    if (m.captured().startsWith(u't')) return locale.toString(kAfternoon, m.captured());
  }
  return {};
}

}  // namespace

class TimeFormatTest : public QObject {
  Q_OBJECT

 private slots:
  // Invariants over every locale: the whole time and the format's literal words are there, and
  // no zone, empty brackets, dangling separators or unformatted pattern letters are.
  void everyLocaleReadsCleanly() {
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(locales.size() > 500);
    static const QRegularExpression kEmptyBrackets(
        QStringLiteral("\\(\\s*\\)|\\[\\s*\\]|\uFF08\\s*\uFF09|\uFF3B\\s*\uFF3D"));
    static const QRegularExpression kAsciiLetter(QStringLiteral("[A-Za-z]"));
    for (const QLocale& locale : locales) {
      const QString format = TimeWithSecondsFormat(locale);
      const QString text = locale.toString(kAfternoon, format);
      const QString where = QStringLiteral("%1 \"%2\" from \"%3\"")
                                .arg(locale.name(), text, locale.timeFormat(QLocale::LongFormat));
      const QByteArray context = where.toUtf8();
      QVERIFY2(text.contains(locale.toString(47)) && text.contains(locale.toString(23)),
               context.constData());
      // The hour: 13, or 1 with the afternoon's day period.
      QVERIFY2(text.contains(locale.toString(13)) ||
                   (text.contains(locale.toString(1)) &&
                    text.contains(locale.pmText(), Qt::CaseInsensitive)),
               context.constData());
      const QString zone = ZoneText(locale);
      QVERIFY2(zone.isEmpty() || !text.contains(zone), context.constData());
      QVERIFY2(!kEmptyBrackets.match(text).hasMatch(), context.constData());
      QVERIFY2(!text.isEmpty() && !text.front().isSpace() && !text.back().isSpace() &&
                   !text.startsWith(u',') && !text.endsWith(u','),
               context.constData());
      QVERIFY2(!text.contains(QStringLiteral("  ")), context.constData());
      // Any Latin letter left must come from the locale's own words: its AM/PM text or a
      // quoted literal of its format.
      QString rest = text;
      rest.remove(locale.pmText(), Qt::CaseInsensitive);
      for (const QString& literal : QuotedTexts(locale.timeFormat(QLocale::LongFormat))) {
        QVERIFY2(rest.contains(literal), context.constData());
        rest.remove(literal);
      }
      QVERIFY2(!kAsciiLetter.match(rest).hasMatch(), context.constData());
    }
  }

  // Each row's case, as the part of the locale's long time format that must go, with "t" for the
  // zone field however long the locale writes it. The expected text is the rest of that format,
  // as the locale reads it: its own spaces, day period texts and zone names, whichever release
  // of Qt's locale data they come from.
  void knownLocales_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("zone_part");
    QTest::newRow("English, zone last") << "en_US"
                                        << " t";
    QTest::newRow("Catalan, zone in brackets") << "ca_ES"
                                               << " (t)";
    QTest::newRow("Low German, literal word and brackets") << "nds_DE"
                                                           << " (t)";
    QTest::newRow("Belarusian, comma before the zone") << "be_BY"
                                                       << ", t";
    QTest::newRow("Albanian, comma after the day period") << "sq_AL"
                                                          << ", t";
    QTest::newRow("Bulgarian, abbreviation kept") << "bg_BG"
                                                  << " t";
    QTest::newRow("Simplified Chinese, zone first") << "zh_CN"
                                                    << "t ";
    QTest::newRow("Traditional Chinese, B or AP day period, square brackets") << "zh_TW"
                                                                              << " [t]";
    QTest::newRow("Japanese, units between fields") << "ja_JP"
                                                    << " t";
    QTest::newRow("Korean, day period first") << "ko_KR"
                                              << " t";
    QTest::newRow("Canadian French, quoted units") << "fr_CA"
                                                   << " t";
  }

  void knownLocales() {
    QFETCH(QString, locale);
    QFETCH(QString, zone_part);
    const QLocale chosen(locale);
    QString format = chosen.timeFormat(QLocale::LongFormat);
    const QRegularExpression part(
        QRegularExpression::escape(zone_part).replace(u't', QStringLiteral("t+")));
    // The row still shows its case in this release's data.
    const QRegularExpressionMatch found = part.match(format);
    QVERIFY2(found.hasMatch() && !part.match(format, found.capturedEnd()).hasMatch(),
             qPrintable(QStringLiteral("\"%1\" is not once in \"%2\"").arg(zone_part, format)));
    format.remove(found.capturedStart(), found.capturedLength());
    // Older data gives Traditional Chinese the day period "B", which Qt cannot format; the
    // nearest it can is its AM/PM field.
    static const QRegularExpression kFlexibleDayPeriod(QStringLiteral("B+"));
    format.replace(kFlexibleDayPeriod, QStringLiteral("Ap"));
    QCOMPARE(chosen.toString(kAfternoon, TimeWithSecondsFormat(chosen)),
             chosen.toString(kAfternoon, format));
  }
};

QTEST_APPLESS_MAIN(TimeFormatTest)
#include "test_time_format.moc"
