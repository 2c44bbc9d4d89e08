// The set brief ledgers on both backends, in process and over HTTP: one row
// per member with one column pair per solar month, each cell against the
// member's own sum by a query of its own; the opening columns and totals;
// a shorter rerun that drops the later columns and keeps the user's order;
// the omitted empty member; the reversal; the drill-downs and the main
// window's messages; an empty set; the chart; the refused day counts.
#include "SetBrfMembersForm.h"
#include "SetReportFixture.h"
#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetBrfLedger.h"
#include "accounting/ledgers/ui/SetBrfLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetBrfLedgerDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "server/TransesBySW.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <QMenu>
#include <QTimer>
#include <functional>

namespace {

struct Period {
  TDateTime first, last;
};

}  // namespace

class SetBrfLedgerTest : public SetReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterDateLedgerDDModules();
    RegisterSetBrfLedgerDDModules();
    SetReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    SetReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // The member 2 has no lines at all.
    conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, 3)"),
                  {AccSet, Accs.at(QStringLiteral("2"))});
    conn->execute(QStringLiteral("insert into _FormDef (fd_Order, fd_Name, fd_Kind, fd_DetDfm) values (1, ?, ?, ?)"),
                  {QStringLiteral("members"), AccSetBrfLedgerKind, QString::fromUtf8(kSetBrfMembersForm)});
  }
  void TearDown() override {
    for (const char* c : {"mi_AccSetBrfLedger", "mi_DetSetBrfLedger"})
      UnregisterMainCommand(QString::fromLatin1(c));
    SetReportTest::TearDown();
  }

  // The account set's brief ledger by solar months through its dialog.
  // more: what else the dialog is given before its OK.
  TSetBrfLedgerCDSFrame* open(bool detail, bool opening = false, bool omitRows = false, bool omitCols = false,
                              const std::function<void(TSetBrfLedgerDlg*)>& more = {}) {
    art->OpeningSpecial = opening;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TSetBrfLedgerDlg*>(form);
      ASSERT_TRUE(dlg);
      TComboBox* sets = dlg->ContentFrame->Set.cb_Set;
      sets->SetItemIndex(sets->Items()->Count() - 1);
      dlg->ContentFrame->Kind.cb_Kind->SetItemIndex(dlkSolarMonths);
      if (dlg->ContentFrame->cb_Zfd->Items()->Count() > 0)
        dlg->ContentFrame->cb_Zfd->SetItemIndex(0);
      dlg->ContentFrame->cb_OmitEmptyRows->SetChecked(omitRows);
      dlg->ContentFrame->cb_OmitEmptyCols->SetChecked(omitCols);
      EXPECT_FALSE(dlg->ContentFrame->Kind.cb_AppCtrl->Visible());
      dlg->RangeFrame->LoadRange(*art);
      if (more)
        more(dlg);
      dlg->btn_OK->Click();
    });
    return detail ? ShowDetSetBrfLedger(nullptr) : ShowAccSetBrfLedger(nullptr);
  }
  std::vector<Period> months(TDateTime from, TDateTime to) {
    std::vector<Period> out;
    Period p{from, std::min(to, TDateLedgerCalcer::GetFirstPeriodEnd(dlkSolarMonths, 0, from))};
    while (p.first <= to) {
      out.push_back(p);
      TDateLedgerCalcer::GetNextPeriod(dlkSolarMonths, 0, p.last, p.first, p.last);
      p.last = std::min(p.last, to);
    }
    return out;
  }
  // A member's debit less credit over the lines given, of its code and
  // every code under it, dated within the bounds, by a query of its own.
  qint64 memberSum(int accKey, const QStringList& labels, TDateTime first, TDateTime last) {
    QString keys;
    for (const QString& l : labels)
      keys += (keys.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(key(l.toLatin1().constData()));
    return conn->scalar(conn->dialect().translate(QStringLiteral(
                            "select coalesce(sum(tr_Deb - tr_Cre), 0) from _Transes inner join _Arts on tr_ArtKey = "
                            "art_Key inner join _Accs a on tr_AccKey = a.acc_Key inner join _Accs m on m.acc_Key = ? "
                            "where substring(a.acc_Code, 1, len(m.acc_Code)) = m.acc_Code and tr_Key in (%1) and "
                            "art_Date >= ? and art_Date <= ?")
                                                         .arg(keys)),
                        {accKey, DbValue::fromDateTime(first), DbValue::fromDateTime(last)})
        .toInt64();
  }
  static qint64 cell(TDataSet* ds, const QString& field) {
    const TField* f = ds->FindField(field);
    return f && !f->IsNull() ? f->AsCurrency().raw() : 0;
  }
  static QStringList periodColumns(TSetBrfLedgerCDSFrame* f) {
    QStringList out;
    if (!f->GetMstGrid()) {
      ADD_FAILURE() << "no members' grid";
      return out;
    }
    auto* cols = f->GetMstGrid()->Columns();
    for (int i = 0; i < cols->Count(); ++i)
      if (SetBrfPeriodIndex(cols->Items(i)->FieldName()) >= 0)
        out << cols->Items(i)->FieldName();
    return out;
  }
  TColumn* column(TSetBrfLedgerCDSFrame* f, const QString& field) {
    if (!f->GetMstGrid())
      return nullptr;
    auto* cols = f->GetMstGrid()->Columns();
    for (int i = 0; i < cols->Count(); ++i)
      if (cols->Items(i)->FieldName() == field)
        return cols->Items(i);
    return nullptr;
  }
  std::vector<int> memberKeys(TSetBrfLedgerCDSFrame* f) {
    std::vector<int> out;
    TDataSet* m = f->DynCDS.get();
    for (m->First(); !m->Eof(); m->Next())
      out.push_back(f->CurrentMemberKey());
    m->First();
    return out;
  }

  const QStringList yearLines{"L1", "L2", "L3", "L6"};
};

