// The complete back-pay difference record on both backends, in process and
// over vivur-server, over a month posted and then recalculated by the
// back-pay runner after a person's rate was revised: the record shows each
// field's latest value, its difference and its old value; the back-pay
// filter's "with differences only" steps past the person without any; the
// dialog and print dialog carry the back-pay filter; the comparative
// back-pay report opens the record on Enter; the record needs 971.
#include "client/Settings.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "payroll/worksheets/ui/tests/WPostTestKit.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

namespace {

QString wbprt(const char* s) { return QString::fromUtf8(s); }

class WBPRecTest : public WPostedPayrollTest {
 protected:
  void prepareDatabase() override {
    WPostedPayrollTest::prepareDatabase();
    persons(1, 2);
  }
  void SetUp() override {
    WPostedPayrollTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    programs(1);
    module = Create<TWRecDD_DM>(nullptr);
    // Month 1 posted (pay 20 × number), then person 2's rate revised to 50
    // and the month recalculated: his pay 100, 60 more than before.
    int done = 0, errors = 0;
    TWPostRunner post(1, QStringLiteral("run"), QString());
    post.RunPostForPersons(QStringLiteral("%1,%2").arg(fixKey(1)).arg(fixKey(2)), nullptr, 2, done);
    conn->execute(
        "insert into _WBPWRInf (bpwri_MainKey, bpwri_FixKey, bpwri_Dept, bpwri_OrgUnitKey, bpwri_Month) "
        "select mi_Key, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month from _WMainInf order by mi_Key");
    conn->execute("update _WMainInf set mi_NeedsBP = 1");
    conn->execute("update _WFixInf set fi_FI1 = 500000 where fi_Num = 2");
    QStringList rows;
    auto cur = conn->query("select bpwri_Key from _WBPWRInf order by bpwri_Key");
    while (cur->next())
      rows << cur->value(0).toString();
    cur.reset();
    done = 0;
    TWBPRunner bp(1, QStringLiteral("bp"), QString());
    ASSERT_EQ(bp.RunBPForPersons(rows.join(QLatin1Char(',')), nullptr, int(rows.size()), done, errors), 1);
    ASSERT_EQ(errors, 0);
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (module)
      module->Free();
    module = nullptr;
    WPostedPayrollTest::TearDown();
  }
  int fixKey(int num) { return number("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(num)}); }
  TWBPRecCDSFrame* open(int num, bool differencesOnly) {
    TWBPParams bp(true);
    bp.BPDataOnly = differencesOnly;
    TWBPRecCDSFrame* f = TWBPRecCDSFrame::Prepare(fixKey(num), 1, nullptr, nullptr, &bp);
    frames.push_back(f);
    return f;
  }
  static QString plain(QString v) {
    v.remove(QChar(0x200F));
    v.remove(QChar(0x1F));
    if (v.endsWith(QLatin1String("/00")))
      v.chop(3);
    return v;
  }
  // "person: number|latest|difference|old ...".
  static QString shown(TWBaseRecCDSFrame* f) {
    QString out = f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsString() + QLatin1Char(':');
    TOrvaCDS* lines = f->GetDetCDS();
    for (lines->First(); !lines->Eof(); lines->Next()) {
      out += QLatin1Char(' ') + lines->FieldByName(QStringLiteral("fr_Num"))->AsString();
      for (const char* col : {"fr_NData", "fr_DData", "fr_OData"})
        out += QLatin1Char('|') + plain(lines->FieldByName(QLatin1String(col))->AsString());
    }
    return out;
  }
  TWRecDD_DM* module = nullptr;
};

}  // namespace

TEST_P(WBPRecTest, TheRecordShowsTheLatestValueTheDifferenceAndTheOldValue) {
  TWBPRecCDSFrame* f = open(2, false);
  EXPECT_EQ(shown(f), QStringLiteral("2: 20|100|60|40"));
  EXPECT_EQ(f->Caption(), wbprt(SWBPRecDlgCaption));
  ASSERT_NE(f->dbg_Lines, nullptr);
  EXPECT_EQ(f->dbg_Lines->Columns()->Count(), 7) << "the old value and the difference beside the latest";
  // Without the choice the person before him shows his unchanged pay (no
  // difference, the old value the same); with it he has no record to step
  // to.
  struct Case {
    bool differencesOnly;
    const char* message;
    const char* shown;
  } cases[] = {{false, nullptr, "1: 20|20||20"}, {true, SWNoPriorFix, "2: 20|100|60|40"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.differencesOnly);
    TWBPRecCDSFrame* g = open(2, c.differencesOnly);
    ModalSteps steps;
    if (c.message)
      steps.Answer(mrOk);
    try {
      g->StepMainFix(false);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(steps.Messages.join(QLatin1Char('|')), c.message ? wbprt(c.message) : QString());
    EXPECT_EQ(shown(g), QLatin1String(c.shown));
  }
}

TEST_P(WBPRecTest, TheDialogsCarryTheBackPayFilter) {
  TWBPRecCDSFrame* f = open(2, false);
  auto* dlg = static_cast<TWBPRecDlg*>(f->CreateReportDlg());
  struct Free {
    TComponent* d;
    ~Free() { d->Free(); }
  } guard{dlg};
  dlg->ParamsToControls(f);
  EXPECT_EQ(dlg->GetText(), wbprt(SWBPRecDlgCaption));
  ASSERT_NE(dlg->BPParamsFrame, nullptr);
  EXPECT_TRUE(dlg->RecParamsFrame->rg_BPDisplay->Visible());
  EXPECT_FALSE(dlg->BPParamsFrame->cb_HasBPData->Checked());
  dlg->BPParamsFrame->cb_HasBPData->SetChecked(true);
  dlg->CheckParams();
  dlg->ControlsToParams(f);
  EXPECT_TRUE(f->BPRecParams()->BPParams->BPDataOnly);
  auto* t = static_cast<TWBPRecPrnTmpl*>(f->CreatePrnTemplate());
  std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
  f->PreparePrnTemplate(t);
  auto* prn = static_cast<TWBPRecPrnDlg*>(f->CreatePrnDlg());
  struct FreePrn {
    TComponent* d;
    ~FreePrn() { d->Free(); }
  } guardPrn{prn};
  prn->LoadSetup(f, t);
  EXPECT_EQ(prn->GetText(), wbprt(SWBPRecPrnDlgCaption));
  ASSERT_NE(prn->BPParamsFrame, nullptr);
  EXPECT_TRUE(prn->BPParamsFrame->cb_HasBPData->Checked()) << "the print starts from the screen's filter";
  EXPECT_EQ(t->RecParams()->RecKind, int(wrvBP));
  EXPECT_EQ(t->Kind, WBPRecFormKind);
}

// Enter on a row of the comparative back-pay report opens the back-pay
// record of its person and month.
TEST_P(WBPRecTest, TheComparativeBackPayReportOpensTheRecordOnEnter) {
  const int form = storedForm(WBPRepFormKind, {"fi_Num", "mi_Month"});
  auto* r = Create<TWMainRepCDSFrame>(int(wmrmBP));
  frames.push_back(r);
  TWMainRepParams* p = r->GetMainRepParams();
  p->Month = p->EndMonth = 1;
  p->ZfdNum = form;
  ASSERT_TRUE(r->PrepareReport(false));
  ASSERT_TRUE(r->DynCDS->Locate(QStringLiteral("fi_Num"), 2));
  wdefstest::TDockHost host;
  quint16 key = 13;
  r->FrameKeyDown(key, 0);
  EXPECT_EQ(key, 0);
  ASSERT_FALSE(host.Form->Frames.empty());
  auto* rec = dynamic_cast<TWBPRecCDSFrame*>(host.Form->Frames.back());
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(shown(rec), QStringLiteral("2: 20|100|60|40"));
}

TEST_P(WBPRecTest, TheRecordNeeds971) {
  withoutFacilities({WBPRecFacility});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(open(2, false), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

VIVUR_ACC_ROADS(WBPRecTest);
