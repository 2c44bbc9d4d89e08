// The amount adjustment, opening stock and stock count sheets on a fresh data folder
// and over vivur-server: the new-sheet entry of each menu opens its editor
// on the shipped kind with its shipped form (the adjustment's lines with
// the reference's increase and decrease columns, the opening sheet's fills
// hidden while no importer serves them), and leaves without a question; the
// closing sheets' entry opens the sheet picker of the closing kind, which
// on a new system has no sheet to offer; the closing generator's entry opens
// the new closing sheet's header, which without its counterparty ends it.
// The price correction's new-sheet entry opens its editor on its shipped
// form with the reference's increase and decrease of price, and its
// sheets' entry the picker of its kind, empty on a new system.
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdLabel.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/ui/AdjAmountInvArtCDSFrame.h"
#include "inventory/documents/ui/AdjAmountInvArtsDD_DM.h"
#include "inventory/documents/ui/AdjPriceInvArtCDSFrame.h"
#include "inventory/documents/ui/AdjPriceInvArtsDD_DM.h"
#include "inventory/documents/ui/ClosingInvArtCDSFrame.h"
#include "inventory/documents/ui/CountingInvArtCDSFrame.h"
#include "inventory/documents/ui/CountingInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "inventory/documents/ui/OpenningInvArtCDSFrame.h"
#include "inventory/documents/ui/OpenningInvArtsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace {

class InvSheetClassesRoadTest : public road::TRoadBothWaysTest {
 protected:
  // The editor shows its class's shipped form: the form's title reads the
  // class's caption.
  static bool onShippedForm(TBaseInvArtCDSFrame* f, const char* caption) {
    for (QWidget* w : f->findChildren<QWidget*>())
      if (auto* l = dynamic_cast<TZfdLabel*>(w); l && l->Name() == QLatin1String("lbl_Title") && l->isVisible())
        return SameLetters(l->FixCap()) == SameLetters(QString::fromUtf8(caption));
    return false;
  }
};

