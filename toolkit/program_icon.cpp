#include "toolkit/program_icon.h"

#include <QIconEngine>
#include <QPainter>

namespace toolkit {

namespace {

class DiscsIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    // The SVG's 128 x 128 view box, fitted into `rect`.
    const qreal side = std::min(rect.width(), rect.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.center() - QPointF(side, side) / 2 + QPointF(0.5, 0.5));
    painter->scale(side / 128, side / 128);
    painter->setPen(QPen(QColor(0x20, 0x20, 0x20, 153), 2));
    struct Disc {
      QPointF centre;
      QColor fill;
    };
    for (const Disc& disc : {Disc{{64, 44}, QColor(0xe0, 0x20, 0x20, 204)},
                             Disc{{42, 82}, QColor(0x20, 0xb0, 0x20, 204)},
                             Disc{{86, 82}, QColor(0x20, 0x50, 0xe0, 204)}}) {
      painter->setBrush(disc.fill);
      painter->drawEllipse(disc.centre, 34, 34);
    }
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, pixmap.rect(), mode, state);
    return pixmap;
  }

  // The sizes a window system is handed up front; any other is drawn when asked. Leaving out
  // the larger ones keeps start-up from painting pictures no task bar shows.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}};
  }

  QIconEngine* clone() const override { return new DiscsIconEngine; }
};

}  // namespace

QIcon ProgramIcon() {
  return QIcon(new DiscsIconEngine);  // the icon owns its engine
}

}  // namespace toolkit
