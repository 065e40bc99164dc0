// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "tests/stress/stress_support.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

#include "tests/support/plane.h"

namespace stress {

namespace {

// Holds the handler that CollectWarning replaced, and null until WatchWarnings has run.
QtMessageHandler forward_messages = nullptr;

QStringList& Warnings() {
  static QStringList warnings;
  return warnings;
}

void CollectWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Returning here keeps these notes from being collected and from being printed.
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (type == QtWarningMsg || type == QtCriticalMsg) Warnings() << message;
  if (forward_messages) forward_messages(type, context, message);
}

}  // namespace

QString SurfaceMismatch(const QImage& surface_shot, const QList<QPoint>& centres) {
  // The shot includes a frame one pixel wide on each side, hence two more pixels in both
  // directions than the inner area.
  const QSize framed = oracle::kInnerSize + QSize(2, 2);
  if (surface_shot.size() != framed) {
    return QStringLiteral("surface is %1 x %2")
        .arg(surface_shot.width())
        .arg(surface_shot.height());
  }
  return oracle::ReadSurface(surface_shot).MismatchWith(centres);
}

void WatchWarnings() {
  // The test for null makes a second call harmless. Installing again would return CollectWarning
  // itself as the previous handler, and it would then forward messages to itself without end.
  if (!forward_messages) forward_messages = qInstallMessageHandler(CollectWarning);
}

QStringList TakeWarnings() {
  // The exchange leaves an empty list behind, so each warning is handed out once.
  return std::exchange(Warnings(), {});
}

long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  static const QRegularExpression kLine(QStringLiteral("^VmRSS:\\s*(\\d+)\\s*kB"),
                                        QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = kLine.match(QString::fromLatin1(status.readAll()));
  return match.hasMatch() ? match.captured(1).toLong() : 0;
}

}  // namespace stress
