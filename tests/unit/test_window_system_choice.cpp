// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/window_system_choice.h"

using app::ChooseWindowSystem;
using app::CommandFor;
using app::Reach;
using app::WindowSystem;
using app::WindowSystemEnvironment;

// Tests how the program picks a window system and how it spells the command that starts it,
// without a real display. QtTest pairs each test with the slot of the same name plus _data and
// runs it once per row, so most cases are table rows and the test bodies stay generic. The choice
// tests pass lambdas in place of the real probe and command lookup; these record their calls, so a
// row checks who was asked as well as the answer. The command test works on real files in a
// temporary folder and changes the current directory for the duration of one call.
class TestWindowSystemChoice : public QObject {
  Q_OBJECT

 private slots:
  void choice_data();
  void choice();
  void unset_variables();
  void command_data();
  void command();
};

namespace {

// "-" stands for a variable that is not set.
std::optional<std::string> Variable(const QString& value) {
  // Only a lone dash means unset. An empty string comes back as a variable that is set but empty,
  // which is a separate case in the rows.
  if (value == u'-') return std::nullopt;
  return value.toStdString();
}

// What answers, as letters: w a Wayland compositor, W a compositor without the toolkit's plugin,
// x an X server.
Reach Answer(const QString& answering, WindowSystem system) {
  // The letters are case-sensitive, and W is looked for before w. "Wx" therefore gives kNoPlugin
  // for Wayland and kReached for X11, while an empty string gives kNoServer for both.
  if (system == WindowSystem::kX11)
    return answering.contains(u'x') ? Reach::kReached : Reach::kNoServer;
  if (answering.contains(u'W')) return Reach::kNoPlugin;
  return answering.contains(u'w') ? Reach::kReached : Reach::kNoServer;
}

}  // namespace

