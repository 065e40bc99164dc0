// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

#include "common/rgb_color.h"
#include "toolkit/accessibility/result_announcer.h"
#include "toolkit/controls/control.h"
#include "toolkit/painting/twips.h"

namespace toolkit {

enum class ShapeKind { Rectangle, Circle };

// An opaque swatch with a one-pixel black outline. A circle sits centred in its place with the
// smaller side as diameter; around it the window shows through. It is drawn for the device pixels
// it is shown on: on a denser screen the outline is a whole number of device pixels, as thick on
// every side, and the circle's edge as smooth as the screen allows.
class ShapeWidget : public QWidget {
  Q_OBJECT

 public:
  ShapeWidget(Window* parent, const char* name, ShapeKind kind, const Place& place, RgbColor back);

  void SetBackColour(RgbColor colour);
  RgbColor BackColour() const { return back_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The swatch in `size` device pixels with an outline `line` device pixels wide.
  QImage Picture(QSize size, int line) const;

  ShapeKind kind_;
  RgbColor back_;
  QImage look_;  // drawn on the first paint after a change of colour or of device pixels
  int look_line_ = 0;
  // Made by then: the window is the QWidget base's parent.
  ResultAnnouncer* const announcer_ = ResultAnnouncer::Of(window());
};

// A shape swatch: an opaque rectangle or circle whose back colour may change.
class Shape : public Control {
 public:
  Shape(Window* window, const char* name, ShapeKind kind, const Place& place, RgbColor back)
      : Shape(new ShapeWidget(window, name, kind, place, back)) {}

  void SetBackColour(RgbColor colour) { shape_->SetBackColour(colour); }

 private:
  explicit Shape(ShapeWidget* shape) : Control(shape), shape_(shape) {}

  ShapeWidget* shape_;  // owned by the window
};

// The toolkit's default colour for a swatch: the system's window background colour.
RgbColor DefaultSwatchColour();

}  // namespace toolkit
