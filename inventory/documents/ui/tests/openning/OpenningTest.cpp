// The opening stock sheets: the warehouse fixed while the sheet has a line,
// the lines of kind 37 without a centre saved and read back, and the fills
// of the detail insert menu: hidden without their importer, the sheet saved
// first on the user's yes, and the previous-year fill refused in the
// system's first fiscal year before anything is saved.
// The fixture first: the definitions module's header leans on its includes.
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"

#include "client/SysInf.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/OpenningInvArtCDSFrame.h"
#include "inventory/documents/ui/OpenningInvArtsDD_DM.h"
#include "platform/rtl/Finally.h"
#include "platform/ui/Menus.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

class Openning : public SheetEditor {
 protected:
  static void SetUpTestSuite() {
    SheetEditor::SetUpTestSuite();
    static std::once_flag once;
    std::call_once(once, [] { Create<TOpenningInvArtsDD_DM>(nullptr); });
    RegisterOpenningInvArtFrame();
  }
  void SetUp() override {
    SheetEditor::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    giveGoodsStockAccount();
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                  {DbValue(mat), DbValue(st15)});
    openKind =
        key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, iak_DefaultTransKind, "
            "iak_OppKinds, iak_DefaultSeries) values (802, 'opening', 2, 1, 37, 2, 1) returning iak_Key");
  }
  void TearDown() override {
    for (TOpenningImport k : {TOpenningImport::Closing, TOpenningImport::PrevFYAmounts, TOpenningImport::MultiMat})
      RegisterOpenningInvArtImporter(k, nullptr);
    SheetEditor::TearDown();
  }
  TOpenningInvArtCDSFrame* newSheet() {
    auto* f =
        dynamic_cast<TOpenningInvArtCDSFrame*>(NewInvArt(OpenningInvArtClass, openKind, false, EncodeDate(2024, 6, 1)));
    EXPECT_NE(f, nullptr);
    if (f)
      f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetValue(st12);
    return f;
  }
  void fillLine(TBaseInvArtCDSFrame* f, int amount, int price) {
    TClientDataSet* gen = f->GenOppTransCDS();
    if (gen->IsEmpty()) {
      gen->Insert();
      gen->FieldByName(QStringLiteral("tr_AccKey"))->SetValue(acc);
      gen->Post();
    }
    TOrvaCDS* lines = f->InHandTransesCDS();
    lines->Append();
    lines->FieldByName(QStringLiteral("itr_StockKey"))->SetValue(st12);
    lines->FieldByName(QStringLiteral("itr_TransKind"))->SetValue(37);
    lines->FieldByName(QStringLiteral("itr_MatKey"))->SetValue(mat);
    lines->FieldByName(QStringLiteral("itr_Amount"))->SetValue(QVariant::fromValue(Currency(amount)));
    lines->FieldByName(QStringLiteral("itr_Price"))->SetValue(QVariant::fromValue(Currency(price)));
    lines->Post();
  }
  int sheetsOfKind() {
    return conn
        ->scalar(QStringLiteral("select count(*) from _InvArts where iart_InvArtKindKey = ?"), {DbValue(openKind)})
        .toInt();
  }
  int openKind = 0;
};

// A sheet with one line refuses another warehouse; without the line it
// takes it. The line is of kind 37 only, its price not negative.
TEST_P(Openning, TheWarehouseIsFixedWhileTheSheetHasLines) {
  TOpenningInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  TDataSetDef* lineDef = f->DynCDS->GetDataSetDef(RequireOpenningInvArtsDD().dsd_InHandTranses);
  TDDField* kind = lineDef->FindField(QStringLiteral("itr_TransKind"));
  EXPECT_EQ(kind->ValueList()->Count(), 1);
  EXPECT_EQ(kind->ValueList()->Strings(0), QStringLiteral("37"));
  EXPECT_EQ(lineDef->FindField(QStringLiteral("itr_Price"))->RangeInf()->RangeCtrl, drcMin);
  fillLine(f, 4, 400);
  TField* stock = f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"));
  if (f->DynCDS->State() == TDataSetState::dsBrowse)
    f->DynCDS->Edit();
  EXPECT_EQ(seRaised([&] { stock->SetValue(st15); }), u(SInvArtStockFixed));
  EXPECT_EQ(stock->AsInteger(), st12);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    f->InHandTransesCDS()->Delete();
  }
  EXPECT_EQ(seRaised([&] { stock->SetValue(st15); }), QString());
  EXPECT_EQ(stock->AsInteger(), st15);
  f->CancelUpdates(true);
  f->Free();
}

