// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// What the program tells the desktop about itself once the toolkit's application exists: the
// names a task bar matches its windows to the desktop entry by, and a window icon that draws.

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "app/identity.h"
#include "toolkit/application.h"

namespace {

// Whether one channel of an opaque enough pixel stands well above the other two.
bool Dominates(QRgb pixel, int channel) {
  if (qAlpha(pixel) < 128) return false;
  const int values[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
  for (int other = 0; other < 3; ++other) {
    if (other != channel && values[channel] < 2 * values[other] + 64) return false;
  }
  return true;
}

}  // namespace

class AppIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void names() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("zumel"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(ZUMEL_APP_ID));
    // A display name of its own would be appended to every caption that does not end with it
    // ("Zedizer — Zumel"); unset, it is the application name.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
  }

  // Task bars and switchers ask for the icon at many sizes: those handed to the window system up
  // front, and others (20, 256) scaled from the largest picture when asked. An icon can be non-null
  // and still draw nothing, so the pixels are read: transparent corners and the three discs.
  void windowIcon_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 20, 24, 32, 48, 64, 256}) {
      QTest::newRow(qPrintable(QString::number(size))) << size;
    }
  }
  void windowIcon() {
    QFETCH(int, size);
    const QPixmap pixmap = QApplication::windowIcon().pixmap(QSize(size, size));
    QVERIFY2(!pixmap.isNull(), "the icon does not draw");
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, 0)), 0);
    bool seen[3] = {false, false, false};
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        for (int channel = 0; channel < 3; ++channel) {
          if (Dominates(image.pixel(x, y), channel)) seen[channel] = true;
        }
      }
    }
    QVERIFY2(seen[0], "no red disc");
    QVERIFY2(seen[1], "no green disc");
    QVERIFY2(seen[2], "no blue disc");
  }
};

// The toolkit's application stands in for the one QTEST_MAIN would make.
int main(int argc, char** argv) {
  toolkit::Application application(app::Identity());
  AppIdentityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_app_identity.moc"
