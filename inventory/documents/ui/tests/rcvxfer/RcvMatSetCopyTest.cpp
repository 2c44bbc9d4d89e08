// A goods set called up into a receipt with the goods' normal prices and
// as estimated prices: amounts times the number of sets rounded to each
// unit's decimals, prices the amount times the normal unit price rounded
// to the main currency's decimals and two more.
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/documents/ui/tests/rcvxfer/RcvXferFixture.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Fixture with two goods in units of different precision, bolts (`mat`) at four decimals and
// `cable` at two, and an empty goods set, `setKey`, that a test fills through setLine.
class RcvMatSetCopy : public RcvXferEditor {
 protected:
  void SetUp() override {
    RcvXferEditor::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so without this
    // check the statements below would run on a half-prepared fixture.
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("update _Units set ut_FracCount = 4 where ut_Code = 5"));
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (6, 'metre', 2)"));
    // The units were changed by direct SQL, so the refresh has to come after both statements.
    app->RefreshUnits();
    RequireStocksDD().RefreshStocksCache();
    // The shop serves every role, so that its typed code suits a receipt.
    conn->execute(QStringLiteral("update _InvCenters set ic_Roles = 63"));
    // The cable borrows the bolts' mat_FinPatKey, and its mat_Unit is the ut_Num looked up by code
    // 6; without that unit row the insert-select would add nothing.
    const int pat = number(QStringLiteral("select mat_FinPatKey from _Mats where mat_Key = ?"), {DbValue(mat)});
    cable =
        key("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey, mat_IsService) select '0108', "
            "'cable', ut_Num, ?, 1 from _Units where ut_Code = 6 returning mat_Key",
            {DbValue(pat)});
    conn->execute(QStringLiteral("update _Mats set mat_IsService = 1 where mat_Key = ?"), {DbValue(mat)});
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(cable), DbValue(st12)});
    setKey = key("insert into _MatSets (ms_Order, ms_Name) values (1, 'kit') returning ms_Key");
  }
  // Adds one goods line to the set and overwrites the goods' own normal price. That price sits in
  // _Mats, not on the set line, so a second call for the same goods replaces the first price.
  // Amounts are passed as text so that they reach Currency without a binary floating-point step.
  void setLine(int goods, int order, const char* amount, const char* normalPrice) {
    conn->execute(
        QStringLiteral("insert into _MatSetLines (msl_SetKey, msl_MatKey, msl_Order, msl_Amount) values "
                       "(?, ?, ?, ?)"),
        {DbValue(setKey), DbValue(goods), DbValue(order), DbValue(Currency::fromString(QString::fromLatin1(amount)))});
    conn->execute(QStringLiteral("update _Mats set mat_NormalUnitPrice = ? where mat_Key = ?"),
                  {DbValue(Currency::fromString(QString::fromLatin1(normalPrice))), DbValue(goods)});
  }
  int cable = 0, setKey = 0;
};

// Two and a half sets with both price choices; hand values of the rounding
// for a unit of four decimals (bolts) and one of two (cable).
TEST_P(RcvMatSetCopy, NormalPricesFollowTheRoundedAmounts) {
  ASSERT_EQ(app->GetMainCurrFracCount(), 2) << "the hand values below keep four decimals of price";
  // The second case also pins the order of rounding: multiplying the unrounded 0.83325 by 10.006
  // would give 8.3375 instead of 8.305.
  struct {
    const char *SetAmount, *NormalPrice, *Amount, *Price;
  } const cases[] = {
      // 1.5 × 2.5 = 3.75; 3.75 × 1234.5677 = 4629.628875
      {"1.5", "1234.5677", "3.75", "4629.6289"},
      // 0.3333 × 2.5 = 0.83325, two decimals 0.83; 0.83 × 10.006 = 8.30498
      {"0.3333", "10.006", "0.83", "8.305"},
  };
  // The set orders 10 and 20 follow the order of `cases`, because the check loop below pairs lines
  // and cases by position.
  setLine(mat, 10, cases[0].SetAmount, cases[0].NormalPrice);
  setLine(cable, 20, cases[1].SetAmount, cases[1].NormalPrice);
  TBaseInvArtCDSFrame* f = NewInvArt(0, rcv, false, EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  set(f->DynCDS.get(), "iart_StockKey", st12);
  QStringList messages;
  {
    // The steps are queued before the click because the dialog and the question after it run
    // inside that click.
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TInvArtMatSetSelectDlg*>(form);
      ASSERT_NE(d, nullptr);
      // The item is found by its key, 0, so the test doesn't depend on the list's order; the
      // change handler is then called directly, before the price box is checked for being enabled.
      for (int i = 0; i < d->cb_TransKind->Items()->Count(); ++i)
        if (LookupKeyOf(d->cb_TransKind->Items(), i) == 0)
          d->cb_TransKind->SetItemIndex(i);
      d->cb_TransKindChange(d->cb_TransKind);
      EXPECT_TRUE(d->cb_UseNormalPrice->Enabled());
      d->cb_UseNormalPrice->SetChecked(true);
      d->cb_EstimatedPrice->SetChecked(true);
      d->edt_Amount->SetAsCurrency(Currency::fromString(QStringLiteral("2.5")));
      d->edt_Center->SetText(QStringLiteral("3"));
      d->SetModalResult(mrOk);
    });
    steps.Answer(mrYes);
    EXPECT_EQ(seRaised([&] { f->mi_ImportMatSet->Click(); }), QString());
    // Copied out here because `steps` ends with this block.
    messages = steps.Messages;
  }
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("با بهاي برآوردي")));
  EXPECT_TRUE(messages[0].contains(QStringLiteral("با استفاده از بهاي نرمال كالاها")));
  TOrvaCDS* lines = f->InHandTransesCDS();
  // Must stay fatal: the loop indexes the two-entry `cases` with the line number.
  ASSERT_EQ(lines->RecordCount(), 2);
  int i = 0;
  for (lines->First(); !lines->Eof(); lines->Next(), ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(valueOf(lines, "itr_Amount"), Currency::fromString(QString::fromLatin1(cases[i].Amount)));
    EXPECT_EQ(valueOf(lines, "itr_Price"), Currency::fromString(QString::fromLatin1(cases[i].Price)));
    EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_EstimatedPrice"))->AsInteger(), -1);
    EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_OppKind"))->AsInteger(), f->InvArtParams().DefaultOppKind());
  }
  save(f);
  // Counts the rows in the database, so it covers what the save stored and not just the editor's
  // dataset.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_MatKey in (?, ?)"),
                   {DbValue(artOf(sheetKeyOf(f))), DbValue(mat), DbValue(cable)}),
            2);
}

VIVUR_ACC_ROADS(RcvMatSetCopy);

}  // namespace
