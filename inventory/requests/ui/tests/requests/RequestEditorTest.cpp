// The goods-request editor on both backends, in process and over
// vivur-server: a new sheet saved with its lines and the line rules, the
// navigation within the kind, year and department, the edit lock and the
// rights of other departments and other users' lines, the delete of the
// year's only sheet, and the credit value of a proforma line.
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "inventory/documents/MatAmounts.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvTraceTreeHooks.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ToolBar.h"

#include <map>

namespace {

class RequestEditor : public RequestScreens {
 protected:
  // Warehouses 12 and 15, centre 3, a stock account and a receipt kind of
  // inventory sheets.
  struct TStockPlaces {
    int St12 = 0, St15 = 0, Center = 0, Acc = 0, InvKind = 0;
  };
  TStockPlaces stockPlaces() {
    TStockPlaces p;
    insertSheetPlaces(p.St12, p.St15, p.Center);
    p.Acc = insertKey("insert into _Accs (acc_Num, acc_Code, acc_Name) values (9, '9', 'stock') returning acc_Key");
    p.InvKind = insertKey(
        "insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
        "iak_OppKinds, iak_DefaultSeries) values (905, 'in', 0, 1, 0, 6, 1) returning iak_Key");
    return p;
  }
  // A line appended to the editor's lines with the values, posted.
  static void appendLine(TInvPreArtCDSFrame* f, int mat, int transKind, int amount, bool confirmed,
                         bool reserved = false) {
    TOrvaCDS* lines = f->TransCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("iptr_MatKey"))->SetAsInteger(mat);
    lines->FieldByName(QStringLiteral("iptr_TransKind"))->SetAsInteger(transKind);
    lines->FieldByName(QStringLiteral("iptr_Amount"))->SetAsCurrency(Currency(amount));
    lines->FieldByName(QStringLiteral("iptr_Confirmed"))->SetAsBoolean(confirmed);
    lines->FieldByName(QStringLiteral("iptr_Reserved"))->SetAsBoolean(reserved);
    lines->Post();
  }
};

