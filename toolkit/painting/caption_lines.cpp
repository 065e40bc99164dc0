// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/painting/caption_lines.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// How wide drawText lays out a line it does not wrap.
constexpr qreal kUnwrappedWidth = 0x01000000;

// One line as drawText lays it out within the whole caption: tabs and carriage returns read as
// spaces, and the line break that ends every line but the last kept, since it takes part in the
// line's height and advance.
std::unique_ptr<QTextLayout> LayOut(const QString& text, bool broken,
                                    const CaptionSetting& setting) {
  QString shaped = text;
  shaped.replace(u'\t', u' ').replace(u'\r', u' ');
  if (broken) shaped += QChar::LineSeparator;
  auto layout = std::make_unique<QTextLayout>(shaped, setting.font);
  QTextOption option(Qt::AlignLeft);  // the line is placed across the area below
  option.setTextDirection(setting.direction);
  layout->setTextOption(option);
  // Keeps the shaped glyphs after each drawing: shaping is what the layout is kept for.
  layout->setCacheEnabled(true);
  layout->beginLayout();
  layout->createLine().setLineWidth(kUnwrappedWidth);
  layout->endLayout();
  return layout;
}

// The pixels glyphs within `outlines` may touch when they are moved by `offset`.
QRect Ink(const QRectF& outlines, const QPointF& offset) {
  if (outlines.isEmpty()) return {};
  // Antialiasing and hinting may reach a pixel past the outlines.
  return outlines.translated(offset).toAlignedRect().adjusted(-2, -2, 2, 2);
}

}  // namespace

CaptionSetting CaptionSetting::Of(const QWidget& widget, const QRect& area,
                                  Qt::Alignment alignment) {
  return {QFont(widget.font(), &widget), widget.logicalDpiY(), widget.layoutDirection(), area,
          alignment};
}

QRegion CaptionLines::Set(const QStringList& texts, const CaptionSetting& setting) {
  // Before the first call the setting's device has no dots per inch, which no device matches.
  const bool same_shaping = setting.font == setting_.font && setting.dpi == setting_.dpi &&
                            setting.direction == setting_.direction;
  const bool same_setting = setting == setting_;
  const QRectF area(setting.area);
  const Qt::Alignment across =
      QStyle::visualAlignment(setting.direction, setting.alignment) & Qt::AlignHorizontal_Mask;
  const qreal leading = QFontMetricsF(setting.font).leading();

  QRegion changed = same_setting ? QRegion() : QRegion(setting.area) + QRegion(setting_.area);
  std::vector<Line> lines(texts.size());
  // As drawText: each line a leading below the one before. Lines past the area's bottom, which
  // drawText leaves out, are drawn where nothing of them shows.
  qreal height = -leading;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Line& line = lines[i];
    Line* before = i < lines_.size() ? &lines_[i] : nullptr;
    line.text = texts[qsizetype(i)];
    line.broken = i + 1 < lines.size();
    if (same_shaping && before && before->SameText(line)) {
      line.layout = std::move(before->layout);
      line.glyphs = std::move(before->glyphs);
      line.outlines = before->outlines;
    } else {
      line.layout = LayOut(line.text, line.broken, setting);
      line.glyphs = GlyphsOf(*line.layout);
      for (const Glyph& glyph : line.glyphs) line.outlines |= glyph.outline;
    }
    QTextLine text_line = line.layout->lineAt(0);
    // On a whole pixel, below the last line's own height, which QTextLine::height() rounds up.
    height = std::ceil(height + leading);
    text_line.setPosition({0, height});
    height += text_line.ascent() + text_line.descent();
  }

  // The whole block placed down the area as drawText places it.
  qreal down = 0;
  if (setting.alignment & Qt::AlignBottom) {
    down = area.height() - height;
  } else if (setting.alignment & Qt::AlignVCenter) {
    down = (area.height() - height) / 2;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Line& line = lines[i];
    const Line* before = i < lines_.size() ? &lines_[i] : nullptr;
    const QTextLine text_line = line.layout->lineAt(0);
    const qreal advance = text_line.horizontalAdvance();
    qreal indent = 0;
    if (across & Qt::AlignRight) {
      indent = area.width() - advance;
    } else if (across & Qt::AlignHCenter) {
      indent = (area.width() - advance) / 2;
    }
    line.origin = {area.x() + indent, area.y() + down};
    line.at = line.origin + QPointF(0, text_line.y());
    line.ink = Ink(line.outlines, line.at);
    if (!before) {
      changed += line.ink;
    } else if (before->at != line.at) {
      changed += line.ink;
      changed += before->ink;
    } else if (!before->SameText(line)) {
      changed += ChangedGlyphs(*before, line);
    }
  }
  for (std::size_t i = lines.size(); i < lines_.size(); ++i) changed += lines_[i].ink;

  lines_ = std::move(lines);
  setting_ = setting;
  return changed;
}

std::vector<CaptionLines::Glyph> CaptionLines::GlyphsOf(const QTextLayout& layout) {
  std::vector<Glyph> glyphs;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
      // Each glyph's own box: a run's bounding rectangle is the line's, which an italic glyph's
      // overhang may leave.
      glyphs.push_back(
          {font, indexes[i], positions[i], font.boundingRect(indexes[i]).translated(positions[i])});
    }
  }
  return glyphs;
}

QRegion CaptionLines::ChangedGlyphs(const Line& before, const Line& after) {
  QRegion changed;
  const std::size_t count = std::max(before.glyphs.size(), after.glyphs.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Glyph* old_glyph = i < before.glyphs.size() ? &before.glyphs[i] : nullptr;
    const Glyph* new_glyph = i < after.glyphs.size() ? &after.glyphs[i] : nullptr;
    if (old_glyph && new_glyph && old_glyph->SameAs(*new_glyph)) continue;
    if (old_glyph) changed += Ink(old_glyph->outline, before.at);
    if (new_glyph) changed += Ink(new_glyph->outline, after.at);
  }
  return changed;
}

void CaptionLines::Draw(QPainter& painter, const QRegion& exposed) const {
  for (const Line& line : lines_) {
    if (exposed.intersects(line.ink)) line.layout->lineAt(0).draw(&painter, line.origin);
  }
}

}  // namespace toolkit
