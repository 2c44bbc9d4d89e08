// The inventory sheet list on both backends, in process and over
// vivur-server, on sheets of two years, two departments and two kinds: the
// rows an independent query gives, in the user's sort with the list's own
// order after it; a user without 216 sees only his department's sheets;
// the calculated voucher number; opened once from the main window's
// routine; the picker, which returns nothing from an empty list; the row's
// sheet in its editor; renumbering three marked sheets as "3/25" and the
// refusal of two kinds; the stale mark of a sheet deleted in its editor;
// the print's own parameters and its facility; the edit menu by the marks;
// a draft sheet's new date (request 183) with the client's and the
// server's refusals, holidays and the stock walked again.
#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "accounting/vouchers/ui/SingleArtFrame.h"
#include "admin/ShippedDefinitions.h"
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/InvArtDateRequests.h"
#include "inventory/documents/InvArtStateRequests.h"
#include "inventory/documents/InvDocumentsServer.h"
#include "inventory/documents/InvRenumRequests.h"
#include "inventory/documents/InvSheetRules.h"
#include "inventory/documents/ui/InvArtListCDSFrame.h"
#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "inventory/documents/ui/InvArtStateChanger.h"
#include "inventory/documents/ui/InvRenumDlg.h"
#include "platform/rtl/SysUtils.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "server/AccArtProcs.h"
#include "server/DefinitionProviders.h"
#include "server/tests/RegisteredShipped.h"
#include "sheeteditor/SheetEditorFixture.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/GetDateDlg.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/tests/ExportedWorkbook.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTimer>

namespace {

QString alFa(const char* text) { return QString::fromUtf8(text); }

class ArtList : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireStocksDD().RefreshStocksCache();
    // A 2025 sheet with the voucher number of s1: the user's sort on the
    // number leaves the date to order the two.
    late = insertSheet({plain, EncodeDate(2025, 2, 1), 1, st12, center, 3, 1, 1, 101, user});
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    SheetEditor::TearDown();
  }
  QList<int> keysOf(const QString& sql, const QVector<DbValue>& params = {}) {
    QList<int> out;
    auto cur = conn->query(sql, params);
    while (cur->next())
      out << cur->value(0).toInt();
    return out;
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // The days a query's dates fall on.
  QList<int> days(const QString& sql, const QVector<DbValue>& params = {}) {
    QList<int> out;
    auto cur = conn->query(sql, params);
    while (cur->next())
      out << int(cur->value(0).toDateTime());
    return out;
  }
  int dayOf(int art) {
    return days(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(art)}).value(0);
  }
  static QList<int> column(TInvArtListCDSFrame* f, const char* name) {
    QList<int> out;
    TDataSet* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QString::fromLatin1(name))->AsInteger();
    return out;
  }
  static void sortByNumDescending(TInvArtListParams& p) {
    TDataSetDef* dsd = RequireInvArtsDD().dsd_InvArtList;
    const int at = dsd->IndexOfField(QStringLiteral("art_Num"));
    ASSERT_GE(at, 0);
    p.SortDef->SetSortList(QString::number(at + SortDescending), dsd);
  }
  TInvArtListCDSFrame* list(const std::function<void(TInvArtListParams&)>& set) {
    auto* f = Create<TInvArtListCDSFrame>(false);
    frames.push_back(f);
    set(f->ListParams());
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  static void mark(TInvArtListCDSFrame* f, std::initializer_list<int> keys) {
    TDataSet* ds = f->DynCDS.get();
    for (int key : keys) {
      ASSERT_TRUE(ds->Locate(QStringLiteral("iart_Key"), key));
      f->dbg_List->SelectedRows()->Select(ds->GetBookmark(), true);
    }
  }
  int late = 0;
  std::vector<TChildFrame*> frames;
};

const char kAllSheets[] = "select iart_Key from _InvArts inner join _Arts on art_Key = iart_ArtKey ";

// Without a sort of the user's the list runs by date and voucher number; a
// user's sort on the voucher number descending comes first, the date then
// breaks its ties; a year and a series range choose rows as the stored
// values do.
TEST_P(ArtList, TheRowsAreTheQuerysInTheUsersSortWithTheListsOrderAfter) {
  const auto all = [](TInvArtListParams& p) {
    p.Filter->SingleFY = false;
    p.Filter->AllDepts = true;
  };
  EXPECT_EQ(column(list(all), "iart_Key"),
            keysOf(QString::fromLatin1(kAllSheets) + QStringLiteral("order by art_Date, art_Num")));
  const QList<int> sorted = column(list([&](TInvArtListParams& p) {
                                     all(p);
                                     sortByNumDescending(p);
                                   }),
                                   "iart_Key");
  EXPECT_EQ(sorted, keysOf(QString::fromLatin1(kAllSheets) + QStringLiteral("order by art_Num desc, art_Date")));
  // s1 and late share number 1: the earlier date first, after the rest.
  ASSERT_GE(sorted.size(), 2);
  EXPECT_EQ(sorted.mid(sorted.size() - 2), QList<int>({s1, late}));

  EXPECT_EQ(column(list([&](TInvArtListParams& p) {
                     all(p);
                     p.Filter->SingleFY = true;
                     p.Filter->FYDate = EncodeDate(2024, 1, 1);
                     p.Filter->StSeriesNum = QStringLiteral("1/2");
                     p.Filter->ArtKindKeys = QString::number(plain);
                   }),
                   "iart_Key"),
            keysOf(QString::fromLatin1(kAllSheets) +
                       QStringLiteral("where art_Date < ? and iart_InvArtKindKey = ? and (iart_Series > 1 or "
                                      "(iart_Series = 1 and iart_Num >= 2)) order by art_Date, art_Num"),
                   {DbValue::fromDateTime(EncodeDate(2025, 1, 1)), DbValue(plain)}));
  // Typed texts are values, never SQL: a centre code with a quote and a
  // series text with a condition in it.
  EXPECT_EQ(column(list([&](TInvArtListParams& p) {
                     all(p);
                     p.Filter->ICStCode = QStringLiteral("3' or '1'='1");
                     p.Filter->EndSeriesNum = QStringLiteral("1/1 or 1=1");
                   }),
                   "iart_Key"),
            keysOf(QString::fromLatin1(kAllSheets) +
                       QStringLiteral("inner join _InvCenters on ic_Key = iart_InvCenterKey where ic_Code >= ? and "
                                      "(iart_Series < 1 or (iart_Series = 1 and iart_Num <= 1)) order by art_Date, "
                                      "art_Num"),
                   {DbValue(QStringLiteral("3' or '1'='1"))}));
}

// A user without 216 lists his own department's sheets only: the dialog
// forces the department, and the server confines a list that asks for all.
TEST_P(ArtList, WithoutOtherDepartmentsOnlyTheUsersSheetsAreListed) {
  withoutFacilities({216});
  const QList<int> own =
      keysOf(QString::fromLatin1(kAllSheets) + QStringLiteral("where art_Dept = ? order by art_Date, art_Num"),
             {DbValue(int(kUserDept))});
  ASSERT_FALSE(own.contains(s3));
  auto* f = Create<TInvArtListCDSFrame>(false);
  frames.push_back(f);
  f->ListParams().Filter->AllDepts = true;
  f->ListParams().Filter->SingleFY = false;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TInvArtListDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_FALSE(d->RangeFrame->rb_AllDepts->Enabled());
      d->SetModalResult(mrOk);
    });
    EXPECT_TRUE(f->PrepareReport(true));
  }
  EXPECT_EQ(column(f, "iart_Key"), own);
  EXPECT_EQ(list([](TInvArtListParams& p) {
              p.Filter->AllDepts = true;
              p.Filter->SingleFY = false;
            })->DynCDS->RecordCount(),
            own.size());
}