// One row per member in the set's order and twelve column pairs titled with
// the months; each cell is the member's own sum over its code prefix (1_1's
// line under both 1 and 1_), the credit side its negation, the totals the
// row's sum.
TEST_P(SetBrfLedgerTest, EveryCellIsTheMembersMonth) {
  auto* f = open(false);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Caption(), u(SAccSetBrfLedgerCaption));
  EXPECT_EQ(f->BrfParams().PeriodCount, 12);
  // The day totals are no nested read of each member.
  EXPECT_FALSE(f->DynCDS->XMLFull().contains(QStringLiteral("DayLedgerDS")));
  const std::vector<int> want{Accs.at(QStringLiteral("1")), Accs.at(QStringLiteral("1_")), Accs.at(QStringLiteral("2"))};
  EXPECT_EQ(memberKeys(f), want);
  const auto periods = months(art->GetStartDate(), art->GetEndDate());
  ASSERT_EQ(periods.size(), 12u);
  EXPECT_EQ(periodColumns(f).size(), 24);
  TDataSet* m = f->DynCDS.get();
  qint64 all = 0;
  for (m->First(); !m->Eof(); m->Next()) {
    const int acc = f->CurrentMemberKey();
    qint64 sum = 0;
    for (size_t i = 0; i < periods.size(); ++i) {
      SCOPED_TRACE(QStringLiteral("member %1 month %2").arg(acc).arg(i).toStdString());
      const qint64 expect = memberSum(acc, yearLines, periods[i].first, periods[i].last);
      EXPECT_EQ(cell(m, SetBrfPeriodField(true, int(i))), expect);
      EXPECT_EQ(cell(m, SetBrfPeriodField(false, int(i))), -expect);
      sum += expect;
    }
    EXPECT_EQ(cell(m, QStringLiteral("tr_SumRemDeb")), sum);
    EXPECT_EQ(cell(m, QStringLiteral("tr_SumRemCre")), -sum);
    all += sum;
  }
  EXPECT_EQ(all, 5 * 10000);
  // The titles are the months' descriptions; the templates are hidden, the
  // opening columns too without the opening option.
  for (size_t i = 0; i < periods.size(); ++i) {
    QString persian, latin;
    TDateLedgerCalcer::GetPeriodCaptions(dlkSolarMonths, int(i) + 1, periods[i].first, periods[i].last, false, persian,
                                         latin);
    TColumn* c = column(f, SetBrfPeriodField(true, int(i)));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Title()->Caption(), persian);
    EXPECT_TRUE(c->Visible());
  }
  for (const char* hidden : {"tr_RemDebST", "tr_RemCreST", "tr_OpenRemDeb", "tr_OpenRemCre"}) {
    if (TColumn* c = column(f, QString::fromLatin1(hidden))) {
      EXPECT_FALSE(c->Visible()) << hidden;
    }
  }
  // The column under the cursor is described under the grid.
  f->GetMstGrid()->SetSelectedIndex(column(f, SetBrfPeriodField(true, 0))->Index());
  f->ShowColumnDesc();
  EXPECT_TRUE(f->lbl_Desc->Caption().startsWith(u(SSetBrfColumnDesc)));
  EXPECT_TRUE(f->lbl_Desc->Caption().endsWith(column(f, SetBrfPeriodField(true, 0))->Title()->Caption()));
}

