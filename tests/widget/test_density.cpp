// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Both windows at 1, 1.25, 1.5, 1.75, 2 and 3 device pixels per pixel. Each density is a screen of
// the offscreen platform (densities.json); a test moves its window there as a user moves a window
// to another monitor, so drawings made before the move must follow it. The layout keeps its
// logical places, every control fills exactly the device pixels its place covers, and the
// drawing surfaces and swatches draw at device resolution: outlines a whole number of device
// pixels, in their exact colours, with rings and discs where their coordinates say.
//
// A screen's density is its logical DPI over 96, the way X11 and Windows report a monitor's scale
// and Qt 6 turns it, unrounded, into the ratio of the screen and of every window on it, widgets
// and buffer alike. The offscreen "dpr" setting is no way to get there: it reaches the screen
// only, never the offscreen window, so on Qt 6.8 a window there draws at 1 whatever its screen
// says, and on Qt 6.4 its widgets draw at the screen's ratio into a buffer at 1. That last is
// the state a Qt 6.4 Wayland window is left in when its monitor takes a new mode and scale, so
// the "lagging" screens keep the setting for the checks of that state.

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <cmath>

#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/expected_caption.h"
#include "tests/support/plane.h"
#include "tests/support/ring_reader.h"
#include "tests/support/scaling_window_harness.h"
#include "toolkit/controls/picture_box.h"

using controls::kPlotButton;
using namespace harness;

namespace {

const QList<qreal> kRatios = {1, 1.25, 1.5, 1.75, 2, 3};
const QRgb kBlack = qRgb(0, 0, 0);

QString RatioName(qreal ratio) {
  return QString::number(ratio) + 'x';
}

void AddRatioRows() {
  QTest::addColumn<qreal>("ratio");
  for (qreal ratio : kRatios) QTest::newRow(qPrintable(RatioName(ratio))) << ratio;
}

// For each of `ratios`, a row with the flag `column` off, named "RATIO, OFF", and one with it on.
void AddRatioRowsEachWay(const QList<qreal>& ratios, const char* column, const char* off,
                         const char* on) {
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<bool>(column);
  for (qreal ratio : ratios) {
    QTest::addRow("%s, %s", qPrintable(RatioName(ratio)), off) << ratio << false;
    QTest::addRow("%s, %s", qPrintable(RatioName(ratio)), on) << ratio << true;
  }
}

QString At(QPoint at) {
  return QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
}

// Moves the window onto the screen of `ratio`, as a user drags it there. Empty once it is there:
// its widgets and its native window's buffer both at that ratio, and the window's geometry the one
// its native window reports (on Qt 6.8 the widget holds a passing one while the move is under
// way). Else where it stayed.
QString MoveToRatio(QWidget* window, qreal ratio) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() != QString::number(ratio)) continue;
    window->move(screen->geometry().topLeft() + QPoint(40, 40));
    const auto arrived = [&] {
      const QWindow* handle = window->windowHandle();
      return window->screen() == screen && window->devicePixelRatioF() == ratio && handle &&
             handle->devicePixelRatio() == ratio && window->geometry() == handle->geometry();
    };
    if (QTest::qWaitFor(arrived)) return {};
    const QWindow* handle = window->windowHandle();
    const auto place = [](const QRect& r) {
      return QStringLiteral("%1 %2x%3").arg(At(r.topLeft())).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("on screen %1, widgets at %2, buffer at %3, at %4, its window at %5")
        .arg(window->screen()->name())
        .arg(window->devicePixelRatioF())
        .arg(handle ? handle->devicePixelRatio() : 0)
        .arg(place(window->geometry()), place(handle ? handle->geometry() : QRect()));
  }
  return "no screen at " + RatioName(ratio);
}

// Moves the window onto the "lagging" screen of `ratio`, whose native windows keep a density of
// their own, and waits until it is there. Skips the test where the native window and its widgets
// agree there all the same, as this platform then cannot leave one behind the other.
bool MoveToLaggingScreen(QWidget* window, qreal ratio) {
  const auto screens = QGuiApplication::screens();
  const auto found = std::find_if(screens.begin(), screens.end(), [ratio](QScreen* s) {
    return s->name() == "lagging " + QString::number(ratio);
  });
  if (found == screens.end()) return false;
  window->move((*found)->geometry().topLeft() + QPoint(40, 40));
  const auto arrived = [&] {
    const QWindow* handle = window->windowHandle();
    return window->screen() == *found && handle && window->geometry() == handle->geometry();
  };
  return QTest::qWaitFor(arrived);
}

