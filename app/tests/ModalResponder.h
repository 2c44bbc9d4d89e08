// Answers every modal form a test's action opens, whatever their number and
// order: each form that becomes the active modal one (again after a message
// over it closed) goes to one handler, and its class is recorded. While a
// newer `TModalResponder` or `ModalSteps` is alive, it answers instead.
#pragma once

#include "client/ui/MessageDlg.h"
#include "platform/testkit/ModalAnswerer.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class TModalResponder {
 public:
  using Handler = std::function<void(TCustomForm*)>;
  explicit TModalResponder(Handler handler) : handler_(std::move(handler)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }
  // The class names of the forms met, in order.
  QStringList Seen;
  // Texts of the message dialogs met (those the handler passed to Message()).
  QStringList Messages;

  // Records a message dialog's text and answers it with `result`.
  void Message(TCustomForm* f, TModalResult result = mrOk) {
    auto* m = dynamic_cast<TMessageForm*>(f);
    Messages << (m ? m->Message->GetText() : QStringLiteral("<not a message>"));
    f->SetModalResult(result);
  }

 private:
  void poll() {
    auto* f = dynamic_cast<TCustomForm*>(QApplication::activeModalWidget());
    if (static_cast<QWidget*>(f) == last_.data())
      return;
    last_ = f;
    if (!f || !f->isVisible() || !answerer_.IsNewest())
      return;
    Seen << f->ClassInfo()->Name;
    // Outside the timer's event, so that a form the handler opens is
    // answered too.
    QMetaObject::invokeMethod(&timer_, [this, g = QPointer<QWidget>(f)] {
      if (auto* form = dynamic_cast<TCustomForm*>(g.data()))
        handler_(form);
    }, Qt::QueuedConnection);
  }
  testkit::ModalAnswerer answerer_;
  Handler handler_;
  QTimer timer_;
  QPointer<QWidget> last_;
};
