// The goods-request line a temporary-receipt line receives, picked under
// the request field's ellipsis: the picker is handed the line's filter, and
// the chosen request line gives the line its place, goods and what is left
// of it once inventory lines and other open temporary receipts have taken
// their part.
#include "inventory/base/ui/InvPreArtsParams.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/DispatchInvPreDlg.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "inventory/tempreceipts/ui/tests/QrtSheetsFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// Fixture for a receipt line that draws on a goods request. request stores what may be received,
// takes stores receipts that already use part of it, and newSheetWithLine opens an editor with a
// line still being entered, on which the tests pick a request line and read the resulting fields.
class QrtPreLink : public QrtSheetsTest {
 protected:
  void SetUp() override {
    QrtSheetsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    const int kind =
        insertKey("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (7, 'purchase') returning ipak_Key");
    // One request of the user's department and the usual warehouse; the lines made by request all
    // hang under it.
    preArt = insertKey(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_StockKey) values (?, 1, 1, ?, ?, ?) returning ipart_Key",
        {DbValue(kind), DbValue::fromDateTime(EncodeDate(2022, 2, 1)), DbValue(int(kUserDept)), DbValue(stock)});
    // This warehouse is deliberately not paired with the goods in _MatStock; a test adds the pair
    // later to turn a refusal into a success.
    other = insertKey("insert into _Stocks (st_Code, st_Name) values (2, 'yard') returning st_Key");
  }
  // A confirmed request line of the goods for `amount` units, in the given
  // warehouse (none: the request's).
  int request(int kind, int amount, int inStock = 0) {
    // The specification 'red' is there to be recognised when it is copied to the receipt line. An
    // inStock of 0 is stored as null, not as warehouse 0.
    return insertKey(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_StockKey, iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_MatSpec) values (?, ?, 1, ?, ?, ?, ?, "
        "1, ?, 'red') returning iptr_Key",
        {DbValue(preArt), DbValue(kind), DbValue(mat), DbValue(Currency(amount)),
         inStock ? DbValue(inStock) : DbValue(), DbValue(app->GetUserInf().Num), DbValue(app->GetUserInf().Num)});
  }
  // A stored temporary-receipt line taking `amount` of the request line.
  int takes(int preTrans, int amount, int state = 1, int returned = 0) {
    // A separate sheet per call, numbered from 11 up, so that several receipts can draw on one
    // request line without sharing a sheet number.
    const int s = sheet(EncodeDate(2022, 2, 5), 1, ++sheetNo);
    const int user = app->GetUserInf().Num;
    // Inspector and inspection date are filled only for a state above 0; state 0 gives a line
    // nobody has inspected.
    return insertKey(
        "insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_StockKey, "
        "iqtr_InvCenterKey, iqtr_Amount, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_Returned, "
        "iqtr_InvPreTransKey, iqtr_Inserter) values (?, 1, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning iqtr_Key",
        {DbValue(s), DbValue(mat), DbValue(stock), DbValue(center), DbValue(Currency(amount)), DbValue(state),
         state > 0 ? DbValue(user) : DbValue(), state > 0 ? DbValue::fromDateTime(EncodeDate(2022, 2, 5)) : DbValue(),
         DbValue(returned), DbValue(preTrans), DbValue(user)});
  }
  // A new sheet of the warehouse with one line of the goods, kind 1.
  TInvQrtArtCDSFrame* newSheetWithLine() {
    // The line is left unposted, so the tests work on it as a user in the middle of typing would
    // and must cancel it at the end. Returns null if the editor does not open, which callers have
    // to check.
    TInvQrtArtCDSFrame* f = NewInvQrtArt(false, EncodeDate(2022, 3, 1));
    if (!f)
      return nullptr;
    // The header gets its warehouse before the line exists; the picker's filter falls back on it
    // when the line has none.
    f->DynCDS->FieldByName(QStringLiteral("iqart_StockKey"))->SetAsInteger(stock);
    f->DynCDS->FieldByName(QStringLiteral("iqart_InvCenterKey"))->SetAsInteger(center);
    TClientDataSet* lines = f->LinesCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("iqtr_MatKey"))->SetAsInteger(mat);
    lines->FieldByName(QStringLiteral("iqtr_TransKind"))->SetAsInteger(1);
    return f;
  }
  int preArt = 0, other = 0, sheetNo = 10;
};

