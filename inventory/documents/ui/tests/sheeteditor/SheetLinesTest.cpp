// The sheet editor's line commands reached from the keyboard: a line
// repeated from the one before it (its columns and nested rows, never its
// keys or order, a computed price left behind), a line appended at the
// end, search and replace in the descriptions; the key columns a user
// without the goods-amount right cannot type; the centre side of a line.
#include "accounting/vouchers/ui/StdDescDlg.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/documents/ui/CltInvDescMngr.h"
#include "inventory/documents/ui/InvArtCopier.h"
#include "inventory/documents/ui/InvStdDescDlg.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ReplaceDlg.h"
#include "ui/framework/SimpleSelDlg.h"
#include "ui/framework/TreeBulkCmds.h"

namespace {

constexpr quint16 slEnter = 13, slIns = 45;
const TShiftState slAlt = 1u << ssAlt, slCtrl = 1u << ssCtrl;

class SheetLines : public SheetEditor {
 protected:
  // The goods' pattern gives their stock account; the user may use every
  // centre.
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    allowCenters();
  }
  TBaseInvArtCDSFrame* editS2() {
    TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
    f->ToggleEditMode();
    EXPECT_TRUE(f->IsEditing());
    return f;
  }
  static void press(TBaseInvArtCDSFrame* f, quint16 key, TShiftState shift) {
    f->FrameKeyDown(key, shift);
    EXPECT_EQ(key, 0) << "the editor took the key";
  }
  static QString text(TDataSet* ds, const char* field) {
    return ds->FieldByName(QString::fromLatin1(field))->AsString();
  }
  static int num(TDataSet* ds, const char* field) { return ds->FieldByName(QString::fromLatin1(field))->AsInteger(); }
};

// Alt+Enter on the second line repeats the first: its goods, warehouse,
// centre, kind, amount, description and dedicated counterparty, in a new
// line of its own keys and order; the price only where the kind takes a
// typed price (a receipt's, not an issue's).
TEST_P(SheetLines, AltEnterRepeatsThePreviousLineWithItsNestedRowsButNoKeys) {
  const int vendor = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 5}, {"acc_name", "vendor"}});
  key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OppTransKey, "
      "tr_Desc) values (?, 0, ?, 0, 0, 2, 2, ?, 'to vendor') returning tr_Key",
      {DbValue(artOf(s2)), DbValue(vendor), DbValue(line2a)});
  struct TCase {
    int Kind;
    int WantPrice;
  } cases[] = {{2, 5}, {7, 0}};
  for (const TCase& c : cases) {
    conn->execute(QStringLiteral("update _InvTranses set itr_TransKind = ?, itr_Price = ?, itr_Amount = ? where "
                                 "itr_TransKey = ?"),
                  {DbValue(c.Kind), DbValue(Currency(5)), DbValue(Currency(3)), DbValue(line2a)});
    TBaseInvArtCDSFrame* f = editS2();
    TOrvaCDS* lines = f->InHandTransesCDS();
    ASSERT_EQ(lines->RecordCount(), 2);
    lines->First();
    const int firstOrder = num(lines, "itr_Order");
    lines->Next();
    const int secondOrder = num(lines, "itr_Order");
    ASSERT_EQ(num(lines, "tr_Key"), line2b);
    press(f, slEnter, slAlt);
    EXPECT_FALSE(f->CopyingLines) << "set only while copying";
    ASSERT_EQ(lines->State(), TDataSetState::dsBrowse) << c.Kind << ": the copied line is posted";
    ASSERT_EQ(lines->RecordCount(), 3);
    EXPECT_EQ(num(lines, "itr_MatKey"), mat) << c.Kind;
    EXPECT_EQ(text(lines, "itr_MatName"), QStringLiteral("bolt")) << "joined columns follow the copied key";
    EXPECT_EQ(num(lines, "itr_StockKey"), st12);
    EXPECT_EQ(num(lines, "itr_InvCenterKey"), center);
    EXPECT_EQ(num(lines, "itr_TransKind"), c.Kind);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(), Currency(3));
    EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_Price"))->AsCurrency(), Currency(c.WantPrice)) << c.Kind;
    EXPECT_EQ(text(lines, "tr_Desc"), QStringLiteral("line"));
    EXPECT_EQ(num(lines, "tr_AccKey"), acc) << "the account is the pattern's, found on the post";
    EXPECT_EQ(num(lines, "itr_Key"), -1);
    EXPECT_EQ(num(lines, "tr_Key"), -1);
    EXPECT_GT(num(lines, "itr_Order"), firstOrder) << "between the two lines";
    EXPECT_LT(num(lines, "itr_Order"), secondOrder);
    TClientDataSet* ded = f->DedOppTransCDS();
    ASSERT_NE(ded, nullptr);
    ASSERT_EQ(ded->RecordCount(), 1) << c.Kind;
    EXPECT_EQ(num(ded, "tr_AccKey"), vendor);
    EXPECT_EQ(text(ded, "tr_Desc"), QStringLiteral("to vendor"));
    EXPECT_EQ(num(ded, "tr_InvKind"), 2);
    f->CancelUpdates(true);
    f->ToggleEditMode();
    f->Free();
  }
}

