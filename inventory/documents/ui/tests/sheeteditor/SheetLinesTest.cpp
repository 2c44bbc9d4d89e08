// The sheet editor's line commands reached from the keyboard: a line
// repeated from the one before it (its columns and nested rows, never its
// keys or order, a computed price left behind), a line appended at the
// end, search and replace in the descriptions; the key columns a user
// without the goods-amount right cannot type; the centre side of a line.
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/documents/ui/InvArtCopier.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/ReplaceDlg.h"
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
    const int pat =
        conn->scalar(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
    conn->execute(
        QStringLiteral("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind) values (?, ?, 0)"),
        {DbValue(pat), DbValue(acc)});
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
    EXPECT_TRUE(answers.Messages[0].contains(u(SInvLineFreeOppKinds)));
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
      if (TField* field = f->InHandTransesCDS()->FindField(QString::fromLatin1(name)))
        EXPECT_EQ(field->ReadOnly, !right) << name << " right " << right;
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

VIVUR_ACC_ROADS(SheetLines);

}  // namespace
