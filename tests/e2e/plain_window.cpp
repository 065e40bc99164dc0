// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// A plain Qt window, with nothing of the program's toolkit, that shows what the Qt it runs on
// does by itself when its screen's scale changes: whether its native window takes the new
// density. It prints "shown" once the window is on the screen, then answers each line it reads
// on stdin with one line:
//
//   WINDOW_RATIO SCREEN_RATIO    the native window's device pixel ratio, then its screen's
//
//   plain_window
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <iostream>
#include <string>

namespace {

class PlainWindow : public QRasterWindow {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(QRect(QPoint(), size()), Qt::gray);
  }
  void exposeEvent(QExposeEvent* event) override {
    QRasterWindow::exposeEvent(event);
    if (isExposed() && !shown_) {
      shown_ = true;
      std::cout << "shown" << std::endl;
    }
  }

 private:
  bool shown_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  PlainWindow window;
  window.setTitle(QStringLiteral("plain"));
  window.resize(40, 40);
  window.show();
  QSocketNotifier questions(0, QSocketNotifier::Read);
  QObject::connect(&questions, &QSocketNotifier::activated, [&window] {
    std::string line;
    if (!std::getline(std::cin, line)) {
      QGuiApplication::quit();
      return;
    }
    std::cout << window.devicePixelRatio() << ' ' << window.screen()->devicePixelRatio()
              << std::endl;
  });
  return QGuiApplication::exec();
}
