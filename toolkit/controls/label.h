// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include "common/rgb_color.h"
#include "toolkit/controls/control.h"
#include "toolkit/painting/caption_lines.h"
#include "toolkit/painting/twips.h"

namespace toolkit {

// A caption with an optional one-pixel border. Text wider than the label breaks into lines at
// ordinary spaces only, never inside a word, whatever its script: a caption keeps a part whole by
// joining it with no-break spaces. A new caption repaints only the lines that changed.
class LabelWidget : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text)

 public:
  LabelWidget(Window* parent, const char* name, const QString& caption, const Place& place);

  const QString& text() const { return text_; }
  void SetText(const QString& text);
  void SetBorder(bool single);
  void SetAlignment(Qt::Alignment alignment);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // What the lines are laid out for now: the font, screen and size may have changed since.
  CaptionSetting CurrentSetting() const;
  // Lays the caption out again; returns the pixels that change.
  QRegion LayOut();

  QString text_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
  bool border_ = false;
  CaptionLines lines_;
};

// How a label places its text across its width; the text always starts at its top.
enum class Alignment { Left, Centre };

// A label: a caption with its back and text colours, an optional border and an alignment.
class Label : public Control {
 public:
  Label(Window* window, const char* name, const QString& caption, const Place& place)
      : Label(new LabelWidget(window, name, caption, place)) {}

  void SetCaption(const QString& caption) { label_->SetText(caption); }
  void SetColours(RgbColor back, RgbColor text);
  void SetBorder(bool single) { label_->SetBorder(single); }
  void SetAlignment(Alignment alignment);

 private:
  explicit Label(LabelWidget* label) : Control(label), label_(label) {}

  LabelWidget* label_;  // owned by the window
};

}  // namespace toolkit
