// Many goods added at once to a request sheet from the lines' insert menu:
// the goods of the goods-list conditions related to the chosen warehouse,
// else to the sheet's, one line each 1024 apart after the last line, with
// the common kind, amount rounded to each unit, centre and description;
// the line takes no warehouse of its own when none is chosen; a sale
// skips the goods that cannot be sold; a request needs no financial
// pattern. The line rules still judge each line, and nothing is stored
// until the save.
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "inventory/base/ui/MatListCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/AddMultiMatDlg.h"
#include "inventory/documents/ui/InvMMAdder.h"
#include "inventory/documents/ui/tests/MMAdderSteps.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <ostream>
#include <vector>

namespace {

std::string rmText(const QString& s) { return s.toStdString(); }

class RequestMMAdder : public RequestScreens {
 protected:
  void SetUp() override {
    RequestScreens::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    insertSheetPlaces(st12, st15, center);
    conn->execute(QStringLiteral("update _InvCenters set ic_Roles = 63"));
    conn->execute(QStringLiteral("update _Stocks set st_IsSellable = 0"));
    const int piece = unit(7, 0), metre = unit(6, 2), kilo = unit(5, 3);
    app->RefreshUnits();
    RequireStocksDD().RefreshStocksCache();
    // Warehouse 12 keeps the nuts itself and group 02's goods through the
    // group, the cable also by itself (so that the relations reach it
    // twice); warehouse 15 keeps the far goods. None has a financial
    // pattern.
    nut = goods("0108", 0, 1, kilo, true);
    relate(nut, st12);
    group = goods("02", 2, 0, metre, false);
    relate(group, st12);
    cable = goods("0201", 0, 1, metre, false);
    relate(cable, st12);
    pin = goods("0204", 0, 1, piece, true);
    service = goods("0203", 0, 2, metre, true);
    far = goods("0301", 0, 1, metre, true);
    relate(far, st15);
  }
  // A new sheet of warehouse 12 with one typed line (order 1024).
  TInvPreArtCDSFrame* newSheet(int sheetKind = 0) {
    TInvPreArtCDSFrame* f = nullptr;
    {
      ModalSteps steps;
      steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
      f = NewInvPreArt(sheetKind ? sheetKind : kind, EncodeDate(2024, 6, 1), false);
    }
    if (!f)
      return nullptr;
    TDataSet* h = f->DynCDS.get();
    if (h->State() == TDataSetState::dsBrowse)
      h->Edit();
    h->FieldByName(QStringLiteral("ipart_StockKey"))->SetAsInteger(st12);
    h->Post();
    if (sheetKind)
      return f;
    TOrvaCDS* lines = f->TransCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("iptr_MatKey"))->SetAsInteger(mat);
    lines->FieldByName(QStringLiteral("iptr_TransKind"))->SetAsInteger(7);
    lines->FieldByName(QStringLiteral("iptr_Amount"))->SetAsCurrency(Currency(1));
    lines->Post();
    return f;
  }
  struct TLine {
    int Order, Kind, Goods, Stock, Center;
    Currency Amount;
    QString Desc;
    bool operator==(const TLine& o) const {
      return Order == o.Order && Kind == o.Kind && Goods == o.Goods && Stock == o.Stock && Center == o.Center &&
             Amount == o.Amount && Desc == o.Desc;
    }
  };
  friend std::ostream& operator<<(std::ostream& os, const TLine& l) {
    return os << "{" << l.Order << ", " << l.Kind << ", " << l.Goods << ", " << l.Stock << ", " << l.Center << ", "
              << l.Amount.toString().toStdString() << ", " << l.Desc.toStdString() << "}";
  }
  // The lines after the typed one.
  static std::vector<TLine> addedLines(TInvPreArtCDSFrame* f) {
    std::vector<TLine> all;
    TOrvaCDS* lines = f->TransCDS();
    auto i = [lines](const char* n) { return lines->FieldByName(QString::fromLatin1(n))->AsInteger(); };
    TField* desc = lines->FindField(QStringLiteral("iptr_Desc"));
    for (lines->First(); !lines->Eof(); lines->Next())
      if (i("iptr_Order") > 1024)
        all.push_back({i("iptr_Order"), i("iptr_TransKind"), i("iptr_MatKey"), i("iptr_StockKey"),
                       i("iptr_InvCenterKey"), lines->FieldByName(QStringLiteral("iptr_Amount"))->AsCurrency(),
                       desc ? desc->AsString() : QString()});
    return all;
  }
  std::vector<TLine> storedLines(int sheet, bool withDesc) {
    auto cur = conn->query(QStringLiteral("select iptr_Order, iptr_TransKind, iptr_MatKey, iptr_StockKey, "
                                          "iptr_InvCenterKey, iptr_Amount, iptr_Desc from _InvPreTranses where "
                                          "iptr_InvPreArtKey = ? and iptr_Order > 1024 order by iptr_Order"),
                           {DbValue(sheet)});
    std::vector<TLine> all;
    while (cur->next())
      all.push_back({cur->value(0).toInt(), cur->value(1).toInt(), cur->value(2).toInt(), cur->value(3).toInt(),
                     cur->value(4).toInt(), Currency::fromRaw(cur->value(5).toInt64()),
                     withDesc ? cur->value(6).toString() : QString()});
    return all;
  }
  // The command run with the choice, the messages that follow answered in
  // turn (Yes to the question, OK to the report); the messages shown.
  static QStringList runCommand(TInvPreArtCDSFrame* f, const TMMChoice& c, std::string& raised,
                                std::initializer_list<TModalResult> answers) {
    ModalSteps steps;
    steps.Then([c](TCustomForm* form) { MMChoose(form, c); });
    for (TModalResult a : answers)
      steps.Answer(a);
    raised = rmText(rqRaised([&] { f->mi_AddMultiMat->Click(); }));
    return steps.Messages;
  }