// A line of 4 at 400 saves as kind 37 without a centre, and reads back.
TEST_P(Openning, ALineSavesWithoutACentreAndReadsBack) {
  TOpenningInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  fillLine(f, 4, 400);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    ASSERT_EQ(seRaised([&] { EXPECT_TRUE(f->ApplyUpdates()) << steps.Messages.join(QLatin1Char('|')).toStdString(); }),
              QString());
  }
  auto cur = conn->query(QStringLiteral("select itr_TransKind, itr_Amount, itr_Price, itr_InvCenterKey, itr_StockKey "
                                        "from _InvTranses where itr_ArtKey = ?"),
                         {DbValue(artOf(sheetKeyOf(f)))});
  ASSERT_TRUE(cur->next());
  EXPECT_EQ(cur->value(0).toInt(), 37);
  EXPECT_EQ(cur->value(1).toCurrency(), Currency(4));
  EXPECT_EQ(cur->value(2).toCurrency(), Currency(400));
  EXPECT_TRUE(cur->value(3).isNull());
  EXPECT_EQ(cur->value(4).toInt(), st12);
  EXPECT_FALSE(cur->next());
  cur.reset();
  f->RefreshData(true);
  ASSERT_EQ(f->InHandTransesCDS()->RecordCount(), 1);
  EXPECT_EQ(f->InHandTransesCDS()->FieldByName(QStringLiteral("itr_Price"))->AsCurrency(), Currency(400));
  f->Free();
}

// Without importers the three items are hidden; with one, an unsaved sheet
// is saved first on yes, nothing happens on no, and the importer's change
// re-reads the sheet.
TEST_P(Openning, AFillSavesTheSheetFirst) {
  TOpenningInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  for (TMenuItem* m : {f->mi_ImportClosing, f->mi_ImportPrevFYAmounts, f->mi_ImportMultiMat}) {
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Visible()) << m->Name().toStdString();
  }
  EXPECT_FALSE(f->mi_AddMultiMat->Visible());
  int calls = 0;
  RegisterOpenningInvArtImporter(TOpenningImport::Closing, [&](TOpenningInvArtCDSFrame* e) {
    ++calls;
    EXPECT_EQ(e, f);
    EXPECT_GT(sheetKeyOf(e), 0) << "the sheet is saved before the import";
    return true;
  });
  f->UpdateEditButtons();
  EXPECT_TRUE(f->mi_ImportClosing->Visible());
  EXPECT_FALSE(f->mi_ImportMultiMat->Visible());
  fillLine(f, 4, 400);
  const int before = sheetsOfKind();
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_EQ(seRaised([&] { f->mi_ImportClosingClick(nullptr); }), QStringLiteral("<silent>"));
    EXPECT_EQ(steps.Messages, QStringList{u(SInvArtSaveFirst)});
  }
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(sheetsOfKind(), before);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    steps.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { f->mi_ImportClosingClick(nullptr); }), QString());
    ASSERT_FALSE(steps.Messages.isEmpty());
    EXPECT_EQ(steps.Messages.front(), u(SInvArtSaveFirst));
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sheetsOfKind(), before + 1);
  f->Free();
}

// In the system's first fiscal year the previous-year fill is refused
// before anything is saved; a year later it asks to save.
TEST_P(Openning, ThePreviousYearFillIsRefusedInTheFirstYear) {
  int calls = 0;
  RegisterOpenningInvArtImporter(TOpenningImport::PrevFYAmounts, [&](TOpenningInvArtCDSFrame*) {
    ++calls;
    return false;
  });
  TSysInf& inf = app->SysInf();
  const TDateTime start = inf.StartDate;
  Finally restore{[&] { inf.StartDate = start; }};
  inf.StartDate = EncodeDate(2024, 1, 1);
  TOpenningInvArtCDSFrame* f = newSheet();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->mi_ImportPrevFYAmounts->Visible());
  fillLine(f, 4, 400);
  const int before = sheetsOfKind();
  {
    ModalSteps steps;
    EXPECT_EQ(seRaised([&] { f->mi_ImportPrevFYAmountsClick(nullptr); }), u(SOpenningFirstFY));
    EXPECT_TRUE(steps.Messages.isEmpty()) << "no save question";
  }
  EXPECT_EQ(sheetsOfKind(), before);
  EXPECT_EQ(calls, 0);
  inf.StartDate = EncodeDate(2023, 1, 1);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_EQ(seRaised([&] { f->mi_ImportPrevFYAmountsClick(nullptr); }), QStringLiteral("<silent>"));
    EXPECT_EQ(steps.Messages, QStringList{u(SInvArtSaveFirst)});
  }
  EXPECT_EQ(calls, 0);
  f->CancelUpdates(true);
  f->Free();
}

VIVUR_ACC_ROADS(Openning);

}  // namespace
