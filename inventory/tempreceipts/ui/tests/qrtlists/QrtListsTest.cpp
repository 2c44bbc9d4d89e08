// The temporary-receipt sheet list on both backends, in process and over
// vivur-server: the rows an independent query gives, in the user's sort
// with the list's own order after it; the list's variables from its
// parameters; opened from the main window's routine once (a second call
// brings it forward); the picker, which returns nothing from an empty list;
// renumbering three marked sheets as "3/25".
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "inventory/base/ui/InvQrtArtsParams.h"
#include "inventory/base/ui/tests/InvBaseFixture.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/documents/ui/InvQrtParamsFrames.h"
#include "inventory/documents/ui/InvRenumDlg.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/tempreceipts/InvQrtServer.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "inventory/tempreceipts/ui/InvQrtListCDSFrames.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/XLExport.h"
#include "ui/framework/tests/ExportedWorkbook.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

namespace {

QString seRaisedText(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

class QrtLists : public InvBaseTest {
 protected:
  static void SetUpTestSuite() {
    InvBaseTest::SetUpTestSuite();
    RegisterInvQrtArtsDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    InvBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    TReportParams::MainWindow = host;
    stock = insert("insert into _Stocks (st_Code, st_Name) values (3, 'main') returning st_Key");
    center = insert("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('7', 7, 'supplier') returning ic_Key");
    // Two days, two series, two departments.
    struct TRow {
      int Series, Num, Day, Dept;
    } rows[] = {{1, 1, 3, 1}, {1, 2, 3, 1}, {1, 3, 5, 1}, {2, 1, 5, 1}, {1, 4, 4, 2}};
    for (const TRow& r : rows)
      sheets << insert(
          "insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, "
          "iqart_Dept, iqart_Date, iqart_Desc) values (?, ?, ?, ?, ?, ?, 'q') returning iqart_Key",
          {DbValue(center), DbValue(stock), DbValue(r.Series), DbValue(r.Num), DbValue(r.Dept),
           DbValue::fromDateTime(EncodeDate(2022, 2, r.Day))});
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (host) {
      TReportParams::MainWindow = nullptr;
      host->Free();
      host = nullptr;
    }
    InvBaseTest::TearDown();
  }
  int insert(const char* sql, const QVector<DbValue>& params = {}) {
    DbCommand cmd(*conn, QString::fromUtf8(sql));
    cmd.bindAll(params);
    return int(cmd.executeReturningKey());
  }
  QList<int> keysOf(const QString& sql) {
    QList<int> out;
    auto cur = conn->query(sql);
    while (cur->next())
      out << cur->value(0).toInt();
    return out;
  }
  static QList<int> listKeys(TInvQrtArtListCDSFrame* f) {
    QList<int> out;
    TDataSet* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QStringLiteral("iqart_Key"))->AsInteger();
    return out;
  }
  // The user's sort: the number descending.
  static void sortByNumDescending(TInvQrtArtListParams& p) {
    TDataSetDef* dsd = RequireInvQrtArtsDD().dsd_InvQrtArtList;
    const int at = dsd->IndexOfField(QStringLiteral("iqart_Num"));
    ASSERT_GE(at, 0);
    p.SortDef->SetSortList(QString::number(at + SortDescending), dsd);
  }
  TInvQrtArtListCDSFrame* list(const std::function<void(TInvQrtArtListParams&)>& set) {
    auto* f = Create<TInvQrtArtListCDSFrame>(false);
    frames.push_back(f);
    set(f->ListParams());
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }

  // A fresh system's general template and the module's column sets.
  void writeShippedPrints() {
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    TShippedDefinitions prints = InvQrtShippedDefinitions();
    prints.Forms.clear();
    WriteShippedDefinitions(*conn, prints);
  }
  // The prepared template printed to a PDF file (the template goes): its
  // pages' text, letters made comparable.
  static QString printedText(TPrnTemplate* t, const char* file) {
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    struct Restore {
      ~Restore() { SetPrnPageAnalyzer(nullptr); }
    } restore;
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QLatin1String(file);
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    if (run)
      run->Free();
    if (!QFileInfo::exists(pdf))
      return QString();
    return letters(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
  }
  static QString letters(const QString& s) { return cupsqueue::BareText(cupsqueue::PersianLetters(s)); }

  TParentForm* host = nullptr;
  std::vector<TChildFrame*> frames;
  int stock = 0, center = 0;
  QList<int> sheets;
};

// Without a sort of the user's the list runs by date, series and number; a
// user's sort on the number descending comes first, the date then breaks
// its ties; a range and a department choose rows as the stored numbers do.
TEST_P(QrtLists, TheRowsAreTheQuerysInTheUsersSortWithTheListsOrderAfter) {
  EXPECT_EQ(listKeys(list([](TInvQrtArtListParams& p) { p.Filter->AllDepts = true; })),
            keysOf(QStringLiteral("select iqart_Key from _InvQrtArts order by iqart_Date, iqart_Series, iqart_Num")));
  auto* sorted = list([](TInvQrtArtListParams& p) {
    p.Filter->AllDepts = true;
    sortByNumDescending(p);
  });
  EXPECT_TRUE(sorted->MainDSD->OrderByClause.startsWith(QStringLiteral("iqart_Num DESC")))
      << sorted->MainDSD->OrderByClause.toStdString();
  EXPECT_EQ(
      listKeys(sorted),
      keysOf(QStringLiteral("select iqart_Key from _InvQrtArts order by iqart_Num desc, iqart_Date, iqart_Series")));
  EXPECT_EQ(listKeys(list([](TInvQrtArtListParams& p) {
              p.Filter->StSeriesNum = QStringLiteral("1/2");
              p.Filter->EndSeriesNum = QStringLiteral("1/4");
              p.Filter->AllDepts = false;
              p.Filter->Dept = 1;
            })),
            QList<int>({sheets[1], sheets[2]}));
}

// The server reads the lists only for a caller with their facilities,
// whatever the client asks.
TEST_P(QrtLists, TheServerReadsTheListsOnlyWithTheirFacilities) {
  withoutFacilities({FacInvQrtArtList});
  auto* f = Create<TInvQrtArtListCDSFrame>(false);
  frames.push_back(f);
  f->ListParams().Filter->AllDepts = true;
  EXPECT_NE(seRaisedText([f] { f->PrepareReport(false); }), QString());
  EXPECT_FALSE(f->DynCDS->Active() && f->DynCDS->RecordCount() > 0);
  withoutFacilities({FacInvQrtTransList});
  auto* l = Create<TInvQrtTransListCDSFrame>(false, true);
  frames.push_back(l);
  EXPECT_NE(seRaisedText([l] { l->PrepareReport(false); }), QString());
  withoutFacilities({});
  EXPECT_EQ(seRaisedText([l] { l->PrepareReport(false); }), QString());
}

// The list's variables: the sheet filter's, 400 its conditions and 401 its
// order, answered by the list asked about.
TEST_P(QrtLists, TheListsVariablesComeFromItsParameters) {
  TInvQrtArtsDD_DM& dm = RequireInvQrtArtsDD();
  for (auto [dd, conds] :
       {std::pair{dm.dd_InvQrtArtList, SInvQrtArtListConds}, {dm.dd_InvQrtTransList, SInvQrtTransListConds}}) {
    ASSERT_NE(dd->FindVirtualField(400), nullptr) << dd->DDId;
    EXPECT_EQ(dd->FindVirtualField(400)->Desc, QString::fromUtf8(conds));
    ASSERT_NE(dd->FindVirtualField(401), nullptr);
    EXPECT_EQ(dd->FindVirtualField(401)->Desc, QString::fromUtf8(SInvQrtListOrder));
    EXPECT_NE(dd->FindVirtualField(302), nullptr) << "the sheet filter's range";
    EXPECT_TRUE(dd->OnGetVDataInFrame);
    EXPECT_TRUE(dd->OnGetVDataInTmpl);
  }
  auto* f = list([](TInvQrtArtListParams& p) {
    p.Filter->StSeriesNum = QStringLiteral("1/2");
    sortByNumDescending(p);
  });
  QVariant order, range, other = QStringLiteral("kept");
  dm.dd_InvQrtArtListGetVDataInFrame(nullptr, f, dm.dd_InvQrtArtList->FindVirtualField(401), order);
  dm.dd_InvQrtArtListGetVDataInTmpl(nullptr, f, dm.dd_InvQrtArtList->FindVirtualField(302), range);
  EXPECT_EQ(order.toString(), f->ListParams().SortCaption);
  EXPECT_FALSE(order.toString().isEmpty());
  EXPECT_TRUE(range.toString().contains(QStringLiteral("2"))) << range.toString().toStdString();
  // The line list's handler leaves a sheet list's value alone.
  dm.dd_InvQrtTransListGetVDataInFrame(nullptr, f, dm.dd_InvQrtTransList->FindVirtualField(401), other);
  EXPECT_EQ(other.toString(), QStringLiteral("kept"));
}

// From the main window's routine the dialog runs first; a second call
// brings the open list forward.
TEST_P(QrtLists, TheListOpensOnceAfterItsDialog) {
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TInvQrtArtListDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), QString::fromUtf8(SInvQrtArtListCaption));
    d->ContentFrame->edt_StSeriesNum->SetText(QStringLiteral("2/"));
    d->SetModalResult(mrOk);
  });
  TInvQrtArtListCDSFrame* f = ShowInvQrtArtList();
  ASSERT_NE(f, nullptr);
  frames.push_back(f);
  EXPECT_EQ(listKeys(f), QList<int>({sheets[3]}));
  EXPECT_EQ(ShowInvQrtArtList(), nullptr);
  std::vector<TChildFrame*> open;
  host->FindFrames(open, &TInvQrtArtListCDSFrame::StaticClassInfo(), QVariant());
  EXPECT_EQ(open.size(), 1u);
}