// art_CalcNum is the overall number over every department, the
// department's own number over one.
TEST_P(ArtList, TheCalculatedNumberFollowsTheDepartmentChoice) {
  for (bool allDepts : {true, false}) {
    SCOPED_TRACE(allDepts);
    auto* f = list([allDepts, this](TInvArtListParams& p) {
      p.Filter->AllDepts = allDepts;
      p.Filter->Dept = 1;
      p.Filter->ArtKindKeys = QString::number(plain);
    });
    ASSERT_NE(f->DynCDS->FindField(QStringLiteral("art_CalcNum")), nullptr);
    EXPECT_EQ(column(f, "art_CalcNum"), column(f, allDepts ? "art_Num" : "art_NumInDept"));
    EXPECT_FALSE(column(f, "art_CalcNum").isEmpty());
  }
}

// From the main window's routine the dialog runs first; a second call
// brings the open list forward.
TEST_P(ArtList, TheListOpensOnceAfterItsDialog) {
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TInvArtListDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), alFa(SInvArtListCaption));
    d->RangeFrame->cb_FYs->SetItemIndex(d->RangeFrame->cb_FYs->Items()->Count() - 1);
    d->RangeFrame->edt_StSeriesNum->SetText(QStringLiteral("2/"));
    d->SetModalResult(mrOk);
  });
  TInvArtListCDSFrame* f = ShowInvArtList();
  ASSERT_NE(f, nullptr);
  frames.push_back(f);
  EXPECT_EQ(column(f, "iart_Key"), QList<int>({s4, late}));
  EXPECT_EQ(ShowInvArtList(), nullptr);
  std::vector<TChildFrame*> open;
  host->FindFrames(open, &TInvArtListCDSFrame::StaticClassInfo(), QVariant());
  EXPECT_EQ(open.size(), 1u);
}

// The picker returns the row Enter chose with its text, on the sheet of
// the series/number it was given (the first row when none matches); from
// an empty list nothing, whatever the user presses.
TEST_P(ArtList, ThePickerReturnsOnlyARowItHas) {
  const auto pick = [&](const QString& from, const QString& at, int& chosen, QString& text, int* current) {
    ModalSteps steps;
    steps.Then([current](TCustomForm* form) {
      auto* hostForm = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(hostForm, nullptr);
      auto* l = dynamic_cast<TInvArtListCDSFrame*>(hostForm->Frame);
      ASSERT_NE(l, nullptr);
      EXPECT_TRUE(l->btn_Select->Visible());
      if (current && !l->DynCDS->IsEmpty())
        *current = l->DynCDS->FieldByName(QStringLiteral("iart_Key"))->AsInteger();
      quint16 k = 13;
      l->FrameKeyDown(k, 0);
      l->btn_SelectClick(nullptr);
      if (l->dbg_List->OnDblClick)
        l->dbg_List->OnDblClick(nullptr);
      if (form->ModalResult() == mrNone)
        form->SetModalResult(mrCancel);
    });
    TInvArtListParams p;
    p.Filter->SingleFY = false;
    p.Filter->AllDepts = true;
    p.Filter->StSeriesNum = from;
    p.LocateSeriesNum = at;
    return SelectInvArtFromList(p, false, chosen, text);
  };
  int chosen = 0, current = 0;
  QString text;
  EXPECT_TRUE(pick(QStringLiteral("1/"), QStringLiteral("2/1"), chosen, text, &current));
  EXPECT_EQ(chosen, s4);
  EXPECT_TRUE(text.startsWith(QStringLiteral("2/1 - "))) << text.toStdString();
  EXPECT_TRUE(pick(QStringLiteral("1/"), QStringLiteral("8/8"), chosen, text, &current));
  EXPECT_EQ(chosen, current);
  chosen = 0;
  text.clear();
  EXPECT_FALSE(pick(QStringLiteral("9/"), QString(), chosen, text, nullptr));
  EXPECT_EQ(chosen, 0);
  EXPECT_TRUE(text.isEmpty());
}

// The view button and Enter open the row's sheet in its class's editor.
TEST_P(ArtList, TheRowOpensInItsEditor) {
  auto* f = list([](TInvArtListParams& p) { p.Filter->AllDepts = true; });
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s2));
  EXPECT_TRUE(f->btn_View->Visible());
  const size_t before = shown().size();
  quint16 enter = 13;
  f->FrameKeyDown(enter, 0);
  ASSERT_EQ(shown().size(), before + 1);
  EXPECT_EQ(sheetKeyOf(shown().back()), s2);
}

// The edit button's menu follows the marks: its date change only with none
// marked, its renumbering only with marks. With three marked the button
// opens the menu, in which only renumbering is enabled, and the state
// buttons' hints name three sheets. A user without full use of inventory
// has neither the edit nor the state buttons.
TEST_P(ArtList, TheEditMenuFollowsTheMarks) {
  auto* f = list([](TInvArtListParams& p) { p.Filter->AllDepts = true; });
  const auto items = [f] { return std::make_pair(f->mi_EditDate->Enabled(), f->mi_Renumber->Enabled()); };
  EXPECT_EQ(f->btn_EditDate->DropdownMenu(), f->menu_Edit);
  EXPECT_TRUE(f->btn_EditDate->Enabled());
  EXPECT_EQ(items(), std::make_pair(true, false)) << "nothing marked";
  mark(f, {s1, s2});
  EXPECT_EQ(items(), std::make_pair(false, true));
  // s2, the current row, unmarked: s1 stays.
  f->dbg_List->SelectedRows()->Select(f->DynCDS->GetBookmark(), false);
  EXPECT_EQ(items(), std::make_pair(false, true)) << "one still marked";
  mark(f, {s2, s4});
  EXPECT_EQ(f->btn_Operationalize->Hint(), alFa("تبديل 3 برگه علامتگذاري شده به عملياتي"));
  EXPECT_EQ(f->btn_Deoperationalize->Hint(), alFa("تبديل 3 برگه علامتگذاري شده به پيش نويس"));
  {
    // The click shows the menu; nothing in it is chosen.
    QMenu* shown = f->menu_Edit->Items()->QtMenu();
    bool opened = false;
    std::pair<bool, bool> inMenu;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (QApplication::activePopupWidget() != shown)
        return;
      poll.stop();
      opened = true;
      inMenu = std::make_pair(f->mi_EditDate->QtAction()->isEnabled(), f->mi_Renumber->QtAction()->isEnabled());
      shown->close();
    });
    poll.start();
    ModalSteps none;
    EXPECT_EQ(seRaised([f] { f->btn_EditDateClick(nullptr); }), QString());
    EXPECT_TRUE(opened);
    EXPECT_EQ(inMenu, std::make_pair(false, true));
    EXPECT_TRUE(none.Messages.isEmpty()) << "no date dialog";
  }
  f->RefreshData(false);
  EXPECT_EQ(items(), std::make_pair(true, false)) << "a new read clears the marks";
  EXPECT_EQ(f->btn_Operationalize->Hint(), alFa(SInvArtOperCurrentHint));
  conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 1"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  auto* limited = list([](TInvArtListParams& p) { p.Filter->AllDepts = true; });
  mark(limited, {s1});
  for (TToolButton* b : {limited->btn_EditDate, limited->btn_Operationalize, limited->btn_Deoperationalize})
    EXPECT_FALSE(b->Enabled()) << b->Name().toStdString() << " without full use";
}

