// Returns of chosen earlier events, reached from the sheet editor's menu:
// the event list preset to the sheet's warehouse, date and return kinds,
// one return line per marked event (an earlier period's without a price
// reference, its issue returns priced in proportion), saved and read
// back; and the remaining minor amount of a line after the lines that
// take from it.
#include "inventory/documents/ui/InvArtMultiTransCopier.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/tests/rcvxfer/RcvXferFixture.h"
#include "platform/ui/DBGrids.h"

namespace {

class MultiRet : public RcvXferEditor {
 protected:
  void SetUp() override {
    RcvXferEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("delete from _InvTranses where itr_DiffRefKey is not null"));
    conn->execute(QStringLiteral("delete from _InvTranses"));
    // Last year's issues of 4 for 400 and of 3 for 90, and one of 2 for
    // 100 without a description; this year's receipt of 20 (the lot) and
    // issue of 6 for 600 on 10 April.
    // A receipt of 50 in January of last year keeps the stock above 0.
    event(sheet(plain, EncodeDate(2023, 1, 10), 1, st12, 3, 2), 1, 0, 50, 500);
    old = sheet(plain, EncodeDate(2023, 6, 1), 1, st12, 3, 1);
    iss = event(old, 1, 6, 4, 400);
    iss2 = event(old, 2, 6, 3, 90);
    bare = event(old, 3, 7, 2, 100);
    conn->execute(QStringLiteral("update _Transes set tr_Desc = null where tr_Key = (select itr_TransKey from "
                                 "_InvTranses where itr_Key = ?)"),
                  {DbValue(bare)});
    lot = event(s4, 1, 0, 20, 2000);
    cur = event(s4, 2, 6, 6, 600);
  }
  // A stored line; its inventory line's key.
  int event(int sheetKey, int order, int kind, int amount, int price, int diffRef = 0) {
    const int trans = goodsLine(sheetKey, order, kind, diffRef, Currency(amount));
    conn->execute(QStringLiteral("update _InvTranses set itr_Price = ? where itr_TransKey = ?"),
                  {DbValue(Currency(price)), DbValue(trans)});
    return conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(trans)})
        .toInt();
  }
  TBaseInvArtCDSFrame* newSheet() {
    TBaseInvArtCDSFrame* f = NewInvArt(0, rcv, false, EncodeDate(2024, 6, 1));
    EXPECT_NE(f, nullptr);
    if (f)
      f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetAsInteger(st12);
    return f;
  }
  // The name of a line's reference: iss, iss2, bare, cur, lot or 0.
  QString refName(int key) const {
    const std::pair<int, const char*> names[] = {
        {iss, "iss"}, {iss2, "iss2"}, {bare, "bare"}, {cur, "cur"}, {lot, "lot"}};
    for (const auto& [k, n] : names)
      if (k == key && key > 0)
        return QString::fromLatin1(n);
    return QStringLiteral("0");
  }
  // The editor's lines as "kind:reference:amount:price:description".
  QStringList linesOf(TBaseInvArtCDSFrame* f) const {
    QStringList got;
    TOrvaCDS* lines = f->InHandTransesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      got << QStringLiteral("%1:%2:%3:%4:%5")
                 .arg(SheetFieldInt(lines, "itr_TransKind"))
                 .arg(refName(SheetFieldInt(lines, "itr_PriceRefKey")))
                 .arg(lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency().toString())
                 .arg(lines->FieldByName(QStringLiteral("itr_Price"))->AsCurrency().toString())
                 .arg(lines->FieldByName(QStringLiteral("tr_Desc"))->AsString());
    return got;
  }
  int old = 0, iss = 0, iss2 = 0, bare = 0, cur = 0, lot = 0;
};

