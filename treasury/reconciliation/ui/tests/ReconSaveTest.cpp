// Saving a discrepancy statement from the voucher lines under
// reconciliation, on both backends, in process and over vivur-server: the
// dialog's balances as a table of dates, saving kinds and a statement date
// limit; the check of kinds 1 and 2 with its message; the saved statement
// and its outstanding lines read back from the database; the save button
// opening the dialog.
#include "admin/ShippedDefinitions.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/reconciliation/ReconShippedForms.h"
#include "treasury/reconciliation/ui/ReconSaveDlg.h"
#include "treasury/reconciliation/ui/ReconUi_p.h"
#include "treasury/reconciliation/ui/tests/ReconLinesFixture.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace {

QString rsvu(const char* s) { return QString::fromUtf8(s); }

class ReconSave : public ReconLinesTest {
 protected:
  void SetUp() override {
    ReconLinesTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // Besides the fixture's lines (voucher 100 debit and 100 credit on day
    // 10, statement 100 debit on day 2 and 100 credit on day 3): a voucher
    // of day 20 with a debit of 40 and a statement line of day 25 with a
    // debit of 30; the first line of each list cleared.
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                                 "values (2, 2, ?, ?, 1)"),
                  {DbValue::fromDateTime(day(20)), DbValue(kUserDept)});
    art = count(QStringLiteral("select max(art_Key) from _Arts"));
    transLine(1, 40, 0, 9);
    extLine(3, 25, 0, 30, 0);
    conn->execute(QStringLiteral("update _Transes set tr_CheckMarks = 1 where tr_DueNum = 7"));
    conn->execute(QStringLiteral("update _ExtTranses set etr_Checked = 1 where etr_OrderNum = 1"));
    // The lists on their shipped forms (the voucher lines' shows the
    // voucher's date).
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    WriteShippedDefinitions(*conn, ReconShippedForms());
    openLists();
    transes->OnExtTransesInfo = [this](TDataSetDef*& dsd, TDateTime& last) { lines->GetLinesInfo(dsd, last); };
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    dlg = nullptr;
    ReconLinesTest::TearDown();
  }
  TReconSaveDlg* open(int dateDay, int extDay, int kind) {
    if (dlg)
      dlg->Free();
    dlg = Create<TReconSaveDlg>(nullptr);
    TDataSetDef* extDef = nullptr;
    TDateTime last = 0;
    lines->GetLinesInfo(extDef, last);
    dlg->InitDialog(0, params, last, transes->LastArtDate(), extDef, transes->DynCDS->GetDataSetDef());
    if (dateDay)
      dlg->edt_Date->SetDate(day(dateDay));
    if (extDay)
      dlg->edt_ExtDate->SetDate(day(extDay));
    dlg->cb_BalRem->SetItemIndex(kind);
    return dlg;
  }
  static qint64 units(Currency c) { return c.raw() / 10000; }
  static Currency amount(int n) { return Currency(n); }
  static QString shown(int n) { return reconui::MoneyText(amount(std::abs(n)), 0); }
  QString said(const std::function<void()>& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  // The saved statements' lines as "kind amount" in saved order.
  QStringList savedLines(int recon) {
    QStringList out;
    auto rows = conn->query(QStringLiteral("select rtr_IsExt, rtr_Amount from _ReconTranses where rtr_ReconKey = ? "
                                           "order by rtr_Key"),
                            {DbValue(recon)});
    while (rows->next())
      out << QStringLiteral("%1 %2")
                 .arg(rows->value(0).toInt() ? "ext" : "trans")
                 .arg(units(rows->value(1).toCurrency()));
    return out;
  }
  // The refusal of kinds 1 and 2 with the expected and the entered balance.
  static QString mismatch(const QString& expected, const QString& entered) {
    return QString::fromUtf8(SReconSaveMismatch)
        .replace(QLatin1Char('\r'), QLatin1Char('\n'))
        .replace(QStringLiteral("%s"), QStringLiteral("%1"))
        .arg(expected, entered);
  }
  TReconSaveDlg* dlg = nullptr;
};