// Three marked sheets given "3/25" take 3/25, 3/26, 3/27 in the list's
// order; marks of two kinds are refused before anything is sent.
TEST_P(ArtList, ThreeMarkedSheetsAreRenumbered) {
  auto* f = list([](TInvArtListParams& p) { p.Filter->AllDepts = true; });
  mark(f, {s4, b15});
  EXPECT_EQ(seRaised([f] { f->mi_RenumberClick(nullptr); }), alFa(SInvRenumKindsDiffer));
  f->dbg_List->SelectedRows()->Clear();
  // Marked in the order s4, s1, s2: numbered by the list's order.
  mark(f, {s4, s1, s2});
  ASSERT_EQ(f->MarkedKeys(), QList<int>({s1, s2, s4}));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TInvRenumDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->GetText(), alFa("شمارهگذاري مجدد برگههاي انبار"));
      EXPECT_EQ(d->lbl_Count->Caption(), alFa("تعداد برگههاي علامتگذاري شده: 3"));
      d->edt_SeriesNum->SetText(QStringLiteral("3/25"));
      d->SetModalResult(mrOk);
    });
    EXPECT_EQ(seRaised([f] { f->mi_RenumberClick(nullptr); }), QString());
  }
  EXPECT_EQ(keysOf(QStringLiteral("select iart_Series * 1000 + iart_Num from _InvArts where iart_Key in (?, ?, ?) "
                                  "order by iart_Series * 1000 + iart_Num"),
                   {DbValue(s1), DbValue(s2), DbValue(s4)}),
            QList<int>({3025, 3026, 3027}));
  EXPECT_EQ(keysOf(QStringLiteral("select iart_Key from _InvArts where iart_Series = 3 and iart_Num = 25")),
            QList<int>({s1}));
  EXPECT_EQ(f->dbg_List->SelectedRows()->Count(), 0);
  EXPECT_EQ(f->RenumSeries * 1000 + f->RenumNum, 3025);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s4));
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("iart_Num"))->AsInteger(), 27);
}

// More than 1000 marked sheets are refused before the dialog asks and
// nothing is sent.
TEST_P(ArtList, MoreThanAThousandMarksAreRefused) {
  conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Desc, art_OwnerSW, "
                               "art_State, art_Version) with recursive n(i) as (select 1 union all select i + 1 from n "
                               "where i < 1000) select 1000 + i, 1000 + i, ?, 1, 'bulk', 2, 0, 1 from n"),
                {DbValue::fromDateTime(EncodeDate(2024, 6, 1))});
  conn->execute(
      QStringLiteral("insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_InvCenterKey, "
                     "iart_Series, iart_Num) select art_Key, ?, ?, ?, 5, art_Num from _Arts where art_Desc = 'bulk'"),
      {DbValue(plain), DbValue(st12), DbValue(center)});
  auto* f = list([](TInvArtListParams& p) {
    p.Filter->AllDepts = true;
    p.Filter->StSeriesNum = QStringLiteral("5/");
    p.Filter->EndSeriesNum = QStringLiteral("5/");
  });
  TDataSet* ds = f->DynCDS.get();
  ASSERT_EQ(ds->RecordCount(), 1000);
  for (ds->First(); !ds->Eof(); ds->Next())
    f->dbg_List->SelectedRows()->Select(ds->GetBookmark(), true);
  // Exactly 1000 marks reach the dialog, cancelled here.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      EXPECT_NE(dynamic_cast<TInvRenumDlg*>(form), nullptr);
      form->SetModalResult(mrCancel);
    });
    EXPECT_EQ(seRaised([f] { f->mi_RenumberClick(nullptr); }), QString());
  }
  conn->execute(QStringLiteral("update _InvArts set iart_Series = 5 where iart_Key = ?"), {DbValue(s1)});
  f->RefreshData(false);
  ASSERT_EQ(ds->RecordCount(), 1001);
  for (ds->First(); !ds->Eof(); ds->Next())
    f->dbg_List->SelectedRows()->Select(ds->GetBookmark(), true);
  ModalSteps none;
  EXPECT_EQ(seRaised([f] { f->mi_RenumberClick(nullptr); }), alFa(SInvRenumTooMany));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvArts where iart_Series = 5")), 1001);
}

// The list's workbook holds the rows the list shows, their series and
// numbers in the columns of the grid.
TEST_P(ArtList, TheWorkbookHoldsTheListedRows) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  auto* f = list([](TInvArtListParams& p) {
    p.Filter->AllDepts = true;
    p.Filter->SingleFY = false;
    p.Filter->StSeriesNum = QStringLiteral("1/2");
  });
  ASSERT_TRUE(f->btn_Excel->Visible());
  QList<int> listed;
  TDataSet* ds = f->DynCDS.get();
  for (ds->First(); !ds->Eof(); ds->Next())
    listed << ds->FieldByName(QStringLiteral("iart_Series"))->AsInteger() * 1000 +
                  ds->FieldByName(QStringLiteral("iart_Num"))->AsInteger();
  ASSERT_FALSE(listed.isEmpty());
  const QJsonObject cells = ExportedSheetCells([&] { f->btn_ExcelClick(nullptr); });
  ASSERT_FALSE(cells.isEmpty());
  // The grid's second and third columns (series, number) after the row
  // numbers of column A.
  QMap<int, int> series, nums;
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    const QJsonValue v = it.value().toObject()[QStringLiteral("value")];
    if (!v.isDouble())
      continue;
    const int row = it.key().mid(1).toInt();
    if (it.key().startsWith(QLatin1Char('C')))
      series[row] = int(v.toDouble());
    else if (it.key().startsWith(QLatin1Char('D')))
      nums[row] = int(v.toDouble());
  }
  QList<int> exported;
  for (auto it = series.begin(); it != series.end(); ++it)
    exported << it.value() * 1000 + nums.value(it.key());
  EXPECT_EQ(exported, listed);
}

// A sheet deleted in its editor marks the open list; its next activation
// reads again without it.
TEST_P(ArtList, ASheetDeletedInItsEditorLeavesTheListOnItsNextActivation) {
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  auto* f = list([](TInvArtListParams& p) { p.Filter->AllDepts = true; });
  host->ShowFrame(f);
  const int before = f->DynCDS->RecordCount();
  TBaseInvArtCDSFrame* editor = OpenInvArt(1, plain, 0, false, s1, int(kUserDept));
  ASSERT_NE(editor, nullptr);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(seRaised([&] { EXPECT_TRUE(editor->DeleteRecord()); }), QString());
  }
  EXPECT_TRUE(f->NeedsRefresh);
  f->Activate();
  for (int i = 0; i < 20 && f->DynCDS->RecordCount() == before; ++i)
    QCoreApplication::processEvents();
  EXPECT_EQ(f->DynCDS->RecordCount(), before - 1);
  EXPECT_FALSE(f->NeedsRefresh);
}

