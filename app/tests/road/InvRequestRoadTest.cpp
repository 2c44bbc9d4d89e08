// The goods requests' kind entries on a fresh data folder and over
// vivur-server: a request kind's new-sheet entry opens a new request after
// its header dialog; its existing-sheet entry and "با نوع دلخواه..." open
// the request picker, which on a new system has no sheet to offer; the new
// request's goods-set call-up and copy open their dialog and picker; its
// many-goods command takes a request's empty warehouse and centre and
// finds no goods on a new system; a delivery request offers a proforma's
// lines, whose proforma list has nothing to offer on a new system.
#include "app/tests/road/HeaderFormSteps.h"
#include "app/tests/road/RoadKit.h"
#include "controls/ZfdDBEdit.h"
#include "inventory/documents/ui/AddMultiMatDlg.h"
#include "inventory/documents/ui/InvMMAdder.h"
#include "inventory/documents/ui/InvMenuMngr.h"
#include "inventory/requests/ui/AutoPreTransDlg.h"
#include "inventory/requests/ui/AutoPreTransInserter.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "inventory/requests/ui/InvPreArtSelectDlg.h"
#include "inventory/requests/ui/InvProformaImporters.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "sales/proformas/ui/ProformaChoosers.h"
#include "ui/main/MainForm.h"

#include <QTimer>

namespace {

class InvRequestRoadTest : public road::TRoadBothWaysTest {
 protected:
  // The first kind entry of a menu item.
  TInvMenuItem* firstEntry(const char* item) const {
    if (TMenuItem* m = Window()->MenuItem(QString::fromLatin1(item)))
      for (int i = 0; i < m->Count(); ++i)
        if (auto* e = dynamic_cast<TInvMenuItem*>(m->Items(i)))
          return e;
    return nullptr;
  }
  // The picker answered: whether it showed a year without requests, then
  // cancelled.
  void answerEmptyPicker(bool& seen) {
    Answer([&seen](TCustomForm* f) {
      auto* d = dynamic_cast<TInvPreArtSelectDlg*>(f);
      if (!d) {
        ADD_FAILURE() << "not the request picker: " << f->ClassInfo()->Name.toStdString();
        return f->SetModalResult(mrCancel);
      }
      seen = d->Caption() == QString::fromUtf8(SInvPreArtSelectCaption) &&
             d->lbl_ArtRange->Caption() == QString::fromUtf8(SNoInvPreArtInFY) && !d->btn_OK->Enabled();
      f->SetModalResult(mrCancel);
    });
  }
  // The new request's header dialog confirmed.
  void answerHeader(bool& seen) {
    Answer([&seen](TCustomForm* f) {
      seen = true;
      f->SetModalResult(mrOk);
    });
  }
};

TEST_P(InvRequestRoadTest, TheRequestKindsOpenNewRequestsAndThePicker) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();
  ROAD_STEP("kind menus: a new request of the kind's own entry");
  TInvMenuItem* fresh = firstEntry("mi_NewInvPreArts");
  ASSERT_NE(fresh, nullptr) << "no request kind in the menu";
  bool header = false;
  answerHeader(header);
  fresh->Click();
  Settle();
  EXPECT_TRUE(header) << "no header dialog";
  auto* editor = Screen<TInvPreArtCDSFrame>("TInvPreArtCDSFrame");
  ASSERT_NE(editor, nullptr) << "the new request did not open";
  EXPECT_TRUE(editor->PreArtParams().IsNewSheet());
  EXPECT_EQ(editor->PreArtParams().KindKey, fresh->KindKey);

  ROAD_STEP("the new request: automatic purchase lines on a system without goods");
  bool options = false;
  Answer([&options](TCustomForm* f) {
    auto* d = dynamic_cast<TAutoPreTransDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the automatic lines' dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    options = d->Caption() == QString::fromUtf8("تنظيم خودكار درخواست خريد");
    // A range of all goods, the first receipt kind the sheet kind allows.
    d->cb_Kind->SetItemIndex(2);
    d->cb_KindChange(d->cb_Kind);
    if (d->cmb_TransKind->ItemIndex() < 0 && d->cmb_TransKind->Items()->Count() > 0)
      d->cmb_TransKind->SetItemIndex(0);
    d->btn_OK->Click();
  });
  EXPECT_TRUE(ChooseFromDropDown(editor, QStringLiteral("btn_DetInsert"), QStringLiteral("mi_AutoPreTrans")));
  Settle();
  EXPECT_TRUE(options) << "no options dialog";
  EXPECT_EQ(TakeSaid(), QStringList{QString::fromUtf8(SAutoPreTransNoGoods)});
  EXPECT_EQ(editor->TransCDS()->RecordCount(), 0);