// The balances by the dates and the saving kind: a statement-of-discrepancy
// date before a voucher leaves its lines out; the statement date and the
// parameters' statement limit both limit the statement lines; kind 2 takes
// the uncleared statement lines away and turns its sign.
TEST_P(ReconSave, TheBalancesFollowTheDatesAndTheSavingKind) {
  struct Case {
    const char* Name;
    int Date, ExtDate, Kind, Limit;
    qint64 Trans, UncheckedTrans, ExtTotal, UncheckedExt, Expected;
    const char *TransSign, *ExtSign, *TransKind;
  } cases[] = {
      {"the defaults", 0, 0, 0, 0, 40, -60, 30, -70, 30, "+", "-", "بدهكار"},
      {"kind 1", 20, 25, 1, 0, 40, -60, 30, -70, 30, "+", "-", "بدهكار"},
      {"kind 2", 20, 25, 2, 0, 40, -60, 30, -70, 170, "+", "+", "بدهكار"},
      {"before the second voucher and statement line", 15, 10, 1, 0, 0, -100, 0, -100, 0, "+", "-", ""},
      {"the parameters' statement limit", 20, 28, 1, 20, 40, -60, 0, -100, 0, "+", "-", "بدهكار"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    params.StatementDate = k.Limit ? day(k.Limit) : TDateTime(0);
    TReconSaveDlg* d = open(k.Date, k.ExtDate, k.Kind);
    if (!k.Date) {
      EXPECT_EQ(int(d->edt_Date->GetDate()), int(day(20))) << "the latest voucher date";
      EXPECT_EQ(int(d->edt_ExtDate->GetDate()), int(day(25))) << "the latest statement date";
    }
    EXPECT_FALSE(d->lbl_TransRemCap->Enabled());
    d->CalcRems();
    EXPECT_TRUE(d->lbl_TransRemCap->Enabled());
    EXPECT_EQ(units(d->TransRem), k.Trans);
    EXPECT_EQ(units(d->UncheckedTransRem), k.UncheckedTrans);
    EXPECT_EQ(units(d->ExtTransRem), k.ExtTotal);
    EXPECT_EQ(units(d->UncheckedExtTransRem), k.UncheckedExt);
    EXPECT_EQ(units(d->ExpectedExtRem()), k.Expected);
    EXPECT_EQ(d->lbl_TransRem->Caption(), shown(int(k.Trans)));
    EXPECT_EQ(d->lbl_UncheckedExtTransRem->Caption(), shown(int(k.UncheckedExt)));
    EXPECT_EQ(d->lbl_TransRemKind->Caption(), rsvu(k.TransKind));
    EXPECT_EQ(d->lbl_UncheckedTransRemKind->Caption(), rsvu("بستانكار"));
    EXPECT_EQ(d->lbl_UncheckedTransSign->Caption(), QString::fromLatin1(k.TransSign));
    EXPECT_EQ(d->lbl_UncheckedExtTransSign->Caption(), QString::fromLatin1(k.ExtSign));
    // The two fill items: the expected balance, the statement total.
    {
      ModalSteps none;  // a message would be a refusal
      d->mi_FillWithTranses->Click();
    }
    EXPECT_EQ(units(d->EnteredExtRem()), k.Expected);
    {
      ModalSteps none;
      d->mi_FillWithExtTranses->Click();
    }
    EXPECT_EQ(units(d->EnteredExtRem()), k.ExtTotal);
    // A changed date greys the balances and empties them.
    d->edt_Date->SetDate(day(29));
    EXPECT_FALSE(d->lbl_TransRemCap->Enabled());
    EXPECT_TRUE(d->lbl_TransRem->Caption().isEmpty());
  }
}

// The dates the texts carry are stored dates whatever calendar the user's
// dates show in, and the note tells the clearing kind, the currency, the
// range and the departments.
TEST_P(ReconSave, TheTextsCarryStoredDatesAndTheNoteTellsTheRange) {
  TReconSaveDlg* d = open(20, 25, 0);
  EXPECT_TRUE(d->TransFromWhere().contains(QStringLiteral("(art_Date <= '2024-04-08 00:00:00.000')")))
      << d->TransFromWhere().toStdString();
  EXPECT_TRUE(
      d->ExtFromWhere().startsWith(QStringLiteral("from _ExtTranses inner join _ExtBatches on etr_BatchKey = eb_Key "
                                                  "where (etr_Date <= '2024-04-13 00:00:00.000')")))
      << d->ExtFromWhere().toStdString();
  const QString note = d->mem_Note->GetText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QString told = rsvu("نوع تصفيه: %1\nمبتني بر %2\nمحدوده عمليات: %3\n%4")
                           .arg(app->GetClearingKindName(0), params.GetCurrencyText(),
                                params.ArtParams().GetPeriodText(), params.ArtParams().GetDeptText());
  // The memo's text ends with a line break of its own.
  EXPECT_EQ(note.trimmed(), told);
  d->edt_Date->SetDate(0);
  EXPECT_EQ(said([&] { d->CalcRems(); }), rsvu("تاريخ صورت مغايرت تعيين نشده است."));
  d->edt_Date->SetDate(day(20));
  d->edt_ExtDate->SetDate(0);
  EXPECT_EQ(said([&] { d->CheckBeforeSave(); }), rsvu("تاريخ صورتحساب تعيين نشده است."));
}

// Kind 0 saves any balance; kinds 1 and 2 refuse a mismatch with both
// balances and store nothing; 0 debit and 0 credit are one balance; the
// saved statement and its lines read back as the uncleared lines up to the
// two dates, without a detail.
TEST_P(ReconSave, SavingChecksTheBalanceAndStoresTheOutstandingLines) {
  const int before = count(QStringLiteral("select count(*) from _Recons"));
  struct Case {
    const char* Name;
    int Date, ExtDate, Kind;
    int Entered;
    bool Credit;
    QString Refusal;  // empty: saved
  } cases[] = {
      {"kind 0 saves a balance that does not reconcile", 20, 25, 0, 999, true, {}},
      {"kind 1 refuses a mismatch", 20, 25, 1, 30, true,
       mismatch(shown(30) + rsvu(" بدهكار"), shown(30) + rsvu(" بستانكار"))},
      {"kind 2 refuses kind 1's balance", 20, 25, 2, 30, false,
       mismatch(shown(170) + rsvu(" بدهكار"), shown(30) + rsvu(" بدهكار"))},
      {"kind 1 with 0 credit", 15, 10, 1, 0, true, {}},
      {"kind 1 with 0 debit", 15, 10, 1, 0, false, {}},
      {"kind 1 reconciled", 20, 25, 1, 30, false, {}},
  };
  int saved = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    TReconSaveDlg* d = open(k.Date, k.ExtDate, k.Kind);
    d->edt_ExtTransRem->SetAsPercent(amount(k.Entered));
    d->cb_ExtTransRem->SetItemIndex(k.Credit ? 1 : 0);
    const QString refusal = said([&] { d->CheckBeforeSave(); });
    EXPECT_EQ(refusal, k.Refusal);
    if (!refusal.isEmpty())
      continue;
    d->SaveRecon();
    ++saved;
    EXPECT_EQ(count(QStringLiteral("select count(*) from _Recons")), before + saved);
  }
  // The last: kind 1, reconciled up to day 20 and day 25.
  const int key = count(QStringLiteral("select max(rc_Key) from _Recons"));
  auto head = conn->query(QStringLiteral("select rc_Date, tc_ExtDate, rc_AccKey, rc_DetKey, rc_BitNum, rc_CurrUnit, "
                                         "rc_BalRem, rc_Rem, rc_ExtRem from _Recons where rc_Key = ?"),
                          {DbValue(key)});
  ASSERT_TRUE(head->next());
  EXPECT_EQ(int(head->value(0).toDateTime()), int(day(20)));
  EXPECT_EQ(int(head->value(1).toDateTime()), int(day(25)));
  EXPECT_EQ(head->value(2).toInt(), acc);
  EXPECT_TRUE(head->isNull(3)) << "no detail";
  EXPECT_EQ(head->value(4).toInt(), 0);
  EXPECT_TRUE(head->isNull(5)) << "the main currency";
  EXPECT_EQ(head->value(6).toInt(), 1);
  EXPECT_EQ(units(head->value(7).toCurrency()), 40);
  EXPECT_EQ(units(head->value(8).toCurrency()), 30);
  EXPECT_EQ(savedLines(key), (QStringList{QStringLiteral("trans -100"), QStringLiteral("trans 40"),
                                          QStringLiteral("ext -100"), QStringLiteral("ext 30")}));
  // The earlier statement of days 15 and 10 holds only what was uncleared then.
  EXPECT_EQ(savedLines(key - 1), (QStringList{QStringLiteral("trans -100"), QStringLiteral("ext -100")}));
  // Saving leaves the clearing marks as they were.
  EXPECT_EQ(storedTransMarks(), 1);
}