// Copying rows of a dataset appends each with the target's columns; the
// effect lines of corrections stay behind; a failing row asks whether to
// go on, and No keeps the rows copied before it.
TEST_P(SheetLines, CopiedRowsLeaveTheEffectLinesAndAFailingRowAsks) {
  const int changed =
      conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(line2a)}).toInt();
  const int effect = goodsLine(s2, 3, 48, changed, Currency(0)), last = goodsLine(s2, 4, 7);
  conn->execute(QStringLiteral("update _InvTranses set itr_PriceRefKey = itr_DiffRefKey where itr_TransKey = ?"),
                {DbValue(line2b)});
  TBaseInvArtCDSFrame* source = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  ASSERT_EQ(source->InHandTransesCDS()->RecordCount(), 4);
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
  f->ToggleEditMode();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_EQ(lines->RecordCount(), 0);
  TClientDataSet from;
  from.CloneCursor(source->InHandTransesCDS(), false);
  from.SetIndexFieldNames(QStringLiteral("itr_Order"));
  // The last line, an issue, is given a free counterparty, which the
  // editor refuses on its post.
  from.ReadOnly = false;
  ASSERT_TRUE(from.Locate(QStringLiteral("tr_Key"), last, {}));
  from.Edit();
  from.FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(0);
  from.Post();
  {
    ModalSteps answers;
    answers.Answer(mrNo);
    EXPECT_EQ(seRaised([&] { TInvArtCopier::CopyRows(false, &from, nullptr, f->DetDSD); }), QStringLiteral("<silent>"));
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_TRUE(answers.Messages[0].startsWith(u("خطا حين افزودن به "))) << answers.Messages[0].toStdString();
    EXPECT_TRUE(answers.Messages[0].contains(u(SInvLineFreeOppKinds))) << answers.Messages[0].toStdString();
  }
  EXPECT_EQ(lines->State(), TDataSetState::dsBrowse);
  ASSERT_EQ(lines->RecordCount(), 2) << "the two lines before the refused one";
  std::vector<int> kinds;
  for (lines->First(); !lines->Eof(); lines->Next())
    kinds.push_back(num(lines, "itr_TransKind"));
  EXPECT_EQ(kinds, (std::vector<int>{2, 12})) << "no effect line " << effect;
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
  source->Free();
}

// Ctrl+Ins appends at the end wherever the cursor is; the grid's own edit
// mode keeps the line in the grid.
TEST_P(SheetLines, CtrlInsAppendsALineAtTheEnd) {
  TBaseInvArtCDSFrame* f = editS2();
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->First();
  ASSERT_NE(f->btn_DetGridEdit, nullptr);
  f->btn_DetGridEdit->SetDown(true);
  press(f, slIns, slCtrl);
  ASSERT_EQ(lines->State(), TDataSetState::dsInsert);
  EXPECT_EQ(num(lines, "itr_StockKey"), st12) << "the header's warehouse";
  EXPECT_FALSE(lines->Modified()) << "an untouched new line leaves without a question";
  lines->FieldByName(QStringLiteral("itr_MatKey"))->SetAsInteger(mat);
  lines->FieldByName(QStringLiteral("itr_Amount"))->SetAsInteger(2);
  lines->FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(1);
  ASSERT_EQ(seRaised([&] { lines->Post(); }), QString());
  int highest = 0, newest = 0;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    if (num(lines, "itr_Key") == -1)
      newest = num(lines, "itr_Order");
    else
      highest = std::max(highest, num(lines, "itr_Order"));
  }
  EXPECT_GT(newest, highest) << "after every line";
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
}