  int st12 = 0, st15 = 0, center = 0;
  int nut = 0, group = 0, cable = 0, pin = 0, service = 0, far = 0;
};

// With no warehouse chosen the goods are those kept in the sheet's
// warehouse and the lines take none of their own; a chosen warehouse
// decides both. Each goods item comes once (the cable is reached through
// two relations), in code order, its amount rounded to its unit. Saved,
// the lines read back.
TEST_P(RequestMMAdder, TheGoodsOfTheWarehouseComeOnceEachWithTheCommonValues) {
  struct TCase {
    const char* what;
    QString typedStock;
    int relatedTo, lineStock;
  };
  const std::vector<TCase> cases = {
      {"no warehouse chosen", QString(), st12, 0},
      {"warehouse 15 chosen", QStringLiteral("15"), st15, st15},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TInvPreArtCDSFrame* f = newSheet();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->mi_AddMultiMat->Enabled());
    std::string raised;
    const QStringList messages = runCommand(
        f, {"01", "0399", 7, c.typedStock, QStringLiteral("3"), Currency::fromString(QStringLiteral("1.25")), "batch"},
        raised, {mrYes});
    EXPECT_EQ(raised, "");
    const std::vector<int> want = MMRelatedGoods(*conn, c.relatedTo, "01", "0399");
    ASSERT_FALSE(want.empty());
    ASSERT_EQ(messages.size(), 1) << "the question only, nothing skipped";
    EXPECT_TRUE(messages[0].contains(FormatV(rqFa(SMMAddCount), int(want.size())))) << rmText(messages[0]);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("شرح: batch"))) << rmText(messages[0]);
    EXPECT_FALSE(messages[0].contains(QStringLiteral("نوع طرف حساب"))) << "no counterparty on a request";
    const bool hasDesc = f->TransCDS()->FindField(QStringLiteral("iptr_Desc")) != nullptr;
    std::vector<TLine> expected;
    for (size_t i = 0; i < want.size(); ++i) {
      // Kilos keep three decimals, metres two, pieces none.
      const Currency amount = want[i] == pin ? Currency(1) : Currency::fromString(QStringLiteral("1.25"));
      expected.push_back({2048 + 1024 * int(i), 7, want[i], c.lineStock, center, amount,
                          hasDesc ? QStringLiteral("batch") : QString()});
    }
    EXPECT_EQ(addedLines(f), expected);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses where iptr_MatKey <> ?"), {DbValue(mat)}), 0)
        << "nothing is stored before the save";
    {
      ModalSteps none;
      ASSERT_TRUE(f->ApplyUpdates());
    }
    EXPECT_EQ(storedLines(keyOf(f), hasDesc), expected);
    conn->execute(QStringLiteral("delete from _InvPreTranses where iptr_MatKey <> ?"), {DbValue(mat)});
  }
}

// A sale takes only the goods that can be sold (by themselves or by the
// warehouse) and reports the rest; no goods item has a financial pattern
// and none is refused for it.
TEST_P(RequestMMAdder, ASaleSkipsTheGoodsThatCannotBeSold) {
  TInvPreArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  std::string raised;
  const QStringList messages =
      runCommand(f, {"02", "0299", 6, QString(), QStringLiteral("3"), Currency(2), QString()}, raised, {mrYes, mrOk});
  EXPECT_EQ(raised, "");
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(rmText(messages[1]), rmText(FormatV(rqFa(SMMAddNotSellable), 1)));
  std::vector<int> goodsAdded;
  for (const TLine& l : addedLines(f))
    goodsAdded.push_back(l.Goods);
  EXPECT_EQ(goodsAdded, (std::vector<int>{pin}));
}