TEST_P(RequestEditor, ANewSheetSavesNumberedWithTheLineRulesApplied) {
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->PreArtParams().IsNewSheet());
  EXPECT_TRUE(f->Caption().endsWith(QString::fromUtf8(SInvPreArtTitleNew)));
  TDynamicCDS& h = *f->DynCDS;
  EXPECT_EQ(h.GetFieldInt(QStringLiteral("ipart_InvPreArtKindKey")), kind);
  EXPECT_EQ(h.GetFieldInt(QStringLiteral("ipart_Series")), 3);
  EXPECT_EQ(h.GetFieldInt(QStringLiteral("ipart_Dept")), int(kUserDept));
  EXPECT_EQ(h.FieldByName(QStringLiteral("ipart_Date"))->AsDateTime(), EncodeDate(2024, 6, 1));
  EXPECT_FALSE(f->btn_EditArt->Enabled());
  EXPECT_FALSE(f->btn_NextPage->Enabled());

  appendLine(f, mat, 6, 3, true);
  // A reserved line on an incoming kind is posted unreserved.
  appendLine(f, mat, 0, 2, false, true);
  EXPECT_FALSE(f->TransCDS()->FieldByName(QStringLiteral("iptr_Reserved"))->AsBoolean());
  // A batch on an unreserved line is cleared.
  const int batch = insertKey(
      "insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (1, ?, 'b') returning ib_Key",
      {DbValue::fromDateTime(EncodeDate(2024, 1, 2))});
  {
    TOrvaCDS* l = f->TransCDS();
    l->Append();
    l->FieldByName(QStringLiteral("iptr_MatKey"))->SetAsInteger(mat);
    l->FieldByName(QStringLiteral("iptr_TransKind"))->SetAsInteger(7);
    l->FieldByName(QStringLiteral("iptr_Amount"))->SetAsCurrency(Currency(1));
    l->FieldByName(QStringLiteral("iptr_InvBatchKey"))->SetAsInteger(batch);
    l->Post();
    EXPECT_TRUE(l->FieldByName(QStringLiteral("iptr_InvBatchKey"))->IsNull());
  }
  // A confirmed line needs an amount; a line needs its goods.
  TOrvaCDS* lines = f->TransCDS();
  const struct {
    int mat, amount;
    const char* refusal;
  } refused[] = {{mat, 0, SInvPreLineConfirmedZero}, {0, 1, SInvPreLineNoMat}};
  for (const auto& r : refused) {
    lines->Append();
    if (r.mat)
      lines->FieldByName(QStringLiteral("iptr_MatKey"))->SetAsInteger(r.mat);
    lines->FieldByName(QStringLiteral("iptr_Amount"))->SetAsCurrency(Currency(r.amount));
    lines->FieldByName(QStringLiteral("iptr_Confirmed"))->SetAsBoolean(true);
    EXPECT_EQ(rqRaised([&] { lines->Post(); }), rqFa(r.refusal));
    ModalSteps answers;
    answers.Answer(mrYes);
    lines->Cancel();
  }
  {
    ModalSteps none;  // a message here is a failure
    ASSERT_TRUE(f->ApplyUpdates());
  }
  const int saved = keyOf(f);
  ASSERT_GT(saved, 0);
  EXPECT_EQ(f->PreArtParams().ArtKey, saved);
  EXPECT_TRUE(f->IsReadOnly());
  EXPECT_EQ(number(QStringLiteral("select ipart_Num from _InvPreArts where ipart_Key = ?"), {DbValue(saved)}), 4)
      << "the kind's series 3 runs to 3 in 2024";
  const QString stamps = QStringLiteral(
      "select iptr_Inserter * 10000 + coalesce(iptr_Confirmer, 0) * 10 + iptr_Reserved from _InvPreTranses where "
      "iptr_InvPreArtKey = ? and iptr_TransKind = ?");
  EXPECT_EQ(number(stamps, {DbValue(saved), DbValue(6)}), me * 10000 + me * 10);
  EXPECT_EQ(number(stamps, {DbValue(saved), DbValue(0)}), me * 10000);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses where iptr_InvPreArtKey = ? and "
                                  "iptr_InvBatchKey is not null"),
                   {DbValue(saved)}),
            0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses where iptr_InvPreArtKey = ?"), {DbValue(saved)}),
            3);
  // Saving again without a change says so and sends nothing.
  f->EnterEditMode();
  ModalSteps answers;
  answers.Answer(mrOk);
  EXPECT_EQ(rqRaised([&] { f->ApplyUpdates(); }), QStringLiteral("<silent>"));
  ASSERT_EQ(answers.Messages.size(), 1);
  EXPECT_EQ(answers.Messages[0], rqFa(SInvPreArtNoChange));
}

TEST_P(RequestEditor, ANewSheetOutsideTheYearTakesTheDepartmentsLastDate) {
  TInvPreArtCDSFrame* f = fresh(EncodeDate(2023, 5, 1));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("ipart_Date"))->AsDateTime(), EncodeDate(2024, 4, 10));
  EXPECT_TRUE(f->CancelUpdates(true));
  EXPECT_TRUE(shown().empty()) << "dropped with no sheet before: closed";
  // Without 509 no new sheet opens.
  withoutFacilities({509});
  ModalSteps answers;
  answers.Answer(mrOk);
  EXPECT_EQ(rqRaised([&] { NewInvPreArt(kind, 0, false); }), QStringLiteral("<silent>"));
  EXPECT_TRUE(shown().empty());
}