// Ctrl+H replaces in the lines' descriptions by the dialog's choices; the
// marked-lines scope with no marks touches nothing and says the text was
// not found.
TEST_P(SheetLines, CtrlHReplacesInTheDescriptionsAndSaysWhenNothingMatched) {
  struct TCase {
    int Scope;
    QString Want, Said;
  } cases[] = {{rsMarkedRows, QStringLiteral("line"), FormatV(u(SReplaceNotFound), QStringLiteral("ine"))},
               {rsAllRows, QStringLiteral("lrow"), QString()}};
  // The return takes its price from the line it changes.
  conn->execute(QStringLiteral("update _InvTranses set itr_PriceRefKey = itr_DiffRefKey where itr_TransKey = ?"),
                {DbValue(line2b)});
  TBaseInvArtCDSFrame* f = editS2();
  TOrvaCDS* lines = f->InHandTransesCDS();
  for (const TCase& c : cases) {
    ModalSteps answers;
    answers.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TReplaceDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->edt_Srch->SetText(QStringLiteral("ine"));
      d->edt_Replace->SetText(QStringLiteral("row"));
      d->rg_SearchScope->SetItemIndex(c.Scope);
      d->rg_SearchKind->SetItemIndex(0);
      d->rg_All->SetItemIndex(0);
      d->cb_Confirm->SetChecked(false);
      d->SetModalResult(mrOk);
    });
    if (!c.Said.isEmpty())
      answers.Answer(mrOk);
    lines->First();
    press(f, 'H', slCtrl);
    EXPECT_EQ(answers.Messages, c.Said.isEmpty() ? QStringList() : QStringList{c.Said}) << c.Scope;
    for (lines->First(); !lines->Eof(); lines->Next())
      EXPECT_EQ(text(lines, "tr_Desc"), c.Want) << c.Scope;
  }
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
}

// Without the goods-amount right the key columns of the lines cannot be
// typed; with it they can.
TEST_P(SheetLines, WithoutTheGoodsAmountRightTheKeyColumnsAreReadOnly) {
  const char* keys[] = {"itr_TransKind", "itr_StockCode", "itr_MatCode", "itr_MatName", "itr_Amount"};
  for (const bool right : {false, true}) {
    if (right)
      withoutFacilities({});
    else
      withoutFacilities({FacInvArtGoodsAmounts});
    allowCenters();
    TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
    for (const char* name : keys)
      if (TField* field = f->InHandTransesCDS()->FindField(QString::fromLatin1(name))) {
        EXPECT_EQ(field->ReadOnly, !right) << name << " right " << right;
      }
    EXPECT_FALSE(f->InHandTransesCDS()->FieldByName(QStringLiteral("tr_Desc"))->ReadOnly);
    f->Free();
  }
  withoutFacilities({});
}

// The side a line's centre is picked on: receipts supply, issues consume;
// the sheet's default kind answers for a line without a kind.
TEST_P(SheetLines, TheCentreSideFollowsTheLinesKindOrTheSheetsDefault) {
  TBaseInvArtCDSFrame* f = editS2();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), line2a, {}));
  lines->Edit();
  TField* kind = lines->FieldByName(QStringLiteral("itr_TransKind"));
  const int byDefault = TInvCentersDD_DM::GetTransKindSide(f->InvArtParams().DefaultTransKind);
  struct TCase {
    QVariant Kind;
    bool UseLine;
    int Want;
  } cases[] = {{0, true, 1}, {7, true, 0}, {37, true, -1}, {7, false, byDefault}, {QVariant(), true, byDefault}};
  for (const TCase& c : cases) {
    kind->SetValue(c.Kind);
    EXPECT_EQ(f->GetLineKindSide(c.UseLine), c.Want) << c.Kind.toString().toStdString() << " " << c.UseLine;
  }
  ModalSteps answers;
  answers.Answer(mrYes);
  lines->Cancel();
  f->ToggleEditMode();
  f->Free();
}

