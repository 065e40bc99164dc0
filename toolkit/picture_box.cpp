#include "toolkit/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "toolkit/accessibility.h"
#include "toolkit/colours.h"
#include "toolkit/focus_frame.h"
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
  // Drawing is made at the screen's resolution, so that on a dense screen an outline is still one
  // device pixel wide and sharp.
  device_ratio_ = devicePixelRatioF();
  const QRect inner = InnerArea();
  // The scale's pixels are the stored image's: device pixels.
  const QSize device_size = ToDevice(inner).size();
  // Until Scale is called the units are twips, as for the window itself.
  scale_ = {0.0,
            0.0,
            double(inner.width() * kTwipsPerPixel),
            double(inner.height() * kTwipsPerPixel),
            device_size.width(),
            device_size.height()};
}

void PictureBox::EnsureImage() {
  // A surface that never draws never holds an image; one that does keeps it until it is deleted.
  if (!image_.isNull()) return;
  image_ = QImage(scale_.width, scale_.height, QImage::Format_RGB32);
  image_.fill(ToQColor(back_));
}

QRect PictureBox::ToDevice(const QRect& area) const {
  return QRectF(QPointF(area.topLeft()) * device_ratio_, QSizeF(area.size()) * device_ratio_)
      .toAlignedRect();
}

QRect PictureBox::FromDevice(const QRect& area) const {
  return QRectF(QPointF(area.topLeft()) / device_ratio_, QSizeF(area.size()) / device_ratio_)
      .toAlignedRect();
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
  if (!image_.isNull()) image_.fill(ToQColor(back_));
  update(InnerArea());

  drawn_.Clear(back_);
  NotifyDescriptionChanged(this);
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
  // The radius is checked as given: std::max turns a NaN into 0.
  if (!std::isfinite(radius) || !std::isfinite(cx) || !std::isfinite(cy) || r > kLargestRadius) {
    return;
  }
  if (cx + r < 0 || cy + r < 0 || cx - r >= scale_.width || cy - r >= scale_.height) return;

  drawn_.AddCircle(x, y, radius, colour,
                   fill_style_ == FillStyle::Solid ? std::optional(fill_colour_) : std::nullopt);
  NotifyDescriptionChanged(this);

  const QRect bounds(int(cx - r), int(cy - r), int(2 * r), int(2 * r));
  EnsureImage();
  QPainter painter(&image_);
  painter.setPen(ToQColor(colour));
  if (fill_style_ == FillStyle::Solid) {
    painter.setBrush(ToQColor(fill_colour_));
  }
  painter.drawEllipse(bounds);
  update(FromDevice(bounds.adjusted(0, 0, 1, 1)).translated(kBorder, kBorder));
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect inner = InnerArea();
  const QRect target = event->rect() & inner;
  if (image_.isNull()) {
    painter.fillRect(target, ToQColor(back_));
  } else {
    // One image pixel to one device pixel: no scaling, so no blur.
    painter.drawImage(target, image_, ToDevice(target.translated(-inner.topLeft())));
  }
  if (inner.contains(event->rect())) return;
  // Filled rather than stroked, so that on a denser screen the frame still covers exactly the
  // border and nothing of the inner area.
  painter.setClipRegion(QRegion(rect()).subtracted(inner));
  painter.fillRect(rect(), ToQColor(kFrameColour));
  // Focus shows on the frame alone: the inner area keeps the colours drawn on it.
  if (hasFocus()) DrawFocusFrame(painter, rect());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const int button = ToButtonCode(event->button());
  if (button == 0) return;
  // The pointer stands in the middle of the pixel it is on.
  const QPointF at =
      (event->position() - InnerArea().topLeft()) * device_ratio_ + QPointF(0.5, 0.5);
  emit MouseDown(button, ToShiftState(event->modifiers()), float(scale_.ToUserX(at.x())),
                 float(scale_.ToUserY(at.y())));
}

}  // namespace toolkit