TEST_P(RequestEditor, NavigationStaysWithinTheKindYearAndDepartment) {
  struct Step {
    int dept;
    int from;
    TToolButton* TInvPreArtCDSFrame::*button;
    int want;  // 0: the message, the sheet stays
    const char* message = nullptr;
  };
  const Step steps[] = {
      {0, r1, &TInvPreArtCDSFrame::btn_NextPage, r2},
      {0, r2, &TInvPreArtCDSFrame::btn_NextPage, r3},
      {1, r2, &TInvPreArtCDSFrame::btn_NextPage, r4},
      {0, r4, &TInvPreArtCDSFrame::btn_NextPage, 0, SInvPreArtNoNextSheet},
      {0, r1, &TInvPreArtCDSFrame::btn_PrevPage, 0, SInvPreArtNoPriorSheet},
      {1, r4, &TInvPreArtCDSFrame::btn_PrevPage, r2},
      {0, r2, &TInvPreArtCDSFrame::btn_LastPage, r4},
      {0, r4, &TInvPreArtCDSFrame::btn_FirstPage, r1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.from * 100 + s.want);
    TInvPreArtCDSFrame* f = open(s.from, s.dept);
    ModalSteps answers;
    if (!s.want)
      answers.Answer(mrOk);
    (f->*s.button)->Click();
    EXPECT_EQ(keyOf(f), s.want ? s.want : s.from);
    if (!s.want) {
      ASSERT_EQ(answers.Messages.size(), 1);
      EXPECT_EQ(answers.Messages[0], rqFa(s.message));
    }
    f->Release();
  }
}

TEST_P(RequestEditor, EditingNeedsTheLockTheDepartmentAndTheLinesOwnRights) {
  // Another session's edit is refused naming its holder.
  TTestAccApp* other2 = second();
  sessions->AddActLock(other2->Sid, 2, QVariant(QString::number(r1)));
  TInvPreArtCDSFrame* f = open(r1);
  EXPECT_TRUE(rqRaised([&] { f->EnterEditMode(); }).startsWith(rqFa(SInvPreArtLocked)));
  EXPECT_FALSE(f->IsEditing());
  EXPECT_TRUE(f->IsReadOnly());
  sessions->ReleaseActLock(other2->Sid, 2, QVariant(QString::number(r1)));
  // Another department's sheet needs 626.
  withoutFacilities({626});
  TInvPreArtCDSFrame* g = open(r3);
  {
    ModalSteps answers;
    answers.Answer(mrOk);
    EXPECT_EQ(rqRaised([&] { g->EnterEditMode(); }), QStringLiteral("<silent>"));
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], app->GetNoRightText(626));
  }
  // A line neither inserted nor confirmed by the user needs 1230.
  withoutFacilities({1230});
  TInvPreArtCDSFrame* e = open(r2);
  e->EnterEditMode();
  ASSERT_TRUE(e->IsEditing());
  ASSERT_TRUE(e->TransCDS()->Locate(QStringLiteral("iptr_Key"), othersLine, {}));
  {
    ModalSteps answers;
    answers.Answer(mrOk);
    EXPECT_EQ(rqRaised([&] { e->TransCDS()->Edit(); }), QStringLiteral("<silent>"));
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], app->GetNoRightText(1230));
  }
  // With the lock held, the session's own delete is refused too.
  {
    ModalSteps answers;
    answers.Answer(mrOk);
    EXPECT_FALSE(e->DeleteRecord());
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], rqFa(SInvPreArtDeleteWhileEditing));
  }
  e->EnterViewMode();
  EXPECT_FALSE(e->IsEditing());
}

TEST_P(RequestEditor, DeletingTheYearsOnlySheetClosesTheEditor) {
  const int only = insertKey(
      "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept) values (?, "
      "0, 1, ?, 1) returning ipart_Key",
      {DbValue(emptyKind), DbValue::fromDateTime(EncodeDate(2024, 2, 1))});
  TInvPreArtCDSFrame* f = OpenInvPreArt(emptyKind, only, 0, false, 0);
  ASSERT_EQ(shown().size(), 1u);
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    EXPECT_TRUE(f->DeleteRecord());
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], rqFa(SInvPreArtConfirmDelete).arg(0).arg(1));
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreArts where ipart_Key = ?"), {DbValue(only)}), 0);
  EXPECT_TRUE(shown().empty());
  // A sheet with a neighbour shows the next one.
  TInvPreArtCDSFrame* g = open(r1);
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    EXPECT_TRUE(g->DeleteRecord());
  }
  EXPECT_EQ(keyOf(g), r2);
}

