// The goods-request sheet list on both backends, in process and over
// vivur-server: the rows an independent query gives, in the user's sort
// with the list's own order after it; the department and year choices and
// the server's confinement of another department's sheets; the list's
// read and print facilities; opened from the main window's routine once;
// the picker, which returns nothing from an empty list; the row's editor
// and the stale mark a save there leaves; renumbering marked sheets.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/documents/InvRenumRequests.h"
#include "inventory/documents/ui/InvArtMissingDlgs.h"
#include "inventory/documents/ui/InvRenumDlg.h"
#include "inventory/requests/ui/InvPreArtListCDSFrame.h"
#include "inventory/requests/ui/InvPreArtParamsFrame.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/tests/ExportedWorkbook.h"
#include "ui/main/MainForm.h"

#include <algorithm>

namespace {

class RequestList : public RequestScreens {
 protected:
  void SetUp() override {
    RequestScreens::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // A sheet of a kind of a higher code on r1's date, of a lower series:
    // the kind code orders it after r1 and r2.
    lowKind = insertKey(
        "insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds) values (9, 'consumption', 1) "
        "returning ipak_Key");
    r6 = insertKey(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_Desc) values (?, 2, 9, ?, 1, 'high') returning ipart_Key",
        {DbValue(lowKind), DbValue::fromDateTime(EncodeDate(2024, 3, 1))});
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    RequestScreens::TearDown();
  }
  QList<int> keysOf(const QString& sql) {
    QList<int> out;
    auto cur = conn->query(sql);
    while (cur->next())
      out << cur->value(0).toInt();
    return out;
  }
  static QList<int> listKeys(TInvPreArtListCDSFrame* f) {
    QList<int> out;
    TDataSet* ds = f->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      out << ds->FieldByName(QStringLiteral("ipart_Key"))->AsInteger();
    return out;
  }
  // Every sheet of every year and department.
  static void everything(TInvPreArtListParams& p) {
    p.Filter->AllDepts = true;
    p.Filter->SingleFY = false;
  }
  // The user's sort: the number descending.
  static void sortByNumDescending(TInvPreArtListParams& p) {
    TDataSetDef* dsd = RequireInvArtsDD().dsd_InvPreArtList;
    const int at = dsd->IndexOfField(QStringLiteral("ipart_Num"));
    ASSERT_GE(at, 0);
    p.SortDef->SetSortList(QString::number(at + SortDescending), dsd);
  }
  TInvPreArtListCDSFrame* list(const std::function<void(TInvPreArtListParams&)>& set) {
    auto* f = Create<TInvPreArtListCDSFrame>(false);
    frames.push_back(f);
    set(f->ListParams());
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  void mark(TInvPreArtListCDSFrame* f, std::initializer_list<int> keys) {
    TDataSet* ds = f->DynCDS.get();
    for (int key : keys) {
      ASSERT_TRUE(ds->Locate(QStringLiteral("ipart_Key"), key));
      f->dbg_List->SelectedRows()->Select(ds->GetBookmark(), true);
    }
  }
  QString numbers() {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select ipart_Series, ipart_Num from _InvPreArts order by ipart_Key"));
    while (cur->next())
      out << cur->value(0).toString() + QLatin1Char('/') + cur->value(1).toString();
    return out.join(QLatin1Char(' '));
  }

  std::vector<TChildFrame*> frames;
  int lowKind = 0, r6 = 0;
};

// Without a sort of the user's the list runs by date, kind code, series
// and number; a user's sort on the number descending comes first and the
// list's order breaks its ties.
TEST_P(RequestList, TheRowsAreTheQuerysInTheUsersSortWithTheListsOrderAfter) {
  const QString from = QStringLiteral(
      "select ipart_Key from _InvPreArts join _InvPreArtKinds on ipak_Key = ipart_InvPreArtKindKey order by ");
  EXPECT_EQ(listKeys(list(everything)),
            keysOf(from + QStringLiteral("ipart_Date, ipak_Code, ipart_Series, ipart_Num")));
  EXPECT_EQ(listKeys(list(everything)).mid(0, 3), QList<int>({r1, r2, r6}));
  auto* sorted = list([](TInvPreArtListParams& p) {
    everything(p);
    sortByNumDescending(p);
  });
  EXPECT_TRUE(sorted->MainDSD->OrderByClause.startsWith(QStringLiteral("ipart_Num DESC")))
      << sorted->MainDSD->OrderByClause.toStdString();
  EXPECT_EQ(listKeys(sorted), keysOf(from + QStringLiteral("ipart_Num desc, ipart_Date, ipak_Code, ipart_Series")));
  EXPECT_FALSE(sorted->ListParams().SortCaption.isEmpty());
  // A sort on the kind's code keeps the code out of the list's own order.
  auto* byKind = list([](TInvPreArtListParams& p) {
    everything(p);
    TDataSetDef* dsd = RequireInvArtsDD().dsd_InvPreArtList;
    const int at = dsd->IndexOfField(QStringLiteral("ipart_InvPreArtKindCode"));
    ASSERT_GE(at, 0);
    p.SortDef->SetSortList(QString::number(at + SortDescending), dsd);
  });
  EXPECT_EQ(byKind->MainDSD->OrderByClause.count(QStringLiteral("ipak_Code")), 1)
      << byKind->MainDSD->OrderByClause.toStdString();
  EXPECT_EQ(listKeys(byKind), keysOf(from + QStringLiteral("ipak_Code desc, ipart_Date, ipart_Series, ipart_Num")));
}

// The filter's choices as the stored rows give them; a user without 216
// sees only his department's sheets whatever the client asks.
TEST_P(RequestList, TheDepartmentAndYearChooseTheRows) {
  struct Case {
    const char* what;
    std::function<void(TInvPreArtListParams&)> set;
    QList<int> want;
  };
  const Case cases[] = {
      {"department 1, every year",
       [](TInvPreArtListParams& p) {
         everything(p);
         p.Filter->AllDepts = false;
         p.Filter->Dept = 1;
       },
       {r1, r2, r6, r4, r5}},
      {"department 2",
       [](TInvPreArtListParams& p) {
         everything(p);
         p.Filter->AllDepts = false;
         p.Filter->Dept = 2;
       },
       {r3}},
      {"the year 2025",
       [](TInvPreArtListParams& p) {
         everything(p);
         p.Filter->SingleFY = true;
         p.Filter->FYDate = EncodeDate(2025, 1, 1);
       },
       {r5}},
      {"one kind, a range",
       [this](TInvPreArtListParams& p) {
         everything(p);
         p.Filter->PreArtKindKeys = QString::number(kind);
         p.Filter->StSeriesNum = QStringLiteral("3/2");
         p.Filter->EndSeriesNum = QStringLiteral("3/3");
       },
       {r2, r3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(listKeys(list(c.set)), c.want);
  }
  withoutFacilities({216});
  EXPECT_EQ(listKeys(list(everything)), QList<int>({r1, r2, r6, r4, r5}));
}

// The server reads the list only for a caller with its facility, whatever
// the client asks; the print is made only with its own.
TEST_P(RequestList, TheListAndItsPrintNeedTheirFacilities) {
  withoutFacilities({FacInvPreArtList});
  auto* f = Create<TInvPreArtListCDSFrame>(false);
  frames.push_back(f);
  everything(f->ListParams());
  EXPECT_NE(rqRaised([f] { f->PrepareReport(false); }), QString());
  EXPECT_FALSE(f->DynCDS->Active() && f->DynCDS->RecordCount() > 0);
  withoutFacilities({});
  EXPECT_EQ(rqRaised([f] { f->PrepareReport(false); }), QString());
  EXPECT_EQ(f->DynCDS->RecordCount(), 6);

  withoutFacilities({FacInvPreArtListPrint});
  ModalSteps refused;
  refused.Answer(mrOk);
  EXPECT_EQ(rqRaised([f] { f->CreatePrnTemplate()->Free(); }), QStringLiteral("<silent>"));
  ASSERT_EQ(refused.Messages.size(), 1);
  EXPECT_EQ(refused.Messages[0], app->GetNoRightText(FacInvPreArtListPrint));
}

// The print runs its own copy of the list's parameters: its dialog loads
// them, the template's clauses follow its choice and its variables answer
// from it; the definition declares the filter's variables with 400 and
// 401.
TEST_P(RequestList, ThePrintRunsItsOwnParameters) {
  auto* f = list([](TInvPreArtListParams& p) {
    everything(p);
    sortByNumDescending(p);
  });
  TDataDef* dd = RequireInvArtsDD().dd_InvPreArtList;
  for (auto [id, caption] : {std::pair{400, SInvPreArtListConds}, {401, SInvPreArtListOrder}}) {
    ASSERT_NE(dd->FindVirtualField(id), nullptr) << id;
    EXPECT_EQ(dd->FindVirtualField(id)->Desc, QString::fromUtf8(caption));
  }
  EXPECT_NE(dd->FindVirtualField(302), nullptr) << "the sheet filter's range";
  TPrnTemplate* t = f->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  f->PreparePrnTemplate(t);
  auto* tmpl = dynamic_cast<TInvPreArtListPrnTmpl*>(t);
  ASSERT_NE(tmpl, nullptr);
  {
    auto* dlg = static_cast<TInvPreArtListPrnDlg*>(f->CreatePrnDlg());
    struct Free {
      TZpdPrintDlg* d;
      ~Free() { d->Free(); }
    } free{dlg};
    EXPECT_EQ(dlg->GetText(), QString::fromUtf8(SInvPreArtListPrintCaption));
    tmpl->Params->Filter->EndSeriesNum = QStringLiteral("3/9");
    dlg->LoadSetup(f, tmpl);
    EXPECT_EQ(dlg->RangeFrame->edt_EndSeriesNum->GetCode(), QStringLiteral("3/9"));
    dlg->RangeFrame->edt_StSeriesNum->SetText(QStringLiteral("3/2"));
    EXPECT_EQ(rqRaised([dlg] { dlg->RangeFrame->ValidateInput(); }), QString());
    dlg->RangeFrame->SaveToParams(*tmpl->Params->Filter);
    tmpl->PrepareForPrint();
  }
  TDataSetDef* printed = tmpl->DynCDS->GetDataSetDef();
  EXPECT_TRUE(printed->WhereClause.contains(QStringLiteral("ipart_Series"))) << printed->WhereClause.toStdString();
  EXPECT_TRUE(printed->OrderByClause.startsWith(QStringLiteral("ipart_Num DESC")));
  EXPECT_EQ(f->ListParams().Filter->StSeriesNum, QString()) << "the screen keeps its own choice";
  QVariant range, order;
  tmpl->GetInvListVData(302, range);
  tmpl->GetInvListVData(401, order);
  EXPECT_TRUE(range.toString().contains(QStringLiteral("3/2"))) << range.toString().toStdString();
  EXPECT_EQ(order.toString(), f->ListParams().SortCaption);
  tmpl->Free();
}

// From the main window's routine the dialog runs first; a second call
// brings the open list forward.
TEST_P(RequestList, TheListOpensOnceAfterItsDialog) {
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TInvPreArtListDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetText(), QString::fromUtf8(SInvPreArtListCaption));
    d->ContentFrame->edt_StSeriesNum->SetText(QStringLiteral("4/"));
    d->SetModalResult(mrOk);
  });
  TInvPreArtListCDSFrame* f = ShowInvPreArtList();
  ASSERT_NE(f, nullptr);
  frames.push_back(f);
  EXPECT_EQ(listKeys(f), QList<int>({r4}));
  EXPECT_EQ(ShowInvPreArtList(), nullptr);
  std::vector<TChildFrame*> open;
  host->FindFrames(open, &TInvPreArtListCDSFrame::StaticClassInfo(), QVariant());
  EXPECT_EQ(open.size(), 1u);
}