// The general counterparty button writes the sheet's counterparty from the
// rule that fits its class, kind, warehouse and centre, its description
// template filled from the sheet; an existing one is overwritten only
// after the question; of several fitting rules the user picks one; with
// none the button says so.
TEST_P(SheetLines, TheGeneralCounterpartyComesFromTheFittingRule) {
  const int vendor = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 5}, {"acc_name", "vendor"}});
  const int bank = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 6}, {"acc_name", "bank"}});
  const auto rule = [&](int code, int acc, const QVariant& stStock, const QVariant& pattern, const char* desc) {
    conn->execute(
        QStringLiteral("insert into _InvArtDescRules (iadr_Code, iadr_Name, iadr_InvArtClass, "
                       "iadr_StInvArtKindCode, iadr_EndInvArtKindCode, iadr_StStockCode, iadr_EndStockCode, "
                       "iadr_CenterCodePat, iadr_AccKey, iadr_TransDesc) values (?, ?, 1, 900, 900, ?, ?, ?, "
                       "?, ?)"),
        {DbValue(code), DbValue(QStringLiteral("rule %1").arg(code)), DbValue::fromVariant(stStock),
         DbValue::fromVariant(stStock), DbValue::fromVariant(pattern), DbValue(acc), DbValue(QString::fromUtf8(desc))});
  };
  rule(1, vendor, 12, QVariant(), "انبار ((1)) ((2)) برگه ((7))");
  rule(2, bank, 15, QVariant(), "east");  // another warehouse
  TBaseInvArtCDSFrame* f = editS2();
  TClientDataSet* gen = f->GenOppTransCDS();
  ASSERT_NE(gen, nullptr);
  ASSERT_NE(f->btn_GenOpp, nullptr);
  f->btn_GenOpp->Click();
  ASSERT_EQ(gen->RecordCount(), 1);
  EXPECT_EQ(num(gen, "tr_AccKey"), vendor);
  EXPECT_EQ(num(gen, "tr_InvKind"), 0);
  EXPECT_EQ(text(gen, "tr_Desc"), QString::fromUtf8("انبار 12 central برگه 2"));
  {
    ModalSteps answers;
    answers.Answer(mrNo);
    EXPECT_EQ(seRaised([&] { f->btn_GenOppClick(nullptr); }), QStringLiteral("<silent>"));
    EXPECT_EQ(answers.Messages, QStringList{u(SInvGenOppOverwrite)});
  }
  EXPECT_EQ(num(gen, "tr_AccKey"), vendor);
  // A second rule for any warehouse of centres "3...": the user picks it.
  rule(3, bank, QVariant(), QStringLiteral("3%"), "centre ((3))");
  {
    ModalSteps answers;
    answers
        .Then([](TCustomForm* form) {
          auto* d = dynamic_cast<TSimpleSelDlg*>(form);
          ASSERT_NE(d, nullptr);
          EXPECT_EQ(d->GetText(), u(SInvGenOppSelCaption));
          EXPECT_EQ(d->GetSelectedValue(), 1) << "the first rule chosen at first";
          d->SelectValue(2);
          d->SetModalResult(mrOk);
        })
        .Answer(mrYes);
    f->btn_GenOppClick(nullptr);
    EXPECT_EQ(answers.Messages, QStringList{u(SInvGenOppOverwrite)});
  }
  ASSERT_EQ(gen->RecordCount(), 1);
  EXPECT_EQ(num(gen, "tr_AccKey"), bank);
  EXPECT_EQ(text(gen, "tr_Desc"), QStringLiteral("centre 3"));
  conn->execute(QStringLiteral("delete from _InvArtDescRules"));
  EXPECT_EQ(seRaised([&] { f->btn_GenOppClick(nullptr); }), u(SInvGenOppNoRule));
  EXPECT_EQ(num(gen, "tr_AccKey"), bank);
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
}

