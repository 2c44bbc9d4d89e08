// Many goods added at once to a temporary receipt from the lines' insert
// menu, on both backends, in process and over vivur-server: the goods of
// the goods-list conditions kept in the warehouse, one pending line each
// 1024 apart after the last line with the common kind, amount, warehouse,
// centre and description; a temporary receipt tests only the warehouse
// relation (neither sellability nor a financial pattern); the dialog
// offers the receipt's twelve kinds and refuses an empty warehouse or
// centre; nothing is stored until the save.
#include "QrtSheetsFixture.h"

#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "inventory/base/ui/MatListCDSFrame.h"
#include "inventory/base/ui/MatListParams.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/AddMultiMatDlg.h"
#include "inventory/documents/ui/InvMMAdder.h"
#include "inventory/documents/ui/tests/MMAdderSteps.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <ostream>

namespace {

const TDateTime kQmDay = EncodeDate(2022, 3, 2);

std::string qmText(const QString& s) { return s.toStdString(); }

class InvQrtMMAdder : public QrtSheetsTest {
 protected:
  void SetUp() override {
    QrtSheetsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("update _InvCenters set ic_Roles = 63"));
    conn->execute(QStringLiteral("update _Stocks set st_IsSellable = 0"));
    conn->execute(QStringLiteral("update _Units set ut_FracCount = 3 where ut_Code = 6"));
    metre = insertKey("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (7, 'metre', 2) returning ut_Num");
    app->RefreshUnits();
    RequireStocksDD().RefreshStocksCache();
    // The store keeps wire 01 itself and group 02's goods through the
    // group; 0301 is kept elsewhere. Nothing can be sold and nothing has a
    // financial pattern.
    group = goods("02", 2, 0);
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(group), DbValue(stock)});
    cable = goods("0201", 0, 1);
    service = goods("0203", 0, 2);
    pipe = goods("0204", 0, 1);
    elsewhere = goods("0301", 0, 1);
    target = sheet(kQmDay, 1, 2);
    line(target, 1024, 10000, "own");
  }
  int goods(const char* code, int cdc, int isService) {
    return insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_CDC, mat_IsService, mat_IsSellable) values (?, ?, ?, "
        "?, ?, 0) returning mat_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code)), DbValue(metre), DbValue(cdc),
         DbValue(isService)});
  }
  std::vector<int> expectedGoods() { return MMRelatedGoods(*conn, stock, "01", "0399"); }
  struct TLine {
    int Order, Kind, Goods, Stock, Center, State;
    Currency Amount;
    QString Desc;
    bool operator==(const TLine& o) const {
      return Order == o.Order && Kind == o.Kind && Goods == o.Goods && Stock == o.Stock && Center == o.Center &&
             State == o.State && Amount == o.Amount && Desc == o.Desc;
    }
  };
  friend std::ostream& operator<<(std::ostream& os, const TLine& l) {
    return os << "{" << l.Order << ", " << l.Kind << ", " << l.Goods << ", " << l.Stock << ", " << l.Center << ", "
              << l.State << ", " << l.Amount.toString().toStdString() << ", " << l.Desc.toStdString() << "}";
  }
  static std::vector<TLine> addedLines(TInvQrtArtCDSFrame* f) {
    std::vector<TLine> all;
    TClientDataSet* lines = f->LinesCDS();
    auto i = [lines](const char* n) { return lines->FieldByName(QString::fromLatin1(n))->AsInteger(); };
    TField* desc = lines->FindField(QStringLiteral("iqtr_Desc"));
    for (lines->First(); !lines->Eof(); lines->Next())
      if (i("iqtr_Order") > 1024)
        all.push_back({i("iqtr_Order"), i("iqtr_TransKind"), i("iqtr_MatKey"), i("iqtr_StockKey"),
                       i("iqtr_InvCenterKey"), i("iqtr_State"),
                       lines->FieldByName(QStringLiteral("iqtr_Amount"))->AsCurrency(),
                       desc ? desc->AsString() : QString()});
    return all;
  }
  std::vector<TLine> storedLines(bool withDesc) {
    auto cur = conn->query(QStringLiteral("select iqtr_Order, iqtr_TransKind, iqtr_MatKey, iqtr_StockKey, "
                                          "iqtr_InvCenterKey, iqtr_State, iqtr_Amount, iqtr_Desc from _InvQrtTranses "
                                          "where iqtr_InvQrtArtKey = ? and iqtr_Order > 1024 order by iqtr_Order"),
                           {DbValue(target)});
    std::vector<TLine> all;
    while (cur->next())
      all.push_back({cur->value(0).toInt(), cur->value(1).toInt(), cur->value(2).toInt(), cur->value(3).toInt(),
                     cur->value(4).toInt(), cur->value(5).toInt(), Currency::fromRaw(cur->value(6).toInt64()),
                     withDesc ? cur->value(7).toString() : QString()});
    return all;
  }
  int metre = 0, group = 0, cable = 0, service = 0, pipe = 0, elsewhere = 0, target = 0;
};

