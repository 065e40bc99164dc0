// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/label.h"

namespace toolkit {

// The widget is made first and handed to the private constructor, which gives the same pointer to
// Control and to label_, so both act on one widget.
Label::Label(Window* window, const char* name, const QString& caption, const Place& place)
    : Label(new LabelWidget(window, name, caption, place)) {}

void Label::SetCaption(const QString& caption) {
  label_->SetCaption(caption);
}

void Label::SetColours(RgbColor back, RgbColor text) {
  label_->SetColours(back, text);
}

void Label::SetBorder(bool single) {
  label_->SetBorder(single);
}

void Label::SetAlignment(Alignment alignment) {
  // setAlignment replaces the vertical flag too, so AlignTop is passed each time.
  label_->setAlignment((alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                       Qt::AlignTop);
}

}  // namespace toolkit