// The automatic dedicated counterparty takes the rules of the goods'
// posting pattern: of two fitting rules the user picks one; over marked
// lines, one question and one choice kept for the lines after; a line no
// rule fits says so.
TEST_P(SheetLines, DedicatedCounterpartiesComeFromThePatternsRules) {
  const int vendor = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 5}, {"acc_name", "vendor"}});
  const int bank = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 6}, {"acc_name", "bank"}});
  const int pat =
      conn->scalar(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
  const auto rule = [&](int order, int acc, int kinds, const char* desc) {
    conn->execute(QStringLiteral("insert into _MatFinPatOppRules (mfpor_MatFinPatKey, mfpor_Order, mfpor_TransKinds, "
                                 "mfpor_AccKey, mfpor_TransDesc) values (?, ?, ?, ?, ?)"),
                  {DbValue(pat), DbValue(order), DbValue(kinds), DbValue(acc), DbValue(QString::fromUtf8(desc))});
  };
  // Every receipt kind (the items of kinds 0 to 5).
  rule(1, vendor, 0x3f, "خريد ((9))");
  rule(2, bank, 0x3f, "bank ((13))");
  const int t0 = goodsLine(s4, 1, 0), t1 = goodsLine(s4, 2, 1), t2 = goodsLine(s4, 3, 2);
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
  f->ToggleEditMode();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_EQ(lines->RecordCount(), 3);
  const auto pick = [](int value, bool keep, bool wantEnabled) {
    return [=](TCustomForm* form) {
      auto* d = dynamic_cast<TDedOppSelDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->GetText(), u(SInvDedOppSelCaption));
      EXPECT_EQ(d->lb_Select->Items()->Count(), 2);
      EXPECT_EQ(d->cb_ReuseDedOpp->Enabled(), wantEnabled);
      d->cb_ReuseDedOpp->SetChecked(keep);
      d->SelectValue(value);
      d->SetModalResult(mrOk);
    };
  };
  // The current line alone: the first rule.
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), t0, {}));
  {
    ModalSteps answers;
    answers.Then(pick(1, false, false));
    f->btn_DedOppClick(nullptr);
  }
  EXPECT_EQ(num(lines, "itr_OppKind"), 2);
  ASSERT_EQ(f->DedOppTransCDS()->RecordCount(), 1);
  EXPECT_EQ(num(f->DedOppTransCDS(), "tr_AccKey"), vendor);
  EXPECT_EQ(text(f->DedOppTransCDS(), "tr_Desc"), QString::fromUtf8("خريد bolt"));
  // Three marked lines: one question, one choice of the second rule kept.
  TZfdDBGrid* grid = f->GetDetGrid();
  for (lines->First(); !lines->Eof(); lines->Next())
    grid->SelectedRows()->Select(lines->GetBookmark(), true);
  {
    ModalSteps answers;
    // Over marks a line's row is overwritten without asking.
    answers.Answer(mrYes).Then(pick(2, true, true));
    f->btn_DedOppClick(nullptr);
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0],
              QString::fromUtf8("تاييد تعيين خودكار طرف حساب اختصاصي در %1 سطر علامتگذاري شده.").arg(3));
  }
  for (int trans : {t0, t1, t2}) {
    ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
    ASSERT_EQ(f->DedOppTransCDS()->RecordCount(), 1) << trans;
    EXPECT_EQ(num(f->DedOppTransCDS(), "tr_AccKey"), bank) << trans;
    EXPECT_EQ(text(f->DedOppTransCDS(), "tr_Desc"), QStringLiteral("bank 1")) << trans;
  }
  f->ClearLineMarks();
  // No rule for issues.
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), t0, {}));
  lines->Edit();
  lines->FieldByName(QStringLiteral("itr_TransKind"))->SetAsInteger(7);
  EXPECT_EQ(seRaised([&] { f->AutoDedOpp(true); }), u(SInvDedOppNoRule));
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
}

// A counterparty row takes its account by the typed code, as voucher lines
// do: the vouchers' own handlers serve the sheet's rows.
TEST_P(SheetLines, ACounterpartyRowTakesItsAccountByItsCode) {
  TBaseInvArtCDSFrame* f = editS2();
  TClientDataSet* free = f->FreeOppTransesCDS();
  ASSERT_NE(free, nullptr);
  TField* code = free->FindField(QStringLiteral("tr_AccCode"));
  ASSERT_NE(code, nullptr);
  free->Append();
  code->SetAsString(QStringLiteral("3"));
  EXPECT_EQ(num(free, "tr_AccKey"), acc);
  if (free->FindField(QStringLiteral("tr_AccName"))) {
    EXPECT_EQ(text(free, "tr_AccName"), QStringLiteral("stock"));
  }
  ModalSteps answers;
  answers.Answer(mrYes);
  free->Cancel();
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
}

