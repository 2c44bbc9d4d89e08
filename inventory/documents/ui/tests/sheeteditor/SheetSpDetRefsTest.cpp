// The specific-identification assistant of an issue line, reached from
// the sheet editor's menu: the receipts of the line's goods with what is
// left of them, the line's amount spread over them from the first on, one
// sheet line per receipt used, each naming its receipt; and the refusals
// before the list opens.
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListCDSFrame.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/ui/DBGrids.h"

namespace {

class SheetSpDetRefs : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat), DbValue(st12)});
    allowCenters();
    conn->execute(QStringLiteral("update _MatFinPats set mfp_PriceMethod = 4"));
    // Only the receipts of this test: none of the fixture's own lines.
    conn->execute(QStringLiteral("delete from _InvTranses where itr_DiffRefKey is not null"));
    conn->execute(QStringLiteral("delete from _InvTranses"));
    // Receipts of 4, 3 and 8 on 10 April; one in the other warehouse and
    // one of next year are no candidates.
    for (int amount : {4, 3, 8})
      receipts << lineKeyOf(goodsLine(s4, int(receipts.size()) + 1, 0, 0, Currency(amount)));
    conn->execute(QStringLiteral("update _InvTranses set itr_StockKey = ? where itr_TransKey = ?"),
                  {DbValue(st15), DbValue(goodsLine(s4, 9, 0, 0, Currency(50)))});
    goodsLine(s5, 1, 0, 0, Currency(50));
    // The issue sheet offers receipts (0) and issues (6).
    conn->execute(QStringLiteral("update _InvArtKinds set iak_TransKinds = ? where iak_Key = ?"),
                  {DbValue((1 << 0) | (1 << 6)), DbValue(plain)});
  }
  int lineKeyOf(int trans) {
    return conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(trans)})
        .toInt();
  }
  // A new sheet of 1 June with one line of the kind and amount.
  TBaseInvArtCDSFrame* newIssue(int kind, int amount) {
    TBaseInvArtCDSFrame* f = newSheetWithLine(EncodeDate(2024, 6, 1), kind, amount);
    if (f)
      f->InHandTransesCDS()->Post();
    return f;
  }
  // The list's rows as "remainder:amount to take".
  static QStringList rowsOf(TInvTransListCDSFrame* list) {
    QStringList rows;
    TDataSet* ds = list->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      rows << QStringLiteral("%1:%2")
                  .arg(ds->FieldByName(QStringLiteral("itr_SpDetRemain"))->AsCurrency().toString())
                  .arg(ds->FieldByName(QStringLiteral("itr_SpDetUserAmount"))->AsCurrency().toString());
    return rows;
  }
  static void onList(ModalSteps& steps, std::function<void(TInvTransListCDSFrame*)> act) {
    onModalFrame<TInvTransListCDSFrame>(steps, std::move(act));
  }
  // The sheet's lines as "receipt index:amount" (0 without a reference).
  QStringList linesOf(TBaseInvArtCDSFrame* f) const {
    QStringList got;
    TOrvaCDS* lines = f->InHandTransesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      got << QStringLiteral("%1:%2")
                 .arg(receipts.indexOf(SheetFieldInt(lines, "itr_PriceRefKey")) + 1)
                 .arg(lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency().toString());
    return got;
  }
  QList<int> receipts;
};

// An issue of 10 over receipts of 4, 3 and 8 takes 4, 3 and 3; OK gives
// three lines naming those receipts, saved and read back from the server.
TEST_P(SheetSpDetRefs, TenOverFourThreeEightTakesFourThreeThreeAndSavesThreeLines) {
  TBaseInvArtCDSFrame* f = newIssue(6, 10);
  ASSERT_NE(f, nullptr);
  QStringList rows;
  {
    ModalSteps steps;
    onList(steps, [&](TInvTransListCDSFrame* list) {
      rows = rowsOf(list);
      EXPECT_TRUE(list->DynCDS->FieldByName(QStringLiteral("itr_SpDetRemain"))->ReadOnly);
      EXPECT_FALSE(list->DynCDS->FieldByName(QStringLiteral("itr_SpDetUserAmount"))->ReadOnly);
      EXPECT_EQ(seRaised([&] { list->DynCDS->Append(); }), QStringLiteral("<silent>")) << "no rows are added";
      ASSERT_NE(list->btn_Ok, nullptr);
      EXPECT_FALSE(list->btn_Print->Visible());
      EXPECT_TRUE(list->dbg_List->Options() & (1u << dgEditing)) << "the amounts are typed in the grid";
      EXPECT_EQ(list->GetMstGrid(), list->dbg_List) << "the grid shows the list";
      list->btn_Ok->Click();
    });
    ASSERT_TRUE(f->mi_AutoSpDetPRK->Visible());
    ASSERT_EQ(seRaised([&] { f->mi_AutoSpDetPRK->Click(); }), QString());
  }
  EXPECT_EQ(rows, QStringList({"4:4", "3:3", "8:3"}));
  EXPECT_EQ(linesOf(f), QStringList({"1:4", "2:3", "3:3"}));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    ASSERT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()); }), QString());
  }
  auto cur = conn->query(QStringLiteral("select itr_PriceRefKey, itr_Amount / 10000 from _InvTranses where "
                                        "itr_ArtKey = ? order by itr_Order"),
                         {DbValue(artOf(sheetKeyOf(f)))});
  QStringList saved;
  while (cur->next())
    saved << QStringLiteral("%1:%2").arg(receipts.indexOf(cur->value(0).toInt()) + 1).arg(cur->value(1).toInt());
  EXPECT_EQ(saved, QStringList({"1:4", "2:3", "3:3"}));
}