// The picker returns the row Enter chose with its text; from an empty list
// nothing, whatever the user does.
TEST_P(RequestList, ThePickerReturnsOnlyARowItHas) {
  const auto pick = [&](const QString& from, int& chosen, QString& text) {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* hostForm = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(hostForm, nullptr);
      auto* l = dynamic_cast<TInvPreArtListCDSFrame*>(hostForm->Frame);
      ASSERT_NE(l, nullptr);
      EXPECT_TRUE(l->btn_Select->Visible());
      EXPECT_EQ(l->btn_View->Hint(), QString::fromUtf8(SInvPreArtListViewPickHint));
      quint16 enter = 13;
      l->FrameKeyDown(enter, 0);
      l->btn_SelectClick(nullptr);
      l->dbg_List->OnDblClick(nullptr);
      if (form->ModalResult() == mrNone)
        form->SetModalResult(mrCancel);
    });
    TInvPreArtListParams p;
    everything(p);
    p.Filter->PreArtKindKeys = QString::number(kind);
    p.Filter->StSeriesNum = from;
    return SelectInvPreArtFromList(p, false, chosen, text);
  };
  int chosen = 0;
  QString text;
  EXPECT_TRUE(pick(QStringLiteral("4/"), chosen, text));
  EXPECT_EQ(chosen, r4);
  EXPECT_EQ(text, QStringLiteral("4/1 - %1 (نوع 7)").arg(app->SysInf().DateToText(EncodeDate(2024, 4, 10))));
  chosen = 0;
  text.clear();
  EXPECT_FALSE(pick(QStringLiteral("9/"), chosen, text));
  EXPECT_EQ(chosen, 0);
  EXPECT_TRUE(text.isEmpty());
}

