// The set due-date status ledgers on both backends, in process and over
// HTTP: the detail set's rows gather the lines of its member's details on
// the chosen levels (no due date, due before the range, within it, after
// it); no view button and no drill-down; a deleted set refused; the
// content page's checks.
#include "SetReportFixture.h"
#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDueDateLedger.h"
#include "accounting/ledgers/ui/SetDueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDueDateLedgerDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/MstParams.h"

class SetDueDateLedgerTest : public SetReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterDateLedgerDDModules();
    RegisterDueDateLedgerDDModules();
    RegisterSetDueDateLedgerDDModules();
    SetReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    SetReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // One voucher of 2024-05-01 on account 2: lines of the details 1001
    // (level 1) and 1002 (level 2), without a due date, due before the
    // range, within it and after it.
    const int a = addArt("A20", 20, 20, EncodeDate(2024, 5, 1), D1, 0, 1, 0);
    line("N1", a, 1, 0, Dets.at(QStringLiteral("1001")), 0);
    line("O2", a, 2, EncodeDate(2024, 4, 1), 0, Dets.at(QStringLiteral("1002")));
    line("M1", a, 4, EncodeDate(2024, 5, 25), Dets.at(QStringLiteral("1001")), 0);
    line("W2", a, 8, EncodeDate(2024, 8, 1), 0, Dets.at(QStringLiteral("1002")));
    // A detail outside the set's member.
    line("P1", a, 16, EncodeDate(2024, 5, 25), Dets.at(QStringLiteral("20")), 0);
  }
  void TearDown() override {
    for (const char* c : {"mi_AccSetDueDateLedger", "mi_DetSetDueDateLedger"})
      UnregisterMainCommand(QString::fromLatin1(c));
    SetReportTest::TearDown();
  }
  void line(const char* label, int artKey, qint64 deb, TDateTime due, int det1, int det2) {
    const int k = addTrans(label, artKey, QStringLiteral("2"), 0, 0, 0, det1, det2, deb * 10000);
    conn->execute(QStringLiteral("update _Transes set tr_DueDate = ? where tr_Key = ?"),
                  {due == 0 ? DbValue() : DbValue::fromDateTime(due), k});
  }
  // The detail set's report on these levels, without the dialog.
  TSetDueDateLedgerCDSFrame* open(int levels, int setKey) {
    auto* f = Create<TDetSetDueDateLedgerCDSFrame>();
    try {
      TSetDueDateLedgerParams& p = f->SetParams();
      p.Set().SetSetKey(setKey);
      p.ArtParams().Assign(*art);
      p.ArtParams().DetLevels = levels;
      p.StDueDate = EncodeDate(2024, 5, 1);
      p.EndDueDate = EncodeDate(2024, 7, 31);
      p.DateLedgerAppCtrl = dlaWithMovement;
      f->RunReport(false, false);
    } catch (...) {
      f->Free();
      throw;
    }
    return f;
  }
  // Each row's kind and debit turnover, in order.
  static std::vector<std::pair<int, qint64>> rows(TSetDueDateLedgerCDSFrame* f) {
    std::vector<std::pair<int, qint64>> out;
    TOrvaCDS* l = f->LinesCDS();
    for (l->First(); !l->Eof(); l->Next())
      out.emplace_back(l->GetFieldInt(QStringLiteral("tr_Key")),
                       l->FieldByName(QStringLiteral("bal_Deb"))->AsCurrency().raw() / 10000);
    return out;
  }
};

// Levels 1 and 2: the no-due, old-due, period and will-due rows of the
// member's lines (the books' L1 on 1001 and L3 on 1002 have no due date);
// level 1 alone: the lines of 1001 only. The detail outside
// the member never counts. No view button; Enter opens nothing.
TEST_P(SetDueDateLedgerTest, TheDetailSetsRowsFollowTheChosenLevels) {
  auto* f = open(3, DetSet);
  EXPECT_EQ(f->Caption(), u(SDetSetDueDateLedgerCaption));
  EXPECT_EQ(f->MasterName(), u("مجموعه اشخاص"));
  const std::vector<std::pair<int, qint64>> both{{-2, 1 + 2}, {-1, 2}, {0, 4}, {1, 8}};
  EXPECT_EQ(rows(f), both);
  ASSERT_TRUE(f->btn_DetView);
  EXPECT_FALSE(f->btn_DetView->Visible());
  const size_t frames = host->Frames.size();
  {
    ModalSteps none;
    f->LinesCDS()->First();
    quint16 enter = 13;
    f->FrameKeyDown(enter, 0);
  }
  EXPECT_EQ(host->Frames.size(), frames);
  for (const QString& from : linesFrom(f, "DayLedgerDS"))
    EXPECT_FALSE(from.contains(QStringLiteral(" like "))) << from.toStdString();
  f->Free();

  auto* one = open(1, DetSet);
  const std::vector<std::pair<int, qint64>> first{{-2, 1 + 1}, {0, 4}};
  EXPECT_EQ(rows(one), first);
}

// A set deleted since it was chosen stops the report with the twin's
// message and leaves no frame.
TEST_P(SetDueDateLedgerTest, ADeletedSetIsRefused) {
  const size_t frames = host->Frames.size();
  try {
    open(3, DetSet + 1000);
    ADD_FAILURE() << "a missing set was accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SDetSetDeleted));
  }
  EXPECT_EQ(host->Frames.size(), frames);
}

// The content page: no set, then a due range out of order, each with its
// message; the set and the due choices saved.
TEST_P(SetDueDateLedgerTest, TheContentPagesChecks) {
  auto* page = Create<TSetDueDateLedgerContentFrame>(nullptr);
  struct Free {
    TSetDueDateLedgerContentFrame* p;
    ~Free() { p->Free(); }
  } guard{page};
  page->Build(true, true);
  TDetSetDueDateLedgerParams p;
  page->Load(p, true);
  page->Set.cb_Set->SetItemIndex(-1);
  try {
    page->Check();
    ADD_FAILURE() << "no set accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u("مجموعه انتخاب نشده است."));
  }
  page->Set.cb_Set->SetItemIndex(page->Set.cb_Set->Items()->Count() - 1);
  page->Due.edt_StDate->SetDate(EncodeDate(2024, 6, 1));
  page->Due.edt_EndDate->SetDate(EncodeDate(2024, 5, 1));
  try {
    page->Check();
    ADD_FAILURE() << "a reversed due range accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SDueRangeOrder));
  }
  page->Due.edt_EndDate->SetDate(EncodeDate(2024, 7, 1));
  EXPECT_NO_THROW(page->Check());
  page->Save(p, true);
  EXPECT_EQ(p.Set().MstKey, DetSet);
  EXPECT_EQ(p.StDueDate, EncodeDate(2024, 6, 1));
  EXPECT_FALSE(page->cb_Zfd->Visible());
}

VIVUR_CDSFRAME_ROADS(SetDueDateLedgerTest);
