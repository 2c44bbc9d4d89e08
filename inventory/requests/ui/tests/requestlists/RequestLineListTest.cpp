// The goods-request line list on both backends, in process and over
// vivur-server: the rows an independent query gives in the list's default
// order and after a user's sort; the server's refusal without the list's
// facility and the print's; the one-line picker positioned on a sheet's
// first line; the many-line picker's marked keys in mark order; the row's
// sheet in the request editor on its line; the list opened for a filter on
// a given line; the main window's command with its dialog.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/requests/ui/InvPreArtParamsFrame.h"
#include "inventory/requests/ui/InvPreTransListCDSFrame.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/SortDef.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"

namespace {

class RequestLineList : public RequestScreens {
 protected:
  void SetUp() override {
    RequestScreens::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // A kind of a higher code with a sheet on r1's date and a lower
    // series: the kind's code orders its lines after r1's and r2's.
    highKind = insertKey(
        "insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds) values (9, 'consumption', 1) "
        "returning ipak_Key");
    r6 = insertKey(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_Desc) values (?, 2, 9, ?, 1, 'high') returning ipart_Key",
        {DbValue(highKind), DbValue::fromDateTime(EncodeDate(2024, 3, 1))});
    // r2 holds othersLine at order 1024; one line before it and one after.
    r2first = lineAt(r2, 512, 30000);
    r2last = lineAt(r2, 4096, 20000);
    r1line = lineAt(r1, 1024, 50000);
    r4line = lineAt(r4, 1024, 40000);
    r6line = lineAt(r6, 1024, 10000);
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    RequestScreens::TearDown();
  }
  int lineAt(int sheet, int order, int amount) {
    return insertKey(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_Inserter, iptr_Desc) values (?, 6, ?, ?, ?, ?, 'l') returning iptr_Key",
        {DbValue(sheet), DbValue(order), DbValue(mat), DbValue(amount), DbValue(me)});
  }
  QList<int> keysOf(const QString& order) {
    QList<int> out;
    auto cur = conn->query(QStringLiteral("select iptr_Key from _InvPreTranses join _InvPreArts on ipart_Key = "
                                          "iptr_InvPreArtKey join _InvPreArtKinds on ipak_Key = "
                                          "ipart_InvPreArtKindKey order by ") +
                           order);
    while (cur->next())
      out << cur->value(0).toInt();
    return out;
  }
  static QList<int> listKeys(TInvPreTransListCDSFrame* f) {
    QList<int> out;
    TDataSet* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QStringLiteral("iptr_Key"))->AsInteger();
    return out;
  }
  // Every line of every year and department.
  static void everything(TInvPreTransListParams& p) {
    p.Filter->AllDepts = true;
    p.Filter->SingleFY = false;
  }
  TInvPreTransListCDSFrame* list(const std::function<void(TInvPreTransListParams&)>& set, bool pick = false) {
    auto* f = Create<TInvPreTransListCDSFrame>(pick, true);
    frames.push_back(f);
    set(f->ListParams());
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // The frame a modal step shows.
  static TInvPreTransListCDSFrame* shownList(TCustomForm* form) {
    auto* hostForm = dynamic_cast<TFloatChildForm*>(form);
    return hostForm ? dynamic_cast<TInvPreTransListCDSFrame*>(hostForm->Frame) : nullptr;
  }
  static int current(TInvPreTransListCDSFrame* f) {
    return f->DynCDS->FieldByName(QStringLiteral("iptr_Key"))->AsInteger();
  }

  std::vector<TChildFrame*> frames;
  int highKind = 0, r6 = 0, r2first = 0, r2last = 0, r1line = 0, r4line = 0, r6line = 0;
};

// Without a user's sort the lines run by sheet date, kind code, series,
// number and line order; a user's sort on the amount descending comes
// first and the list's order breaks its ties.
TEST_P(RequestLineList, TheRowsAreTheQuerysInTheDefaultOrderAndTheUsersSort) {
  const QList<int> plain = listKeys(list(everything));
  EXPECT_EQ(plain, keysOf(QStringLiteral("ipart_Date, ipak_Code, ipart_Series, ipart_Num, iptr_Order")));
  EXPECT_EQ(plain.mid(0, 5), QList<int>({r1line, r2first, othersLine, r2last, r6line}));
  auto* sorted = list([](TInvPreTransListParams& p) {
    everything(p);
    TDataSetDef* dsd = RequireInvArtsDD().dsd_InvPreTransList;
    const int at = dsd->IndexOfField(QStringLiteral("iptr_Amount"));
    ASSERT_GE(at, 0);
    p.SortDef->SetSortList(QString::number(at + SortDescending), dsd);
  });
  EXPECT_EQ(listKeys(sorted),
            keysOf(QStringLiteral("iptr_Amount desc, ipart_Date, ipak_Code, ipart_Series, ipart_Num, iptr_Order")));
  EXPECT_FALSE(sorted->ListParams().SortCaption.isEmpty());
  TDataDef* dd = RequireInvArtsDD().dd_InvPreTransList;
  for (auto [id, caption] : {std::pair{400, SInvPreTransListConds}, {401, SInvPreTransListOrder}}) {
    ASSERT_NE(dd->FindVirtualField(id), nullptr) << id;
    EXPECT_EQ(dd->FindVirtualField(id)->Desc, QString::fromUtf8(caption));
  }
  QVariant order;
  sorted->GetInvListVData(401, order);
  EXPECT_EQ(order.toString(), sorted->ListParams().SortCaption);
}

