// A worker thread for work that must not hold up the user interface: its
// Execute runs on a thread of its own, and whatever it hands back to the
// screens goes through Synchronize, which runs a call on the user-interface
// thread and waits for it.
//
//   class TCountThread : public TThread {
//     void Execute() override { int n = count(); Synchronize([&] { label->SetCaption(n); }); }
//   };
//   thread.Start();
//   ...
//   thread.WaitFor();   // on the UI thread: synchronised calls still run
//
// An exception that leaves Execute is kept (FatalMessage) and never crosses
// into the caller; a synchronised call that raises passes its error back to
// the worker. The object is not freed by its thread: its owner calls
// WaitFor before it goes, and a derived class whose Execute reads its own
// members waits in its own destructor (the base's comes too late for them).
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class TThread {
 public:
  TThread();
  virtual ~TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  // Starts Execute on a new thread; once only.
  void Start();
  // Waits until Execute has returned. On the user-interface thread the
  // calls the worker synchronises meanwhile run, so that a worker waiting
  // in Synchronize cannot deadlock its waiter.
  void WaitFor();
  // The same for at most timeoutMs: true once Execute has returned. A
  // waiter that must also serve its event loop calls it in turns.
  bool WaitFor(int timeoutMs);
  // Asks Execute to stop at its next look at Terminated.
  void Terminate();
  bool Terminated() const;
  bool Started() const;
  bool Finished() const;
  // The message of an exception that ended Execute (empty when none).
  QString FatalMessage() const;

 protected:
  virtual void Execute() = 0;
  // Runs call on the user-interface thread and returns when it has run;
  // called on the user-interface thread itself it runs at once.
  void Synchronize(const std::function<void()>& call);

 private:
  struct State;
  std::shared_ptr<State> d;
  bool wait(const std::chrono::steady_clock::time_point* deadline);
};
