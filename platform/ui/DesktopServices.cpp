/*
 * Passes addresses to a replaceable hook kept in a function-local static, or to QDesktopServices
 * without one.
 */
#include "platform/ui/DesktopServices.h"

#include <QDesktopServices>

namespace {

TOpenUrlHook& hook() {
  static TOpenUrlHook h;
  return h;
}

}  // namespace

bool OpenUrl(const QUrl& url) { return hook() ? hook()(url) : QDesktopServices::openUrl(url); }

void SetOpenUrlHook(TOpenUrlHook h) { hook() = std::move(h); }