// The server reads the lines only for a caller with the list's facility;
// the print is made only with its own.
TEST_P(RequestLineList, TheListAndItsPrintNeedTheirFacilities) {
  withoutFacilities({FacInvPreTransList});
  auto* f = Create<TInvPreTransListCDSFrame>(false, true);
  frames.push_back(f);
  everything(f->ListParams());
  EXPECT_NE(rqRaised([f] { f->PrepareReport(false); }), QString());
  EXPECT_FALSE(f->DynCDS->Active() && f->DynCDS->RecordCount() > 0);
  {
    ModalSteps told;
    told.Answer(mrOk);
    int key = -1;
    EXPECT_EQ(rqRaised([&] { SelectInvPreTrans(key, nullptr, false); }), QStringLiteral("<silent>"));
    EXPECT_EQ(told.Messages.size(), 1u);
  }
  withoutFacilities({});
  EXPECT_EQ(rqRaised([f] { f->PrepareReport(false); }), QString());
  EXPECT_EQ(f->DynCDS->RecordCount(), 6);

  withoutFacilities({FacInvPreTransListPrint});
  ModalSteps refused;
  refused.Answer(mrOk);
  EXPECT_EQ(rqRaised([f] { f->CreatePrnTemplate()->Free(); }), QStringLiteral("<silent>"));
  ASSERT_EQ(refused.Messages.size(), 1);
  EXPECT_EQ(refused.Messages[0], app->GetNoRightText(FacInvPreTransListPrint));
}

// The one-line picker lands on the first line of the given sheet (else on
// the list's first row) and returns the line Enter chose; from an empty
// list nothing.
TEST_P(RequestLineList, ThePickerLandsOnTheSheetsFirstLine) {
  struct Case {
    const char* seriesNum;
    int landed;
  };
  const Case cases[] = {{"3/2", r2first}, {"4/1", r4line}, {"9/9", r1line}, {"", r1line}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seriesNum);
    int landed = 0;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      TInvPreTransListCDSFrame* l = shownList(form);
      ASSERT_NE(l, nullptr);
      EXPECT_TRUE(l->btn_Select->Visible());
      EXPECT_EQ(l->btn_View->Hint(), QString::fromUtf8(SInvPreTransListViewPickHint));
      landed = current(l);
      quint16 enter = 13;
      l->FrameKeyDown(enter, 0);
      if (form->ModalResult() == mrNone)
        form->SetModalResult(mrCancel);
    });
    TInvPreTransListParams p;
    everything(p);
    int key = 0;
    EXPECT_TRUE(SelectInvPreTrans(key, &p, false, QString::fromLatin1(c.seriesNum)));
    EXPECT_EQ(landed, c.landed);
    EXPECT_EQ(key, c.landed);
  }
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    TInvPreTransListCDSFrame* l = shownList(form);
    ASSERT_NE(l, nullptr);
    quint16 enter = 13;
    l->FrameKeyDown(enter, 0);
    l->dbg_List->OnDblClick(nullptr);
    EXPECT_EQ(form->ModalResult(), mrNone) << "nothing to choose";
    form->SetModalResult(mrOk);
  });
  TInvPreTransListParams none;
  everything(none);
  none.Filter->MatStCode = none.Filter->MatEndCode = QStringLiteral("9999");
  int key = -1;
  EXPECT_FALSE(SelectInvPreTrans(key, &none, false, QStringLiteral("3/2")));
  EXPECT_EQ(key, 0);
}

// The many-line picker adds the marked lines in the order they were
// marked, else the current line; without a list it raises.
TEST_P(RequestLineList, TheMultiPickerAddsTheMarkedKeysInMarkOrder) {
  EXPECT_EQ(rqRaised([] { TInvPreTransListCDSFrame::DoMultiSelect(nullptr, nullptr, false); }),
            QString::fromLatin1(SInvPreTransNoList));
  struct Case {
    const char* what;
    QList<int> marks;
    int at;
    QList<int> want;
  };
  const Case cases[] = {
      {"marked upwards", {r4line, r2last, r1line}, r6line, {r4line, r2last, r1line}},
      {"none marked", {}, r2last, {r2last}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      TInvPreTransListCDSFrame* l = shownList(form);
      ASSERT_NE(l, nullptr);
      TDataSet* ds = l->DynCDS.get();
      for (int key : c.marks) {
        ASSERT_TRUE(ds->Locate(QStringLiteral("iptr_Key"), key));
        l->dbg_List->SelectedRows()->Select(ds->GetBookmark(), true);
      }
      ASSERT_TRUE(ds->Locate(QStringLiteral("iptr_Key"), c.at));
      l->btn_SelectClick(nullptr);
    });
    TInvPreTransListParams p;
    everything(p);
    QList<int> got{-7};
    EXPECT_TRUE(TInvPreTransListCDSFrame::DoMultiSelect(&got, &p, false));
    EXPECT_EQ(got, QList<int>{-7} + c.want);
  }
}

