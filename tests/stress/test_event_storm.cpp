// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Thousands of random user actions across both windows, mixed with timer ticks, checking after
// every one of them what a user could see: captions, swatch and button colours, the disc, the
// rings on the scaling surface and the figure behind them.
//
// The actions come from a seed, printed at the start; ZUMEL_STORM_SEED replays a run and
// ZUMEL_STORM_ACTIONS sets how many actions it takes. A replay repeats the same actions, though
// the real timer's ticks during the short runs of the event loop may fall differently.

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "tests/stress/stress_support.h"
#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/samples.h"
#include "tests/support/scaling_window_harness.h"
#include "toolkit/controls/scroll_bar.h"
#include "toolkit/controls/timer.h"

using controls::kMoveButton;
using controls::kPauseButton;
using controls::kPlotButton;

namespace {

constexpr quint64 kDefaultSeed = 20240611;
constexpr int kDefaultActions = 10000;
// MoveAtShortestPeriod expects the period bar's minimum to give this value, and PressEnd waits
// twenty times as long for ticks that should not come.
constexpr int kShortestPeriodMs = 10;
// How many of the latest actions a failure lists.
constexpr std::size_t kTailLength = 30;

using controls::kLevelBars;
using controls::kLevelLabels;
// What the three level labels show until their bar sends its first Scroll. The order is that of
// kLevelBars and kLevelLabels, as one channel number indexes all three tables.
const QString kUntouchedLevels[] = {QStringLiteral("r"), QStringLiteral("g"), QStringLiteral("b")};
constexpr const char* kColourBars[] = {controls::kRedBar, controls::kGreenBar, controls::kBlueBar,
                                       controls::kSizeBar};
// PressScalingButton tells these names apart by comparing pointers, not text, so it has to be
// given these very constants.
constexpr const char* kScalingButtons[] = {kPlotButton, kMoveButton, kPauseButton};
// Controls of the colour window that have no click handler.
constexpr const char* kStillControls[] = {controls::kDiscSurface, controls::kRedLabel,
                                          controls::kGreenLabel,  controls::kBlueLabel,
                                          controls::kSizeLabel,   controls::kClockLabel,
                                          controls::kMixedSwatch, controls::kComplementSwatch};

// The colour expected on the End button until the colour window's first tick.
const QColor kEndButtonBack(255, 255, 128);
const QColor kWhite(255, 255, 255);

// An unset variable, or one that does not parse as a decimal number, gives the default seed. Zero
// is a seed like any other.
quint64 SeedFromEnvironment() {
  bool ok = false;
  const quint64 seed = qEnvironmentVariable("ZUMEL_STORM_SEED").toULongLong(&ok);
  return ok ? seed : kDefaultSeed;
}

// Zero, a negative count and unreadable text all fall back to the default, so a storm takes at
// least one action.
int ActionsFromEnvironment() {
  bool ok = false;
  const int actions = qEnvironmentVariableIntValue("ZUMEL_STORM_ACTIONS", &ok);
  return ok && actions > 0 ? actions : kDefaultActions;
}

// Draws from the seed with plain modulo arithmetic, so that a seed means the same actions on
// every standard library.
class Dice {
 public:
  // The C++ standard fixes the numbers this engine yields for a seed, while it leaves the
  // algorithms of its distribution classes to each library. That is why none of those is used
  // here.
  explicit Dice(quint64 seed) : engine_(seed) {}
  // Gives 0 to n - 1, and n must be positive because it is the divisor. Every call uses up one
  // number of the engine, so adding or removing a draw anywhere changes all the actions that
  // follow for the same seed.
  int Below(int n) { return int(engine_() % quint64(n)); }
  // Both ends are included: Between(-8, 8) is -8 plus Below(17), which gives -8 to 8.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool OneIn(int n) { return Below(n) == 0; }
  template <class T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(int(N))];
  }

 private:
  std::mt19937_64 engine_;
};

// Grabbing makes the widget paint itself into a picture, so this reads what the painting code
// draws now, not what has reached the screen. CheckColourWindow looks at the screen separately.
QColor PixelAt(QWidget* widget, QPoint at) {
  return widget->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0);
}

// A missing control gives a text that no check expects, so the run ends in a readable fault rather
// than a crash.
QString Caption(const QWidget* control) {
  return control ? control->property("text").toString() : QStringLiteral("<no control>");
}

// A whole number of seconds, or a quarter more, within one day: exact in single precision.
float ClockSeconds(Dice& dice) {
  // The largest value, 86399.75, needs 17 bits before the binary point and 2 after it, which fits
  // in the 24 bits a float has.
  return float(dice.Below(86400)) + 0.25f * float(dice.Below(4));
}

// The End button after a tick at `seconds`: the whole second modulo 255 as red, its complement
// as green, half of it as blue with halves rounded to the even neighbour.
QColor EndButtonColour(float seconds) {
  // At 300.75 s the whole second is 300 and the position 45, so red is 45 and green 210.
  const int position = int(std::floor(seconds)) % 255;
  int half = position / 2;
  // The division has already dropped the half, so only an odd position with an odd quotient is
  // rounded up. Position 45 is 22.5 and stays at the even 22; position 47 is 23.5 and goes from 23
  // to the even 24.
  if (position % 2 == 1 && half % 2 == 1) ++half;
  return QColor(position, 255 - position, half);
}

// Whether `seen` holds `wanted` up to rounding: NaN for NaN, the same infinity for an infinity,
// else within `slack`.
bool Near(double seen, double wanted, double slack) {
  if (std::isnan(wanted)) return std::isnan(seen);
  // Infinities need a test of their own: subtracting one from itself gives NaN, and the comparison
  // with the slack below would then fail for two equal values.
  if (std::isinf(wanted)) return seen == wanted;
  return std::fabs(seen - wanted) <= slack;
}

// X and Y alternate, and ClickSurface relies on it: an even index is scaled about the click's x,
// an odd one about its y.
std::array<LooseValue Figure::*, 6> Coordinates() {
  return {&Figure::Pt1X, &Figure::Pt1Y, &Figure::Pt2X, &Figure::Pt2Y, &Figure::Pt3X, &Figure::Pt3Y};
}

// The tables of mouse buttons in this test hold only one button beyond the three named here, the
// back button, so the default can name it.
QString MouseName(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return QStringLiteral("left");
    case Qt::RightButton:
      return QStringLiteral("right");
    case Qt::MiddleButton:
      return QStringLiteral("middle");
    default:
      return QStringLiteral("back");
  }
}

}  // namespace

