// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Mixing a colour with the three level bars: only dragging a thumb takes a level.

#include <QApplication>
#include <QTest>

#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/samples.h"

using harness::DragSlack;
using harness::DragThumbTo;
using harness::Gesture;
using harness::OnScreenPixel;
using harness::Rgb;
using harness::Shot;

namespace {

using controls::kLevelBars;
using controls::kLevelLabels;
// What the level labels read until a drag gives their channel a level; a channel without one still
// counts as 0 in the mix.
const QStringList kUntouchedCaptions = {"r", "g", "b"};

// The round swatch's colour and the square one's.
using Swatches = std::pair<QColor, QColor>;

// The mix of three levels and its complement.
Swatches Mix(int red, int green, int blue) {
  // The complement is taken channel by channel: levels 200, 0, 0 give 55, 255, 255.
  return {Rgb(red, green, blue), Rgb(255 - red, 255 - green, 255 - blue)};
}

}  // namespace

// Qt Test runs init and cleanup round every data row, so each row starts on a newly opened window
// where no level has been taken yet. Expected colours are built from the values the drags reached,
// not from their targets, because a thumb may stop a little off.
class ColourMixerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(window_.Open()); }
  void cleanup() { window_.Close(); }

  void dragStoresLevel_data() {
    QTest::addColumn<int>("channel");  // 0 red, 1 green, 2 blue
    QTest::addColumn<QList<int>>("targets");
    QTest::newRow("red to 200") << 0 << QList<int>{200};
    QTest::newRow("red to the middle") << 0 << QList<int>{128};
    QTest::newRow("green to the maximum") << 1 << QList<int>{255};
    // Ending at 0 tells a level of 0 from no level at all: the mix is the same, but the label must
    // then show a number instead of "b".
    QTest::newRow("blue up and back to 0") << 2 << QList<int>{255, 0};
  }

  void dragStoresLevel() {
    QFETCH(int, channel);
    QFETCH(QList<int>, targets);
    QScrollBar* bar = window_.Bar(kLevelBars[channel]);
    QVERIFY(bar);
    // Holds the value the latest drag reached, so after several targets only the last one counts
    // in the expected mix and caption.
    int level = 0;
    for (const int target : targets) {
      level = DragThumbTo(bar, target);
      QVERIFY2(qAbs(level - target) <= DragSlack(bar),
               qPrintable(QStringLiteral("drag to %1 reached %2").arg(target).arg(level)));
    }
    // Channels that were not dragged enter the mix as 0.
    int mixed[3] = {0, 0, 0};
    mixed[channel] = level;
    const Swatches expected = Mix(mixed[0], mixed[1], mixed[2]);
    QCOMPARE(SwatchesOnScreen(expected), expected);
    for (int other = 0; other < 3; ++other) {
      QCOMPARE(Caption(kLevelLabels[other]),
               other == channel ? QString::number(level) : kUntouchedCaptions[other]);
    }
  }

  void levelsMix() {
    int mixed[3];
    const int targets[3] = {60, 130, 220};
    for (int channel = 0; channel < 3; ++channel) {
      mixed[channel] = DragThumbTo(window_.Bar(kLevelBars[channel]), targets[channel]);
      // A channel left at 0 would look the same as one missing from the mix, so each must have
      // moved.
      QVERIFY(mixed[channel] > 0);
    }
    Swatches expected = Mix(mixed[0], mixed[1], mixed[2]);
    QCOMPARE(SwatchesOnScreen(expected), expected);

    // Dragging one bar again replaces only its own level.
    mixed[0] = DragThumbTo(window_.Bar(kLevelBars[0]), 255);
    // No slack is allowed at the maximum, which lets the next mix use 255 itself.
    QCOMPARE(mixed[0], 255);
    expected = Mix(255, mixed[1], mixed[2]);
    QCOMPARE(SwatchesOnScreen(expected), expected);
    for (int channel = 0; channel < 3; ++channel) {
      QCOMPARE(Caption(kLevelLabels[channel]), QString::number(mixed[channel]));
    }
  }

  // Arrows, track, keys and wheel move the red bar, but its level stays where the last drag
  // left it (none at first), and a later drag of another bar does not pick it up.
  void otherInputMovesBarOnly_data() {
    QTest::addColumn<QList<Gesture>>("gestures");
    QTest::addColumn<int>("moved_to");  // the red bar's value after the gestures from 0
    QList<Gesture> ten_arrows;
    for (int i = 0; i < 10; ++i) ten_arrows << Gesture::kAddArrow;
    QTest::newRow("arrow clicks") << ten_arrows << 10;
    // Three steps up and one down: 1 + 1 + 1 - 1 = 2.
    QTest::newRow("arrows both ways") << QList<Gesture>{Gesture::kAddArrow, Gesture::kAddArrow,
                                                        Gesture::kAddArrow, Gesture::kSubArrow}
                                      << 2;
    // A track click moves by a page of 20: 20 + 20 - 20 = 20.
    QTest::newRow("track clicks") << QList<Gesture>{Gesture::kAddTrack, Gesture::kAddTrack,
                                                    Gesture::kSubTrack}
                                  << 20;
    // Two single steps and a page: 1 + 1 + 20 = 22.
    QTest::newRow("keys") << QList<Gesture>{Gesture::kKeyForward, Gesture::kKeyForward,
                                            Gesture::kKeyPageDown}
                          << 22;
    QTest::newRow("End key") << QList<Gesture>{Gesture::kKeyEnd} << 255;
    // One notch moves as many single steps as the application's wheel setting says, so the number
    // is read from there and not fixed here.
    QTest::newRow("wheel") << QList<Gesture>{Gesture::kWheelTowardUser}
                           << QApplication::wheelScrollLines();
  }

  void otherInputMovesBarOnly() {
    QFETCH(QList<Gesture>, gestures);
    QFETCH(int, moved_to);
    QScrollBar* red = window_.Bar(controls::kRedBar);
    QScrollBar* green = window_.Bar(controls::kGreenBar);
    QVERIFY(red && green);
    // Whole pictures are kept, so a change anywhere in either swatch would show, not just at the
    // sample pixels.
    const QImage mixed_before = Shot(window_.Control(controls::kMixedSwatch));
    const QImage complement_before = Shot(window_.Control(controls::kComplementSwatch));

    harness::Perform(red, gestures);
    QCOMPARE(red->value(), moved_to);
    QCOMPARE(Shot(window_.Control(controls::kMixedSwatch)), mixed_before);
    QCOMPARE(Shot(window_.Control(controls::kComplementSwatch)), complement_before);
    QCOMPARE(Caption(controls::kRedLabel), QStringLiteral("r"));

    // Dragging green makes a new mix. Had the gestures stored a level for red, it would show up
    // here even though the swatches had not changed before.
    const int g = DragThumbTo(green, 150);
    QVERIFY(g > 0);
    QCOMPARE(SwatchesOnScreen(Mix(0, g, 0)), Mix(0, g, 0));
    QCOMPARE(Caption(controls::kRedLabel), QStringLiteral("r"));
    QCOMPARE(Caption(controls::kGreenLabel), QString::number(g));

    // Once red has a level, the same gestures leave it alone too.
    const int r = DragThumbTo(red, 100);
    QVERIFY(qAbs(r - 100) <= DragSlack(red));
    QCOMPARE(SwatchesOnScreen(Mix(r, g, 0)), Mix(r, g, 0));
    harness::Perform(red, gestures);
    // Makes sure the bar now stands away from its stored level; otherwise the check after the blue
    // drag could not tell the two apart.
    QVERIFY(red->value() != r);
    const int b = DragThumbTo(window_.Bar(controls::kBlueBar), 40);
    QVERIFY(b > 0);
    QCOMPARE(SwatchesOnScreen(Mix(r, g, b)), Mix(r, g, b));
    QCOMPARE(Caption(controls::kRedLabel), QString::number(r));
  }

  void keysMoveBars_data() {
    QTest::addColumn<QByteArray>("bar");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // One key with the value each kind of bar should reach, so a single table serves both ranges
    // and page sizes.
    struct Row {
      const char* name;
      int key;
      int level_bar;  // from 100 on a 0..255 bar, page 20
      int size_bar;   // from 50 on a 1..100 bar, page 10
    };
    const Row rows[] = {
        {"Right", Qt::Key_Right, 101, 51},
        {"Down", Qt::Key_Down, 101, 51},
        {"Left", Qt::Key_Left, 99, 49},
        {"Up", Qt::Key_Up, 99, 49},
        {"PageDown", Qt::Key_PageDown, 120, 60},
        {"PageUp", Qt::Key_PageUp, 80, 40},
        {"Home", Qt::Key_Home, 0, 1},
        {"End", Qt::Key_End, 255, 100},
    };
    // Each key gives two rows: PageDown, for example, takes the level bar from 100 to 120 and the
    // size bar from 50 to 60.
    for (const Row& row : rows) {
      QTest::addRow("level bar, %s", row.name)
          << QByteArray(controls::kGreenBar) << 100 << row.key << row.level_bar;
      QTest::addRow("size bar, %s", row.name)
          << QByteArray(controls::kSizeBar) << 50 << row.key << row.size_bar;
    }
    // 250 + 20 would be 270, so the bar must stop at 255.
    QTest::newRow("level bar stops at its maximum")
        << QByteArray(controls::kGreenBar) << 250 << int(Qt::Key_PageDown) << 255;
    // The size bar's range starts at 1, so a step down from 1 must not reach 0.
    QTest::newRow("size bar stops at its minimum")
        << QByteArray(controls::kSizeBar) << 1 << int(Qt::Key_Up) << 1;
  }

  void keysMoveBars() {
    QFETCH(QByteArray, bar);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    QScrollBar* scroll_bar = window_.Bar(bar.constData());
    QVERIFY(scroll_bar);
    // Placed directly and not by a drag, as this test looks only at the bar's value and not at any
    // level.
    scroll_bar->setValue(start);
    scroll_bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(scroll_bar, Qt::Key(key));
    QCOMPARE(scroll_bar->value(), expected);
  }

 private:
  QString Caption(const char* label) const {
    // Read through the property system, so the test need not know the label's class.
    return window_.Control(label)->property("text").toString();
  }

  // What the round and the square swatch show on screen, waiting for them to show `awaited`.
  Swatches SwatchesOnScreen(const Swatches& awaited) const {
    QWidget* round = window_.Control(controls::kMixedSwatch);
    QWidget* square = window_.Control(controls::kComplementSwatch);
    // Reads both swatches in the same attempt, so they are compared as a pair and one that
    // repaints later than the other is waited for.
    const auto both_pixels = [&] {
      return Swatches{OnScreenPixel(round, oracle::kMixedSample),
                      OnScreenPixel(square, oracle::kComplementSample)};
    };
    return harness::Await(both_pixels, awaited);
  }

  // Shared by all the tests, but opened and closed round each run, so no level carries over.
  harness::ColourWindow window_;
};

QTEST_MAIN(ColourMixerTest)
#include "test_colour_mixer.moc"