// The view button opens the row's sheet in the editor with the list's
// department; a save there marks the open list, which reads again when
// activated. Esc with rows marked leaves the list open.
TEST_P(RequestList, TheRowOpensInTheEditorAndASaveMarksTheList) {
  const int center =
      insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3', 3, 'shop') returning ic_Key");
  conn->execute(QStringLiteral("update _InvPreArts set ipart_InvCenterKey = ? where ipart_Key = ?"),
                {DbValue(center), DbValue(r2)});
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  auto* f = list([](TInvPreArtListParams& p) {
    everything(p);
    p.Filter->AllDepts = false;
    p.Filter->Dept = 1;
  });
  host->ShowFrame(f);
  // The main window's centre commands ask the list for its row's centre.
  const auto centreOfRow = [f] {
    TMessage m;
    m.Msg = fmICKey;
    f->WndProc(m);
    return int(m.Result);
  };
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ipart_Key"), r1));
  EXPECT_EQ(centreOfRow(), 0);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ipart_Key"), r2));
  EXPECT_EQ(centreOfRow(), center);
  quint16 enter = 13;
  f->FrameKeyDown(enter, 0);
  std::vector<TInvPreArtCDSFrame*> editors = shown();
  ASSERT_EQ(editors.size(), 1u);
  TInvPreArtCDSFrame* e = editors[0];
  EXPECT_EQ(keyOf(e), r2);
  EXPECT_EQ(e->PreArtParams().Dept, 1);
  EXPECT_FALSE(f->NeedsRefresh);
  e->EnterEditMode();
  ASSERT_TRUE(e->IsEditing());
  e->DynCDS->Edit();
  e->DynCDS->FieldByName(QStringLiteral("ipart_Desc"))->SetAsString(QStringLiteral("changed"));
  ASSERT_TRUE(e->ApplyUpdates());
  EXPECT_TRUE(f->NeedsRefresh);
  f->Activate();
  TField* desc = f->DynCDS->FindField(QStringLiteral("ipart_Desc"));
  ASSERT_NE(desc, nullptr);
  for (int i = 0; i < 20 && desc->AsString() != QStringLiteral("changed"); ++i) {
    QCoreApplication::processEvents();
    f->DynCDS->Locate(QStringLiteral("ipart_Key"), r2);
    desc = f->DynCDS->FindField(QStringLiteral("ipart_Desc"));
  }
  EXPECT_EQ(desc->AsString(), QStringLiteral("changed"));
  EXPECT_FALSE(f->NeedsRefresh);

  mark(f, {r1});
  quint16 esc = 27;
  f->FrameKeyDown(esc, 0);
  QCoreApplication::sendPostedEvents();
  std::vector<TChildFrame*> open;
  host->FindFrames(open, &TInvPreArtListCDSFrame::StaticClassInfo(), QVariant());
  EXPECT_EQ(open.size(), 1u) << "marked rows keep the list open";
  EXPECT_EQ(f->dbg_List->SelectedRows()->Count(), 1);
}

