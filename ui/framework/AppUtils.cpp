/*
 * Connects the program's errors, questions, check lists, calculator and list search to their
 * windows, and tests the regional format at start-up. Constructing a TAppUtils registers the
 * handlers and records the object in gInstalled; its destructor takes them away only while it is
 * still the recorded one. CheckEnvironment turns the layout round for CheckWindowsAndLocale, which
 * shows the text of LocaleErrorText when the format is wrong.
 */
#include "ui/framework/AppUtils.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdHooks.h"
#include "ui/framework/StrListIncSrchDlg.h"
#include "platform/os/Locale.h"
#include "platform/ui/DB.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/CalcForm.h"
#include "ui/framework/CheckListDlg.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

// The object whose handlers are in force. A later TAppUtils takes this place, and the end of the
// earlier one then leaves the hooks alone.
TAppUtils* gInstalled = nullptr;

}  // namespace

QString AppTitle() { return QStringLiteral(" VQ ") + QString::fromUtf8("اروا"); }

QString LocaleErrorText() {
  QString dates = RegionalFormatName(LC_TIME);
  QString numbers = RegionalFormatName(LC_NUMERIC);
  QString now = dates == numbers ? dates : dates + QStringLiteral(" / ") + numbers;
  return QStringLiteral(
             "Your Computer's Regional and Language Settings is incorrect.\n\n"
             "Set the locale to Persian (Iran), \"fa_IR.UTF-8\": start the program with "
             "LANG=fa_IR.UTF-8 and LC_ALL=fa_IR.UTF-8 (./run.sh sets it). "
             "The regional format now is \"%1\".")
      .arg(now);
}

bool CheckWindowsAndLocale() {
  if (GetThreadLocale() == LOCALE_PERSIAN)
    return true;
  QString text = LocaleErrorText();
  // Written before the box is shown, because exec() does not return until the box is closed.
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok);
  box.exec();
  return false;
}

QString ExceptionDisplayText(const QString& message) {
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
  SetCheckListDialogHook(ShowCheckListDlg);
  // The number boxes' and grids' calculator buttons open the calculator
  // window below themselves.
  SetShowCalculatorHook([](QString& persian, QString& latin, TControl* anchor, bool showOperations) {
    // The cast gives null for an anchor that is not a TWinControl.
    return ShowCalculatorFor(persian, latin, dynamic_cast<TWinControl*>(anchor), showOperations);
  });
  InstallListSearch();
  gInstalled = this;
}

TAppUtils::~TAppUtils() {
  if (gInstalled == this) {
    // The handler captured this object, so it must not outlive it.
    SetShowExceptionHandler(nullptr);
    SetConfirmHandler(nullptr);
    SetCheckListDialogHook(nullptr);
    SetShowCalculatorHook(nullptr);
    UninstallListSearch();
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
  // The destructor runs after the returned check is finished, so the message box still appears
  // left to right.
  struct Restore {
    ~Restore() { QApplication::setLayoutDirection(Qt::RightToLeft); }
  } restore;
  if (label) {
    label->SetCaption(QStringLiteral("Testing Operating System, Locale and CodePage..."));
    ProcessMessages();
  }
  return CheckWindowsAndLocale();
}