// The picker returns the row Enter chose with its text; from an empty list
// nothing, whatever the user presses.
TEST_P(QrtLists, ThePickerReturnsOnlyARowItHas) {
  const auto pick = [&](const QString& from, quint16 key, int& chosen, QString& text) {
    ModalSteps steps;
    steps.Then([key](TCustomForm* form) {
      auto* hostForm = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(hostForm, nullptr);
      auto* l = dynamic_cast<TInvQrtArtListCDSFrame*>(hostForm->Frame);
      ASSERT_NE(l, nullptr);
      EXPECT_TRUE(l->btn_Select->Visible());
      quint16 k = key;
      l->FrameKeyDown(k, 0);
      l->btn_SelectClick(nullptr);
      if (form->ModalResult() == mrNone)
        form->SetModalResult(mrCancel);
    });
    TInvQrtArtListParams p;
    p.Filter->StSeriesNum = from;
    return SelectInvQrtArtFromList(p, false, chosen, text);
  };
  int chosen = 0;
  QString text;
  EXPECT_TRUE(pick(QStringLiteral("2/"), 13, chosen, text));
  EXPECT_EQ(chosen, sheets[3]);
  EXPECT_TRUE(text.startsWith(QStringLiteral("2/1 - "))) << text.toStdString();
  chosen = 0;
  text.clear();
  EXPECT_FALSE(pick(QStringLiteral("9/"), 13, chosen, text));
  EXPECT_EQ(chosen, 0);
  EXPECT_TRUE(text.isEmpty());
}

