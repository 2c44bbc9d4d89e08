// The stock-taking sheet list on a fresh data folder and over
// vivur-server: a company with one warehouse opens the list from the main
// window's menu (a second command brings it forward) with Persian column
// titles, and its first sheet, made through the header dialog on that
// warehouse, is numbered 1; its two count editors open from the list's
// buttons after their conditions dialogs, in Persian, under the sheet's
// edit lock, each fills a count series from its tools menu and offers its
// two prints from the print button; the final counts' registration button
// reads the new stock count sheet's header in its dialog on the shipped
// form, the general counterparty an account made in the accounts tree,
// and the server, finding no difference on a sheet without goods, makes
// none and says so; the open one comes forward again.
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccTreeFrame.h"
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/documents/ui/ClosingInvArtGenerator.h"
#include "inventory/documents/ui/CountingInvArtCDSFrame.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/stocktaking/ui/InvCntArtBasicInf.h"
#include "inventory/stocktaking/ui/InvCntArtCDSFrame.h"
#include "inventory/stocktaking/ui/InvCntArtListCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/ChildFrame.h"
#include "ui/main/MainForm.h"

namespace {

class InvCntListRoadTest : public road::TRoadBothWaysTest {
 protected:
  // The header dialog of a new stock count sheet.
  static TCountingInvArtCDSFrame* countHeader(TCustomForm* f) {
    auto* window = dynamic_cast<TFloatChildForm*>(f);
    auto* d = window ? dynamic_cast<TBaseInvArtDlgFrame*>(window->Frame) : nullptr;
    return d ? dynamic_cast<TCountingInvArtCDSFrame*>(d->MasterFrame) : nullptr;
  }
};

TEST_P(InvCntListRoadTest, AFirstStockTakingSheetFromTheMenu) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();

  ROAD_STEP("a warehouse to count");
  Choose(QStringLiteral("mi_Stocks"));
  auto* stocks = Screen<TStocksCDSFrame>("TStocksCDSFrame");
  ASSERT_NE(stocks, nullptr) << "the warehouses did not open";
  ASSERT_FALSE(AddByDialog(stocks->dbg_Stocks, "st_Name", QString::fromUtf8("انبار مرکزي")).isEmpty());

  ROAD_STEP("accounts tree: the stock count's counterparty account");
  Choose(QString::fromUtf8("درخت حسابها"));
  auto* tree = Screen<TAccTreeCDSFrame>("TAccTreeCDSFrame");
  ASSERT_NE(tree, nullptr) << "the accounts tree did not open";
  const QString account = AddToTree(tree->TreeFrame, tree->dbg_Accs, "acc_Name", {},
                                    QString::fromUtf8("کسري و اضافات انبار"), "acc_ChildrenDigitCount");
  ASSERT_FALSE(account.isEmpty());
  TakeSaid();

  ROAD_STEP("the sheet list from the menu");
  Choose(QStringLiteral("mi_InvCntArtList"));
  Settle();
  auto* list = Screen<TInvCntArtListCDSFrame>("TInvCntArtListCDSFrame");
  ASSERT_NE(list, nullptr) << "the sheet list did not open";
  EXPECT_EQ(list->Caption(), QString::fromUtf8("فهرست برگههاي شمارش كالا"));
  EXPECT_EQ(list->DynCDS->RecordCount(), 0);
  const QStringList titles = GridTitles(list->dbg_List);
  ASSERT_FALSE(titles.isEmpty());
  for (const QString& t : titles)
    EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();

  ROAD_STEP("a first sheet through the header dialog");
  bool opened = false;
  const QString desc = QString::fromUtf8("شمارش پايان سال");
  Answer([&](TCustomForm* dlg) {
    opened = true;
    EXPECT_TRUE(TypeIntoField(dlg, "icart_StockCode", QStringLiteral("1")))
        << "fields shown: " << ShownFields(dlg).join(' ').toStdString();
    EXPECT_TRUE(TypeIntoField(dlg, "icart_Desc", desc));
    ConfirmDialog(dlg);
  });
  Focus(list->dbg_List);
  Press(Qt::Key_Insert);
  if (!opened)
    Press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(opened) << "neither Insert nor Shift+Enter opened the header dialog";
  Focus(list->dbg_List);
  Press(Qt::Key_F5);
  EXPECT_TRUE(TakeSaid().isEmpty());
  const QStringList row = RowShowing(list->dbg_List, desc);
  ASSERT_FALSE(row.isEmpty()) << "the new sheet is not listed";
  EXPECT_EQ(row.value(0), QStringLiteral("1")) << row.join(' ').toStdString();

