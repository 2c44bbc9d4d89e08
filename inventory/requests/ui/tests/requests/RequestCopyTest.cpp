// A request sheet filled from the lines' insert menu: another request
// sheet copied with its header texts, a goods set called up with its
// amounts times the number of sets rounded to each unit's decimals, the
// skipped goods reported, the question on a refused line, the refusals
// before anything is appended, and nothing stored until the save.
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/requests/ui/InvPreArtCopiers.h"
#include "inventory/requests/ui/tests/RequestFixture.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <ostream>

namespace {

std::string rcText(const QString& s) { return s.toStdString(); }

// The sheet the picker hands back, as a user would choose it.
struct TPicked {
  int Key = 0, Series = 0, Num = 0;
  TDateTime Date = 0;
  QString Desc;
} gPicked;

bool rcPick(TInvPreArtSelectParams& p) {
  if (gPicked.Key <= 0)
    return false;
  p.SetCurrent(gPicked.Key, gPicked.Series, gPicked.Num, gPicked.Date, gPicked.Desc);
  return true;
}

class RequestCopy : public RequestScreens {
 protected:
  void SetUp() override {
    RequestScreens::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    savedPick_ = TInvPreArtCopier::SelectSheet;
    TInvPreArtCopier::SelectSheet = rcPick;
    gPicked = TPicked();
    insertSheetPlaces(st12, st15, center);
    conn->execute(QStringLiteral("update _InvCenters set ic_Roles = 63"));
    conn->execute(QStringLiteral("update _Stocks set st_IsSellable = 0"));
    // Units of 0, 2 and 3 decimals.
    const int piece = unit(7, 0), metre = unit(6, 2), kilo = unit(5, 3);
    app->RefreshUnits();
    RequireStocksDD().RefreshStocksCache();
    // Warehouse 12 keeps the nuts itself and the goods of group 02 through
    // the group; the far goods only in warehouse 15.
    nut = goods("0108", 0, 1, kilo, true);
    relate(nut, st12);
    group = goods("02", 2, 0, metre, false);
    relate(group, st12);
    cable = goods("0201", 0, 1, metre, false);
    pin = goods("0204", 0, 1, piece, true);
    service = goods("0203", 0, 2, metre, true);
    far = goods("0301", 0, 1, metre, true);
    relate(far, st15);
    set = insertKey("insert into _MatSets (ms_Order, ms_Name) values (1, 'kit') returning ms_Key");
    setLine(set, nut, 10, "1.2345", "nuts");
    setLine(set, group, 20, "1", "group");
    setLine(set, cable, 30, "0.3333", "cable");
    setLine(set, service, 40, "1", "fitting");
    setLine(set, far, 50, "1", "far");
    setLine(set, pin, 60, "0.4", "pins");
    servicesOnly = insertKey("insert into _MatSets (ms_Order, ms_Name) values (2, 'care') returning ms_Key");
    setLine(servicesOnly, service, 10, "1", "fitting");
  }
  void TearDown() override {
    if (savedPick_)
      TInvPreArtCopier::SelectSheet = savedPick_;
    RequestScreens::TearDown();
  }
  void setLine(int setKey, int goodsKey, int order, const char* amount, const char* desc) {
    conn->execute(QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey, msl_Order, msl_Amount, msl_Desc) "
                                 "values (?, ?, ?, ?, ?)"),
                  {DbValue(setKey), DbValue(goodsKey), DbValue(order),
                   DbValue(Currency::fromString(QString::fromLatin1(amount))), DbValue(QString::fromLatin1(desc))});
  }
  // A request line stored on a sheet.
  void storedLine(int sheet, int order, int transKind, int goodsKey, const char* amount, bool confirmed, int stock,
                  int refNum, const char* desc) {
    conn->execute(
        QStringLiteral("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, "
                       "iptr_Amount, iptr_Inserter, iptr_Confirmed, iptr_Confirmer, iptr_StockKey, iptr_InvCenterKey, "
                       "iptr_RefNum, iptr_Desc, iptr_State, iptr_Reserved) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "0, 0)"),
        {DbValue(sheet), DbValue(transKind), DbValue(order), DbValue(goodsKey),
         DbValue(Currency::fromString(QString::fromLatin1(amount))), DbValue(me), DbValue(confirmed ? 1 : 0),
         confirmed ? DbValue(me) : DbValue::fromVariant(QVariant()),
         stock ? DbValue(stock) : DbValue::fromVariant(QVariant()), DbValue(center),
         refNum ? DbValue(refNum) : DbValue::fromVariant(QVariant()), DbValue(QString::fromLatin1(desc))});
  }
  // A new sheet of warehouse 12 with one typed line (order 1024).
  TInvPreArtCDSFrame* newSheet() {
    TInvPreArtCDSFrame* f = fresh(EncodeDate(2024, 6, 1));
    if (!f)
      return nullptr;
    TDataSet* h = f->DynCDS.get();
    if (h->State() == TDataSetState::dsBrowse)
      h->Edit();
    h->FieldByName(QStringLiteral("ipart_StockKey"))->SetAsInteger(st12);
    h->Post();
    TOrvaCDS* lines = f->TransCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("iptr_MatKey"))->SetAsInteger(mat);
    lines->FieldByName(QStringLiteral("iptr_TransKind"))->SetAsInteger(7);
    lines->FieldByName(QStringLiteral("iptr_Amount"))->SetAsCurrency(Currency(1));
    lines->Post();
    return f;
  }
  struct TLine {
    int Order, Kind, Goods;
    Currency Amount;
    QString Desc;
    bool operator==(const TLine& o) const {
      return Order == o.Order && Kind == o.Kind && Goods == o.Goods && Amount == o.Amount && Desc == o.Desc;
    }
  };
  friend std::ostream& operator<<(std::ostream& os, const TLine& l) {
    return os << "{" << l.Order << ", " << l.Kind << ", " << l.Goods << ", " << l.Amount.toString().toStdString()
              << ", " << l.Desc.toStdString() << "}";
  }
  // The lines the editor's form shows without a description take none.
  static std::vector<TLine> withoutDescs(TInvPreArtCDSFrame* f, std::vector<TLine> lines) {
    if (!f->TransCDS()->FindField(QStringLiteral("iptr_Desc")))
      for (TLine& l : lines)
        l.Desc.clear();
    return lines;
  }
  static std::vector<TLine> linesOf(TInvPreArtCDSFrame* f) {
    std::vector<TLine> all;
    TOrvaCDS* lines = f->TransCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      all.push_back({lines->FieldByName(QStringLiteral("iptr_Order"))->AsInteger(),
                     lines->FieldByName(QStringLiteral("iptr_TransKind"))->AsInteger(),
                     lines->FieldByName(QStringLiteral("iptr_MatKey"))->AsInteger(),
                     lines->FieldByName(QStringLiteral("iptr_Amount"))->AsCurrency(),
                     lines->FindField(QStringLiteral("iptr_Desc"))
                         ? lines->FieldByName(QStringLiteral("iptr_Desc"))->AsString()
                         : QString()});
    return all;
  }
  std::vector<TLine> storedLines(int sheet) {
    auto cur = conn->query(QStringLiteral("select iptr_Order, iptr_TransKind, iptr_MatKey, iptr_Amount, iptr_Desc "
                                          "from _InvPreTranses where iptr_InvPreArtKey = ? order by iptr_Order"),
                           {DbValue(sheet)});
    std::vector<TLine> all;
    while (cur->next())
      all.push_back({cur->value(0).toInt(), cur->value(1).toInt(), cur->value(2).toInt(),
                     Currency::fromRaw(cur->value(3).toInt64()), cur->value(4).toString()});
    return all;
  }
  // The goods-set dialog filled as a user fills it, then OK.
  static void chooseSet(TCustomForm* form, const QString& setName, int kind, const QString& sets) {
    auto* d = dynamic_cast<TInvPreArtMatSetSelectDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(rcText(d->Caption()), rcText(QStringLiteral("فراخواني يک مجموعه کالا")));
    EXPECT_EQ(rcText(d->edt_StockCode->GetText()), "12") << "the header's warehouse";
    for (int i = 0; i < d->cb_Set->Items()->Count(); ++i)
      if (d->cb_Set->Items()->Strings(i).contains(setName))
        d->cb_Set->SetItemIndex(i);
    for (int i = 0; i < d->cmb_TransKind->Items()->Count(); ++i)
      if (LookupKeyOf(d->cmb_TransKind->Items(), i) == kind)
        d->cmb_TransKind->SetItemIndex(i);
    d->edt_SetAmount->SetAsCurrency(Currency::fromString(sets));
    d->edt_InvCenterCode->SetText(QStringLiteral("3"));
    d->edt_Desc->SetText(QStringLiteral("from $"));
    d->SetModalResult(mrOk);
  }

  bool (*savedPick_)(TInvPreArtSelectParams&) = nullptr;
  int st12 = 0, st15 = 0, center = 0;
  int nut = 0, group = 0, cable = 0, pin = 0, service = 0, far = 0, set = 0, servicesOnly = 0;
};

