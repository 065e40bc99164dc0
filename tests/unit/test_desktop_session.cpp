// SPDX-FileCopyrightText: 2026 Zumel developers
//
// SPDX-License-Identifier: MIT

// The character set the program gives itself before the toolkit starts: UTF-8 in place of a C or
// POSIX locale, set in whichever variable decides it, and any other locale left as it was.

#include <langinfo.h>
#include <locale.h>

#include <QTest>
#include <map>

#include "app/desktop_session.h"

namespace {

// The variables that choose the locale, in the C library's order.
const char* const kLocaleVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};
// What the session may change, put back after each case.
const char* const kTouched[] = {"LC_ALL", "LC_CTYPE", "LANG", "XDG_RUNTIME_DIR",
                                "DBUS_SESSION_BUS_ADDRESS"};

void SetOrUnset(const char* name, const QByteArray& value) {
  if (value.isNull()) {
    qunsetenv(name);
  } else {
    qputenv(name, value);
  }
}

// The locale variables that are set, as "NAME=VALUE" in the C library's order.
QStringList SetLocaleVariables() {
  QStringList set;
  for (const char* name : kLocaleVariables) {
    if (qEnvironmentVariableIsSet(name))
      set << QString::fromLatin1(name) + u'=' + qEnvironmentVariable(name);
  }
  return set;
}

// The character set of the locale a program started now would get from the C library.
QByteArray CharacterSet() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", nullptr);
  if (locale == nullptr) return "(no such locale)";
  const QByteArray codeset = nl_langinfo_l(CODESET, locale);
  freelocale(locale);
  return codeset;
}

}  // namespace

class DesktopSessionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    for (const char* name : kTouched) {
      saved_[name] = qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
    }
  }
  void cleanup() {
    for (const auto& [name, value] : saved_) SetOrUnset(name, value);
  }

  void characterSet_data() {
    QTest::addColumn<QString>("before");  // the locale variables set, as SetLocaleVariables gives
    QTest::addColumn<QString>("after");   // likewise, once the session is made
    QTest::addColumn<bool>("utf8");       // whether a program's characters are then UTF-8
    QTest::newRow("nothing set, as in a fresh root or container") << ""
                                                                  << "LC_CTYPE=C.UTF-8" << true;
    QTest::newRow("LANG=C") << "LANG=C"
                            << "LC_CTYPE=C.UTF-8 LANG=C" << true;
    QTest::newRow("LANG=POSIX") << "LANG=POSIX"
                                << "LC_CTYPE=C.UTF-8 LANG=POSIX" << true;
    QTest::newRow("LC_CTYPE=C beside a UTF-8 LANG") << "LC_CTYPE=C LANG=en_US.UTF-8"
                                                    << "LC_CTYPE=C.UTF-8 LANG=en_US.UTF-8" << true;
    // Under LC_ALL every category is C, so LC_ALL itself must change.
    QTest::newRow("LC_ALL=C over a UTF-8 LANG") << "LC_ALL=C LANG=en_US.UTF-8"
                                                << "LC_ALL=C.UTF-8 LANG=en_US.UTF-8" << true;
    QTest::newRow("LC_ALL=POSIX over LC_CTYPE=C") << "LC_ALL=POSIX LC_CTYPE=C"
                                                  << "LC_ALL=C.UTF-8 LC_CTYPE=C" << true;
    QTest::newRow("a UTF-8 locale") << "LANG=C.UTF-8"
                                    << "LANG=C.UTF-8" << true;
    QTest::newRow("LC_ALL with UTF-8 over LC_CTYPE=C") << "LC_ALL=C.UTF-8 LC_CTYPE=C"
                                                       << "LC_ALL=C.UTF-8 LC_CTYPE=C" << true;
    // The user's choice, and Qt's warning about it one the user can act on.
    QTest::newRow("a chosen locale without UTF-8") << "LANG=de_DE.ISO-8859-1"
                                                   << "LANG=de_DE.ISO-8859-1" << false;
  }

  void characterSet() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, utf8);
    for (const char* name : kLocaleVariables) qunsetenv(name);
    for (const QString& setting : before.split(u' ', Qt::SkipEmptyParts)) {
      qputenv(setting.section(u'=', 0, 0).toLatin1().constData(),
              setting.section(u'=', 1).toLatin1());
    }

    const app::DesktopSession session;
    QCOMPARE(SetLocaleVariables().join(u' '), after);
    QCOMPARE(CharacterSet() == "UTF-8", utf8);
  }

 private:
  std::map<const char*, QByteArray> saved_;
};

QTEST_APPLESS_MAIN(DesktopSessionTest)
#include "test_desktop_session.moc"
