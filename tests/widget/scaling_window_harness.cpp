/*
 * Drives the scaling window and checks its drawing against a separate calculation. ScalingWindow
 * opens or adopts a window, silences its timer and passes clicks on; Read waits for the screen to
 * catch up and turns the surface's pixels into ring centres and stray pixels. ExpectedFigure
 * repeats the same loads, clicks and steps in its own arithmetic and predicts the centres. Both
 * sides list them sorted and without repeats, so a test can compare the lists directly.
 */
#include "tests/widget/scaling_window_harness.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "toolkit/timer_object.h"

namespace harness {

namespace {

constexpr QPoint kArms[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
// The surface shows the user span -20..20 on both axes, y upward.
constexpr double kSpan = 40.0;

// Row first, then column, which is also the order in which ReadSurface scans.
bool Before(QPoint a, QPoint b) {
  return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

}  // namespace

SurfaceReading ReadSurface(const QImage& surface_shot) {
  const int width = kInnerSize.width();
  const int height = kInnerSize.height();
  // The shot includes the one-pixel frame, so inner pixel (0, 0) is image pixel (1, 1).
  const auto colour = [&](QPoint at) { return surface_shot.pixelColor(at + QPoint(1, 1)); };
  const auto is_ink = [&](QPoint at) {
    return at.x() >= 0 && at.y() >= 0 && at.x() < width && at.y() < height && colour(at) == kInk;
  };

  SurfaceReading reading;
  std::vector<bool> on_a_ring(std::size_t(width) * height, false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const QPoint at(x, y);
      if (colour(at) != kSurfaceBack) continue;
      if (!std::all_of(std::begin(kArms), std::end(kArms),
                       [&](QPoint arm) { return is_ink(at + arm); })) {
        continue;
      }
      reading.rings << at;
      // The index stays in range because is_ink has already confirmed that all four arms lie
      // inside the inner area.
      for (const QPoint arm : kArms) on_a_ring[(y + arm.y()) * width + x + arm.x()] = true;
    }
  }
  // Strays need a second pass: the upper arm of a ring is scanned a row before its centre, when
  // the ring is not yet known.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!on_a_ring[y * width + x] && colour({x, y}) != kSurfaceBack) {
        reading.strays << QPoint(x, y);
      }
    }
  }
  return reading;
}

QList<QPoint> Ordered(QList<QPoint> points) {
  std::sort(points.begin(), points.end(), Before);
  // unique drops only neighbouring repeats, so the sort must come first.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

QList<Form2*> ScalingWindows() {
  QList<Form2*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Form2*>(widget)) windows << window;
  }
  return windows;
}

bool ScalingWindow::Open() {
  figure_ = Figure{};
  auto* form = new Form2(figure_);
  form->Form_Load();
  form->BringToFront();
  return Adopt(form);
}

bool ScalingWindow::Adopt(Form2* window) {
  // Stored before the checks, so Close can still delete a window that fails them.
  window_ = window;
  if (!window) return false;
  for (const char* name : {"Picture1", kPlot, kMove, kPause, "HScroll1"}) {
    if (!Control(name)) return false;
  }
  toolkit::TimerObject* timer = Timer();
  if (!timer) return false;
  // Blocking the signals leaves the timer's interval and running state alone, so
  // LetRealTicksThrough only has to lift the block.
  timer->blockSignals(true);
  return QTest::qWaitForWindowExposed(window) && QTest::qWaitForWindowActive(window);
}

void ScalingWindow::Close() {
  delete window_;  // QPointer: null when the window already deleted itself
}

toolkit::TimerObject* ScalingWindow::Timer() const {
  return window_ ? window_->findChild<toolkit::TimerObject*>(QStringLiteral("Timer1")) : nullptr;
}

// Needs a window that Open or Adopt accepted, since those check that the buttons exist.
void ScalingWindow::Press(const char* button) const {
  QTest::mouseClick(Control(button), Qt::LeftButton);
}

void ScalingWindow::ClickSurface(Qt::MouseButton button, QPoint at,
                                 Qt::KeyboardModifiers modifiers) const {
  QTest::mouseClick(Surface(), button, modifiers, at + QPoint(1, 1));  // inside the frame
}

void ScalingWindow::LetRealTicksThrough() const {
  if (toolkit::TimerObject* timer = Timer()) timer->blockSignals(false);
}

SurfaceReading ScalingWindow::Read() const {
  QWidget* surface = Surface();
  const QImage drawn = Shot(surface);
  // The fresh rendering is the target to wait for. If the screen never matches it, the last screen
  // image is read all the same, so a missing repaint shows up in the rings.
  return ReadSurface(Await([&] { return OnScreen(surface); }, drawn));
}

void ExpectedFigure::Load() {
  points_ = {QPointF(2, 5), QPointF(-2, 5), QPointF(-2, -5)};
}

// The factor is kept between clicks. As it starts at 0, a middle click before any other moves
// every point onto the clicked position. A left click on pixel (135, 123), whose middle is the
// origin, turns (2, 5) into (2.4, 6).
void ExpectedFigure::Click(Qt::MouseButton button, QPoint at) {
  if (button == Qt::LeftButton) {
    factor_ = 1.2;
  } else if (button == Qt::RightButton) {
    factor_ = 1 / 1.2;
  }
  // The pointer stands in the middle of its pixel, and the position arrives in single precision.
  const double qx = float(-20 + (at.x() + 0.5) * kSpan / kInnerSize.width());
  const double qy = float(20 - (at.y() + 0.5) * kSpan / kInnerSize.height());
  for (QPointF& point : points_) {
    point = {(point.x() - qx) * factor_ + qx, (point.y() - qy) * factor_ + qy};
  }
}

void ExpectedFigure::Step() {
  QPointF& first = points_[0];
  first.rx() += 0.2;
  // Uses the x just moved: from (2, 5) the point goes to x = 2.2 and y = 5 sin 2.2, about 4.04.
  first.ry() = 5 * std::sin(first.x());
}

QList<QPoint> ExpectedFigure::Rings() const {
  constexpr double kLargestSingle = std::numeric_limits<float>::max();
  QList<QPoint> rings;
  for (const QPointF& point : points_) {
    // Must come before the casts to float below, which are undefined for values beyond that type's
    // range.
    if (!(std::fabs(point.x()) <= kLargestSingle && std::fabs(point.y()) <= kLargestSingle)) {
      continue;  // also NaN
    }
    // The ring is drawn about the point in single precision, on the pixel that holds it.
    const double x = std::floor((float(point.x()) + 20) * kInnerSize.width() / kSpan);
    // Screen y grows downward, hence the subtraction. The point (2, 5) lands on pixel (149, 92),
    // from 149.05 and 92.625.
    const double y = std::floor((20 - float(point.y())) * kInnerSize.height() / kSpan);
    // Checked while still double, because converting a huge value to int is undefined.
    if (x < 0 || y < 0 || x >= kInnerSize.width() || y >= kInnerSize.height()) continue;
    rings << QPoint(int(x), int(y));
  }
  return Ordered(rings);
}

}  // namespace harness
