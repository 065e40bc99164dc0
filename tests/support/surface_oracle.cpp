// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// What the end-to-end scripts know about the scaling surface, worked out here rather than in
// the shell: the rings a screenshot shows at one or many device pixels per pixel, the figure
// after a click, whether the rings match a figure, how far along its walk the first point is,
// and where a ring lands at any density.
//
//   surface_oracle rings FILE LEFT TOP
//       the rings in FILE, whose surface inner area starts at LEFT,TOP: "X,Y X,Y ...|STRAYS",
//       the centres of whole rings in surface pixels and the number of painted pixels that
//       belong to none
//   surface_oracle click "X1 Y1 X2 Y2 X3 Y3" PX PY left|right [WIDTH HEIGHT]
//       the figure after a click with that button on surface pixel PX,PY; with WIDTH HEIGHT, on
//       device pixel PX,PY of an inner area of WIDTH x HEIGHT device pixels
//   surface_oracle faults FOUND FIGURE TOLERANCE [SKIP]
//       what is wrong when the rings FOUND (as `rings` prints them) should show the figure's
//       three points, each within TOLERANCE pixels; nothing when all is right. With SKIP 1 the
//       first point is not looked for.
//   surface_oracle walk FOUND FIGURE
//       the number of steps (1 to 150) along y = 5 sin x, each 0.2 to the right, that take the
//       figure's first point to a ring FOUND that is not one of the other two points; nothing
//       when no ring is on that walk
//   surface_oracle pieces FILE LEFT TOP WIDTH HEIGHT "X1 Y1 X2 Y2 X3 Y3" TOLERANCE
//       what is wrong when the inner area of WIDTH x HEIGHT device pixels at LEFT,TOP in FILE
//       should show one ring about each of the figure's points at that density, each within
//       TOLERANCE device pixels, and nothing else; nothing when all is right
//   surface_oracle ring X Y WIDTH HEIGHT
//       "PX PY R": the pixel of plane point X,Y on an inner area of WIDTH x HEIGHT device pixels,
//       and the ring's radius there in device pixels
//
// Exits 0 with its answer on stdout, 2 on a malformed call.

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "tests/support/expected_figure.h"
#include "tests/support/plane.h"
#include "tests/support/ring_pieces.h"
#include "tests/support/ring_reader.h"