// A set that lists the group 1 twice shows it twice, each row with the
// group's own sums: the member is read once, not counted once for each
// listing.
TEST_P(SetBrfLedgerTest, AMemberListedTwiceIsCountedOnce) {
  conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, 4)"),
                {AccSet, Accs.at(QStringLiteral("1"))});
  auto* f = open(false);
  ASSERT_TRUE(f);
  const int group = Accs.at(QStringLiteral("1"));
  const std::vector<int> want{group, Accs.at(QStringLiteral("1_")), Accs.at(QStringLiteral("2")), group};
  EXPECT_EQ(memberKeys(f), want);
  const qint64 sum = memberSum(group, yearLines, art->GetStartDate(), art->GetEndDate());
  EXPECT_NE(sum, 0);
  TDataSet* m = f->DynCDS.get();
  int rows = 0;
  for (m->First(); !m->Eof(); m->Next())
    if (f->CurrentMemberKey() == group) {
      ++rows;
      EXPECT_EQ(cell(m, QStringLiteral("tr_SumRemDeb")), sum);
    }
  EXPECT_EQ(rows, 2);
}

// With the opening option the opening voucher's line goes to the opening
// columns, not to the first month, and the totals include it.
TEST_P(SetBrfLedgerTest, TheOpeningColumnsAndTotalsTakeTheOpeningVoucher) {
  auto* f = open(false, true);
  ASSERT_TRUE(f);
  TDataSet* m = f->DynCDS.get();
  ASSERT_TRUE(m->Locate(QStringLiteral("acc_Key"), Accs.at(QStringLiteral("1"))));
  EXPECT_EQ(cell(m, QStringLiteral("tr_OpenRemDeb")), 10000);
  EXPECT_EQ(cell(m, QStringLiteral("tr_OpenRemCre")), -10000);
  const auto periods = months(art->GetStartDate(), art->GetEndDate());
  EXPECT_EQ(cell(m, SetBrfPeriodField(true, 0)),
            memberSum(Accs.at(QStringLiteral("1")), {"L2", "L3", "L6"}, periods[0].first, periods[0].last));
  EXPECT_EQ(cell(m, QStringLiteral("tr_SumRemDeb")), 4 * 10000);
  for (const char* open : {"tr_OpenRemDeb", "tr_OpenRemCre"}) {
    TColumn* c = column(f, QString::fromLatin1(open));
    ASSERT_TRUE(c) << open;
    EXPECT_TRUE(c->Visible()) << open;
  }
}