// The list's variables answer from its parameters; the print runs its own
// copy of them and needs facility 501; the server reads the list only for
// a caller with 500.
TEST_P(ArtList, ThePrintAndTheReadNeedTheirFacilities) {
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  ASSERT_NE(dm.dd_InvArtList->FindVirtualField(400), nullptr);
  EXPECT_EQ(dm.dd_InvArtList->FindVirtualField(400)->Desc, alFa(SInvArtListConds));
  EXPECT_NE(dm.dd_InvArtList->FindVirtualField(302), nullptr) << "the sheet filter's range";
  auto* f = list([](TInvArtListParams& p) {
    p.Filter->AllDepts = true;
    p.Filter->StSeriesNum = QStringLiteral("1/2");
    sortByNumDescending(p);
  });
  QVariant order;
  dm.dd_InvArtListGetVDataInFrame(nullptr, f, dm.dd_InvArtList->FindVirtualField(401), order);
  EXPECT_FALSE(order.toString().isEmpty());
  EXPECT_EQ(order.toString(), f->ListParams().SortCaption);

  TPrnTemplate* t = f->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  f->PreparePrnTemplate(t);
  auto* tmpl = dynamic_cast<TInvArtListPrnTmpl*>(t);
  ASSERT_NE(tmpl, nullptr);
  EXPECT_FALSE(tmpl->ShowWait) << "the sheet list's print reads without a wait form";
  {
    auto* dlg = static_cast<TInvArtListPrnDlg*>(f->CreatePrnDlg());
    struct Free {
      TZpdPrintDlg* d;
      ~Free() { d->Free(); }
    } free{dlg};
    EXPECT_EQ(dlg->GetText(), alFa(SInvArtListPrintCaption));
    dlg->LoadSetup(f, tmpl);
    EXPECT_EQ(dlg->RangeFrame->edt_StSeriesNum->GetCode(), QStringLiteral("1/2"));
    dlg->RangeFrame->edt_EndSeriesNum->SetText(QStringLiteral("2/"));
    dlg->RangeFrame->ValidateInput();
    dlg->RangeFrame->SaveToParams(*tmpl->Params->Filter);
    tmpl->PrepareForPrint();
  }
  EXPECT_TRUE(tmpl->DynCDS->GetDataSetDef()->WhereClause.contains(QStringLiteral("iart_Series")));
  EXPECT_TRUE(tmpl->DynCDS->GetDataSetDef()->OrderByClause.startsWith(QStringLiteral("art_Num")))
      << tmpl->DynCDS->GetDataSetDef()->OrderByClause.toStdString();
  EXPECT_EQ(f->ListParams().Filter->EndSeriesNum, QString()) << "the screen keeps its own choice";
  tmpl->Free();

  withoutFacilities({FacInvArtListPrint});
  {
    ModalSteps refused;
    refused.Answer(mrOk);
    bool aborted = false;
    try {
      f->CreatePrnTemplate()->Free();
    } catch (const EAbort&) {
      aborted = true;
    }
    EXPECT_TRUE(aborted);
    EXPECT_EQ(refused.Messages.size(), 1);
  }

  withoutFacilities({FacInvArtList});
  auto* g = Create<TInvArtListCDSFrame>(false);
  frames.push_back(g);
  g->ListParams().Filter->AllDepts = true;
  EXPECT_NE(seRaised([g] { g->PrepareReport(false); }), QString());
  EXPECT_FALSE(g->DynCDS->Active() && g->DynCDS->RecordCount() > 0);
}

// Printed to PDF on the column set the module ships: the rows of the
// list's choice in its order with their kind, the conditions the user
// gave (variable 400) under their title above them; a sheet outside the
// range is left out.
TEST_P(ArtList, ThePrintShowsTheChosenRowsAndTheirConditions) {
  TRegisteredShipped shipped(
      {{"print designer", PrnDefShippedPrints}, {"inventory/documents", InvDocumentsShippedDefinitions}});
  {
    DbTransaction tr(*conn);
    ASSERT_FALSE(UpdateRegisteredShippedPrints(*conn).isEmpty());
    tr.commit();
  }
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  struct Restore {
    ~Restore() { SetPrnPageAnalyzer(nullptr); }
  } restore;
  const auto letters = [](const QString& s) { return cupsqueue::BareText(cupsqueue::PersianLetters(s)); };
  conn->execute(QStringLiteral("update _InvArtKinds set iak_Name = ? where iak_Key = ?"),
                {DbValue(alFa("حواله فروش")), DbValue(plain)});
  conn->execute(QStringLiteral("update _InvArtKinds set iak_Name = ? where iak_Key = ?"),
                {DbValue(alFa("حواله مصرف")), DbValue(byStock)});
  app->GetSettings()->SetUserMDDef(InvArtListKind, 0, true);
  ASSERT_LT(app->GetSettings()->GetMDDefNum(InvArtListKind), 0) << "the shipped column set";
  auto* f = list([](TInvArtListParams& p) {
    p.Filter->SingleFY = false;
    p.Filter->AllDepts = true;
    p.Filter->StSeriesNum = QStringLiteral("1/");
    p.Filter->EndSeriesNum = QStringLiteral("1/9");
    TFilterCond* c = p.FilterDef->Conds()->Add();
    c->FieldName = QStringLiteral("art_Desc");
    c->Operator = foEQ;
    c->CondStr = QStringLiteral("sheet");
    c->InfFieldDesc = alFa("شرح برگه");
    c->InfStr = QStringLiteral("sheet");
  });
  const int plainRows = number(QStringLiteral("select count(*) from _InvArts where iart_InvArtKindKey = ? and "
                                              "iart_Series = 1"),
                               {DbValue(plain)});
  const int byStockRows = number(QStringLiteral("select count(*) from _InvArts where iart_InvArtKindKey = ? and "
                                                "iart_Series = 1"),
                                 {DbValue(byStock)});
  ASSERT_EQ(f->DynCDS->RecordCount(), plainRows + byStockRows);
  TPrnTemplate* t = f->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  f->PreparePrnTemplate(t);
  static_cast<TInvArtListPrnTmpl*>(t)->PrepareForPrint();
  const QString pdf = testkit::tempDir() + QStringLiteral("/invartlist.pdf");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  RunPrnTemplate(t, PrnModePrint);
  ASSERT_NE(t, nullptr);
  // The printed rows' voucher numbers as the list counts them (overall).
  TDataSet* printedRows = static_cast<TInvArtListPrnTmpl*>(t)->DynCDS.get();
  ASSERT_TRUE(printedRows->Active());
  QList<int> calcNums, artNums;
  for (printedRows->First(); !printedRows->Eof(); printedRows->Next()) {
    calcNums << printedRows->FieldByName(QStringLiteral("art_CalcNum"))->AsInteger();
    artNums << printedRows->FieldByName(QStringLiteral("art_Num"))->AsInteger();
  }
  EXPECT_EQ(calcNums, artNums);
  EXPECT_EQ(calcNums, column(f, "art_Num"));
  t->Free();
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = letters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  EXPECT_EQ(text.count(letters(alFa("حواله فروش"))), plainRows) << text.toStdString();
  EXPECT_EQ(text.count(letters(alFa("حواله مصرف"))), byStockRows) << text.toStdString();
  EXPECT_TRUE(text.contains(letters(alFa("شرح برگه")))) << "the conditions: " << text.toStdString();
  EXPECT_TRUE(text.contains(letters(QString::fromUtf8(SInvArtListConds)))) << "their title: " << text.toStdString();
  EXPECT_TRUE(text.contains(letters(alFa("فهرست برگههاي انبار")))) << "the title: " << text.toStdString();
}

}  // namespace