namespace {

constexpr int kWalkSteps = 150;

using Points = std::array<QPointF, 3>;

std::optional<double> Number(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

std::optional<Points> ParseFigure(const QString& text) {
  const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
  if (parts.size() != 6) return std::nullopt;
  Points points;
  for (int i = 0; i < 3; ++i) {
    const auto x = Number(parts[2 * i]);
    const auto y = Number(parts[2 * i + 1]);
    if (!x || !y) return std::nullopt;
    points[i] = {*x, *y};
  }
  return points;
}

QString FigureText(const Points& points) {
  QStringList parts;
  for (const QPointF& point : points) {
    parts << QString::number(point.x(), 'g', 17) << QString::number(point.y(), 'g', 17);
  }
  return parts.join(' ');
}

// The rings as `rings` prints them.
struct Found {
  QList<QPoint> centres;
  QString centres_text;
  int strays = 0;
};

std::optional<Found> ParseFound(const QString& text) {
  const QStringList halves = text.split('|');
  if (halves.size() != 2) return std::nullopt;
  Found found;
  found.centres_text = halves[0];
  for (const QString& centre : halves[0].split(' ', Qt::SkipEmptyParts)) {
    const QStringList xy = centre.split(',');
    if (xy.size() != 2) return std::nullopt;
    found.centres << QPoint(xy[0].toInt(), xy[1].toInt());
  }
  bool ok = false;
  found.strays = halves[1].toInt(&ok);
  if (!ok) return std::nullopt;
  return found;
}

// Whether surface pixel `at` holds plane point `point`, give or take `tolerance` pixels. The
// program draws from single precision; right at a pixel edge that may tip either way.
bool Fits(QPoint at, QPointF point, int tolerance) {
  constexpr double kEdge = 1e-3;
  const QPointF place = oracle::ScalingPlane().Place(point);
  const auto fits = [&](int pixel, double position) {
    return pixel >= std::floor(position - kEdge) - tolerance &&
           pixel <= std::floor(position + kEdge) + tolerance;
  };
  return fits(at.x(), place.x()) && fits(at.y(), place.y());
}

// The inner area of WIDTH x HEIGHT device pixels those two arguments name, if they are sizes.
std::optional<oracle::PlaneMap> DensePlane(const QString& width, const QString& height) {
  const int w = width.toInt();
  const int h = height.toInt();
  if (w <= 0 || h <= 0) return std::nullopt;
  return oracle::ScalingPlane(QRect(0, 0, w, h));
}

std::optional<QImage> Picture(const QString& file) {
  const QImage picture(file);
  if (picture.isNull()) {
    std::fprintf(stderr, "surface_oracle: cannot read %s\n", qPrintable(file));
    return std::nullopt;
  }
  return picture;
}

int Rings(const QStringList& args) {
  if (args.size() != 3) return 2;
  const std::optional<QImage> picture = Picture(args[0]);
  if (!picture) return 2;
  const oracle::SurfaceReading reading =
      oracle::ReadSurface(*picture, QPoint(args[1].toInt(), args[2].toInt()));
  QStringList centres;
  for (const QPoint centre : reading.rings) {
    centres << QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y());
  }
  std::printf("%s|%lld\n", qPrintable(centres.join(' ')), qlonglong(reading.strays.size()));
  return 0;
}

int Click(const QStringList& args) {
  if (args.size() != 4 && args.size() != 6) return 2;
  std::optional<Points> points = ParseFigure(args[0]);
  const Qt::MouseButton button = args[3] == QLatin1String("left")    ? Qt::LeftButton
                                 : args[3] == QLatin1String("right") ? Qt::RightButton
                                                                     : Qt::NoButton;
  const std::optional<oracle::PlaneMap> plane =
      args.size() == 6 ? DensePlane(args[4], args[5]) : oracle::ScalingPlane();
  if (!points || button == Qt::NoButton || !plane) return 2;
  oracle::ExpectedFigure figure;
  for (int i = 0; i < 3; ++i) figure.SetPoint(i, (*points)[i].x(), (*points)[i].y());
  figure.Click(button, QPoint(args[1].toInt(), args[2].toInt()), *plane);
  for (int i = 0; i < 3; ++i) (*points)[i] = figure.Point(i);
  std::printf("%s\n", qPrintable(FigureText(*points)));
  return 0;
}

int Faults(const QStringList& args) {
  if (args.size() != 3 && args.size() != 4) return 2;
  const std::optional<Found> found = ParseFound(args[0]);
  const std::optional<Points> points = ParseFigure(args[1]);
  const int tolerance = args[2].toInt();
  const int first = args.size() == 4 && args[3] == QLatin1String("1") ? 1 : 0;
  if (!found || !points) return 2;
  QString faults;
  if (found->strays > 0) {
    faults += QStringLiteral(" %1 painted pixels belong to no ring;").arg(found->strays);
  }
  if (found->centres.size() != 3) faults += QStringLiteral(" %1 rings;").arg(found->centres.size());
  for (int i = first; i < 3; ++i) {
    const QPointF point = (*points)[i];
    const bool hit = std::any_of(found->centres.begin(), found->centres.end(),
                                 [&](QPoint at) { return Fits(at, point, tolerance); });
    if (!hit) {
      const QPoint pixel = oracle::ScalingPlane().Pixel(point);
      faults +=
          QStringLiteral(" no ring at point %1 (%2,%3);").arg(i + 1).arg(pixel.x()).arg(pixel.y());
    }
  }
  if (!faults.isEmpty()) {
    std::printf(
        "found rings at %s:%s\n",
        qPrintable(found->centres_text.isEmpty() ? QStringLiteral("none") : found->centres_text),
        qPrintable(faults));
  }
  return 0;
}

int Walk(const QStringList& args) {
  if (args.size() != 2) return 2;
  const std::optional<Found> found = ParseFound(args[0]);
  const std::optional<Points> points = ParseFigure(args[1]);
  if (!found || !points) return 2;
  for (const QPoint at : found->centres) {
    if (Fits(at, (*points)[1], 0) || Fits(at, (*points)[2], 0)) continue;
    oracle::ExpectedFigure figure;
    figure.SetPoint(0, (*points)[0].x(), (*points)[0].y());
    for (int step = 1; step <= kWalkSteps; ++step) {
      figure.Step();
      if (Fits(at, figure.Point(0), 0)) {
        std::printf("%d\n", step);
        return 0;
      }
    }
  }
  return 0;
}

int Pieces(const QStringList& args) {
  if (args.size() != 7) return 2;
  const std::optional<QImage> picture = Picture(args[0]);
  const std::optional<oracle::PlaneMap> plane = DensePlane(args[3], args[4]);
  const std::optional<Points> points = ParseFigure(args[5]);
  if (!picture || !plane || !points) return 2;
  const QRect inner(QPoint(args[1].toInt(), args[2].toInt()), plane->area.size());
  QList<QPoint> centres;
  for (const QPointF& point : *points) centres << plane->Pixel(point);
  const QString faults =
      oracle::ReadPieces(*picture, inner).FaultsAgainst(centres, args[6].toInt());
  if (!faults.isEmpty()) std::printf("%s\n", qPrintable(faults));
  return 0;
}

int Ring(const QStringList& args) {
  if (args.size() != 4) return 2;
  const auto x = Number(args[0]);
  const auto y = Number(args[1]);
  const std::optional<oracle::PlaneMap> plane = DensePlane(args[2], args[3]);
  if (!x || !y || !plane) return 2;
  const QPoint pixel = plane->Pixel({*x, *y});
  std::printf("%d %d %d\n", pixel.x(), pixel.y(), oracle::RingRadius(plane->area.width()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 2; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  int status = 2;
  if (command == QLatin1String("rings")) status = Rings(args);
  if (command == QLatin1String("click")) status = Click(args);
  if (command == QLatin1String("faults")) status = Faults(args);
  if (command == QLatin1String("walk")) status = Walk(args);
  if (command == QLatin1String("pieces")) status = Pieces(args);
  if (command == QLatin1String("ring")) status = Ring(args);
  if (status == 2) std::fprintf(stderr, "surface_oracle: see the head of surface_oracle.cpp\n");
  return status;
}