// Each action drives a window through its harness and brings the two models up to date, partly by
// itself and partly through handlers connected to the bars' Scroll and the timer's Fired signals.
// CheckEverything then compares the windows with the models. A fault travels as a QString, and an
// empty one means that all is well. An action that should change nothing leaves the models alone,
// so any effect it has shows up in the check after it.
class EventStormTest : public QObject {
  Q_OBJECT

 private slots:
  // Without this no warning would be collected, and the check for warnings in CheckEverything
  // would pass whatever Qt had to say.
  void initTestCase() { stress::WatchWarnings(); }
  void cleanup() {
    // Runs after a failed storm too, when windows may be left in any state. The scaling windows
    // are deleted outright, including one that End has only hidden.
    qDeleteAll(harness::ScalingWindows());
    colour_.Close();
  }

  void storm() {
    const quint64 seed = SeedFromEnvironment();
    const int actions = ActionsFromEnvironment();
    qInfo("storm of %d actions from seed %llu (ZUMEL_STORM_SEED, ZUMEL_STORM_ACTIONS)", actions,
          seed);
    Dice dice(seed);
    QVERIFY(harness::ScalingWindows().isEmpty());
    // The figure can be read before any window is open. The first scaling window is checked
    // against what this start value becomes after a reset.
    scaling_model_.seen = colour_.scaling_figure();

    // The counter is a member because Log and Report number the actions by it, and
    // TickColourWindow puts it into the clock's text.
    for (index_ = 0; index_ < actions; ++index_) {
      QString fault = Act(dice);
      // Actions 49, 99, 149 and so on are also compared with the screen itself; the others only
      // with what the widgets paint.
      if (fault.isEmpty()) fault = CheckEverything(index_ % 50 == 49);
      if (!fault.isEmpty()) QFAIL(qPrintable(Report(fault, seed, actions)));
    }
    // The loop has left index_ equal to the number of actions, so the steps that prepare End are
    // logged under that number. CheckEverything does not run after this, since it would report the
    // windows End hides as a fault.
    const QString fault = PressEnd(dice);
    if (!fault.isEmpty()) QFAIL(qPrintable(Report(fault, seed, actions)));
    qInfo("%d colour windows, %d scaling windows, %d hand ticks, %d real ticks", colour_windows_,
          scaling_windows_, hand_ticks_, real_ticks_);
  }

 private:
  // What the colour window should show, kept from what its bars' Scroll signals carried.
  struct ColourModel {
    // Empty means untouched, which differs from a taken 0: the label then still shows its first
    // caption. Arrows, keys and the wheel move a bar without a Scroll, so an entry may differ from
    // the bar's present value.
    std::array<std::optional<int>, 3> levels;  // each bar's value at its last Scroll
    std::optional<int> size;
    // The colours are copied when the size bar sends its Scroll. A level dragged later changes the
    // swatches but must leave the disc as it was painted.
    struct Disc {
      QColor fill;
      QColor back;
      int size;
    };
    std::optional<Disc> disc;
    std::optional<harness::ClockReading> tick;  // the clock as the last tick read it
  };

  // What the scaling window should show.
  struct ScalingModel {
    bool plotted = false;  // drawn since it opened
    // Kept apart from the running period because dragging the bar does not touch a timer that
    // already runs. If the timer runs at 100 and the bar is dragged to 40, the timer stays at 100
    // until the next Move.
    int period = 100;      // for the next Move
    int running = 0;       // the timer's period; 0 while it is stopped
    // CheckScalingWindow demands that the program's figure equals this one, so each action or tick
    // that may change the figure has to update it.
    Figure seen;           // the program's figure as last accounted for
  };

  // ---- Choosing and performing one action; each returns a fault, or nothing.

  QString Act(Dice& dice) {
    const bool colour = colour_.window();
    const bool scaling = scaling_.window();
    // A new colour window is opened only when both windows are gone. Once the colour window is
    // closed, the storm goes on with the scaling window alone until that is closed as well.
    if (!colour && !scaling) {
      Log(QStringLiteral("open a fresh colour window"));
      return OpenColourWindow();
    }
    enum Kind {
      kLevelDrag,
      kSizeDrag,
      kColourBarPart,
      kColourBarKey,
      kColourBarWheel,
      kColourTick,
      kStillClick,
      kForm2,
      kColourFocusWalk,
      kCloseColour,
      kPeriodDrag,
      kPeriodBarOther,
      kScalingButton,
      kSurfaceClick,
      kScalingTick,
      kFastMove,
      kRunLoop,
      kScalingFocusWalk,
      kCloseScaling
    };
    struct Choice {
      Kind kind;
      int weight;
    };
    // Each window's actions while it is open, with how often each comes up.
    static constexpr Choice kColourChoices[] = {
        {kLevelDrag, 20},      {kSizeDrag, 10},   {kColourBarPart, 16}, {kColourBarKey, 12},
        {kColourBarWheel, 8},  {kColourTick, 12}, {kStillClick, 8},     {kForm2, 8},
        {kColourFocusWalk, 4}, {kCloseColour, 1}};
    static constexpr Choice kScalingChoices[] = {
        {kPeriodDrag, 8},    {kPeriodBarOther, 8},   {kScalingButton, 20},
        {kSurfaceClick, 28}, {kScalingTick, 12},     {kFastMove, 3},
        {kRunLoop, 6},       {kScalingFocusWalk, 2}, {kCloseScaling, 3}};
    std::vector<Choice> choices;
    // Only open windows add their actions, so the actions below can use their window without
    // testing it for null. The weights add up to 99 for the colour window and 90 for the scaling
    // window, so with both open the colour window closes once in 189 actions on average.
    if (colour) choices.insert(choices.end(), std::begin(kColourChoices), std::end(kColourChoices));
    if (scaling) {
      choices.insert(choices.end(), std::begin(kScalingChoices), std::end(kScalingChoices));
    }
    int total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    // The roll walks down the list, giving up each weight it passes. With the colour window open,
    // a roll of 25 passes the 20 of kLevelDrag, becomes 5 and stops at kSizeDrag, which thus gets
    // the rolls 20 to 29. The roll is below the total, so the loop always stops at a choice.
    int roll = dice.Below(total);
    Kind kind = choices.front().kind;
    for (const Choice& choice : choices) {
      kind = choice.kind;
      if (roll < choice.weight) break;
      roll -= choice.weight;
    }
    switch (kind) {
      case kLevelDrag:
        return DragColourBar(dice, kLevelBars[dice.Below(3)]);
      case kSizeDrag:
        return DragColourBar(dice, controls::kSizeBar);
      case kColourBarPart:
        return ClickBarPart(dice, colour_.window(), dice.Pick(kColourBars));
      case kColourBarKey:
        return KeyOnBar(dice, colour_.window(), dice.Pick(kColourBars));
      case kColourBarWheel:
        return WheelOnBar(dice, colour_.window(), dice.Pick(kColourBars));
      case kColourTick:
        return TickColourWindow(dice);
      case kStillClick:
        return ClickStillControl(dice);
      case kForm2:
        return PressForm2(dice.OneIn(4));
      case kColourFocusWalk:
        return FocusWalk(dice, colour_.window());
      case kCloseColour:
        return CloseColourWindow();
      case kPeriodDrag:
        return DragPeriodBar(dice);
      case kPeriodBarOther:
        switch (dice.Below(3)) {
          case 0:
            return ClickBarPart(dice, scaling_.window(), controls::kPeriodBar);
          case 1:
            return KeyOnBar(dice, scaling_.window(), controls::kPeriodBar);
          default:
            return WheelOnBar(dice, scaling_.window(), controls::kPeriodBar);
        }
      case kScalingButton:
        return PressScalingButton(dice.Pick(kScalingButtons), dice.OneIn(4));
      case kSurfaceClick:
        return ClickSurface(dice);
      case kScalingTick:
        return TickScalingWindow();
      case kFastMove:
        return MoveAtShortestPeriod(dice);
      case kRunLoop:
        return RunLoop(dice);
      case kScalingFocusWalk:
        return FocusWalk(dice, scaling_.window());
      case kCloseScaling:
        return CloseScalingWindow();
    }
    // Every Kind returns from the switch. One added without a case of its own would end here and
    // be reported, not counted as done.
    return QStringLiteral("no such action");
  }

