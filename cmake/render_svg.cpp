// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// Renders an SVG picture square at the given sides, one file a side, OUT_DIR/SIDE.rgba: the
// pixels row by row from the top, four bytes each, red, green, blue and alpha, the colours
// premultiplied by alpha. Runs at build time, so that the program embeds pictures it shows
// without decoding them: no SVG renderer and no image format plugin is loaded for them.
//
//   render_svg SVG OUT_DIR SIDE...

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: render_svg SVG OUT_DIR SIDE...\n");
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_svg: cannot read %s\n", argv[1]);
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[2]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "render_svg: cannot make %s\n", argv[2]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    bool ok = false;
    const int side = QString::fromLatin1(argv[i]).toInt(&ok);
    if (!ok || side <= 0) {
      std::fprintf(stderr, "render_svg: %s is no side in pixels\n", argv[i]);
      return 2;
    }
    QImage image(side, side, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QFile file(out.filePath(QStringLiteral("%1.rgba").arg(side)));
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int y = 0; written && y < side; ++y) {
      const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
      written = file.write(row, qint64(side) * 4) == qint64(side) * 4;
    }
    if (!written || !file.flush()) {
      std::fprintf(stderr, "render_svg: cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
  }
  return 0;
}