// A return names the line it returns: that line's dedicated counterparty
// is offered first ("برگشت " before its description); a rule that copies
// the last similar line finds none and says so.
TEST_P(SheetLines, AReturnOffersTheCounterpartyOfTheLineItReturns) {
  const int vendor = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 5}, {"acc_name", "vendor"}});
  key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OppTransKey, "
      "tr_Desc) values (?, 0, ?, 0, 0, 2, 2, ?, 'to vendor') returning tr_Key",
      {DbValue(artOf(s2)), DbValue(vendor), DbValue(line2a)});
  const int pat =
      conn->scalar(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
  conn->execute(QStringLiteral("insert into _MatFinPatOppRules (mfpor_MatFinPatKey, mfpor_Order, mfpor_TransKinds, "
                               "mfpor_UseLastTrans) values (?, 1, ?, 1)"),
                {DbValue(pat), DbValue(0x3fffffff)});
  const int returned =
      conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(line2a)}).toInt();
  const int ret = goodsLine(s4, 1, 12, returned);
  conn->execute(QStringLiteral("update _InvTranses set itr_PriceRefKey = ? where itr_TransKey = ?"),
                {DbValue(returned), DbValue(ret)});
  struct TCase {
    int Pick;  // 0 the reference, 1 the rule
    QString Refusal;
  } cases[] = {{0, QString()}, {1, u(SInvDedOppNoLastLine)}};
  for (const TCase& c : cases) {
    TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
    f->ToggleEditMode();
    TOrvaCDS* lines = f->InHandTransesCDS();
    ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), ret, {}));
    {
      ModalSteps answers;
      answers.Then([&](TCustomForm* form) {
        auto* d = dynamic_cast<TDedOppSelDlg*>(form);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->lb_Select->Items()->Count(), 2);
        EXPECT_TRUE(d->lb_Select->Items()->Strings(0).startsWith(u("مرجع - حساب: ")));
        EXPECT_TRUE(d->lb_Select->Items()->Strings(0).contains(QStringLiteral("vendor")));
        EXPECT_EQ(d->lb_Select->Items()->Strings(1), u(SInvDedOppSelLast));
        EXPECT_EQ(d->GetSelectedValue(), 0) << "the reference first";
        d->SelectValue(c.Pick);
        d->SetModalResult(mrOk);
      });
      EXPECT_EQ(seRaised([&] { f->AutoDedOpp(true); }), c.Refusal) << c.Pick;
    }
    if (c.Refusal.isEmpty()) {
      ASSERT_EQ(f->DedOppTransCDS()->RecordCount(), 1);
      EXPECT_EQ(num(f->DedOppTransCDS(), "tr_AccKey"), vendor);
      EXPECT_EQ(text(f->DedOppTransCDS(), "tr_Desc"), u("برگشت to vendor"));
    } else {
      EXPECT_EQ(f->DedOppTransCDS()->RecordCount(), 0);
    }
    f->CancelUpdates(true);
    f->ToggleEditMode();
    f->Free();
  }
}

// The reference line's counterparty comes over to the current line: at
// once onto an empty dedicated line, after the replace question onto one
// with an account (No keeps it), after the make-dedicated question onto a
// general one; "تعديل " for an adjustment; a free reference gives none.
TEST_P(SheetLines, TheReferenceLinesCounterpartyComesOverAfterTheQuestions) {
  const int vendor = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 5}, {"acc_name", "vendor"}});
  key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OppTransKey, "
      "tr_Desc) values (?, 0, ?, 0, 0, 2, 2, ?, 'to vendor') returning tr_Key",
      {DbValue(artOf(s2)), DbValue(vendor), DbValue(line2a)});
  const int returned =
      conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(line2a)}).toInt();
  const int ret = goodsLine(s4, 1, 12, returned);
  conn->execute(QStringLiteral("update _InvTranses set itr_PriceRefKey = ? where itr_TransKey = ?"),
                {DbValue(returned), DbValue(ret)});
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
  f->ToggleEditMode();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), ret, {}));
  const auto run = [&](bool adjustment, TModalResult answer) {
    ModalSteps steps;
    if (answer != mrNone)
      steps.Answer(answer);
    EXPECT_EQ(seRaised([&] { TRefDedOppMngr::Run(f, returned, adjustment); }), QString());
    return steps.Messages;
  };
  EXPECT_EQ(run(false, mrNone), QStringList());
  EXPECT_EQ(num(f->DedOppTransCDS(), "tr_AccKey"), vendor);
  EXPECT_EQ(text(f->DedOppTransCDS(), "tr_Desc"), u("برگشت to vendor"));
  // Another account on it: No keeps it, Yes replaces it.
  f->DedOppTransCDS()->Edit();
  f->DedOppTransCDS()->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(acc);
  f->DedOppTransCDS()->Post();
  EXPECT_EQ(run(true, mrNo), QStringList{u(SRefDedOppReplace)});
  EXPECT_EQ(num(f->DedOppTransCDS(), "tr_AccKey"), acc);
  EXPECT_EQ(run(true, mrYes), QStringList{u(SRefDedOppReplace)});
  EXPECT_EQ(num(f->DedOppTransCDS(), "tr_AccKey"), vendor);
  EXPECT_EQ(text(f->DedOppTransCDS(), "tr_Desc"), u("تعديل to vendor"));
  // A general counterparty line (its dedicated line dropped) becomes
  // dedicated on Yes.
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    lines->Edit();
    lines->FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(1);
    lines->Post();
  }
  EXPECT_EQ(f->DedOppTransCDS()->RecordCount(), 0);
  EXPECT_EQ(run(false, mrYes), QStringList{u(SRefDedOppMakeDedicated)});
  EXPECT_EQ(num(lines, "itr_OppKind"), 2);
  EXPECT_EQ(num(f->DedOppTransCDS(), "tr_AccKey"), vendor);
  // A free reference has no counterparty to give.
  conn->execute(QStringLiteral("update _InvTranses set itr_OppKind = 0 where itr_Key = ?"), {DbValue(returned)});
  TRefDedOppMngr m(f);
  int got = 0, dets[5] = {};
  QString desc;
  EXPECT_FALSE(m.GetRefOppForLine(returned, false, got, dets, desc));
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
}

