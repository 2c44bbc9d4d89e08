// Answers the modal dialogs a test opens, in order: each step gets the
// dialog that has just started its modal run (a dialog shown again after a
// message over it closed counts again). Application-modal windows that run
// no modal loop of their own (the wait form) are not steps. While a newer
// `ModalSteps` or `TModalResponder` is alive, it answers instead.
#pragma once

#include "client/ui/MessageDlg.h"
#include "platform/testkit/ModalAnswerer.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

class ModalSteps {
 public:
  using Step = std::function<void(TCustomForm*)>;
  ModalSteps() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }
  ~ModalSteps() {
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " modal steps never ran";
    EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(QLatin1Char('\n')).toStdString();
  }
  ModalSteps& Then(Step s) {
    steps_.push_back(std::move(s));
    return *this;
  }
  // The next message box: its text recorded, answered with `result`.
  ModalSteps& Answer(TModalResult result) {
    return Then([this, result](TCustomForm* f) {
      auto* m = dynamic_cast<TMessageForm*>(f);
      Messages << (m ? m->Message->GetText() : QStringLiteral("<not a message>"));
      f->SetModalResult(result);
    });
  }
  QStringList Messages, Unexpected;

 private:
  void poll() {
    TCustomForm* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* form = dynamic_cast<TCustomForm*>(w);
      if (form && w->isVisible() && (form->FormState() & (1u << fsModal)) && w == QApplication::activeModalWidget())
        f = form;
    }
    // A window over the dialog that runs no modal loop of its own (the wait
    // form) leaves the dialog's step as it was.
    if (!f && QApplication::activeModalWidget())
      return;
    if (static_cast<QWidget*>(f) == last_.data())
      return;
    last_ = f;
    if (!f || !answerer_.IsNewest())
      return;
    if (steps_.empty()) {
      Unexpected << f->GetText();
      QMetaObject::invokeMethod(&timer_, [g = QPointer<QWidget>(f)] {
        if (auto* form = dynamic_cast<TCustomForm*>(g.data()))
          form->SetModalResult(mrCancel);
      }, Qt::QueuedConnection);
      return;
    }
    auto s = std::make_shared<Step>(std::move(steps_.front()));
    steps_.pop_front();
    QMetaObject::invokeMethod(&timer_, [s, g = QPointer<QWidget>(f)] {
      if (auto* form = dynamic_cast<TCustomForm*>(g.data()))
        (*s)(form);
    }, Qt::QueuedConnection);
  }
  testkit::ModalAnswerer answerer_;
  std::deque<Step> steps_;
  QTimer timer_;
  QPointer<QWidget> last_;
};
