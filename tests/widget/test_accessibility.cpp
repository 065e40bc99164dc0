// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// What a screen reader finds in both windows, read through Qt's accessibility interfaces: every
// control named and told apart, the bars' values, the swatches' colours and what the drawing
// surfaces show, each kept current as the user works the windows; and which controls the keyboard
// reaches, in what order.

#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <limits>
#include <optional>
#include <vector>

#include "tests/support/colour_window_harness.h"
#include "tests/support/controls.h"
#include "tests/support/scaling_window_harness.h"
#include "toolkit/controls/picture_box.h"
#include "toolkit/controls/window.h"
#include "toolkit/painting/colours.h"

using harness::DragThumbTo;
using harness::Gesture;

namespace {

const QString kColour = QStringLiteral("colour");
const QString kScaling = QStringLiteral("scaling");

using controls::kColourTabOrder;
using controls::kLevelBars;
using controls::kLevelLabels;
using controls::kScalingTabOrder;

QAccessibleInterface* Accessible(QWidget* widget) {
  return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QString Said(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* iface = Accessible(widget);
  return iface ? iface->text(text) : QStringLiteral("<no interface>");
}

QString Levels(int red, int green, int blue) {
  return QStringLiteral("red %1, green %2, blue %3").arg(red).arg(green).arg(blue);
}

QString Levels(const QColor& colour) {
  return Levels(colour.red(), colour.green(), colour.blue());
}

// The figure's surface before anything is drawn on it.
const QString kFigureBack = QStringLiteral("Background red 255, green 224, blue 192.");

// A bare drawing surface's wording, for drawings the windows never make.
struct CircleSpec {
  float x;
  float y;
  float radius;
  RgbColor outline = 0x000000;
  std::optional<RgbColor> fill = std::nullopt;
};

struct SurfaceCase {
  const char* name;
  std::vector<CircleSpec> circles;
  std::optional<RgbColor> back_afterwards;  // a change of back colour after the circles
  QString description;
};

// More circles than a description lists, at x = 0, 1, 2 ...
std::vector<CircleSpec> CirclesInARow(int count) {
  std::vector<CircleSpec> circles;
  for (int i = 0; i < count; ++i) circles.push_back({float(i), 0, 1});
  return circles;
}

// "(0, 0), (1, 0), ..." for the first `count` of them.
QString PointsInARow(int count) {
  QStringList points;
  for (int i = 0; i < count; ++i) points << QStringLiteral("(%1, 0)").arg(i);
  return points.join(QStringLiteral(", "));
}

std::vector<SurfaceCase> SurfaceCases() {
  const QString white = QStringLiteral("Background red 255, green 255, blue 255.");
  constexpr RgbColor kRed = 0x0000FF;
  constexpr RgbColor kTeal = 0x808000;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  return {
      {"same size and colours share a sentence",
       {{1, 2, 3}, {-4, 5.5f, 3}},
       {},
       white + " Circles at (1, 2), (-4, 5.5), radius 3."},
      {"another size starts a new one",
       {{1, 2, 3}, {1, 2, 4}, {1, 2, 3}},
       {},
       white +
           " Circle at (1, 2), radius 3. Circle at (1, 2), radius 4. Circle at (1, 2), radius 3."},
      {"outline and fill colours",
       {{0, 0, 5, kRed}, {0, 0, 5, kRed, kTeal}, {0, 0, 5, 0x000000, kTeal}},
       {},
       white + " Circle at (0, 0), radius 5, outlined in red 255, green 0, blue 0."
               " Circle at (0, 0), radius 5, filled with red 0, green 128, blue 128,"
               " outlined in red 255, green 0, blue 0."
               " Circle at (0, 0), radius 5, filled with red 0, green 128, blue 128."},
      {"signs that do not show",
       {{-0.0f, -0.0f, -2.5f}},
       {},
       white + " Circle at (0, 0), radius 2.5."},
      {"off the surface is not drawn",
       {{150, 0, 1}, {0, -150, 1}, {7, 8, 1}},
       {},
       white + " Circle at (7, 8), radius 1."},
      {"centre off, edge on the surface",
       {{101, 0, 2}},
       {},
       white + " Circle at (101, 0), radius 2."},
      {"infinite centre or radius",
       {{kInf, 0, 1}, {0, -kInf, 1}, {0, 0, kInf}},
       {},
       white + " Nothing drawn."},
      {"not a number", {{0, 0, kNaN}, {kNaN, 0, 1}}, {}, white + " Nothing drawn."},
      {"one more than is listed",
       CirclesInARow(51),
       {},
       white + " Circles at " + PointsInARow(50) + ", radius 1. And 1 more circle."},
      {"several more than are listed",
       CirclesInARow(53),
       {},
       white + " Circles at " + PointsInARow(50) + ", radius 1. And 3 more circles."},
      {"a new back colour clears",
       {{1, 2, 3}},
       kTeal,
       "Background red 0, green 128, blue 128. Nothing drawn."},
  };
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    colour_.Close();
    scaling_.Close();
  }

  // Each control as a screen reader first meets it.
  void controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    struct Row {
      const QString& window;
      const char* control;
      QAccessible::Role role;
      const char* name;
    };
    // clang-format off
    const Row rows[] = {
      {kColour,  controls::kRedBar, QAccessible::ScrollBar,  "Red level"},
      {kColour,  controls::kGreenBar, QAccessible::ScrollBar,  "Green level"},
      {kColour,  controls::kBlueBar, QAccessible::ScrollBar,  "Blue level"},
      {kColour,  controls::kSizeBar, QAccessible::ScrollBar,  "Size"},
      {kColour,  controls::kEndButton, QAccessible::Button,     "End"},
      {kColour,  controls::kForm2Button, QAccessible::Button,     "Form2"},
      {kColour,  controls::kDiscSurface, QAccessible::Canvas,     "Disc preview"},
      {kColour,  controls::kMixedSwatch,   QAccessible::Graphic,    "Mixed colour"},
      {kColour,  controls::kComplementSwatch,   QAccessible::Graphic,    "Complementary colour"},
      {kColour,  controls::kRedLabel,   QAccessible::StaticText, "r"},
      {kColour,  controls::kGreenLabel,   QAccessible::StaticText, "g"},
      {kColour,  controls::kBlueLabel,   QAccessible::StaticText, "b"},
      {kColour,  controls::kSizeLabel,   QAccessible::StaticText, "size"},
      {kColour,  controls::kClockLabel,   QAccessible::StaticText, controls::kClockLabel},
      {kScaling, controls::kFigureSurface, QAccessible::Canvas,     "Figure"},
      {kScaling, controls::kPlotButton, QAccessible::Button,     "Plot"},
      {kScaling, controls::kMoveButton, QAccessible::Button,     "Move"},
      {kScaling, controls::kPauseButton, QAccessible::Button,     "Pause"},
      {kScaling, controls::kPeriodBar, QAccessible::ScrollBar,  "Tick period in milliseconds"},
    };
    // clang-format on
    for (const Row& row : rows) {
      QTest::addRow("%s %s", qPrintable(row.window), row.control)
          << row.window << QString::fromLatin1(row.control) << int(row.role)
          << QString::fromLatin1(row.name);
    }
  }

