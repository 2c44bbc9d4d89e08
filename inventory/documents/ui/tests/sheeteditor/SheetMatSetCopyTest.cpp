// A goods set called up into an issue sheet from the lines' insert menu:
// the choice dialog, the confirmation, the lines appended 1024 apart after
// the last line with their amounts times the number of sets, the skipped
// goods reported, and nothing stored until the sheet is saved.
#include <QApplication>
#include <QTimer>
#include <ostream>
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/SelectInvCenterByTreeDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

namespace {

// Texts compared as UTF-8, so that a failure prints them.
std::string smText(const QString& s) { return s.toStdString(); }
std::string smText(const QStringList& l) { return l.join(QLatin1Char('|')).toStdString(); }

class SheetMatSetCopy : public SheetEditor {
 protected:
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    allowCenters();
    pat = conn->scalar(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
    // A unit of two decimals; goods 0107 (kilo, four decimals) is kept in
    // warehouse 12 itself, the goods of group 02 through the group.
    cent = key("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (6, 'metre', 2) returning ut_Num");
    conn->execute(QStringLiteral("update _Units set ut_FracCount = 4 where ut_Code = 5"));
    app->RefreshUnits();
    RequireStocksDD().RefreshStocksCache();
    // The shop serves every role, so that a typed code suits any kind.
    conn->execute(QStringLiteral("update _InvCenters set ic_Roles = 63"));
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat), DbValue(st12)});
    conn->execute(QStringLiteral("update _Mats set mat_IsService = 1 where mat_Key = ?"), {DbValue(mat)});
    group = goods("02", 2, 0, 0);
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(group), DbValue(st12)});
    cable = goods("0201", 0, 1, pat);
    noPattern = goods("0202", 0, 1, 0);
    unrelated = goods("0301", 0, 1, pat);
    service = goods("0203", 0, 2, pat);
    // Ten of each goods item came in on sheet s1 in March.
    receive(mat);
    receive(cable);
    set = key("insert into _MatSets (ms_Order, ms_Name) values (1, 'kit') returning ms_Key");
    setLine(mat, 10, Currency::fromString(QStringLiteral("1.5")), "bolts");
    setLine(group, 20, Currency(1), "group");
    setLine(cable, 30, Currency::fromString(QStringLiteral("0.3333")), "cable");
    setLine(noPattern, 40, Currency(1), "none");
    setLine(unrelated, 50, Currency(1), "far");
    setLine(service, 60, Currency(1), "fitting");
  }
  int goods(const char* code, int cdc, int isService, int finPat) {
    return key(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_CDC, mat_IsService) select ?, ?, "
        "ut_Num, ?, ?, ? from _Units where ut_Code = 6 returning mat_Key",
        {DbValue(QString::fromLatin1(code)), DbValue(QString::fromLatin1(code)),
         finPat ? DbValue(finPat) : DbValue::fromVariant(QVariant()), DbValue(cdc), DbValue(isService)});
  }
  void receive(int goodsKey) {
    const int art = artOf(s1);
    const int trans =
        key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, "
            "tr_OrgArtKey, tr_Desc) values (?, ?, ?, 0, 0, 2, 1, ?, 'in') returning tr_Key",
            {DbValue(art), DbValue(goodsKey), DbValue(acc), DbValue(art)});
    key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind) select ?, art_Key, art_Date, 0, ?, ?, ?, ?, ?, 0, "
        "2 from _Arts where art_Key = ? returning itr_Key",
        {DbValue(trans), DbValue(st12), DbValue(center), DbValue(goodsKey), DbValue(goodsKey * 1024),
         DbValue(Currency(10)), DbValue(art)});
  }
  void setLine(int goodsKey, int order, Currency amount, const char* desc) {
    conn->execute(
        QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey, msl_Order, msl_Amount, msl_Desc) "
                       "values (?, ?, ?, ?, ?)"),
        {DbValue(set), DbValue(goodsKey), DbValue(order), DbValue(amount), DbValue(QString::fromLatin1(desc))});
  }
  // A new sheet of warehouse 12 in edit with one typed line (order 1024).
  TBaseInvArtCDSFrame* newSheet() {
    TBaseInvArtCDSFrame* f = NewInvArt(1, plain, false, EncodeDate(2024, 6, 1));
    if (!f)
      return nullptr;
    f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetAsInteger(st12);
    TOrvaCDS* lines = f->InHandTransesCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("itr_StockKey"))->SetAsInteger(st12);
    lines->FieldByName(QStringLiteral("itr_TransKind"))->SetAsInteger(2);
    lines->FieldByName(QStringLiteral("itr_MatKey"))->SetAsInteger(mat);
    lines->FieldByName(QStringLiteral("itr_InvCenterKey"))->SetAsInteger(center);
    lines->FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(1);
    lines->FieldByName(QStringLiteral("itr_Amount"))->SetAsInteger(1);
    lines->Post();
    return f;
  }
  // The choice dialog filled as a user fills it: the kind, the number of
  // sets, the centre typed by its code and a description template; OK.
  static void chooseSet(TCustomForm* form, const QString& sets, int kind = 8) {
    auto* d = dynamic_cast<TInvArtMatSetSelectDlg*>(form);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(smText(d->Caption()), smText(QStringLiteral("فراخواني يک مجموعه کالا")));
    for (int i = 0; i < d->cb_TransKind->Items()->Count(); ++i)
      if (LookupKeyOf(d->cb_TransKind->Items(), i) == kind)
        d->cb_TransKind->SetItemIndex(i);
    d->cb_TransKindChange(d->cb_TransKind);
    d->edt_Amount->SetAsCurrency(Currency::fromString(sets));
    d->edt_Center->SetText(QStringLiteral("3"));
    d->edt_Desc->SetText(QStringLiteral("from $"));
    d->SetModalResult(mrOk);
  }
  struct TLine {
    int Order, Goods;
    Currency Amount;
    QString Desc;
  };
  static std::vector<TLine> linesOf(TBaseInvArtCDSFrame* f) {
    std::vector<TLine> all;
    TOrvaCDS* lines = f->InHandTransesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      all.push_back({lines->FieldByName(QStringLiteral("itr_Order"))->AsInteger(),
                     lines->FieldByName(QStringLiteral("itr_MatKey"))->AsInteger(),
                     lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(),
                     lines->FindField(QStringLiteral("tr_Desc"))
                         ? lines->FieldByName(QStringLiteral("tr_Desc"))->AsString()
                         : QString()});
    return all;
  }
  // The lines stored outside the fixture's sheets.
  int storedLines() {
    return conn
        ->scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey not in (?, ?)"),
                 {DbValue(artOf(s1)), DbValue(artOf(s2))})
        .toInt();
  }

  int pat = 0, cent = 0, group = 0, cable = 0, noPattern = 0, unrelated = 0, service = 0, set = 0;
};

