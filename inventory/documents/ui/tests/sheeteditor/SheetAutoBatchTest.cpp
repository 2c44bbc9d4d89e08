// The automatic batch choice of an issue line, reached from the sheet
// editor's menu: the batches that hold the goods in the line's warehouse
// up to the sheet date within the year, in expiry order by the line's
// kind, the amount split over them, one sheet line per batch used, and
// the refusals before the list opens.
#include "inventory/documents/ui/InvAutoBatchCDSFrame.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/FormatSettings.h"

namespace {

class SheetAutoBatch : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat), DbValue(st12)});
    allowCenters();
    conn->execute(QStringLiteral("update _Mats set mat_BatchBased = 1 where mat_Key = ?"), {DbValue(mat)});
    // Ten of each in warehouse 12 by sheet s4 (10 April): B expires in
    // July, A in August, C never, D expired in February.
    bA = batch(1, "2024-08-01 00:00:00.000");
    bB = batch(2, "2024-07-01 00:00:00.000");
    bC = batch(3, nullptr);
    bD = batch(4, "2024-02-01 00:00:00.000");
    for (int b : {bA, bB, bC, bD})
      batchLine(s4, 0, 10, b);
    // Neither another warehouse's stock nor next year's counts.
    conn->execute(QStringLiteral("update _InvTranses set itr_StockKey = ? where itr_TransKey = ?"),
                  {DbValue(st15), DbValue(batchLine(s4, 0, 50, bA))});
    batchLine(s5, 0, 50, bC);
  }
  int batch(int code, const char* expiry) {
    return key(
        "insert into _InvBatches (ib_Code, ib_Date, ib_Name, ib_ExpireDate) values (?, '2024-01-01 "
        "00:00:00.000', 'b', ?) returning ib_Key",
        {DbValue(code), expiry ? DbValue(QString::fromLatin1(expiry)) : DbValue::fromVariant(QVariant())});
  }
  // A stored line of the sheet in the batch; its voucher line's key.
  int batchLine(int sheetKey, int kind, int amount, int b) {
    const int trans = goodsLine(sheetKey, 100 + ++lineNo, kind, 0, Currency(amount));
    conn->execute(QStringLiteral("update _InvTranses set itr_InvBatchKey = ? where itr_TransKey = ?"),
                  {DbValue(b), DbValue(trans)});
    return trans;
  }
  // A new issue sheet of the date with one line of the kind and amount.
  TBaseInvArtCDSFrame* newIssue(TDateTime date, int kind, int amount) {
    TBaseInvArtCDSFrame* f = newSheetWithLine(date, kind, amount);
    if (!f)
      return nullptr;
    TOrvaCDS* lines = f->InHandTransesCDS();
    if (kind >= 12 && kind <= 17) {
      // A return of this period names the receipt it returns.
      const int ref =
          conn->scalar(QStringLiteral("select min(itr_Key) from _InvTranses where itr_TransKind = 0")).toInt();
      for (const char* name : {"itr_PriceRefKey", "itr_DiffRefKey"})
        SheetWriteField(lines->FieldByName(QString::fromLatin1(name)), ref);
    }
    lines->Post();
    return f;
  }
  // The list's rows as "code:remainder:proposal".
  static QStringList rowsOf(TInvAutoBatchCDSFrame* list) {
    QStringList rows;
    TDataSet* ds = list->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      rows << QStringLiteral("%1:%2:%3")
                  .arg(SheetFieldInt(ds, "ib_Code"))
                  .arg(ds->FieldByName(QStringLiteral("ib_Rem"))->AsCurrency().toString())
                  .arg(ds->FieldByName(QStringLiteral("ib_Amount"))->AsCurrency().toString());
    return rows;
  }
  static void onList(ModalSteps& steps, std::function<void(TInvAutoBatchCDSFrame*)> act) {
    onModalFrame<TInvAutoBatchCDSFrame>(steps, std::move(act));
  }
  // The sheet's lines as "batch code:amount", in line order.
  static QStringList linesOf(TBaseInvArtCDSFrame* f, const std::map<int, int>& codes) {
    QStringList got;
    TOrvaCDS* lines = f->InHandTransesCDS();
    for (lines->First(); !lines->Eof(); lines->Next()) {
      const auto it = codes.find(SheetFieldInt(lines, "itr_InvBatchKey"));
      got << QStringLiteral("%1:%2")
                 .arg(it == codes.end() ? 0 : it->second)
                 .arg(lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency().toString());
    }
    return got;
  }
  int bA = 0, bB = 0, bC = 0, bD = 0, lineNo = 0;
};