  void controls() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QWidget* widget = harness::ControlOf(Open(window), qPrintable(control));
    QVERIFY(widget);
    QAccessibleInterface* iface = Accessible(widget);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->object(), widget);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(!iface->state().invisible);
  }

  // Walking the window's accessible children finds every control once, each by a name of its
  // own; exactly the tab stops say they take the focus, and Tab moves the reported focus through
  // them in order.
  void windowTreeAndFocus_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("tab_stops");
    QTest::newRow("colour window") << kColour << kColourTabOrder;
    QTest::newRow("scaling window") << kScaling << kScalingTabOrder;
  }

  void windowTreeAndFocus() {
    QFETCH(QString, window);
    QFETCH(QStringList, tab_stops);
    QWidget* form = Open(window);
    QVERIFY(form);
    QAccessibleInterface* tree = Accessible(form);
    QVERIFY(tree);

    QStringList controls;
    QStringList focusable;
    QSet<QString> names;
    for (int i = 0; i < tree->childCount(); ++i) {
      QAccessibleInterface* child = tree->child(i);
      QVERIFY(child && child->object());
      const QString control = child->object()->objectName();
      const QString name = child->text(QAccessible::Name);
      QVERIFY2(!name.isEmpty(), qPrintable(control));
      QVERIFY2(!names.contains(name), qPrintable(control + QStringLiteral(": ") + name));
      names.insert(name);
      controls << control;
      if (child->state().focusable) focusable << control;
    }
    controls.sort();
    QCOMPARE(controls, harness::ControlNames(form));
    QStringList expected_focusable = tab_stops;
    expected_focusable.sort();
    focusable.sort();
    QCOMPARE(focusable, expected_focusable);

    // Once round and back to the first.
    for (const QString& stop : tab_stops + QStringList{tab_stops.first()}) {
      QAccessibleInterface* focus = tree->focusChild();
      QVERIFY(focus && focus->object());
      QCOMPARE(focus->object()->objectName(), stop);
      QVERIFY(focus->state().focused);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
  }

  // A bar reads out its value wherever the user left it: by a drag, which the window acts on,
  // or by arrows, track, keys and wheel, which it does not.
  void barsReadTheirValue_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("drag_to");  // -1: no drag
    QTest::addColumn<QList<Gesture>>("gestures");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    const QList<Gesture> none;
    QTest::newRow("red level at open") << kColour << controls::kRedBar << -1 << none << 0 << 255;
    QTest::newRow("red level dragged") << kColour << controls::kRedBar << 200 << none << 0 << 255;
    QTest::newRow("green level dragged, then an arrow")
        << kColour << controls::kGreenBar << 60 << QList<Gesture>{Gesture::kAddArrow} << 0 << 255;
    QTest::newRow("blue level by the End key")
        << kColour << controls::kBlueBar << -1 << QList<Gesture>{Gesture::kKeyEnd} << 0 << 255;
    QTest::newRow("size dragged") << kColour << controls::kSizeBar << 20 << none << 1 << 100;
    QTest::newRow("size by the wheel") << kColour << controls::kSizeBar << -1
                                       << QList<Gesture>{Gesture::kWheelTowardUser} << 1 << 100;
    QTest::newRow("tick period dragged")
        << kScaling << controls::kPeriodBar << 1500 << none << 10 << 3000;
    QTest::newRow("tick period dragged, then a track click")
        << kScaling << controls::kPeriodBar << 800 << QList<Gesture>{Gesture::kAddTrack} << 10
        << 3000;
  }

  void barsReadTheirValue() {
    QFETCH(QString, window);
    QFETCH(QString, bar);
    QFETCH(int, drag_to);
    QFETCH(QList<Gesture>, gestures);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QScrollBar* scroll_bar = harness::BarOf(Open(window), qPrintable(bar));
    QVERIFY(scroll_bar);
    const int at_open = scroll_bar->value();
    if (drag_to >= 0) QVERIFY(DragThumbTo(scroll_bar, drag_to) != at_open);
    const int dragged = scroll_bar->value();
    harness::Perform(scroll_bar, gestures);
    if (!gestures.isEmpty()) QVERIFY(scroll_bar->value() != dragged);
    const int value = scroll_bar->value();

    QAccessibleInterface* iface = Accessible(scroll_bar);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Value), QString::number(value));
    QAccessibleValueInterface* reading = iface->valueInterface();
    QVERIFY(reading);
    QCOMPARE(reading->currentValue().toInt(), value);
    QCOMPARE(reading->minimumValue().toInt(), minimum);
    QCOMPARE(reading->maximumValue().toInt(), maximum);
  }

  // The swatches describe the colours they show and the value labels read the levels they show,
  // both of which change only when a level bar is dragged.
  void swatchesAndLevels_data() {
    QTest::addColumn<QList<int>>("drag_to");  // red, green, blue; -1: no drag
    QTest::addColumn<int>("arrows");          // clicks on the red bar's add arrow afterwards
    QTest::newRow("at open") << QList<int>{-1, -1, -1} << 0;
    QTest::newRow("red only") << QList<int>{200, -1, -1} << 0;
    QTest::newRow("all three") << QList<int>{30, 140, 250} << 0;
    QTest::newRow("arrows after a drag mix nothing") << QList<int>{90, 10, -1} << 3;
  }

  void swatchesAndLevels() {
    QFETCH(QList<int>, drag_to);
    QFETCH(int, arrows);
    QVERIFY(Open(kColour));
    int level[3] = {0, 0, 0};
    for (int channel = 0; channel < 3; ++channel) {
      if (drag_to[channel] < 0) continue;
      level[channel] = DragThumbTo(colour_.Bar(kLevelBars[channel]), drag_to[channel]);
      QVERIFY(level[channel] > 0);
    }
    for (int i = 0; i < arrows; ++i)
      harness::Perform(colour_.Bar(controls::kRedBar), Gesture::kAddArrow);
    QCOMPARE(colour_.Bar(controls::kRedBar)->value(), level[0] + arrows);

    const bool mixed = drag_to != QList<int>{-1, -1, -1};
    QCOMPARE(Said(colour_.Control(controls::kMixedSwatch), QAccessible::Description),
             Levels(level[0], level[1], level[2]));
    // Until the first mix the square shows the system's swatch colour.
    const QString complement = mixed ? Levels(255 - level[0], 255 - level[1], 255 - level[2])
                                     : Levels(QApplication::palette().color(QPalette::Base));
    QCOMPARE(Said(colour_.Control(controls::kComplementSwatch), QAccessible::Description),
             complement);

    const char* const letters[] = {"r", "g", "b"};
    for (int channel = 0; channel < 3; ++channel) {
      const QString shown = drag_to[channel] < 0 ? QString::fromLatin1(letters[channel])
                                                 : QString::number(level[channel]);
      QCOMPARE(Said(colour_.Control(kLevelLabels[channel]), QAccessible::Name), shown);
    }
  }

  // The clock label reads the time of the latest tick.
  void clockReadsLatestTick() {
    QVERIFY(Open(kColour));
    QWidget* clock = colour_.Control(controls::kClockLabel);
    for (const char* now : {"2024/01/02 0:00:10", "2024/01/02 23:59:59"}) {
      colour_.clock() = {10.0f, QString::fromLatin1(now)};
      colour_.Tick();
      QCOMPARE(Said(clock, QAccessible::Name), QString::fromLatin1(now));
    }
  }

  // The disc preview describes its background and the disc drawn on it; only the size bar's
  // drag draws.
  void discPreview_data() {
    QTest::addColumn<QList<int>>("drag_to");   // red, green, blue; -1: no drag
    QTest::addColumn<int>("size");             // -1: no drag
    QTest::addColumn<QString>("description");  // %1: the size reached
    const QString white = QStringLiteral("Background red 255, green 255, blue 255.");
    QTest::newRow("at open") << QList<int>{-1, -1, -1} << -1 << white + " Nothing drawn.";
    QTest::newRow("levels alone draw nothing")
        << QList<int>{100, 50, -1} << -1 << white + " Nothing drawn.";
    QTest::newRow("before any level: black on white")
        << QList<int>{-1, -1, -1} << 30
        << white + " Circle at (0, 0), radius %1, filled with red 0, green 0, blue 0.";
  }

  void discPreview() {
    QFETCH(QList<int>, drag_to);
    QFETCH(int, size);
    QFETCH(QString, description);
    QVERIFY(Open(kColour));
    for (int channel = 0; channel < 3; ++channel) {
      if (drag_to[channel] >= 0) DragThumbTo(colour_.Bar(kLevelBars[channel]), drag_to[channel]);
    }
    QString reached = QStringLiteral("size");
    if (size >= 0) reached = QString::number(DragThumbTo(colour_.Bar(controls::kSizeBar), size));
    if (description.contains(QStringLiteral("%1"))) description = description.arg(reached);
    QCOMPARE(Said(colour_.Control(controls::kDiscSurface), QAccessible::Description), description);
    QCOMPARE(Said(colour_.Control(controls::kSizeLabel), QAccessible::Name), reached);
  }

  // A disc of the mixed colour on the complement, at whatever size and levels the bars reached.
  void discOfMixedColour_data() {
    QTest::addColumn<QList<int>>("drag_to");  // red, green, blue, size
    QTest::newRow("mixed colour") << QList<int>{200, 60, 120, 70};
    QTest::newRow("largest disc") << QList<int>{100, 255, 30, 100};
    QTest::newRow("smallest disc") << QList<int>{40, 90, 250, 1};
  }

  void discOfMixedColour() {
    QFETCH(QList<int>, drag_to);
    QVERIFY(Open(kColour));
    int level[3];
    for (int channel = 0; channel < 3; ++channel) {
      level[channel] = DragThumbTo(colour_.Bar(kLevelBars[channel]), drag_to[channel]);
    }
    const int size = DragThumbTo(colour_.Bar(controls::kSizeBar), drag_to[3]);
    QCOMPARE(Said(colour_.Control(controls::kDiscSurface), QAccessible::Description),
             QStringLiteral("Background %1. Circle at (0, 0), radius %2, filled with %3.")
                 .arg(Levels(255 - level[0], 255 - level[1], 255 - level[2]))
                 .arg(size)
                 .arg(Levels(level[0], level[1], level[2])));
  }

  // A drawing surface's description on its own, for what the windows never draw: colours,
  // sizes, circles that miss the surface, more circles than are worth listing.
  void surfaceWording_data() {
    QStringList names;
    for (const SurfaceCase& surface_case : SurfaceCases()) names << surface_case.name;
    harness::AddRowPerControl(names);  // one row per case, by its index
  }

  void surfaceWording() {
    QFETCH(int, row);
    const SurfaceCase surface_case = SurfaceCases()[std::size_t(row)];
    // Owns the surface; never shown, since a description does not depend on showing.
    toolkit::Window window(QStringLiteral("Surface"), 4500, 4500);
    auto* surface =
        new toolkit::PictureBoxWidget(&window, "Surface", {0, 0, 4500, 4500}, toolkit::kWhite);
    surface->Scale(-100, 100, 100, -100);
    for (const CircleSpec& circle : surface_case.circles) {
      surface->SetFillStyle(circle.fill ? toolkit::FillStyle::Solid
                                        : toolkit::FillStyle::Transparent);
      if (circle.fill) surface->SetFillColour(*circle.fill);
      surface->Circle(circle.x, circle.y, circle.radius, circle.outline);
    }
    if (surface_case.back_afterwards) surface->SetBackColour(*surface_case.back_afterwards);
    QCOMPARE(Said(surface, QAccessible::Description), surface_case.description);
  }

  // The figure's surface lists the rings drawn, by their points, after every handler that draws;
  // points that fall outside the surface are not drawn and not listed.
  void figure_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QList<QPointF>>("points");  // replace the loaded points; empty: keep them
    QTest::addColumn<QString>("drawn");
    const QList<QPointF> loaded;
    QTest::newRow("at open") << QStringList{} << loaded << " Nothing drawn.";
    QTest::newRow("plot") << QStringList{"plot"} << loaded
                          << " Circles at (2, 5), (-2, 5), (-2, -5), radius 0.2.";
    // 5 sin 2.2 = 4.0424820; 5 sin 2.4 = 3.3773159.
    QTest::newRow("move steps at once")
        << QStringList{"move"} << loaded
        << " Circles at (2.2, 4.042482), (-2, 5), (-2, -5), radius 0.2.";
    QTest::newRow("each tick steps")
        << QStringList{"move", "tick"} << loaded
        << " Circles at (2.4, 3.377316), (-2, 5), (-2, -5), radius 0.2.";
    QTest::newRow("pause leaves the drawing")
        << QStringList{"move", "pause"} << loaded
        << " Circles at (2.2, 4.042482), (-2, 5), (-2, -5), radius 0.2.";
    // The surface's middle pixel (135, 123) is exactly the user point (0, 0).
    QTest::newRow("left click enlarges about it")
        << QStringList{"left"} << loaded
        << " Circles at (2.4, 6), (-2.4, 6), (-2.4, -6), radius 0.2.";
    QTest::newRow("right click shrinks about it")
        << QStringList{"right"} << loaded
        << " Circles at (1.666667, 4.166667), (-1.666667, 4.166667), (-1.666667, -4.166667),"
           " radius 0.2.";
    QTest::newRow("middle click before any factor gathers the points")
        << QStringList{"middle"} << loaded << " Circles at (0, 0), (0, 0), (0, 0), radius 0.2.";
    QTest::newRow("a point off the surface")
        << QStringList{"plot"} << QList<QPointF>{{2, 5}, {30, 0}, {-2, -5}}
        << " Circles at (2, 5), (-2, -5), radius 0.2.";
    QTest::newRow("a point beyond single precision")
        << QStringList{"plot"} << QList<QPointF>{{2, 5}, {-2, 5}, {1e300, 0}}
        << " Circles at (2, 5), (-2, 5), radius 0.2.";
    QTest::newRow("a replot after the points left")
        << QStringList{"plot", "points", "plot"} << QList<QPointF>{{50, 0}, {0, 50}, {-50, 0}}
        << " Nothing drawn.";
  }

  void figure() {
    QFETCH(QStringList, actions);
    QFETCH(QList<QPointF>, points);
    QFETCH(QString, drawn);
    QVERIFY(Open(kScaling));
    const auto place_points = [&] {
      Figure& figure = scaling_.figure();
      LooseValue* coordinates[3][2] = {
          {&figure.Pt1X, &figure.Pt1Y}, {&figure.Pt2X, &figure.Pt2Y}, {&figure.Pt3X, &figure.Pt3Y}};
      for (int i = 0; i < 3; ++i) {
        *coordinates[i][0] = LooseValue(points[i].x());
        *coordinates[i][1] = LooseValue(points[i].y());
      }
    };
    // Rows that replace the points at some step say where; the others replace them first.
    if (!points.isEmpty() && !actions.contains(QStringLiteral("points"))) place_points();

    const QPoint middle(135, 123);
    for (const QString& action : actions) {
      if (action == QStringLiteral("plot")) scaling_.Press(controls::kPlotButton);
      if (action == QStringLiteral("move")) scaling_.Press(controls::kMoveButton);
      if (action == QStringLiteral("pause")) scaling_.Press(controls::kPauseButton);
      if (action == QStringLiteral("tick")) scaling_.Tick();
      if (action == QStringLiteral("left")) scaling_.ClickSurface(Qt::LeftButton, middle);
      if (action == QStringLiteral("right")) scaling_.ClickSurface(Qt::RightButton, middle);
      if (action == QStringLiteral("middle")) scaling_.ClickSurface(Qt::MiddleButton, middle);
      if (action == QStringLiteral("points")) place_points();
    }
    QCOMPARE(Said(scaling_.Surface(), QAccessible::Description), kFigureBack + drawn);
  }

 private:
  // Opens the named window, as the program does; null when it did not open.
  QWidget* Open(const QString& window) {
    if (window == kColour) return colour_.Open() ? colour_.window() : nullptr;
    return scaling_.Open() ? scaling_.window() : nullptr;
  }

  harness::ColourWindow colour_;
  harness::ScalingWindow scaling_;
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