namespace {

QString alRaisedText(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

}  // namespace

// Moving a sheet one place among the sheets of its date: the first row up
// and the last down do nothing, a neighbour of another date, either sheet
// open in another session's editor and a user's own sort are refused, all
// leaving the numbers and the cursor; Ctrl+Up
// swaps the two sheets' numbers in the database and the list reads them.
TEST_P(ArtList, ASheetMovesOnlyAmongTheSheetsOfItsDate) {
  const auto all = [](TInvArtListParams& p) {
    p.Filter->SingleFY = false;
    p.Filter->AllDepts = true;
  };
  const auto numbers = [&] {
    return keysOf(
        QStringLiteral("select art_Num from _Arts inner join _InvArts on iart_ArtKey = art_Key order by "
                       "iart_Key"));
  };
  const auto current = [](TInvArtListCDSFrame* f) {
    return f->DynCDS->FieldByName(QStringLiteral("iart_Key"))->AsInteger();
  };
  auto* f = list(all);
  ASSERT_EQ(column(f, "iart_Key").first(), s1);
  ASSERT_EQ(column(f, "iart_Key").last(), late);
  const QList<int> before = numbers();
  const struct {
    int* Sheet;
    bool Down;
    const char* Refusal;
  } cases[] = {{&s1, false, nullptr},
               {&late, true, nullptr},
               {&s2, true, SInvArtMoveNextOtherDate},
               {&s3, false, SInvArtMovePrevOtherDate}};
  for (const auto& c : cases) {
    SCOPED_TRACE(*c.Sheet);
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), *c.Sheet));
    EXPECT_EQ(alRaisedText([&] { c.Down ? f->btn_MoveInvArtDownClick(nullptr) : f->btn_MoveInvArtUpClick(nullptr); }),
              c.Refusal ? alFa(c.Refusal) : QString());
    EXPECT_EQ(numbers(), before);
    EXPECT_EQ(current(f), *c.Sheet);
  }

  // Either sheet open in another session's editor stops the move with
  // that session's user.
  TTestAccApp* other = second();
  for (int held : {s2, s1}) {
    SCOPED_TRACE(held);
    const QVariant lock(QString::number(artOf(held)));
    sessions->AddActLock(other->Sid, 3, lock);
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s2));
    EXPECT_TRUE(alRaisedText([&] { f->btn_MoveInvArtUpClick(nullptr); }).contains(other->GetUserInf().Name));
    sessions->ReleaseActLock(other->Sid, 3, lock);
    EXPECT_EQ(numbers(), before);
    EXPECT_EQ(current(f), s2);
  }

  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s2));
  quint16 up = 38;
  f->FrameKeyDown(up, 1u << ssCtrl);
  EXPECT_EQ(up, 0);
  EXPECT_EQ(number(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(artOf(s2))}), 1);
  EXPECT_EQ(number(QStringLiteral("select art_Num from _Arts where art_Key = ?"), {DbValue(artOf(s1))}), 2);
  EXPECT_EQ(column(f, "iart_Key").mid(0, 2), QList<int>({s2, s1}));

  auto* sorted = list([&](TInvArtListParams& p) {
    all(p);
    sortByNumDescending(p);
  });
  ASSERT_TRUE(sorted->DynCDS->Locate(QStringLiteral("iart_Key"), s1));
  const QList<int> moved = numbers();
  EXPECT_EQ(alRaisedText([&] { sorted->btn_MoveInvArtUpClick(nullptr); }), alFa(SInvArtMoveUserSort));
  EXPECT_EQ(numbers(), moved);
}

// The server judges a move by the stored sheets: without 462 a neighbour
// of another department is refused even when the request names the
// user's own, and a neighbour of another date is refused whatever the
// client checked; nothing changes.
TEST_P(ArtList, TheServerRefusesAMoveTheStoredSheetsForbid) {
  conn->execute(QStringLiteral("update _Arts set art_Dept = 2 where art_Key = ?"), {DbValue(artOf(b12))});
  const auto numbers = [&] {
    return keysOf(
        QStringLiteral("select art_Num from _Arts inner join _InvArts on iart_ArtKey = art_Key order by "
                       "iart_Key"));
  };
  const QList<int> before = numbers();
  withoutFacilities({FacInvArtMoveOtherDept});
  // b15 and b12 share a date; b12 is now of the second department.
  EXPECT_EQ(alRaisedText([&] { app->MoveArt(artOf(b15), false, false, 2, 1, 1); }),
            QString::fromUtf8(SAccessLevelError));
  EXPECT_EQ(numbers(), before);
  withoutFacilities({});
  // s2's next sheet is of another date.
  const QString otherDate = alRaisedText([&] { app->MoveArt(artOf(s2), false, false, 2, 1, 1); });
  EXPECT_EQ(otherDate, alFa("تاريخ سند با محل جديد آن در ترتيب اسناد مطابقت ندارد."));
  EXPECT_EQ(numbers(), before);
  // With 462 the same move of b15 goes through: the refusal was the
  // department's.
  EXPECT_EQ(alRaisedText([&] { app->MoveArt(artOf(b15), false, false, 2, 1, 1); }), QString());
  EXPECT_NE(numbers(), before);
}

// The view menu: the row's voucher opens as an inventory voucher; the
// accounting voucher that reflects it is refused while there is none.
TEST_P(ArtList, TheViewMenuOpensTheSheetsVouchers) {
  RegisterSheetArtModules();
  TArtDispatcher::MainWindow = host;
  struct Reset {
    ~Reset() { TArtDispatcher::MainWindow = nullptr; }
  } reset;
  auto* f = list([](TInvArtListParams& p) {
    p.Filter->SingleFY = false;
    p.Filter->AllDepts = true;
  });
  ASSERT_NE(f->menu_View, nullptr);
  EXPECT_EQ(f->btn_View->DropdownMenu(), f->menu_View);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s2));
  EXPECT_EQ(alRaisedText([&] { f->mi_ViewMstArt->Click(); }), alFa(SInvArtNoMstArt));
  const auto opened = [&] {
    QList<int> keys;
    for (QWidget* w : host->findChildren<QWidget*>())
      if (auto* a = dynamic_cast<TSingleArtFrame*>(w))
        keys << a->ArtKey;
    return keys;
  };
  EXPECT_EQ(alRaisedText([&] { f->mi_ViewArt->Click(); }), QString());
  EXPECT_EQ(opened(), QList<int>({artOf(s2)}));

  // Once posted: the accounting voucher that reflects the sheet.
  RegisterAccArtEditor();
  const int mst =
      key("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Desc, art_OwnerSW, art_State, "
          "art_Version) values (60, 60, ?, 1, 'posted', 0, 1, 1) returning art_Key",
          {DbValue::fromDateTime(EncodeDate(2024, 3, 1))});
  conn->execute(QStringLiteral("update _Arts set art_MstArtKey = ? where art_Key = ?"),
                {DbValue(mst), DbValue(artOf(s2))});
  f->RefreshData(false);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s2));
  EXPECT_EQ(alRaisedText([&] { f->mi_ViewMstArt->Click(); }), QString());
  EXPECT_TRUE(opened().contains(mst));
}

VIVUR_ACC_ROADS(ArtList);

