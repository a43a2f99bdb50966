#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace velmora::test {

// Collects every warning Qt prints while it lives; view and end-to-end tests fail when any QML
// warning was seen. One guard at a time.
class WarningGuard {
 public:
  WarningGuard();
  ~WarningGuard();
  WarningGuard(const WarningGuard&) = delete;
  WarningGuard& operator=(const WarningGuard&) = delete;

  QStringList warnings() const;
  // Warnings that come from QML (a file or type name in them).
  QStringList qmlWarnings() const;
  void clear();
};

// Points the user's configuration and data folders at a fresh temporary folder, so a test never
// reads or writes the real user's files. Call once at the start of a test program.
void isolateUserFolders();

// The source tree, for tests that read fixtures.
QString sourceDir();

// Makes `process`, when it is started next, end with this test program however the program ends
// (a test killed mid-run included): the system kills it once its parent is gone.
void endWithThisProgram(QProcess& process);

}  // namespace velmora::test

// QVERIFY2-style check that no QML warning was seen.
#define VELMORA_VERIFY_NO_QML_WARNINGS(guard) \
  QVERIFY2((guard).qmlWarnings().isEmpty(), qPrintable((guard).qmlWarnings().join(QLatin1Char('\n'))))
