// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// When a settled result is spoken: after it has stood still long enough, and never hard on the
// heels of the last thing spoken.

#include <QtTest>

#include <chrono>
#include <optional>

#include "toolkit/accessibility/speaking_pace.h"

using std::chrono::milliseconds;
using toolkit::SpeakingPace;

Q_DECLARE_METATYPE(std::optional<milliseconds>)

class TestSpeakingPace : public QObject {
  Q_OBJECT

 private slots:
  void wait_data() {
    QTest::addColumn<int>("since_change");
    QTest::addColumn<std::optional<milliseconds>>("since_spoken");
    QTest::addColumn<int>("wait");
    const std::optional<milliseconds> never;
    QTest::newRow("just changed, never spoken") << 0 << never << 400;
    QTest::newRow("still changing, never spoken") << 150 << never << 250;
    QTest::newRow("settled, never spoken") << 400 << never << 0;
    QTest::newRow("long settled, never spoken") << 90000 << never << 0;
    QTest::newRow("settled, spoken long ago") << 400 << std::optional(milliseconds(5000)) << 0;
    QTest::newRow("settled, spoken a moment ago") << 400 << std::optional(milliseconds(100)) << 900;
    QTest::newRow("settled, spoken a second ago") << 500 << std::optional(milliseconds(1000)) << 0;
    QTest::newRow("changing, spoken a moment ago: the later of the two")
        << 100 << std::optional(milliseconds(800)) << 300;
    QTest::newRow("changing, spoken just now: the later of the two")
        << 300 << std::optional(milliseconds(0)) << 1000;
  }

  void wait() {
    QFETCH(int, since_change);
    QFETCH(std::optional<milliseconds>, since_spoken);
    QFETCH(int, wait);
    QCOMPARE(SpeakingPace::Wait(milliseconds(since_change), since_spoken).count(), wait);
  }

  // However long ago things happened, the wait lies between none and the longest of the two.
  void waitIsBounded() {
    for (int change = 0; change <= 2000; change += 50) {
      for (int spoken = 0; spoken <= 2000; spoken += 50) {
        const milliseconds got =
            SpeakingPace::Wait(milliseconds(change), std::optional(milliseconds(spoken)));
        QVERIFY(got >= milliseconds::zero());
        QVERIFY(got <= SpeakingPace::kSpoken);
        // Speaking now only when both have had their time.
        QCOMPARE(got == milliseconds::zero(), change >= SpeakingPace::kSettled.count() &&
                                                  spoken >= SpeakingPace::kSpoken.count());
      }
    }
  }
};

QTEST_APPLESS_MAIN(TestSpeakingPace)
#include "test_speaking_pace.moc"
