// The voucher summary on both backends, in process and over HTTP: the joins
// a filter needs, the order with the ledger fields appended, the header
// values, the voucher number shown by department choice, a long list read a
// page at a time to its very end, and the current-line messages.
#include "ModalSteps.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "reports/BooksFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"

namespace {

// Appends one condition and returns it, so a caller can set more on it, as the header test does
// with InfFieldDesc. The default null value suits operators such as foIsNull that compare with
// nothing.
TFilterCond* addCond(TFilterDef* filter, const char* field, TFilterOperator op, const QString& value = QString()) {
  auto* c = filter->Conds()->Add();
  c->FieldName = QString::fromLatin1(field);
  c->Operator = op;
  c->CondStr = value;
  return c;
}

}  // namespace

// The helpers share one current frame: open() stores it, and shownLabels() and send() work on it.
// A test that opens a second list frees the first and clears the pointer, because open()
// overwrites it without freeing.
class TransListTest : public BooksTest {
 protected:
  static void SetUpTestSuite() {
    // Both registrations come before CreateDDModules, and the tests then reach the list's
    // definitions through TransListBaseDD_DM.
    RegisterVouchersDDModules();
    RegisterTransListDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    BooksTest::SetUp();
    // GoogleTest runs TearDown even when SetUp stops here, so host and holder stay null and
    // TearDown checks each pointer.
    if (HasFatalFailure() || IsSkipped())
      return;
    host = Create<TParentForm>(nullptr);
    host->SetBounds(0, 0, 900, 560);
    host->Show();
    TReportParams::MainWindow = host;
    holder = Create<TComponent>(nullptr);
  }
  void TearDown() override {
    // Cleared before the host is freed, so the global never points at a destroyed form. The frame
    // goes before the host window and the filters' owner.
    TReportParams::MainWindow = nullptr;
    if (frame)
      frame->Free();
    if (host)
      host->Free();
    if (holder)
      holder->Free();
    BooksTest::TearDown();
  }
  // Accounting vouchers of the fiscal year 1403 in every department, unless
  // one is named.
  std::unique_ptr<TArtParams> yearParams(int dept = 0) {
    auto p = std::make_unique<TArtParams>();
    // Department 0 also sets the flag after it to true, which leaves the department open. The
    // range ends on the day before the next fiscal year starts.
    p->SetupForSW(0, true, 15, 15, dept, dept == 0, FY1403(), FY1404() - 1, 0, 0);
    return p;
  }
  // Parameters, filter, order and columns are all set before RunReport. The frame gets them
  // through Assign, so a caller may pass a temporary such as *yearParams().
  TTransListCDSFrame* open(const TArtParams& params, const TFilterDef* filter, const QString& sortList = QString()) {
    frame = Create<TTransListCDSFrame>(TransListBaseDD_DM->dd_TransList, 3, TransListKind);
    frame->GetParams().ArtParams().Assign(params);
    if (filter)
      frame->GetParams().Filter()->Assign(filter);
    frame->SortList = sortList;
    // The columns a stored form would show.
    for (const char* name : {"tr_Desc", "tr_AccKey", "tr_Det1Key", "tr_Det2Key", "art_Num", "art_NumInDept"})
      frame->MainDSD->UseFieldByName(QString::fromLatin1(name), true);
    frame->RunReport(false, false);
    return frame;
  }
  // Walks from the first record to Eof in the list's own order, so the result also checks the
  // sorting. It moves the cursor; a test that needs a current line has to Locate it afterwards.
  QStringList shownLabels() {
    QStringList labels;
    TDynamicCDS* ds = frame->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      labels << ds->FieldByName(QStringLiteral("tr_Desc"))->AsString();
    return labels;
  }
  // Calls the window procedure directly, without a message queue, and returns its Result: a key
  // for the tmmAsk messages, 1 or 0 for the messages that open a report.
  int send(unsigned msg) {
    TMessage m;
    m.Msg = msg;
    frame->WndProc(m);
    return int(m.Result);
  }
  TFilterDef* newFilter() {
    // The holder owns the filter, so it lasts until TearDown and the tests don't free it.
    auto* f = Create<TFilterDef>(holder);
    f->Kind = TransFilterGroup;
    return f;
  }