// Two sets called up: the related leaf goods come 1024 apart after the
// typed line, their amounts times two rounded to their unit's decimals, the
// template's "$" replaced; the goods without a pattern and the unrelated
// ones are reported, the group and the service neither counted nor called
// up. The sheet saved reads its lines back.
TEST_P(SheetMatSetCopy, TwoSetsComeAfterTheLastLineAndTheSkippedGoodsAreReported) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->mi_ImportMatSet, nullptr);
  QStringList messages;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { chooseSet(form, QStringLiteral("2")); });
    steps.Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(smText(seRaised([&] { f->mi_ImportMatSet->Click(); })), smText(QString()));
    messages = steps.Messages;
  }
  ASSERT_EQ(messages.size(), 2);
  // Four leaf goods lines of the set (not the group, not the service).
  EXPECT_TRUE(messages[0].contains(QStringLiteral("نام مجموعه: kit\rتعداد سطرهاي مجموعه (قابل فراخواني): 4")))
      << smText(messages[0]);
  // The number of sets with four decimals.
  EXPECT_TRUE(messages[0].contains(QStringLiteral("تعداد مجموعه: \u200F2/0000"))) << smText(messages[0]);
  EXPECT_EQ(smText(messages[1]),
            smText(FormatV(u(SMatSetNoFinPat), 1) + QStringLiteral("\r\r") + FormatV(u(SMatSetUnrelated), 1)));
  const std::vector<TLine> got = linesOf(f);
  ASSERT_EQ(got.size(), 3u) << got.size();
  struct {
    int Order, Goods;
    const char *Amount, *Desc;
  } const want[] = {{2048, mat, "3", "from bolts"}, {3072, cable, "0.67", "from cable"}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i + 1].Order, want[i].Order);
    EXPECT_EQ(got[i + 1].Goods, want[i].Goods);
    EXPECT_EQ(got[i + 1].Amount, Currency::fromString(QString::fromLatin1(want[i].Amount)));
    if (!got[i + 1].Desc.isEmpty() || f->InHandTransesCDS()->FindField(QStringLiteral("tr_Desc")))
      EXPECT_EQ(smText(got[i + 1].Desc), want[i].Desc);
  }
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Last();
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_TransKind"))->AsInteger(), 8);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_InvCenterKey"))->AsInteger(), center);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_StockKey"))->AsInteger(), st12);
  EXPECT_EQ(storedLines(), 0) << "nothing is stored before the save";
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    ASSERT_EQ(smText(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()); })), "");
  }
  auto cur = conn->query(
      QStringLiteral("select itr_MatKey, itr_Order from _InvTranses where itr_ArtKey = ? order by itr_Order"),
      {DbValue(artOf(sheetKeyOf(f)))});
  std::vector<std::pair<int, int>> stored;
  while (cur->next())
    stored.push_back({cur->value(0).toInt(), cur->value(1).toInt()});
  cur.reset();
  EXPECT_EQ(stored, (std::vector<std::pair<int, int>>{{mat, 1024}, {mat, 2048}, {cable, 3072}}));
}