// Three marked sheets given "3/25" take 3/25, 3/26, 3/27 in the list's
// order; the marks are cleared and the list shows the new numbers; the
// next renumbering offers "3/25" again. Marks of two kinds, and more than
// 1000, are refused before anything is asked or sent.
// The renumber button stands ready only while sheets are marked, and never
// for a user without full use of inventory or sales.
TEST_P(RequestList, TheRenumberButtonFollowsTheMarks) {
  auto* f = list(everything);
  EXPECT_FALSE(f->btn_Renumber->Enabled()) << "nothing marked";
  mark(f, {r1});
  EXPECT_TRUE(f->btn_Renumber->Enabled());
  f->dbg_List->SelectedRows()->Clear();
  EXPECT_FALSE(f->btn_Renumber->Enabled()) << "the marks cleared";
  conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 1, u_SWCtrl3 = 1"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  auto* limited = list(everything);
  mark(limited, {r1});
  EXPECT_FALSE(limited->btn_Renumber->Enabled()) << "without full use";
}

TEST_P(RequestList, MarkedSheetsOfOneKindAreRenumbered) {
  auto* f = list(everything);
  const QString before = numbers();
  // Marked in the order r4, r1, r2: numbered by the list's order.
  mark(f, {r4, r1, r2});
  ASSERT_EQ(f->dbg_List->SelectedRows()->Count(), 3);
  EXPECT_EQ(f->MarkedKeys(), QList<int>({r1, r2, r4}));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TInvRenumDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->Caption(), InvRenumCaption(InvRenumInvPreArts));
      EXPECT_EQ(d->lbl_Count->Caption(), QStringLiteral("تعداد برگههاي علامتگذاري شده: 3"));
      EXPECT_EQ(d->edt_SeriesNum->GetCode(), QString());
      d->edt_SeriesNum->SetText(QStringLiteral("3/25"));
      d->SetModalResult(mrOk);
    });
    f->btn_RenumberClick(nullptr);
  }
  const auto seriesNum = [&](int key) {
    return number(QStringLiteral("select ipart_Series * 100 + ipart_Num from _InvPreArts where ipart_Key = ?"),
                  {DbValue(key)});
  };
  EXPECT_EQ(QList<int>({seriesNum(r1), seriesNum(r2), seriesNum(r4)}), QList<int>({325, 326, 327}));
  EXPECT_EQ(seriesNum(r3), 303);
  EXPECT_EQ(seriesNum(r5), 301);
  EXPECT_EQ(f->dbg_List->SelectedRows()->Count(), 0);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ipart_Key"), r4));
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("ipart_Num"))->AsInteger(), 27);
  {
    mark(f, {r3});
    ModalSteps again;
    again.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TInvRenumDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->edt_SeriesNum->GetCode(), QStringLiteral("3/25"));
      form->SetModalResult(mrCancel);
    });
    f->btn_RenumberClick(nullptr);
    EXPECT_EQ(f->dbg_List->SelectedRows()->Count(), 1) << "a cancelled renumbering keeps the marks";
    f->dbg_List->SelectedRows()->Clear();
  }
  const QString renumbered = numbers();
  EXPECT_NE(renumbered, before);
  // Two kinds: no dialog, nothing sent.
  mark(f, {r1, r6});
  EXPECT_EQ(rqRaised([f] { f->btn_RenumberClick(nullptr); }), QString::fromUtf8(SInvRenumKindsDiffer));
  EXPECT_EQ(f->dbg_List->SelectedRows()->Count(), 2);
  EXPECT_EQ(numbers(), renumbered);
}