// The print runs its own copy of the list's parameters: the template's
// clauses follow the print dialog's choice, its variables answer from it;
// making it needs the print facility.
TEST_P(QrtLists, ThePrintRunsItsOwnParameters) {
  auto* f = list([](TInvQrtArtListParams& p) { p.Filter->AllDepts = true; });
  TPrnTemplate* t = f->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  f->PreparePrnTemplate(t);
  auto* tmpl = dynamic_cast<TInvQrtArtListPrnTmpl*>(t);
  ASSERT_NE(tmpl, nullptr);
  {
    auto* dlg = static_cast<TInvQrtArtListPrnDlg*>(f->CreatePrnDlg());
    struct Free {
      TZpdPrintDlg* d;
      ~Free() { d->Free(); }
    } free{dlg};
    EXPECT_EQ(dlg->GetText(), QString::fromUtf8(SInvQrtArtListPrintCaption));
    tmpl->Params->Filter->EndSeriesNum = QStringLiteral("2/5");
    dlg->LoadSetup(f, tmpl);
    EXPECT_EQ(dlg->RangeFrame->edt_EndSeriesNum->GetCode(), QStringLiteral("2/5"));
    // Choosing the print form and applying the dialog need the shipped
    // column sets of the list's kind; the template's own step is this.
    dlg->RangeFrame->edt_StSeriesNum->SetText(QStringLiteral("2/"));
    dlg->RangeFrame->ValidateInput();
    dlg->RangeFrame->SaveToParams(*tmpl->Params->Filter);
    tmpl->PrepareForPrint();
  }
  EXPECT_TRUE(tmpl->DynCDS->GetDataSetDef()->WhereClause.contains(QStringLiteral("iqart_Series")));
  EXPECT_EQ(f->ListParams().Filter->StSeriesNum, QString()) << "the screen keeps its own choice";
  QVariant range;
  tmpl->GetInvListVData(302, range);
  EXPECT_TRUE(range.toString().contains(QStringLiteral("2"))) << range.toString().toStdString();
  tmpl->Free();

  withoutFacilities({FacInvQrtArtListPrint});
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

// Printed to PDF on the column set a fresh system ships: the rows of the
// print's own range, the range and the user's conditions under their title
// «شرايط برگهها» above them; a sheet outside the range is left out.
TEST_P(QrtLists, ThePdfShowsTheRowsAndTheConditionsUnderTheirTitle) {
  writeShippedPrints();
  conn->execute(
      QStringLiteral("update _InvQrtArts set iqart_Desc = 'SHEET-' || cast(iqart_Series as varchar(4)) || "
                     "'-' || cast(iqart_Num as varchar(4))"));
  auto* f = list([](TInvQrtArtListParams& p) {
    p.Filter->AllDepts = true;
    // A condition every row meets.
    TFilterCond* c = p.FilterDef->Conds()->Add();
    c->FieldName = QStringLiteral("iqart_Series");
    c->Operator = foGE;
    c->CondStr = QStringLiteral("1");
    c->InfFieldDesc = QString::fromUtf8("سري رسيد");
    c->InfStr = QStringLiteral("1");
  });
  ASSERT_EQ(f->DynCDS->RecordCount(), 5);
  EXPECT_LT(app->GetSettings()->GetMDDefNum(InvQrtArtListKind), 0) << "the shipped column set";
  TPrnTemplate* t = f->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  f->PreparePrnTemplate(t);
  auto* tmpl = static_cast<TInvQrtArtListPrnTmpl*>(t);
  tmpl->Params->Filter->StSeriesNum = QStringLiteral("1/");
  tmpl->Params->Filter->EndSeriesNum = QStringLiteral("1/9");
  tmpl->PrepareForPrint();
  const QString text = printedText(t, "qrtartlist.pdf");
  ASSERT_FALSE(text.isEmpty());
  for (const QString& s : {QStringLiteral("SHEET-1-1"), QStringLiteral("SHEET-1-2"), QStringLiteral("SHEET-1-3"),
                           QStringLiteral("SHEET-1-4"), QString::fromUtf8(SInvQrtArtListConds),
                           QString::fromUtf8("سري رسيد"), QStringLiteral("1/9")})
    EXPECT_TRUE(text.contains(letters(s))) << s.toStdString() << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("SHEET-2-1"))) << "2/1 is outside the print's range";
}

// A sheet saved elsewhere marks the open list; its next activation reads
// again.
TEST_P(QrtLists, AStaleListReadsAgainWhenActivated) {
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  auto* f = list([](TInvQrtArtListParams& p) { p.Filter->AllDepts = true; });
  host->ShowFrame(f);
  const int before = f->DynCDS->RecordCount();
  insert(
      "insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, iqart_Dept, "
      "iqart_Date) values (?, ?, 1, 9, 1, ?) returning iqart_Key",
      {DbValue(center), DbValue(stock), DbValue::fromDateTime(EncodeDate(2022, 2, 9))});
  MarkInvQrtArtListsStale();
  EXPECT_TRUE(f->NeedsRefresh);
  f->Activate();
  for (int i = 0; i < 20 && f->DynCDS->RecordCount() == before; ++i)
    QCoreApplication::processEvents();
  EXPECT_EQ(f->DynCDS->RecordCount(), before + 1);
  EXPECT_FALSE(f->NeedsRefresh);
}

