/*
 * Passes an error to the handler the client installed, or to the log when there is none; EAbort is
 * dropped, and a std::exception is wrapped in an Exception first.
 */
#include "platform/ui/ShowException.h"

#include <QDebug>

namespace {
TShowExceptionHandler& showHandler() {
  static TShowExceptionHandler h;
  return h;
}
}  // namespace

void SetShowExceptionHandler(TShowExceptionHandler handler) { showHandler() = std::move(handler); }

void ShowException(const Exception& e) {
  if (dynamic_cast<const EAbort*>(&e)) return;
  if (showHandler())
    showHandler()(e);
  else
    qWarning().noquote() << e.Message;
}

void ShowException(const std::exception& e) { ShowException(Exception(QString::fromLocal8Bit(e.what()))); }
