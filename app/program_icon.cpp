// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "app/program_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <iterator>

namespace app {

namespace {

// The pictures embedded at build time, rendered from the installed SVG as raw premultiplied RGBA
// rows, :/program_icon/SIDE.rgba: drawn without a decoder, so that no image plugin is loaded.
constexpr int kSidesUpFront[] = {ZUMEL_ICON_SIDES_UP_FRONT};
constexpr int kLargestSide = ZUMEL_ICON_SIDE_LARGEST;

// A picture's pixels, read in place where the resources are stored uncompressed.
QByteArray Pixels(int side) {
  return QResource(QStringLiteral(":/program_icon/%1.rgba").arg(side)).uncompressedData();
}

class EmbeddedIconEngine : public QIconEngine {
 public:
  // The picture rendered at the size asked for when there is one, else the largest scaled;
  // centred in `size` when that is not square.
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    const bool rendered = std::find(std::begin(kSidesUpFront), std::end(kSidesUpFront), side) !=
                          std::end(kSidesUpFront);
    const int source_side = rendered ? side : kLargestSide;
    const QByteArray pixels = Pixels(source_side);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    if (pixels.size() != qsizetype(source_side) * source_side * 4) return pixmap;
    const QImage picture(reinterpret_cast<const uchar*>(pixels.constData()), source_side,
                         source_side, QImage::Format_RGBA8888_Premultiplied);
    QPainter painter(&pixmap);
    const QPoint corner((size.width() - side) / 2, (size.height() - side) / 2);
    painter.drawImage(corner, rendered ? picture
                                       : picture.scaled(side, side, Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation));
    return pixmap;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect.topLeft(), pixmap(rect.size(), mode, state));
  }

  // The sizes a window system is handed up front; any other is made when asked. Leaving out
  // the larger ones keeps start-up from making pictures no task bar shows.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int side : kSidesUpFront) sizes.append(QSize(side, side));
    return sizes;
  }

  QIconEngine* clone() const override { return new EmbeddedIconEngine; }
};

}  // namespace

QIcon ProgramIcon() {
  return QIcon(new EmbeddedIconEngine);  // the icon owns its engine
}

}  // namespace app
