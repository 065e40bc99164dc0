#pragma once

// The scaling window's widget tests: the window opened on a figure of the test's own, the rings
// read back from the drawing surface's pixels, and the figure worked out independently to say
// where the rings belong.

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QScrollBar>
#include <QSize>
#include <array>

#include "scaling_window/figure.h"
#include "scaling_window/form2.h"
#include "tests/widget/widget_harness.h"

namespace toolkit {
class Timer;
}

namespace harness {

// The buttons by what they say.
inline constexpr const char* kPlot = "Command1";
inline constexpr const char* kMove = "Command2";
inline constexpr const char* kPause = "Command3";

// The drawing surface: a one-pixel frame round an inner area of 271 x 247 pixels.
inline const QSize kInnerSize(271, 247);
inline const QColor kSurfaceBack = QColor(255, 224, 192);
inline const QColor kInk = QColor(0, 0, 0);
inline const QColor kFrame = QColor(128, 128, 128);

// What the surface shows, read from its pixels. Points are inner-area pixels.
struct SurfaceReading {
  // Centres of whole rings: a background pixel whose four neighbours are black. Sorted, and a
  // place where several rings coincide counts once.
  QList<QPoint> rings;
  // Pixels of the inner area that are neither background nor part of a whole ring.
  QList<QPoint> strays;
};
SurfaceReading ReadSurface(const QImage& surface_shot);

// Sorts points the way SurfaceReading does and drops repeats.
QList<QPoint> Ordered(QList<QPoint> points);

// The top-level scaling windows that exist, however they were opened.
QList<Form2*> ScalingWindows();

// A scaling window under test. Its timer's own ticks are held back, so that a slow machine cannot
// slip a step into a test; Tick fires it by hand, and a test about real ticks lets them through.
class ScalingWindow {
 public:
  // Creates, loads and shows a fresh window as the program does, but on a fresh figure of its
  // own rather than the program's; false when it never became exposed and active.
  bool Open();
  // Takes over a window the program opened; false when it is not exposed and active.
  bool Adopt(Form2* window);
  // Deletes the window unless it already deleted itself.
  void Close();

  Form2* window() const { return window_; }
  // The figure of a window that Open made; a test may set its points.
  Figure& figure() { return figure_; }
  QWidget* Control(const char* name) const { return ControlOf(window_, name); }
  QScrollBar* Bar() const { return BarOf(window_, "HScroll1"); }
  QWidget* Surface() const { return Control("Picture1"); }
  toolkit::TimerObject* Timer() const;

  // A left click on one of the buttons.
  void Press(const char* button) const;
  // A click on the surface's inner-area pixel `at`.
  void ClickSurface(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {}) const;
  void Tick() const { FireTimer(window_, "Timer1"); }
  void LetRealTicksThrough() const;

  // The surface as the screen shows it once its pending repaints are done.
  SurfaceReading Read() const;

 private:
  QPointer<Form2> window_;
  Figure figure_;
};

// The figure as the window should hold it, worked out apart from the program in double
// precision, to predict where each ring is drawn.
class ExpectedFigure {
 public:
  ExpectedFigure() { Load(); }

  // The points of a freshly loaded window; the factor stays.
  void Load();
  // A click on inner-area pixel `at`: left sets the factor to 1.2, right to 1 / 1.2, middle keeps
  // it; then every coordinate c becomes (c - q) * factor + q about the clicked pixel's middle.
  void Click(Qt::MouseButton button, QPoint at);
  // One animation step: the first point 0.2 to the right, onto y = 5 sin x.
  void Step();
  void SetPoint(int index, double x, double y) { points_[index] = {x, y}; }

  // The ring centres a Plot draws, in inner-area pixels, as SurfaceReading lists them. A point
  // beyond the single-precision range, or off the surface, has none.
  QList<QPoint> Rings() const;

 private:
  std::array<QPointF, 3> points_;
  double factor_ = 0.0;  // none chosen yet counts as 0
};

}  // namespace harness