// An issue of 25 on 1 June is split 10, 10, 5 over the batches still good
// on that day (July's, then August's) and the undated one; the expired
// batch comes last and takes nothing. Saved, the sheet reads back with
// the three lines.
TEST_P(SheetAutoBatch, AnIssueIsSplitOverTheBatchesInExpiryOrderAndSavedAsThreeLines) {
  TBaseInvArtCDSFrame* f = newIssue(EncodeDate(2024, 6, 1), 6, 25);
  ASSERT_NE(f, nullptr);
  QStringList rows;
  {
    ModalSteps steps;
    onList(steps, [&](TInvAutoBatchCDSFrame* list) {
      rows = rowsOf(list);
      EXPECT_TRUE(list->DynCDS->FieldByName(QStringLiteral("ib_Rem"))->ReadOnly);
      EXPECT_FALSE(list->DynCDS->FieldByName(QStringLiteral("ib_Amount"))->ReadOnly);
      EXPECT_EQ(seRaised([&] { list->DynCDS->Append(); }), QStringLiteral("<silent>")) << "no rows are added";
      list->btn_OkClick(nullptr);
    });
    ASSERT_TRUE(f->mi_AutoBatch->Visible());
    ASSERT_EQ(seRaised([&] { f->mi_AutoBatch->Click(); }), QString());
  }
  EXPECT_EQ(rows, QStringList({"2:10:10", "1:10:10", "3:10:5", "4:10:0"}));
  const std::map<int, int> codes{{bA, 1}, {bB, 2}, {bC, 3}, {bD, 4}};
  EXPECT_EQ(linesOf(f, codes), QStringList({"2:10", "1:10", "3:5"}));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    ASSERT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()); }), QString());
  }
  const int art = artOf(sheetKeyOf(f));
  auto cur = conn->query(QStringLiteral("select ib_Code, itr_Amount / 10000 from _InvTranses inner join _InvBatches on "
                                        "ib_Key = itr_InvBatchKey where itr_ArtKey = ? order by itr_Order"),
                         {DbValue(art)});
  QStringList saved;
  while (cur->next())
    saved << QStringLiteral("%1:%2").arg(cur->value(0).toInt()).arg(cur->value(1).toInt());
  EXPECT_EQ(saved, QStringList({"2:10", "1:10", "3:5"}));
}

// The order by kind: for an issue, batches good on the sheet date, then
// undated, then expired; for an earlier period's return and a count
// shortage, dated batches by expiry and the undated one last. A line
// amount above all remainders takes every remainder; none proposes
// nothing, and OK then changes nothing.
TEST_P(SheetAutoBatch, TheOrderFollowsTheKindAndTheProposalsTheLineAmount) {
  struct TCase {
    int Kind, Amount;
    QStringList Want;
  } cases[] = {
      {6, 45, {"2:10:10", "1:10:10", "3:10:10", "4:10:10"}},
      {24, 15, {"4:10:10", "2:10:5", "1:10:0", "3:10:0"}},
      {6, 0, {"2:10:0", "1:10:0", "3:10:0", "4:10:0"}},
  };
  plain = kind(902, false);
  conn->execute(QStringLiteral("update _InvArtKinds set iak_TransKinds = ? where iak_Key = ?"),
                {DbValue((1 << 0) | (1 << 12)), DbValue(plain)});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    TBaseInvArtCDSFrame* f = newIssue(EncodeDate(2024, 6, 1), c.Kind, c.Amount);
    ASSERT_NE(f, nullptr);
    QStringList rows;
    ModalSteps steps;
    onList(steps, [&](TInvAutoBatchCDSFrame* list) {
      rows = rowsOf(list);
      if (c.Amount == 0)
        list->btn_OkClick(nullptr);
    });
    if (c.Amount == 0)
      steps.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { f->ShowAutoBatch(); }), QString());
    EXPECT_EQ(rows, c.Want);
    if (c.Amount == 0) {
      EXPECT_EQ(steps.Messages, QStringList({QString::fromUtf8(SAutoBatchNothingSet)}));
    }
    EXPECT_EQ(f->InHandTransesCDS()->RecordCount(), 1) << "the sheet keeps its one line";
    f->EnterViewMode();
  }
}