// A rule group's descriptions for the current line (none for the counter
// side without a transfer editor, none for a kind without a group), and
// the sales documents' line description from the issues' first rule (empty
// without one).
TEST_P(SheetLines, RuleGroupsAndSalesLinesTakeTheirDescriptions) {
  conn->execute(QStringLiteral("delete from _InvTransDescRules"));
  TSRevInvDescMngr sales;
  EXPECT_EQ(sales.GetTransDesc(7, 6, QStringLiteral("SN1"), QStringLiteral("red"), Currency(3), 0, mat, 0, center, st12,
                               EncodeDate(2024, 3, 1)),
            QString());
  const char* rules[][3] = {{"1", "2", "((31))/((30)) ((9)) ((13)) ((33)) ((34)) ((3))"},
                            {"2", "32768", "deviation ((9)) ((6))"},
                            {"3", "32768", "second ((8))"}};
  for (const auto& r : rules)
    conn->execute(
        QStringLiteral("insert into _InvTransDescRules (itdr_Code, itdr_Name, itdr_TransKinds, itdr_TransDesc) "
                       "values (?, 'r', ?, ?)"),
        {DbValue(QString::fromLatin1(r[0]).toInt()), DbValue(QString::fromLatin1(r[1]).toInt()),
         DbValue(QString::fromUtf8(r[2]))});
  EXPECT_EQ(sales.GetTransDesc(7, 6, QStringLiteral("SN1"), QStringLiteral("red"), Currency(3), 0, mat, 0, center, st12,
                               EncodeDate(2024, 3, 1)),
            QStringLiteral("7/<<0>> bolt 3 red SN1 central"));
  TBaseInvArtCDSFrame* f = editS2();
  ASSERT_TRUE(f->InHandTransesCDS()->Locate(QStringLiteral("tr_Key"), line2a, {}));
  TInvTransDescMngr m(f);
  const struct {
    int Group;
    bool CounterSide;
    QStringList Want;
  } cases[] = {{15, false, {QStringLiteral("deviation bolt "), QStringLiteral("second 0107")}},
               {15, true, {}},
               {1, false, {QStringLiteral("1/2 bolt 1   central")}},
               {0, false, {}}};
  for (const auto& c : cases) {
    TStringList got;
    m.GetGroupDescs(c.Group, got, c.CounterSide);
    QStringList texts;
    for (int i = 0; i < got.Count(); ++i)
      texts << got[i];
    EXPECT_EQ(texts, c.Want) << c.Group << c.CounterSide;
  }
  for (const auto& [kind, group] : std::vector<std::pair<int, int>>{
           {5, 0},  {11, 1},  {17, 2}, {23, 3},  {29, 4},  {35, 5},  {36, -1}, {37, -1}, {39, -1}, {41, 8},
           {42, 9}, {43, 10}, {45, 6}, {46, -1}, {47, -1}, {48, 11}, {49, 12}, {50, 13}, {51, 14}, {52, -1}})
    EXPECT_EQ(TInvTransDescMngr::KindGroup(kind), group) << kind;
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
}

