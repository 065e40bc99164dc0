// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// What each user action costs, the repaint it causes included, on the offscreen platform:
//
//   QT_QPA_PLATFORM=offscreen bench_actions -median 9
//   QT_QPA_PLATFORM=offscreen bench_actions -median 9 -iterations 200 -perf -perfcounter task-clock
//
// The second form measures processor time rather than wall time (scripts/bench.sh uses both).
//
// Every iteration is a real action that changes what the window shows, followed by the frame
// the event loop would paint next (the posted update requests sent at once). Before measuring,
// each benchmark checks once that its action and frame repaint exactly the controls they should,
// with the frame doing some of it, so that a figure can come neither from an action that did
// nothing nor from a repaint left for later.
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

#include "colour_window/form1.h"
#include "scaling_window/figure.h"
#include "scaling_window/form2.h"
#include "tests/support/controls.h"
#include "tests/support/widget_harness.h"
#include "toolkit/clock/clock.h"
#include "toolkit/controls/timer.h"

namespace {

// A clock one second further on at each tick, as the real one is when its timer fires, so that
// every tick changes the clock's text and the "End" button's colour. It formats the time the
// way a real clock does, through the system locale.
class SteppingClock : public toolkit::Clock {
 public:
  void Advance() { now_ = now_.addSecs(1); }
  float SecondsSinceMidnight() const override {
    return float(now_.time().msecsSinceStartOfDay()) / 1000.0f;
  }
  QString NowText() const override {
    return locale_.toString(now_.date(), QLocale::ShortFormat) + u' ' +
           locale_.toString(now_.time(), QLocale::LongFormat);
  }

 private:
  QDateTime now_ = QDateTime::currentDateTime();
  const QLocale locale_ = QLocale::system();
};

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
 public:
  void Watch(QWidget* widget) {
    widget->installEventFilter(this);
    counts_[widget] = 0;
  }
  void Reset() {
    for (auto& count : counts_) count = 0;
  }
  // The watched widgets that were painted since the last Reset, by name.
  QStringList Painted() const {
    QStringList names;
    for (auto it = counts_.cbegin(); it != counts_.cend(); ++it) {
      if (it.value() > 0) names << it.key()->objectName();
    }
    names.sort();
    return names;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto it = counts_.find(static_cast<QWidget*>(watched));
      if (it != counts_.end()) ++it.value();
    }
    return false;
  }

 private:
  QHash<QWidget*, int> counts_;
};

// The frame that follows an action: what the event loop's next pass would paint and flush.
void Frame() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// The pointer position, in the bar's pixels, that drags a thumb pressed at `press` so that the
// bar shows `value`, plus `nudge` pixels along the bar.
QPoint DragPoint(const QScrollBar* bar, QPoint press, int value, int nudge) {
  const QRect groove = harness::PartRect(bar, QStyle::SC_ScrollBarGroove);
  const QRect thumb = harness::PartRect(bar, QStyle::SC_ScrollBarSlider);
  const bool horizontal = bar->orientation() == Qt::Horizontal;
  const int travel = horizontal ? groove.width() - thumb.width() : groove.height() - thumb.height();
  const int along = QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), value, travel,
                                                    bar->invertedAppearance()) +
                    nudge;
  return horizontal ? press + QPoint(groove.left() + along - thumb.left(), 0)
                    : press + QPoint(0, groove.top() + along - thumb.top());
}

}  // namespace

