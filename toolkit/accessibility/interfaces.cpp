// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/accessibility/interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include "toolkit/accessibility/drawing_record.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/controls/shape.h"

namespace toolkit {

namespace {

class SwatchAccessible : public QAccessibleWidget {
 public:
  explicit SwatchAccessible(ShapeWidget* shape) : QAccessibleWidget(shape, QAccessible::Graphic) {}

  QString text(QAccessible::Text t) const override {
    const auto* shape = static_cast<const ShapeWidget*>(widget());
    if (t == QAccessible::Description) return DescribeColour(shape->BackColour());
    QString said = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && said.isEmpty())
      said = QCoreApplication::translate("toolkit", "Swatch");
    return said;
  }
};

class SurfaceAccessible : public QAccessibleWidget {
 public:
  explicit SurfaceAccessible(PictureBoxWidget* box) : QAccessibleWidget(box, QAccessible::Canvas) {}

  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<const PictureBoxWidget*>(widget());
    if (t == QAccessible::Description) return box->Drawn().Describe();
    QString said = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && said.isEmpty())
      said = QCoreApplication::translate("toolkit", "Drawing surface");
    return said;
  }
};

// A label reads as static text named by its caption, as Qt's own labels do.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(LabelWidget* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    QString said = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && said.isEmpty())
      said = static_cast<const LabelWidget*>(widget())->text();
    return said;
  }
};

// Qt asks with each class name from the most derived one up; the object itself says what it is.
QAccessibleInterface* ToolkitInterface(const QString& /*class_name*/, QObject* object) {
  if (auto* shape = qobject_cast<ShapeWidget*>(object)) return new SwatchAccessible(shape);
  if (auto* box = qobject_cast<PictureBoxWidget*>(object)) return new SurfaceAccessible(box);
  if (auto* label = qobject_cast<LabelWidget*>(object)) return new LabelAccessible(label);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // Qt ignores a factory it already has.
  QAccessible::installFactory(ToolkitInterface);
}

DescriptionNotice::DescriptionNotice(QWidget* widget) {
  send_.setSingleShot(true);
  send_.setInterval(0);
  QObject::connect(&send_, &QTimer::timeout, widget, [widget] {
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  });
}

void DescriptionNotice::Changed() {
  if (send_.isActive() || !QAccessible::isActive()) return;
  send_.start();
}

}  // namespace toolkit