// Three marked sheets given "3/25" take 3/25, 3/26, 3/27 in the list's
// order; the marks are cleared and the list shows the new numbers; the
// next renumbering offers "3/25" again.
TEST_P(QrtLists, ThreeMarkedSheetsAreRenumbered) {
  auto* f = list([](TInvQrtArtListParams& p) { p.Filter->AllDepts = true; });
  TDataSet* ds = f->DynCDS.get();
  TBookmarkList* marks = f->dbg_List->SelectedRows();
  // Marked in the order 1/3, 1/1, 1/2: numbered by the list's order.
  for (int key : {sheets[2], sheets[0], sheets[1]}) {
    ASSERT_TRUE(ds->Locate(QStringLiteral("iqart_Key"), key));
    marks->Select(ds->GetBookmark(), true);
  }
  ASSERT_EQ(marks->Count(), 3);
  EXPECT_EQ(f->MarkedKeys(), QList<int>({sheets[0], sheets[1], sheets[2]}));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TInvRenumDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->lbl_Count->Caption(), QStringLiteral("تعداد برگههاي علامتگذاري شده: 3"));
      d->edt_SeriesNum->SetText(QStringLiteral("3/25"));
      d->SetModalResult(mrOk);
    });
    f->btn_RenumberClick(nullptr);
  }
  EXPECT_EQ(keysOf(QStringLiteral("select iqart_Series * 100 + iqart_Num from _InvQrtArts order by iqart_Key")),
            QList<int>({325, 326, 327, 201, 104}));
  EXPECT_EQ(f->dbg_List->SelectedRows()->Count(), 0);
  ASSERT_TRUE(ds->Locate(QStringLiteral("iqart_Key"), sheets[0]));
  EXPECT_EQ(ds->FieldByName(QStringLiteral("iqart_Num"))->AsInteger(), 25);
  ASSERT_TRUE(ds->Locate(QStringLiteral("iqart_Key"), sheets[3]));
  marks->Select(ds->GetBookmark(), true);
  ModalSteps again;
  again.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TInvRenumDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->edt_SeriesNum->GetCode(), QStringLiteral("3/25"));
    form->SetModalResult(mrCancel);
  });
  f->btn_RenumberClick(nullptr);
  EXPECT_EQ(marks->Count(), 1) << "a cancelled renumbering keeps the marks";
}

// The spreadsheet export holds the listed sheets in the list's order.
TEST_P(QrtLists, TheWorkbookHoldsTheListedRows) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  conn->execute(
      QStringLiteral("update _InvQrtArts set iqart_Desc = 'SHEET-' || cast(iqart_Series as varchar(4)) || "
                     "'-' || cast(iqart_Num as varchar(4))"));
  auto* f = list([](TInvQrtArtListParams& p) {
    p.Filter->AllDepts = true;
    p.Filter->StSeriesNum = QStringLiteral("1/2");
  });
  ASSERT_TRUE(f->btn_Excel->Visible());
  QStringList listed;
  TDataSet* ds = f->DynCDS.get();
  for (ds->First(); !ds->Eof(); ds->Next())
    listed << ds->FieldByName(QStringLiteral("iqart_Desc"))->AsString();
  ASSERT_EQ(listed.size(), 4) << "1/2 on, both series";
  const QJsonObject cells = ExportedSheetCells([&] { f->btn_ExcelClick(nullptr); });
  ASSERT_FALSE(cells.isEmpty());
  QMap<int, QString> byRow;
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    const QString v = it.value().toObject()[QStringLiteral("value")].toString();
    if (v.startsWith(QStringLiteral("SHEET-")))
      byRow[it.key().mid(1).toInt()] = v;
  }
  EXPECT_EQ(QStringList(byRow.values()), listed);
}

// The renumber button stands ready only while sheets are marked, and never
// for a user without full use of inventory.
TEST_P(QrtLists, TheRenumberButtonFollowsTheMarks) {
  const auto markFirst = [](TInvQrtArtListCDSFrame* f) {
    f->DynCDS->First();
    f->dbg_List->SelectedRows()->Select(f->DynCDS->GetBookmark(), true);
  };
  auto* f = list([](TInvQrtArtListParams& p) { p.Filter->AllDepts = true; });
  EXPECT_FALSE(f->btn_Renumber->Enabled()) << "nothing marked";
  markFirst(f);
  EXPECT_TRUE(f->btn_Renumber->Enabled());
  f->RefreshData(false);
  EXPECT_FALSE(f->btn_Renumber->Enabled()) << "a new read clears the marks";
  conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 1"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  auto* limited = list([](TInvQrtArtListParams& p) { p.Filter->AllDepts = true; });
  markFirst(limited);
  EXPECT_FALSE(limited->btn_Renumber->Enabled()) << "without full use";
}

