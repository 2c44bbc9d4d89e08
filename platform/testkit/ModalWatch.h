// Fails the running test when a modal window waits for an answer nobody
// gives: nothing in a test answers a dialog it did not expect, so without
// this the program would hang until CTest kills it and its output says
// nothing of the window. The window's texts go into the failure and the
// window is closed, so the test goes on to its end.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace testkit {

class ModalWatch {
 public:
  // Every test program runs one from its main() with `defaultLimit()`.
  explicit ModalWatch(std::chrono::milliseconds limit);
  ModalWatch(const ModalWatch&) = delete;
  ModalWatch& operator=(const ModalWatch&) = delete;

  // VIVUR_TEST_MODAL_LIMIT in seconds, else five minutes: far above any
  // dialog a test answers, far below CTest's limit of the program.
  static std::chrono::milliseconds defaultLimit();

 private:
  void poll();

  std::chrono::milliseconds limit_;
  QTimer timer_;
  QPointer<QWidget> watched_;
  std::chrono::steady_clock::time_point since_;
};

}  // namespace testkit