  TParentForm* host = nullptr;
  TComponent* holder = nullptr;
  // TearDown frees whatever is left here, so a frame freed by hand must also be set to null.
  TTransListCDSFrame* frame = nullptr;
};

TEST_P(TransListTest, AFilterNeedsTheJoinsOfItsConditionsFieldsOnly) {
  struct Case {
    std::vector<const char*> fields;
    // The bits of all the conditions' fields combined: the two fields of 0x1010 give two bits,
    // while a field that needs no optional join adds nothing.
    int flags;
  };
  const std::vector<Case> cases = {
      {{}, 0},
      {{"tr_Desc", "tr_Deb", "TR_ACCKEY"}, 0},
      {{"art_InserterName"}, 0x80},
      {{"tr_Det3Code", "art_DeptCode"}, 0x1010},
      // The voucher's own columns stand on the join every report makes.
      {{"art_Date", "tr_AccCode", "art_PosterName"}, 0x202},
      {{"no_SuchField"}, 0},
  };
  for (const Case& c : cases) {
    // A fresh filter for each case, so that no flags carry over from the conditions of the case
    // before.
    TFilterDef* f = newFilter();
    for (const char* name : c.fields)
      addCond(f, name, foIsNull);
    EXPECT_EQ(TTransListBaseDD_DM::JoinFlagsOfFilter(f), c.flags) << (c.fields.empty() ? "none" : c.fields[0]);
  }
  EXPECT_EQ(TTransListBaseDD_DM::JoinFlagsOfFilter(nullptr), 0);
}

TEST_P(TransListTest, TheUserOrderComesFirstAndTheLedgerOrderIsAppendedOnce) {
  TDataSetDef* def = TransListBaseDD_DM->dsd_TransList;
  const TDDField* date = def->FindField(QStringLiteral("art_Date"));
  ASSERT_NE(date, nullptr);
  // One number carries both field and direction: the field's index, plus SortDescending for a
  // descending order.
  const QString dateDesc = QString::number(date->Index() + SortDescending);
  TTransListCDSFrame* f = open(*yearParams(), nullptr, dateDesc);
  EXPECT_EQ(f->DynCDS->RuntimeClauses.OrderByStr, QStringLiteral("art_Date DESC,art_OwnerSW,art_Num,tr_Order"));
  // The lines of accounting vouchers of the year, latest first.
  EXPECT_EQ(shownLabels(), (QStringList{"L6", "L3", "L2", "L1"}));
}

TEST_P(TransListTest, TheFilterAndTheVoucherChoiceSelectTheLines) {
  TFilterDef* f = newFilter();
  // The parameters leave the department open here, so the condition alone singles out L2. The
  // second half picks D1 and gets the other three of the year's four lines.
  addCond(f, "art_DeptName", foEQ, QStringLiteral("شعبه"));
  open(*yearParams(), f);
  EXPECT_EQ(shownLabels(), QStringList{"L2"});
  // The voucher choice alone: one department.
  frame->Free();
  frame = nullptr;
  open(*yearParams(D1), nullptr);
  EXPECT_EQ(shownLabels(), (QStringList{"L1", "L3", "L6"}));
}

TEST_P(TransListTest, TheShownVoucherNumberFollowsTheDepartmentChoice) {
  // A3: number 3, number 2 in its department.
  open(*yearParams(), nullptr);
  // GetShownArtNum answers for the current line, hence the Locate. Both numbers it may show,
  // art_Num and art_NumInDept, are among the columns open() switches on.
  ASSERT_TRUE(frame->DynCDS->Locate(QStringLiteral("tr_Desc"), QStringLiteral("L3")));
  EXPECT_EQ(frame->GetShownArtNum(), 3);
  frame->Free();
  frame = nullptr;
  open(*yearParams(D1), nullptr);
  ASSERT_TRUE(frame->DynCDS->Locate(QStringLiteral("tr_Desc"), QStringLiteral("L3")));
  EXPECT_EQ(frame->GetShownArtNum(), 2);
}

