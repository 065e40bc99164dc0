#include "tests/stress/stress_support.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include "tests/widget/scaling_window_harness.h"

namespace stress {

namespace {

// The surface spans -20..20 user units on both axes, y upward.
constexpr double kSpan = 40.0;
// A ring 0.2 units in radius is 2 * 0.2 * 271 / 40 = 2.7 pixels across, drawn as 3: its centre
// pixel with one pixel of ink on each side.
constexpr int kArm = 1;
constexpr QPoint kArms[] = {{-kArm, 0}, {kArm, 0}, {0, -kArm}, {0, kArm}};

int Width() {
  return harness::kInnerSize.width();
}
int Height() {
  return harness::kInnerSize.height();
}

// The coordinate as the plot hands it to the surface: in single precision, if it has one.
std::optional<double> Single(const LooseValue& value) {
  const double v = value.ToDouble();
  if (!std::isfinite(v) || std::fabs(v) > double(FLT_MAX)) return std::nullopt;
  return double(float(v));
}

QString Name(QPoint p) {
  return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

QString Number(const LooseValue& value) {
  return QString::number(value.ToDouble(), 'g', 17);
}

QtMessageHandler forward_messages = nullptr;

QStringList& Warnings() {
  static QStringList warnings;
  return warnings;
}

void CollectWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (type == QtWarningMsg || type == QtCriticalMsg) Warnings() << message;
  if (forward_messages) forward_messages(type, context, message);
}

}  // namespace

std::optional<QPoint> RingCentre(const LooseValue& x, const LooseValue& y) {
  const std::optional<double> sx = Single(x);
  const std::optional<double> sy = Single(y);
  if (!sx || !sy) return std::nullopt;
  const double px = std::floor((*sx + kSpan / 2) * Width() / kSpan);
  const double py = std::floor((kSpan / 2 - *sy) * Height() / kSpan);
  if (px < -kArm || py < -kArm || px >= Width() + kArm || py >= Height() + kArm) {
    return std::nullopt;
  }
  return QPoint(int(px), int(py));
}

QList<QPoint> RingCentres(const Figure& figure) {
  QList<QPoint> centres;
  for (const auto& [x, y] :
       {std::pair(&figure.Pt1X, &figure.Pt1Y), std::pair(&figure.Pt2X, &figure.Pt2Y),
        std::pair(&figure.Pt3X, &figure.Pt3Y)}) {
    if (const std::optional<QPoint> centre = RingCentre(*x, *y)) centres << *centre;
  }
  return centres;
}

QString SurfaceMismatch(const QImage& surface_shot, const QList<QPoint>& centres) {
  const QImage shot = surface_shot.convertToFormat(QImage::Format_RGB32);
  if (shot.width() != Width() + 2 || shot.height() != Height() + 2) {
    return QStringLiteral("surface is %1 x %2").arg(shot.width()).arg(shot.height());
  }
  std::vector<bool> ink(std::size_t(Width()) * Height(), false);
  for (const QPoint centre : centres) {
    for (const QPoint arm : kArms) {
      const QPoint at = centre + arm;
      if (at.x() >= 0 && at.y() >= 0 && at.x() < Width() && at.y() < Height()) {
        ink[std::size_t(at.y()) * Width() + at.x()] = true;
      }
    }
  }
  const QRgb ink_colour = harness::kInk.rgb();
  const QRgb back_colour = harness::kSurfaceBack.rgb();
  QStringList faults;
  int fault_count = 0;
  for (int y = 0; y < Height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y + 1)) + 1;
    for (int x = 0; x < Width(); ++x) {
      const QRgb seen = line[x];
      const bool wanted_ink = ink[std::size_t(y) * Width() + x];
      if (seen == (wanted_ink ? ink_colour : back_colour)) continue;
      if (++fault_count > 6) continue;
      const QPoint at(x, y);
      if (wanted_ink) {
        faults << QStringLiteral("no ink at %1").arg(Name(at));
      } else if (seen == ink_colour) {
        faults << QStringLiteral("stray ink at %1").arg(Name(at));
      } else {
        faults << QStringLiteral("%1 at %2").arg(QColor(seen).name(), Name(at));
      }
    }
  }
  if (fault_count == 0) return {};
  QStringList wanted;
  for (const QPoint centre : centres) wanted << Name(centre);
  return QStringLiteral("%1 wrong pixels (%2%3); rings wanted at [%4]")
      .arg(fault_count)
      .arg(faults.join(QStringLiteral(", ")), fault_count > 6 ? QStringLiteral(", ...") : "")
      .arg(wanted.join(QStringLiteral(" ")));
}

bool RingsSeparate(const QList<QPoint>& centres) {
  for (int i = 0; i < centres.size(); ++i) {
    const QPoint a = centres[i];
    // A ring on the edge loses an arm, and the finder sees only whole rings.
    if (a.x() < kArm || a.y() < kArm || a.x() >= Width() - kArm || a.y() >= Height() - kArm) {
      return false;
    }
    for (int j = 0; j < i; ++j) {
      // Two rings whose arms lie next to one pixel can make it look like a third ring's centre.
      const int apart = (a - centres[j]).manhattanLength();
      if (apart != 0 && apart <= 4 * kArm) return false;
    }
  }
  return true;
}

void WatchWarnings() {
  if (!forward_messages) forward_messages = qInstallMessageHandler(CollectWarning);
}

QStringList TakeWarnings() {
  return std::exchange(Warnings(), {});
}

long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  static const QRegularExpression kLine(QStringLiteral("^VmRSS:\\s*(\\d+)\\s*kB"),
                                        QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = kLine.match(QString::fromLatin1(status.readAll()));
  return match.hasMatch() ? match.captured(1).toLong() : 0;
}

bool SameNumber(const LooseValue& a, const LooseValue& b) {
  const double x = a.ToDouble();
  const double y = b.ToDouble();
  return x == y || (std::isnan(x) && std::isnan(y));
}

bool SameFigure(const Figure& a, const Figure& b) {
  return SameNumber(a.Pt1X, b.Pt1X) && SameNumber(a.Pt1Y, b.Pt1Y) && SameNumber(a.Pt2X, b.Pt2X) &&
         SameNumber(a.Pt2Y, b.Pt2Y) && SameNumber(a.Pt3X, b.Pt3X) && SameNumber(a.Pt3Y, b.Pt3Y) &&
         SameNumber(a.TickInterval, b.TickInterval) && SameNumber(a.ZoomFactor, b.ZoomFactor);
}

QString Describe(const Figure& figure) {
  return QStringLiteral("(%1, %2) (%3, %4) (%5, %6), period %7, factor %8")
      .arg(Number(figure.Pt1X), Number(figure.Pt1Y), Number(figure.Pt2X), Number(figure.Pt2Y),
           Number(figure.Pt3X), Number(figure.Pt3Y), Number(figure.TickInterval),
           figure.ZoomFactor.kind() == LooseValue::Kind::Empty ? QStringLiteral("none")
                                                               : Number(figure.ZoomFactor));
}

}  // namespace stress
