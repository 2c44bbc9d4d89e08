/*
 * Routes the platform's exception and confirmation hooks to message dialogs and lays the
 * application out right to left. The last object constructed owns the hooks.
 */
#include "app/AppUtils.h"

#include "app/StartUp.h"
#include "client/ui/MessageDlg.h"
#include "platform/ui/DB.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>

namespace {

TAppUtils* gInstalled = nullptr;

}  // namespace

QString ExceptionDisplayText(const QString& message) {
  // Compares character codes: "Failed" gains a full stop, while endings up to '.' itself, such as
  // ")" or "!", stay as they are.
  if (!message.isEmpty() && message.back().unicode() > u'.')
    return message + QLatin1Char('.');
  return message;
}

TAppUtils::TAppUtils(TComponent* owner) : TComponent(owner) {
  QApplication::setLayoutDirection(Qt::RightToLeft);
  SetShowExceptionHandler([this](const Exception& e) { ShowException(e); });
  SetConfirmHandler([](const QString& question) {
    return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
  });
  gInstalled = this;
}

TAppUtils::~TAppUtils() {
  // The handler captures this object, so it must go with it; an older object leaves a newer one's
  // hooks alone.
  if (gInstalled == this) {
    SetShowExceptionHandler(nullptr);
    SetConfirmHandler(nullptr);
    gInstalled = nullptr;
  }
}

void TAppUtils::ShowException(const Exception& e) {
  if (dynamic_cast<const EAbort*>(&e))
    return;
  ShowMessageDlg(ExceptionDisplayText(e.message()), mtError, MsgBtn(mbOK));
}

bool TAppUtils::CheckEnvironment(TLabel* label) {
  QApplication::setLayoutDirection(Qt::LeftToRight);
  // Puts right to left back on every exit, even when the check throws.
  struct Restore {
    ~Restore() { QApplication::setLayoutDirection(Qt::RightToLeft); }
  } restore;
  if (label) {
    label->SetCaption(QStringLiteral("Testing Operating System, Locale and CodePage..."));
    ProcessMessages();
  }
  return CheckWindowsAndLocale();
}