bool NativeWindowLags(const QWidget* window) {
  return window->windowHandle()->devicePixelRatio() != window->devicePixelRatioF();
}

// The device pixels an opaque control at `place` covers in its window: Qt puts each edge of a
// fill on the nearest device pixel boundary, halves up.
QRect DevicePlace(const QRect& place, qreal ratio) {
  const auto edge = [ratio](int at) { return int(std::floor(at * ratio + 0.5)); };
  return QRect(QPoint(edge(place.left()), edge(place.top())),
               QPoint(edge(place.x() + place.width()) - 1, edge(place.y() + place.height()) - 1));
}

// Device pixels in a one-pixel line: a whole number, at least one.
int LineWidth(qreal ratio) {
  return std::max(1, int(std::floor(ratio + 0.5)));
}

// The colours present in `image` within `area`.
QSet<QRgb> ColoursIn(const QImage& image, const QRect& area) {
  QSet<QRgb> colours;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) colours.insert(image.pixel(x, y));
  }
  return colours;
}

QString Listed(const QSet<QRgb>& colours) {
  QStringList names;
  for (QRgb colour : colours) names << QColor(colour).name();
  names.sort();
  return names.join(' ');
}

// What is wrong at the middle of each side of `place` in the window's shot: the window's
// background must show just outside, and must not just inside.
QString EdgeMismatch(const QImage& shot, const QRect& place, QRgb window_back) {
  const QPoint middle = place.center();
  const QList<std::pair<QPoint, QPoint>> sides = {
      {QPoint(place.left(), middle.y()), QPoint(-1, 0)},
      {QPoint(place.right(), middle.y()), QPoint(1, 0)},
      {QPoint(middle.x(), place.top()), QPoint(0, -1)},
      {QPoint(middle.x(), place.bottom()), QPoint(0, 1)}};
  for (const auto& [edge, outward] : sides) {
    if (shot.pixel(edge) == window_back) return "a gap at " + At(edge);
    const QPoint beyond = edge + outward;
    if (shot.rect().contains(beyond) && shot.pixel(beyond) != window_back) {
      return "paint beyond its place at " + At(beyond);
    }
  }
  return {};
}

// What is wrong with a frame of `line` device pixels in `ink` round `place`, at the middle of
// each side: `line` pixels of ink, then a pixel of another colour.
QString FrameMismatch(const QImage& shot, const QRect& place, int line, QRgb ink) {
  const QPoint middle = place.center();
  const QList<std::pair<QPoint, QPoint>> sides = {
      {QPoint(place.left(), middle.y()), QPoint(1, 0)},
      {QPoint(place.right(), middle.y()), QPoint(-1, 0)},
      {QPoint(middle.x(), place.top()), QPoint(0, 1)},
      {QPoint(middle.x(), place.bottom()), QPoint(0, -1)}};
  for (const auto& [edge, inward] : sides) {
    for (int i = 0; i < line; ++i) {
      if (shot.pixel(edge + i * inward) != ink) return "frame missing at " + At(edge + i * inward);
    }
    if (shot.pixel(edge + line * inward) == ink) {
      return "frame thicker than " + QString::number(line) + " at " + At(edge + line * inward);
    }
  }
  return {};
}

// A one-pixel ring of radius `r` device pixels round `centre`: the ends of its two diameters
// are ink, and just inside them is not.
QString RingMismatch(const QImage& image, QPoint centre, int r, QRgb ink, QRgb inside) {
  const QList<QPoint> ends = {{-r, 0}, {r, 0}, {0, -r}, {0, r}};
  for (QPoint end : ends) {
    if (image.pixel(centre + end) != ink) return "no ink at " + At(centre + end);
  }
  for (QPoint end : ends) {
    const QPoint in = centre + end - QPoint(end.x() / r, end.y() / r);
    if (image.pixel(in) != inside) return "outline thicker than one pixel at " + At(in);
  }
  return {};
}