// A rerun over three months deletes the other nine pairs and keeps the
// user's order of the rest.
TEST_P(SetBrfLedgerTest, AShorterRerunDropsLaterColumnsAndKeepsTheUsersOrder) {
  auto* f = open(false);
  ASSERT_TRUE(f);
  // The user moves the second month's credit before the first month's debit.
  column(f, SetBrfPeriodField(false, 1))->SetIndex(column(f, SetBrfPeriodField(true, 0))->Index());
  const QStringList before = periodColumns(f);
  TArtParams& range = f->BrfParams().ArtParams();
  range.PeriodKind = 4;
  range.SingleFY = false;
  range.FromDate = art->GetStartDate();
  range.ToDate = months(art->GetStartDate(), art->GetEndDate())[2].last;
  f->ApplyParams();
  f->DynCDS->MarkXMLStale();
  f->RefreshData(true);
  EXPECT_EQ(f->BrfParams().PeriodCount, 3);
  QStringList kept;
  for (const QString& c : before)
    if (SetBrfPeriodIndex(c) < 3)
      kept << c;
  EXPECT_EQ(periodColumns(f), kept);
  EXPECT_EQ(kept.first(), SetBrfPeriodField(false, 1));
  EXPECT_EQ(kept.size(), 6);
}

// Omitting empty rows drops the member without lines; omitting empty
// columns hides the months without movement. Reversing twice restores
// every number.
TEST_P(SetBrfLedgerTest, OmissionAndReversal) {
  auto* f = open(false, false, true, true);
  ASSERT_TRUE(f);
  const std::vector<int> want{Accs.at(QStringLiteral("1")), Accs.at(QStringLiteral("1_"))};
  EXPECT_EQ(memberKeys(f), want);
  const auto periods = months(art->GetStartDate(), art->GetEndDate());
  for (size_t i = 0; i < periods.size(); ++i) {
    const bool moved = memberSum(Accs.at(QStringLiteral("1")), yearLines, periods[i].first, periods[i].last) != 0;
    EXPECT_EQ(column(f, SetBrfPeriodField(true, int(i)))->Visible(), moved) << i;
  }
  TDataSet* m = f->DynCDS.get();
  auto snapshot = [&] {
    std::vector<qint64> out;
    for (m->First(); !m->Eof(); m->Next())
      for (int i = 0; i < 12; ++i)
        out.push_back(cell(m, SetBrfPeriodField(true, i)));
    m->First();
    return out;
  };
  const auto original = snapshot();
  f->btn_ReverseAmntsClick(nullptr);
  auto negated = original;
  for (qint64& v : negated)
    v = -v;
  EXPECT_EQ(snapshot(), negated);
  f->btn_ReverseAmntsClick(nullptr);
  EXPECT_EQ(snapshot(), original);
}

// F7 opens the member's date ledger, by the set's kind, without a dialog;
// the main window's messages answer the member and open its reports, the
// twin's leave the result at 0.
TEST_P(SetBrfLedgerTest, DrillDownsAndMessages) {
  auto* f = open(false);
  ASSERT_TRUE(f);
  TDataSet* m = f->DynCDS.get();
  ASSERT_TRUE(m->Locate(QStringLiteral("acc_Key"), Accs.at(QStringLiteral("1_"))));
  const size_t frames = host->Frames.size();
  {
    ModalSteps none;
    quint16 f7 = 0x76;
    f->FrameKeyDown(f7, 0);
  }
  ASSERT_EQ(host->Frames.size(), frames + 1);
  auto* dl = dynamic_cast<TAccDateLedgerMDRepCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(dl);
  EXPECT_EQ(dl->GetCurrentAccKey(), Accs.at(QStringLiteral("1_")));
  EXPECT_EQ(dl->DateParams().DateLedgerKind, int(dlkSolarMonths));

  TMessage ask{tmmAskAccKey};
  f->WndProc(ask);
  EXPECT_EQ(ask.Result, Accs.at(QStringLiteral("1_")));
  TMessage askDet{tmmAskDetKey};
  f->WndProc(askDet);
  EXPECT_EQ(askDet.Result, 0);
  TMessage detLedger{tmmDetDateLedger};
  f->WndProc(detLedger);
  EXPECT_EQ(detLedger.Result, 0);
  EXPECT_EQ(host->Frames.size(), frames + 1);
  TMessage ledger{tmmAccDateLedger};
  {
    ModalSteps none;
    f->WndProc(ledger);
  }
  EXPECT_EQ(ledger.Result, 1);
  EXPECT_EQ(host->Frames.size(), frames + 2);
}