// The save button and its menu item open the dialog over the workspace's
// state; OK with a mismatch keeps it open with the message, Cancel then
// stores nothing; OK with the expected balance stores the statement.
TEST_P(ReconSave, TheSaveButtonOpensTheDialog) {
  ASSERT_TRUE(transes->btn_ApplyUpdates->Visible());
  EXPECT_EQ(transes->mi_ReconSave->Caption(), rsvu("ذخيره صورت مغايرت"));
  EXPECT_EQ(transes->SaveMenu->Items()->Count(), 2);
  const int before = count(QStringLiteral("select count(*) from _Recons"));
  {
    ModalSteps steps;
    steps
        .Then([](TCustomForm* f) {
          auto* d = dynamic_cast<TReconSaveDlg*>(f);
          ASSERT_NE(d, nullptr);
          d->cb_BalRem->SetItemIndex(1);
          d->edt_ExtTransRem->SetAsPercent(amount(31));
          d->btn_OK->Click();
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    transes->btn_ApplyUpdates->Click();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], mismatch(shown(30) + rsvu(" بدهكار"), shown(31) + rsvu(" بدهكار")));
  }
  EXPECT_EQ(count(QStringLiteral("select count(*) from _Recons")), before);
  {
    ModalSteps steps;
    steps.Then([this](TCustomForm* f) {
      auto* d = dynamic_cast<TReconSaveDlg*>(f);
      ASSERT_NE(d, nullptr);
      d->edt_Desc->SetText(rsvu("فروردين"));
      d->cb_BalRem->SetItemIndex(1);
      d->mi_FillWithTranses->Click();
      d->btn_CalcRems->Click();
      const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
      QDir().mkpath(dir);
      SaveScreenshot(d, dir + QStringLiteral("/recon-save-dialog.png"));
      EXPECT_GT(QFileInfo(dir + QStringLiteral("/recon-save-dialog.png")).size(), 0);
      d->btn_OK->Click();
    });
    transes->mi_ReconSave->Click();
  }
  EXPECT_EQ(count(QStringLiteral("select count(*) from _Recons")), before + 1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select rc_Desc from _Recons")).toString(), rsvu("فروردين"));
  EXPECT_EQ(units(conn->scalar(QStringLiteral("select rc_ExtRem from _Recons")).toCurrency()), 30);
}

VIVUR_ACC_ROADS(ReconSave);

}  // namespace