// A sale return of 2.346: the store's goods come once each in code
// order after the typed line, pending, rounded to two decimals, with the
// kind, warehouse, centre and description, though none can be sold and
// none has a financial pattern. Saved, they read back.
TEST_P(InvQrtMMAdder, TheStoresGoodsComeWithTheCommonValues) {
  TInvQrtArtCDSFrame* f = editSheet(target);
  ASSERT_TRUE(f->mi_AddMultiMat->Enabled());
  EXPECT_EQ(qmText(f->mi_AddMultiMat->Caption()), "افزودن يکباره تعدادي کالا");
  {
    ModalSteps steps;
    steps
        .Then([](TCustomForm* form) {
          auto* dlg = dynamic_cast<TAddMultiMatDlg*>(form);
          ASSERT_NE(dlg, nullptr);
          TAddMultiMatInvDefFrame& d = *dlg->InvDefFrame;
          EXPECT_EQ(qmText(d.edt_StockCode->GetText()), "1") << "the header's warehouse";
          EXPECT_EQ(qmText(d.edt_InvCenterCode->GetText()), "1") << "the header's centre";
          MMChoose(form, {"01", "0399", 18, QStringLiteral("1"), QStringLiteral("1"),
                          Currency::fromString(QStringLiteral("2.346")), QStringLiteral("lot 5")});
        })
        .Answer(mrYes);
    EXPECT_EQ(qmText(seRaised([&] { f->mi_AddMultiMat->Click(); })), "");
    ASSERT_EQ(steps.Messages.size(), 1) << "the question only, nothing skipped";
    EXPECT_TRUE(steps.Messages[0].contains(FormatV(u8(SMMAddCount), 3))) << qmText(steps.Messages[0]);
    EXPECT_TRUE(steps.Messages[0].contains(QStringLiteral("شرح: lot 5"))) << qmText(steps.Messages[0]);
  }
  const std::vector<int> want = expectedGoods();
  ASSERT_EQ(want, (std::vector<int>{mat, cable, pipe}));
  const bool hasDesc = f->LinesCDS()->FindField(QStringLiteral("iqtr_Desc")) != nullptr;
  std::vector<TLine> expected;
  for (size_t i = 0; i < want.size(); ++i)
    expected.push_back({2048 + 1024 * int(i), 18, want[i], stock, center, 0,
                        // The wire's unit keeps three decimals, the metre two.
                        Currency::fromString(want[i] == mat ? QStringLiteral("2.346") : QStringLiteral("2.35")),
                        hasDesc ? QStringLiteral("lot 5") : QString()});
  EXPECT_EQ(addedLines(f), expected);
  EXPECT_EQ(
      number(QStringLiteral("select count(*) from _InvQrtTranses where iqtr_InvQrtArtKey = ?"), {DbValue(target)}), 1)
      << "nothing is stored before the save";
  {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  EXPECT_EQ(storedLines(hasDesc), expected);
  f->Free();
}

// Only the warehouse relation is tested: with the goods conditions over
// every warehouse the goods kept elsewhere are counted and reported; a
// sale return tests no sellability and the receipt no financial pattern.
TEST_P(InvQrtMMAdder, OnlyTheWarehouseRelationSkipsGoods) {
  TInvQrtArtCDSFrame* f = editSheet(target);
  TInvMMAdder adder(f, TInvMMAdder::ToInvQrtArt, 0,
                    TInvMMAdderTarget{[f]() -> TDataSet* { return f->LinesCDS(); }, {}});
  adder.MatListParams->IsServiceCond = 1;
  adder.MatListParams->StCode = QStringLiteral("01");
  adder.MatListParams->EndCode = QStringLiteral("0399");
  adder.TransKind = 18;
  adder.StockKey = stock;
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(qmText(seRaised([&] {
                if (adder.Confirm())
                  adder.AddLines();
              })),
              "");
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(qmText(steps.Messages[1]), qmText(FormatV(u8(SMMAddUnrelated), 1)));
  }
  EXPECT_EQ(adder.UnrelatedCount, 1);
  EXPECT_EQ(adder.NotSellableCount, 0);
  EXPECT_EQ(adder.NoFinPatCount, 0);
  std::vector<int> goodsAdded;
  for (const TLine& l : addedLines(f))
    goodsAdded.push_back(l.Goods);
  EXPECT_EQ(goodsAdded, expectedGoods());
  f->CancelUpdates(true);
  f->Free();
}