// The main window's questions: the current line's goods, its centre or
// else the header's; the goods report opens through its hook.
TEST_P(RequestEditor, TheMainWindowsQuestionsAnswerTheCurrentLine) {
  const int centre = insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('9', 9, 'c') returning ic_Key");
  conn->execute(QStringLiteral("update _InvPreArts set ipart_InvCenterKey = ? where ipart_Key = ?"),
                {DbValue(centre), DbValue(r2)});
  TInvPreArtCDSFrame* f = open(r2);
  const auto ask = [f](unsigned msg) {
    TMessage m;
    m.Msg = msg;
    f->WndProc(m);
    return int(m.Result);
  };
  EXPECT_EQ(ask(0x806F), mat);
  EXPECT_EQ(ask(0x8072), centre);
  int opened = 0, mode = -1;
  TModuleArtHooks::OpenMatTransReport = [&](int matKey, int m, int, bool, const TInvTransRepParams& p) {
    opened = matKey;
    mode = m;
    EXPECT_EQ(p.FYStart, EncodeDate(2024, 1, 1));
    EXPECT_TRUE(p.AllDepts);
  };
  EXPECT_EQ(ask(0x806E), 1);
  EXPECT_EQ(std::make_pair(opened, mode), std::make_pair(mat, 4));
  TModuleArtHooks::OpenMatTransReport = nullptr;
}

// The picker's preview: the sheet at the series and number shown modally
// in select mode; the sheet the user selects there, after browsing, comes
// back.
TEST_P(RequestEditor, APreviewReturnsTheSheetSelectedThere) {
  TDateTime date = EncodeDate(2024, 1, 1);
  int series = 3, num = 2, key = 0;
  QString desc;
  {
    ModalSteps steps;
    steps.Then([this](TCustomForm* form) {
      auto* window = dynamic_cast<TFloatChildForm*>(form);
      auto* f = window ? dynamic_cast<TInvPreArtCDSFrame*>(window->Frame) : nullptr;
      if (!f) {
        ADD_FAILURE() << "not the request editor";
        return form->SetModalResult(mrCancel);
      }
      EXPECT_TRUE(f->btn_Select->Visible());
      EXPECT_FALSE(f->btn_EditArt->Enabled());
      EXPECT_EQ(keyOf(f), r2) << "the sheet of the series and number";
      f->btn_NextPage->Click();
      f->btn_Select->Click();
    });
    ASSERT_TRUE(PickInvPreArt(kind, 0, date, series, num, key, desc));
  }
  EXPECT_EQ(key, r3);
  EXPECT_EQ(std::make_tuple(series, num, date), std::make_tuple(3, 3, EncodeDate(2024, 3, 5)));
  EXPECT_EQ(desc, QStringLiteral("request"));
  // A kind without sheets in the year has nothing to show.
  EXPECT_EQ(rqRaised([&] { PickInvPreArt(emptyKind, 0, date, series, num, key, desc); }),
            rqFa(SInvPreArtSeriesNumNotFound).arg(3).arg(3));
}

// The goods check weighs what the save changes against the stored lines at
// their amounts: bolt has 5 in stock, its reorder point at 3, and open
// issue requests of 1 on r1 and r2 and a receipt request of 1 on r4.
// Deleting r4 leaves it at the reorder point: no question; raising r1's
// line to 2 takes it below: refused without 562, nothing saved.
TEST_P(RequestEditor, TheGoodsCheckTakesTheStoredLinesAtTheirAmounts) {
  const TStockPlaces p = stockPlaces();
  insertStoredLine({p.InvKind, EncodeDate(2024, 2, 1), 1, p.St12, p.Center, 1, 1, 1, 1, me}, p.Acc, 0, mat,
                   Currency(5));
  conn->execute(QStringLiteral("update _Mats set mat_CritAmount = ? where mat_Key = ?"),
                {DbValue(Currency(3)), DbValue(mat)});
  const int issue = line(r1, me, me);
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_TransKind = 0 where iptr_Key = ?"),
                {DbValue(line(r4, me, me))});

  TInvPreArtCDSFrame* g = open(r4);
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    EXPECT_TRUE(g->DeleteRecord());
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], rqFa(SInvPreArtConfirmDelete).arg(4).arg(1));
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreArts where ipart_Key = ?"), {DbValue(r4)}), 0);

  withoutFacilities({FacMatBelowCritWithReqs});
  TInvPreArtCDSFrame* f = open(r1);
  f->EnterEditMode();
  ASSERT_TRUE(f->IsEditing());
  TOrvaCDS* lines = f->TransCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("iptr_Key"), issue, {}));
  lines->Edit();
  lines->FieldByName(QStringLiteral("iptr_Amount"))->SetAsCurrency(Currency(2));
  lines->Post();
  {
    ModalSteps none;  // the refusal is no question
    EXPECT_EQ(rqRaised([&] { f->ApplyUpdates(); }), FormatV(rqFa(SMatAmntReport), QStringLiteral("0107"),
                                                            QStringLiteral("bolt"), rqFa(SMatAmntBelowCritWithReqs)) +
                                                        rqFa(SMatAmntStop));
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select iptr_Amount from _InvPreTranses where iptr_Key = ?"), {DbValue(issue)})
                .toCurrency(),
            Currency(1));
  f->CancelUpdates(true);
}

