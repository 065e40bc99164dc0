// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/ring_pieces.h"

#include <QStringList>
#include <cmath>
#include <vector>

#include "tests/support/ring_reader.h"

namespace oracle {

namespace {

QString Span(const QRect& r) {
  // Both ends are inclusive: a piece 21 pixels wide starting at 10 reads 10..30.
  return QStringLiteral("%1..%2,%3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

}  // namespace

PieceReading ReadPieces(const QImage& picture, const QRect& inner) {
  PieceReading reading;
  // Kept because FaultsAgainst works out the expected ring size from it.
  reading.inner_width = inner.width();
  // Pixels beyond the picture read as transparent black: neither ink nor back colour.
  const QImage area = picture.convertToFormat(QImage::Format_ARGB32).copy(inner);
  const int width = area.width();
  const int height = area.height();
  std::vector<bool> ink(std::size_t(width) * height, false);
  const auto index = [&](QPoint at) { return std::size_t(at.y()) * width + at.x(); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const QRgb seen = area.pixel(x, y);
      // Colours must match exactly, so a blended edge pixel counts among the others and never
      // joins a piece.
      if (seen == kInk.rgb()) {
        ink[index({x, y})] = true;
      } else if (seen != kSurfaceBack.rgb()) {
        ++reading.others;
      }
    }
  }
  const QRect all(0, 0, width, height);
  // Kept apart from ink, which must stay unchanged for the hollow test below.
  std::vector<bool> taken(ink.size(), false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The scan meets each piece at its topmost row first, which gives the pieces their order.
      if (!ink[index({x, y})] || taken[index({x, y})]) continue;
      QRect bounds(x, y, 1, 1);
      std::vector<QPoint> pending{{x, y}};
      // Pixels are marked when queued, not when popped, so none is queued twice.
      taken[index({x, y})] = true;
      while (!pending.empty()) {
        const QPoint at = pending.back();
        pending.pop_back();
        bounds |= QRect(at, QSize(1, 1));
        // Diagonal neighbours count, so a thin outline that steps diagonally stays one piece.
        // Rings that touch or cross merge into one as well.
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const QPoint next = at + QPoint(dx, dy);
            // The bounds test must come first, since index is only valid inside the area.
            if (all.contains(next) && ink[index(next)] && !taken[index(next)]) {
              taken[index(next)] = true;
              pending.push_back(next);
            }
          }
        }
      }
      // The middle is checked against all ink, not just this piece's, so a separate dot at a
      // ring's centre makes the ring count as filled.
      reading.pieces << InkPiece{bounds, !ink[index(bounds.center())]};
    }
  }
  return reading;
}

QString PieceReading::FaultsAgainst(const QList<QPoint>& centres, int tolerance) const {
  QStringList faults;
  if (others > 0) faults << QStringLiteral("%1 pixels neither ink nor the back colour").arg(others);
  // A radius of 10 would call for pieces 21 pixels square.
  const int radius = RingRadius(inner_width);
  const QSize wanted(2 * radius + 1, 2 * radius + 1);
  for (int i = 0; i < centres.size(); ++i) {
    const QPoint centre = centres[i];
    const InkPiece* hit = nullptr;
    for (const InkPiece& piece : pieces) {
      const QRect& b = piece.bounds;
      // Halves are kept: bounds 10..31 have their middle at 20.5, which a tolerance of 0 rejects
      // for centre 20 and a tolerance of 1 accepts.
      if (std::abs((b.left() + b.right()) / 2.0 - centre.x()) <= tolerance &&
          std::abs((b.top() + b.bottom()) / 2.0 - centre.y()) <= tolerance) {
        // The search goes on, so the last piece in range is the one judged.
        hit = &piece;
      }
    }
    if (hit == nullptr) {
      faults << QStringLiteral("no ring round point %1 (%2,%3)")
                    .arg(i + 1)
                    .arg(centre.x())
                    .arg(centre.y());
      continue;
    }
    // The tolerance covers position only; the size must match exactly.
    if (hit->bounds.size() != wanted) {
      faults << QStringLiteral("ring %1 is %2x%3, not %4x%4")
                    .arg(i + 1)
                    .arg(hit->bounds.width())
                    .arg(hit->bounds.height())
                    .arg(wanted.width());
    }
    if (!hit->hollow) faults << QStringLiteral("ring %1 is filled").arg(i + 1);
  }
  // Catches stray ink near no centre. Two equal centres would both find the same piece and then
  // fail here with 1 piece against 2, so centres should be passed without repeats.
  if (pieces.size() != centres.size()) {
    faults << QStringLiteral("%1 pieces of ink, not %2").arg(pieces.size()).arg(centres.size());
  }
  if (faults.isEmpty()) return {};
  QStringList spans;
  // At most eight spans are listed, which keeps the message short when the ink is badly broken up.
  for (int i = 0; i < pieces.size() && i < 8; ++i) spans << Span(pieces[i].bounds);
  return QStringLiteral("%1; pieces at %2")
      .arg(faults.join(QStringLiteral("; ")),
           spans.isEmpty() ? QStringLiteral("none") : spans.join(' '));
}

}  // namespace oracle
