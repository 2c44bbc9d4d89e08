// The voucher list as the main window opens it, on both backends, in process
// and over vivur-server: the parameter dialogs of the two modes, one list
// per mode brought forward again, a cancelled dialog that shows nothing, and
// the keys that open, verify and move vouchers.
#include "../VoucherScreenFixture.h"
#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/ArtListDlg.h"
#include "accounting/vouchers/ui/ArtPrnRangeFrame.h"
#include "client/SysInf.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdPopUpMenu.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ParentForm.h"

#include <QFontMetrics>
#include <tuple>

namespace {

class ArtListScreen : public VoucherScreenTest {
 protected:
  static void SetUpTestSuite() {
    VoucherScreenTest::SetUpTestSuite();
    RegisterAccArtEditor();
  }
  void prepareDatabase() override {
    VoucherScreenTest::prepareDatabase();
    seven = voucher(7, 7, 1);
    eight = voucher(8, 8, 1);
  }
  void SetUp() override {
    VoucherScreenTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    TArtDispatcher::MainWindow = host;
    TReportParams::MainWindow = host;
  }
  void TearDown() override {
    if (host) {
      TArtDispatcher::MainWindow = nullptr;
      TReportParams::MainWindow = nullptr;
      host->Free();
    }
    host = nullptr;
    VoucherScreenTest::TearDown();
  }
  static void press(TArtListCDSFrame* f, quint16 key, TShiftState shift = 0) { f->FrameKeyDown(key, shift); }
  std::vector<TChildFrame*> framesOf(const TClassInfo* cls) {
    std::vector<TChildFrame*> out;
    host->FindFrames(out, cls, QVariant());
    return out;
  }
  TParentForm* host = nullptr;
  int seven = 0, eight = 0;
};

}  // namespace

TEST_P(ArtListScreen, OneListPerModeEachWithItsDialog) {
  TArtListCDSFrame* list = nullptr;
  {
    ModalSteps modal;
    modal.Then([](TCustomForm* f) {
      auto* dlg = dynamic_cast<TArtListDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->GetText(), u8(SArtListTitle));
      EXPECT_TRUE(dlg->RangeFrame->cb_ArtState->Visible());
      dlg->RangeFrame->rb_AllDepts->SetChecked(true);
      f->SetModalResult(mrOk);
    });
    list = ShowArtList();
  }
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->MoveMode);
  EXPECT_TRUE(list->ArtParams().List.AllDepts);
  EXPECT_EQ(list->DynCDS->RecordCount(), 2);
  EXPECT_TRUE(list->Caption().startsWith(u8(SArtListTitle)));
  // Opened again: the same list comes forward without a dialog.
  EXPECT_EQ(ShowArtList(), list);

  TArtListCDSFrame* moves = nullptr;
  {
    ModalSteps modal;
    modal.Then([](TCustomForm* f) {
      auto* dlg = dynamic_cast<TArtMoveListDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->GetText(), u8(SArtMoveListTitle));
      EXPECT_FALSE(dlg->RangeFrame->cb_ArtState->Visible());
      EXPECT_FALSE(dlg->RangeFrame->cb_ArtKind->Visible());
      f->SetModalResult(mrOk);
    });
    moves = ShowArtMoveList();
  }
  ASSERT_NE(moves, nullptr);
  EXPECT_NE(moves, list);
  EXPECT_TRUE(moves->MoveMode);
  EXPECT_EQ(moves->ArtParams().List.StatesMask, 15);
  EXPECT_TRUE(moves->Caption().endsWith(u8(SArtMoveListSuffix)));
  EXPECT_EQ(framesOf(&TArtListCDSFrame::StaticClassInfo()).size(), 2u);
}

TEST_P(ArtListScreen, ACancelledDialogShowsNothing) {
  ModalSteps modal;
  modal.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_THROW(ShowArtList(), EAbort);
  EXPECT_TRUE(framesOf(&TArtListCDSFrame::StaticClassInfo()).empty());
}

