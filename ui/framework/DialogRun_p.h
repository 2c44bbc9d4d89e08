// What the framework's own dialogs share in their .cpp files: freeing a
// dialog when the routine that shows it ends, and the search dialogs' end
// of their timer and worker thread.
#pragma once

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Registry.h"

#include <memory>

// A dialog of the class a caller names: Base itself or a registered
// descendant with a factory; any other class is refused before anything
// is created.
template <class Base>
Base* CreateDialogOfClass(const TClassInfo* cls) {
  if (!cls) cls = &Base::StaticClassInfo();
  if (!cls->InheritsFrom(&Base::StaticClassInfo()))
    throw EClassNotFound(QStringLiteral("%1 is not a %2").arg(cls->Name, Base::StaticClassInfo().Name));
  return static_cast<Base*>(cls->CreateInstance(nullptr));
}

// Frees a component when the scope ends, also on failure.
template <class T>
class TFreeOnExit {
 public:
  explicit TFreeOnExit(T* c) : c_(c) {}
  ~TFreeOnExit() { c_->Free(); }
  TFreeOnExit(const TFreeOnExit&) = delete;
  TFreeOnExit& operator=(const TFreeOnExit&) = delete;

 private:
  T* c_;
};

// Waits for a search thread (finished or not) and frees it.
template <class Thread>
void ReleaseSearchThread(std::unique_ptr<Thread>& thread) {
  if (thread) {
    thread->WaitFor();
    thread.reset();
  }
}

// A search dialog going away: its timer starts nothing more, and a running
// thread is waited for before the dialog it reports to goes.
template <class Thread>
void StopSearching(TTimer* timer, std::unique_ptr<Thread>& thread) {
  if (timer) {
    timer->OnTimer = nullptr;
    timer->SetEnabled(false);
  }
  ReleaseSearchThread(thread);
}