  ROAD_STEP("the count editors from the list's buttons");
  for (int mode : {0, 1}) {
    ClickRow(list->dbg_List, 0);
    QString asked;
    Answer([&](TCustomForm* dlg) {
      asked = dlg->GetText();
      auto* ok = dynamic_cast<QWidget*>(dlg->FindComponent(QStringLiteral("btn_OK")));
      if (!ok) {
        ADD_FAILURE() << "the conditions dialog has no OK button";
        return dlg->SetModalResult(mrCancel);
      }
      inputsim::MouseClick(ok);
      Settle();
    });
    ASSERT_TRUE(
        ClickButton(list, mode == 0 ? QStringLiteral("btn_CancelUpdates") : QStringLiteral("btn_ApplyUpdates")));
    Settle();
    EXPECT_EQ(asked, QString::fromUtf8(mode == 0 ? "تدوين شمارشهاي اول تا سوم" : "تدوين شمارش نهايي"));
    TInvCntArtCDSFrame* editor =
        FindInvCntArtEditor(list->DynCDS->FieldByName(QStringLiteral("icart_Key"))->AsInteger(), mode);
    ASSERT_NE(editor, nullptr) << "the editor of mode " << mode << " did not open";
    EXPECT_TRUE(editor->HoldsLock());
    EXPECT_TRUE(SameLetters(editor->Caption()).startsWith(SameLetters(QString::fromUtf8("برگه شمارش کالا"))))
        << editor->Caption().toStdString();
    TZfdDBGrid* lines = editor->GetDetGrid();
    ASSERT_NE(lines, nullptr) << "the editor's form shows no lines";
    const QStringList lineTitles = GridTitles(lines);
    EXPECT_TRUE(lineTitles.contains(QString::fromUtf8(mode == 0 ? "شمارش اول" : "شمارش نهايي")))
        << lineTitles.join(' ').toStdString();
    for (const QString& t : lineTitles)
      EXPECT_FALSE(t.contains(QLatin1Char('_'))) << t.toStdString();
    const QStringList said = TakeSaid();
    EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();

    // The tools menu fills a count series through its dialog; the server
    // answers the request on the sheet's lines.
    QString toolCaption;
    Answer([&](TCustomForm* dlg) {
      toolCaption = dlg->GetText();
      auto* ok = dynamic_cast<QWidget*>(dlg->FindComponent(QStringLiteral("btn_OK")));
      if (!ok) {
        ADD_FAILURE() << "the fill dialog has no OK button";
        return dlg->SetModalResult(mrCancel);
      }
      inputsim::MouseClick(ok);
      Settle();
    });
    EXPECT_TRUE(ChooseFromDropDown(editor, QStringLiteral("btn_Tools"), QStringLiteral("mi_CopyCnt")));
    Settle();
    EXPECT_EQ(toolCaption, QString::fromUtf8(mode == 0 ? "پر کردن يک سري شمارش" : "پر کردن شمارش نهايي"));
    const QStringList toolSaid = TakeSaid();
    EXPECT_TRUE(toolSaid.isEmpty()) << toolSaid.join('\n').toStdString();

    // The print button's menu: the sheet's lines and the count tags, each
    // through its print dialog (left here).
    for (const char* item : {"mi_PrintInvCntArt", "mi_PrintInvCntTags"}) {
      QString printCaption;
      Answer([&](TCustomForm* dlg) {
        printCaption = dlg->GetText();
        dlg->SetModalResult(mrCancel);
      });
      EXPECT_TRUE(ChooseFromDropDown(editor, QStringLiteral("btn_Print"), QString::fromLatin1(item))) << item;
      Settle();
      EXPECT_EQ(printCaption,
                QString::fromUtf8(QLatin1String(item) == QLatin1String("mi_PrintInvCntArt") ? "چاپ سطرهاي برگه"
                                                                                            : "چاپ تگهاي انبارگرداني"));
      const QStringList printSaid = TakeSaid();
      EXPECT_TRUE(printSaid.isEmpty()) << printSaid.join('\n').toStdString();
    }
  }
  ROAD_STEP("registration from the final counts: the header dialog, the confirmation, the server's answer");
  {
    TInvCntArtCDSFrame* finals =
        FindInvCntArtEditor(list->DynCDS->FieldByName(QStringLiteral("icart_Key"))->AsInteger(), 1);
    ASSERT_NE(finals, nullptr) << "the final counts' editor is not open";
    // The new sheet's header is typed in its dialog on the shipped form:
    // the warehouse shown, fixed to the counted one; the counterparty's
    // account typed.
    QStringList shown;
    bool stockFixed = false, typed = false;
    QString summary;
    Answer([&](TCustomForm* f) {
      TCountingInvArtCDSFrame* counting = countHeader(f);
      if (!counting) {
        ADD_FAILURE() << "not the stock count sheet's header: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      shown = ShownFields(f);
      stockFixed = counting->FixedStock > 0 &&
                   counting->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->AsInteger() == counting->FixedStock;
      typed = TypeIntoField(f, "tr_AccCode", account);
      ConfirmDialog(f);
    });
    Answer([&](TCustomForm* f) {
      auto* d = dynamic_cast<TInvCntArtInsertConfirmDlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the registration's confirmation: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      summary = d->mm_Summary->GetText();
      Action(QStringLiteral("the confirmation's OK"));
      inputsim::MouseClick(d->btn_OK);
      Settle();
    });
    // The registration's question answered Yes.
    AnswerMessagesWith(mrYes);
    EXPECT_TRUE(ClickButton(finals, QStringLiteral("btn_SaveCntInvArt")));
    Settle();
    AnswerMessagesWith(0);
    for (const char* field : {"art_Date", "iart_StockCode", "art_Desc", "tr_AccCode", "tr_Desc"})
      EXPECT_TRUE(shown.contains(QString::fromLatin1(field))) << field << ": " << shown.join(' ').toStdString();
    EXPECT_TRUE(stockFixed) << "the new sheet does not take the counted warehouse";
    EXPECT_TRUE(typed) << shown.join(' ').toStdString();
    EXPECT_TRUE(SameLetters(summary).contains(SameLetters(QString::fromUtf8("انبار مرکزي")))) << summary.toStdString();
    EXPECT_TRUE(SameLetters(summary).contains(SameLetters(QString::fromUtf8("كد طرف حساب عمومي: ") + account)))
        << summary.toStdString();
    // The question, then the server's answer: a sheet without goods holds
    // no difference, so no stock count sheet is made.
    const QStringList said = TakeSaid();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.last(), QString::fromUtf8(SGeneratedInvArtsNone)) << said.join('\n').toStdString();
  }

  // The first counts' button again shows the open editor.
  std::vector<TChildFrame*> editors;
  Window()->FindFrames(editors, &TInvCntArtCDSFrame::StaticClassInfo(), QVariant());
  EXPECT_EQ(editors.size(), 2u);
  ClickRow(list->dbg_List, 0);
  ASSERT_TRUE(ClickButton(list, QStringLiteral("btn_CancelUpdates")));
  Settle();
  editors.clear();
  Window()->FindFrames(editors, &TInvCntArtCDSFrame::StaticClassInfo(), QVariant());
  EXPECT_EQ(editors.size(), 2u) << "the first counts' button opened a second editor";
  for (TChildFrame* e : editors) {
    ASSERT_TRUE(e->CanClose());
    e->Free();
  }

  ROAD_STEP("the list again: the open one comes forward");
  Choose(QStringLiteral("mi_InvCntArtList"));
  Settle();
  std::vector<TChildFrame*> open;
  Window()->FindFrames(open, &TInvCntArtListCDSFrame::StaticClassInfo(), QVariant());
  EXPECT_EQ(open.size(), 1u);
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvCntListRoadTest);