  // Drags the thumb either to a chosen value or by a chosen distance, then looks at what the
  // Scroll handler from OpenColourWindow stored in the model. The drag itself never writes the
  // model, so a Scroll that fails to come can be noticed.
  QString DragColourBar(Dice& dice, const char* name) {
    QScrollBar* bar = colour_.Bar(name);
    const int before = bar->value();
    if (dice.OneIn(2)) {
      const int target = dice.Between(bar->minimum(), bar->maximum());
      Log(QStringLiteral("drag %1 to %2").arg(name).arg(target));
      harness::DragThumbTo(bar, target);
    } else {
      // The long range runs along the bar and the short one across it, so the pointer also strays
      // a little sideways as a hand would.
      const QPoint offset = bar->orientation() == Qt::Horizontal
                                ? QPoint(dice.Between(-120, 120), dice.Between(-8, 8))
                                : QPoint(dice.Between(-8, 8), dice.Between(-140, 140));
      Log(QStringLiteral("drag %1 by (%2, %3)").arg(name).arg(offset.x()).arg(offset.y()));
      harness::DragThumbBy(bar, offset);
    }
    // A drag that moves the thumb takes the new value.
    if (bar->value() == before) return {};
    // The size bar has to be singled out first: BarIndex returns -1 for it, which must not be used
    // as an index.
    const std::optional<int>& taken = bar == colour_.Bar(controls::kSizeBar)
                                          ? colour_model_.size
                                          : colour_model_.levels[BarIndex(name)];
    // An empty optional differs from every number, so a first drag whose Scroll never came fails
    // here as well.
    if (taken != bar->value()) {
      return QStringLiteral("dragged %1 from %2 to %3 but it took %4")
          .arg(name)
          .arg(before)
          .arg(bar->value())
          .arg(taken ? QString::number(*taken) : QStringLiteral("nothing"));
    }
    return {};
  }

  // One drag in four goes straight to the minimum. A Move after it runs fast enough for RunLoop to
  // wait for real ticks.
  QString DragPeriodBar(Dice& dice) {
    QScrollBar* bar = scaling_.Bar();
    const int before = bar->value();
    const int target =
        dice.OneIn(4) ? bar->minimum() : dice.Between(bar->minimum(), bar->maximum());
    Log(QStringLiteral("drag the period bar to %1").arg(target));
    harness::DragThumbTo(bar, target);
    // A thumb that did not move sends no new period, so the model is compared only after a change
    // of value.
    if (bar->value() != before && scaling_model_.period != bar->value()) {
      return QStringLiteral("dragged the period bar to %1 but the next period is %2")
          .arg(bar->value())
          .arg(scaling_model_.period);
    }
    return {};
  }

  // Arrow, track or thumb clicks: they move a bar but never take its value.
  QString ClickBarPart(Dice& dice, QWidget* window, const char* name) {
    // This table and the names below share one index, and the draw of five below covers both. The
    // two arrows must stay in front, as the check further down takes any part below 2 for an
    // arrow.
    static constexpr QStyle::SubControl kParts[] = {
        QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage,
        QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarSlider};
    static const char* const kPartNames[] = {"add arrow", "sub arrow", "add track", "sub track",
                                             "thumb"};
    QScrollBar* bar = harness::BarOf(window, name);
    const int part = dice.Below(5);
    Log(QStringLiteral("click the %1 of %2 in %3")
            .arg(kPartNames[part], name, window->windowTitle()));
    const int before = bar->value();
    // The Scroll handlers of all the bars raise one counter, so an unchanged count shows that the
    // click made no bar give its value.
    const int scrolls = scrolls_;
    harness::ClickPart(bar, kParts[part]);
    if (scrolls_ != scrolls) return QStringLiteral("the click took a value from %1").arg(name);
    // Only the arrows have an exact result here. For the track and the thumb it is enough that no
    // value was taken.
    if (part < 2) {
      const int step = part == 0 ? bar->singleStep() : -bar->singleStep();
      // The clamp covers a bar near its end: with a step of 1, a bar already at its maximum must
      // stay there after the add arrow.
      const int wanted = std::clamp(before + step, bar->minimum(), bar->maximum());
      if (bar->value() != wanted) {
        return QStringLiteral("arrow moved %1 from %2 to %3, not %4")
            .arg(name)
            .arg(before)
            .arg(bar->value())
            .arg(wanted);
      }
    }
    return {};
  }