TEST_P(InvSheetClassesRoadTest, NewAdjustmentAndOpeningSheetsOpenFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("adjustment: a new sheet of the shipped kind on its shipped form");
  Choose(QStringLiteral("mi_NewInvAdjAmount"));
  auto* sheet = Screen<TAdjAmountInvArtCDSFrame>("TAdjAmountInvArtCDSFrame");
  ASSERT_NE(sheet, nullptr) << "the new adjustment sheet did not open";
  EXPECT_EQ(sheet->Caption(), QString::fromUtf8(SAdjAmountInvArtCaption) + QString::fromUtf8(" (جديد)"));
  EXPECT_TRUE(sheet->InvArtParams().IsNewArt());
  EXPECT_TRUE(onShippedForm(sheet, SAdjAmountInvArtCaption)) << "the adjustment sheet shows no shipped form";
  TDataSetDef* lines = sheet->DynCDS->GetDataSetDef(RequireAdjAmountInvArtsDD().dsd_InHandTranses);
  ASSERT_NE(lines, nullptr);
  for (const auto& [name, caption] :
       {std::pair{"itr_IncAmount", "افزايش مقدار مرجع"}, {"itr_DecAmount", "كاهش مقدار مرجع"}}) {
    TDDField* f = lines->FindField(QString::fromLatin1(name));
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(f->Desc, QString::fromUtf8(caption));
  }
  EXPECT_TRUE(sheet->CancelUpdates(true));
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("opening stock: a new sheet of the shipped kind on its shipped form");
  Choose(QStringLiteral("mi_NewInvOpenning"));
  auto* opening = Screen<TOpenningInvArtCDSFrame>("TOpenningInvArtCDSFrame");
  ASSERT_NE(opening, nullptr) << "the new opening stock sheet did not open";
  EXPECT_EQ(opening->Caption(), QString::fromUtf8(SOpenningInvArtCaption) + QString::fromUtf8(" (جديد)"));
  EXPECT_TRUE(onShippedForm(opening, SOpenningInvArtCaption)) << "the opening sheet shows no shipped form";
  for (TMenuItem* m : {opening->mi_ImportClosing, opening->mi_ImportPrevFYAmounts, opening->mi_ImportMultiMat}) {
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Visible()) << m->Name().toStdString();
  }
  EXPECT_TRUE(opening->CancelUpdates(true));
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("stock count: a new sheet of the shipped kind on its shipped form");
  Choose(QStringLiteral("mi_NewInvCounting"));
  auto* count = Screen<TCountingInvArtCDSFrame>("TCountingInvArtCDSFrame");
  ASSERT_NE(count, nullptr) << "the new stock count sheet did not open";
  EXPECT_EQ(count->Caption(), QString::fromUtf8(SCountingInvArtCaption) + QString::fromUtf8(" (جديد)"));
  EXPECT_TRUE(onShippedForm(count, SCountingInvArtCaption)) << "the count sheet shows no shipped form";
  EXPECT_TRUE(count->CancelUpdates(true));
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("price correction: a new sheet of the shipped kind on its shipped form");
  Choose(QStringLiteral("mi_NewInvAdjustPrice"));
  auto* price = Screen<TAdjPriceInvArtCDSFrame>("TAdjPriceInvArtCDSFrame");
  ASSERT_NE(price, nullptr) << "the new price correction sheet did not open";
  EXPECT_EQ(price->Caption(), QString::fromUtf8(SAdjPriceInvArtCaption) + QString::fromUtf8(" (جديد)"));
  EXPECT_TRUE(price->InvArtParams().IsNewArt());
  EXPECT_TRUE(onShippedForm(price, SAdjPriceInvArtCaption)) << "the price correction sheet shows no shipped form";
  TDataSetDef* priceLines = price->DynCDS->GetDataSetDef(RequireAdjPriceInvArtsDD().dsd_InHandTranses);
  ASSERT_NE(priceLines, nullptr);
  for (const auto& [name, caption] :
       {std::pair{"itr_IncPrice", "افزايش بهاي مرجع"}, {"itr_DecPrice", "كاهش بهاي مرجع"}}) {
    TDDField* f = priceLines->FindField(QString::fromLatin1(name));
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(f->Desc, QString::fromUtf8(caption));
  }
  EXPECT_NE(price->EstToRealOppTransDSD, nullptr);
  EXPECT_TRUE(price->CancelUpdates(true));
  EXPECT_TRUE(TakeSaid().isEmpty());

  // The sheets' entries of the price correction and closing classes: the
  // picker of the class's kind, empty on a new system.
  for (const auto& [item, step] :
       {std::pair{"mi_InvAdjustPrice", "price correction: the picker of its kind's sheets, empty on a new system"},
        {"mi_InvClosing", "closing stock: the picker of the closing kind's sheets, empty on a new system"}}) {
    ROAD_STEP(step);
    bool picked = false;
    Answer([&picked](TCustomForm* f) {
      auto* d = dynamic_cast<TInvArtSelectDlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the sheet picker: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      picked = d->lbl_ArtRange->Caption() == QString::fromUtf8(SNoInvArtInRange) && !d->btn_OK->Enabled();
      f->SetModalResult(mrCancel);
    });
    Choose(QString::fromLatin1(item));
    EXPECT_TRUE(picked) << item << ": the sheets' picker did not open empty";
    EXPECT_TRUE(TakeSaid().isEmpty()) << item;
  }
  EXPECT_EQ(Screen<TAdjPriceInvArtCDSFrame>("TAdjPriceInvArtCDSFrame"), nullptr);
  EXPECT_EQ(Screen<TClosingInvArtCDSFrame>("TClosingInvArtCDSFrame"), nullptr);

  ROAD_STEP("closing stock generator: the new closing sheet's header is asked; without it the command ends");
  // The shipped closing kind has no header dialog form: the header is
  // judged as it starts, its general counterparty is missing, the user is
  // told and nothing is asked of the server.
  QString header;
  Answer([&header](TCustomForm* f) {
    header = f->ClassInfo()->Name;
    f->SetModalResult(mrCancel);
  });
  Choose(QStringLiteral("mi_NewInvClosing"));
  EXPECT_TRUE(header.isEmpty()) << header.toStdString();
  EXPECT_EQ(Screen<TClosingInvArtCDSFrame>("TClosingInvArtCDSFrame"), nullptr);
  EXPECT_EQ(TakeSaid(), QStringList{QString::fromUtf8(SClosingNoGenOpp)});
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvSheetClassesRoadTest);
