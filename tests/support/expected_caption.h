// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QStringList>

class QWidget;

namespace oracle {

// What a label with a one-pixel border shows for `lines`, drawn by Qt's own QPainter::drawText
// with the lines joined by line breaks and shaped as a plain label's are: a widget of the label's
// size, font and colours, on the same screen and so at the same density, grabbed as harness::Shot
// grabs the label.
QImage ExpectedCaption(QWidget* label, const QStringList& lines, Qt::Alignment alignment);

}  // namespace oracle