// Enter opens the voucher under the cursor; with other rows marked it asks
// first, and No opens nothing. Ctrl+Enter verifies it; Ctrl+Up moves it in
// the renumbering list.
TEST_P(ArtListScreen, TheKeysOpenVerifyAndMove) {
  auto* list = Create<TArtListCDSFrame>(false);
  TArtListParams p = list->ArtParams().List;
  p.StatesMask = 15;
  list->SetParams(p);
  ASSERT_TRUE(list->PrepareReport(false));
  list->Dock();
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("art_Key"), eight));
  list->dbg_List->SelectedRows()->Select(list->DynCDS->GetBookmark(), true);
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("art_Key"), seven));
  ASSERT_TRUE(list->HasMarks());
  {
    ModalSteps modal;
    modal.Answer(mrNo);
    press(list, 13);
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_EQ(modal.Messages[0], u8(SArtListOnlyCurrent));
  }
  EXPECT_TRUE(framesOf(&TAccUpdateArtFrame::StaticClassInfo()).empty());
  list->dbg_List->SelectedRows()->Clear();
  EXPECT_FALSE(list->HasMarks());
  press(list, 13);
  const auto editors = framesOf(&TAccUpdateArtFrame::StaticClassInfo());
  ASSERT_EQ(editors.size(), 1u);
  EXPECT_EQ(static_cast<TSingleArtFrame*>(editors[0])->ArtKey, seven);

  // Ctrl+Enter without marks: the single verify.
  {
    ModalSteps modal;
    modal.Answer(mrYes);
    press(list, 13, 1u << ssCtrl);
  }
  EXPECT_EQ(number(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(seven)}), 2);

  auto* moves = Create<TArtListCDSFrame>(true);
  moves->SetParams(moves->ArtParams().List);
  ASSERT_TRUE(moves->PrepareReport(false));
  moves->Dock();
  ASSERT_TRUE(moves->DynCDS->Locate(QStringLiteral("art_Key"), eight));
  press(moves, 38, 1u << ssCtrl);
  EXPECT_EQ(number(QStringLiteral("select art_NumInDept from _Arts where art_Key = ?"), {DbValue(eight)}), 7);
  EXPECT_EQ(number(QStringLiteral("select art_NumInDept from _Arts where art_Key = ?"), {DbValue(seven)}), 8);
}

// F9 opens the voucher for editing under its edit lock; Alt+F9 starts a new
// voucher of the list's module, whose header dialog is cancelled here.
TEST_P(ArtListScreen, EditAndNewGoThroughTheDispatcher) {
  auto* list = Create<TArtListCDSFrame>(false);
  list->SetParams(list->ArtParams().List);
  ASSERT_TRUE(list->PrepareReport(false));
  list->Dock();
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("art_Key"), eight));
  press(list, 120);
  auto editors = framesOf(&TAccUpdateArtFrame::StaticClassInfo());
  ASSERT_EQ(editors.size(), 1u);
  auto* editor = static_cast<TAccUpdateArtFrame*>(editors[0]);
  EXPECT_EQ(editor->ArtKey, eight);
  EXPECT_TRUE(editor->Editing());
  EXPECT_FALSE(lockFreeFor(second(), eight));
  editor->EndEdit();
  EXPECT_TRUE(lockFreeFor(second(), eight));
  {
    ModalSteps modal;
    modal.Then([](TCustomForm* header) { header->SetModalResult(mrCancel); });
    EXPECT_THROW(press(list, 120, 1u << ssAlt), EAbort);
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_OwnerSW = 0")), 2);
}

namespace {

QStringList menuCaptions(TPopupMenu* menu) {
  static_cast<TZfdPopUpMenu*>(menu)->UpdateItems();
  QStringList out;
  for (int i = 0; i < menu->Items()->Count(); ++i)
    if (menu->Items()->Items(i)->Visible())
      out << menu->Items()->Items(i)->Caption();
  return out;
}

}  // namespace