class BenchActions : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    auto clock = std::make_unique<SteppingClock>();
    clock_ = clock.get();
    colour_ = new Form1(figure_, std::move(clock));
    // Ticks come only from the benchmark.
    auto* timer = colour_->findChild<toolkit::TimerObject*>(controls::kClockTimer);
    QVERIFY(timer);
    timer->SetInterval(0);
    colour_->Form_Load();
    colour_->BringToFront();
    QVERIFY(QTest::qWaitForWindowExposed(colour_));

    scaling_ = new Form2(figure_);
    scaling_->Form_Load();
    scaling_->BringToFront();
    QVERIFY(QTest::qWaitForWindowExposed(scaling_));

    for (QWidget* window : {static_cast<QWidget*>(colour_), static_cast<QWidget*>(scaling_)}) {
      for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        painted_.Watch(control);
      }
    }
    QCoreApplication::processEvents();
  }

  void cleanupTestCase() {
    delete scaling_;
    delete colour_;
  }

  // One step of a drag of the red bar's thumb: the level, both swatches and the level's label.
  void redDragStep() {
    QScrollBar* bar = harness::BarOf(colour_, controls::kRedBar);
    QVERIFY(bar);
    bar->setValue(0);  // silently: room for the step on every run
    const QPoint press = harness::PartRect(bar, QStyle::SC_ScrollBarSlider).center();
    const QPoint there = DragPoint(bar, press, 0, 6);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, press);
    bool away = false;
    const auto step = [&] {
      away = !away;
      QTest::mouseMove(bar, away ? there : press);
    };
    ExpectFrame(step, {controls::kRedBar, controls::kRedLabel, controls::kMixedSwatch,
                       controls::kComplementSwatch});

    QBENCHMARK {
      step();
      Frame();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, press);
    Frame();
  }

  // A drag step of the size bar that lands on a size: the surface redraws the disc.
  void sizeDragStep_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("nudge");  // the other end of each step, in pixels
    QTest::newRow("to 1") << 1 << 2;
    QTest::newRow("to 50") << 50 << 2;
    QTest::newRow("to 100") << 100 << -2;
  }
  void sizeDragStep() {
    QFETCH(int, size);
    QFETCH(int, nudge);
    QScrollBar* bar = harness::BarOf(colour_, controls::kSizeBar);
    QVERIFY(bar);
    const QPoint press = harness::PartRect(bar, QStyle::SC_ScrollBarSlider).center();
    const QPoint on_size = DragPoint(bar, press, size, 0);
    const QPoint beside = DragPoint(bar, press, size, nudge);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseMove(bar, beside);
    const int other = bar->value();
    bool on = true;  // the check's second step lands on the size
    const auto step = [&] {
      on = !on;
      QTest::mouseMove(bar, on ? on_size : beside);
    };
    ExpectFrame(step, {controls::kSizeLabel, controls::kDiscSurface, controls::kSizeBar});
    QVERIFY2(qAbs(bar->value() - size) <= harness::DragSlack(bar) && bar->value() != other,
             qPrintable(QStringLiteral("reached %1, beside %2").arg(bar->value()).arg(other)));

    QBENCHMARK {
      step();
      Frame();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, on_size);
    Frame();
  }

  // The clock's once-a-second tick: a new time and a new "End" colour.
  void clockTick() {
    const auto tick = [&] {
      clock_->Advance();
      harness::FireTimer(colour_, controls::kClockTimer);
    };
    ExpectFrame(tick, {controls::kEndButton, controls::kClockLabel});

    QBENCHMARK {
      tick();
      Frame();
    }
  }

  // "Plot": clear the surface and draw the three rings.
  void plotClick() {
    QWidget* plot = harness::ControlOf(scaling_, controls::kPlotButton);
    QVERIFY(plot);
    const auto click = [&] { QTest::mouseClick(plot, Qt::LeftButton); };
    ExpectFrame(click, {controls::kPlotButton, controls::kFigureSurface});

    QBENCHMARK {
      click();
      Frame();
    }
  }

  // A left click on the surface enlarges the loaded figure about the click and replots it.
  void surfaceClick() {
    QWidget* surface = harness::ControlOf(scaling_, controls::kFigureSurface);
    QVERIFY(surface);
    const auto click = [&] {
      ResetFigure(figure_);  // the same figure every time, all three rings in view
      QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(120, 100));
    };
    ExpectFrame(click, {controls::kFigureSurface});

    QBENCHMARK {
      click();
      Frame();
    }
  }

  // One tick of the animation: the first point steps along the sine, all rings replotted.
  void animationStep() {
    const auto tick = [&] {
      ResetFigure(figure_);  // the walk starts over, so the moving ring stays in view
      harness::FireTimer(scaling_, controls::kWalkTimer);
    };
    ExpectFrame(tick, {controls::kFigureSurface});

    QBENCHMARK {
      tick();
      Frame();
    }
  }

 private:
  // Runs the action twice: the first settles what only a first time does (focus moving to a
  // clicked control); the second with its frame must paint exactly the controls `names`, and
  // the frame must paint some of them: what an action draws on the spot (a button showing its
  // press) is part of its cost too, but the rest only shows through the frame.
  void ExpectFrame(const std::function<void()>& action, const QStringList& names) {
    action();
    Frame();
    painted_.Reset();
    action();
    const QStringList before_frame = painted_.Painted();
    Frame();
    QCOMPARE(painted_.Painted(), names);
    QVERIFY2(before_frame != names, qPrintable(before_frame.join(u' ')));
  }

  SteppingClock* clock_ = nullptr;  // owned by the colour window
  QPointer<Form1> colour_;
  Figure figure_;
  QPointer<Form2> scaling_;
  PaintCounter painted_;
};

QTEST_MAIN(BenchActions)
#include "bench_actions.moc"