// The view button opens the row's sheet in the request editor on the
// row's line; the main window's centre and goods questions answer the
// row's.
TEST_P(RequestLineList, TheRowOpensItsSheetOnItsLine) {
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  auto* f = list(everything);
  host->ShowFrame(f);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iptr_Key"), r2last));
  TMessage m;
  m.Msg = fmMatKey;
  f->WndProc(m);
  EXPECT_EQ(int(m.Result), mat);
  f->btn_ViewClick(nullptr);
  std::vector<TInvPreArtCDSFrame*> editors = shown();
  ASSERT_EQ(editors.size(), 1u);
  EXPECT_EQ(keyOf(editors[0]), r2);
  EXPECT_EQ(editors[0]->TransCDS()->FieldByName(QStringLiteral("iptr_Key"))->AsInteger(), r2last);
}

// The row's line opens the sales-view trace tree as a goods-request line;
// the command is hidden while no tree is bound.
TEST_P(RequestLineList, TheRowsLineOpensTheSalesViewTree) {
  std::vector<std::pair<int, int>> opened;
  TInvTraceTreeHooks::ShowSalesTransTree = [&](int key, int lineKind) { opened.emplace_back(key, lineKind); };
  struct Reset {
    ~Reset() { TInvTraceTreeHooks::ShowSalesTransTree = nullptr; }
  } reset;
  auto* f = list(everything);
  ASSERT_NE(f->btn_SalesTransTree, nullptr);
  EXPECT_TRUE(f->btn_SalesTransTree->Visible());
  EXPECT_EQ(f->btn_SalesTransTree->Hint(), QString::fromUtf8("ملاحظه درخت رخداد (از ديد فروش)"));
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("iptr_Key"), r2last));
  f->btn_SalesTransTree->Click();
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{r2last, 1}}));
  TInvTraceTreeHooks::ShowSalesTransTree = nullptr;
  EXPECT_FALSE(list(everything)->btn_SalesTransTree->Visible());
}

// The balance report's road: the given line filter in place of the
// defaults, no dialog, docked on the given line.
TEST_P(RequestLineList, TheListForAFilterOpensOnTheGivenLine) {
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  TInvPreTransParams filter;
  filter.AllDepts = true;
  filter.SingleFY = false;
  filter.PreArtKindKeys = QString::number(kind);
  struct Case {
    int line;
  };
  for (const Case& c : {Case{r2last}, Case{r4line}, Case{r1line}}) {
    SCOPED_TRACE(c.line);
    TInvPreTransListCDSFrame* f = ShowInvPreTransListFor(filter, nullptr, c.line, false);
    ASSERT_NE(f, nullptr);
    frames.push_back(f);
    EXPECT_FALSE(f->Floating);
    EXPECT_EQ(current(f), c.line);
    EXPECT_EQ(listKeys(f), QList<int>({r1line, r2first, othersLine, r2last, r4line})) << "the kind's lines only";
  }
}

// The main window's command runs the dialog first, then docks the lines
// the dialog chose; the dialog's form choice is closed once the list is
// open.
TEST_P(RequestLineList, TheMenuCommandOpensTheListAfterItsDialog) {
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TInvPreTransListDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), QString::fromUtf8(SInvPreTransListCaption));
    EXPECT_TRUE(d->cb_Zfd->Enabled());
    d->RangeFrame->edt_StSeriesNum->SetText(QStringLiteral("4/"));
    d->SetModalResult(mrOk);
  });
  RegisterInvPreTransListCommands();
  const TMainCommand* command = FindMainCommand(QStringLiteral("mi_InvPreTransList"));
  ASSERT_NE(command, nullptr);
  (*command)();
  std::vector<TChildFrame*> open;
  host->FindFrames(open, &TInvPreTransListCDSFrame::StaticClassInfo(), QVariant());
  ASSERT_EQ(open.size(), 1u);
  auto* f = static_cast<TInvPreTransListCDSFrame*>(open[0]);
  frames.push_back(f);
  EXPECT_EQ(listKeys(f), QList<int>({r4line}));
  auto* again = static_cast<TInvPreTransListDlg*>(f->CreateReportDlg());
  again->ReportCreated = true;
  again->ParamsToControls(f);
  EXPECT_FALSE(again->cb_Zfd->Enabled());
  again->Free();
}

VIVUR_ACC_ROADS(RequestLineList);

}  // namespace