// The line list over lines with serial numbers: "A" on two lines of two
// sheets, "B" once, one line without.
class QrtLineLists : public QrtLists {
 protected:
  void SetUp() override {
    QrtLists::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    const int mat = insert("insert into _Mats (mat_Code, mat_Name) values ('01', 'bolt') returning mat_Key");
    const int user = conn->scalar(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0")).toInt();
    struct TLine {
      int Sheet;
      const char* Serial;
    } rows[] = {{0, "A"}, {0, "B"}, {1, "A"}, {2, nullptr}};
    int order = 0;
    for (const TLine& r : rows)
      lines << insert(
          "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, "
          "iqtr_InvCenterKey, iqtr_StockKey, iqtr_Amount, iqtr_Inserter, iqtr_SerialNum) values (?, 0, ?, "
          "?, ?, ?, 10000, ?, ?) returning iqtr_Key",
          {DbValue(sheets[r.Sheet]), DbValue(++order), DbValue(mat), DbValue(center), DbValue(stock), DbValue(user),
           r.Serial ? DbValue(QString::fromLatin1(r.Serial)) : DbValue::fromVariant(QVariant())});
  }
  // Answers the list's own picker window with `act` on its frame.
  static void onPicker(ModalSteps& steps, std::function<void(TInvQrtTransListCDSFrame*)> act) {
    steps.Then([act](TCustomForm* form) {
      auto* hostForm = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(hostForm, nullptr);
      auto* l = dynamic_cast<TInvQrtTransListCDSFrame*>(hostForm->Frame);
      ASSERT_NE(l, nullptr);
      act(l);
      if (form->ModalResult() == mrNone)
        form->SetModalResult(mrCancel);
    });
  }
  // A warehouse receipt on its own voucher whose one line takes the
  // temporary receipt line: the sheet's kind and key, the line's key.
  struct TReceipt {
    int Kind, Sheet, Line;
  };
  TReceipt receivedBy(int qrtLine) {
    const int kind =
        insert("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'in', 0) returning iak_Key");
    const int acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    const DbValue date = DbValue::fromDateTime(EncodeDate(2022, 2, 6));
    const int art = insert(
        "insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Desc, art_OwnerSW, art_State, "
        "art_Version) values (1, 1, ?, 1, 'in', 2, 0, 1) returning art_Key",
        {date});
    const int mat = conn->scalar(QStringLiteral("select mat_Key from _Mats where mat_Code = '01'")).toInt();
    const int sheet = insert(
        "insert into _InvArts (iart_ArtKey, iart_InvArtKindKey, iart_StockKey, iart_InvCenterKey, iart_Series, "
        "iart_Num) values (?, ?, ?, ?, 1, 1) returning iart_Key",
        {DbValue(art), DbValue(kind), DbValue(stock), DbValue(center)});
    const int trans = insert(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OrgArtKey) "
        "values (?, 1, ?, 0, 0, 2, 1, ?) returning tr_Key",
        {DbValue(art), DbValue(acc), DbValue(art)});
    const int line = insert(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, itr_InvQrtTransKey) values (?, ?, ?, 0, ?, ?, ?, "
        "1, ?, 0, 2, ?) returning itr_Key",
        {DbValue(trans), DbValue(art), date, DbValue(stock), DbValue(center), DbValue(mat), DbValue(Currency(1)),
         DbValue(qrtLine)});
    return {kind, sheet, line};
  }
  static void allDepts(TInvQrtTransListParams& p) { p.Filter->AllDepts = true; }
  QList<int> lines;
};

// The serial numbers used on more than one line of the list's choice, once
// each with the repetition mark; the statement runs on both backends.
TEST_P(QrtLineLists, ASerialUsedTwiceIsListedOnce) {
  auto* f = Create<TInvQrtTransListCDSFrame>(false, true);
  frames.push_back(f);
  allDepts(f->ListParams());
  ASSERT_TRUE(f->PrepareReport(false));
  const auto report = [&] {
    QStringList memo;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TSerialNumMissingDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->GetText(), QString::fromUtf8(SSerialNumMissingCaption));
      EXPECT_FALSE(d->cb_ShowRepeatedNumbers->Enabled());
      d->btn_OKClick(nullptr);
      for (int i = 0; i < d->mem_Result->Lines()->Count(); ++i)
        memo << d->mem_Result->Lines()->Strings(i);
      form->SetModalResult(mrCancel);
    });
    f->mi_DuplicateListClick(nullptr);
    return memo;
  };
  EXPECT_EQ(report(), QStringList({QStringLiteral("A (تکراري)")}));
  // Only the first sheet's lines: no serial repeats.
  f->ListParams().Filter->EndSeriesNum = QStringLiteral("1/1");
  EXPECT_EQ(report(), QStringList());
}

// With the editor given, Enter and the view button open the row's sheet
// (on the line, from the line list) with the list's department, Alt+F9 a
// new sheet at the row's date; without it both buttons stay hidden.
TEST_P(QrtLineLists, TheRowsOpenInTheEditorOnceItIsGiven) {
  struct TOpened {
    int Sheet, Dept, Line;
  };
  std::vector<TOpened> opened;
  std::vector<TDateTime> made;
  SetInvQrtArtEditors(
      [&](int sheet, int dept, int line, bool) {
        opened.push_back({sheet, dept, line});
      },
      [&](TDateTime date) { made.push_back(date); });
  struct Reset {
    ~Reset() { SetInvQrtArtEditors(nullptr, nullptr); }
  } reset;
  auto* f = list([](TInvQrtArtListParams& p) {
    p.Filter->AllDepts = false;
    p.Filter->Dept = 1;
  });
  EXPECT_TRUE(f->btn_View->Visible());
  EXPECT_TRUE(f->btn_Insert->Visible());
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iqart_Key"), sheets[2]));
  quint16 enter = 13;
  f->FrameKeyDown(enter, 0);
  quint16 f9 = 120;
  f->FrameKeyDown(f9, 1u << ssAlt);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].Sheet, sheets[2]);
  EXPECT_EQ(opened[0].Dept, 1);
  EXPECT_EQ(opened[0].Line, 0);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(int(made[0]), int(EncodeDate(2022, 2, 5)));

  auto* l = Create<TInvQrtTransListCDSFrame>(false, true);
  frames.push_back(l);
  allDepts(l->ListParams());
  ASSERT_TRUE(l->PrepareReport(false));
  ASSERT_TRUE(l->DynCDS->Locate(QStringLiteral("iqtr_Key"), lines[2]));
  l->btn_View->Click();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].Sheet, sheets[1]);
  EXPECT_EQ(opened[1].Dept, -1);
  EXPECT_EQ(opened[1].Line, lines[2]);

  SetInvQrtArtEditors(nullptr, nullptr);
  auto* bare = list([](TInvQrtArtListParams&) {});
  EXPECT_FALSE(bare->btn_View->Visible());
  EXPECT_FALSE(bare->btn_Insert->Visible());
}