// The state changer over the list's marks: s1, s4 and b15 (1 March, 10
// April, 1 May, marked in reverse) go to operational oldest first and back
// newest first. s4 held in another session's editor fails on the server;
// its text is asked about and No stops the rest, so the sheets changed
// show the order. Without marks only the current row changes; the client's
// checks stop a run before anything is sent; the list reads again on the
// row it was on with its marks cleared.
TEST_P(ArtList, MarkedSheetsChangeStateInDateOrder) {
  RequireInvArtsDD();
  // One received goods line each against the sheet's general opposite line.
  for (int sheet : {s1, s4, b15}) {
    const int trans = goodsLine(sheet, 1, 0, 0, Currency(2));
    conn->execute(QStringLiteral("update _InvTranses set itr_OppKind = 1, itr_Price = 5 where itr_TransKey = ?"),
                  {DbValue(trans)});
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, "
                                 "tr_Deb, tr_Cre) values (?, ?, ?, 0, 2, 0, 0)"),
                  {DbValue(artOf(sheet)), DbValue(artOf(sheet)), DbValue(acc)});
  }
  auto* f = list([](TInvArtListParams& p) { p.Filter->AllDepts = true; });
  const auto states = [&] {
    return keysOf(QStringLiteral("select a.art_State from _InvArts ia inner join _Arts a on a.art_Key = "
                                 "ia.iart_ArtKey where ia.iart_Key in (?, ?, ?) order by ia.iart_Key"),
                  {DbValue(s1), DbValue(s4), DbValue(b15)});
  };
  ASSERT_LT(s1, s4);
  ASSERT_LT(s4, b15);
  EXPECT_EQ(f->btn_Operationalize->Hint(), alFa(SInvArtOperCurrentHint));
  mark(f, {s1, s4});
  EXPECT_EQ(f->btn_Operationalize->Hint(), alFa("تبديل 2 برگه علامتگذاري شده به عملياتي"));
  EXPECT_EQ(f->btn_Deoperationalize->Hint(), alFa("تبديل 2 برگه علامتگذاري شده به پيش نويس"));
  EXPECT_TRUE(f->btn_Operationalize->Enabled());
  EXPECT_TRUE(f->mi_Renumber->Enabled()) << "the renumbering still follows the marks";
  TTestAccApp* other = second();
  const QVariant held(QString::number(artOf(s4)));
  const struct {
    const char* Name;
    bool ToOperational;
    bool Lock;
    QList<int> Marks;
    QList<int> Answers;
    QList<int> After;  // s1, s4, b15
    int Messages;
  } cases[] = {
      {"to operational, s4 held, No", true, true, {b15, s4, s1}, {mrYes, mrNo}, {1, 0, 0}, 2},
      {"to operational, the rest", true, false, {b15, s4}, {mrYes}, {1, 1, 1}, 1},
      {"to draft, s4 held, No", false, true, {s1, s4, b15}, {mrYes, mrNo}, {1, 1, 0}, 2},
      {"to draft, s4 held, Yes", false, true, {s1, s4}, {mrYes, mrYes}, {0, 1, 0}, 2},
      {"to draft, no marks: the current row", false, false, {}, {mrYes}, {0, 0, 0}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    f->dbg_List->SelectedRows()->Clear();
    for (int k : c.Marks)
      mark(f, {k});
    if (c.Marks.isEmpty())
      ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s4));
    const int current = f->DynCDS->FieldByName(QStringLiteral("iart_Key"))->AsInteger();
    if (c.Lock)
      sessions->AddActLock(other->Sid, 3, held);
    {
      ModalSteps answers;
      for (int a : c.Answers)
        answers.Answer(TModalResult(a));
      const QString raised = seRaised(
          [&] { c.ToOperational ? f->btn_OperationalizeClick(nullptr) : f->btn_DeoperationalizeClick(nullptr); });
      EXPECT_EQ(raised, c.Answers.last() == mrNo ? QStringLiteral("<silent>") : QString());
      ASSERT_EQ(answers.Messages.size(), c.Messages);
      EXPECT_EQ(answers.Messages[0], Format(alFa(c.ToOperational ? SArtStateConfirmToOper : SArtStateConfirmToDraft),
                                            {int(c.Marks.isEmpty() ? 1 : c.Marks.size()), alFa("انبار")}));
      if (c.Lock) {
        EXPECT_TRUE(answers.Messages[1].startsWith(alFa("تغيير وضعيت يكي از برگههاي انبار با خطا مواجه شد.")));
        EXPECT_TRUE(answers.Messages[1].contains(other->GetUserInf().Name)) << answers.Messages[1].toStdString();
      }
    }
    if (c.Lock)
      sessions->ReleaseActLock(other->Sid, 3, held);
    EXPECT_EQ(states(), c.After);
    EXPECT_EQ(f->dbg_List->SelectedRows()->Count(), 0);
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("iart_Key"))->AsInteger(), current);
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s1));
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("art_State"))->AsInteger(), c.After[0]) << "read again";
  }
}

// The client's checks on a marked row stop the run before the question and
// before anything is sent: a draft sent back to draft, another
// department's sheet without 381 (which the server refuses as well when a
// request names it), a sheet of another fiscal year.
TEST_P(ArtList, TheStateChangerRefusesBeforeAnythingIsSent) {
  RequireInvArtsDD();
  withoutFacilities({InvArtStateRequests::FacInvArtOtherDeptOperationalize});
  auto* f = list([](TInvArtListParams& p) {
    p.Filter->AllDepts = true;
    p.Filter->SingleFY = false;
  });
  const auto refusal = [](const char* reason) {
    return alFa(SArtStateRefused) + QStringLiteral("\r\r") + alFa(reason);
  };
  const struct {
    int* Sheet;
    bool ToOperational;
    const char* Reason;
  } cases[] = {{&s1, false, SArtStateMustBeOper}, {&s3, true, SArtStateOtherDept}, {&s5, true, SArtStateOtherFY}};
  const QList<int> before = keysOf(QStringLiteral("select art_State from _Arts order by art_Key"));
  for (const auto& c : cases) {
    SCOPED_TRACE(*c.Sheet);
    f->dbg_List->SelectedRows()->Clear();
    mark(f, {s4, *c.Sheet});
    ModalSteps answers;
    const QString raised = seRaised(
        [&] { c.ToOperational ? f->btn_OperationalizeClick(nullptr) : f->btn_DeoperationalizeClick(nullptr); });
    EXPECT_TRUE(raised.startsWith(refusal(c.Reason))) << raised.toStdString();
    EXPECT_TRUE(answers.Messages.isEmpty());
    EXPECT_EQ(keysOf(QStringLiteral("select art_State from _Arts order by art_Key")), before);
  }
  QString note;
  EXPECT_EQ(seRaised([&] { app->SendKeyRequestNote(InvArtStateRequests::InvArtOperationalizeReqNo, artOf(s3), note); }),
            QString::fromUtf8(SAccessLevelError));
  EXPECT_EQ(keysOf(QStringLiteral("select art_State from _Arts order by art_Key")), before);
}

namespace {

// Every day of every year a holiday, as the client's calendar tells it.
class TAlAllHolidays : public ICalenYearList {
 public:
  const std::vector<bool>* FindYear(int, bool) override { return &flags_; }
  void Clear() override {}

 private:
  std::vector<bool> flags_ = std::vector<bool>(400, true);
};

// The date dialog's step: what it showed, then the day chosen (0: cancel).
struct TAlDateDlgSeen {
  QString Caption, Prompt;
  TDateTime Value = 0, Lower = 0, Upper = 0;
};
ModalSteps::Step alDateStep(TDateTime day, std::vector<TAlDateDlgSeen>& seen) {
  return [day, &seen](TCustomForm* form) {
    auto* dlg = dynamic_cast<TGetDateDlg*>(form);
    ASSERT_NE(dlg, nullptr);
    seen.push_back(
        {dlg->Caption(), dlg->lbl_Mes->Caption(), dlg->edt_Date->GetDate(), dlg->LowerBound, dlg->UpperBound});
    if (int(day) == 0) {
      dlg->SetModalResult(mrCancel);
      return;
    }
    dlg->edt_Date->SetDate(day);
    dlg->btn_OK->Click();
  };
}

}  // namespace