// The deviation and estimated-to-actual lines' description kinds take the
// current line's rule groups 15, 16 and 17; a free line's kind has no
// templates, nor have a transfer's counter-side kinds outside a transfer.
TEST_P(SheetLines, EachLineDescriptionKindTakesItsRuleGroup) {
  onlyDescRules({{1 << 15, "in ((9))"}, {1 << 16, "rate ((9))"}, {1 << 17, "held ((9))"}});
  TBaseInvArtCDSFrame* f = editS2();
  ASSERT_TRUE(f->InHandTransesCDS()->Locate(QStringLiteral("tr_Key"), line2a, {}));
  const std::pair<int, QStringList> cases[] = {{1, {}},
                                               {4, {QStringLiteral("in bolt")}},
                                               {5, {QStringLiteral("rate bolt")}},
                                               {6, {QStringLiteral("held bolt")}},
                                               {7, {}},
                                               {8, {}},
                                               {9, {}}};
  for (const auto& [type, want] : cases)
    EXPECT_EQ(descTemplates(f, type), want) << type;
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
}

// A description's button offers the templates of its kind filled from the
// sheet or the line: the general counterparty's rule, the line kind's
// description rule (also the line's default description).
TEST_P(SheetLines, TheDescriptionButtonOffersTheTemplatesOfItsKind) {
  conn->execute(QStringLiteral("insert into _InvArtDescRules (iadr_Code, iadr_Name, iadr_InvArtClass, iadr_AccKey, "
                               "iadr_TransDesc) values (1, 'r', 1, ?, ?)"),
                {DbValue(acc), DbValue(QString::fromUtf8("انبار ((1))"))});
  // In place of the shipped description rules, one for receipts.
  conn->execute(QStringLiteral("delete from _InvTransDescRules"));
  conn->execute(QStringLiteral("insert into _InvTransDescRules (itdr_Code, itdr_Name, itdr_TransKinds, itdr_TransDesc) "
                               "values (1, 'receipts', 1, ?)"),
                {DbValue(QString::fromUtf8("رسيد ((9)) ((13))"))});
  TBaseInvArtCDSFrame* f = editS2();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), line2a, {}));  // kind 2: a receipt
  EXPECT_EQ(f->GetDefaultLineDesc(), QString::fromUtf8("رسيد bolt 1"));
  f->btn_GenOpp->Click();
  struct TCase {
    TClientDataSet* Ds;
    TDataSetDef* Def;
    QString Want;
  } cases[] = {{f->GenOppTransCDS(), f->GenOppTransDSD, QString::fromUtf8("انبار 12")},
               {lines, f->DetDSD, QString::fromUtf8("رسيد bolt 1")}};
  for (const TCase& c : cases) {
    ASSERT_NE(c.Def, nullptr);
    TField* desc = c.Ds->FieldByName(QStringLiteral("tr_Desc"));
    TDDField* fd = c.Def->FindField(QStringLiteral("tr_Desc"));
    ASSERT_TRUE(fd && fd->OnEditBtnClick.Assigned());
    ModalSteps answers;
    answers.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvStdDescDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->GetText(), u(SInvStdDescCaption));
      EXPECT_EQ(d->lbl_StdDesc->Caption(), u(SInvStdDescListCaption));
      EXPECT_FALSE(d->lb_OtherLinesDesc->Visible());
      // The current description first (none on an empty one), then the
      // rules'.
      const QString current = c.Ds->FieldByName(QStringLiteral("tr_Desc"))->AsString();
      ASSERT_GT(d->lb_StdDesc->Items()->Count(), 0);
      EXPECT_EQ(d->lb_StdDesc->Items()->Strings(0), current.isEmpty() ? c.Want : current);
      EXPECT_EQ(d->lb_StdDesc->Items()->IndexOf(QString()), -1);
      EXPECT_TRUE(d->lb_StdDesc->Items()->IndexOf(c.Want) >= 0) << c.Want.toStdString();
      d->edt_Desc->SetText(c.Want);
      d->SetModalResult(mrOk);
    });
    fd->OnEditBtnClick(desc);
    EXPECT_EQ(desc->AsString(), c.Want);
  }
  ModalSteps answers;
  answers.Answer(mrYes);
  if (lines->State() != TDataSetState::dsBrowse)
    lines->Cancel();
  f->CancelUpdates(true);
  f->ToggleEditMode();
  f->Free();
}

VIVUR_ACC_ROADS(SheetLines);

}  // namespace