// The main window's goods and centre commands ask the active list: the
// current row's centre, and on the line list its goods.
TEST_P(QrtLineLists, TheListsAnswerTheCurrentRowsCentreAndGoods) {
  auto* f = list([](TInvQrtArtListParams& p) { p.Filter->AllDepts = true; });
  auto* l = Create<TInvQrtTransListCDSFrame>(false, true);
  frames.push_back(l);
  allDepts(l->ListParams());
  ASSERT_TRUE(l->PrepareReport(false));
  const int mat = conn->scalar(QStringLiteral("select mat_Key from _Mats where mat_Code = '01'")).toInt();
  const auto ask = [](TChildFrame* frame, unsigned msg) {
    TMessage m;
    m.Msg = msg;
    frame->WndProc(m);
    return int(m.Result);
  };
  struct TCase {
    TChildFrame* Frame;
    unsigned Msg;
    int Expected;
  } cases[] = {{f, fmICKey, center}, {l, fmICKey, center}, {l, fmMatKey, mat}};
  for (const TCase& c : cases)
    EXPECT_EQ(ask(c.Frame, c.Msg), c.Expected) << c.Msg;

  // The transaction reports of the row's goods and centre, with the list's
  // department choice, once their screens are given.
  EXPECT_EQ(ask(l, fmMatTrans), 0) << "no report screen yet";
  std::vector<std::tuple<char, int, int, bool>> reports;
  TModuleArtHooks::OpenMatTransReport = [&](int key, int mode, int, bool, const TInvTransRepParams& p) {
    reports.emplace_back('m', key, mode, p.AllDepts);
  };
  TModuleArtHooks::OpenICTransReport = [&](int key, int mode, int, bool, const TInvTransRepParams& p) {
    reports.emplace_back('c', key, mode, p.AllDepts);
  };
  struct Reset {
    ~Reset() {
      TModuleArtHooks::OpenMatTransReport = nullptr;
      TModuleArtHooks::OpenICTransReport = nullptr;
    }
  } reset;
  for (unsigned msg : {fmMatTrans, fmMatDateLedger, fmICTrans, fmICDateLedger})
    EXPECT_EQ(ask(l, msg), 1) << msg;
  EXPECT_EQ(reports, (std::vector<std::tuple<char, int, int, bool>>{
                         {'m', mat, 0, true}, {'m', mat, 4, true}, {'c', center, 0, true}, {'c', center, 4, true}}));
}

// The many-line picker returns exactly the marked keys, or the current
// row's with none marked; without a list to fill it is a system error.
TEST_P(QrtLineLists, TheManyLinePickerReturnsTheMarkedKeys) {
  TInvQrtTransListParams p;
  allDepts(p);
  QList<int> keys{99};
  {
    ModalSteps steps;
    onPicker(steps, [&](TInvQrtTransListCDSFrame* l) {
      TDataSet* ds = l->DynCDS.get();
      for (int key : {lines[3], lines[0], lines[2]}) {
        ASSERT_TRUE(ds->Locate(QStringLiteral("iqtr_Key"), key));
        l->dbg_List->SelectedRows()->Select(ds->GetBookmark(), true);
      }
      quint16 esc = 27;
      l->FrameKeyDown(esc, 0);
      EXPECT_EQ(l->GetModalResult(), mrNone) << "marked rows keep the list open";
      l->btn_SelectClick(nullptr);
    });
    ASSERT_TRUE(SelectInvQrtTransesFromList(p, false, &keys));
  }
  std::sort(keys.begin() + 1, keys.end());
  EXPECT_EQ(keys, QList<int>({99, lines[0], lines[2], lines[3]}));
  keys.clear();
  {
    ModalSteps steps;
    onPicker(steps, [&](TInvQrtTransListCDSFrame* l) {
      ASSERT_TRUE(l->DynCDS->Locate(QStringLiteral("iqtr_Key"), lines[1]));
      l->btn_SelectClick(nullptr);
    });
    ASSERT_TRUE(SelectInvQrtTransesFromList(p, false, &keys));
  }
  EXPECT_EQ(keys, QList<int>({lines[1]}));
  EXPECT_EQ(seRaisedText([&] { SelectInvQrtTransesFromList(p, false, nullptr); }),
            QString::fromLatin1(SInvQrtTransNoKeyList));
  // The one-line picker positioned on a sheet's series and number.
  int key = 0;
  {
    ModalSteps steps;
    onPicker(steps, [&](TInvQrtTransListCDSFrame* l) {
      quint16 enter = 13;
      l->FrameKeyDown(enter, 0);
    });
    ASSERT_TRUE(SelectInvQrtTransFromList(p, false, QStringLiteral("1;2"), key));
  }
  EXPECT_EQ(key, lines[2]);
}

