#include "toolkit/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "toolkit/colours.h"
#include "toolkit/window.h"

namespace toolkit {

namespace {

constexpr int kBorder = 1;
// Circles beyond this radius in pixels are far larger than any surface; they are not drawn.
constexpr double kLargestRadius = 1 << 20;

int ToButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

int ToShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftKey : 0) |
         (modifiers & Qt::ControlModifier ? kControlKey : 0) |
         (modifiers & Qt::AltModifier ? kAltKey : 0);
}

}  // namespace

PictureBox::PictureBox(Window* parent, const char* name, const Place& place, RgbColor back)
    : QWidget(parent), back_(back) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(place.ToPixels());
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QRect inner = InnerArea();
  image_ = QImage(inner.size(), QImage::Format_RGB32);
  image_.fill(ToQColor(back_));
  // Until Scale is called the units are twips, as for the window itself.
  scale_ = {0.0,
            0.0,
            double(inner.width() * kTwipsPerPixel),
            double(inner.height() * kTwipsPerPixel),
            inner.width(),
            inner.height()};
}

QRect PictureBox::InnerArea() const {
  return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
}

void PictureBox::Scale(float x1, float y1, float x2, float y2) {
  scale_.left = x1;
  scale_.top = y1;
  scale_.right = x2;
  scale_.bottom = y2;
}

void PictureBox::Cls() {
  image_.fill(ToQColor(back_));
  update(InnerArea());
}

void PictureBox::SetBackColour(RgbColor colour) {
  back_ = colour;
  Cls();
}

void PictureBox::Circle(float x, float y, float radius) {
  Circle(x, y, radius, kBlack);
}

void PictureBox::Circle(float x, float y, float radius, RgbColor colour) {
  const double cx = std::floor(scale_.ToPixelX(x));
  const double cy = std::floor(scale_.ToPixelY(y));
  // 2r + 1 pixels across on the centre pixel comes closest to a diameter of 2 * radius.
  const double r = std::max(0.0, std::round(std::fabs(scale_.RadiusToPixels(radius)) - 0.5));
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || r > kLargestRadius) return;
  if (cx + r < 0 || cy + r < 0 || cx - r >= image_.width() || cy - r >= image_.height()) return;

  const QRect bounds(int(cx - r), int(cy - r), int(2 * r), int(2 * r));
  QPainter painter(&image_);
  painter.setPen(ToQColor(colour));
  if (fill_style_ == FillStyle::Solid) {
    painter.setBrush(ToQColor(fill_colour_));
  }
  painter.drawEllipse(bounds);
  update(bounds.adjusted(0, 0, 1, 1).translated(kBorder, kBorder));
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect inner = InnerArea();
  const QRect source = event->rect().translated(-inner.topLeft()) & image_.rect();
  painter.drawImage(inner.topLeft() + source.topLeft(), image_, source);
  if (inner.contains(event->rect())) return;
  painter.setPen(ToQColor(kFrameColour));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const int button = ToButtonCode(event->button());
  if (button == 0) return;
  // The pointer stands in the middle of the pixel it is on.
  const QPointF at = event->position() - InnerArea().topLeft() + QPointF(0.5, 0.5);
  emit MouseDown(button, ToShiftState(event->modifiers()), float(scale_.ToUserX(at.x())),
                 float(scale_.ToUserY(at.y())));
}

}  // namespace toolkit
