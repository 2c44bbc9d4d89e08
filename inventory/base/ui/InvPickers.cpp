/*
 * Keeps one opener for each kind in a single table behind a mutex, which Register fills and Pick
 * reads, so that a screen can open a picker another screen owns.
 */
#include "inventory/base/ui/InvPickers.h"

#include <array>
#include <mutex>

namespace InvPickers {

namespace {

struct TRegistry {
  std::mutex mutex;
  std::array<TOpener, size_t(TKind::Count)> openers;
};

TRegistry& registry() {
  static TRegistry r;
  return r;
}

TOpener opener(TKind kind) {
  TRegistry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  return r.openers[size_t(kind)];
}

}  // namespace

void Register(TKind kind, TOpener o) {
  TRegistry& r = registry();
  std::lock_guard<std::mutex> g(r.mutex);
  r.openers[size_t(kind)] = std::move(o);
}

bool IsRegistered(TKind kind) { return bool(opener(kind)); }

bool Pick(TKind kind, int mode, QString& text, int& key) {
  // The opener is copied out and runs after the lock is released, so it may itself call Register
  // or Pick.
  const TOpener o = opener(kind);
  if (!o)
    return false;
  QString t = text;
  int k = key;
  if (!o(mode, t, k))
    return false;
  text = t;
  key = k;
  return true;
}

}  // namespace InvPickers