// Two sets of consumption: the related leaf goods come 1024 apart after
// the typed line, each amount times two rounded to its unit's decimals,
// the template's "$" replaced; the far goods are reported, the group and
// the service neither counted nor called up. Saved, the lines read back.
TEST_P(RequestCopy, TwoSetsComeRoundedToTheirUnitsAndTheUnrelatedGoodsAreReported) {
  TInvPreArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->mi_ImportMatSet, nullptr);
  ASSERT_TRUE(f->mi_ImportMatSet->Enabled());
  QStringList shown;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { chooseSet(form, QStringLiteral("kit"), 7, QStringLiteral("2")); });
    steps.Then([&shown](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmIPAMatSetCopyDlg*>(form);
      ASSERT_NE(d, nullptr);
      shown << d->lbl_MatSetName->Caption() << d->lbl_TransCount->Caption() << d->lbl_Desc->Caption()
            << d->lbl_StockName->Caption();
      form->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    EXPECT_EQ(rcText(rqRaised([&] { f->mi_ImportMatSet->Click(); })), "");
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(rcText(steps.Messages[0]), rcText(FormatV(rqFa(SIPAMatSetUnrelated), 1)));
  }
  // The set's leaf goods: nut, cable, far and pin.
  EXPECT_EQ(rcText(shown.join(QLatin1Char('|'))), "kit|4|from $|central");
  const auto amount = [](const char* a) { return Currency::fromString(QString::fromLatin1(a)); };
  const std::vector<TLine> want =
      withoutDescs(f, {
                          {1024, 7, mat, Currency(1), QString()},
                          {2048, 7, nut, amount("2.469"), QStringLiteral("from nuts")},    // 1.2345 x 2, three decimals
                          {3072, 7, cable, amount("0.67"), QStringLiteral("from cable")},  // 0.3333 x 2, two decimals
                          {4096, 7, pin, amount("1"), QStringLiteral("from pins")},        // 0.4 x 2, none
                      });
  EXPECT_EQ(linesOf(f), want);
  TOrvaCDS* lines = f->TransCDS();
  lines->Last();
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_InvCenterKey"))->AsInteger(), center);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iptr_StockKey"))->AsInteger(), st12);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses where iptr_MatKey in (?, ?)"),
                   {DbValue(nut), DbValue(cable)}),
            0)
      << "nothing is stored before the save";
  {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  EXPECT_EQ(storedLines(keyOf(f)), want);
}