// From the menu, three events of last year marked in the list come back
// as three returns of an earlier period: no price reference, the whole
// remainder, the issue at its own unit price, "برگشت " and the source's
// description; saved and read back.
TEST_P(MultiRet, ThreeEventsOfLastYearComeBackAsReturnsAndAreSaved) {
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->mi_AddMultiRetPFY, nullptr);
  ASSERT_TRUE(f->mi_AddMultiRetPFY->Visible());
  EXPECT_EQ(f->mi_AddMultiRetPFY->Caption(), QString::fromUtf8("افزودن يکباره تعدادي برگشت دوره قبل"));
  QStringList offered;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* window = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(window, nullptr);
      auto* list = dynamic_cast<TInvTransListCDSFrame*>(window->Frame);
      ASSERT_NE(list, nullptr);
      TDataSet* ds = list->DynCDS.get();
      for (ds->First(); !ds->Eof(); ds->Next()) {
        offered << refName(SheetFieldInt(ds, "itr_Key"));
        if (SheetFieldInt(ds, "itr_Key") != cur)
          list->dbg_List->SelectedRows()->Select(ds->GetBookmark(), true);
      }
      form->SetModalResult(mrOk);
    });
    ASSERT_EQ(seRaised([&] { f->mi_AddMultiRetPFY->Click(); }), QString());
  }
  // Every year's issues up to the sheet date: this year's too.
  EXPECT_EQ(offered, QStringList({"iss", "iss2", "bare", "cur"}));
  const QString ret = QString::fromUtf8("برگشت line");
  EXPECT_EQ(linesOf(f), QStringList({"30:0:4:400:" + ret, "30:0:3:90:" + ret, "31:0:2:100:"}));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    ASSERT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()); }), QString());
  }
  auto q = conn->query(QStringLiteral("select itr_TransKind, itr_PriceRefKey, itr_Amount / 10000, tr_Desc from "
                                      "_InvTranses inner join _Transes on tr_Key = itr_TransKey where itr_ArtKey = ? "
                                      "order by itr_Order"),
                       {DbValue(artOf(sheetKeyOf(f)))});
  QStringList saved;
  while (q->next())
    saved << QStringLiteral("%1:%2:%3:%4")
                 .arg(q->value(0).toInt())
                 .arg(q->value(1).isNull() ? QStringLiteral("null") : q->value(1).toString())
                 .arg(q->value(2).toInt())
                 .arg(q->value(3).toString());
  EXPECT_EQ(saved, QStringList({"30:null:4:" + ret, "30:null:3:" + ret, "31:null:2:"}));
  auto price = conn->scalar(QStringLiteral("select sum(itr_Price) / 10000 from _InvTranses where itr_ArtKey = ?"),
                            {DbValue(artOf(sheetKeyOf(f)))});
  EXPECT_EQ(price.toInt(), 400 + 90 + 100);
}

// The lines the copier makes of chosen amounts: this period's returns name
// their event, an earlier period's do not; only issue returns of an
// earlier period take the event's unit price; an event deleted meanwhile
// adds nothing and says nothing.
TEST_P(MultiRet, EachChosenAmountMakesItsReturnLine) {
  struct TCase {
    const char* Name;
    bool PrevYear;
    QList<TTransInf> Items;
    QStringList Want;
  } cases[] = {
      {"an issue of last year, in part", true, {{iss, Currency(1)}}, {"30:0:1:100:"}},
      {"three quarters of it", true, {{iss, Currency(3)}}, {"30:0:3:300:"}},
      {"two of last year's other issue", true, {{iss2, Currency(2)}}, {"30:0:2:60:"}},
      {"a line gone and an issue of this year", false, {{999999, Currency(1)}, {cur, Currency(2)}}, {"18:cur:2:-:"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBaseInvArtCDSFrame* f = newSheet();
    ASSERT_NE(f, nullptr);
    TInvArtMultiTransCopier copier(f, c.PrevYear);
    copier.Items = c.Items;
    ModalSteps steps;
    EXPECT_EQ(seRaised([&] { EXPECT_TRUE(copier.Run()); }), QString());
    EXPECT_EQ(steps.Messages, QStringList()) << "nothing is asked";
    QStringList got = linesOf(f);
    for (QString& line : got) {
      // The description and, but for earlier issues, the price are the
      // editor's.
      QStringList parts = line.split(QLatin1Char(':'));
      if (parts[0] != QLatin1String("30") && parts[0] != QLatin1String("31"))
        parts[3] = QStringLiteral("-");
      parts[4].clear();
      line = parts.join(QLatin1Char(':'));
    }
    EXPECT_EQ(got, c.Want);
    EXPECT_EQ(copier.NextOrder, 1024 * (int(c.Items.size()) + 1));
    f->EnterViewMode();
  }
  EXPECT_EQ(InvReturnKindOf(6, true), 30);
  EXPECT_EQ(InvReturnKindOf(0, false), 12);
  EXPECT_EQ(InvReturnKindOf(40, true), 40);
}

// The minor amount left of a line: its own less what each line taking
// its price from it keeps (net of that line's corrections), counted in
// the line's unit; the line left out counts nothing; a unit the goods no
// longer has counts nothing rather than failing.
TEST_P(MultiRet, TheRemainingMinorAmountCountsTheReferringLinesInTheLinesUnit) {
  const int box = key("insert into _Units (ut_Code, ut_Name, ut_OtherName) values (6, 'box', 'bx') returning ut_Num");
  const int pack = key("insert into _Units (ut_Code, ut_Name, ut_OtherName) values (7, 'pack', 'pk') returning ut_Num");
  const auto factor = [&](bool perMain, int f) {
    conn->execute(QStringLiteral("delete from _MatMinorUnits"));
    if (f > 0)
      conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor) "
                                   "values (?, ?, ?, ?)"),
                    {DbValue(mat), DbValue(box), DbValue(perMain ? 1 : 0), DbValue(qint64(f) * 10000)});
  };
  const auto minor = [&](int line, int unit, int amount) {
    conn->execute(QStringLiteral("update _InvTranses set itr_MinorUnit = ?, itr_MinorAmount = ? where itr_Key = ?"),
                  {unit ? DbValue(unit) : DbValue::fromVariant(QVariant()),
                   unit ? DbValue(qint64(amount) * 10000) : DbValue::fromVariant(QVariant()), DbValue(line)});
  };
  // The lot: 20 boxes; a return and an issue taking their price from it,
  // the issue partly returned in its turn.
  factor(false, 4);
  minor(lot, box, 20);
  const int back = event(s4, 3, 12, 2, 0, lot), taken = event(s4, 4, 6, 3, 0), fix = event(s4, 5, 18, 1, 0, taken);
  for (int line : {back, taken})
    conn->execute(QStringLiteral("update _InvTranses set itr_PriceRefKey = ? where itr_Key = ?"),
                  {DbValue(lot), DbValue(line)});
  struct TCase {
    const char* Name;
    std::function<void()> Arrange;
    int Line, LeaveOut;
    const char* Want;
  } cases[] = {
      {"nothing in minor units but the lot: 2 and 3 - 1, four boxes each", [] {}, lot, -1, "4"},
      {"in boxes: 5 and 4 less the correction's 1",
       [&] { minor(back, box, 5), minor(taken, box, 4), minor(fix, box, 1); }, lot, -1, "12"},
      {"the return left out", [] {}, lot, back, "17"},
      {"in packs: by the main amounts, four boxes each", [&] { minor(back, pack, 5), minor(taken, pack, 4); }, lot, -1,
       "4"},
      {"a quarter box each", [&] { factor(true, 4); }, lot, -1, "19"},
      {"a unit the goods no longer has", [&] { factor(false, 0); }, lot, -1, "20"},
      {"a line nothing takes from", [&] { minor(iss, box, 7); }, iss, -1, "7"},
      {"a line gone", [] {}, 999999, -1, "0"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Arrange();
    EXPECT_EQ(TInvArtMultiTransCopier::GetRemainingMinorAmount(c.Line, c.LeaveOut).toString(),
              QString::fromLatin1(c.Want));
  }
}