// The spread never gives a row more than its remainder nor more than is
// still required; what the user changes is what the lines take, and
// nothing taken changes nothing.
TEST_P(SheetSpDetRefs, TheSpreadAndTheUsersAmountsMakeTheLines) {
  struct TCase {
    const char* Name;
    int Amount;
    std::function<void(TInvTransListCDSFrame*)> Change;
    QStringList Rows, Lines, Messages;
  } cases[] = {
      {"two: the first row alone", 2, nullptr, {"4:2", "3:0", "8:0"}, {"1:2"}, {}},
      {"more than all", 20, nullptr, {"4:4", "3:3", "8:8"}, {"1:4", "2:3", "3:8"}, {}},
      {"the user's amounts",
       5,
       [](TInvTransListCDSFrame* list) {
         TDataSet* ds = list->DynCDS.get();
         ds->First();
         ds->Edit();
         ds->FieldByName(QStringLiteral("itr_SpDetUserAmount"))->SetAsCurrency(Currency());
         ds->Post();
         ds->Last();
         ds->Edit();
         ds->FieldByName(QStringLiteral("itr_SpDetUserAmount"))->SetAsCurrency(Currency(2));
         ds->Post();
       },
       {"4:4", "3:1", "8:0"},
       {"2:1", "3:2"},
       {}},
      {"nothing taken",
       3,
       [](TInvTransListCDSFrame* list) {
         TDataSet* ds = list->DynCDS.get();
         ds->First();
         ds->Edit();
         ds->FieldByName(QStringLiteral("itr_SpDetUserAmount"))->SetAsCurrency(Currency());
         ds->Post();
       },
       {"4:3", "3:0", "8:0"},
       {"0:3"},
       {QString::fromUtf8(SSpDetNothingSet)}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBaseInvArtCDSFrame* f = newIssue(6, c.Amount);
    ASSERT_NE(f, nullptr);
    QStringList rows;
    ModalSteps steps;
    onList(steps, [&](TInvTransListCDSFrame* list) {
      rows = rowsOf(list);
      if (c.Change)
        c.Change(list);
      list->btn_Ok->Click();
    });
    if (!c.Messages.isEmpty())
      steps.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { f->mi_AutoSpDetPRKClick(nullptr); }), QString());
    EXPECT_EQ(rows, c.Rows);
    EXPECT_EQ(linesOf(f), c.Lines);
    EXPECT_EQ(steps.Messages, c.Messages);
    f->EnterViewMode();
  }
}

// The refusals before the list opens, each leaving the sheet's one line
// as it was (the cases arrange the data one after the other).
TEST_P(SheetSpDetRefs, TheAssistantIsRefusedWhereItCannotApply) {
  struct TCase {
    const char* Name;
    std::function<void()> Arrange;
    int Kind;
    QString Want;
  } cases[] = {
      {"a receipt", [] {}, 0, QString::fromUtf8(SSpDetWrongKind)},
      {"nothing left", [this] { conn->execute(QStringLiteral("delete from _InvTranses where itr_TransKind = 0")); }, 6,
       QString::fromUtf8(SSpDetNoRemain)},
      {"goods of another method",
       [this] { conn->execute(QStringLiteral("update _MatFinPats set mfp_PriceMethod = 3")); }, 6,
       QString::fromUtf8(SSpDetNotSpDet)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Arrange();
    TBaseInvArtCDSFrame* f = newIssue(c.Kind, 3);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(seRaised([&] { f->mi_AutoSpDetPRKClick(nullptr); }), c.Want);
    EXPECT_EQ(linesOf(f), QStringList({"0:3"}));
    f->EnterViewMode();
  }
}

VIVUR_ACC_ROADS(SheetSpDetRefs);

}  // namespace