// Ctrl+PgUp and Ctrl+PgDn step by the sets' order over the same periods;
// past the last set its message shows and the set stays. Enter opens the
// member's date ledger; Ctrl+Enter drops the view menu down and opens
// nothing by itself.
TEST_P(SetBrfLedgerTest, SetSteppingEnterAndCtrlEnter) {
  const int before = insertKey(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, 29)"),
                               {u("مجموعه پيشين")}, "as_Key", "_AccSets");
  const int member = Accs.at(QStringLiteral("1_"));
  conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey, asl_Order) values (?, ?, 1)"),
                {before, member});
  auto* f = open(false);
  ASSERT_TRUE(f);
  ASSERT_EQ(f->BrfParams().SetParams().SetKey, AccSet);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->btn_NextPrevClick(f->btn_NextPage), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{u(SNoNextSet)});
  }
  EXPECT_EQ(f->BrfParams().SetParams().SetKey, AccSet);
  EXPECT_EQ(memberKeys(f).size(), 3u);
  f->btn_NextPrevClick(f->btn_PrevPage);
  EXPECT_EQ(f->BrfParams().SetParams().SetKey, before);
  EXPECT_EQ(memberKeys(f), std::vector<int>{member});
  EXPECT_EQ(periodColumns(f).size(), 24);
  const auto periods = months(art->GetStartDate(), art->GetEndDate());
  TDataSet* m = f->DynCDS.get();
  for (size_t i = 0; i < periods.size(); ++i)
    EXPECT_EQ(cell(m, SetBrfPeriodField(true, int(i))), memberSum(member, yearLines, periods[i].first, periods[i].last))
        << i;

  const size_t frames = host->Frames.size();
  bool dropped = false;
  f->menu_Display->OnPopup = [&](TObject*) {
    dropped = true;
    QTimer::singleShot(0, [menu = f->menu_Display] { menu->Items()->QtMenu()->close(); });
  };
  quint16 enter = 13;
  f->FrameKeyDown(enter, 1u << ssCtrl);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(host->Frames.size(), frames);
  {
    ModalSteps none;
    enter = 13;
    f->FrameKeyDown(enter, 0);
  }
  ASSERT_EQ(host->Frames.size(), frames + 1);
  auto* dl = dynamic_cast<TAccDateLedgerMDRepCDSFrame*>(host->Frames.back());
  ASSERT_TRUE(dl);
  EXPECT_EQ(dl->GetCurrentAccKey(), member);
}

// The dialog's pages in their order; the sort page orders the members
// ahead of the set's own order.
TEST_P(SetBrfLedgerTest, TheSortPageOrdersTheMembers) {
  TDataSetDef* members = SetBrfLedgerDD(false).DataDef->_DataSetDef();
  auto* sort = Create<TSortDef>(nullptr);
  struct Free {
    TSortDef* s;
    ~Free() { s->Free(); }
  } guard{sort};
  sort->SetSortList(QString::number(members->IndexOfField(QStringLiteral("acc_Code")) + SortDescending), members);
  auto* f = open(false, false, false, false, [&](TSetBrfLedgerDlg* dlg) {
    QStringList pages;
    for (int i = 0; i < dlg->PageCtrl->PageCount(); ++i)
      pages << dlg->PageCtrl->Pages(i)->Caption();
    EXPECT_EQ(pages, (QStringList{u("محتوي"), u("محدوده"), u("شرايط"), u("ترتيب")}));
    dlg->SortFrame->LoadFields(sort, members, true, false);
  });
  ASSERT_TRUE(f);
  const std::vector<int> want{Accs.at(QStringLiteral("2")), Accs.at(QStringLiteral("1_")), Accs.at(QStringLiteral("1"))};
  EXPECT_EQ(memberKeys(f), want);
}