// A cancelled dialog, a No to the confirmation and a cancelled editor
// leave the database as it was.
TEST_P(SheetMatSetCopy, NothingIsStoredUntilTheSheetIsSaved) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_EQ(smText(seRaised([&] { f->mi_ImportMatSet->Click(); })), smText(QString()));
  }
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { chooseSet(form, QStringLiteral("1")); });
    steps.Answer(mrNo);
    EXPECT_EQ(smText(seRaised([&] { f->mi_ImportMatSet->Click(); })), smText(QString()));
  }
  EXPECT_EQ(linesOf(f).size(), 1u);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { chooseSet(form, QStringLiteral("1")); });
    steps.Answer(mrYes).Answer(mrOk);
    EXPECT_EQ(smText(seRaised([&] { f->mi_ImportMatSet->Click(); })), smText(QString()));
  }
  EXPECT_EQ(linesOf(f).size(), 3u);
  f->CancelUpdates(true);
  EXPECT_EQ(storedLines(), 0);
}

// The dialog's refusals keep it open: a number of sets of 0, then no
// warehouse; a set without leaf goods is refused before anything is
// appended.
TEST_P(SheetMatSetCopy, TheDialogRefusesWhatIsMissingAndAnEmptySetIsRefused) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  QStringList refusals;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TInvArtMatSetSelectDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->edt_Amount->SetAsCurrency(Currency());
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TInvArtMatSetSelectDlg*>(form);
      ASSERT_NE(d, nullptr) << "the refused OK closed the dialog";
      d->edt_Amount->SetAsCurrency(Currency(1));
      d->cb_Stock->SetItemIndex(-1);
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_EQ(smText(seRaised([&] { f->mi_ImportMatSet->Click(); })), smText(QString()));
    refusals = steps.Messages;
  }
  EXPECT_EQ(smText(refusals), smText(QStringList{u(SMatSetAmountNotSet), u(SMatSetStockNotSet)}));
  // Only groups and services left in the set.
  conn->execute(QStringLiteral("delete from _MatSetLines where msl_MatKey not in (?, ?)"),
                {DbValue(group), DbValue(service)});
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) { chooseSet(form, QStringLiteral("1")); });
    EXPECT_EQ(smText(seRaised([&] { f->mi_ImportMatSet->Click(); })), smText(u(SMatSetNoGoods)));
  }
  EXPECT_EQ(linesOf(f).size(), 1u);
  f->CancelUpdates(true);
}

