// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The clock's time format in every locale Qt knows: the locale's own long time with seconds,
// without the time-zone field or anything it leaves behind.

#include <algorithm>

#include <QRegularExpression>
#include <QTest>
#include <QTime>

#include "toolkit/time_format.h"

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

}  // namespace

class TimeFormatTest : public QObject {
  Q_OBJECT

 private slots:
  // Invariants over every locale: the time is there, and no zone field, empty brackets,
  // dangling separators or unformatted pattern letters are.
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
        rest.remove(literal);
      }
      QVERIFY2(!kAsciiLetter.match(rest).hasMatch(), context.constData());
    }
  }

  // Texts worked out by hand from each locale's long time format.
  void knownLocales_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("English, zone last") << "en_US"
                                        << "1:47:23 PM";
    QTest::newRow("Catalan, zone in brackets") << "ca_ES"
                                               << "13:47:23";
    QTest::newRow("Low German, literal word and brackets") << "nds_DE"
                                                           << "Klock 13.47:23";
    QTest::newRow("Belarusian, comma before the zone") << "be_BY"
                                                       << "13:47:23";
    QTest::newRow("Albanian, comma after the day period") << "sq_AL"
                                                          << "1:47:23 E PASDITES";
    QTest::newRow("Bulgarian, abbreviation kept") << "bg_BG"
                                                  << "13:47:23 \u0447.";
    QTest::newRow("Simplified Chinese, zone first") << "zh_CN"
                                                    << "13:47:23";
    QTest::newRow("Traditional Chinese, day period B") << "zh_TW"
                                                       << "\u4e0b\u53481:47:23";
    QTest::newRow("Japanese, units between fields") << "ja_JP"
                                                    << "13\u664247\u520623\u79d2";
    QTest::newRow("Korean, day period first") << "ko_KR"
                                              << "\uc624\ud6c4 1\uc2dc 47\ubd84 23\ucd08";
    QTest::newRow("Canadian French, quoted units") << "fr_CA"
                                                   << "13 h 47 min 23 s";
  }

  void knownLocales() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    const QLocale chosen(locale);
    QCOMPARE(chosen.toString(kAfternoon, TimeWithSecondsFormat(chosen)), text);
  }
};

QTEST_APPLESS_MAIN(TimeFormatTest)
#include "test_time_format.moc"
