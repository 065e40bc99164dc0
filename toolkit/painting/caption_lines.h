// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QRect>
#include <QRegion>
#include <QStringList>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

namespace toolkit {

// What the lines of a caption are laid out for.
struct CaptionSetting {
  QFont font;   // resolved for the paint device
  int dpi = 0;  // the device's, which QFont's comparison leaves out
  Qt::LayoutDirection direction = Qt::LeftToRight;
  QRect area;  // the text's rectangle
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;

  bool operator==(const CaptionSetting&) const = default;
};

// A caption's lines, placed and drawn exactly as QPainter::drawText places and draws them joined
// by line breaks, with the flags of `alignment` alone. Each line is shaped once and kept while its
// text and the font stay the same, so a clock that changes its time of day every second neither
// shapes nor repaints the date above it.
class CaptionLines {
 public:
  // Lays out `lines` for `setting`. Returns the pixels that may change: the ink of every line
  // that is new, gone, changed or moved, before and after.
  QRegion Set(const QStringList& lines, const CaptionSetting& setting);

  const CaptionSetting& setting() const { return setting_; }

  // Draws the lines that reach into `exposed` with the painter's pen.
  void Draw(QPainter& painter, const QRegion& exposed) const;

 private:
  struct Line {
    QString text;
    bool broken = false;  // ends in a line break
    std::unique_ptr<QTextLayout> layout;
    QRectF outlines;  // round its glyphs, placed at the top left
    QPointF origin;   // where drawText would draw it from
    QRect ink;        // the pixels its glyphs may touch
  };

  std::vector<Line> lines_;
  CaptionSetting setting_;
};

}  // namespace toolkit