// The remainders run up to the sheet date inclusive, whatever text form
// the client gives dates: a batch received on the sheet date counts, one
// received the day after does not.
TEST_P(SheetAutoBatch, TheSheetDateBoundsTheRemaindersUnderEveryDateForm) {
  const int late = batch(5, nullptr), sameDay = batch(6, nullptr);
  const int day = sheet(plain, EncodeDate(2024, 3, 20), 1, st12, 3, 1);
  const int next = sheet(plain, EncodeDate(2024, 3, 21), 1, st12, 3, 2);
  batchLine(day, 0, 4, sameDay);
  batchLine(next, 0, 4, late);
  const TFormatSettings kept = FormatSettings();
  Finally restore{[kept] { FormatSettings() = kept; }};
  for (const char* form : {"", "mm/dd/yy", "dd.mm.yyyy"}) {
    SCOPED_TRACE(form);
    if (*form) {
      FormatSettings().ShortDateFormat = QString::fromLatin1(form);
      FormatSettings().DateSeparator = QLatin1Char(form[2] == '.' ? '.' : '-');
    }
    TBaseInvArtCDSFrame* f = newIssue(EncodeDate(2024, 3, 20), 6, 1);
    ASSERT_NE(f, nullptr);
    QStringList rows;
    ModalSteps steps;
    onList(steps, [&](TInvAutoBatchCDSFrame* list) { rows = rowsOf(list); });
    EXPECT_EQ(seRaised([&] { f->ShowAutoBatch(); }), QString());
    // Only batch 6 of the sheet's day: s4's stock comes in April.
    EXPECT_EQ(rows, QStringList({"6:4:1"}));
    f->EnterViewMode();
  }
}

// The refusals before the list opens, each leaving the sheet as it was
// (the cases arrange the data one after the other).
TEST_P(SheetAutoBatch, TheChoiceIsRefusedWhereItCannotApply) {
  struct TCase {
    const char* Name;
    std::function<void()> Arrange;
    int Kind;
    QString Want;
  } cases[] = {
      {"an issue of another kind", [] {}, 8, QString()},
      {"a return of this period", [] {}, 12, QString::fromUtf8(SAutoBatchWrongKind)},
      {"specific identification",
       [this] { conn->execute(QStringLiteral("update _MatFinPats set mfp_PriceMethod = 4")); }, 6,
       QString::fromUtf8(SAutoBatchSpDet)},
      {"nothing left",
       [this] {
         conn->execute(QStringLiteral("update _MatFinPats set mfp_PriceMethod = 3"));
         conn->execute(QStringLiteral("delete from _InvTranses where itr_InvBatchKey is not null"));
       },
       6, QString::fromUtf8(SAutoBatchNoBatch)},
      {"goods without batches", [this] { conn->execute(QStringLiteral("update _Mats set mat_BatchBased = 0")); }, 6,
       QString::fromUtf8(SAutoBatchNotBatchBased)},
  };
  // Issues 6 and 8 and the returns of receipts of this period (12..17).
  conn->execute(QStringLiteral("update _InvArtKinds set iak_TransKinds = ? where iak_Key = ?"),
                {DbValue(5 | (0x3F << 6)), DbValue(plain)});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Arrange();
    TBaseInvArtCDSFrame* f = newIssue(EncodeDate(2024, 6, 1), c.Kind, 3);
    ASSERT_NE(f, nullptr);
    if (c.Want.isEmpty()) {
      // Kind 8 is an issue as well: the list opens.
      ModalSteps steps;
      onList(steps, [](TInvAutoBatchCDSFrame*) {});
      EXPECT_EQ(seRaised([&] { f->ShowAutoBatch(); }), QString());
    } else {
      EXPECT_EQ(seRaised([&] { f->ShowAutoBatch(); }), c.Want);
    }
    EXPECT_EQ(f->InHandTransesCDS()->RecordCount(), 1);
    f->EnterViewMode();
  }
  EXPECT_FALSE(InvKindTakesAutoBatch(0));
  EXPECT_FALSE(InvKindTakesAutoBatch(30));
  EXPECT_TRUE(InvKindTakesAutoBatch(38));
  EXPECT_TRUE(InvKindTakesAutoBatch(45));
}

VIVUR_ACC_ROADS(SheetAutoBatch);

}  // namespace