// Sale takes only the goods sellable in the warehouse: the cable is
// marked unsellable in an unsellable warehouse and is reported.
TEST_P(RequestCopy, ASaleSetSkipsTheGoodsThatCannotBeSold) {
  TInvPreArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  ModalSteps steps;
  steps.Then([](TCustomForm* form) { chooseSet(form, QStringLiteral("kit"), 6, QStringLiteral("2")); });
  steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
  steps.Answer(mrOk);
  EXPECT_EQ(rcText(rqRaised([&] { f->mi_ImportMatSet->Click(); })), "");
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(rcText(steps.Messages[0]), rcText(FormatV(rqFa(SIPAMatSetUnrelated), 1) + QStringLiteral("\r\r") +
                                              FormatV(rqFa(SIPAMatSetNotSellable), 1)));
  std::vector<int> goodsCalled;
  for (const TLine& l : linesOf(f))
    goodsCalled.push_back(l.Goods);
  EXPECT_EQ(goodsCalled, (std::vector<int>{mat, nut, pin}));
}

// The dialog keeps itself open on a number of sets of 0; a set without
// leaf goods and a copy of the sheet into itself are refused before
// anything is appended; a cancel changes nothing.
TEST_P(RequestCopy, RefusalsComeBeforeAnythingIsAppended) {
  TInvPreArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { chooseSet(form, QStringLiteral("kit"), 7, QStringLiteral("0")); });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_EQ(rcText(rqRaised([&] { f->mi_ImportMatSet->Click(); })), "");
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(rcText(steps.Messages[0]), rcText(rqFa(SMatSetAmountNotSet)));
  }
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { chooseSet(form, QStringLiteral("care"), 7, QStringLiteral("1")); });
    EXPECT_EQ(rcText(rqRaised([&] { f->mi_ImportMatSet->Click(); })), rcText(rqFa(SMatSetNoGoods)));
  }
  EXPECT_EQ(linesOf(f).size(), 1u);
  // The saved sheet picked while it is edited.
  {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  f->EnterEditMode();
  gPicked = {keyOf(f), 3, 4, EncodeDate(2024, 6, 1), QString()};
  EXPECT_EQ(rcText(rqRaised([&] { f->mi_CopyArt->Click(); })), rcText(rqFa(SInvPreArtSelfCopy)));
  EXPECT_EQ(linesOf(f).size(), 1u);
  // A viewed sheet offers neither command.
  f->EnterViewMode();
  EXPECT_FALSE(f->mi_CopyArt->Enabled());
  EXPECT_FALSE(f->mi_ImportMatSet->Enabled());
}

