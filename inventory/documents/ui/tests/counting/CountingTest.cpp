// The stock count sheets: a line's amount moves between the surplus and
// shortage columns as its kind changes, a sheet prepared for a fixed
// warehouse keeps it, and a surplus line saves and reads its columns back.
// The fixture first: the definitions module's header leans on its includes.
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"

#include "inventory/documents/ui/CountingInvArtCDSFrame.h"
#include "inventory/documents/ui/CountingInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/Menus.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

class Counting : public SheetEditor {
 protected:
  static void SetUpTestSuite() {
    SheetEditor::SetUpTestSuite();
    static std::once_flag once;
    std::call_once(once, [] { Create<TCountingInvArtsDD_DM>(nullptr); });
    RegisterCountingInvArtFrame();
  }
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat), DbValue(st15)});
    countKind =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
            "iak_OppKinds, iak_DefaultSeries) values (804, 'count', 4, 3, 39, 6, 1) returning iak_Key");
  }
  static Currency money(TDataSet* ds, const char* name) {
    return ds->FieldByName(QString::fromLatin1(name))->AsCurrency();
  }
  int countKind = 0;
};

// 5 counted as a surplus, then as a shortage, then 7 as a shortage: the
// columns always hold the line's amount on its kind's side.
TEST_P(Counting, TheAmountMovesBetweenSurplusAndShortageOnAKindChange) {
  auto* f =
      dynamic_cast<TCountingInvArtCDSFrame*>(NewInvArt(CountingInvArtClass, countKind, false, EncodeDate(2024, 6, 1)));
  ASSERT_NE(f, nullptr);
  f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetValue(st12);
  TDataSetDef* lineDef = f->DynCDS->GetDataSetDef(RequireCountingInvArtsDD().dsd_InHandTranses);
  TDDField* kindDef = lineDef->FindField(QStringLiteral("itr_TransKind"));
  ASSERT_EQ(kindDef->ValueList()->Count(), 2);
  EXPECT_EQ(kindDef->ValueList()->Strings(0), QStringLiteral("39"));
  EXPECT_EQ(kindDef->ValueList()->Strings(1), QStringLiteral("38"));
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Append();
  lines->FieldByName(QStringLiteral("itr_StockKey"))->SetValue(st12);
  lines->FieldByName(QStringLiteral("itr_MatKey"))->SetValue(mat);
  const struct {
    int Kind, Amount, Surplus, Shortage;
  } steps[] = {{39, 5, 5, 0}, {38, 5, 0, 5}, {38, 7, 0, 7}, {39, 7, 7, 0}};
  for (const auto& s : steps) {
    lines->FieldByName(QStringLiteral("itr_TransKind"))->SetValue(s.Kind);
    lines->FieldByName(QStringLiteral("itr_Amount"))->SetValue(QVariant::fromValue(Currency(s.Amount)));
    EXPECT_EQ(money(lines, "itr_IncAmount"), Currency(s.Surplus)) << s.Kind << ' ' << s.Amount;
    EXPECT_EQ(money(lines, "itr_DecAmount"), Currency(s.Shortage)) << s.Kind << ' ' << s.Amount;
  }
  {
    // Leaving the unsaved line is confirmed.
    ModalSteps steps;
    steps.Answer(mrYes);
    lines->Cancel();
  }
  f->CancelUpdates(true);
  f->Free();
}

// The stock-taking module's new sheet takes the fixed warehouse, which the
// header keeps read-only; its header, general counterparty included, is
// typed in the header dialog of the form the settings preset names (the
// editor is never shown), given up it starts no sheet; a surplus of 3 at 300 saves and
// reads back with its surplus column.
TEST_P(Counting, APreparedSheetKeepsItsWarehouseAndSavesASurplus) {
  auto* f = Create<TCountingInvArtCDSFrame>();
  Finally free{[&] { f->Free(); }};
  TReportParams::MainWindow = host;
  const auto isHeaderDialog = [f](TCustomForm* form) {
    auto* window = dynamic_cast<TFloatChildForm*>(form);
    auto* d = window ? dynamic_cast<TBaseInvArtDlgFrame*>(window->Frame) : nullptr;
    return d && d->MasterFrame == f;
  };
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      EXPECT_TRUE(isHeaderDialog(form)) << form->ClassInfo()->Name.toStdString();
      form->SetModalResult(mrCancel);
    });
    EXPECT_THROW(f->PrepareNewCountSheet(countKind, st15, EncodeDate(2024, 6, 1)), EAbort);
  }
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      EXPECT_TRUE(isHeaderDialog(form)) << form->ClassInfo()->Name.toStdString();
      EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->AsInteger(), st15);
      TClientDataSet* gen = f->GenOppTransCDS();
      gen->Insert();
      gen->FieldByName(QStringLiteral("tr_AccKey"))->SetValue(acc);
      gen->Post();
      form->SetModalResult(mrOk);
    });
    f->PrepareNewCountSheet(countKind, st15, EncodeDate(2024, 6, 1));
  }
  TField* stock = f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"));
  EXPECT_EQ(stock->AsInteger(), st15);
  EXPECT_TRUE(stock->ReadOnly);
  EXPECT_EQ(f->FixedStock, st15);
  EXPECT_FALSE(f->mi_ImportMatsAmntPrcExportedXML->Visible()) << "no importer registered";
  EXPECT_EQ(f->GenOppTransCDS()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), acc);
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Append();
  lines->FieldByName(QStringLiteral("itr_StockKey"))->SetValue(st15);
  lines->FieldByName(QStringLiteral("itr_TransKind"))->SetValue(39);
  lines->FieldByName(QStringLiteral("itr_MatKey"))->SetValue(mat);
  lines->FieldByName(QStringLiteral("itr_OppKind"))->SetValue(1);
  lines->FieldByName(QStringLiteral("itr_Amount"))->SetValue(QVariant::fromValue(Currency(3)));
  lines->FieldByName(QStringLiteral("itr_Price"))->SetValue(QVariant::fromValue(Currency(300)));
  lines->Post();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    ASSERT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()) << steps.Messages.join(QLatin1Char('|')).toStdString(); }),
              QString());
  }
  EXPECT_EQ(
      conn->scalar(QStringLiteral("select iart_StockKey from _InvArts where iart_Key = ?"), {DbValue(sheetKeyOf(f))})
          .toInt(),
      st15);
  f->RefreshData(true);
  lines = f->InHandTransesCDS();
  ASSERT_EQ(lines->RecordCount(), 1);
  EXPECT_EQ(money(lines, "itr_IncAmount"), Currency(3));
  EXPECT_EQ(money(lines, "itr_DecAmount"), Currency());
}

VIVUR_ACC_ROADS(Counting);

}  // namespace
