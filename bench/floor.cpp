// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The floor: the least a plain Qt Widgets program of the colour window's shape costs. Stock
// widgets in the same places (twips / 15), the default font and style, one hand-painted drawing
// surface with a filled disc, and no logic. The benchmarks set the program's figures against it.
//
//   bench_floor [animate] [noclock] [samework]
//
// clock (the default): a label shows the time of day, changed once a second, as the colour
//   window's clock does.
// samework: the floor also does the colour window's visible work, the plain Qt way: its colours,
//   its texts in the Gothic face where it has one (if installed), the date and the time on two
//   lines of the clock, "End" recoloured each second, and a level bar's drag shown in its label
//   and both swatches. Set FLOOR_WORK=same in the environment
//   instead to reach a floor the benchmark scripts start.
// animate: three small circles move on the surface, repainted every 10 ms on a precise timer,
//   as the scaling window's animation at its shortest period does: each frame fills an area the
//   size of the scaling window's drawing area and draws the rings on it.
#include <QApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The scaling window's drawing area: each animation frame repaints this much, as there.
const QRect kFrameArea(1, 1, 271, 247);

class Surface : public QWidget {
 public:
  explicit Surface(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

  void Step() {
    animated_ = true;
    ++step_;
    update(kFrameArea);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(0, 255, 255));
    painter.setPen(Qt::black);
    if (!animated_) {
      painter.setBrush(QColor(255, 0, 0));
      painter.drawEllipse(rect().center(), 80, 80);
      return;
    }
    // Three rings of the scaling window's size walking along a sine curve, a third apart.
    for (int ring = 0; ring < 3; ++ring) {
      const double x = std::fmod(step_ * 0.2 + ring * 40.0 / 3.0, 40.0) - 20.0;
      const QPointF at(kFrameArea.left() + (x + 20.0) * kFrameArea.width() / 40.0,
                       kFrameArea.top() + (20.0 - 5.0 * std::sin(x)) * kFrameArea.height() / 40.0);
      painter.drawEllipse(at, 1.5, 1.5);
    }
  }

 private:
  bool animated_ = false;
  long step_ = 0;
};

bool HasArgument(int argc, char** argv, const char* word) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], word) == 0) return true;
  }
  return false;
}

// The colour window's Gothic face at `points`, or the default face where none is installed.
QFont Gothic(double points, bool italic) {
  QFont font;
  for (const char* name : {"MS PGothic", "IPAPGothic"}) {
    if (QFontDatabase::hasFamily(QString::fromLatin1(name))) {
      font.setFamily(QString::fromLatin1(name));
      break;
    }
  }
  font.setPointSizeF(points);
  font.setBold(true);
  font.setItalic(italic);
  return font;
}

void SetColours(QWidget* widget, QPalette::ColorRole back_role, QColor back, QColor text) {
  QPalette colours = widget->palette();
  colours.setColor(back_role, back);
  colours.setColor(back_role == QPalette::Button ? QPalette::ButtonText : QPalette::WindowText,
                   text);
  widget->setPalette(colours);
  widget->setAutoFillBackground(back_role == QPalette::Window);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool animate = HasArgument(argc, argv, "animate");
  const bool clock = !HasArgument(argc, argv, "noclock");
  const char* work = std::getenv("FLOOR_WORK");
  const bool same_work =
      HasArgument(argc, argv, "samework") || (work && std::strcmp(work, "same") == 0);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));
  window.resize(599, 537);

  auto* surface = new Surface(&window);
  surface->setGeometry(16, 8, 313, 297);
  QList<QScrollBar*> level_bars;
  for (const int top : {352, 392, 432}) {
    auto* level = new QScrollBar(Qt::Horizontal, &window);
    level->setGeometry(128, top, 97, 33);
    level->setRange(0, 255);
    level_bars << level;
  }
  auto* size = new QScrollBar(Qt::Vertical, &window);
  size->setGeometry(48, 336, 33, 121);
  size->setRange(1, 100);
  size->setValue(50);

  auto* end = new QPushButton(QStringLiteral("End"), &window);
  end->setGeometry(472, 472, 81, 33);
  QObject::connect(end, &QPushButton::clicked, &app, &QApplication::quit);
  auto* open = new QPushButton(QStringLiteral("Form2"), &window);
  open->setGeometry(232, 480, 57, 25);

  const struct {
    const char* text;
    QRect place;
  } labels[] = {{"r", {232, 352, 57, 25}},
                {"g", {232, 392, 57, 25}},
                {"b", {232, 432, 57, 25}},
                {"size", {32, 472, 57, 25}}};
  QList<QLabel*> value_labels;
  for (const auto& label : labels) {
    value_labels << new QLabel(QString::fromLatin1(label.text), &window);
    value_labels.back()->setGeometry(label.place);
  }
  auto* time_label = new QLabel(QStringLiteral("Label5"), &window);
  time_label->setGeometry(360, 384, 209, 57);

  if (same_work) {
    SetColours(&window, QPalette::Window, QColor(0x80, 0xFF, 0xFF), Qt::black);
    SetColours(end, QPalette::Button, QColor(0xFF, 0xFF, 0x80), Qt::black);
    end->setFont(Gothic(12, false));
    for (QLabel* value : window.findChildren<QLabel*>()) {
      if (value == time_label) continue;
      SetColours(value, QPalette::Window, Qt::white, Qt::black);
      value->setFrameShape(QFrame::Box);
      value->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      value->setFont(Gothic(12, true));
    }
    SetColours(time_label, QPalette::Window, QColor(0xFF, 0, 0), Qt::white);
    time_label->setFrameShape(QFrame::Box);
    time_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    time_label->setWordWrap(true);
    time_label->setFont(Gothic(15.75, false));
  }

  // The two colour swatches, as stock frames.
  QList<QFrame*> swatches;
  for (const QRect& place : {QRect(464, 112, 49, 49), QRect(464, 208, 57, 57)}) {
    swatches << new QFrame(&window);
    swatches.back()->setFrameShape(QFrame::Box);
    swatches.back()->setGeometry(place);
  }
  // A drag of a level bar shows the level beside it and mixes the swatches' colours.
  int levels[3] = {0, 0, 0};
  for (int i = 0; same_work && i < 3; ++i) {
    QObject::connect(level_bars[i], &QScrollBar::sliderMoved, value_labels[i], [&, i](int value) {
      levels[i] = value;
      value_labels[i]->setText(QString::number(value));
      SetColours(swatches[0], QPalette::Window, QColor(levels[0], levels[1], levels[2]), Qt::black);
      SetColours(swatches[1], QPalette::Window,
                 QColor(255 - levels[0], 255 - levels[1], 255 - levels[2]), Qt::black);
    });
  }

  QTimer ticks;
  if (clock) {
    QObject::connect(&ticks, &QTimer::timeout, time_label, [time_label, end, same_work] {
      const QDateTime now = QDateTime::currentDateTime();
      if (!same_work) {
        time_label->setText(now.time().toString());
        return;
      }
      time_label->setText(QLocale().toString(now, QLocale::ShortFormat));
      // A colour of its own each second, as "End" has.
      SetColours(end, QPalette::Button, QColor::fromHsv(now.time().second() * 6, 128, 255),
                 Qt::black);
    });
    ticks.start(1000);
  }
  QTimer frames;
  if (animate) {
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, surface, &Surface::Step);
    frames.start(10);
  }

  window.show();
  return QApplication::exec();
}