// Another sheet copied: its lines in their order with kind, goods, amount,
// confirmation, warehouse, reference number and description, 1024 apart
// after the typed line; its description and delivery address into the
// header when asked. Saved, the copies read back like their sources.
TEST_P(RequestCopy, AnotherSheetCopiesItsLinesAndHeaderTexts) {
  conn->execute(QStringLiteral("update _InvPreArts set ipart_DelivAddr = 'gate 2' where ipart_Key = ?"), {DbValue(r4)});
  storedLine(r4, 1024, 6, nut, "2.5", true, st12, 77, "first");
  storedLine(r4, 2048, 7, cable, "0.25", false, 0, 0, "second");
  storedLine(r4, 512, 0, pin, "3", true, st12, 0, "");
  TInvPreArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  gPicked = {r4, 4, 1, EncodeDate(2024, 4, 10), QStringLiteral("request")};
  const bool hasAddr = f->DynCDS->FindField(QStringLiteral("ipart_DelivAddr")) != nullptr;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TConfirmInvPreArtCopyDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(rcText(d->lbl_InvPreArtNum->Caption()), rcText(TInvVQParams::FormatSeriesNum(4, 1)));
      EXPECT_EQ(rcText(d->lbl_TransCount->Caption()), "3");
      EXPECT_EQ(rcText(d->lbl_InvPreArtDesc->Caption()), "request");
      EXPECT_TRUE(d->cb_CopyInvPreArtDesc->Enabled());
      EXPECT_FALSE(d->cb_CopyInvPreArtDesc->Checked());
      d->cb_CopyInvPreArtDesc->SetChecked(true);
      d->cb_CopyDelivAddr->SetChecked(true);
      form->SetModalResult(mrOk);
    });
    if (!hasAddr)
      steps.Answer(mrOk);
    EXPECT_EQ(rcText(rqRaised([&] { f->mi_CopyArt->Click(); })), "");
    if (!hasAddr)
      EXPECT_EQ(rcText(steps.Messages.value(0)), rcText(rqFa(SInvPreArtNoDelivAddrField)));
  }
  EXPECT_EQ(rcText(f->DynCDS->FieldByName(QStringLiteral("ipart_Desc"))->AsString()), "request");
  if (hasAddr)
    EXPECT_EQ(rcText(f->DynCDS->FieldByName(QStringLiteral("ipart_DelivAddr"))->AsString()), "gate 2");
  const auto amount = [](const char* a) { return Currency::fromString(QString::fromLatin1(a)); };
  const std::vector<TLine> want = withoutDescs(f, {
                                                      {1024, 7, mat, Currency(1), QString()},
                                                      {2048, 0, pin, amount("3"), QString()},
                                                      {3072, 6, nut, amount("2.5"), QStringLiteral("first")},
                                                      {4096, 7, cable, amount("0.25"), QStringLiteral("second")},
                                                  });
  EXPECT_EQ(linesOf(f), want);
  {
    ModalSteps none;
    ASSERT_TRUE(f->ApplyUpdates());
  }
  const int saved = keyOf(f);
  EXPECT_EQ(storedLines(saved), want);
  // Each copy against its source, column by column; the reference number
  // only where the editor's form has it.
  const bool hasRefNum = f->TransCDS()->FindField(QStringLiteral("iptr_RefNum")) != nullptr;
  const QString columns = QStringLiteral(
                              "iptr_MatKey, iptr_TransKind, iptr_Amount, iptr_Confirmed, coalesce(iptr_StockKey, 0), "
                              "coalesce(iptr_InvCenterKey, 0), iptr_State, iptr_Reserved, ") +
                          (hasRefNum ? QStringLiteral("coalesce(iptr_RefNum, 0)") : QStringLiteral("0"));
  const auto rowsOf = [&](int sheet) {
    auto cur = conn->query(QStringLiteral("select ") + columns +
                               QStringLiteral(" from _InvPreTranses where iptr_InvPreArtKey = ? and iptr_MatKey <> ? "
                                              "order by iptr_Order"),
                           {DbValue(sheet), DbValue(mat)});
    QStringList rows;
    while (cur->next()) {
      QStringList row;
      for (int i = 0; i < 9; ++i)
        row << (i == 2 ? Currency::fromRaw(cur->value(i).toInt64()).toString()
                       : QString::number(cur->value(i).toInt()));
      rows << row.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char('|')).toStdString();
  };
  EXPECT_EQ(rowsOf(saved), rowsOf(r4));
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvPreTranses where iptr_InvPreArtKey = ?"), {DbValue(r4)}), 3)
      << "the source keeps its lines";
}

