// main() of every test executable: a QApplication (offscreen under CTest) so
// that widget tests run, the program's right-to-left layout, a watch over
// modal windows nobody answers, then the tests.
#include "platform/testkit/ModalWatch.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setLayoutDirection(Qt::RightToLeft);
  ::testing::InitGoogleTest(&argc, argv);
  testkit::ModalWatch watch(testkit::ModalWatch::defaultLimit());
  return RUN_ALL_TESTS();
}