// A sale (kind 6) takes only goods sellable by themselves or by the
// warehouse they are related through; each reason that applies to a row
// is counted.
TEST_P(SheetMatSetCopy, ASaleTakesOnlySellableGoods) {
  struct {
    const char* Sellable;  // the statement (one flag, true) that makes goods sellable
    int AppendedGoods;     // 0: bolts and cable, 1: cable only, 2: none
    int NotSellable;
  } const cases[] = {
      {"update _Mats set mat_IsSellable = ? where mat_Code = ''", 2, 4},
      {"update _Mats set mat_IsSellable = ? where mat_Code = '0201'", 1, 3},
      {"update _Stocks set st_IsSellable = ?", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Sellable);
    conn->execute(QStringLiteral("update _Mats set mat_IsSellable = ?"), {DbValue(false)});
    conn->execute(QStringLiteral("update _Stocks set st_IsSellable = ?"), {DbValue(false)});
    conn->execute(QString::fromLatin1(c.Sellable), {DbValue(true)});
    TBaseInvArtCDSFrame* f = newSheet();
    ASSERT_NE(f, nullptr);
    QStringList messages;
    {
      ModalSteps steps;
      steps.Then([](TCustomForm* form) { chooseSet(form, QStringLiteral("1"), 6); });
      steps.Answer(mrYes).Answer(mrOk);
      EXPECT_EQ(smText(seRaised([&] { f->mi_ImportMatSet->Click(); })), smText(QString()));
      messages = steps.Messages;
    }
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(smText(messages[1]),
              smText(FormatV(u(SMatSetNoFinPat), 1) + QStringLiteral("\r\r") + FormatV(u(SMatSetUnrelated), 1) +
                     QStringLiteral("\r\r") + FormatV(u(SMatSetNotSellable), c.NotSellable)));
    std::vector<int> goodsAppended;
    for (const TLine& l : linesOf(f))
      if (l.Order > 1024)
        goodsAppended.push_back(l.Goods);
    const std::vector<int> want[] = {{mat, cable}, {cable}, {}};
    EXPECT_EQ(goodsAppended, want[c.AppendedGoods]);
    f->CancelUpdates(true);
  }
}

// The stop button pressed while the lines are appended, and confirmed:
// the lines appended before it stay, no report follows, and the sheet
// saves them.
TEST_P(SheetMatSetCopy, AStopKeepsTheLinesAppendedAndTheSaveStoresThem) {
  // The cable comes last in the set, after the rows that are skipped.
  conn->execute(QStringLiteral("update _MatSetLines set msl_Order = 100 where msl_MatKey = ?"), {DbValue(cable)});
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  // Presses stop as soon as the wait form counts the lines it appends.
  QTimer stopper;
  stopper.setInterval(0);
  QObject::connect(&stopper, &QTimer::timeout, [&stopper] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* wait = dynamic_cast<TWaitForm*>(w);
          wait && wait->lbl_Mes2->Caption().startsWith(u(SInvCopyAppending).left(10))) {
        wait->StopRequested = true;
        stopper.stop();
      }
  });
  QStringList messages;
  {
    ModalSteps steps;
    steps.Then([&stopper](TCustomForm* form) {
      chooseSet(form, QStringLiteral("1"));
      stopper.start();
    });
    steps.Answer(mrYes).Answer(mrYes);
    EXPECT_EQ(smText(seRaised([&] { f->mi_ImportMatSet->Click(); })), "<silent>");
    messages = steps.Messages;
  }
  ASSERT_EQ(messages.size(), 2) << smText(messages);
  EXPECT_EQ(smText(messages[1]), smText(u(SWaitStopQuestion)));
  std::vector<int> goodsAppended;
  for (const TLine& l : linesOf(f))
    goodsAppended.push_back(l.Goods);
  EXPECT_EQ(goodsAppended, (std::vector<int>{mat, mat}));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    ASSERT_EQ(smText(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()); })), "");
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ?"),
                         {DbValue(artOf(sheetKeyOf(f)))})
                .toInt(),
            2);
}