// A line the server refuses is the current line when the error shows: a
// confirmation without 511 at once, a confirmed line's delete once the
// refused delete has brought it back. Nothing of the save is stored.
TEST_P(RequestEditor, AServerRefusalShowsTheRefusedLine) {
  std::map<int, int> byOrder;  // order: line
  for (int order : {512, 1024, 2048}) {
    byOrder[order] = line(r1, me, me);
    conn->execute(QStringLiteral("update _InvPreTranses set iptr_Order = ?, iptr_Confirmed = ?, iptr_Confirmer = ? "
                                 "where iptr_Key = ?"),
                  {DbValue(order), DbValue(order == 2048 ? 1 : 0), order == 2048 ? DbValue(me) : DbValue(),
                   DbValue(byOrder[order])});
  }
  const struct {
    const char* what;
    int line;
    bool remove;
  } cases[] = {{"a confirmation", byOrder[1024], false}, {"a delete of a confirmed line", byOrder[2048], true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    withoutFacilities({});
    TInvPreArtCDSFrame* f = open(r1);
    f->EnterEditMode();
    TOrvaCDS* lines = f->TransCDS();
    ASSERT_TRUE(lines->Locate(QStringLiteral("iptr_Key"), c.line, {}));
    if (c.remove) {
      ModalSteps answers;
      answers.Answer(mrYes);
      lines->Delete();
    } else {
      lines->Edit();
      lines->FieldByName(QStringLiteral("iptr_Confirmed"))->SetAsBoolean(true);
      lines->Post();
    }
    lines->First();
    withoutFacilities({511});
    {
      ModalSteps answers;
      answers.Answer(mrOk);
      rqRaised([&] { f->ApplyUpdates(); });
      ASSERT_EQ(answers.Messages.size(), 1);
      EXPECT_FALSE(answers.Messages[0].isEmpty());
    }
    EXPECT_EQ(SheetFieldInt(lines, "iptr_Key"), c.line);
    EXPECT_EQ(lines->RecordCount(), 3);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses where iptr_InvPreArtKey = ? and "
                                    "iptr_Confirmed = 1"),
                     {DbValue(r1)}),
              1);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses where iptr_InvPreArtKey = ?"), {DbValue(r1)}),
              3);
    f->CancelUpdates(true);
    f->Release();
  }
}

// The detail button opens the sales-view trace tree of the current saved
// line as a request line; a line not saved has none; without the reports
// the button is hidden.
TEST_P(RequestEditor, TheDetailViewOpensTheLinesSalesTree) {
  struct Restore {
    decltype(TInvTraceTreeHooks::ShowSalesTransTree) hook = TInvTraceTreeHooks::ShowSalesTransTree;
    ~Restore() { TInvTraceTreeHooks::ShowSalesTransTree = hook; }
  } restore;
  std::vector<std::pair<int, int>> opened;
  TInvTraceTreeHooks::ShowSalesTransTree = [&](int key, int kind) { opened.emplace_back(key, kind); };
  TInvPreArtCDSFrame* f = open(r2);
  ASSERT_NE(f->btn_DetView, nullptr);
  EXPECT_TRUE(f->btn_DetView->Visible());
  EXPECT_EQ(f->btn_DetView->Hint(), rqFa("ملاحظه درخت رخداد (از ديد فروش)"));
  f->btn_DetView->Click();
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{othersLine, 1}}));
  f->EnterEditMode();
  f->TransCDS()->Append();
  f->btn_DetView->Click();
  EXPECT_EQ(opened.size(), 1u);
  f->TransCDS()->Cancel();
  f->CancelUpdates(true);
  f->Release();
  TInvTraceTreeHooks::ShowSalesTransTree = nullptr;
  EXPECT_FALSE(open(r1)->btn_DetView->Visible());
}