TEST_P(TransListTest, TitleValuesAnswerTheChoiceAndDatesAreNullWithoutThem) {
  TFilterDef* f = newFilter();
  addCond(f, "tr_Desc", foIsNull)->InfFieldDesc = QStringLiteral("شرح");
  open(*yearParams(), f);
  QVariant start, end, period, level;
  frame->GetTitleValue(tmcStartDate, start);
  frame->GetTitleValue(tmcEndDate, end);
  EXPECT_EQ(start.toDouble(), double(FY1403()));
  EXPECT_GT(end.toDouble(), double(FY1403()));
  frame->GetTitleValue(1000, level);
  EXPECT_TRUE(level.isValid());
  // Through the definition's event, as a form's header field asks.
  TVirtualField* vf = TransListBaseDD_DM->dd_TransList->VirtualFields()->FindByContentId(tmcPeriod);
  ASSERT_NE(vf, nullptr);
  TransListBaseDD_DM->dd_TransList->OnGetVDataInFrame(nullptr, frame, vf, period);
  EXPECT_FALSE(period.toString().isEmpty());
  frame->Free();
  frame = nullptr;
  // A range of voucher numbers has no dates.
  auto numbers = yearParams();
  numbers->PeriodKind = 1;
  open(*numbers, nullptr);
  // Filled with a text first, so the null checks prove that GetTitleValue wrote a null and did not
  // just leave the variants untouched.
  start = end = QStringLiteral("x");
  frame->GetTitleValue(tmcStartDate, start);
  frame->GetTitleValue(tmcEndDate, end);
  EXPECT_TRUE(start.isNull());
  EXPECT_TRUE(end.isNull());
}

TEST_P(TransListTest, ALongListIsReadAPageAtATimeToItsEnd) {
  // One transaction around all the inserts spares a commit for each of the 16,234 rows.
  conn->beginTransaction();
  const int art = Arts.at("A3");
  // 16,234 lines make 32 full pages of 500, which is 16,000 lines, and a 33rd page of 234.
  const int count = 16234;
  for (int i = 0; i < count; ++i)
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_OwnerSW, tr_TotalState, tr_Order, "
                                 "tr_Deb, tr_Desc) values (?, ?, 0, 0, ?, ?, 'M')"),
                  {art, Accs.at(QStringLiteral("2")), 1024 * (i + 1), DbValue(Currency::fromRaw(100))});
  conn->commit();
  TFilterDef* f = newFilter();
  // Only the inserted lines carry "M", so the books' own lines don't disturb the page counts.
  addCond(f, "tr_Desc", foEQ, QStringLiteral("M"));
  open(*yearParams(), f);
  // Pages of 500 lines over every line: none cut at 16,000.
  TDynamicCDS* ds = frame->DynCDS.get();
  // RecordCount covers the page that is loaded, not the whole list; GetPageCount tells how far the
  // list goes.
  EXPECT_EQ(ds->RecordCount(), 500);
  EXPECT_EQ(ds->GetPageCount(), 33);
  ds->GotoLastPage();
  EXPECT_EQ(ds->Page, 33);
  EXPECT_EQ(ds->RecordCount(), 234);
  ds->Last();
  EXPECT_EQ(ds->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("M"));
}