// In a receipt's return line naming this year's issue (sheet 2/1) the
// reference field's ellipsis opens the event list on that line, not on
// the earlier issue of sheet 1/2; the line chosen there becomes the
// return's reference with its remainder.
TEST_P(MultiRet, TheReferencePickerOpensOnTheLineTheFieldNames) {
  const int earlier = event(s2, 5, 6, 3, 30);
  TBaseInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Append();
  for (const auto& [name, value] :
       {std::pair{"itr_StockKey", st12}, {"itr_TransKind", 18}, {"itr_MatKey", mat}, {"itr_InvCenterKey", center}})
    lines->FieldByName(QString::fromLatin1(name))->SetValue(value);
  lines->FieldByName(QStringLiteral("itr_Amount"))->SetAsCurrency(Currency(1));
  for (const char* name : {"itr_PriceRefKey", "itr_DiffRefKey"})
    SheetWriteField(lines->FieldByName(QString::fromLatin1(name)), cur);
  lines->Post();
  TField* seriesNum = lines->FindField(QStringLiteral("itr_PriceRefSeriesNum"));
  ASSERT_NE(seriesNum, nullptr) << "the receipt's lines show the reference";
  EXPECT_EQ(seriesNum->AsString().remove(QLatin1Char(' ')), QStringLiteral("2/1"));
  QList<int> offered;
  int openedOn = 0;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* window = dynamic_cast<TFloatChildForm*>(form);
      auto* list = window ? dynamic_cast<TInvTransListCDSFrame*>(window->Frame) : nullptr;
      ASSERT_NE(list, nullptr);
      TDataSet* ds = list->DynCDS.get();
      openedOn = SheetFieldInt(ds, "itr_Key");
      for (ds->First(); !ds->Eof(); ds->Next())
        offered << SheetFieldInt(ds, "itr_Key");
      ASSERT_TRUE(ds->Locate(QStringLiteral("itr_Key"), earlier, {}));
      list->btn_SelectClick(nullptr);
    });
    EXPECT_EQ(seRaised([&] { RequireInvArtsDD().itr_PriceDiffRefEditBtnClick(seriesNum); }), QString());
  }
  EXPECT_EQ(offered, QList<int>({earlier, cur})) << "this year's issues";
  EXPECT_EQ(openedOn, cur);
  EXPECT_EQ(SheetFieldInt(lines, "itr_PriceRefKey"), earlier);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_Amount"))->AsCurrency(), Currency(3));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    lines->Cancel();
  }
  f->EnterViewMode();
}

VIVUR_ACC_ROADS(MultiRet);

}  // namespace