// A set without members gives an empty grid with its month columns; the
// chart of the full set labels its bars with the members' names.
TEST_P(SetBrfLedgerTest, AnEmptySetAndTheChart) {
  conn->execute(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, 40)"), {u("مجموعه خالي")});
  auto* empty = open(false);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->DynCDS->RecordCount(), 0);
  EXPECT_EQ(periodColumns(empty).size(), 24);
  empty->Free();
  conn->execute(QStringLiteral("delete from _AccSets where as_Order = 40"));

  auto* f = open(false);
  ASSERT_TRUE(f);
  bool shown = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TSetBrfLedgerChartDlg*>(form);
      ASSERT_TRUE(dlg);
      shown = true;
      ASSERT_TRUE(dlg->LabelField());
      EXPECT_EQ(dlg->LabelField()->FieldName, QStringLiteral("acc_Name"));
      EXPECT_EQ(dlg->ChartColumns.size(), 24u);
      EXPECT_EQ(dlg->SubTitle, u("مجموعه دارايي"));
      dlg->SetModalResult(mrCancel);
    });
    quint16 f9 = 0x78;
    f->FrameKeyDown(f9, 1u << ssCtrl);
  }
  EXPECT_TRUE(shown);
}

// The runs of days refuse a day count of 0 or less, on the content page
// and in the period count; a count above 0 ends.
TEST_P(SetBrfLedgerTest, TheDayRunsRefuseDayCountsBelowOne) {
  for (int days : {0, -1}) {
    try {
      SetBrfPeriodCount(dlkDayRuns, days, art->GetStartDate(), art->GetEndDate());
      ADD_FAILURE() << days << " accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(SDateLedgerNoDayCount));
    }
  }
  EXPECT_EQ(SetBrfPeriodCount(dlkDayRuns, 100, art->GetStartDate(), art->GetEndDate()), 4);
  EXPECT_EQ(SetBrfPeriodCount(dlkSolarMonths, 0, art->GetEndDate(), art->GetStartDate()), 0);

  auto* page = Create<TSetBrfLedgerContentFrame>(nullptr);
  struct Free {
    TSetBrfLedgerContentFrame* p;
    ~Free() { p->Free(); }
  } guard{page};
  page->Build(false, false);
  TAccSetBrfLedgerCDSParams p;
  p.SetParams().SetKey = AccSet;
  page->Load(p, true);
  page->Kind.cb_Kind->SetItemIndex(dlkDayRuns);
  page->Kind.UpdateControls();
  EXPECT_TRUE(page->Kind.edt_DayCount->Enabled());
  EXPECT_FALSE(page->Kind.cb_ShowDates->Enabled());
  for (const char* text : {"0", "-1"}) {
    page->Kind.edt_DayCount->SetText(QString::fromLatin1(text));
    try {
      page->Check();
      ADD_FAILURE() << text << " accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(SDateLedgerNoDayCount));
    }
  }
  page->Kind.edt_DayCount->SetAsInteger(7);
  page->Save(p, true);
  EXPECT_EQ(p.SetParams().DayCount, 7);
  EXPECT_EQ(p.SetParams().GroupKind, dlkDayRuns);
  EXPECT_EQ(p.SetParams().SetKey, AccSet);
}