// The dialog offers the receipt's twelve kinds, without counterparty or
// prices; an empty warehouse or centre keeps it open with its message; a
// cancel adds nothing, and a viewed sheet offers no command.
TEST_P(InvQrtMMAdder, TheDialogOffersTheReceiptsKindsAndRefusesEmptyPlaces) {
  TInvQrtArtCDSFrame* f = editSheet(target);
  struct TCase {
    const char* what;
    QString stock, center;
    QString message;
  };
  const std::vector<TCase> cases = {
      {"no warehouse", QString(), QStringLiteral("1"), u8(SStockNotSet)},
      {"no centre", QStringLiteral("1"), QString(), u8(SICNotSelected)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    ModalSteps steps;
    steps
        .Then([&c](TCustomForm* form) {
          auto* dlg = dynamic_cast<TAddMultiMatDlg*>(form);
          ASSERT_NE(dlg, nullptr);
          TAddMultiMatInvDefFrame& d = *dlg->InvDefFrame;
          EXPECT_EQ(MMOfferedKinds(d), (std::vector<int>{0, 1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23}));
          for (TControl* ctl : {static_cast<TControl*>(d.cb_OppKind), static_cast<TControl*>(d.cb_EstimatedPrice),
                                static_cast<TControl*>(d.cb_UseNormalPrice)})
            EXPECT_FALSE(ctl->Visible());
          MMChoose(form, {"01", "0399", 0, c.stock, c.center, Currency(1), QString()});
        })
        .Answer(mrOk)
        .Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_EQ(qmText(seRaised([&] { f->mi_AddMultiMat->Click(); })), "");
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(qmText(steps.Messages[0]), qmText(c.message));
  }
  EXPECT_TRUE(addedLines(f).empty());
  EXPECT_EQ(f->LinesCDS()->ChangeCount(), 0);
  f->ToggleEditMode();
  ASSERT_FALSE(f->IsEditing());
  EXPECT_FALSE(f->mi_AddMultiMat->Enabled());
  {
    ModalSteps none;
    EXPECT_EQ(qmText(seRaised([&] { f->mi_AddMultiMatClick(nullptr); })), "");
  }
  f->Free();
}

VIVUR_ACC_ROADS(InvQrtMMAdder);

}  // namespace
