// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "common/rgb_color.h"
#include "toolkit/accessibility/drawing_record.h"
#include "toolkit/accessibility/result_announcer.h"
#include "toolkit/controls/control.h"
#include "toolkit/painting/surface_scale.h"
#include "toolkit/painting/twips.h"

namespace toolkit {

enum class FillStyle { Solid = 0, Transparent = 1 };

// Mouse buttons as MouseDown reports them.
enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
// Shift state as MouseDown reports it.
enum ShiftState { kShiftKey = 1, kControlKey = 2, kAltKey = 4 };

// A bordered drawing surface with its own user coordinates. Everything drawn goes into a stored
// image, at the device resolution it is shown on, that survives repaints until the next Cls or
// change of back colour. When that resolution changes (another screen, a new scale) the image is
// drawn afresh at the new one from what was drawn since the last Cls. Its frame turns dotted
// while it holds the keyboard focus.
class PictureBoxWidget : public QWidget {
  Q_OBJECT

 public:
  PictureBoxWidget(Window* parent, const char* name, const Place& place, RgbColor back);

  // The operations of PictureBox, below.
  void Scale(float x1, float y1, float x2, float y2);
  void Cls();
  void SetBackColour(RgbColor colour);
  void SetFillColour(RgbColor colour) { fill_colour_ = colour; }
  void SetFillStyle(FillStyle style) { fill_style_ = style; }
  void Circle(float x, float y, float radius);
  void Circle(float x, float y, float radius, RgbColor colour);

  // What has been drawn since the last Cls, for screen readers.
  const DrawingRecord& Drawn() const { return drawn_; }

  // Makes the stored drawing fit the device pixels of the surface's own ratio now, drawing it
  // afresh if they changed. The surface does this by itself when it changes screen, draws or is
  // clicked, and matches the ratio it is painted at when it paints; a window that learns of a new
  // scale in some other way calls it.
  void MatchDevice();

 signals:
  // button: kLeftButton, kRightButton or kMiddleButton; shift: a sum of ShiftState flags;
  // x and y in user units.
  void MouseDown(int button, int shift, float x, float y);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // A circle as it was asked for, with the user units of its time: enough to draw it again.
  struct PlacedCircle {
    SurfaceScale units;
    float x;
    float y;
    float radius;
    RgbColor outline;
    std::optional<RgbColor> fill;
  };

  // Makes the stored drawing fit the device pixels at `ratio`, drawing it afresh if they changed.
  void MatchRatio(qreal ratio);
  // The inner area, inside the frame, on the window's device pixels at `ratio`.
  QRect InnerPixels(qreal ratio) const;
  // The stored image, made on the first drawing.
  void EnsureImage();
  // The square, in stored image pixels, whose inscribed ellipse draws the circle; nothing when
  // the circle cannot touch the image or its numbers are not finite.
  std::optional<QRect> Bounds(const PlacedCircle& circle) const;
  // Brings the stored image up to date, with one painter for all that was cleared and drawn
  // since the last paint: an animation's step clears and draws several circles.
  void PaintPending();
  // Repaints the part of the surface that shows `area` of the stored image.
  void ShowImageArea(const QRegion& area);
  // After the image was cleared to the back colour: nothing is drawn on it any more.
  void ForgetDrawing();

  SurfaceScale scale_;  // its pixels are the stored image's
  RgbColor back_;
  RgbColor fill_colour_ = 0x000000;
  FillStyle fill_style_ = FillStyle::Transparent;
  qreal device_ratio_ = 1.0;
  QImage image_;
  // Where the image may differ from its back colour: what was painted since it was last cleared.
  QRegion painted_;
  // What the image has still to be cleared of at the next paint: what it held at a Cls.
  QRegion to_clear_;
  // Everything drawn since the last Cls. Every caller clears before it replots, so it stays short.
  std::vector<PlacedCircle> plotted_;
  // plotted_ from here on is not in the image yet.
  std::size_t unpainted_from_ = 0;
  DrawingRecord drawn_{back_};  // back_ is set by then
  // Made by then: the window is the QWidget base's parent.
  ResultAnnouncer* const announcer_ = ResultAnnouncer::Of(window());
};

// A drawing surface with its own user coordinates, whose drawing persists until Cls.
class PictureBox : public Control {
 public:
  PictureBox(Window* window, const char* name, const Place& place, RgbColor back)
      : PictureBox(new PictureBoxWidget(window, name, place, back)) {}

  // From now on the inner area's left edge is x1, top y1, right x2 and bottom y2. Until then the
  // units are twips, as for the window itself.
  void Scale(float x1, float y1, float x2, float y2) { box_->Scale(x1, y1, x2, y2); }
  // Everything drawn goes; the surface shows its back colour.
  void Cls() { box_->Cls(); }
  // Clears the surface to `colour`.
  void SetBackColour(RgbColor colour) { box_->SetBackColour(colour); }
  void SetFillColour(RgbColor colour) { box_->SetFillColour(colour); }
  void SetFillStyle(FillStyle style) { box_->SetFillStyle(style); }
  // A circle round on screen with a one-pixel outline in `colour`, filled when the fill style is
  // solid. A circle that cannot touch the inner area, or whose numbers are not finite, draws
  // nothing.
  void Circle(float x, float y, float radius, RgbColor colour) {
    box_->Circle(x, y, radius, colour);
  }
  // The same, outlined in the foreground colour (black).
  void Circle(float x, float y, float radius) { box_->Circle(x, y, radius); }

  // Runs window->handler(button, shift, x, y) on each MouseDown, x and y in user units.
  template <typename W>
  void OnMouseDown(W* window, void (W::*handler)(int button, int shift, float x, float y)) {
    QObject::connect(box_, &PictureBoxWidget::MouseDown, window, handler);
  }

 private:
  explicit PictureBox(PictureBoxWidget* box) : Control(box), box_(box) {}

  PictureBoxWidget* box_;  // owned by the window
};

}  // namespace toolkit
