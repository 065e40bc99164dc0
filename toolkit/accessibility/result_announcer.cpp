// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/accessibility/result_announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "toolkit/accessibility/speaking_pace.h"

namespace toolkit {

namespace {

// Qt 6.4's notice of a changed description carries the object where the new text belongs, and
// a screen reader tries to speak that for the control holding the focus; Qt 6.8's carries the
// text.
constexpr bool kDescriptionNoticeCarriesText = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

std::chrono::milliseconds Elapsed(const QElapsedTimer& timer) {
  return std::chrono::milliseconds(timer.elapsed());
}

// "Mixed colour: red 119, green 0, blue 0."
QString Sentence(QAccessibleInterface* control) {
  QString sentence = ResultAnnouncer::tr("%1: %2").arg(control->text(QAccessible::Name),
                                                       control->text(QAccessible::Description));
  if (!sentence.endsWith(QLatin1Char('.'))) sentence += QLatin1Char('.');
  return sentence;
}

// Asks the screen reader to speak `said` whatever holds the focus. Qt 6.8 has a notice made for
// this, spoken as it stands. Qt 6.4 has none: there the announcer shows itself as a notification
// named by what it says, which screen readers speak on sight.
void Announce(ResultAnnouncer* announcer, QWidget* window, const QString& said) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  Q_UNUSED(announcer);
  QAccessibleAnnouncementEvent announcement(window, said);
  QAccessible::updateAccessibility(&announcement);
#else
  Q_UNUSED(window);
  Q_UNUSED(said);
  // The new name first: a screen reader keeps the name it last read until told it changed.
  QAccessibleEvent renamed(announcer, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
}

}  // namespace

ResultAnnouncer* ResultAnnouncer::Of(QWidget* window) {
  auto* announcer = window->findChild<ResultAnnouncer*>(QString(), Qt::FindDirectChildrenOnly);
  return announcer ? announcer : new ResultAnnouncer(window);
}

ResultAnnouncer::ResultAnnouncer(QWidget* window) : QObject(window), window_(window) {
  settle_.setSingleShot(true);
  connect(&settle_, &QTimer::timeout, this, &ResultAnnouncer::Settle);
  focus_pass_.setSingleShot(true);
  focus_pass_.setInterval(0);
  connect(&focus_pass_, &QTimer::timeout, this, [this] { taking_focus_.clear(); });
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    taking_focus_ = now;
    focus_pass_.start();
  });
}

void ResultAnnouncer::Changed(QWidget* source) {
  // Called at every step of a drag or an animation. While the toolkit's accessibility is off
  // that costs one check; while it is on (Qt 6.8 turns it on wherever the accessibility bus
  // runs, screen reader or not), a clock reading, and the timer is started once a result.
  if (!QAccessible::isActive()) return;
  const bool on_focus = source == taking_focus_;
  const auto change = std::find_if(changed_.begin(), changed_.end(),
                                   [source](const Change& each) { return each.source == source; });
  if (change == changed_.end()) {
    changed_.push_back({source, on_focus});
  } else {
    change->read_on_focus = change->read_on_focus && on_focus;
  }
  since_change_.start();
  if (!settle_.isActive()) settle_.start(SpeakingPace::kSettled);
}

void ResultAnnouncer::Settle() {
  std::optional<std::chrono::milliseconds> since_spoken;
  if (since_spoken_.isValid()) since_spoken = Elapsed(since_spoken_);
  const std::chrono::milliseconds wait = SpeakingPace::Wait(Elapsed(since_change_), since_spoken);
  if (wait > std::chrono::milliseconds::zero()) {
    settle_.start(wait);
    return;
  }
  Speak();
}

void ResultAnnouncer::Speak() {
  QStringList sentences;
  bool spoken = false;
  for (const Change& change : std::exchange(changed_, {})) {
    QWidget* source = change.source;
    if (!source) continue;
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(source);
    if (!control) continue;
    if (source->hasFocus() && (kDescriptionNoticeCarriesText || change.read_on_focus)) {
      // The screen reader speaks the focused control's new description by itself.
      spoken = true;
    } else {
      sentences << Sentence(control);
    }
    if (!source->hasFocus() || kDescriptionNoticeCarriesText) {
      QAccessibleEvent changed(source, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&changed);
    }
  }
  const QString said = sentences.join(QLatin1Char(' '));
  // Nothing that repeats what was just said.
  if (!said.isEmpty() && said != said_) {
    said_ = said;
    Announce(this, window_, said_);
    spoken = true;
  }
  if (spoken) since_spoken_.start();
}

}  // namespace toolkit
