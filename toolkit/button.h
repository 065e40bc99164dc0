#pragma once

#include <QAbstractButton>

#include "common/rgb_color.h"
#include "toolkit/twips.h"

namespace toolkit {

class Window;

// A push button that paints its own back colour, so a colour set on it shows exactly.
// Its click is QAbstractButton::clicked.
class Button : public QAbstractButton {
 public:
  Button(Window* parent, const char* name, const QString& caption, const Place& place);

  void SetBackColour(RgbColor colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  RgbColor back_;
};

}  // namespace toolkit