void TestWindowSystemChoice::choice_data() {
  // The column names and types must match the QFETCH calls in choice(), and each row streams its
  // values in the order the columns are added here.
  QTest::addColumn<QString>("platform");
  QTest::addColumn<QString>("answering");
  QTest::addColumn<QString>("platform_chosen");
  // The window systems asked, in order: w Wayland, x X11.
  QTest::addColumn<QString>("asked");
  // Texts the failure line holds, "|" between them; empty when a platform was chosen.
  QTest::addColumn<QString>("failure_holds");

  // Unnamed: Wayland first, and X11 is not contacted when Wayland answers.
  QTest::newRow("both answer") << "-"
                               << "wx"
                               << "wayland"
                               << "w"
                               << "";
  // Wayland is still asked first and gives kNoServer, so both letters appear before X11 is taken.
  QTest::newRow("only X11") << "-"
                            << "x"
                            << "xcb"
                            << "wx"
                            << "";
  // A compositor that answers is no use without the plugin, so kNoPlugin has to fall through to
  // X11 just as kNoServer does.
  QTest::newRow("Wayland without its plugin") << "-"
                                              << "Wx"
                                              << "xcb"
                                              << "wx"
                                              << "";
  QTest::newRow("empty platform is unnamed") << ""
                                             << "wx"
                                             << "wayland"
                                             << "w"
                                             << "";
  // The display names in the expected texts come from the fixed environment in choice(), and the
  // final "zumel" from its command lambda. Change them together.
  QTest::newRow("nothing answers")
      << "-"
      << ""
      << ""
      << "wx"
      << "no Wayland compositor at WAYLAND_DISPLAY=wayland-5|no X server at DISPLAY=:7|"
         "desktop session|xvfb-run -a zumel";
  QTest::newRow("plugin missing, no X server")
      << "-"
      << "W"
      << ""
      << "wx"
      << "no Wayland platform plugin (qt6-wayland) for the compositor at "
         "WAYLAND_DISPLAY=wayland-5|no X server at DISPLAY=:7";

  // Named: only what is named is tried, in its order.
  QTest::newRow("wayland named, X11 answers too") << "wayland"
                                                  << "wx"
                                                  << "wayland"
                                                  << "w"
                                                  << "";
  // Wayland would answer here, but the expected "x" shows that it must not even be asked.
  QTest::newRow("xcb named, Wayland answers too") << "xcb"
                                                  << "wx"
                                                  << "xcb"
                                                  << "x"
                                                  << "";
  // The options after the colon must survive in the chosen platform, although they play no part in
  // deciding which system is probed.
  QTest::newRow("named with options") << "xcb:foo=1"
                                      << "x"
                                      << "xcb:foo=1"
                                      << "x"
                                      << "";
  // The result is the one entry that answered, not the whole list.
  QTest::newRow("a list, first unreachable") << "wayland;xcb"
                                             << "x"
                                             << "xcb"
                                             << "wx"
                                             << "";
  QTest::newRow("wayland-egl counts as Wayland") << "wayland-egl"
                                                 << "w"
                                                 << "wayland-egl"
                                                 << "w"
                                                 << "";
  // Neither system is asked and nothing answers, yet this is no failure: the name is passed on as
  // it stands.
  QTest::newRow("another platform reports for itself") << "offscreen"
                                                       << ""
                                                       << "offscreen"
                                                       << ""
                                                       << "";
  QTest::newRow("only separators is unnamed") << ";"
                                              << "x"
                                              << "xcb"
                                              << "wx"
                                              << "";
  // X11 answers but was not named, so it is not tried. The suggested command has to drop
  // QT_QPA_PLATFORM with env -u, because the variable would otherwise still demand Wayland under
  // xvfb-run.
  QTest::newRow("wayland named, no compositor")
      << "wayland"
      << "x"
      << ""
      << "w"
      << "QT_QPA_PLATFORM=wayland|no Wayland compositor at WAYLAND_DISPLAY=wayland-5|"
         "env -u QT_QPA_PLATFORM xvfb-run -a zumel";
  // The leading ": " pins the command to start directly with xvfb-run. No env prefix is wanted,
  // since xcb is what works on the X server that xvfb-run starts.
  QTest::newRow("xcb named, no X server")
      << "xcb"
      << "w"
      << ""
      << "x"
      << "QT_QPA_PLATFORM=xcb|no X server at DISPLAY=:7|: xvfb-run -a zumel";
}

void TestWindowSystemChoice::choice() {
  QFETCH(QString, platform);
  QFETCH(QString, answering);
  QFETCH(QString, platform_chosen);
  QFETCH(QString, asked);
  QFETCH(QString, failure_holds);

  const WindowSystemEnvironment environment{Variable(platform), "wayland-5", ":7"};
  QString asked_now;
  bool command_asked = false;
  const auto choice = ChooseWindowSystem(
      environment,
      [&](WindowSystem system) {
        // One letter is added per call, so asking the same system twice would give "ww" and fail
        // the comparison, as would a wrong order.
        asked_now += system == WindowSystem::kWayland ? u'w' : u'x';
        return Answer(answering, system);
      },
      [&] {
        command_asked = true;
        return std::string("zumel");
      });
  QCOMPARE(QString::fromStdString(choice.platform), platform_chosen);
  QCOMPARE(asked_now, asked);
  const QString failure = QString::fromStdString(choice.failure);
  // Finding the command looks through the file system: only a failure needs it.
  QCOMPARE(command_asked, !failure_holds.isEmpty());
  // Success needs its own comparison: splitting an empty string yields one empty part, which any
  // text contains, so the loop below would accept any failure text.
  if (failure_holds.isEmpty()) {
    QCOMPARE(failure, QString());
  } else {
    QVERIFY2(failure.startsWith(u"zumel: no window system to open a window on: "),
             qPrintable(failure));
    QVERIFY2(!failure.contains(u'\n'), qPrintable(failure));
    // Each part may stand anywhere in the line; their order is not checked.
    for (const QString& part : failure_holds.split(u'|')) {
      QVERIFY2(failure.contains(part),
               qPrintable(QStringLiteral("missing \"%1\" in: %2").arg(part, failure)));
    }
  }
}

