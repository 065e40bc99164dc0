// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/application.h"

#include <QEvent>
#include <QLoggingCategory>

#include "toolkit/controls/window.h"

namespace toolkit {

namespace {

// After the end, swallows every event that could still run a handler.
class EndedFilter : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Timer:
      case QEvent::Close:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
      case QEvent::Shortcut:
        return true;
      default:
        return false;
    }
  }
};

QList<Window*> OpenWindows() {
  QList<Window*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget)) windows.append(window);
  }
  return windows;
}

}  // namespace

Application::Application(const ProgramIdentity& identity) : name_(identity.name.toLocal8Bit()) {
  QApplication::setQuitOnLastWindowClosed(true);
  QApplication::setApplicationName(identity.name);
  QGuiApplication::setDesktopFileName(identity.desktop_id);
  // No display name is set: the window system would append it to every caption that does not
  // already end with it, and "Zedizer" would read "Zedizer — Zumel".
  QApplication::setWindowIcon(identity.icon);
  // Qt's bridge to the screen readers' bus warns of every request it does not know, and a newer
  // screen reader makes many (Orca 48 asks each scroll bar at every focus for its value as
  // text): lines on stderr that no user can act on. QT_LOGGING_RULES still turns them on.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
}

Application::~Application() {
  qDeleteAll(OpenWindows());
}

int Application::Run() {
  return QApplication::exec();
}

void EndProgram() {
  qApp->installEventFilter(new EndedFilter(qApp));
  for (Window* window : OpenWindows()) window->hide();
  QApplication::exit(0);
}

}  // namespace toolkit

#include "application.moc"
