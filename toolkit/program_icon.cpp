#include "toolkit/program_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <iterator>

namespace toolkit {

namespace {

// The pictures embedded at build time, rendered from the installed SVG as raw premultiplied RGBA
// rows, :/program_icon/SIDE.rgba: read without a decoder, so that no image plugin is loaded.
constexpr int kSidesUpFront[] = {ZUMEL_ICON_SIDES_UP_FRONT};
constexpr int kLargestSide = ZUMEL_ICON_SIDE_LARGEST;

QImage Picture(int side) {
  const QByteArray pixels =
      QResource(QStringLiteral(":/program_icon/%1.rgba").arg(side)).uncompressedData();
  if (pixels.size() != qsizetype(side) * side * 4) return {};
  // A copy in the format the window system takes, since `pixels` goes at the end of the scope.
  return QImage(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                QImage::Format_RGBA8888_Premultiplied)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class EmbeddedIconEngine : public QIconEngine {
 public:
  // The picture rendered at the size asked for when there is one, else the largest scaled down;
  // centred in `size` when that is not square.
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    const bool rendered = std::find(std::begin(kSidesUpFront), std::end(kSidesUpFront), side) !=
                          std::end(kSidesUpFront);
    QImage picture = Picture(rendered ? side : kLargestSide);
    if (picture.width() != side) {
      picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawImage((size.width() - side) / 2, (size.height() - side) / 2, picture);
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

}  // namespace toolkit
