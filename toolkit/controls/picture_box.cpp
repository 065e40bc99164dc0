// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/controls/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "toolkit/controls/window.h"
#include "toolkit/painting/colours.h"
#include "toolkit/painting/device_pixels.h"
#include "toolkit/painting/focus_frame.h"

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

// The image pixels a circle drawn in `bounds` can touch: its outline's pen covers one pixel beyond
// the bounds' right and bottom edges.
QRect Reach(const QRect& bounds) {
  return bounds.adjusted(0, 0, 1, 1);
}

int ToShiftState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftKey : 0) |
         (modifiers & Qt::ControlModifier ? kControlKey : 0) |
         (modifiers & Qt::AltModifier ? kAltKey : 0);
}

}  // namespace

PictureBoxWidget::PictureBoxWidget(Window* parent, const char* name, const Place& place,
                                   RgbColor back)
    : QWidget(parent), back_(back) {
  setObjectName(QString::fromLatin1(name));
  setGeometry(place.ToPixels());
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Until Scale is called the units are twips, as for the window itself.
  scale_.right = double((width() - 2 * kBorder) * kTwipsPerPixel);
  scale_.bottom = double((height() - 2 * kBorder) * kTwipsPerPixel);
  // Drawing is made at the device's resolution, so that on a dense screen an outline is still
  // one device pixel wide and sharp.
  device_ratio_ = 0;  // matches no screen
  MatchDevice();
}

QRect PictureBoxWidget::InnerPixels(qreal ratio) const {
  const int frame = LineWidth(ratio);
  return DevicePixels(WidgetToDevice(this, ratio), rect()).adjusted(frame, frame, -frame, -frame);
}

void PictureBoxWidget::MatchDevice() {
  MatchRatio(devicePixelRatioF());
}

void PictureBoxWidget::MatchRatio(qreal ratio) {
  const QSize size = InnerPixels(ratio).size().expandedTo(QSize(1, 1));
  if (ratio == device_ratio_ && size == QSize(scale_.width, scale_.height)) return;
  device_ratio_ = ratio;
  scale_.width = size.width();
  scale_.height = size.height();
  update();
  if (image_.isNull()) return;
  // Drawn afresh at the next paint rather than resampled: outlines stay one device pixel in their
  // exact colours.
  image_ = QImage();
  EnsureImage();
  to_clear_ = QRegion();
  painted_ = QRegion();
  unpainted_from_ = 0;
}

void PictureBoxWidget::EnsureImage() {
  // A surface that never draws never holds an image; one that does keeps it until it is deleted.
  if (!image_.isNull()) return;
  image_ = QImage(scale_.width, scale_.height, QImage::Format_RGB32);
  image_.fill(ToQColor(back_));
}

void PictureBoxWidget::Scale(float x1, float y1, float x2, float y2) {
  scale_.left = x1;
  scale_.top = y1;
  scale_.right = x2;
  scale_.bottom = y2;
}

void PictureBoxWidget::Cls() {
  // Only what was drawn since the image was last all its back colour is cleared and shown again:
  // a step of an animation clears a few small rings, not the whole surface. Circles not yet in
  // the image are simply never drawn; their places are already due for a repaint.
  to_clear_ += painted_;
  ShowImageArea(painted_);
  ForgetDrawing();
}

void PictureBoxWidget::SetBackColour(RgbColor colour) {
  back_ = colour;
  if (!image_.isNull()) image_.fill(ToQColor(back_));
  to_clear_ = QRegion();
  update();
  ForgetDrawing();
}

void PictureBoxWidget::ForgetDrawing() {
  painted_ = QRegion();
  plotted_.clear();  // keeps its capacity, so replotting allocates nothing
  unpainted_from_ = 0;
  drawn_.Clear(back_);
  announcer_->Changed(this);
}

void PictureBoxWidget::ShowImageArea(const QRegion& area) {
  const QTransform to_widget = WidgetToDevice(this, device_ratio_).inverted();
  const QPoint inner = InnerPixels(device_ratio_).topLeft();
  for (const QRect& part : area) {
    update(to_widget.mapRect(QRectF(part.translated(inner))).toAlignedRect());
  }
}

void PictureBoxWidget::Circle(float x, float y, float radius) {
  Circle(x, y, radius, kBlack);
}

void PictureBoxWidget::Circle(float x, float y, float radius, RgbColor colour) {
  MatchDevice();
  const PlacedCircle circle{
      scale_, x,      y,
      radius, colour, fill_style_ == FillStyle::Solid ? std::optional(fill_colour_) : std::nullopt};
  const std::optional<QRect> bounds = Bounds(circle);
  if (!bounds) return;

  drawn_.AddCircle(x, y, radius, colour, circle.fill);
  announcer_->Changed(this);

  plotted_.push_back(circle);
  EnsureImage();
  ShowImageArea(Reach(*bounds));
}

