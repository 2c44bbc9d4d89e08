// The amount adjustment, opening stock and stock count sheets on a fresh data folder
// and over vivur-server: the new-sheet entry of each menu opens its editor
// on the shipped kind with its shipped form (the adjustment's lines with
// the reference's increase and decrease columns, the opening sheet's three
// fills offered on its insert menu), and leaves without a question; the
// closing sheets' entry opens the sheet picker of the closing kind, which
// on a new system has no sheet to offer; the closing generator's entry opens
// the new closing sheet's header dialog on its shipped form, and with a
// warehouse and an account made through their screens runs the request
// and lists what the server made.
// The price correction's new-sheet entry opens its editor on its shipped
// form with the reference's increase and decrease of price, and its
// sheets' entry the picker of its kind, empty on a new system.
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "app/tests/road/ClosingRoadKit.h"
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdLabel.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/documents/ui/AdjAmountInvArtCDSFrame.h"
#include "inventory/documents/ui/AdjAmountInvArtsDD_DM.h"
#include "inventory/documents/ui/AdjPriceInvArtCDSFrame.h"
#include "inventory/documents/ui/AdjPriceInvArtsDD_DM.h"
#include "inventory/documents/ui/ClosingInvArtCDSFrame.h"
#include "inventory/documents/ui/ClosingInvArtGenerator.h"
#include "inventory/documents/ui/CountingInvArtCDSFrame.h"
#include "inventory/documents/ui/CountingInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "inventory/documents/ui/OpenningInvArtCDSFrame.h"
#include "inventory/documents/ui/OpenningInvArtsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/ChildFrame.h"

namespace {

class InvSheetClassesRoadTest : public road::TClosingRoadTest {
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
    EXPECT_TRUE(m->Visible()) << m->Name().toStdString();
  }
  EXPECT_TRUE(opening->CancelUpdates(true));
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("stock count: a new sheet of the shipped kind on its shipped form");
  Choose(QStringLiteral("mi_NewInvCounting"));
  auto* count = Screen<TCountingInvArtCDSFrame>("TCountingInvArtCDSFrame");
  ASSERT_NE(count, nullptr) << "the new stock count sheet did not open";
  EXPECT_EQ(count->Caption(), QString::fromUtf8(SCountingInvArtCaption) + QString::fromUtf8(" (جديد)"));
  EXPECT_TRUE(onShippedForm(count, SCountingInvArtCaption)) << "the count sheet shows no shipped form";
  // The comparison with an exported goods amounts file is offered.
  ASSERT_NE(count->mi_ImportMatsAmntPrcExportedXML, nullptr);
  EXPECT_TRUE(count->mi_ImportMatsAmntPrcExportedXML->Visible());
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

  ROAD_STEP("closing stock generator: the new closing sheet's header dialog; given up, the command ends");
  // The header is typed in its dialog on the shipped form: the warehouse
  // and the general counterparty shown; Cancel ends the command silently.
  QStringList shown;
  Answer([&shown](TCustomForm* f) {
    if (!ClosingHeader(f)) {
      ADD_FAILURE() << "not the closing sheet's header: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    shown = ShownFields(f);
    f->SetModalResult(mrCancel);
  });
  Choose(QStringLiteral("mi_NewInvClosing"));
  for (const char* field : {"art_Date", "iart_StockCode", "art_Desc", "tr_AccCode", "tr_Desc"})
    EXPECT_TRUE(shown.contains(QString::fromLatin1(field))) << field << ": " << shown.join(' ').toStdString();
  EXPECT_EQ(Screen<TClosingInvArtCDSFrame>("TClosingInvArtCDSFrame"), nullptr);
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

// The closing generator on a new company's books, over the server on a
// system of its own (the warehouse and the account take the first codes).
class InvClosingRoadTest : public InvSheetClassesRoadTest {
 protected:
  bool OwnServerSystem() const override { return true; }
};

TEST_P(InvClosingRoadTest, TheClosingGeneratorRunsFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  const QString stockName = QString::fromUtf8("انبار مرکزي");
  ROAD_STEP("warehouses: a new warehouse");
  Choose(QStringLiteral("mi_Stocks"));
  auto* stocks = Screen<TStocksCDSFrame>("TStocksCDSFrame");
  ASSERT_NE(stocks, nullptr) << "the warehouses did not open";
  ASSERT_FALSE(AddByDialog(stocks->dbg_Stocks, "st_Name", stockName).isEmpty());

  ROAD_STEP("accounts tree: the closing's counterparty account");
  Choose(QString::fromUtf8("درخت حسابها"));
  auto* tree = Screen<TAccTreeCDSFrame>("TAccTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the accounts tree did not open";
  const QString account = AddToTree(tree->TreeFrame, tree->dbg_Accs, "acc_Name", {},
                                    QString::fromUtf8("موجودي پايان دوره"), "acc_ChildrenDigitCount");
  ASSERT_FALSE(account.isEmpty());
  TakeSaid();

  ROAD_STEP("closing stock generator: the header typed, the summary confirmed, no sheet made");
  const QString desc = QString::fromUtf8("موجودي پايان سال");
  bool typed = false;
  QString summary;
  AnswerClosingHeader(desc, account, typed, summary);
  Choose(QStringLiteral("mi_NewInvClosing"));
  EXPECT_TRUE(typed);
  // The summary names what was typed: the warehouse, the description and
  // the counterparty's account.
  for (const QString& part : {stockName, desc, QString::fromUtf8("كد طرف حساب عمومي: ") + account})
    EXPECT_TRUE(SameLetters(summary).contains(SameLetters(part))) << part.toStdString() << "\n"
                                                                  << summary.toStdString();
  // A new warehouse holds nothing: the server makes no sheet, and the
  // report of the made sheets says so instead of opening.
  EXPECT_EQ(TakeSaid(), QStringList{QString::fromUtf8(SGeneratedInvArtsNone)});
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvSheetClassesRoadTest);
ROAD_BOTH_WAYS(InvClosingRoadTest);
