// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The watch over the toolkit's teardown: a teardown that finishes is left alone, one that hangs
// is ended with the event loop's status.

#include <QTest>
#include <chrono>
#include <future>
#include <optional>

#include "app/teardown_watchdog.h"

using namespace std::chrono_literals;

class TestTeardownWatchdog : public QObject {
  Q_OBJECT

 private slots:
  void teardown_that_finishes_is_left_alone();
  void teardown_that_hangs_is_ended_with_the_status();
};

void TestTeardownWatchdog::teardown_that_finishes_is_left_alone() {
  std::optional<int> ended;
  {
    // A limit no run of this test comes near: the teardown below is the watchdog's destruction.
    app::TeardownWatchdog watchdog([&](int status) { ended = status; }, 1h);
    watchdog.Watch(3);
  }
  QVERIFY(!ended.has_value());
  {
    app::TeardownWatchdog never_watching([&](int status) { ended = status; }, 0ms);
  }
  QVERIFY(!ended.has_value());
}

void TestTeardownWatchdog::teardown_that_hangs_is_ended_with_the_status() {
  std::promise<int> ended;
  std::future<int> status = ended.get_future();
  app::TeardownWatchdog watchdog([&](int code) { ended.set_value(code); }, 1ms);
  watchdog.Watch(7);
  // The teardown "hangs" here until the watchdog ends it; the bound only keeps a broken
  // watchdog from stopping the test run.
  QCOMPARE(status.wait_for(10min), std::future_status::ready);
  QCOMPARE(status.get(), 7);
}

QTEST_APPLESS_MAIN(TestTeardownWatchdog)
#include "test_teardown_watchdog.moc"
