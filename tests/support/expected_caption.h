// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

class QAbstractButton;
class QWidget;

namespace oracle {

// What a label with a one-pixel border shows for `lines`, drawn by Qt's own QPainter::drawText
// with the lines joined by line breaks and shaped as a plain label's are: a widget of the label's
// size, font and colours, on the same screen and so at the same density, grabbed as harness::Shot
// grabs the label.
QImage ExpectedCaption(QWidget* label, const QStringList& lines, Qt::Alignment alignment);

// What `button` shows of its caption on a face of `face`, held down or not: its text drawn by
// QPainter::drawText centred in the button, a pixel down and right while it is held down, in its
// font, shaped, and its ButtonText colour. The face's bevel is left out.
QImage ExpectedButtonCaption(QAbstractButton* button, QColor face);

}  // namespace oracle
