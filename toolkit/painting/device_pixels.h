// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QTransform>

class QWidget;

namespace toolkit {

// Device pixels in a line one pixel wide at `ratio` device pixels per pixel: a whole number, at
// least one, so that the line is equally thick on every side and keeps its exact colour.
int LineWidth(qreal ratio);

// The device pixels an aliased fill of `area` covers through `to_device`. Each edge goes to the
// nearest pixel boundary, halves up, as Qt's raster fills put them, so that areas which meet in
// logical pixels also meet on the device, with no gap and no overlap, at any ratio.
QRect DevicePixels(const QTransform& to_device, const QRect& area);

// Where `widget`'s own coordinates fall on its window's device pixels at `ratio`.
QTransform WidgetToDevice(const QWidget* widget, qreal ratio);

}  // namespace toolkit