// The filter an inventory line's receipt button gives the picker: lines
// of its goods and centre confirmed after inspection (the schema lets only
// a rejected line be returned) and not carried over; every other line
// stays out.
TEST_P(QrtLineLists, TheReceivingLinesFilterOffersOnlyInspectedLinesFreeToTake) {
  const int other = insert("insert into _Mats (mat_Code, mat_Name) values ('02', 'nut') returning mat_Key");
  const int otherCenter =
      insert("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('8', 8, 'other') returning ic_Key");
  const int user = conn->scalar(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0")).toInt();
  const int mat = conn->scalar(QStringLiteral("select mat_Key from _Mats where mat_Code = '01'")).toInt();
  struct TCase {
    int State;
    bool Moved, OtherGoods, OtherCenter, Offered;
  } cases[] = {
      {1, false, false, false, true}, {0, false, false, false, false}, {2, false, false, false, false},
      {1, true, false, false, false}, {1, false, true, false, false},  {1, false, false, true, false},
  };
  QList<int> want;
  int order = 100;
  for (const TCase& c : cases) {
    const int key = insert(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_InvCenterKey, "
        "iqtr_StockKey, iqtr_Amount, iqtr_Inserter, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_Returned, "
        "iqtr_MovedToNFY) values (?, 0, ?, ?, ?, ?, 10000, ?, ?, ?, ?, 0, ?) returning iqtr_Key",
        {DbValue(sheets[0]), DbValue(++order), DbValue(c.OtherGoods ? other : mat),
         DbValue(c.OtherCenter ? otherCenter : center), DbValue(stock), DbValue(user), DbValue(c.State),
         c.State > 0 ? DbValue(user) : DbValue::fromVariant(QVariant()),
         c.State > 0 ? DbValue::fromDateTime(EncodeDate(2022, 2, 3)) : DbValue::fromVariant(QVariant()),
         DbValue(c.Moved ? 1 : 0)});
    if (c.Offered)
      want << key;
  }
  // A new list each time: the filter the receipt button gives.
  const auto listed = [&](int exclInvTransKey) {
    auto* f = Create<TInvQrtTransListCDSFrame>(false, true);
    frames.push_back(f);
    allDepts(f->ListParams());
    TInvQrtTransParams& p = f->ListParams().Lines();
    p.MatStCode = p.MatEndCode = QStringLiteral("01");
    p.ICStCode = p.ICEndCode = QStringLiteral("7");
    p.TransKinds = uint64_t(1) << 0;
    p.States = 1 << 1;
    p.RctCtrl = 2;
    p.ReturnedCtrl = 2;
    p.MovedCtrl = 2;
    p.ExclInvTransKey = exclInvTransKey;
    EXPECT_TRUE(f->PrepareReport(false));
    QList<int> keys;
    TDataSet* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      keys << ds->FieldByName(QStringLiteral("iqtr_Key"))->AsInteger();
    return keys;
  };
  ASSERT_EQ(listed(0), want) << "the fixture's pending lines stay out too";
  // A confirmed line another inventory line received stays out, except for
  // the line that holds it.
  const int taken = want[0];
  const int holder = receivedBy(taken).Line;
  EXPECT_EQ(listed(0), QList<int>()) << "received by another line";
  EXPECT_EQ(listed(holder), QList<int>({taken})) << "the holder's own receipt";
}

}  // namespace

VIVUR_ACC_ROADS(QrtLists);
// The line list printed to PDF on the column set a fresh system ships: the
// lines the user's conditions choose with their goods and unit, and those
// conditions under their title; a line they leave out is not printed.
TEST_P(QrtLineLists, ThePdfShowsTheLinesAndTheConditionsUnderTheirTitle) {
  writeShippedPrints();
  // The goods' unit, which the print's unit column joins.
  const int unit = insert("insert into _Units (ut_Code, ut_Name) values (6, 'each') returning ut_Num");
  conn->execute(QStringLiteral("update _Mats set mat_Unit = ?"), {DbValue(unit)});
  conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_Desc = 'LINE-' || cast(iqtr_Order as varchar(4))"));
  auto* f = Create<TInvQrtTransListCDSFrame>(false, false);
  frames.push_back(f);
  allDepts(f->ListParams());
  TFilterCond* c = f->ListParams().FilterDef->Conds()->Add();
  c->FieldName = QStringLiteral("iqtr_SerialNum");
  c->Operator = foEQ;
  c->CondStr = QStringLiteral("A");
  c->InfFieldDesc = QString::fromUtf8("سريال سطر");
  c->InfStr = QStringLiteral("A");
  ASSERT_TRUE(f->PrepareReport(false));
  ASSERT_EQ(f->DynCDS->RecordCount(), 2);
  EXPECT_TRUE(f->btn_Print->Visible());
  TPrnTemplate* t = f->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  f->PreparePrnTemplate(t);
  static_cast<TInvQrtListPrnTmpl*>(t)->PrepareForPrint();
  const QString text = printedText(t, "qrttranslist.pdf");
  ASSERT_FALSE(text.isEmpty());
  for (const QString& s :
       {QStringLiteral("LINE-1"), QStringLiteral("LINE-3"), QStringLiteral("bolt"), QStringLiteral("each"),
        QString::fromUtf8(SInvQrtTransListConds), QString::fromUtf8("سريال سطر")})
    EXPECT_TRUE(text.contains(letters(s))) << s.toStdString() << "\n" << text.toStdString();
  for (const char* out : {"LINE-2", "LINE-4"})
    EXPECT_FALSE(text.contains(QLatin1String(out))) << out << " is left out by the condition";
}