// With no variable set, the message must name wayland-0, the default socket, for Wayland but has
// no default to name for X. The text is matched in one piece, so the order of the two reports and
// the "and" between them count too.
void TestWindowSystemChoice::unset_variables() {
  const auto no_server = [](WindowSystem) { return Reach::kNoServer; };
  const auto choice = ChooseWindowSystem({}, no_server, [] { return std::string("zumel"); });
  const QString failure = QString::fromStdString(choice.failure);
  QVERIFY2(failure.contains(u"no Wayland compositor at wayland-0 (WAYLAND_DISPLAY is not set) and "
                            u"no X server (DISPLAY is not set)"),
           qPrintable(failure));
}

void TestWindowSystemChoice::command_data() {
  QTest::addColumn<QString>("program");  // the program's folder under the fixture, and its name
  QTest::addColumn<QString>("path");     // PATH, with @ for the fixture's folder
  QTest::addColumn<QString>("command");  // the expected command, with @ as above

  // The bare name is enough when the path search ends at this very program; the missing folder
  // /nowhere is passed over.
  QTest::newRow("found on the path") << "bin/zumel"
                                     << "/nowhere:@/bin"
                                     << "zumel";
  QTest::newRow("not on the path") << "build/app/zumel"
                                   << "@/bin"
                                   << "@/build/app/zumel";
  // command() creates other/zumel for every row. Here it comes first on the path, so the bare name
  // would start the wrong program and the full path is needed.
  QTest::newRow("hidden by another of that name") << "bin/zumel"
                                                  << "@/other:@/bin"
                                                  << "@/bin/zumel";
  // The test runs from the fixture's folder, where "build" does lead to the program. A lookup that
  // accepted relative entries would answer "zumel", which would stop working from any other
  // folder. The empty entry after the colon stands for the current folder.
  QTest::newRow("a relative entry does not count") << "build/zumel"
                                                   << "build:"
                                                   << "@/build/zumel";
  QTest::newRow("a folder name with a space is quoted") << "my build/zumel"
                                                        << "/usr/bin"
                                                        << "'@/my build/zumel'";
}

void TestWindowSystemChoice::command() {
  QFETCH(QString, program);
  QFETCH(QString, path);
  QFETCH(QString, command);

  QTemporaryDir fixture;
  QVERIFY(fixture.isValid());
  namespace fs = std::filesystem;
  // The resolved path replaces @ in both PATH and the expected command, so a temporary folder
  // reached through a symbolic link cannot make the two differ. The folder must exist, or
  // canonical throws.
  const fs::path root = fs::canonical(fixture.path().toStdString());
  for (const QString& file : {program, QStringLiteral("other/zumel")}) {
    fs::create_directories((root / file.toStdString()).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before CommandFor looks for it.
    std::ofstream(root / file.toStdString()) << "#!/bin/sh\n";
  }
  const QString at = QString::fromStdString(root.string());
  const fs::path exe = root / program.toStdString();
  // Relative entries are taken from the fixture's folder, as a shell started there would.
  const fs::path previous = fs::current_path();
  // The current directory belongs to the whole process. It is put back before the comparison
  // because a failing QCOMPARE returns at once and would leave later rows in a deleted folder.
  fs::current_path(root);
  // replace() changes the string in place, hence the copies of the fetched values.
  const std::string found = CommandFor(exe, QString(path).replace(u'@', at).toStdString());
  fs::current_path(previous);
  QCOMPARE(QString::fromStdString(found), QString(command).replace(u'@', at));
}

// No application object is created, so the tests need no display of their own.
QTEST_APPLESS_MAIN(TestWindowSystemChoice)
#include "test_window_system_choice.moc"