// A source line the editor refuses (confirmed without an amount) asks
// whether to go on: Yes appends the rest, the refused line's order left
// free; No stops and keeps what was appended, which the save stores.
TEST_P(RequestCopy, ARefusedLineAsksWhetherToGoOn) {
  storedLine(r4, 1024, 7, nut, "1", false, 0, 0, "one");
  storedLine(r4, 2048, 7, cable, "0", true, 0, 0, "zero");
  storedLine(r4, 3072, 7, pin, "2", false, 0, 0, "two");
  gPicked = {r4, 4, 1, EncodeDate(2024, 4, 10), QStringLiteral("request")};
  const QString question = FormatV(rqFa(SInvCopyLineError), rqFa(SInvPreLineConfirmedZero));
  const struct {
    TModalResult answer;
    std::vector<int> orders;
  } cases[] = {{mrYes, {1024, 2048, 4096}}, {mrNo, {1024, 2048}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    TInvPreArtCDSFrame* f = newSheet();
    ASSERT_NE(f, nullptr);
    {
      ModalSteps steps;
      steps.Then([](TCustomForm* form) { form->SetModalResult(mrOk); });
      steps.Answer(c.answer);
      EXPECT_EQ(rcText(rqRaised([&] { f->mi_CopyArt->Click(); })), c.answer == mrNo ? "<silent>" : "");
      ASSERT_EQ(steps.Messages.size(), 1);
      EXPECT_EQ(rcText(steps.Messages[0]), rcText(question));
    }
    std::vector<int> orders;
    for (const TLine& l : linesOf(f))
      orders.push_back(l.Order);
    EXPECT_EQ(orders, c.orders);
    {
      ModalSteps none;
      ASSERT_TRUE(f->ApplyUpdates());
    }
    EXPECT_EQ(storedLines(keyOf(f)).size(), c.orders.size());
    f->Free();
  }
}

// The keys reach both commands: Ctrl+I the copy's picker, Alt+Ins the
// goods-set dialog. Empty warehouse and centre codes give lines without
// their own, the header's warehouse still judging the goods' relation.
TEST_P(RequestCopy, TheKeysOpenTheCommandsAndEmptyCodesGiveNoWarehouse) {
  TInvPreArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      EXPECT_NE(dynamic_cast<TConfirmInvPreArtCopyDlg*>(form), nullptr);
      form->SetModalResult(mrCancel);
    });
    gPicked = {r4, 4, 1, EncodeDate(2024, 4, 10), QStringLiteral("request")};
    quint16 key = 'I';
    f->FrameKeyDown(key, 1u << ssCtrl);
    EXPECT_EQ(key, 0);
  }
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    chooseSet(form, QStringLiteral("kit"), 7, QStringLiteral("2"));
    auto* d = dynamic_cast<TInvPreArtMatSetSelectDlg*>(form);
    ASSERT_NE(d, nullptr);
    d->edt_StockCode->SetText(QString());
    d->edt_InvCenterCode->SetText(QString());
  });
  steps.Then([](TCustomForm* form) {
    auto* d = dynamic_cast<TConfirmIPAMatSetCopyDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(rcText(d->lbl_StockName->Caption()), "");
    form->SetModalResult(mrOk);
  });
  steps.Answer(mrOk);
  quint16 key = 45;  // Ins
  f->FrameKeyDown(key, 1u << ssAlt);
  EXPECT_EQ(key, 0);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(rcText(steps.Messages[0]), rcText(FormatV(rqFa(SIPAMatSetUnrelated), 1)));
  TOrvaCDS* lines = f->TransCDS();
  ASSERT_EQ(lines->RecordCount(), 4);
  lines->Last();
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("iptr_StockKey"))->IsNull());
}

VIVUR_ACC_ROADS(RequestCopy);

}  // namespace
