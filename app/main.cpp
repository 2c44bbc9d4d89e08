// The program's entry point.
#include "app/StartUp.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return ProgramMain(app);
}
