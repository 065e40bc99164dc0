// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/ring_reader.h"

#include <QRect>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "tests/support/plane.h"

namespace oracle {

namespace {

// Reads rings out of a picture of the surface and compares pixels with the rings a test expects.
// ReadSurface crops the inner area, looks for ring centres, then lists painted pixels that no ring
// explains. MismatchWith goes the other way, from expected centres to the pixels they need. Both
// rely on a PixelSet built by ArmsOf, where the arms of overlapping rings simply merge.
constexpr QPoint kArms[] = {{-kRingArm, 0}, {kRingArm, 0}, {0, -kRingArm}, {0, kRingArm}};

// Row first, then column: the order in which ReadSurface scans, so an Ordered list can be compared
// with `rings` directly.
bool Before(QPoint a, QPoint b) {
  return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

QString Name(QPoint p) {
  return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// One flag per inner-area pixel.
class PixelSet {
 public:
  PixelSet() : flags_(std::size_t(kInnerSize.width()) * kInnerSize.height(), false) {}
  void Add(QPoint at) {
    // A cut ring has arms outside. For centre (-1, 5) the arm (0, 5) is kept and (-2, 5) dropped;
    // unchecked, Index would map the latter to the end of row 4.
    if (QRect(QPoint(), kInnerSize).contains(at)) flags_[Index(at)] = true;
  }
  // Does no range check, so `at` must lie in the inner area, as it does in both scanning loops.
  bool Has(QPoint at) const { return flags_[Index(at)]; }

 private:
  static std::size_t Index(QPoint at) { return std::size_t(at.y()) * kInnerSize.width() + at.x(); }
  std::vector<bool> flags_;
};

PixelSet ArmsOf(const QList<QPoint>& centres) {
  PixelSet arms;
  for (const QPoint centre : centres) {
    for (const QPoint arm : kArms) arms.Add(centre + arm);
  }
  return arms;
}

}  // namespace

int RingRadius(int inner_width) {
  // The cast cuts rather than rounds: 271 gives 1.355 and so 1, 542 gives 2.71 and so 2.
  return int(0.2 * inner_width / 40);
}

bool RingWhole(QPoint centre) {
  return QRect(QPoint(), kInnerSize)
      .adjusted(kRingArm, kRingArm, -kRingArm, -kRingArm)
      .contains(centre);
}

SurfaceReading ReadSurface(const QImage& picture, QPoint inner_origin) {
  SurfaceReading reading;
  // Convert before cropping: in a format without alpha, the fill beyond the picture would read as
  // opaque black, which is the ink colour.
  reading.inner =
      picture.convertToFormat(QImage::Format_ARGB32).copy(QRect(inner_origin, kInnerSize));
  const QRgb back = kSurfaceBack.rgb();
  const QRgb ink = kInk.rgb();
  const auto pixel = [&](QPoint at) { return reading.inner.pixel(at); };
  // The margin keeps every `at + arm` inside the image.
  for (int y = kRingArm; y < kInnerSize.height() - kRingArm; ++y) {
    for (int x = kRingArm; x < kInnerSize.width() - kRingArm; ++x) {
      const QPoint at(x, y);
      if (pixel(at) != back) continue;
      if (std::all_of(std::begin(kArms), std::end(kArms),
                      [&](QPoint arm) { return pixel(at + arm) == ink; })) {
        reading.rings << at;
      }
    }
  }
  // Strays need a second pass, because a ring's upper arm is scanned before its centre is found.
  const PixelSet arms = ArmsOf(reading.rings);
  for (int y = 0; y < kInnerSize.height(); ++y) {
    for (int x = 0; x < kInnerSize.width(); ++x) {
      const QPoint at(x, y);
      if (!arms.Has(at) && pixel(at) != back) reading.strays << at;
    }
  }
  return reading;
}

QString SurfaceReading::MismatchWith(const QList<QPoint>& centres) const {
  const PixelSet wanted = ArmsOf(centres);
  const QRgb ink = kInk.rgb();
  const QRgb back = kSurfaceBack.rgb();
  constexpr int kListed = 6;
  QStringList faults;
  int fault_count = 0;
  for (int y = 0; y < kInnerSize.height(); ++y) {
    for (int x = 0; x < kInnerSize.width(); ++x) {
      const QPoint at(x, y);
      const QRgb seen = inner.pixel(at);
      const bool wanted_ink = wanted.Has(at);
      if (seen == (wanted_ink ? ink : back)) continue;
      // Counting goes on after the list is full, so the message gives the true total.
      if (++fault_count > kListed) continue;
      if (wanted_ink) {
        faults << QStringLiteral("no ink at %1").arg(Name(at));
      } else if (seen == ink) {
        faults << QStringLiteral("stray ink at %1").arg(Name(at));
      } else {
        // The name includes alpha, which sets pixels from beyond the picture apart from ink.
        faults << QStringLiteral("%1 at %2")
                      .arg(QColor::fromRgba(seen).name(QColor::HexArgb), Name(at));
      }
    }
  }
  if (fault_count == 0) return {};
  QStringList listed;
  for (const QPoint centre : centres) listed << Name(centre);
  return QStringLiteral("%1 wrong pixels (%2%3); rings wanted at [%4]")
      .arg(fault_count)
      .arg(faults.join(QStringLiteral(", ")), fault_count > kListed ? QStringLiteral(", ...") : "")
      .arg(listed.join(QStringLiteral(" ")));
}

QList<QPoint> Ordered(QList<QPoint> points) {
  std::sort(points.begin(), points.end(), Before);
  // std::unique drops only neighbouring repeats, so the sort must come first.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

bool RingsSeparate(const QList<QPoint>& centres) {
  for (int i = 0; i < centres.size(); ++i) {
    if (!RingWhole(centres[i])) return false;
    for (int j = 0; j < i; ++j) {
      // Two rings whose arms lie next to one pixel can make it look like a third ring's centre.
      const int apart = (centres[i] - centres[j]).manhattanLength();
      // With an arm of 1, centres 4 apart fail and 5 apart pass; distance 0 is one shared ring.
      if (apart != 0 && apart <= 4 * kRingArm) return false;
    }
  }
  return true;
}

}  // namespace oracle