// The grid's context menu repeats the tool bar as the module leaves it: the
// accounting list's unverify button, another module's related-voucher item.
// That item refuses a voucher not yet carried into an accounting voucher and
// otherwise shows the accounting voucher.
TEST_P(ArtListScreen, TheGridMenuFollowsTheModuleAndShowsTheRelatedVoucher) {
  auto* list = Create<TArtListCDSFrame>(false);
  TArtListParams p = list->ArtParams().List;
  p.AllDepts = true;
  list->SetParams(p);
  ASSERT_TRUE(list->PrepareReport(false));
  list->Dock();
  // A button's item is captioned from its hint, without the short cut.
  auto fromHint = [](TToolButton* b) {
    QString caption;
    TShortCut shortCut = 0;
    ZfdHintToCaption(b->Hint(), caption, shortCut);
    return caption;
  };
  const QString deverify = fromHint(list->btn_Deverify), related = list->mi_ViewMstArt->Caption();
  QStringList items = menuCaptions(list->dbg_List->PopupMenu());
  EXPECT_TRUE(items.contains(fromHint(list->btn_Verify))) << items.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(items.contains(deverify));
  EXPECT_FALSE(items.contains(related));

  const int receipt = voucher(9, 9, 1, 1);
  list = Create<TArtListCDSFrame>(false);
  p.SWKind = 1;
  list->SetParams(p);
  ASSERT_TRUE(list->PrepareReport(false));
  list->Dock();
  items = menuCaptions(list->dbg_List->PopupMenu());
  EXPECT_FALSE(items.contains(deverify)) << items.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(items.contains(related));

  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("art_Key"), receipt));
  try {
    list->mi_ViewMstArtClick(nullptr);
    ADD_FAILURE() << "a voucher without its accounting voucher was not refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u8(SArtListNoMstArt));
  }
  EXPECT_TRUE(framesOf(&TAccUpdateArtFrame::StaticClassInfo()).empty());

  conn->execute(QStringLiteral("update _Arts set art_MstArtKey = ? where art_Key = ?"),
                {DbValue(seven), DbValue(receipt)});
  list = Create<TArtListCDSFrame>(false);
  list->SetParams(p);
  ASSERT_TRUE(list->PrepareReport(false));
  list->Dock();
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("art_Key"), receipt));
  list->mi_ViewMstArtClick(nullptr);
  auto viewers = framesOf(&TAccUpdateArtFrame::StaticClassInfo());
  ASSERT_EQ(viewers.size(), 1u);
  auto* viewer = static_cast<TAccUpdateArtFrame*>(viewers[0]);
  EXPECT_EQ(viewer->ArtKey, seven);
  EXPECT_FALSE(viewer->Editing());
}

VIVUR_ACC_ROADS(ArtListScreen);

// The list's debit and credit sums stand whole in their columns, in groups
// of three digits, also a voucher of a hundred billion rials with a half.
TEST_P(ArtListScreen, TheSumColumnsAreWideEnoughForTheirAmounts) {
  const int acc = account({{"acc_num", 9}, {"acc_name", u8("صندوق")}});
  const int art = voucher(9, 9, 1);
  const qint64 amount = Currency::fromString(QStringLiteral("98765432109.5")).raw();
  for (const auto& [order, deb, cre] : {std::tuple{1024, amount, qint64(0)}, std::tuple{2048, qint64(0), amount}})
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc) "
                                 "values (?, ?, ?, ?, ?, 'x')"),
                  {DbValue(art), DbValue(order), DbValue(acc), DbValue(deb), DbValue(cre)});
  TArtListCDSFrame* list = nullptr;
  {
    ModalSteps modal;
    modal.Then([](TCustomForm* f) {
      dynamic_cast<TArtListDlg*>(f)->RangeFrame->rb_AllDepts->SetChecked(true);
      f->SetModalResult(mrOk);
    });
    list = ShowArtList();
  }
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("art_Key"), art));
  TZfdDBGrid* grid = list->dbg_List;
  ASSERT_NE(grid, nullptr);
  const QFontMetrics metrics(grid->font());
  int checked = 0;
  for (int i = 0; i < grid->Columns()->Count(); ++i) {
    TZfdColumn* c = grid->ZfdColumns(i);
    if (c->DesignFieldName() != QLatin1String("art_ATSDeb") && c->DesignFieldName() != QLatin1String("art_ATSCre"))
      continue;
    ++checked;
    const QString text = c->DisplayText();
    // In the money format, with thousands separators.
    EXPECT_TRUE(text.contains(QStringLiteral("98,765,432,109"))) << text.toStdString();
    EXPECT_GE(c->Width(), metrics.horizontalAdvance(text) + 4)
        << c->DesignFieldName().toStdString() << ": " << text.toStdString();
  }
  EXPECT_EQ(checked, 2);
}