// A thousand marked sheets are renumbered; one more is refused before
// anything is asked or sent.
TEST_P(RequestList, AThousandMarksAreRenumberedOneMoreIsRefused) {
  conn->beginTransaction();
  for (int n = 100; n < 1100; ++n)
    conn->execute(QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, "
                                 "ipart_Date, ipart_Dept) values (?, 9, ?, ?, 1)"),
                  {DbValue(kind), DbValue(n), DbValue::fromDateTime(EncodeDate(2024, 5, 1))});
  conn->commit();
  auto* f = list([this](TInvPreArtListParams& p) {
    everything(p);
    p.Filter->PreArtKindKeys = QString::number(kind);
  });
  ASSERT_EQ(f->DynCDS->RecordCount(), 1005);
  const QString before = numbers();
  TDataSet* ds = f->DynCDS.get();
  int marked = 0;
  for (ds->First(); !ds->Eof() && marked < 1001; ds->Next(), ++marked)
    f->dbg_List->SelectedRows()->Select(ds->GetBookmark(), true);
  ASSERT_EQ(f->dbg_List->SelectedRows()->Count(), 1001);
  EXPECT_EQ(rqRaised([f] { f->btn_RenumberClick(nullptr); }), QString::fromUtf8(SInvRenumTooMany));
  EXPECT_EQ(numbers(), before);
  // A thousand are renumbered in one request.
  ds->First();
  f->dbg_List->SelectedRows()->Select(ds->GetBookmark(), false);
  ASSERT_EQ(f->dbg_List->SelectedRows()->Count(), 1000);
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TInvRenumDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->edt_SeriesNum->SetText(QStringLiteral("8/1"));
    d->SetModalResult(mrOk);
  });
  EXPECT_EQ(rqRaised([f] { f->btn_RenumberClick(nullptr); }), QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) * 10000 + max(ipart_Num) from _InvPreArts where ipart_Series = 8")),
            1000 * 10000 + 1000);
}