// The line list's print through a workbook the user prepared: the lines
// the template's conditions choose, in the list's order; without the
// list's facility or its print's nothing is exported.
TEST_P(QrtLineLists, TheWorkbookOfThePrintHoldsTheChosenLines) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  conn->execute(QStringLiteral("update _InvQrtTranses set iqtr_Desc = 'LINE-' || cast(iqtr_Order as varchar(4))"));
  const char program[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
ws = wb.active
ws.append(["iqart_Num", "iqtr_Desc", "iqtr_SerialNum"])
ws.add_table(Table(displayName="OrvaInvQrtTransList", ref="A1:C2"))
wb.save(sys.argv[1])
)PY";
  const QString path = testkit::tempDir() + QStringLiteral("/qrttranslist.xlsx");
  const auto prepare = [&] {
    QFile::remove(path);
    return sheettest::RunPython(QString::fromUtf8(program), {path});
  };
  TDataDef* dd = RequireInvQrtArtsDD().dd_InvQrtTransList;
  ASSERT_EQ(prepare(), QString());
  {
    TXlsxEditor book;
    book.Open(path);
    auto x =
        CreateForExcel([](IAppServer*, TDataDef*) -> TPrnTemplate* { return Create<TInvQrtTransListPrnTmpl>(nullptr); },
                       dd, book.Tables());
    auto* t = dynamic_cast<TInvQrtTransListPrnTmpl*>(x->Template);
    ASSERT_NE(t, nullptr);
    t->Params->Filter->AllDepts = true;
    // The third line's sheet is 1/2; the first two lines' 1/1.
    t->Params->Filter->StSeriesNum = QStringLiteral("1/2");
    t->PrepareForPrint();
    x->XL_Export({});
    book.Save();
  }
  const QJsonObject read = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(read.contains(QStringLiteral("error"))) << read.value(QStringLiteral("error")).toString().toStdString();
  const QJsonObject cells =
      read.value(QStringLiteral("sheets")).toArray().at(0).toObject().value(QStringLiteral("cells")).toObject();
  const auto cell = [&](char col, int row) {
    return cells.value(QStringLiteral("%1%2").arg(QLatin1Char(col)).arg(row))
        .toObject()
        .value(QStringLiteral("value"))
        .toVariant()
        .toString();
  };
  QStringList rows;
  for (int r = 2; cells.contains(QStringLiteral("B%1").arg(r)); ++r)
    rows << cell('A', r) + QLatin1Char(' ') + cell('B', r) + QLatin1Char(' ') + cell('C', r);
  // Sheet 1/2 (day 3) before 1/3 (day 5); the line without a serial too.
  EXPECT_EQ(rows, (QStringList{QStringLiteral("2 LINE-3 A"), QStringLiteral("3 LINE-4 ")}));

  const auto exportIt = [&] {
    TXlsxEditor book;
    book.Open(path);
    CreateForExcel([](IAppServer*, TDataDef*) -> TPrnTemplate* { return Create<TInvQrtTransListPrnTmpl>(nullptr); }, dd,
                   book.Tables());
  };
  // Without the print's facility the user is told and the export stops;
  // without the list's the export is refused with the refusal's text.
  withoutFacilities({FacInvQrtTransListPrint});
  ASSERT_EQ(prepare(), QString());
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(exportIt(), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  withoutFacilities({FacInvQrtTransList});
  EXPECT_TRUE(seRaisedText(exportIt).contains(QString::fromUtf8("ملاحظه فهرست رخدادهاي رسيد موقت")));
  withoutFacilities({});
}

// A line taken into a warehouse receipt opens that receipt sheet on its
// voucher line, with the list's department; a line not yet received opens
// nothing; without the sheet editor the button stays hidden.
TEST_P(QrtLineLists, AReceivedLineOpensItsReceiptSheet) {
  const TReceipt receipt = receivedBy(lines[1]);

  struct TOpened {
    int Class, Kind, Line, Sheet, Dept;
    bool operator==(const TOpened&) const = default;
  };
  std::vector<TOpened> opened;
  TModuleArtHooks::OpenInvArt = [&](int cls, int kindKey, int line, bool, int sheetKey, int dept) {
    opened.push_back({cls, kindKey, line, sheetKey, dept});
  };
  struct Reset {
    ~Reset() { TModuleArtHooks::OpenInvArt = nullptr; }
  } reset;
  auto* l = Create<TInvQrtTransListCDSFrame>(false, true);
  frames.push_back(l);
  allDepts(l->ListParams());
  ASSERT_TRUE(l->PrepareReport(false));
  EXPECT_TRUE(l->btn_InvArt->Visible());
  for (int line : {lines[0], lines[1]}) {
    ASSERT_TRUE(l->DynCDS->Locate(QStringLiteral("iqtr_Key"), line));
    l->btn_InvArt->Click();
  }
  EXPECT_EQ(opened, (std::vector<TOpened>{{0, receipt.Kind, receipt.Line, receipt.Sheet, -1}}));

  TModuleArtHooks::OpenInvArt = nullptr;
  auto* bare = Create<TInvQrtTransListCDSFrame>(false, true);
  frames.push_back(bare);
  allDepts(bare->ListParams());
  ASSERT_TRUE(bare->PrepareReport(false));
  EXPECT_FALSE(bare->btn_InvArt->Visible());
}

// The row's line opens the sales-view trace tree as a temporary-receipt
// line; the command is hidden while no tree is bound.
TEST_P(QrtLineLists, TheRowsLineOpensTheSalesViewTree) {
  std::vector<std::pair<int, int>> opened;
  TInvTraceTreeHooks::ShowSalesTransTree = [&](int key, int lineKind) { opened.emplace_back(key, lineKind); };
  struct Reset {
    ~Reset() { TInvTraceTreeHooks::ShowSalesTransTree = nullptr; }
  } reset;
  auto* l = Create<TInvQrtTransListCDSFrame>(false, true);
  frames.push_back(l);
  allDepts(l->ListParams());
  ASSERT_TRUE(l->PrepareReport(false));
  ASSERT_NE(l->btn_SalesTransTree, nullptr);
  EXPECT_TRUE(l->btn_SalesTransTree->Visible());
  EXPECT_EQ(l->btn_SalesTransTree->Hint(), QString::fromUtf8("ملاحظه درخت رخداد (از ديد فروش)"));
  ASSERT_TRUE(l->DynCDS->Locate(QStringLiteral("iqtr_Key"), lines[1]));
  l->btn_SalesTransTree->Click();
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{lines[1], 7}}));

  TInvTraceTreeHooks::ShowSalesTransTree = nullptr;
  auto* bare = Create<TInvQrtTransListCDSFrame>(false, true);
  frames.push_back(bare);
  allDepts(bare->ListParams());
  ASSERT_TRUE(bare->PrepareReport(false));
  EXPECT_FALSE(bare->btn_SalesTransTree->Visible());
}

VIVUR_ACC_ROADS(QrtLineLists);