TEST_P(TransListTest, LineMessagesAnswerTheLinesKeysAndOpenRegisteredReports) {
  open(*yearParams(), nullptr);
  ASSERT_TRUE(frame->DynCDS->Locate(QStringLiteral("tr_Desc"), QStringLiteral("L3")));
  const int line = frame->DynCDS->GetFieldInt(QStringLiteral("tr_Key"));
  EXPECT_EQ(send(tmmAskAccKey), Accs.at(QStringLiteral("101")));
  // L3 has a detail at level 2 only.
  EXPECT_EQ(send(tmmAskDetKey), Dets.at(QStringLiteral("1002")));
  // Openers are kept per message outside the frame, so this one is cleared first to show that a
  // message without an opener answers 0.
  SetTransMDRepOpener(tmmAccDetTrans, nullptr);
  EXPECT_EQ(send(tmmAccDetTrans), 0);
  std::vector<TTransMDRepDrill> opened;
  for (unsigned msg : {tmmAccDetTrans, tmmAccDetDateLedger})
    SetTransMDRepOpener(msg, [&](const TTransMDRepDrill& d) { opened.push_back(d); });
  EXPECT_EQ(send(tmmAccDetTrans), 1);
  EXPECT_EQ(send(tmmAccDetDateLedger), 1);
  // The lambdas hold a reference to the local vector, so they are removed before it goes out of
  // scope, and before the ASSERT below, which could leave the test early.
  for (unsigned msg : {tmmAccDetTrans, tmmAccDetDateLedger})
    SetTransMDRepOpener(msg, nullptr);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].MasterKey, Accs.at(QStringLiteral("101")));
  // DetKeys counts from 0, so index 1 is detail level 2.
  EXPECT_EQ(opened[0].DetKeys[1], Dets.at(QStringLiteral("1002")));
  EXPECT_EQ(opened[0].TransKey, line);
  EXPECT_EQ(opened[0].ArtParams, &frame->GetParams().ArtParams());
  // The date ledger opens on the period, not on the line.
  EXPECT_EQ(opened[1].TransKey, 0);
}

TEST_P(TransListTest, TheDialogRefusesABadRangeAndACancelOpensNothing) {
  // Cancelled: nothing is left open and nothing is said.
  {
    ModalSteps steps;
    // OpenWith blocks while its dialog is up, so the steps that will act on the dialog are queued
    // before the call.
    steps.Then([](TCustomForm* form) {
      ASSERT_NE(dynamic_cast<TTransListDlg*>(form), nullptr);
      form->SetModalResult(mrCancel);
    });
    EXPECT_THROW(TTransListCDSFrame::OpenWith(nullptr, nullptr, false, true), EAbort);
  }
  EXPECT_EQ(host->FindFrame(&TTransListCDSFrame::StaticClassInfo(), QVariant()), nullptr);
  // Reversed dates are refused and the dialog stays; the range taken on OK
  // reaches the list.
  auto dates = [](TTransListDlg* d, TDateTime from, TDateTime to) {
    d->RangeFrame->SetRangeKind(TBal4RangeFrame::rkDates);
    d->RangeFrame->edt_StDateFY->SetDate(from);
    d->RangeFrame->edt_EndDateFY->SetDate(to);
  };
  ModalSteps steps;
  // The steps run in this order: 2 May to 1 May is refused on OK, the message is answered, and the
  // same dialog then takes 1 April to 31 May.
  steps
      .Then([&](TCustomForm* form) {
        dates(static_cast<TTransListDlg*>(form), EncodeDate(2024, 5, 2), EncodeDate(2024, 5, 1));
        static_cast<TTransListDlg*>(form)->btn_OK->Click();
      })
      .Answer(mrOk)
      .Then([&](TCustomForm* form) {
        auto* d = static_cast<TTransListDlg*>(form);
        dates(d, EncodeDate(2024, 4, 1), EncodeDate(2024, 5, 31));
        d->btn_OK->Click();
      });
  // Kept in the member so that TearDown frees it. The dates typed in the dialog replace the year
  // given here.
  frame = TTransListCDSFrame::OpenWith(yearParams().get(), nullptr, false, true);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], QString::fromUtf8(SRangeDateOrder));
  for (const char* name : {"tr_Desc"})
    frame->MainDSD->UseFieldByName(QString::fromLatin1(name), true);
  // OpenWith has already run the report without this column being asked for, so the data is marked
  // stale and read again before the labels are compared.
  frame->DynCDS->MarkXMLStale();
  frame->RefreshData(true);
  EXPECT_EQ(shownLabels(), (QStringList{"L2", "L3"}));
}

VIVUR_CDSFRAME_ROADS(TransListTest);
