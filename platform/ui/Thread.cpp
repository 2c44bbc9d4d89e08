#include "platform/ui/Thread.h"

#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

// The state is shared with the posted calls, so that a call that reaches
// the UI thread after its thread object went finds nothing to run.
struct TThread::State {
  std::mutex m;
  std::condition_variable cv;
  std::thread worker;
  std::atomic<bool> terminated{false};
  bool started = false, finished = false;
  QString fatal;
  // The one synchronised call waiting to run (a worker waits for each).
  std::function<void()> pending;
  std::exception_ptr pendingError;
  bool pendingDone = false;

  // On the UI thread: runs the waiting call, if any.
  void runPending() {
    std::function<void()> call;
    {
      std::lock_guard<std::mutex> hold(m);
      if (!pending)
        return;
      call = std::move(pending);
      pending = nullptr;
    }
    std::exception_ptr error;
    try {
      call();
    } catch (...) {
      error = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> hold(m);
      pendingError = error;
      pendingDone = true;
    }
    cv.notify_all();
  }
};

namespace {

bool onUiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return !app || QThread::currentThread() == app->thread();
}

}  // namespace

TThread::TThread() : d(std::make_shared<State>()) {}

TThread::~TThread() {
  WaitFor();
  if (d->worker.joinable())
    d->worker.join();
}

void TThread::Start() {
  {
    std::lock_guard<std::mutex> hold(d->m);
    if (d->started)
      return;
    d->started = true;
  }
  d->worker = std::thread([this, s = d] {
    QString fatal;
    try {
      Execute();
    } catch (const Exception& e) {
      fatal = e.message();
    } catch (const std::exception& e) {
      fatal = QString::fromUtf8(e.what());
    } catch (...) {
      fatal = QStringLiteral("Unknown error");
    }
    {
      std::lock_guard<std::mutex> hold(s->m);
      s->fatal = fatal;
      s->finished = true;
    }
    s->cv.notify_all();
  });
}

void TThread::WaitFor() { wait(nullptr); }

bool TThread::WaitFor(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  return wait(&deadline);
}

bool TThread::wait(const std::chrono::steady_clock::time_point* deadline) {
  std::unique_lock<std::mutex> lock(d->m);
  if (!d->started)
    return true;
  const bool ui = onUiThread();
  auto ready = [this, ui] { return d->finished || (ui && bool(d->pending)); };
  while (!d->finished) {
    if (ui && d->pending) {
      lock.unlock();
      d->runPending();
      lock.lock();
      continue;
    }
    if (!deadline)
      d->cv.wait(lock, ready);
    else if (!d->cv.wait_until(lock, *deadline, ready))
      return false;
  }
  lock.unlock();
  if (d->worker.joinable())
    d->worker.join();
  return true;
}

void TThread::Terminate() { d->terminated = true; }
bool TThread::Terminated() const { return d->terminated; }

bool TThread::Started() const {
  std::lock_guard<std::mutex> hold(d->m);
  return d->started;
}

bool TThread::Finished() const {
  std::lock_guard<std::mutex> hold(d->m);
  return d->finished;
}

QString TThread::FatalMessage() const {
  std::lock_guard<std::mutex> hold(d->m);
  return d->fatal;
}

void TThread::Synchronize(const std::function<void()>& call) {
  if (onUiThread()) {
    call();
    return;
  }
  std::shared_ptr<State> s = d;
  std::unique_lock<std::mutex> lock(s->m);
  s->pending = call;
  s->pendingDone = false;
  s->pendingError = nullptr;
  lock.unlock();
  // The UI thread runs it from its event loop, or from WaitFor when it is
  // waiting for this thread.
  QMetaObject::invokeMethod(QCoreApplication::instance(), [s] { s->runPending(); }, Qt::QueuedConnection);
  // A waiter in WaitFor is woken to run it.
  s->cv.notify_all();
  lock.lock();
  s->cv.wait(lock, [&s] { return s->pendingDone; });
  std::exception_ptr error = s->pendingError;
  s->pendingError = nullptr;
  lock.unlock();
  if (error)
    std::rethrow_exception(error);
}
