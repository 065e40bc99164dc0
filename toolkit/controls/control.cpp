// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/controls/control.h"

#include <QWidget>

namespace toolkit {

void Control::SetAccessibleName(const QString& name) {
  widget_->setAccessibleName(name);
}

void Control::SetAccessibleDescription(const QString& description) {
  widget_->setAccessibleDescription(description);
}

void Control::SetFont(const QFont& font) {
  widget_->setFont(font);
}

}  // namespace toolkit