// The detail set's member 10 takes the lines of its details on every chosen
// level (L1 on level 1, L3 on level 2), each once; without level 2 only
// L1. Without a stored form there is no grid, and the numbers still come.
// The day totals of all members are one statement.
TEST_P(SetBrfLedgerTest, TheDetailTwinSumsTheChosenLevels) {
  for (const auto& [levels, want] : {std::pair{31, 2 * 10000}, std::pair{1, 10000}}) {
    SCOPED_TRACE(levels);
    art->DetLevels = levels;
    auto* f = open(true);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), u(SDetSetBrfLedgerCaption));
    EXPECT_FALSE(f->GetMstGrid());
    TDataSet* m = f->DynCDS.get();
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(f->CurrentMemberKey(), Dets.at(QStringLiteral("10")));
    EXPECT_EQ(f->GetCurrentAccKey(), 0);
    EXPECT_EQ(cell(m, QStringLiteral("tr_SumRemDeb")), want);
    // The members' day totals come in one statement, never with each
    // member, and match codes without LIKE.
    EXPECT_FALSE(f->DynCDS->XMLFull().contains(QStringLiteral("DayLedgerDS")));
    TDataSetDef* day = f->DynCDS->GetDataSetDef(f->BrfParams().LedgerDataSetDef());
    ASSERT_TRUE(day);
    const QString grouped = f->BrfParams().GroupedDayLedgerSQL(day);
    EXPECT_FALSE(grouped.contains(QStringLiteral(" like "), Qt::CaseInsensitive)) << grouped.toStdString();
    EXPECT_TRUE(grouped.contains(QStringLiteral("_DetSetLines"))) << grouped.toStdString();
    f->Free();
  }
}

// On SQLite the account twin's day totals read each member's lines through
// the member's accounts, by account, even under the statistics a sampled
// ANALYZE leaves when the first thousand lines stand under no total line
// (it then takes such lines for a thousand): no plan reads every line of
// no total line once for each member.
TEST_P(SetBrfLedgerTest, TheMembersLinesAreReadThroughTheirAccounts) {
  auto* f = open(false);
  ASSERT_TRUE(f);
  TDataSetDef* day = f->DynCDS->GetDataSetDef(f->BrfParams().LedgerDataSetDef());
  ASSERT_TRUE(day);
  const QString grouped = f->BrfParams().GroupedDayLedgerSQL(day);
  f->Free();
  if (!conn->dialect().isSQLite())
    return;
  conn->execute(QStringLiteral("analyze"));
  conn->execute(QStringLiteral("delete from sqlite_stat1 where tbl = '_Transes'"));
  for (const auto& [index, stat] :
       {std::pair{"IX__Transes_ParentKey", "1000000 1001"}, std::pair{"IX__Transes_AccKey", "1000000 112"},
        std::pair{"IX__Transes_AccParentArtSums", "1000000 112 112 1 1 1 1"}})
    conn->execute(QStringLiteral("insert into sqlite_stat1 (tbl, idx, stat) values ('_Transes', ?, ?)"),
                  {QString::fromLatin1(index), QString::fromLatin1(stat)});
  conn->execute(QStringLiteral("analyze sqlite_schema"));
  // In a read transaction, as the server reads: the lines are the plain
  // table when no line stands under an auxiliary voucher.
  conn->beginTransaction(DbTransactionMode::ReadOnly);
  const QString sql =
      QStringLiteral("explain query plan ") + conn->dialect().translate(grouped, {}, TransesBySWFunctions(*conn));
  QStringList plan;
  {
    auto cur = conn->query(sql, {DbValue(AccSet)});
    while (cur->next())
      plan << cur->value(3).toString();
  }
  conn->rollback();
  const QString text = plan.join(QLatin1Char('\n'));
  EXPECT_FALSE(text.contains(QStringLiteral("IX__Transes_ParentKey"))) << text.toStdString();
  const qsizetype accounts = text.indexOf(QStringLiteral("SEARCH ac ")),
                  lines = text.indexOf(QStringLiteral("SEARCH _Transes"));
  EXPECT_GE(accounts, 0) << text.toStdString();
  EXPECT_GT(lines, accounts) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("(tr_AccKey=?"))) << text.toStdString();
}

VIVUR_CDSFRAME_ROADS(SetBrfLedgerTest);