  ROAD_STEP("the new request's lines: a goods set, another request");
  ASSERT_NE(editor->mi_ImportMatSet, nullptr);
  ASSERT_NE(editor->mi_CopyArt, nullptr);
  EXPECT_TRUE(editor->mi_ImportMatSet->Enabled());
  bool setDialog = false;
  Answer([&setDialog](TCustomForm* f) {
    setDialog = f->Caption() == QStringLiteral("فراخواني يک مجموعه کالا");
    f->SetModalResult(mrCancel);
  });
  editor->mi_ImportMatSet->Click();
  Settle();
  EXPECT_TRUE(setDialog) << "no goods-set dialog";
  bool noRequest = false;
  answerEmptyPicker(noRequest);
  editor->mi_CopyArt->Click();
  Settle();
  EXPECT_TRUE(noRequest) << "the copy's picker did not open on a system without requests";
  EXPECT_TRUE(editor->TransCDS()->IsEmpty());

  ROAD_STEP("the new request's lines: many goods at once on a system without goods");
  bool manyGoods = false;
  Answer([&manyGoods](TCustomForm* f) {
    auto* d = dynamic_cast<TAddMultiMatDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the many-goods dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    manyGoods = d->Caption() == QString::fromUtf8("افزودن یکباره تعدادی کالا") &&
                d->InvDefFrame->cb_TransKind->Items()->Count() > 0 && !d->InvDefFrame->cb_OppKind->Visible();
    // A request leaves the warehouse and the centre to the sheet.
    d->InvDefFrame->edt_StockCode->SetText(QString());
    d->InvDefFrame->edt_InvCenterCode->SetText(QString());
    f->SetModalResult(mrOk);
  });
  EXPECT_TRUE(ChooseFromDropDown(editor, QStringLiteral("btn_DetInsert"), QStringLiteral("mi_AddMultiMat")));
  Settle();
  EXPECT_TRUE(manyGoods) << "no many-goods dialog";
  EXPECT_EQ(TakeSaid(), QStringList{QString::fromUtf8(SMMAddNoGoods)});
  EXPECT_TRUE(editor->TransCDS()->IsEmpty());
  EXPECT_TRUE(editor->CancelUpdates(true));
  Settle();
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("kind menus: the kind's existing requests in the picker");
  TInvMenuItem* existing = firstEntry("mi_InvPreArts");
  ASSERT_NE(existing, nullptr);
  EXPECT_EQ(existing->KindKey, fresh->KindKey);
  bool empty = false;
  answerEmptyPicker(empty);
  existing->Click();
  Settle();
  EXPECT_TRUE(empty) << "the picker did not open on a system without requests";

  ROAD_STEP("the existing requests of a chosen kind");
  bool picked = false, emptyAgain = false;
  AnswerFirstInPicker(QStringLiteral("ipak_Key"), picked);
  answerEmptyPicker(emptyAgain);
  Choose(QStringLiteral("mi_InvPreArt_Custom"));
  EXPECT_TRUE(picked) << "no kind picker";
  EXPECT_TRUE(emptyAgain) << "no request picker after the kind";
  EXPECT_TRUE(TakeSaid().isEmpty());