  QString KeyOnBar(Dice& dice, QWidget* window, const char* name) {
    // In each row of the table exactly one of the three numbers is not zero, so the sum worked out
    // below never mixes two kinds of move.
    struct KeyMove {
      Qt::Key key;
      const char* name;
      int singles;  // steps of the small step; 0 where the key moves by pages or to an end
      int pages;
      int end;  // -1 to the minimum, 1 to the maximum
    };
    static constexpr KeyMove kKeys[] = {
        {Qt::Key_Left, "Left", -1, 0, 0},     {Qt::Key_Right, "Right", 1, 0, 0},
        {Qt::Key_Up, "Up", -1, 0, 0},         {Qt::Key_Down, "Down", 1, 0, 0},
        {Qt::Key_PageUp, "PageUp", 0, -1, 0}, {Qt::Key_PageDown, "PageDown", 0, 1, 0},
        {Qt::Key_Home, "Home", 0, 0, -1},     {Qt::Key_End, "End", 0, 0, 1},
    };
    QScrollBar* bar = harness::BarOf(window, name);
    const KeyMove& move = dice.Pick(kKeys);
    Log(QStringLiteral("key %1 on %2 in %3").arg(move.name, name, window->windowTitle()));
    const int before = bar->value();
    const int scrolls = scrolls_;
    QTest::keyClick(bar, move.key);
    if (scrolls_ != scrolls) return QStringLiteral("the key took a value from %1").arg(name);
    // Home and End win over the steps. For any other key one of the two products is zero: PageDown
    // on a bar at 40 with a page of 10 gives 40 + 0 + 10 = 50, or the maximum if that is lower.
    const int wanted =
        move.end < 0 ? bar->minimum()
        : move.end > 0
            ? bar->maximum()
            : std::clamp(before + move.singles * bar->singleStep() + move.pages * bar->pageStep(),
                         bar->minimum(), bar->maximum());
    if (bar->value() != wanted) {
      return QStringLiteral("key %1 moved %2 from %3 to %4, not %5")
          .arg(move.name, name)
          .arg(before)
          .arg(bar->value())
          .arg(wanted);
    }
    return {};
  }

  // Turns the wheel by one to three notches either way, never by none. How far the bar moves is
  // not checked, only that no value is taken; the labels are compared in the check that follows.
  QString WheelOnBar(Dice& dice, QWidget* window, const char* name) {
    const int notches = dice.OneIn(2) ? dice.Between(1, 3) : -dice.Between(1, 3);
    Log(QStringLiteral("wheel %1 on %2 in %3").arg(notches).arg(name, window->windowTitle()));
    const int scrolls = scrolls_;
    harness::WheelNotches(harness::BarOf(window, name), notches);
    if (scrolls_ != scrolls) return QStringLiteral("the wheel took a value from %1").arg(name);
    return {};
  }

  QString TickColourWindow(Dice& dice) {
    // The action's number makes the text different for every tick of a run, so a label still
    // showing an earlier tick cannot pass.
    const harness::ClockReading reading{
        ClockSeconds(dice),
        QStringLiteral("2024/05/%1 tick %2").arg(dice.Between(1, 28)).arg(index_)};
    Log(QStringLiteral("colour window tick at %1 s").arg(double(reading.seconds)));
    // The reading has to be in place before the tick that is to show it. The model takes the same
    // reading, from which CheckColourWindow works out both the clock label and the colour of the
    // End button.
    colour_.clock() = reading;
    colour_.Tick();
    colour_model_.tick = reading;
    return {};
  }