// A draft sheet's date changed from the list: the dialog offers the
// sheet's date within its fiscal year; the sheet, its voucher and its lines
// take the new date, the vouchers are numbered again by date, and the list
// reads again on the same sheet. A cancelled dialog changes nothing.
TEST_P(ArtList, ADraftSheetsDateChangesFromTheList) {
  // The fixture's voucher numbers as the server gives them by date.
  AccArts::NumberAllArts(*conn);
  auto* f = list([](TInvArtListParams& p) { p.Filter->AllDepts = true; });
  const auto artDate = [&](int sheet) { return dayOf(artOf(sheet)); };
  const auto lineDates = [&](int sheet) {
    return days(QStringLiteral("select itr_Date from _InvTranses where itr_ArtKey = ? order by itr_Key"),
                {DbValue(artOf(sheet))});
  };
  const auto numbersByDate = [&] {
    return keysOf(QStringLiteral("select ia.iart_Key from _Arts a inner join _InvArts ia on ia.iart_ArtKey = a.art_Key "
                                 "where a.art_Date >= ? and a.art_Date < ? order by a.art_Num"),
                  {DbValue::fromDateTime(EncodeDate(2024, 1, 1)), DbValue::fromDateTime(EncodeDate(2025, 1, 1))});
  };
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s2));
  const int before = artDate(s2);
  {
    std::vector<TAlDateDlgSeen> seen;
    ModalSteps steps;
    steps.Then(alDateStep(0, seen));
    EXPECT_EQ(seRaised([f] { f->mi_EditDate->Click(); }), QString());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Caption, alFa(SInvArtEditDateCaption));
    EXPECT_EQ(seen[0].Prompt, alFa(SInvArtEditDatePrompt));
    EXPECT_EQ(int(seen[0].Value), before);
    EXPECT_EQ(int(seen[0].Lower), int(EncodeDate(2024, 1, 1)));
    EXPECT_EQ(int(seen[0].Upper), int(EncodeDate(2024, 12, 31)));
  }
  EXPECT_EQ(artDate(s2), before) << "cancelled";

  // s2 (1 March, with two goods lines) goes to 3 June, after the May sheets.
  const TDateTime moved = EncodeDate(2024, 6, 3);
  {
    std::vector<TAlDateDlgSeen> seen;
    ModalSteps steps;
    steps.Then(alDateStep(moved, seen));
    EXPECT_EQ(seRaised([f] { f->btn_EditDateClick(nullptr); }), QString());
  }
  EXPECT_EQ(artDate(s2), int(moved));
  EXPECT_EQ(lineDates(s2), QList<int>({int(moved), int(moved)})) << "the lines follow";
  EXPECT_EQ(numbersByDate(), QList<int>({s1, s3, s4, b15, b12, s2})) << "the vouchers numbered again by date";
  EXPECT_EQ(keysOf(QStringLiteral("select art_Num from _Arts where art_Date >= ? and art_Date < ? order by art_Num"),
                   {DbValue::fromDateTime(EncodeDate(2024, 1, 1)), DbValue::fromDateTime(EncodeDate(2025, 1, 1))}),
            QList<int>({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("iart_Key"))->AsInteger(), s2);
  EXPECT_EQ(int(f->DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime()), int(moved)) << "read again";
  EXPECT_EQ(column(f, "iart_Key").last(), s2);
}

// The client's refusals come before the date dialog and change nothing: an
// operational sheet, no facility 558 and a sheet dated in the protected
// period (each told in a message), a sheet open in another session's
// editor.
TEST_P(ArtList, ADateChangeIsRefusedBeforeTheDialog) {
  TTestAccApp* other = second();
  const QVariant held(QString::number(artOf(s4)));
  const struct {
    const char* Name;
    std::function<void()> Set, Reset;
    bool Told;  // in a message box, then a silent stop
    std::function<bool(const QString&)> Refusal;
  } cases[] = {
      {"operational",
       [&] { conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(artOf(s4))}); },
       [&] { conn->execute(QStringLiteral("update _Arts set art_State = 0 where art_Key = ?"), {DbValue(artOf(s4))}); },
       false, [](const QString& t) { return t == alFa(SInvArtEditDateNotDraft); }},
      {"without 558", [&] { withoutFacilities({FacInvArtEditDate}); }, [&] { withoutFacilities({}); }, true,
       [&](const QString& t) { return t.contains(app->GetFacilityName(FacInvArtEditDate)); }},
      {"held elsewhere", [&] { sessions->AddActLock(other->Sid, 3, held); },
       [&] { sessions->ReleaseActLock(other->Sid, 3, held); }, false,
       [&](const QString& t) { return t.contains(other->GetUserInf().Name); }},
      {"protected",
       [&] {
         conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
                       {DbValue::fromDateTime(EncodeDate(2024, 4, 30))});
       },
       [&] { conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = null")); }, true,
       [](const QString& t) { return t.contains(alFa(SInvArtEditDateOp)); }},
  };
  const auto dates = [&] { return days(QStringLiteral("select art_Date from _Arts order by art_Key")); };
  const QList<int> before = dates();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Set();
    auto* f = list([](TInvArtListParams& p) { p.Filter->AllDepts = true; });
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s4));
    {
      ModalSteps steps;  // no date dialog
      if (c.Told)
        steps.Answer(mrOk);
      const QString raised = seRaised([f] { f->btn_EditDateClick(nullptr); });
      if (c.Told) {
        EXPECT_EQ(raised, QStringLiteral("<silent>"));
        ASSERT_EQ(steps.Messages.size(), 1);
        EXPECT_TRUE(c.Refusal(steps.Messages[0])) << steps.Messages[0].toStdString();
      } else {
        EXPECT_TRUE(c.Refusal(raised)) << raised.toStdString();
      }
    }
    c.Reset();
    EXPECT_EQ(dates(), before);
  }
}