// What is wrong with a round swatch in `square` of the shot: it must be symmetric about both
// middle lines, and its outline must follow a true circle of the square's size, `line` pixels
// thick, to within half a device pixel, and hold no square of `line` + 1 pixels of ink, which no
// ring that thin can; no staircase of a smaller picture scaled up does both, its doubled rows
// and columns making such squares where they cross the outline.
QString RoundSwatchMismatch(const QImage& shot, const QRect& square, int line, QRgb face,
                            QRgb window_back) {
  const QImage swatch = shot.copy(square);
  if (swatch != swatch.mirrored(true, false) || swatch != swatch.mirrored(false, true)) {
    return QStringLiteral("not symmetric");
  }
  const double radius = square.width() / 2.0;
  for (int y = 0; y < swatch.height(); ++y) {
    for (int x = 0; x < swatch.width(); ++x) {
      const double d = std::hypot(x + 0.5 - radius, y + 0.5 - radius);
      const QRgb pixel = swatch.pixel(x, y);
      const bool fits = pixel == kBlack        ? d > radius - line - 0.5 && d < radius + 0.5
                        : pixel == face        ? d < radius - line + 0.5
                        : pixel == window_back ? d > radius - 0.5
                                               : false;
      if (!fits) {
        return QStringLiteral("%1 at %2, %3 pixels from the middle")
            .arg(QColor(pixel).name(), At(QPoint(x, y)))
            .arg(d);
      }
    }
  }
  const auto ink_square = [&](QPoint corner) {
    for (int y = corner.y(); y <= corner.y() + line; ++y) {
      for (int x = corner.x(); x <= corner.x() + line; ++x) {
        if (swatch.pixel(x, y) != kBlack) return false;
      }
    }
    return true;
  };
  for (int y = 0; y + line < swatch.height(); ++y) {
    for (int x = 0; x + line < swatch.width(); ++x) {
      if (ink_square({x, y})) {
        return "outline thicker than " + QString::number(line) + " at " + At(QPoint(x, y));
      }
    }
  }
  return {};
}

// What is wrong with the dotted focus frame along one side of a frame in the shot, walked
// `length` pixels from `from` along `along`, with `inward` pointing into the frame: across `line`
// pixels each position all black or all not; and between the corners, where the sides meet, no
// black beyond those pixels, and dots and gaps all `line` long but for the first and the last,
// which a corner may cut short.
QString DotMismatch(const QImage& shot, QPoint from, QPoint along, QPoint inward, int length,
                    int line) {
  QList<int> runs;
  bool black = false;
  for (int i = 0; i < length; ++i) {
    const QPoint at = from + i * along;
    const bool here = shot.pixel(at) == kBlack;
    for (int j = 1; j < line; ++j) {
      if ((shot.pixel(at + j * inward) == kBlack) != here) return "a ragged dot at " + At(at);
    }
    if (i < line || i >= length - line) continue;
    if (shot.pixel(at + line * inward) == kBlack) return "a dot thicker than the line at " + At(at);
    if (runs.isEmpty() || here != black) runs << 0;
    black = here;
    ++runs.last();
  }
  for (int k = 0; k < runs.size(); ++k) {
    const bool cut = k == 0 || k + 1 == runs.size();
    if (runs[k] > line || (runs[k] < line && !cut)) {
      QStringList lengths;
      for (int run : runs) lengths << QString::number(run);
      return "dots and gaps from " + At(from) + ": " + lengths.join(' ');
    }
  }
  return {};
}

// The scaling window's surface in its window's shot, and its inner area there.
struct SurfaceShot {
  QImage image;
  QRect inner;
};

SurfaceShot ShotOfSurface(QWidget* surface, qreal ratio) {
  const QRect place = DevicePlace(surface->geometry(), ratio);
  const int line = LineWidth(ratio);
  return {Shot(surface->window()), place.adjusted(line, line, -line, -line)};
}

// A press of `button` at the corner of device pixel `pixel` of the window, where a real pointer
// on that pixel reports itself.
void PressAt(QWidget* surface, QPoint pixel, qreal ratio, Qt::MouseButton button) {
  const QPointF at = QPointF(pixel) / ratio - QPointF(surface->mapTo(surface->window(), QPoint()));
  QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), button, button, {});
  QApplication::sendEvent(surface, &press);
}

}  // namespace

class DensityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (qreal ratio : kRatios) {
      const auto screens = QGuiApplication::screens();
      QVERIFY2(std::any_of(screens.begin(), screens.end(),
                           [ratio](QScreen* s) {
                             return s->name() == QString::number(ratio) &&
                                    s->devicePixelRatio() == ratio;
                           }),
               qPrintable("no screen at " + RatioName(ratio) + ": run with densities.json"));
    }
  }

  // Each control covers exactly the device pixels of its logical place, and the window's
  // background shows right round it: no gap, no overlap, at any ratio.
  void layoutKeepsItsPlaces_data() { AddRatioRows(); }
  void layoutKeepsItsPlaces() {
    QFETCH(qreal, ratio);
    ColourWindow colour;
    QVERIFY(colour.Open());
    ScalingWindow scaling;
    QVERIFY(scaling.Open());
    scaling.Press(kPlotButton);
    for (QWidget* window :
         {static_cast<QWidget*>(colour.window()), static_cast<QWidget*>(scaling.window())}) {
      const QSize size = window->size();
      const QString moved = MoveToRatio(window, ratio);
      QVERIFY2(moved.isEmpty(), qPrintable(moved));
      QCOMPARE(window->size(), size);
      const QImage shot = Shot(window);
      QCOMPARE(shot.size(), (QSizeF(size) * ratio).toSize());
      const QRgb back = window->palette().color(QPalette::Window).rgb();
      for (const QString& name : ControlNames(window)) {
        QWidget* control = ControlOf(window, qPrintable(name));
        const QString mismatch = EdgeMismatch(shot, DevicePlace(control->geometry(), ratio), back);
        QVERIFY2(mismatch.isEmpty(), qPrintable(name + ": " + mismatch));
      }
    }
    colour.Close();
    scaling.Close();
  }

  // The disc drawn on the standard screen follows the window to the denser one, drawn afresh:
  // sharp, in exact colours and in place. The swatches are drawn there at device resolution.
  void discAndSwatchesAtDeviceResolution_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("size");
    for (qreal ratio : kRatios) {
      for (int size : {1, 60, 100}) {
        QTest::addRow("%s, size %d", qPrintable(RatioName(ratio)), size) << ratio << size;
      }
    }
  }
  void discAndSwatchesAtDeviceResolution() {
    QFETCH(qreal, ratio);
    QFETCH(int, size);
    ColourWindow window;
    QVERIFY(window.Open());
    const int red = DragThumbTo(window.Bar(controls::kRedBar), 200);
    const int reached = DragThumbTo(window.Bar(controls::kSizeBar), size);
    QVERIFY(std::abs(reached - size) <= DragSlack(window.Bar(controls::kSizeBar)));
    const QString moved = MoveToRatio(window.window(), ratio);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));

    const QRgb mix = qRgb(red, 0, 0);
    const QRgb complement = qRgb(255 - red, 255, 255);
    const QRgb window_back = window.window()->palette().color(QPalette::Window).rgb();
    const QImage shot = Shot(window.window());
    const int line = LineWidth(ratio);

    const QRect surface = DevicePlace(window.Control(controls::kDiscSurface)->geometry(), ratio);
    const QRect inner = surface.adjusted(line, line, -line, -line);
    const QString framed = FrameMismatch(shot, surface, line, oracle::kFrame.rgb());
    QVERIFY2(framed.isEmpty(), qPrintable(framed));
    const QSet<QRgb> allowed = {mix, complement, kBlack};
    const QSet<QRgb> seen = ColoursIn(shot, inner);
    QVERIFY2(allowed.contains(seen), qPrintable(Listed(seen - allowed)));
    // The disc sits on the middle device pixel with its radius in device pixels.
    const QPoint centre = oracle::ColourPlane(inner).Pixel({0, 0});
    const int r = int(std::max(0.0, std::round(reached * inner.width() / 200.0 - 0.5)));
    for (int end : {-r, r}) {
      const QPoint at = centre + QPoint(end, 0);
      if (inner.contains(at)) QCOMPARE(shot.pixel(at), kBlack);
    }
    if (r >= 2) QCOMPARE(shot.pixel(centre + QPoint(r - 1, 0)), mix);
    if (inner.contains(centre - QPoint(r + 1, 0))) {
      QCOMPARE(shot.pixel(centre - QPoint(r + 1, 0)), complement);
    }

    // The square: an outline of whole device pixels, as thick on every side, in exact colours.
    const QRect square =
        DevicePlace(window.Control(controls::kComplementSwatch)->geometry(), ratio);
    const QString outlined = FrameMismatch(shot, square, line, kBlack);
    QVERIFY2(outlined.isEmpty(), qPrintable(outlined));
    QCOMPARE(ColoursIn(shot, square), (QSet<QRgb>{kBlack, complement}));
    // The circle: inscribed in its place, smooth at device resolution.
    const QRect round = DevicePlace(window.Control(controls::kMixedSwatch)->geometry(), ratio);
    const int side = std::min(round.width(), round.height());
    const QRect circle(round.topLeft() + QPoint(round.width() - side, round.height() - side) / 2,
                       QSize(side, side));
    const QString smooth = RoundSwatchMismatch(shot, circle, line, mix, window_back);
    QVERIFY2(smooth.isEmpty(), qPrintable(smooth));
    window.Close();
  }

  // Rings plotted on the denser screen, or on the standard one before the move, or after an
  // animation step: one device pixel wide, exact colours, where the plane says, nothing else.
  void ringsAreSharpAndInPlace_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("plot_first");
    QTest::addColumn<int>("steps");
    for (qreal ratio : kRatios) {
      QTest::addRow("%s, plotted there", qPrintable(RatioName(ratio))) << ratio << false << 0;
      QTest::addRow("%s, plotted before the move", qPrintable(RatioName(ratio)))
          << ratio << true << 0;
    }
    QTest::newRow("1.5x, one animation step") << 1.5 << false << 1;
  }
  void ringsAreSharpAndInPlace() {
    QFETCH(qreal, ratio);
    QFETCH(bool, plot_first);
    QFETCH(int, steps);
    ScalingWindow window;
    QVERIFY(window.Open());
    if (plot_first) window.Press(kPlotButton);
    const QString moved = MoveToRatio(window.window(), ratio);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
    if (!plot_first) window.Press(kPlotButton);
    for (int i = 0; i < steps; ++i) window.Tick();

    double x1 = 2;
    double y1 = 5;
    for (int i = 0; i < steps; ++i) {
      x1 = float(x1) + 0.2;
      y1 = 5 * std::sin(x1);
    }
    const QList<QPointF> points = {{x1, y1}, {-2, 5}, {-2, -5}};

    const QRgb back = oracle::kSurfaceBack.rgb();
    const SurfaceShot surface = ShotOfSurface(window.Surface(), ratio);
    QCOMPARE(ColoursIn(surface.image, surface.inner), (QSet<QRgb>{back, kBlack}));
    // A ring's radius of 0.2 in device pixels, drawn 2r + 1 across.
    const int r = oracle::RingRadius(surface.inner.width());
    int ring_ink = 0;
    for (QPointF point : points) {
      const QPoint centre = oracle::ScalingPlane(surface.inner).Pixel(point);
      const QString mismatch = RingMismatch(surface.image, centre, r, kBlack, back);
      QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
      const QRect ring(centre - QPoint(r, r), centre + QPoint(r, r));
      for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x)
          ring_ink += surface.image.pixel(x, y) == kBlack;
      }
    }
    // No ink anywhere but on the three rings: nothing left over from before a move.
    int all_ink = 0;
    for (int y = surface.inner.top(); y <= surface.inner.bottom(); ++y) {
      for (int x = surface.inner.left(); x <= surface.inner.right(); ++x) {
        all_ink += surface.image.pixel(x, y) == kBlack;
      }
    }
    QCOMPARE(all_ink, ring_ink);
    window.Close();
  }

  // Rings drawn before and after a move to a screen whose native windows keep their density while
  // the widgets take the screen's (as a Wayland window of Qt 6.4 keeps its old scale when its
  // monitor takes a new mode and scale), as the window's backing store holds them: what the
  // surface stores must follow the density it is painted at, not its widget's.
  void ringsInTheBackingStore_data() {
    AddRatioRowsEachWay({1.5, 2.0, 3.0}, "plot_first", "plotted there", "plotted before the move");
  }
  void ringsInTheBackingStore() {
    QFETCH(qreal, ratio);
    QFETCH(bool, plot_first);
    ScalingWindow window;
    QVERIFY(window.Open());
    if (plot_first) window.Press(kPlotButton);
    QVERIFY(MoveToLaggingScreen(window.window(), ratio));
    if (!NativeWindowLags(window.window())) {
      window.Close();
      QSKIP("this Qt's native windows here keep in step");
    }
    if (!plot_first) window.Press(kPlotButton);

    const QRgb back = oracle::kSurfaceBack.rgb();
    const auto faults = [&] {
      const QImage stored = harness::OnScreen(window.window());
      const qreal stored_ratio = stored.devicePixelRatio();
      const int line = LineWidth(stored_ratio);
      const QRect inner = DevicePlace(window.Surface()->geometry(), stored_ratio)
                              .adjusted(line, line, -line, -line);
      QStringList found;
      for (QPointF point : {QPointF(2, 5), QPointF(-2, 5), QPointF(-2, -5)}) {
        const QPoint centre = oracle::ScalingPlane(inner).Pixel(point);
        const QString mismatch =
            RingMismatch(stored, centre, oracle::RingRadius(inner.width()), kBlack, back);
        if (!mismatch.isEmpty()) found << mismatch;
      }
      return found.join("; ");
    };
    // Once the repaints the plot and the move asked for are done.
    QVERIFY2(harness::Await(faults, QString()).isEmpty(), qPrintable(faults()));
    window.Close();
  }

  // A native window that keeps its density on a screen of another since it came there is not
  // made anew over and over as the window paints: a new one would keep it as well. Only a change
  // under a window in step with its widgets calls for one.
  void nativeWindowKeptWhereANewOneWouldLag() {
    ScalingWindow window;
    QVERIFY(window.Open());
    QWidget* shown = window.window();
    QVERIFY(MoveToLaggingScreen(shown, 2));
    if (!NativeWindowLags(shown)) {
      window.Close();
      QSKIP("this Qt's native windows here keep in step");
    }
    const WId native = shown->winId();
    for (int i = 0; i < 3; ++i) {
      shown->repaint();                      // through an update request, at once
      QCoreApplication::sendPostedEvents();  // what the window's watch put off until then
      QCOMPARE(shown->winId(), native);
    }
    window.Close();
  }

  // A click with a real pointer on a ring's centre pixel, after the window moved to another
  // density, reports that ring's point to within half a device pixel. Enlarging about it keeps
  // the ring where it was, give or take the pixel the point may lie off the pixel's middle,
  // while the others move far away.
  void clickOnARingKeepsIt_data() { AddRatioRows(); }
  void clickOnARingKeepsIt() {
    QFETCH(qreal, ratio);
    ScalingWindow window;
    QVERIFY(window.Open());
    window.Press(kPlotButton);
    const QString moved = MoveToRatio(window.window(), ratio);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
    auto* surface = qobject_cast<toolkit::PictureBoxWidget*>(window.Surface());
    QVERIFY(surface);
    QSignalSpy pressed(surface, &toolkit::PictureBoxWidget::MouseDown);

    const SurfaceShot before = ShotOfSurface(surface, ratio);
    const QPoint centre = oracle::ScalingPlane(before.inner).Pixel({-2, -5});
    const QPoint other = oracle::ScalingPlane(before.inner).Pixel({-2, 5});
    PressAt(surface, centre, ratio, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    const double half_x = 20.0 / before.inner.width();
    const double half_y = 20.0 / before.inner.height();
    const float x = pressed[0][2].toFloat();
    const float y = pressed[0][3].toFloat();
    QVERIFY2(std::abs(x - -2) <= half_x && std::abs(y - -5) <= half_y,
             qPrintable(QStringLiteral("clicked at %1, %2").arg(x).arg(y)));

    const SurfaceShot after = ShotOfSurface(surface, ratio);
    const int r = oracle::RingRadius(after.inner.width());
    const auto ring_near = [&](QPoint at) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const QPoint near = at + QPoint(dx, dy);
          if (RingMismatch(after.image, near, r, kBlack, oracle::kSurfaceBack.rgb()).isEmpty()) {
            return true;
          }
        }
      }
      return false;
    };
    QVERIFY(ring_near(centre));
    QVERIFY(!ring_near(other));
    window.Close();
  }

  // The dotted focus frame, on the surface and on a button: at any ratio its dots are squares
  // of whole device pixels, all alike and evenly spaced, on all four sides.
  void focusDotsAreEven_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("inset");  // of the focus frame within the control's place
    for (qreal ratio : kRatios) {
      QTest::addRow("%s, surface", qPrintable(RatioName(ratio)))
          << ratio << controls::kFigureSurface << 0;
      QTest::addRow("%s, button", qPrintable(RatioName(ratio))) << ratio << kPlotButton << 4;
    }
  }
  void focusDotsAreEven() {
    QFETCH(qreal, ratio);
    QFETCH(QString, control);
    QFETCH(int, inset);
    ScalingWindow window;
    QVERIFY(window.Open());
    const QString moved = MoveToRatio(window.window(), ratio);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
    QWidget* focused = window.Control(qPrintable(control));
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    const QImage shot = Shot(window.window());
    const QRect place = focused->geometry().adjusted(inset, inset, -inset, -inset);
    const QRect frame = DevicePlace(place, ratio);
    const int line = LineWidth(ratio);
    const QPoint right(1, 0);
    const QPoint down(0, 1);
    const QList<QString> mismatches = {
        DotMismatch(shot, frame.topLeft(), right, down, frame.width(), line),
        DotMismatch(shot, frame.bottomLeft(), right, -down, frame.width(), line),
        DotMismatch(shot, frame.topLeft(), down, right, frame.height(), line),
        DotMismatch(shot, frame.topRight(), down, -right, frame.height(), line)};
    for (const QString& mismatch : mismatches) QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    window.Close();
  }

  // The clock's lines are drawn as Qt draws them at every ratio, laid out again on the screen the
  // window came to, in the window and in its backing store, also after a tick that changed only
  // the time.
  void clockLinesAtEveryRatio_data() { AddRatioRows(); }
  void clockLinesAtEveryRatio() {
    QFETCH(qreal, ratio);
    ColourWindow colour;
    QVERIFY(colour.Open());
    QWidget* label = colour.Control(controls::kClockLabel);
    const QStringList before{"2024/01/02", "0:00:10"};
    colour.clock() = {10.0f, before.join(u' ')};
    colour.Tick();
    const QString moved = MoveToRatio(colour.window(), ratio);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
    for (const QStringList& lines : {before, QStringList{"2024/01/02", "0:00:11"}}) {
      colour.clock() = {11.0f, lines.join(u' ')};
      colour.Tick();
      const QImage expected = oracle::ExpectedCaption(label, lines, Qt::AlignLeft);
      QCOMPARE(Await([&] { return OnScreen(label); }, expected), expected);
      QCOMPARE(Shot(label), expected);
    }
    colour.Close();
  }

  // A button's caption is drawn as Qt draws it centred at every ratio, held down or not, in the
  // Gothic face and in the default one. Its layout is kept from one paint to the next, so the
  // ratio it was first drawn at must not stay with it.
  void buttonCaptionsAtEveryRatio_data() {
    AddRatioRowsEachWay(kRatios, "down", "up", "held down");
  }
  void buttonCaptionsAtEveryRatio() {
    QFETCH(qreal, ratio);
    QFETCH(bool, down);
    ColourWindow colour;
    QVERIFY(colour.Open());
    const QString moved = MoveToRatio(colour.window(), ratio);
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
    for (const char* name : {controls::kEndButton, controls::kForm2Button}) {
      auto* button = qobject_cast<QAbstractButton*>(colour.Control(name));
      QVERIFY(button && !button->hasFocus());
      button->setDown(down);
      // Inside the bevel and the frame beneath it, where only the face and the caption are.
      const QRect inside = DevicePlace(button->rect().adjusted(3, 3, -3, -3), ratio);
      const QImage shot = Shot(button).copy(inside);
      const QColor face = shot.pixelColor(0, 0);
      QCOMPARE(shot, oracle::ExpectedButtonCaption(button, face).copy(inside));
      button->setDown(false);
    }
    colour.Close();
  }

  // Away and back again through other densities, the drawing is exactly what it was: nothing
  // lost, nothing doubled, nothing resampled.
  void roundTripKeepsTheDrawing() {
    ScalingWindow window;
    QVERIFY(window.Open());
    window.Press(kPlotButton);
    window.ClickSurface(Qt::LeftButton, {100, 100});
    const QImage before = Shot(window.window());
    for (qreal ratio : {2.0, 1.25, 3.0, 1.0}) {
      const QString moved = MoveToRatio(window.window(), ratio);
      QVERIFY2(moved.isEmpty(), qPrintable(moved));
    }
    QCOMPARE(Shot(window.window()), before);
    window.Close();
  }
};

QTEST_MAIN(DensityTest)
#include "test_density.moc"