TEST(RequestCredit, AProformaLineOfAmountZeroHasNoValue) {
  EXPECT_EQ(TInvPreArtCDSFrame::CreditValue(Currency(3), Currency(300), Currency(0)), Currency());
  EXPECT_EQ(TInvPreArtCDSFrame::CreditValue(Currency(3), Currency(300), Currency(6)), Currency(150));
}

// A request line's batch code takes a batch with a remainder in the line's
// warehouse without a question; one whose remainder lies in another
// warehouse is asked about, and No keeps the line's batch; 0 clears it.
TEST_P(RequestEditor, ARequestLinesBatchCodeTakesABatchOfItsWarehouse) {
  const TStockPlaces places = stockPlaces();
  const int st12 = places.St12, st15 = places.St15, center = places.Center, acc = places.Acc, invKind = places.InvKind;
  const int sheet = insertSheet({invKind, EncodeDate(2024, 2, 1), 1, st12, center, 1, 1, 1, 1, me});
  const int art = number(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)});
  std::map<int, int> batches;  // code: key
  for (const auto& [code, stock] : {std::pair{3, st12}, std::pair{4, st15}}) {
    batches[code] = insertKey("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (?, ?, 'b') returning ib_Key",
                              {DbValue(code), DbValue::fromDateTime(EncodeDate(2024, 1, 2))});
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_OwnerSW, tr_InvKind, tr_OrgArtKey) values (?, ?, ?, "
        "2, 1, ?) returning tr_Key",
        {DbValue(art), DbValue(code), DbValue(acc), DbValue(art)});
    conn->execute(QStringLiteral("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, "
                                 "itr_StockKey, itr_InvCenterKey, itr_MatKey, itr_InvBatchKey, itr_Order, itr_Amount, "
                                 "itr_Price, itr_OppKind) values (?, ?, ?, 0, ?, ?, ?, ?, ?, 50000, 0, 2)"),
                  {DbValue(trans), DbValue(art), DbValue::fromDateTime(EncodeDate(2024, 2, 1)), DbValue(stock),
                   DbValue(center), DbValue(mat), DbValue(batches[code]), DbValue(code)});
  }
  // A request line of the goods in warehouse 12, as the definition's
  // handler sees it.
  TClientDataSet l;
  l.AddField<TIntegerField>("iptr_Key");
  l.AddField<TIntegerField>("iptr_MatKey");
  l.AddField<TIntegerField>("iptr_StockKey");
  TField* key = l.AddField<TIntegerField>("iptr_InvBatchKey");
  TField* code = l.AddField<TIntegerField>("iptr_InvBatchCode");
  l.CreateDataSet();
  l.AppendRecord({QVariant(), mat, st12, QVariant(), QVariant()});
  l.Edit();
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  const auto typeCode = [&](int c) {
    code->SetAsInteger(c);
    return rqRaised([&] { dm.iptr_BatchCodeValidate(code); });
  };
  {
    ModalSteps none;
    EXPECT_EQ(typeCode(3), QString());
  }
  EXPECT_EQ(key->AsInteger(), batches[3]);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_NE(typeCode(4), QString());
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  EXPECT_EQ(key->AsInteger(), batches[3]);
  EXPECT_EQ(typeCode(0), QString());
  EXPECT_TRUE(key->IsNull());
  l.Cancel();
}

VIVUR_ACC_ROADS(RequestEditor);

}  // namespace
