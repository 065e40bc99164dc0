#include "toolkit/focus_frame.h"

#include <QBrush>
#include <QPainter>

namespace toolkit {

void DrawFocusFrame(QPainter& painter, const QRect& area) {
  // A checkerboard brush paints every other pixel and leaves the rest alone.
  const QBrush dots(Qt::black, Qt::Dense4Pattern);
  painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), dots);
  painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), dots);
  painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), dots);
  painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), dots);
}

}  // namespace toolkit