// The list's unused-number command: the request gap dialog over the kind
// chosen there, with 539.
TEST_P(RequestList, TheUnusedNumbersOfAKindAreListed) {
  request(EncodeDate(2024, 6, 1), 1, 3, 5);
  auto* f = list(everything);
  QStringList memo;
  {
    ModalSteps steps;
    steps.Then([this, &memo](TCustomForm* form) {
      auto* d = dynamic_cast<TInvPreArtMissingDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->GetText(), rqFa(SInvPreArtMissingCaption));
      EXPECT_FALSE(d->cb_Stock->Visible());
      for (int i = 0; i < d->cb_ArtKind->Items()->Count(); ++i) {
        d->cb_ArtKind->SetItemIndex(i);
        if (TInvVQParams::SelectedComboKey(d->cb_ArtKind) == kind)
          break;
      }
      d->edt_StSeriesNum->SetText(QStringLiteral("3/"));
      d->edt_EndSeriesNum->SetText(QStringLiteral("3/5"));
      d->btn_OKClick(nullptr);
      for (int i = 0; i < d->mem_Result->Lines()->Count(); ++i)
        memo << d->mem_Result->Lines()->Strings(i);
      form->SetModalResult(mrCancel);
    });
    f->mi_MissingListClick(nullptr);
  }
  EXPECT_EQ(memo,
            QStringList({QStringLiteral("سري 3").leftJustified(25, QLatin1Char(' ')) + QStringLiteral("شماره 4")}));
  withoutFacilities({FacInvPreArtMissing});
  ModalSteps refused;
  refused.Answer(mrOk);
  EXPECT_EQ(rqRaised([f] { f->mi_MissingListClick(nullptr); }), QStringLiteral("<silent>"));
  ASSERT_EQ(refused.Messages.size(), 1);
  EXPECT_EQ(refused.Messages[0], app->GetNoRightText(FacInvPreArtMissing));
}

// The list's workbook holds the rows the list shows, and no other.
TEST_P(RequestList, TheWorkbookHoldsTheListedRows) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  conn->execute(QStringLiteral("update _InvPreArts set ipart_Desc = 'd' || ipart_Key"));
  auto* f = list([](TInvPreArtListParams& p) {
    everything(p);
    p.Filter->AllDepts = false;
    p.Filter->Dept = 1;
  });
  QStringList listed;
  for (int key : listKeys(f))
    listed << QStringLiteral("d%1").arg(key);
  ASSERT_EQ(listed.size(), 5);
  const QJsonObject cells = ExportedSheetCells([&] { ExportGridToExcel(f, f->dbg_List); });
  ASSERT_FALSE(cells.isEmpty());
  QStringList exported;
  for (auto it = cells.begin(); it != cells.end(); ++it) {
    const QJsonValue v = it.value().toObject()[QStringLiteral("value")];
    if (v.isString() && v.toString().startsWith(QLatin1Char('d')))
      exported << v.toString();
  }
  std::sort(exported.begin(), exported.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(exported, listed);
}

// Alt+F9 starts a new sheet of the current row's kind at its date; without
// full use of inventory and of sales the button is disabled and the keys
// start nothing.
TEST_P(RequestList, AltF9StartsANewSheetOfTheRowsKindAtItsDate) {
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  auto* f = list(everything);
  host->ShowFrame(f);
  EXPECT_TRUE(f->btn_Insert->Enabled());
  EXPECT_EQ(f->btn_Insert->Hint(), rqFa(SInvPreArtListInsertHint));
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("ipart_Key"), r4));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
    quint16 f9 = 120;
    f->FrameKeyDown(f9, 1u << ssAlt);
    EXPECT_EQ(f9, 0);
  }
  std::vector<TInvPreArtCDSFrame*> editors = shown();
  ASSERT_EQ(editors.size(), 1u);
  TInvPreArtCDSFrame* e = editors[0];
  EXPECT_TRUE(e->PreArtParams().IsNewSheet());
  EXPECT_EQ(e->PreArtParams().KindKey, kind);
  EXPECT_EQ(e->DynCDS->FieldByName(QStringLiteral("ipart_Date"))->AsDateTime(), EncodeDate(2024, 4, 10));
  EXPECT_TRUE(e->CancelUpdates(true));

  conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = 1, u_SWCtrl3 = 1"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  auto* limited = list(everything);
  EXPECT_FALSE(limited->btn_Insert->Enabled());
  EXPECT_FALSE(limited->btn_Renumber->Enabled());
  ASSERT_TRUE(limited->DynCDS->Locate(QStringLiteral("ipart_Key"), r4));
  const size_t before = shown().size();
  limited->btn_InsertClick(nullptr);
  EXPECT_EQ(shown().size(), before);
}

VIVUR_ACC_ROADS(RequestList);

}  // namespace
