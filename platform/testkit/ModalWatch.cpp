#include "platform/testkit/ModalWatch.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>

namespace testkit {

namespace {

// What a reader of the failure needs to recognise the window by: its title
// and the texts it shows.
QString describe(QWidget* w) {
  QStringList parts{w->metaObject()->className(), w->windowTitle()};
  for (auto* label : w->findChildren<QLabel*>())
    if (label->isVisible() && !label->text().isEmpty())
      parts << label->text();
  for (auto* button : w->findChildren<QAbstractButton*>())
    if (button->isVisible() && !button->text().isEmpty())
      parts << QLatin1Char('[') + button->text() + QLatin1Char(']');
  parts.removeAll(QString());
  return parts.join(QStringLiteral(" | "));
}

}  // namespace

ModalWatch::ModalWatch(std::chrono::milliseconds limit) : limit_(limit) {
  timer_.setInterval(std::min<std::chrono::milliseconds>(limit_ / 4, std::chrono::seconds(1)));
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
  timer_.start();
}

std::chrono::milliseconds ModalWatch::defaultLimit() {
  bool ok = false;
  const int seconds = qEnvironmentVariableIntValue("VIVUR_TEST_MODAL_LIMIT", &ok);
  return std::chrono::seconds(ok && seconds > 0 ? seconds : 300);
}

void ModalWatch::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  const auto now = std::chrono::steady_clock::now();
  if (modal != watched_.data()) {
    watched_ = modal;
    since_ = now;
    return;
  }
  if (!modal || now - since_ < limit_)
    return;
  ADD_FAILURE() << "a modal window was left unanswered for "
                << std::chrono::duration_cast<std::chrono::seconds>(now - since_).count()
                << " s: " << describe(modal).toStdString();
  // Closed as the window system's close button would; the next poll starts
  // counting afresh for whatever comes up then.
  watched_ = nullptr;
  if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
  else
    modal->close();
}

}  // namespace testkit