TEST_P(QrtPreLink, TheButtonPicksWithTheLinesFilterAndAppliesTheChoice) {
  const int r = request(1, 10);
  takes(r, 3);
  // State 2 keeps these 4 out of the sum: 10 less 3 leaves 7, where counting them would leave 3.
  takes(r, 4, 2);     // rejected: takes nothing
  TInvQrtArtCDSFrame* f = newSheetWithLine();
  ASSERT_NE(f, nullptr);
  TClientDataSet* lines = f->LinesCDS();
  struct Seen {
    TInvPreTransParams filter;
    QString typed;
    int calls = 0;
  } seen;
  // Captured by reference, so assigning it later changes what the picker answers; 0 stands for a
  // dialog closed without a choice.
  int answer = 0;
  SetInvPreTransPicker([&](const TInvPreTransParams& filter, const QString& typed, int& key) {
    // The filter is copied because the reference is only good during the call, while the checks
    // come after it.
    seen.filter.Assign(filter);
    seen.typed = typed;
    ++seen.calls;
    key = answer;
    return answer > 0;
  });
  // The picker is global and refers to locals of this test. Declared after them, this guard is
  // destroyed first, and it also runs when an ASSERT leaves the test early.
  struct Unset {
    ~Unset() { SetInvPreTransPicker(nullptr); }
  } unset;
  TField* seriesNum = lines->FieldByName(QStringLiteral("iqtr_InvPreArtSeriesNum"));
  ASSERT_EQ(seRaised([&] { RequireInvQrtArtsDD().iqtr_InvPreArtEditBtnClick(seriesNum); }), QString());
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(SheetFieldInt(lines, "iqtr_InvPreTransKey"), 0) << "nothing chosen";
  const TInvPreTransParams& p = seen.filter;
  EXPECT_TRUE(p.SingleFY);
  EXPECT_EQ(p.FYDate, f->QrtParams().FYStart);
  // Start and end code are the same, which limits the picker to the line's own goods.
  EXPECT_EQ(p.MatStCode, QStringLiteral("01"));
  EXPECT_EQ(p.MatEndCode, QStringLiteral("01"));
  // One bit per kind, so kind 1 alone is the value 2.
  EXPECT_EQ(p.TransKinds, uint64_t(1) << 1) << "narrowed to the line's kind";
  EXPECT_EQ(p.States, 1);
  EXPECT_EQ(p.ConfirmedCtrl, 1);
  EXPECT_TRUE(p.HasRemain);
  EXPECT_TRUE(p.LineIncQrtArts) << "open temporary receipts count";
  EXPECT_FALSE(p.AllStocks);
  EXPECT_EQ(p.Stock, stock) << "the header's warehouse for a line without one";
  EXPECT_FALSE(p.AllDepts);
  EXPECT_EQ(p.Dept, int(kUserDept));
  lines->FieldByName(QStringLiteral("iqtr_TransKind"))->Clear();
  ASSERT_EQ(seRaised([&] { RequireInvQrtArtsDD().iqtr_InvPreArtEditBtnClick(seriesNum); }), QString());
  // Six bits from 0 and six from 18: kinds 0 to 5 and 18 to 23.
  EXPECT_EQ(seen.filter.TransKinds, uint64_t(0x3F) | (uint64_t(0x3F) << 18))
      << "without a kind: the receipts and the returns of issues";

  // The line's kind is still cleared at this point, so the 1 found below must come from the chosen
  // request line. That line has no warehouse of its own, so the one expected is the request's.
  answer = r;
  ASSERT_EQ(seRaised([&] { RequireInvQrtArtsDD().iqtr_InvPreArtEditBtnClick(seriesNum); }), QString());
  EXPECT_EQ(SheetFieldInt(lines, "iqtr_InvPreTransKey"), r);
  EXPECT_EQ(SheetFieldInt(lines, "iqtr_TransKind"), 1);
  EXPECT_EQ(SheetFieldInt(lines, "iqtr_StockKey"), stock);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_Amount"))->AsCurrency(), Currency(7))
      << "10 less the 3 an open temporary receipt holds";
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_MatSpec"))->AsString(), QStringLiteral("red"));
  ModalSteps steps;
  // The answer is queued before the cancel so that a question asked while the line is dropped does
  // not leave the test waiting.
  steps.Answer(mrYes);
  lines->Cancel();
}

// The request line's warehouse replaces the line's; goods the warehouse
// does not keep are refused before any field of the line changes; a gone
// request line says so.
TEST_P(QrtPreLink, TheRequestsWarehouseMustKeepTheGoods) {
  const int elsewhere = request(1, 5, other);
  TInvQrtArtCDSFrame* f = newSheetWithLine();
  ASSERT_NE(f, nullptr);
  TClientDataSet* lines = f->LinesCDS();
  // A value unlike the request's 5, so that a line changed before the refusal would show.
  lines->FieldByName(QStringLiteral("iqtr_Amount"))->SetAsCurrency(Currency(2));
  EXPECT_EQ(seRaised([&] { f->SetInvPreTransKey(elsewhere); }),
            QString::fromUtf8("كالاي مندرج در رخداد درخواست انتخاب شده با انبار موردنظر مرتبط نيست."));
  EXPECT_EQ(SheetFieldInt(lines, "iqtr_InvPreTransKey"), 0);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_Amount"))->AsCurrency(), Currency(2));
  // Adding the pair is the only difference between the refused call and the accepted one.
  conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                {DbValue(mat), DbValue(other)});
  EXPECT_EQ(seRaised([&] { f->SetInvPreTransKey(elsewhere); }), QString());
  EXPECT_EQ(SheetFieldInt(lines, "iqtr_StockKey"), other);
  // Nothing has been received against this request line, so its full 5 replaces the 2 typed
  // earlier.
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_Amount"))->AsCurrency(), Currency(5));
  // A key far beyond the few created here stands in for a request line deleted after it was
  // chosen.
  EXPECT_EQ(seRaised([&] { f->SetInvPreTransKey(elsewhere + 1000); }),
            QString::fromUtf8("رخداد درخواست يافت نشد (يا حذف شده است)."));
  ModalSteps steps;
  steps.Answer(mrYes);
  lines->Cancel();
}

VIVUR_ACC_ROADS(QrtPreLink);

}  // namespace
