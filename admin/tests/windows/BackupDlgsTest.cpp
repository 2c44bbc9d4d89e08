// The dialogs of backup and restore and of the definition refresh: the
// password rules of the backup dialog, what the identify dialog shows and
// when it lets a restore go on, and the refresh's option set.
#include "admin/ui/BackupDlgs.h"
#include "admin/tests/OwnedDialog.h"

#include "client/ui/MessageDlg.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ValEdit.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

namespace {

QString fromU8(const char* s) { return QString::fromUtf8(s); }

TEST(BackupDlgsTest, TheBackupDialogAsksForAPasswordTypedTwiceOnlyWhenProtected) {
  struct Case {
    const char* Name;
    bool Protect;
    QString Password, Repeat;
    const char* Refusal;  // null: accepted
  };
  const Case cases[] = {
      {"unprotected", false, QStringLiteral("ignored"), QString(), nullptr},
      {"no password", true, QString(), QString(), SPasswordNotSet},
      {"repeat differs", true, QStringLiteral("a1"), QStringLiteral("a2"), SPasswordRepeatDiffers},
      {"same twice", true, QStringLiteral("رمز 1"), QStringLiteral("رمز 1"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Owned<TBackupDlg> dlg;
    EXPECT_FALSE(dlg->edt_Password->Enabled());
    dlg->edt_Name->SetText(QStringLiteral("عنوان"));
    dlg->cb_PasswordProtected->SetChecked(c.Protect);
    dlg->cb_PasswordProtectedClick(dlg.d);
    EXPECT_EQ(dlg->edt_Password->Enabled(), c.Protect);
    EXPECT_EQ(dlg->edt_RepeatPassword->Enabled(), c.Protect);
    dlg->edt_Password->SetText(c.Password);
    dlg->edt_RepeatPassword->SetText(c.Repeat);
    ModalSteps steps;
    if (c.Refusal)
      steps.Answer(mrOk);
    dlg->btn_OKClick(dlg.d);
    ProcessMessages();
    if (c.Refusal) {
      EXPECT_EQ(steps.Messages, QStringList{fromU8(c.Refusal)});
      EXPECT_EQ(dlg->ModalResult(), mrNone) << "the dialog stays open";
      continue;
    }
    EXPECT_EQ(dlg->ModalResult(), mrOk);
    const TBackupRequest r = dlg->Request();
    EXPECT_EQ(r.Title, QStringLiteral("عنوان"));
    EXPECT_EQ(r.Password, c.Protect ? c.Password : QString());
  }
}

TBackupIdentity identity(const QString& description, bool serverDiffers) {
  TBackupIdentity id;
  id.Header.Title = QStringLiteral("ماهانه");
  id.Header.Description = description;
  id.Header.DBName = QStringLiteral("_VivURPelo");
  id.Header.ServerName = QStringLiteral("host-a");
  id.Header.Created = QDate(2024, 3, 20);
  id.Header.Taken = QDateTime(QDate(2024, 6, 1), QTime(10, 0), Qt::UTC);
  id.ServerDiffers = serverDiffers;
  return id;
}

TEST(BackupDlgsTest, TheIdentifyDialogShowsTheRowsAndLetsOnlyARestorableBackupGoOn) {
  const QString ours = QStringLiteral("CN=شركت\rDV=502\rPN=1\rSD=2024-03-20\rFS=0\rAC0=2\rLN0=7\rLD0=2024-05-01\rAC2=1\rLN2=3\rLD2=2024-04-01");
  struct Case {
    const char* Name;
    QString Description;
    bool ServerDiffers;
    int Mode;
    QString Restriction, Kind;
    bool Yes, Mismatch, Password;
    const char* MismatchText;
  };
  const Case cases[] = {
      {"no restriction, identify", ours, false, 0, fromU8(SNoRestriction),
       FormatV(fromU8(SAppVersion), fromU8(SThisAppName), 502), true, false, false, nullptr},
      {"both restrictions on another server, restore", QStringLiteral("SNS=1\rPWP=1\r") + ours, true, 2,
       fromU8(SSameServerOnly) + QStringLiteral(" ") + fromU8(SWithPassword),
       FormatV(fromU8(SAppVersion), fromU8(SThisAppName), 502), false, true, false, SOtherServerBackup},
      {"the same in identify mode: no mismatch panel", QStringLiteral("SNS=1\rPWP=1\r") + ours, true, 0,
       fromU8(SSameServerOnly) + QStringLiteral(" ") + fromU8(SWithPassword),
       FormatV(fromU8(SAppVersion), fromU8(SThisAppName), 502), false, false, false, nullptr},
      {"protected, this server, restore", QStringLiteral("PWP=1\r") + ours, false, 2, fromU8(SWithPassword),
       FormatV(fromU8(SAppVersion), fromU8(SThisAppName), 502), true, false, true, nullptr},
      {"another program, verify", QStringLiteral("CN=x\rPN=7"), false, 1, fromU8(SNoRestriction),
       QStringLiteral("Unknown Application"), false, false, false, nullptr},
      {"another program, restore", QStringLiteral("CN=x\rPN=7"), false, 2, fromU8(SNoRestriction),
       QStringLiteral("Unknown Application"), false, true, false, SOtherProgramBackup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Owned<TBackupIdentifyDlg> dlg;
    dlg->Fill(identity(c.Description, c.ServerDiffers), c.Mode, QStringLiteral("/backups/a/very/long/path/monthly.obk"));
    EXPECT_EQ(dlg->Row(QStringLiteral("بازيابي")), c.Restriction);
    EXPECT_EQ(dlg->Row(QStringLiteral("نوع پشتيبان")), c.Kind);
    EXPECT_EQ(dlg->Row(QStringLiteral("عنوان (نام) پشتيبان")), QStringLiteral("ماهانه"));
    EXPECT_EQ(dlg->btn_Yes->Enabled(), c.Yes);
    EXPECT_EQ(dlg->pnl_Mismatch->Visible(), c.Mismatch);
    if (c.MismatchText) {
      EXPECT_EQ(dlg->lbl_Mismatch->Caption(), fromU8(c.MismatchText));
    }
    EXPECT_EQ(dlg->pnl_Password->Visible(), c.Password);
    EXPECT_EQ(dlg->pnl_Bottom->Visible(), c.Mode == 0);
    EXPECT_EQ(dlg->pnl_Restore->Visible(), c.Mode != 0);
  }
  // The accounting rows: only the owners with vouchers, the Christian start
  // as written, no posting date.
  Owned<TBackupIdentifyDlg> dlg;
  dlg->Fill(identity(ours, false), 0, QStringLiteral("/b.obk"));
  EXPECT_EQ(dlg->Row(QStringLiteral("شروع عمليات مالي")), QChar(0x200E) + QStringLiteral("2024-03-20"));
  EXPECT_EQ(dlg->Row(QStringLiteral("تاريخ ثبت قطعي")), QString());
  EXPECT_EQ(dlg->Row(QStringLiteral("تعداد كل اسناد")), QStringLiteral("3"));
  EXPECT_EQ(dlg->Row(QStringLiteral("     حسابداري")), QStringLiteral("2"));
  EXPECT_EQ(dlg->Row(QStringLiteral("     انبار")), QStringLiteral("1"));
  EXPECT_EQ(dlg->Row(QStringLiteral("     فروش")), QString());
  EXPECT_EQ(dlg->Row(QStringLiteral("آخرين سند حسابداري")), QStringLiteral("7  -  ") + QChar(0x200E) + QStringLiteral("2024-05-01"));
  // A solar start shows the solar date.
  dlg->Fill(identity(QStringLiteral("CN=x\rDV=502\rPN=1\rSD=2024-03-20\rPD=2024-06-01"), false), 0, QStringLiteral("/b.obk"));
  EXPECT_EQ(dlg->Row(QStringLiteral("شروع عمليات مالي")), QStringLiteral("1403/01/01"));
  EXPECT_EQ(dlg->Row(QStringLiteral("تاريخ ثبت قطعي")), QStringLiteral("1403/03/12"));
}

TEST(BackupDlgsTest, ARestoreAsksThePasswordTheOtherDatabaseAndTheReplacementInTurn) {
  Owned<TBackupIdentifyDlg> dlg;
  TBackupIdentity id = identity(QStringLiteral("PWP=1\rCN=x\rDV=502\rPN=1"), false);
  id.DatabaseDiffers = true;
  dlg->Fill(id, 2, QStringLiteral("/b.obk"));
  struct Step {
    const char* Name;
    QString Password;
    QVector<TModalResult> Answers;
    QStringList Messages;
    bool Closes;
  };
  const QString otherDb = FormatV(fromU8(SOtherDatabaseQuestion), QStringLiteral("_VivURPelo"));
  const Step steps[] = {
      {"no password", QString(), {mrOk}, {fromU8(SBackupWrongPassword)}, false},
      {"another database, declined", QStringLiteral("p"), {mrNo}, {otherDb}, false},
      {"replacement declined", QStringLiteral("p"), {mrYes, mrNo}, {otherDb, fromU8(SReplaceQuestion)}, false},
      {"both confirmed", QStringLiteral("p"), {mrYes, mrYes}, {otherDb, fromU8(SReplaceQuestion)}, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.Name);
    dlg->edt_Password->SetText(s.Password);
    ModalSteps modal;
    for (TModalResult r : s.Answers)
      modal.Answer(r);
    EXPECT_EQ(dlg->ConfirmRestore(), s.Closes);
    ProcessMessages();
    EXPECT_EQ(modal.Messages, s.Messages);
  }
}

TEST(BackupDlgsTest, TheRefreshAlwaysInsertsAndRefusesAnEmptyChoice) {
  Owned<TRefreshDefDlg> dlg;
  dlg->SetOptions(QStringLiteral("شركت"), 1);
  EXPECT_FALSE(dlg->cb_Add->Enabled()) << "the user cannot clear it";
  EXPECT_EQ(dlg->GetOptions(), 1);
  EXPECT_EQ(dlg->lbl_CoName->Caption(), FormatV(fromU8(SRefreshCompany), QStringLiteral("شركت")));
  dlg->SetOptions(QStringLiteral("شركت"), 2 | 16);
  EXPECT_TRUE(dlg->cb_ModifyZfd->Checked());
  EXPECT_TRUE(dlg->cb_ModifyZpd->Checked());
  EXPECT_FALSE(dlg->cb_ModifyMD->Checked());
  EXPECT_EQ(dlg->GetOptions(), 2 | 16);
  dlg->SetOptions(QStringLiteral("شركت"), 0);
  ModalSteps steps;
  steps.Answer(mrOk);
  dlg->btn_OKClick(dlg.d);
  ProcessMessages();
  EXPECT_EQ(steps.Messages, QStringList{fromU8(SNoRefreshOption)});
  EXPECT_EQ(dlg->ModalResult(), mrNone);
}

}  // namespace