// The dialog of a request offers the sheet kind's kinds without the
// current-period returns and shows no counterparty or price controls; the
// header's warehouse is the one offered. Refused before anything is
// appended: no goods in the conditions, a sheet kind with nothing but
// returns; a viewed sheet offers no command.
TEST_P(RequestMMAdder, TheDialogAndTheRefusals) {
  TInvPreArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* dlg = dynamic_cast<TAddMultiMatDlg*>(form);
      ASSERT_NE(dlg, nullptr);
      TAddMultiMatInvDefFrame& d = *dlg->InvDefFrame;
      EXPECT_EQ(MMOfferedKinds(d), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
      EXPECT_EQ(d.ChosenKind(), 6) << "the sheet kind's default";
      EXPECT_EQ(rmText(d.edt_StockCode->GetText()), "12");
      for (TControl* c : {static_cast<TControl*>(d.cb_OppKind), static_cast<TControl*>(d.cb_EstimatedPrice),
                          static_cast<TControl*>(d.cb_UseNormalPrice)})
        EXPECT_FALSE(c->Visible());
      form->SetModalResult(mrCancel);
    });
    quint16 key = 'I';
    f->FrameKeyDown(key, TShiftState((1u << ssCtrl) | (1u << ssAlt)));
    EXPECT_EQ(key, 0);
    EXPECT_EQ(steps.Messages.size(), 0);
  }
  {
    std::string raised;
    const QStringList messages =
        runCommand(f, {"09", "0999", 7, QString(), QString(), Currency(1), QString()}, raised, {});
    EXPECT_EQ(raised, rmText(rqFa(SMMAddNoGoods)));
    EXPECT_TRUE(messages.isEmpty());
  }
  EXPECT_TRUE(addedLines(f).empty());
  {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  f->EnterViewMode();
  EXPECT_FALSE(f->mi_AddMultiMat->Enabled());
  {
    ModalSteps none;
    EXPECT_EQ(rmText(rqRaised([&] { f->mi_AddMultiMat->Click(); })), "");
  }
  const int returnsOnly = insertKey(
      "insert into _InvPreArtKinds (ipak_Code, ipak_Name, ipak_TransKinds, ipak_DefaultTransKind) values (9, "
      "'returns', 16773120, 12) returning ipak_Key");
  TInvPreArtCDSFrame* g = newSheet(returnsOnly);
  ASSERT_NE(g, nullptr);
  ModalSteps none;
  EXPECT_EQ(rmText(rqRaised([&] { g->mi_AddMultiMat->Click(); })), rmText(rqFa(SAddMultiMatNoKinds)));
  EXPECT_EQ(g->TransCDS()->RecordCount(), 0);
}

// A line the request's rules refuse (confirmed at an amount that rounds
// to 0 pieces) asks whether to go on: a No stops, keeping the lines
// already added.
TEST_P(RequestMMAdder, ARefusedLineAsksWhetherToGoOn) {
  TInvPreArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  f->TransCDS()->Last();
  if (!f->TransCDS()->FieldByName(QStringLiteral("iptr_Confirmed"))->AsBoolean())
    GTEST_SKIP() << "new lines are confirmed only with the confirming facility";
  ModalSteps steps;
  steps
      .Then([](TCustomForm* form) {
        MMChoose(form, {"02", "0299", 7, QString(), QStringLiteral("3"), Currency::fromString(QStringLiteral("0.4")),
                        QString()});
      })
      .Answer(mrYes)
      .Answer(mrNo);
  EXPECT_EQ(rmText(rqRaised([&] { f->mi_AddMultiMat->Click(); })), "<silent>");
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_TRUE(steps.Messages[1].contains(rqFa(SInvPreLineConfirmedZero))) << rmText(steps.Messages[1]);
  std::vector<int> goodsAdded;
  for (const TLine& l : addedLines(f))
    goodsAdded.push_back(l.Goods);
  EXPECT_EQ(goodsAdded, (std::vector<int>{cable})) << "the cable came before the pin";
  EXPECT_EQ(f->TransCDS()->State(), TDataSetState::dsBrowse);
}

VIVUR_ACC_ROADS(RequestMMAdder);

}  // namespace
