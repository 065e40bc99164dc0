// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QRawFont>
#include <QRect>
#include <QRegion>
#include <QStringList>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace toolkit {

// What the lines of a caption are laid out for.
struct CaptionSetting {
  QFont font;   // resolved for the paint device
  int dpi = 0;  // the device's, which QFont's comparison leaves out
  Qt::LayoutDirection direction = Qt::LeftToRight;
  QRect area;  // the text's rectangle
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;

  bool operator==(const CaptionSetting&) const = default;

  // What `widget`'s caption is laid out for in `area`: the widget's font, density and direction.
  static CaptionSetting Of(const QWidget& widget, const QRect& area, Qt::Alignment alignment);
};

// A caption's lines, placed and drawn exactly as QPainter::drawText places and draws them joined
// by line breaks, with the flags of `alignment` alone. Each line is laid out once and kept while
// its text and the font stay the same, and a new text repaints only the glyphs that differ, so a
// clock that changes its time of day every second neither lays out nor repaints the date above
// it, nor the hours and minutes of its time.
class CaptionLines {
 public:
  // Lays out `lines` for `setting`. Returns the pixels that may change: the ink, before and
  // after, of every line that is new, gone or moved, and of every glyph that differs in a line
  // that stayed in place.
  QRegion Set(const QStringList& lines, const CaptionSetting& setting);

  const CaptionSetting& setting() const { return setting_; }

  // Draws the lines that reach into `exposed` with the painter's pen.
  void Draw(QPainter& painter, const QRegion& exposed) const;

 private:
  // One glyph as its line's layout places it, with the line at the top left.
  struct Glyph {
    QRawFont font;
    quint32 index = 0;
    QPointF position;
    QRectF outline;  // round its outline

    bool SameAs(const Glyph& other) const {
      return index == other.index && position == other.position && font == other.font;
    }
  };

  struct Line {
    QString text;
    bool broken = false;  // ends in a line break
    std::unique_ptr<QTextLayout> layout;
    std::vector<Glyph> glyphs;
    QRectF outlines;  // round all its glyphs
    QPointF origin;   // where drawText would draw it from
    QPointF at;       // where its glyphs are moved to: the origin and the line's top
    QRect ink;        // the pixels its glyphs may touch

    bool SameText(const Line& other) const { return text == other.text && broken == other.broken; }
  };

  static std::vector<Glyph> GlyphsOf(const QTextLayout& layout);
  // The pixels that change from `before` to `after`, a line placed alike: the ink of each glyph
  // that is new, gone or different.
  static QRegion ChangedGlyphs(const Line& before, const Line& after);

  std::vector<Line> lines_;
  CaptionSetting setting_;
};

}  // namespace toolkit
