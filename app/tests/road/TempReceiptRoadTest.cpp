// The temporary receipts on a fresh data folder and over vivur-server: the
// new-sheet entry of the main window's menu opens the temporary receipt
// editor on a new sheet, dated in the current fiscal year, on its shipped
// screen form with the lines' grid, under its Persian title; abandoning
// the new sheet closes the editor; its many-goods command offers the
// receipt's twelve kinds. The existing sheets' entry opens the
// sheet picker, which on a new system says that the year has no sheet and
// offers no OK; cancelling it opens nothing.
#include "app/tests/road/HeaderFormSteps.h"
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/AddMultiMatDlg.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "inventory/tempreceipts/ui/InvQrtArtSelectDlg.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/StdCtrls.h"
#include "ui/main/MainForm.h"

namespace {

class TempReceiptRoadTest : public road::TRoadBothWaysTest {};

TEST_P(TempReceiptRoadTest, ANewSheetOpensFromTheMenuAndIsAbandoned) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("temporary receipts: a new sheet from the menu");
  Choose(QStringLiteral("mi_NewInvQrtArt"));
  auto* sheet = Screen<TInvQrtArtCDSFrame>("TInvQrtArtCDSFrame");
  ASSERT_NE(sheet, nullptr) << "the temporary receipt editor did not open";
  EXPECT_TRUE(sheet->QrtParams().IsNewArt());
  EXPECT_FALSE(sheet->IsReadOnly());
  // The title the shipped form gives, in Persian, marked new.
  EXPECT_TRUE(sheet->BaseTitle.startsWith(QString::fromUtf8("برگه رس"))) << sheet->BaseTitle.toStdString();
  EXPECT_EQ(sheet->Caption(), sheet->BaseTitle + QString::fromUtf8(SQrtArtTitleNew));
  EXPECT_NE(sheet->GetDetGrid(), nullptr) << "no lines grid: the shipped screen form is missing";
  EXPECT_FALSE(sheet->DynCDS->FieldByName(QStringLiteral("iqart_Date"))->IsNull());
  // The header holds what a clerk types and reads; the lines' grid below it.
  road::ExpectHeaderLaidOut(sheet, sheet->GetDetGrid(),
                            {"iqart_Date", "iqart_Series", "iqart_Num", "iqart_StockCode", "iqart_InvCenterCode",
                             "iqart_Desc", "iqart_OtherNum", "iqart_RefNum"},
                            QStringLiteral("iqart_Dept"));

  ROAD_STEP("temporary receipts: many goods at once, the dialog cancelled");
  bool manyGoods = false;
  Answer([&manyGoods](TCustomForm* f) {
    auto* d = dynamic_cast<TAddMultiMatDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the many-goods dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    manyGoods = d->Caption() == QString::fromUtf8("افزودن یکباره تعدادی کالا") &&
                d->InvDefFrame->cb_TransKind->Items()->Count() == 12 && !d->InvDefFrame->cb_OppKind->Visible();
    f->SetModalResult(mrCancel);
  });
  EXPECT_TRUE(ChooseFromDropDown(sheet, QStringLiteral("btn_DetInsert"), QStringLiteral("mi_AddMultiMat")));
  Settle();
  EXPECT_TRUE(manyGoods) << "no many-goods dialog";
  EXPECT_TRUE(sheet->LinesCDS()->IsEmpty());

  ROAD_STEP("temporary receipts: the new sheet abandoned closes the editor");
  EXPECT_TRUE(sheet->CancelUpdates(true));
  Settle();
  EXPECT_EQ(Screen<TInvQrtArtCDSFrame>("TInvQrtArtCDSFrame"), nullptr) << "the editor stayed open";
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

TEST_P(TempReceiptRoadTest, TheExistingSheetsOpenThePicker) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("temporary receipts: the existing sheets' picker, cancelled");
  bool picked = false;
  Answer([&picked](TCustomForm* f) {
    auto* d = dynamic_cast<TInvQrtArtSelectDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the sheet picker: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    picked = true;
    EXPECT_EQ(d->Caption(), QString::fromUtf8(SInvQrtArtSelectCaption));
    EXPECT_TRUE(d->NoSheets);
    EXPECT_EQ(d->lbl_ArtRange->Caption(), QString::fromUtf8(SNoInvQrtArtInFY));
    EXPECT_FALSE(d->btn_OK->Enabled());
    EXPECT_TRUE(d->btn_Cancel->Enabled());
    f->SetModalResult(mrCancel);
  });
  Choose(QStringLiteral("mi_InvQrtArts"));
  Settle();
  EXPECT_TRUE(picked);
  EXPECT_EQ(Screen<TInvQrtArtCDSFrame>("TInvQrtArtCDSFrame"), nullptr) << "cancel opened an editor";
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(TempReceiptRoadTest);
