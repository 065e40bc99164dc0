// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/clock/time_format.h"

#include <QList>

namespace toolkit {

namespace {

// A piece of a date-time format: a quoted literal, a run of one pattern letter, or one other
// character.
struct Piece {
  enum Kind { kQuoted, kField, kOther } kind;
  QString text;
};

QList<Piece> Split(const QString& format) {
  QList<Piece> pieces;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    qsizetype end = i + 1;
    Piece::Kind kind = Piece::kOther;
    if (c == u'\'') {
      // Up to the closing quote; a doubled quote inside stands for one.
      while (end < format.size() &&
             (format[end] != u'\'' || (end + 1 < format.size() && format[end + 1] == u'\''))) {
        end += format[end] == u'\'' ? 2 : 1;
      }
      end = qMin(end + 1, format.size());
      kind = Piece::kQuoted;
    } else if (c.isLetter() && c.unicode() < 0x80) {
      while (end < format.size() && format[end] == c) ++end;
      kind = Piece::kField;
    }
    pieces.append({kind, format.mid(i, end - i)});
    i = end;
  }
  return pieces;
}

bool IsSeparator(const Piece& piece) {
  return piece.kind == Piece::kOther && (piece.text[0].isSpace() || piece.text[0] == u',');
}

bool IsSpace(const Piece& piece) {
  return piece.kind == Piece::kOther && piece.text[0].isSpace();
}

bool Encloses(const Piece& open, const Piece& close) {
  static const QString kOpen = QStringLiteral("([\uFF08\uFF3B");
  static const QString kClose = QStringLiteral(")]\uFF09\uFF3D");
  if (open.kind != Piece::kOther || close.kind != Piece::kOther) return false;
  const qsizetype at = kOpen.indexOf(open.text);
  return at >= 0 && kClose[at] == close.text[0];
}

}  // namespace

QString TimeWithSecondsFormat(const QLocale& locale) {
  QList<Piece> pieces = Split(locale.timeFormat(QLocale::LongFormat));
  for (qsizetype i = 0; i < pieces.size();) {
    Piece& piece = pieces[i];
    if (piece.kind == Piece::kField && piece.text[0] == u'B') piece.text = QStringLiteral("AP");
    if (piece.kind != Piece::kField || piece.text[0] != u't') {
      ++i;
      continue;
    }
    pieces.removeAt(i);
    if (i > 0 && i < pieces.size() && Encloses(pieces[i - 1], pieces[i])) {
      pieces.remove(i - 1, 2);
      --i;
    }
  }
  // What the zone leaves at either end, and doubled spaces where it stood, go too.
  while (!pieces.isEmpty() && IsSeparator(pieces.first())) pieces.removeFirst();
  while (!pieces.isEmpty() && IsSeparator(pieces.last())) pieces.removeLast();
  QString format;
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (i > 0 && IsSpace(pieces[i]) && IsSpace(pieces[i - 1])) continue;
    format += pieces[i].text;
  }
  return format;
}

}  // namespace toolkit