  ROAD_STEP("a new request of a chosen kind, its header on the shipped dialog, saved");
  bool kindPicked = false, dated = false;
  int kindKey = 0;
  AnswerFirstInPicker(QStringLiteral("ipak_Key"), kindPicked, &kindKey);
  Answer([&dated](TCustomForm* f) {
    for (QWidget* w : f->findChildren<QWidget*>())
      if (auto* e = dynamic_cast<TZfdDBEdit*>(w); e && e->FieldName() == QLatin1String("ipart_Date"))
        dated = true;
    f->SetModalResult(mrOk);
  });
  Choose(QStringLiteral("mi_NewInvPreArt_Custom"));
  Settle();
  EXPECT_TRUE(kindPicked) << "no kind picker";
  EXPECT_TRUE(dated) << "the header dialog shows no date";
  auto* chosen = Screen<TInvPreArtCDSFrame>("TInvPreArtCDSFrame");
  ASSERT_NE(chosen, nullptr) << "the new request did not open";
  EXPECT_TRUE(chosen->PreArtParams().IsNewSheet());
  EXPECT_EQ(chosen->PreArtParams().KindKey, kindKey);
  EXPECT_TRUE(chosen->ApplyUpdates());
  Settle();
  EXPECT_TRUE(TakeSaid().isEmpty());
  EXPECT_FALSE(chosen->PreArtParams().IsNewSheet());
  EXPECT_EQ(chosen->DynCDS->GetFieldInt(QStringLiteral("ipart_Num")), 1) << "the kind's first sheet";
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

// A delivery request (a kind of sales and consumptions) offers a
// proforma's lines: the command opens its dialog, whose proforma list has
// nothing to offer on a new system.
TEST_P(InvRequestRoadTest, ADeliveryRequestOffersTheProformaLines) {
  ROAD_STEP("first start and login");
  LogIn();
  ASSERT_TRUE(App()->IsLoggedIn());
  TakeSaid();
  ROAD_STEP("a new delivery request from its kind's entry");
  TInvMenuItem* delivery = nullptr;
  if (TMenuItem* m = Window()->MenuItem(QStringLiteral("mi_NewInvPreArts")))
    for (int i = 0; i < m->Count() && !delivery; ++i)
      if (auto* e = dynamic_cast<TInvMenuItem*>(m->Items(i));
          e && SameLetters(e->Caption()).contains(SameLetters(QStringLiteral("درخواست تحويل كالا از انبار"))))
        delivery = e;
  ASSERT_NE(delivery, nullptr) << "no delivery request kind in the menu";
  bool header = false;
  answerHeader(header);
  delivery->Click();
  Settle();
  EXPECT_TRUE(header) << "no header dialog";
  auto* editor = Screen<TInvPreArtCDSFrame>("TInvPreArtCDSFrame");
  ASSERT_NE(editor, nullptr) << "the new request did not open";
  ASSERT_NE(editor->mi_ImportProformaTrans, nullptr);
  EXPECT_TRUE(editor->mi_ImportProformaTrans->Visible());
  // The lines show their proforma reference.
  const QStringList titles = GridTitles(ShownGrid(editor));
  EXPECT_TRUE(titles.contains(QString::fromUtf8("شماره/سري پيشفاكتور يا قرارداد مرجع")))
      << titles.join(QLatin1Char('|')).toStdString();
  // The header holds what a clerk types and reads; the lines' grid below it.
  road::ExpectHeaderLaidOut(editor, ShownGrid(editor),
                            {"ipart_Date", "ipart_Series", "ipart_Num", "ipart_StockCode", "ipart_InvCenterCode",
                             "ipart_Desc", "ipart_OtherNum", "ipart_RefNum"},
                            QStringLiteral("ipart_Dept"));

  ROAD_STEP("its proforma lines: the proforma list on a system without proformas");
  bool dialog = false, again = false;
  Answer([&dialog](TCustomForm* f) {
    auto* d = dynamic_cast<TInvPreArtProformaImportDlg*>(f);
    if (!d) {
      ADD_FAILURE() << "not the proforma dialog: " << f->ClassInfo()->Name.toStdString();
      return f->SetModalResult(mrCancel);
    }
    dialog = d->Caption() == QString::fromUtf8("فراخواني سطرهاي پيشفاکتور يا قرارداد");
    // The list opens from the dialog's own loop, as the button's click.
    QTimer::singleShot(0, d, [d] { d->btn_Proforma->Click(); });
  });
  Answer([&again](TCustomForm* f) {
    again = dynamic_cast<TInvPreArtProformaImportDlg*>(f) != nullptr;
    f->SetModalResult(mrCancel);
  });
  EXPECT_TRUE(ChooseFromDropDown(editor, QStringLiteral("btn_DetInsert"), QStringLiteral("mi_ImportProformaTrans")));
  Settle();
  EXPECT_TRUE(dialog) << "no proforma dialog";
  EXPECT_TRUE(again) << "the dialog did not come back after the list";
  EXPECT_EQ(TakeSaid(), QStringList{QString::fromUtf8(SNoProformaFound)});
  EXPECT_TRUE(editor->TransCDS()->IsEmpty());
  EXPECT_TRUE(Unexpected.isEmpty()) << Unexpected.join(' ').toStdString();
}

}  // namespace

ROAD_BOTH_WAYS(InvRequestRoadTest);
