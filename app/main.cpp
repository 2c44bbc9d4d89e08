// The program's entry point: the client shell (the main window comes with
// its own screens later).
#include "platform/rtl/FormatSettings.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VivUR"));
  QApplication::setLayoutDirection(Qt::RightToLeft);
  SetProgramFormatSettings();

  QMainWindow w;
  w.setWindowTitle(QStringLiteral("سیستم حسابداری ویوور"));
  w.setObjectName(QStringLiteral("MainForm"));
  w.resize(1024, 700);
  w.show();

  // For tests: quit after a given number of milliseconds.
  bool ok = false;
  int quitAfter = qEnvironmentVariableIntValue("VIVUR_QUIT_AFTER_MS", &ok);
  if (ok)
    QTimer::singleShot(quitAfter, &app, &QApplication::quit);
  return app.exec();
}
