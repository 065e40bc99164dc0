// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/accessibility/interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include "toolkit/accessibility/drawing_record.h"
#include "toolkit/accessibility/result_announcer.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/controls/shape.h"
#include "toolkit/controls/window.h"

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

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// What a window said last, as a notification. It stands outside the window's children, so that
// walking the window never meets it; a screen reader hears of it only when it is shown.
class AnnouncerAccessible : public QAccessibleObject {
 public:
  explicit AnnouncerAccessible(ResultAnnouncer* announcer) : QAccessibleObject(announcer) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<const ResultAnnouncer*>(object())->Said()
                                  : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
};
#endif

// Qt asks with each class name from the most derived one up; the object itself says what it is.
QAccessibleInterface* ToolkitInterface(const QString& /*class_name*/, QObject* object) {
  if (auto* shape = qobject_cast<ShapeWidget*>(object)) return new SwatchAccessible(shape);
  if (auto* box = qobject_cast<PictureBoxWidget*>(object)) return new SurfaceAccessible(box);
  if (auto* label = qobject_cast<LabelWidget*>(object)) return new LabelAccessible(label);
  // A plain top-level widget reads as a filler; screen readers speak the title of a frame.
  if (auto* window = qobject_cast<Window*>(object))
    return new QAccessibleWidget(window, QAccessible::Window);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  if (auto* announcer = qobject_cast<ResultAnnouncer*>(object))
    return new AnnouncerAccessible(announcer);
#endif
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // Qt ignores a factory it already has.
  QAccessible::installFactory(ToolkitInterface);
}

}  // namespace toolkit