std::optional<QRect> PictureBoxWidget::Bounds(const PlacedCircle& circle) const {
  SurfaceScale units = circle.units;
  units.width = scale_.width;
  units.height = scale_.height;
  const double cx = std::floor(units.ToPixelX(circle.x));
  const double cy = std::floor(units.ToPixelY(circle.y));
  // 2r + 1 pixels across on the centre pixel comes closest to a diameter of 2 * radius.
  const double r = std::max(0.0, std::round(std::fabs(units.RadiusToPixels(circle.radius)) - 0.5));
  // The radius is checked as given: std::max turns a NaN into 0.
  if (!std::isfinite(circle.radius) || !std::isfinite(cx) || !std::isfinite(cy) ||
      r > kLargestRadius) {
    return std::nullopt;
  }
  if (cx + r < 0 || cy + r < 0 || cx - r >= units.width || cy - r >= units.height) {
    return std::nullopt;
  }
  return QRect(int(cx - r), int(cy - r), int(2 * r), int(2 * r));
}

void PictureBoxWidget::PaintPending() {
  if (image_.isNull() || (to_clear_.isEmpty() && unpainted_from_ == plotted_.size())) return;
  QPainter painter(&image_);
  for (const QRect& area : to_clear_) painter.fillRect(area, ToQColor(back_));
  to_clear_ = QRegion();
  for (; unpainted_from_ < plotted_.size(); ++unpainted_from_) {
    const PlacedCircle& circle = plotted_[unpainted_from_];
    const std::optional<QRect> bounds = Bounds(circle);
    if (!bounds) continue;
    painter.setPen(ToQColor(circle.outline));
    painter.setBrush(circle.fill ? QBrush(ToQColor(*circle.fill)) : QBrush(Qt::NoBrush));
    painter.drawEllipse(*bounds);
    painted_ += Reach(*bounds);
  }
}

bool PictureBoxWidget::event(QEvent* event) {
  // Qt reports no change of device pixel ratio as such: a change of screen is one sign of it.
  if (event->type() == QEvent::ScreenChangeInternal) MatchDevice();
  return QWidget::event(event);
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QTransform to_device = painter.deviceTransform();
  // The image is drawn for the ratio it is painted at, which is not always the widget's own: a
  // window's buffer that has not yet taken a new scale of its screen stays at the old ratio while
  // the widget reports the new one. A ratio may also change with no sign but this paint.
  MatchRatio(to_device.m11());
  PaintPending();
  const QRect outer = DevicePixels(to_device, rect());
  const int frame = LineWidth(to_device.m11());
  const QRect inner = outer.adjusted(frame, frame, -frame, -frame);
  painter.save();
  // In device pixels from here: one image pixel to one device pixel, no scaling, so no blur.
  painter.setWorldTransform(to_device.inverted());
  // Filled rather than stroked, so that the frame covers exactly the border, as thick on every
  // side, and nothing of the inner area. Skipped when the repaint lies inside the frame, as every
  // step of an animation does.
  if (!inner.contains(to_device.mapRect(QRectF(event->rect())).toAlignedRect())) {
    for (const QRect& part : QRegion(outer).subtracted(inner)) {
      painter.fillRect(part, ToQColor(kFrameColour));
    }
  }
  // A picture of the surface alone may place it a device pixel off its place in the window,
  // and so have a pixel more or less than the image across.
  if (image_.size() != inner.size()) painter.fillRect(inner, ToQColor(back_));
  if (!image_.isNull()) {
    painter.drawImage(inner.topLeft(), image_, QRect(QPoint(), inner.size()) & image_.rect());
  }
  painter.restore();
  // Focus shows on the frame alone: the inner area keeps the colours drawn on it.
  if (hasFocus()) DrawFocusFrame(painter, rect(), event->rect());
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
  const int button = ToButtonCode(event->button());
  if (button == 0) return;
  MatchDevice();
  const QPointF on_device = WidgetToDevice(this, device_ratio_).map(event->position());
  const QPoint inner = InnerPixels(device_ratio_).topLeft();
  // The pointer stands in the middle of the device pixel it is on. Its position is that pixel's
  // corner divided by the ratio, which multiplied back may fall a hair short of it.
  constexpr double kHair = 1e-6;
  const double x = std::floor(on_device.x() + kHair) - inner.x() + 0.5;
  const double y = std::floor(on_device.y() + kHair) - inner.y() + 0.5;
  emit MouseDown(button, ToShiftState(event->modifiers()), float(scale_.ToUserX(x)),
                 float(scale_.ToUserY(y)));
}

}  // namespace toolkit