// A holiday: with facility 6 the user is asked, No brings the dialog back
// and Yes takes the day; without it the day is refused and the dialog
// comes again until it is cancelled.
TEST_P(ArtList, AHolidayDateIsAskedWithFacility6AndRefusedWithout) {
  TAlAllHolidays holidays;
  app->CalenYearList = &holidays;
  struct Restore {
    TTestAccApp* a;
    ~Restore() { a->CalenYearList = nullptr; }
  } restore{app};
  // Working days by the server's calendar (its weekly holiday is Friday).
  const TDateTime first = EncodeDate(2024, 4, 15), second = EncodeDate(2024, 4, 16);
  const auto solar = [](TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); };
  const auto artDate = [&] { return dayOf(artOf(s4)); };
  const int before = artDate();
  withoutFacilities({FacInvArtHolidayDate});
  auto* f = list([](TInvArtListParams& p) { p.Filter->AllDepts = true; });
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s4));
  {
    std::vector<TAlDateDlgSeen> seen;
    ModalSteps steps;
    steps.Then(alDateStep(first, seen)).Answer(mrOk).Then(alDateStep(0, seen));
    EXPECT_EQ(seRaised([f] { f->btn_EditDateClick(nullptr); }), QString());
    EXPECT_EQ(steps.Messages, QStringList({Format(alFa(SHolidayRefused), {solar(first)})}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(int(seen[1].Value), int(first)) << "the dialog comes again on the day refused";
  }
  EXPECT_EQ(artDate(), before);

  withoutFacilities({});
  f = list([](TInvArtListParams& p) { p.Filter->AllDepts = true; });
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iart_Key"), s4));
  {
    std::vector<TAlDateDlgSeen> seen;
    ModalSteps steps;
    steps.Then(alDateStep(first, seen)).Answer(mrNo).Then(alDateStep(second, seen)).Answer(mrYes);
    EXPECT_EQ(seRaised([f] { f->btn_EditDateClick(nullptr); }), QString());
    EXPECT_EQ(steps.Messages, QStringList({Format(alFa(SHolidayQuestion), {solar(first)}),
                                           Format(alFa(SHolidayQuestion), {solar(second)})}));
  }
  EXPECT_EQ(artDate(), int(second));
}

// The server judges request 183 by the stored sheet, whatever a client
// sends: each refusal leaves every date and number as it was; the same
// requests pass once what refused them is lifted.
TEST_P(ArtList, TheServerRefusesADateChangeTheStoredSheetForbids) {
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_WeekEndHolidays = 0"));
  const auto send = [&](const QString& key, TDateTime date) {
    return seRaised([&] {
      auto doc = app->CreateRequestDoc();
      doc->documentElement().setAttribute(QStringLiteral("Key"), key);
      doc->documentElement().setAttribute(QStringLiteral("Date"), double(date));
      app->SendRequest(InvArtDateRequests::InvArtRedateReqNo, *doc);
    });
  };
  const auto shape = [&] {
    return days(QStringLiteral("select art_Date from _Arts order by art_Key")) +
           keysOf(QStringLiteral("select art_Num from _Arts order by art_Key")) +
           days(QStringLiteral("select itr_Date from _InvTranses order by itr_Key"));
  };
  const QString s4Art = QString::number(artOf(s4)), s3Art = QString::number(artOf(s3));
  const TDateTime working = EncodeDate(2024, 4, 15), friday = EncodeDate(2024, 4, 19);
  TTestAccApp* other = second();
  const QVariant held(s4Art);
  const struct {
    const char* Name;
    QString Key;
    TDateTime Date;
    std::function<void()> Set, Reset;
    const char* Refusal;  // a part of the text; null: any
  } cases[] = {
      {"a key that is no number", s4Art + QStringLiteral(" or 1=1"), working, [] {}, [] {},
       InvArtStateRequests::SStateBadKey},
      {"without 558", s4Art, working, [&] { withoutFacilities({InvArtDateRequests::FacInvArtRedate}); },
       [&] { withoutFacilities({}); }, SAccessLevelError},
      {"operational", s4Art, working,
       [&] { conn->execute(QStringLiteral("update _Arts set art_State = 1 where art_Key = ?"), {DbValue(artOf(s4))}); },
       [&] { conn->execute(QStringLiteral("update _Arts set art_State = 0 where art_Key = ?"), {DbValue(artOf(s4))}); },
       "برگه انبار پيش نويس نيست و تاريخ آن قابل تغيير نيست."},
      {"another department without 216", s3Art, working,
       [&] { withoutFacilities({InvArtDateRequests::FacInvArtRedateOtherDept}); }, [&] { withoutFacilities({}); },
       nullptr},
      {"another fiscal year", s4Art, EncodeDate(2025, 2, 3), [] {}, [] {}, InvSheetRules::SInvArtRedateOtherFY},
      {"a holiday without 6", s4Art, friday, [&] { withoutFacilities({FacInvArtHolidayDate}); },
       [&] { withoutFacilities({}); }, nullptr},
      {"into the protected period", s4Art, EncodeDate(2024, 2, 1),
       [&] {
         conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
                       {DbValue::fromDateTime(EncodeDate(2024, 2, 20))});
       },
       [&] { conn->execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = null")); }, nullptr},
      {"open in another session", s4Art, working, [&] { sessions->AddActLock(other->Sid, 3, held); },
       [&] { sessions->ReleaseActLock(other->Sid, 3, held); }, "کاربر ديگري در حال اصلاح اين برگه"},
  };
  const QList<int> before = shape();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Set();
    const QString refused = send(c.Key, c.Date);
    c.Reset();
    EXPECT_FALSE(refused.isEmpty());
    if (c.Refusal)
      EXPECT_TRUE(refused.contains(QString::fromUtf8(c.Refusal))) << refused.toStdString();
    EXPECT_EQ(shape(), before);
  }
  // Lifted: s3 with 216, s4 on the Friday with 6; the numbers follow.
  EXPECT_EQ(send(s3Art, working), QString());
  EXPECT_EQ(send(s4Art, friday), QString());
  EXPECT_EQ(dayOf(artOf(s3)), int(working));
  EXPECT_EQ(dayOf(artOf(s4)), int(friday));
}

// The stock of the sheet's goods is walked again at the new date: s3's
// receipt (5 March) and s4's issue (10 April) of the same goods and
// warehouse cannot trade places, each way refused with everything left as
// it was; a date that keeps the order passes.
TEST_P(ArtList, ANewDateThatTakesTheStockBelowZeroIsRefused) {
  goodsLine(s3, 1, 2);
  goodsLine(s4, 1, 6);
  const auto send = [&](int sheet, TDateTime date) {
    return seRaised([&] {
      auto doc = app->CreateRequestDoc();
      doc->documentElement().setAttribute(QStringLiteral("Key"), artOf(sheet));
      doc->documentElement().setAttribute(QStringLiteral("Date"), double(date));
      app->SendRequest(InvArtDateRequests::InvArtRedateReqNo, *doc);
    });
  };
  const auto shape = [&] {
    return days(QStringLiteral("select art_Date from _Arts order by art_Key")) +
           days(QStringLiteral("select itr_Date from _InvTranses order by itr_Key"));
  };
  const QList<int> before = shape();
  const struct {
    int* Sheet;
    TDateTime Date;
  } refused[] = {{&s3, EncodeDate(2024, 4, 20)}, {&s4, EncodeDate(2024, 3, 4)}};
  for (const auto& c : refused) {
    SCOPED_TRACE(*c.Sheet);
    EXPECT_NE(send(*c.Sheet, c.Date), QString());
    EXPECT_EQ(shape(), before);
  }
  EXPECT_EQ(send(s3, EncodeDate(2024, 3, 20)), QString());
  EXPECT_EQ(days(QStringLiteral("select itr_Date from _InvTranses where itr_ArtKey = ?"), {DbValue(artOf(s3))}),
            QList<int>({int(EncodeDate(2024, 3, 20))}));
}

// A marked sheet dated within the protected period, or within the finally
// posted one, stops the state changer before its question, with the
// period's end in the text; nothing is sent and no state changes.
TEST_P(ArtList, TheStateChangerRefusesSheetsOfTheClosedPeriods) {
  RequireInvArtsDD();
  const auto states = [&] { return keysOf(QStringLiteral("select art_State from _Arts order by art_Key")); };
  const QList<int> before = states();
  const TDateTime end = EncodeDate(2024, 3, 31);
  const struct {
    const char* Column;
    const char* Reason;
  } cases[] = {{"orvsys_LockedDate", SArtStateLocked}, {"orvsys_PostedDate", SArtStatePosted}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Column);
    conn->execute(QStringLiteral("update _orva_SysInf set %1 = ?").arg(QLatin1String(c.Column)),
                  {DbValue::fromDateTime(end)});
    app->SysInf().RefreshLimitDates();
    auto* f = list([](TInvArtListParams& p) { p.Filter->AllDepts = true; });
    // s4 (10 April) passes; s1 (1 March) lies within the period.
    mark(f, {s4, s1});
    ModalSteps none;
    const QString raised = seRaised([f] { f->btn_OperationalizeClick(nullptr); });
    EXPECT_TRUE(raised.startsWith(alFa(SArtStateRefused) + QStringLiteral("\r\r") +
                                  Format(alFa(c.Reason), {SolarDateText(end)})))
        << raised.toStdString();
    EXPECT_EQ(states(), before);
    conn->execute(QStringLiteral("update _orva_SysInf set %1 = null").arg(QLatin1String(c.Column)));
    app->SysInf().RefreshLimitDates();
  }
}