// The set button opens the goods sets' list; on its return the sets are
// read again (a set defined meanwhile is offered) and the chosen one stays.
TEST_P(SheetMatSetCopy, TheSetButtonOpensTheSetsAndReadsThemAgain) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  QStringList offered;
  QString chosen;
  bool listShown = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvArtMatSetSelectDlg*>(form);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(smText(d->btn_Set->Hint()), smText(QStringLiteral("تعريف مجموعههاي كالا")));
      d->btn_Set->Click();
      for (int i = 0; i < d->cb_Set->Items()->Count(); ++i)
        offered << d->cb_Set->Items()->Strings(i);
      chosen = d->cb_Set->GetText();
      d->SetModalResult(mrCancel);
    });
    steps.Then([&](TCustomForm* list) {
      for (QWidget* w : list->findChildren<QWidget*>())
        listShown = listShown || dynamic_cast<TMatSetListCDSFrame*>(w);
      conn->execute(QStringLiteral("insert into _MatSets (ms_Order, ms_Name) values (2, 'spare')"));
      list->SetModalResult(mrCancel);
    });
    EXPECT_EQ(smText(seRaised([&] { f->mi_ImportMatSet->Click(); })), smText(QString()));
  }
  EXPECT_TRUE(listShown) << "the goods sets' list did not open";
  EXPECT_EQ(smText(offered), "kit|spare");
  EXPECT_EQ(smText(chosen), "kit");
  f->CancelUpdates(true);
}

// The centre's browse button opens the centres' tree; a cancelled pick
// leaves the typed code.
TEST_P(SheetMatSetCopy, TheCentreButtonOpensTheCentresTree) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  bool treeShown = false;
  QString code;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvArtMatSetSelectDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->edt_Center->SetText(QStringLiteral("3"));
      d->edt_Center->EllipsisBtn()->Click();
      code = d->edt_Center->GetText();
      d->SetModalResult(mrCancel);
    });
    steps.Then([&](TCustomForm* tree) {
      treeShown = dynamic_cast<TSelectInvCenterByTreeDlg*>(tree) != nullptr;
      tree->SetModalResult(mrCancel);
    });
    EXPECT_EQ(smText(seRaised([&] { f->mi_ImportMatSet->Click(); })), smText(QString()));
  }
  EXPECT_TRUE(treeShown) << "the centres' tree did not open";
  EXPECT_EQ(smText(code), "3");
  f->CancelUpdates(true);
}

// The dialog offers the lines' kinds without the current period's returns
// and the effects a sheet makes itself; kind 38 carries no number of sets,
// warehouse, counterparty kind or centre, so OK passes without them and
// the choice is saved without them.
TEST_P(SheetMatSetCopy, AKindWithoutAmountsNeedsNoSetsWarehouseOrCentre) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  TDDField* kinds = f->DetDSD->FindField(QStringLiteral("itr_TransKind"));
  ASSERT_NE(kinds, nullptr);
  for (int k : {12, 38, 43})
    kinds->AddPickItem(k, QString::number(k));
  TInvArtMatSetCopier copier(f);
  copier.SetAmount = Currency(3);
  copier.StockKey = st12;
  copier.InvCenterKey = center;
  copier.OppKind = 2;
  std::vector<int> offered;
  bool ok = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* d = dynamic_cast<TInvArtMatSetSelectDlg*>(form);
      ASSERT_NE(d, nullptr);
      for (int i = 0; i < d->cb_TransKind->Items()->Count(); ++i)
        offered.push_back(LookupKeyOf(d->cb_TransKind->Items(), i));
      d->cb_TransKind->SetItemIndex(int(std::find(offered.begin(), offered.end(), 38) - offered.begin()));
      d->cb_TransKindChange(d->cb_TransKind);
      for (TControl* c : std::initializer_list<TControl*>{d->edt_Amount, d->cb_Stock, d->cb_OppKind, d->edt_Center,
                                                          d->cb_EstimatedPrice, d->cb_UseNormalPrice})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
      d->edt_Amount->SetAsCurrency(Currency());
      d->cb_Stock->SetItemIndex(-1);
      d->SetModalResult(mrOk);
    });
    ok = ExecInvArtMatSetSelectDlg(&copier, f->DetDSD);
  }
  f->InvArtParams().FillKindPickLists(f->DetDSD);
  EXPECT_EQ(offered, (std::vector<int>{6, 8, 38}));
  ASSERT_TRUE(ok);
  EXPECT_EQ(copier.TransKind, 38);
  EXPECT_EQ(copier.SetAmount, Currency());
  EXPECT_EQ(copier.StockKey, 0);
  EXPECT_EQ(copier.OppKind, 1);
  EXPECT_EQ(copier.InvCenterKey, 0);
  EXPECT_EQ(copier.SourceKey, set);
  f->CancelUpdates(true);
}

VIVUR_ACC_ROADS(SheetMatSetCopy);

}  // namespace