  // Any mouse button, with or without shift, on a control that has nothing to do with a click.
  QString ClickStillControl(Dice& dice) {
    static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton,
                                                   Qt::MiddleButton, Qt::BackButton};
    const char* name = dice.Pick(kStillControls);
    QWidget* control = colour_.Control(name);
    const Qt::MouseButton button = dice.Pick(kButtons);
    const Qt::KeyboardModifiers modifiers = dice.OneIn(3) ? Qt::ShiftModifier : Qt::NoModifier;
    // Both draws stay below the control's size, so the click falls inside it. A control with no
    // width or height would break the draw.
    const QPoint at(dice.Below(control->width()), dice.Below(control->height()));
    Log(QStringLiteral("%1%2 click on %3 at (%4, %5)")
            .arg(modifiers ? "shift " : "", MouseName(button), name)
            .arg(at.x())
            .arg(at.y()));
    QTest::mouseClick(control, button, modifiers, at);
    return {};
  }

  // "Form2" by mouse or by Space: opens the scaling window, or raises the open one untouched.
  QString PressForm2(bool by_key) {
    Log(QStringLiteral("press Form2%1").arg(by_key ? " with Space" : ""));
    // The guarded pointer turns null if the press deletes the open window, where a plain one would
    // be left dangling.
    QPointer<Form2> open = scaling_.window();
    // A copy from before the press, since the figure of a window that is already open must come
    // through unchanged.
    const Figure figure = colour_.scaling_figure();
    Press(colour_.Control(controls::kForm2Button), by_key);
    const QList<Form2*> windows = harness::ScalingWindows();
    if (windows.size() != 1) return QStringLiteral("%1 scaling windows").arg(windows.size());
    if (open) {
      if (windows.first() != open) return QStringLiteral("another scaling window opened");
      if (!oracle::SameFigure(colour_.scaling_figure(), figure)) {
        return QStringLiteral("raising the window changed the figure to %1")
            .arg(oracle::Describe(colour_.scaling_figure()));
      }
      return {};
    }
    return AdoptScalingWindow(windows.first());
  }

  // Plot only marks the surface as drawn and leaves a running timer alone. Pause only stops the
  // timer, so the rings already drawn must stay. Move changes both, and the figure too.
  QString PressScalingButton(const char* name, bool by_key) {
    Log(QStringLiteral("press %1%2")
            .arg(Caption(scaling_.Control(name)),
                 by_key ? QStringLiteral(" with Space") : QString()));
    Press(scaling_.Control(name), by_key);
    if (name == kPlotButton) {
      scaling_model_.plotted = true;
    } else if (name == kPauseButton) {
      scaling_model_.running = 0;
    } else {
      // Move starts the timer with the period and takes one step at once.
      scaling_model_.running = scaling_model_.period;
      scaling_model_.plotted = true;
      // The first step comes with the press and not with a tick, so it is accounted for here and
      // not in the Fired handler.
      return AccountForStep(QStringLiteral("Move"));
    }
    return {};
  }

  QString ClickSurface(Dice& dice) {
    // Left and right are listed twice, so each comes up in two clicks of six, the middle and back
    // buttons in one each.
    static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton,   Qt::LeftButton,
                                                   Qt::RightButton,  Qt::RightButton,
                                                   Qt::MiddleButton, Qt::BackButton};
    const Qt::MouseButton button = dice.Pick(kButtons);
    const Qt::KeyboardModifiers modifiers = dice.OneIn(3) ? Qt::ShiftModifier : Qt::NoModifier;
    // The inner area, now and then its frame too.
    const QSize inner = oracle::kInnerSize;
    // One click in twenty lands on the left or right column of the frame, at x = -1 or just past
    // the inner width, with the corners included.
    const QPoint at =
        dice.OneIn(20)
            ? QPoint(dice.OneIn(2) ? -1 : inner.width(), dice.Between(-1, inner.height()))
            : QPoint(dice.Below(inner.width()), dice.Below(inner.height()));
    Log(QStringLiteral("%1%2 click on the surface at (%3, %4)")
            .arg(modifiers ? "shift " : "", MouseName(button))
            .arg(at.x())
            .arg(at.y()));
    const Figure before = scaling_model_.seen;
    scaling_.ClickSurface(button, at, modifiers);
    const Figure& now = colour_.scaling_figure();
    // The stored figure is left as it was, so a back click that changed the figure after all is
    // caught by CheckScalingWindow.
    if (button == Qt::BackButton) return {};  // not a button the surface answers

    const double factor = oracle::ExpectedFactor(button, before.ZoomFactor.ToDouble());
    // A middle click must leave the stored factor exactly as it was, while a left or right click
    // may differ from the expected factor by rounding.
    const bool factor_kept = button == Qt::MiddleButton
                                 ? oracle::SameNumber(now.ZoomFactor, before.ZoomFactor)
                                 : Near(now.ZoomFactor.ToDouble(), factor, 1e-15);
    if (!factor_kept) {
      return QStringLiteral("factor %1 after a %2 click")
          .arg(now.ZoomFactor.ToDouble())
          .arg(MouseName(button));
    }
    const QPointF q = oracle::ClickedPoint(at);
    const auto coordinates = Coordinates();
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
      const double centre = i % 2 == 0 ? q.x() : q.y();
      const double old = (before.*coordinates[i]).ToDouble();
      // Each coordinate's distance from the click is multiplied by the factor. With the click at
      // 2, a coordinate of 5 and a factor of 1.5 this gives 3 * 1.5 + 2 = 6.5, and the slack below
      // is then 1e-6 * (4.5 + 2), or 6.5e-6.
      const double wanted = (old - centre) * factor + centre;
      // Room for single precision: a coordinate still held as a whole number meets the click's
      // position in single-precision arithmetic.
      const double slack = 1e-6 * (std::fabs(old - centre) * factor + std::fabs(centre));
      if (!Near((now.*coordinates[i]).ToDouble(), wanted, slack)) {
        return QStringLiteral("scaling by %1 about (%2, %3) took %4 to %5")
            .arg(factor)
            .arg(q.x())
            .arg(q.y())
            .arg(oracle::Describe(before), oracle::Describe(now));
      }
    }
    // The program's own figure is stored, not the computed one, so the rounding allowed for in one
    // click does not add up over thousands.
    scaling_model_.seen = now;
    scaling_model_.plotted = true;
    return {};
  }

  QString TickScalingWindow() {
    Log(QStringLiteral("scaling window tick"));
    // The flag tells the Fired handler that this tick is not the timer's own, so it may come while
    // the timer is stopped. A fault found by the handler is kept in tick_fault_ and reported by
    // CheckEverything.
    by_hand_ = true;
    scaling_.Tick();
    by_hand_ = false;
    return {};
  }

  // The walk at the shortest period, with the event loop running until a few real ticks came.
  QString MoveAtShortestPeriod(Dice& dice) {
    Log(QStringLiteral("Move at the shortest period"));
    QScrollBar* bar = scaling_.Bar();
    // The period is taken only where the thumb moves.
    if (bar->value() == bar->minimum()) harness::DragThumbTo(bar, bar->maximum() / 2);
    // The thumb has been moved off the minimum if it stood there, so this drag moves it and the
    // Scroll handler stores the period.
    harness::DragThumbTo(bar, bar->minimum());
    if (scaling_model_.period != kShortestPeriodMs) {
      return QStringLiteral("dragged to the minimum but the period is %1")
          .arg(scaling_model_.period);
    }
    const QString fault = PressScalingButton(kMoveButton, false);
    if (!fault.isEmpty()) return fault;
    // The timer is left running afterwards, so real ticks may also come during later actions that
    // run the event loop.
    return AwaitRealTicks(dice.Between(2, 6));
  }

  QString RunLoop(Dice& dice) {
    // Only short periods are waited for, which keeps the wait near 200 ms at worst: 4 ticks of 50
    // ms. With a slower or stopped timer the loop just handles what is pending.
    if (scaling_model_.running > 0 && scaling_model_.running <= 50) {
      const int ticks = dice.Between(1, 4);
      Log(QStringLiteral("run the event loop for %1 ticks").arg(ticks));
      return AwaitRealTicks(ticks);
    }
    Log(QStringLiteral("run the event loop once"));
    QTest::qWait(0);
    return {};
  }

  // Tab or Backtab through a window's controls. Space is never pressed on whatever holds the
  // focus, since that could be "End".
  QString FocusWalk(Dice& dice, QWidget* window) {
    const bool back = dice.OneIn(3);
    const int presses = dice.Between(1, 4);
    Log(QStringLiteral("%1 x %2 in %3")
            .arg(back ? "Backtab" : "Tab")
            .arg(presses)
            .arg(window->windowTitle()));
    for (int i = 0; i < presses; ++i) {
      // The focus is looked up anew for each press, because the press before has moved it. If
      // nothing has the focus, or it lies in another window, the key goes to the window itself.
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus && focus->window() == window ? focus : window,
                      back ? Qt::Key_Backtab : Qt::Key_Tab);
    }
    return {};
  }

  QString CloseScalingWindow() {
    Log(QStringLiteral("close the scaling window"));
    QPointer<Form2> window = scaling_.window();
    const Figure closed_on = colour_.scaling_figure();
    window->close();
    // Closing must hide the window at once, while its deletion may come later. The guarded pointer
    // is tested first in case it is gone already.
    if (window && window->isVisible()) return QStringLiteral("the closed window still shows");
    // The wait runs the event loop, so a timer that outlived the closing would still fire here,
    // and the Fired handler would record a tick that reached a closed window.
    if (!QTest::qWaitFor([&] { return !window; })) {
      return QStringLiteral("the closed scaling window was never deleted");
    }
    if (!oracle::SameFigure(colour_.scaling_figure(), closed_on)) {
      return QStringLiteral("the figure changed after the window closed: %1")
          .arg(oracle::Describe(colour_.scaling_figure()));
    }
    // The next window starts undrawn, with a period of 100 and a stopped timer. The figure is
    // carried over because AdoptScalingWindow derives the next window's figure from it.
    scaling_model_ = ScalingModel{false, 100, 0, closed_on};
    return {};
  }

  QString CloseColourWindow() {
    Log(QStringLiteral("close the colour window"));
    QPointer<Form1> window = colour_.window();
    // The scaling window has to survive this. Its model is left as it is, and the Fired handler
    // goes on accounting for ticks that come during the wait below.
    QPointer<Form2> scaling = scaling_.window();
    window->close();
    if (!QTest::qWaitFor([&] { return !window; })) {
      return QStringLiteral("the closed colour window was never deleted");
    }
    if (scaling && !scaling->isVisible()) {
      return QStringLiteral("the scaling window went with the colour window");
    }
    colour_model_ = ColourModel{};
    return {};
  }

  QString OpenColourWindow() {
    if (!colour_.Open()) return QStringLiteral("a fresh colour window never became active");
    ++colour_windows_;
    colour_model_ = ColourModel{};
    Form1* window = colour_.window();
    for (int channel = 0; channel < 3; ++channel) {
      QScrollBar* bar = colour_.Bar(kLevelBars[channel]);
      // The window is the context of the connection, so the connection ends with it and each fresh
      // window needs its own. The handler reads the bar when the signal comes and is the only
      // place that fills in a level.
      connect(ScrollBarOf(bar), &toolkit::ScrollBarWidget::Scroll, window, [this, bar, channel] {
        ++scrolls_;
        colour_model_.levels[channel] = bar->value();
      });
    }
    QScrollBar* size_bar = colour_.Bar(controls::kSizeBar);
    connect(ScrollBarOf(size_bar), &toolkit::ScrollBarWidget::Scroll, window, [this, size_bar] {
      ++scrolls_;
      colour_model_.size = size_bar->value();
      // The disc takes the colours from the levels known at this moment, with 0 for any bar that
      // has sent nothing yet.
      colour_model_.disc = ColourModel::Disc{MixedColour(), ComplementColour(), size_bar->value()};
    });
    return {};
  }

  // Takes over the scaling window a "Form2" press just opened: it must come loaded, with the
  // factor of the last click and a blank surface.
  QString AdoptScalingWindow(Form2* window) {
    if (!scaling_.Adopt(window)) return QStringLiteral("the scaling window never became active");
    scaling_.LetRealTicksThrough();
    ++scaling_windows_;
    // The reset is applied to a copy of the last known figure, not to a new one, because the
    // factor of the last click has to carry over.
    Figure loaded = scaling_model_.seen;
    ResetFigure(loaded);
    if (!oracle::SameFigure(colour_.scaling_figure(), loaded)) {
      return QStringLiteral("a fresh scaling window holds %1")
          .arg(oracle::Describe(colour_.scaling_figure()));
    }
    scaling_model_ = ScalingModel{false, 100, 0, colour_.scaling_figure()};
    QScrollBar* bar = scaling_.Bar();
    connect(ScrollBarOf(bar), &toolkit::ScrollBarWidget::Scroll, window, [this, bar] {
      ++scrolls_;
      scaling_model_.period = bar->value();
      // Only this one field is copied. Taking the whole figure would also accept any other change
      // that came with the Scroll.
      scaling_model_.seen.TickInterval = colour_.scaling_figure().TickInterval;
    });
    // Connected after the window's own handler, so this runs once the step is drawn.
    connect(scaling_.Timer(), &toolkit::TimerObject::Fired, window, [this, window] {
      // Without the flag set by TickScalingWindow the tick is a real one, and it is a fault if it
      // comes while the timer should be stopped or once the window is hidden. Only the first fault
      // is kept, as later ones may just follow from it.
      if (!by_hand_) {
        ++real_ticks_;
        if (scaling_model_.running == 0 && tick_fault_.isEmpty()) {
          tick_fault_ = QStringLiteral("a real tick came while the timer was stopped");
        }
        if (!window->isVisible() && tick_fault_.isEmpty()) {
          tick_fault_ = QStringLiteral("a real tick reached a closed window");
        }
      } else {
        ++hand_ticks_;
      }
      scaling_model_.plotted = true;
      // This also stores the new figure, so it has to run for every tick, even when a fault has
      // been recorded before.
      const QString fault = AccountForStep(QStringLiteral("a tick"));
      if (!fault.isEmpty() && tick_fault_.isEmpty()) tick_fault_ = fault;
    });
    return {};
  }

  // One step of the walk has just happened: the first point 0.2 to the right onto y = 5 sin x,
  // the others as they were.
  QString AccountForStep(const QString& cause) {
    const Figure& now = colour_.scaling_figure();
    Figure wanted = scaling_model_.seen;
    // From a first point at x = 1 the step leads to x = 1.2 and y = 5 sin 1.2, about 4.66. The
    // slack for x grows with its size, as rounding does.
    const double x = wanted.Pt1X.ToDouble() + 0.2;
    const double slack = 1e-9 * (1 + std::fabs(x));
    const bool stepped =
        Near(now.Pt1X.ToDouble(), x, slack) && Near(now.Pt1Y.ToDouble(), 5 * std::sin(x), 1e-9) &&
        oracle::SameNumber(now.Pt2X, wanted.Pt2X) && oracle::SameNumber(now.Pt2Y, wanted.Pt2Y) &&
        oracle::SameNumber(now.Pt3X, wanted.Pt3X) && oracle::SameNumber(now.Pt3Y, wanted.Pt3Y) &&
        oracle::SameNumber(now.ZoomFactor, wanted.ZoomFactor);
    const QString fault = stepped
                              ? QString()
                              : QStringLiteral("%1 took %2 to %3")
                                    .arg(cause, oracle::Describe(wanted), oracle::Describe(now));
    // Stored even after a fault, so that the next step is judged from where the figure really is
    // and one fault does not cause a row of them.
    scaling_model_.seen = now;
    return fault;
  }

  QString AwaitRealTicks(int ticks) {
    // Waits for ticks counted from now, for 20 seconds at most. A fault found by a tick ends the
    // wait early but is not returned here; it stays in tick_fault_ for the caller's next check.
    const int until = real_ticks_ + ticks;
    if (!QTest::qWaitFor([&] { return real_ticks_ >= until || !tick_fault_.isEmpty(); }, 20000)) {
      return QStringLiteral("the walk at %1 ms gave %2 of %3 ticks")
          .arg(scaling_model_.running)
          .arg(ticks - (until - real_ticks_))
          .arg(ticks);
    }
    return {};
  }

  // The final action: "End" hides every window and nothing reaches a handler any more.
  QString PressEnd(Dice& dice) {
    // End is to be tried with both windows open. If only the scaling window is left it is closed
    // first, so that a colour window opens with no other around, as in Act.
    if (!colour_.window()) {
      if (scaling_.window()) {
        const QString fault = CloseScalingWindow();
        if (!fault.isEmpty()) return fault;
      }
      const QString fault = OpenColourWindow();
      if (!fault.isEmpty()) return fault;
    }
    if (!scaling_.window()) {
      const QString fault = PressForm2(false);
      if (!fault.isEmpty()) return fault;
    }
    // Keep the walk running, so that any tick that still got through would show.
    QString fault = MoveAtShortestPeriod(dice);
    if (!fault.isEmpty()) return fault;
    // Gives End a number of its own in the log, after the steps that prepared it.
    ++index_;
    Log(QStringLiteral("press End"));
    QTest::mouseClick(colour_.Control(controls::kEndButton), Qt::LeftButton);
    // Taken after the press, so whatever End itself did to the figure is not held against it, only
    // what comes later.
    const Figure ended_on = colour_.scaling_figure();
    const int ticks = real_ticks_;
    for (QWidget* window :
         {static_cast<QWidget*>(colour_.window()), static_cast<QWidget*>(scaling_.window())}) {
      // End hides the windows without deleting them, and both pointers are used here on that
      // condition.
      if (window->isVisible()) return QStringLiteral("%1 still shows").arg(window->windowTitle());
    }
    // Clicks and ticks after the end reach nothing: no window opens, the figure stays.
    scaling_.Press(kPlotButton);
    scaling_.ClickSurface(Qt::LeftButton, {10, 10});
    QTest::mouseClick(colour_.Control(controls::kForm2Button), Qt::LeftButton);
    // At the 10 ms period this is 200 ms, time for about twenty ticks if the timer still ran.
    QTest::qWait(20 * kShortestPeriodMs);
    if (real_ticks_ != ticks) return QStringLiteral("%1 ticks after End").arg(real_ticks_ - ticks);
    if (!oracle::SameFigure(colour_.scaling_figure(), ended_on)) {
      return QStringLiteral("the figure changed after End: %1")
          .arg(oracle::Describe(colour_.scaling_figure()));
    }
    // The one window counted here is the hidden one from before End.
    if (harness::ScalingWindows().size() != 1) return QStringLiteral("a window opened after End");
    // No CheckEverything follows, so a fault recorded by a tick has to be handed over here or it
    // would be lost.
    return tick_fault_;
  }

  // ---- What a user can see, checked after every action.

  QString CheckEverything(bool on_screen_too) {
    // A tick's fault comes first, because the differences found further down may only be its
    // results.
    if (!tick_fault_.isEmpty()) return tick_fault_;
    // Taking the warnings also empties the list, so each one is reported with the action it came
    // from.
    const QStringList warnings = stress::TakeWarnings();
    if (!warnings.isEmpty()) return QStringLiteral("Qt warned: ") + warnings.join(" | ");
    QString fault = CheckColourWindow(on_screen_too);
    if (fault.isEmpty()) fault = CheckScalingWindow(on_screen_too);
    return fault;
  }

  QString CheckColourWindow(bool on_screen_too) {
    Form1* window = colour_.window();
    if (!window) return {};
    if (!window->isVisible()) return QStringLiteral("the colour window is hidden");
    for (int channel = 0; channel < 3; ++channel) {
      const std::optional<int>& level = colour_model_.levels[channel];
      const QString wanted = level ? QString::number(*level) : kUntouchedLevels[channel];
      const QString shown = Caption(colour_.Control(kLevelLabels[channel]));
      if (shown != wanted) {
        return QStringLiteral("%1 shows \"%2\", not \"%3\"")
            .arg(kLevelLabels[channel], shown, wanted);
      }
    }
    const QString size_wanted =
        colour_model_.size ? QString::number(*colour_model_.size) : QStringLiteral("size");
    if (Caption(colour_.Control(controls::kSizeLabel)) != size_wanted) {
      return QStringLiteral("Label4 shows \"%1\", not \"%2\"")
          .arg(Caption(colour_.Control(controls::kSizeLabel)), size_wanted);
    }
    const QString clock_wanted =
        colour_model_.tick ? colour_model_.tick->text : QStringLiteral("Label5");
    if (Caption(colour_.Control(controls::kClockLabel)) != clock_wanted) {
      return QStringLiteral("Label5 shows \"%1\", not \"%2\"")
          .arg(Caption(colour_.Control(controls::kClockLabel)), clock_wanted);
    }

    struct Sample {
      const char* control;
      QPoint at;
      QColor wanted;
    };
    // Until some bar has given a value, the complement swatch shows the palette's base colour. The
    // mixed swatch needs no such case: with nothing set, its expected colour is already black.
    const bool mixed_yet = std::any_of(colour_model_.levels.begin(), colour_model_.levels.end(),
                                       [](const std::optional<int>& l) { return l.has_value(); });
    QList<Sample> samples = {
        {controls::kMixedSwatch, oracle::kMixedSample, MixedColour()},
        {controls::kComplementSwatch, oracle::kComplementSample,
         mixed_yet ? ComplementColour() : QGuiApplication::palette().color(QPalette::Base)},
        {controls::kEndButton, oracle::kEndButtonSample,
         colour_model_.tick ? EndButtonColour(colour_model_.tick->seconds) : kEndButtonBack},
    };
    const std::optional<ColourModel::Disc>& disc = colour_model_.disc;
    samples << Sample{controls::kDiscSurface, oracle::kDiscCorner, disc ? disc->back : kWhite};
    // A disc smaller than 2 is not sampled in the middle, where it may leave no pixel to rely on.
    // Before any disc is drawn both points must be white.
    if (!disc || disc->size >= 2) {
      samples << Sample{controls::kDiscSurface, oracle::kDiscCentre, disc ? disc->fill : kWhite};
    }
    for (const Sample& sample : samples) {
      QWidget* control = colour_.Control(sample.control);
      const QColor painted = PixelAt(control, sample.at);
      if (painted != sample.wanted) {
        return QStringLiteral("%1 paints %2 at (%3, %4), not %5")
            .arg(sample.control, painted.name())
            .arg(sample.at.x())
            .arg(sample.at.y())
            .arg(sample.wanted.name());
      }
      if (on_screen_too) {
        // The screen may follow the painting with some delay, so the pixel is awaited and not read
        // just once.
        const QColor shown = harness::Await(
            [&] { return harness::OnScreenPixel(control, sample.at); }, sample.wanted);
        if (shown != sample.wanted) {
          return QStringLiteral("the screen shows %1 of %2 at (%3, %4), not %5")
              .arg(shown.name(), sample.control)
              .arg(sample.at.x())
              .arg(sample.at.y())
              .arg(sample.wanted.name());
        }
      }
    }
    return {};
  }

  QString CheckScalingWindow(bool on_screen_too) {
    const QList<Form2*> windows = harness::ScalingWindows();
    Form2* window = scaling_.window();
    // Comparing the lists catches a missing window, an extra one and a different one in a single
    // test.
    if (windows != (window ? QList<Form2*>{window} : QList<Form2*>{})) {
      return QStringLiteral("%1 scaling windows where %2 should be")
          .arg(windows.size())
          .arg(window ? 1 : 0);
    }
    if (!window) return {};
    if (!window->isVisible()) return QStringLiteral("the scaling window is hidden");
    const Figure& figure = colour_.scaling_figure();
    // Any change that no action or tick has accounted for shows up here.
    if (!oracle::SameFigure(figure, scaling_model_.seen)) {
      return QStringLiteral("the figure became %1 though it was %2")
          .arg(oracle::Describe(figure), oracle::Describe(scaling_model_.seen));
    }
    const int interval = scaling_.Timer()->Interval();
    // A stopped timer has to report an interval of 0, the value the model uses for it.
    if (interval != scaling_model_.running) {
      return QStringLiteral("the timer runs at %1 ms, not %2")
          .arg(interval)
          .arg(scaling_model_.running);
    }
    const QList<QPoint> rings =
        scaling_model_.plotted ? oracle::RingCentres(figure) : QList<QPoint>{};
    QWidget* surface = scaling_.Surface();
    const QImage shot = harness::Shot(surface);
    QString fault = stress::SurfaceMismatch(shot, rings);
    if (!fault.isEmpty()) return QStringLiteral("surface: ") + fault;
    // Rings that touch or overlap cannot be told apart reliably, so they are covered only by the
    // comparison of the whole surface above.
    if (oracle::RingsSeparate(rings)) {
      // Rings far enough apart: the harness's ring finder must see exactly them.
      const oracle::SurfaceReading reading = oracle::ReadSurface(shot);
      if (reading.rings != oracle::Ordered(rings) || !reading.strays.isEmpty()) {
        return QStringLiteral("the ring finder sees %1 rings and %2 stray pixels")
            .arg(reading.rings.size())
            .arg(reading.strays.size());
      }
    }
    // While the walk runs the screen changes all the time; compare only while it is stopped.
    if (on_screen_too && scaling_model_.running == 0) {
      // The screen is given time to catch up with the shot taken above, which is possible only
      // because nothing redraws the surface meanwhile.
      const QImage shown = harness::Await([&] { return harness::OnScreen(surface); }, shot);
      if (shown != shot) return QStringLiteral("the screen lags behind the surface's painting");
    }
    return {};
  }

  // ---- Helpers.

  static toolkit::ScrollBarWidget* ScrollBarOf(QScrollBar* bar) {
    return qobject_cast<toolkit::ScrollBarWidget*>(bar);
  }

  // Compares the text, so any pointer to an equal name will do. A name that is not a level bar's
  // gives -1.
  static int BarIndex(const char* name) {
    for (int channel = 0; channel < 3; ++channel) {
      if (qstrcmp(kLevelBars[channel], name) == 0) return channel;
    }
    return -1;
  }

  // A click, or Space on the control holding the focus.
  static void Press(QWidget* button, bool by_key) {
    if (by_key) {
      // The button takes the focus first, as it would if the user had reached it with the Tab key.
      button->setFocus(Qt::TabFocusReason);
      QTest::keyClick(button, Qt::Key_Space);
    } else {
      QTest::mouseClick(button, Qt::LeftButton);
    }
  }

  // A bar that has given nothing counts as 0. With only red taken, at 200, the mixed colour is
  // (200, 0, 0) and its complement (55, 255, 255).
  int Level(int channel) const { return colour_model_.levels[channel].value_or(0); }
  QColor MixedColour() const { return QColor(Level(0), Level(1), Level(2)); }
  QColor ComplementColour() const { return QColor(255 - Level(0), 255 - Level(1), 255 - Level(2)); }

  // Keeps the latest 30 entries. Some actions log more than one, as the fast Move does with its
  // button press, so the list may reach back over fewer than 30 actions.
  void Log(const QString& action) {
    tail_.push_back(QStringLiteral("#%1 %2").arg(index_).arg(action));
    if (tail_.size() > kTailLength) tail_.pop_front();
  }

  // The actions count from 0, so a replay has to take one more than the failing number: a fault at
  // #41 asks for 42 actions, which ends the new run's loop with the same one.
  QString Report(const QString& fault, quint64 seed, int actions) const {
    QStringList lines = {
        fault,
        QStringLiteral("seed %1, action #%2 of %3; replay with "
                       "ZUMEL_STORM_SEED=%1 ZUMEL_STORM_ACTIONS=%4")
            .arg(seed)
            .arg(index_)
            .arg(actions)
            .arg(index_ + 1),
        QStringLiteral("figure %1").arg(oracle::Describe(colour_.scaling_figure())),
        QStringLiteral("the last actions:")};
    for (const QString& action : tail_) lines << QStringLiteral("  ") + action;
    return lines.join('\n');
  }

  harness::ColourWindow colour_;
  harness::ScalingWindow scaling_;
  ColourModel colour_model_;
  ScalingModel scaling_model_;
  int scrolls_ = 0;  // Scroll signals of every bar so far
  // True only while TickScalingWindow is inside its call of Tick.
  bool by_hand_ = false;
  QString tick_fault_;  // the first fault a tick found, reported after the action
  int index_ = 0;
  std::deque<QString> tail_;
  int colour_windows_ = 0;
  int scaling_windows_ = 0;
  int hand_ticks_ = 0;
  int real_ticks_ = 0;
};

QTEST_MAIN(EventStormTest)
#include "test_event_storm.moc"
