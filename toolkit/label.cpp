#include "toolkit/label.h"

#include <QPainter>

#include "toolkit/colours.h"
#include "toolkit/window.h"

namespace toolkit {

Label::Label(Window* parent, const char* name, const QString& caption, const Place& place)
    : QLabel(caption, parent) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(place.ToPixels());
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetCaption(const QString& caption) {
  if (caption != text()) setText(caption);
}

void Label::SetColours(RgbColor back, RgbColor text) {
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(back));
  p.setColor(QPalette::WindowText, ToQColor(text));
  setPalette(p);
  setAutoFillBackground(true);
}

void Label::SetBorder(bool single) {
  border_ = single;
  setContentsMargins(single ? QMargins(1, 1, 1, 1) : QMargins());
  update();
}

void Label::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!border_) return;
  QPainter painter(this);
  painter.setPen(ToQColor(kFrameColour));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace toolkit
