// The module voucher frames on both backends, in process and over
// vivur-server: the choosers (Enter and Escape, the four fields), the
// inventory and sales voucher editors (the facility map, lines fixed, the
// sheet edit locks between two sessions, the view commands, the
// exchange-file save) and their rows in the voucher dispatcher. The
// inventory and sales modules are absent: their sheet fields are not in
// the definitions and their routines are the test's own.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMultiEditDlg.h"
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "accounting/vouchers/ui/SelectArtFrame.h"
#include "client/SysInf.h"
#include "client/ui/ActMngr.h"
#include "controls/ZfdDBGrid.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RadioGroupItems.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentForm.h"

#include <QPointer>

namespace {

// Each row gives an accounting facility and what the map must return for module 2 (Inv) and module
// 3 (Sales). Three outcomes are covered: -1, a facility of the module's own (104 gives 450 for
// inventory and 608 for sales), and the same number back (101, 6 and 286). It is a plain TEST, so
// it needs no database and runs outside the backend instantiation at the end.
TEST(SheetArtFacilities, MapOfTheInventoryAndSalesEditors) {
  struct Case {
    int Facility, Inv, Sales;
  } cases[] = {
      {102, -1, -1},   {103, -1, -1},   {107, -1, -1},   {108, -1, -1},   {109, -1, -1},   {127, -1, -1},
      {129, -1, -1},   {271, -1, -1},   {104, 450, 608}, {105, 451, 609}, {106, 452, 610}, {128, 460, 618},
      {135, 453, 611}, {101, 101, 101}, {6, 6, 6},       {286, 286, 286},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapSheetArtFacility(2, c.Facility), c.Inv) << c.Facility;
    EXPECT_EQ(MapSheetArtFacility(3, c.Facility), c.Sales) << c.Facility;
  }
  // Module 0 is not a sheet module: the map throws for it instead of handing 104 back unchanged.
  EXPECT_THROW(MapSheetArtFacility(0, 104), Exception);
}

// An editor with the lines grid its module's form would hold.
template <class Editor>
class TGridded : public Editor {
 public:
  using Editor::Editor;
  // Builds the grid on the first call that finds a lines data set. Before that it returns null and
  // keeps nothing, so a later call tries again; afterwards the same grid comes back each time,
  // which keeps the rows marked in it. The data source and the grid get the editor as owner, so
  // the tests free the editor alone.
  TZfdDBGrid* GetDetGrid() override {
    if (!grid_ && this->TransCDS()) {
      auto* src = Create<TDataSource>(this);
      src->SetDataSet(this->TransCDS());
      grid_ = Create<TZfdDBGrid>(this);
      grid_->SetDataSource(src);
      grid_->SetParent(this);
    }
    return grid_;
  }

 private:
  TZfdDBGrid* grid_ = nullptr;
};

// Keeps the frames a test opens in members, not locals, so that TearDown can release them even
// when an ASSERT leaves the test halfway. A test that frees one of them itself must set the member
// to null or reassign it, or TearDown would free it a second time.
class ModuleArtFrames : public VoucherScreenTest {
 protected:
  void SetUp() override {
    VoucherScreenTest::SetUp();
    acc = account({{"acc_num", 1}, {"acc_name", "cash"}});
    host = Create<TParentForm>(nullptr);
    TArtDispatcher::MainWindow = host;
    RegisterSheetArtModules();
  }
  // Goes from the inside out: running edits end first, because an edit holds a lock on its
  // voucher, then the frames go, then the module rows and the main window pointer, and the host
  // form last of these.
  void TearDown() override {
    for (TSheetUpdateArtFrame* e : {other, editor})
      if (e) {
        if (e->Editing())
          e->EndEdit();
        e->Free();
      }
    other = editor = nullptr;
    if (chooser)
      chooser->Free();
    chooser = nullptr;
    if (opened)
      opened->Free();
    opened = nullptr;
    // Module 0 is in the list because the view commands test registers an accounting row of its
    // own; the table is static and would carry that row into the next test.
    for (int module : {0, 2, 3})
      TArtDispatcher::UnregisterModule(module);
    TArtDispatcher::MainWindow = nullptr;
    host->Free();
    // The hooks are static and hold lambdas that capture a test's local counters by reference, so
    // they must not outlive the test.
    TModuleArtHooks::SaveArtToEAR = nullptr;
    TModuleArtHooks::OpenMatTransReport = nullptr;
    VoucherScreenTest::TearDown();
  }
  // Dates count from the start of the working fiscal year, one unit a day: the frames are opened
  // with fyDay(1) and the vouchers are dated fyDay(40).
  TDateTime fyDay(int n) { return app->SysInf().CurFYStart + n; }
  // A draft of the module in the working fiscal year, with three lines.
  int sheetVoucher(int owner) {
    // The counter starts at 0 for each test, so the first voucher made gets number 1 and the
    // second number 2; the chooser test relies on this.
    ++nums;
    const int art = voucher(nums, nums, app->GetUserInf().Dept, owner);
    conn->execute(QStringLiteral("update _Arts set art_State = 0, art_Date = ?, art_Version = 1, art_InserterNum = ? "
                                 "where art_Key = ?"),
                  {DbValue::fromDateTime(fyDay(40)), DbValue(app->GetUserNum()), DbValue(art)});
    lines(art, acc, 3);
    // A module line also names the voucher it came from.
    conn->execute(QStringLiteral("update _Transes set tr_OrgArtKey = tr_ArtKey where tr_ArtKey = ?"), {DbValue(art)});
    return art;
  }
  // Owner 2 gives the inventory editor and any other owner the sales one. The frame is only
  // returned, not stored, so the caller must put it in a member for TearDown to find.
  TSheetUpdateArtFrame* make(int owner, bool withGrid = false) {
    TSheetUpdateArtFrame* e = nullptr;
    const int dept = app->GetUserInf().Dept;
    if (owner == 2)
      e = withGrid ? Create<TGridded<TInvUpdateArtFrame>>(nullptr, fyDay(1), true, dept)
                   : Create<TInvUpdateArtFrame>(nullptr, fyDay(1), true, dept);
    else
      e = withGrid ? Create<TGridded<TSalesUpdateArtFrame>>(nullptr, fyDay(1), true, dept)
                   : Create<TSalesUpdateArtFrame>(nullptr, fyDay(1), true, dept);
    // The fields the tests read or write are requested here, before openEditor sets the voucher
    // key.
    for (QString name : {"tr_AccCode", "tr_Desc", "tr_Deb", "tr_Cre"})
      e->LinesDef()->UseField(name, nullptr, QString());
    QString desc = QStringLiteral("art_Desc");
    e->DynCDS->GetDataSetDef(nullptr)->UseField(desc, nullptr, QString());
    return e;
  }
  // The member is assigned before the key is set, so TearDown still frees the editor if loading
  // the voucher throws. An earlier editor must already be freed, since its pointer is overwritten
  // here.
  TSheetUpdateArtFrame* openEditor(int owner, int key, bool withGrid = false) {
    editor = make(owner, withGrid);
    editor->SetArtKey(key);
    return editor;
  }
  // Counts in the database rather than in the editor's data set, so it shows what was really
  // stored.
  int rowsOf(int art) {
    return number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(art)});
  }
  // Turns the way a step ends into text that can be compared: "done", "<silent>" for EAbort, or
  // the error's message. EAbort is caught first because it is itself an Exception and the second
  // handler would otherwise take it.
  static QString outcome(const std::function<void()>& step) {
    try {
      step();
      return QStringLiteral("done");
    } catch (const EAbort&) {
      return QStringLiteral("<silent>");
    } catch (const Exception& e) {
      return e.message();
    }
  }

  int acc = 0, nums = 0;
  TParentForm* host = nullptr;
  TSheetUpdateArtFrame *editor = nullptr, *other = nullptr;
  TSelectArtCDSFrame* chooser = nullptr;
  TSingleArtFrame* opened = nullptr;
};

TEST_P(ModuleArtFrames, ChooserStoresTheVoucherOnEnterAndNothingOnEscape) {
  const int first = sheetVoucher(2), second = sheetVoucher(2);
  // The null description is what the last check of this test needs: the choice must give it back
  // as an empty string.
  conn->execute(QStringLiteral("update _Arts set art_Desc = null where art_Key = ?"), {DbValue(second)});
  chooser = Create<TInvSelectArtCDSFrame>(nullptr, fyDay(1), true, app->GetUserInf().Dept);
  QString desc = QStringLiteral("art_Desc");
  chooser->DynCDS->GetDataSetDef(nullptr)->UseField(desc, nullptr, QString());
  chooser->GotoArtNumOrLast(1, false);
  ASSERT_EQ(chooser->ArtKey, first);
  // A button the frame does not have is passed over; those it has must be hidden.
  for (TToolButton* b : {chooser->btn_Insert, chooser->btn_Delete, chooser->btn_ApplyUpdates, chooser->btn_Print,
                         chooser->btn_DetInsert, chooser->btn_DetDelete, chooser->btn_Jump})
    if (b) {
      EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
    }
  ASSERT_NE(chooser->btn_Select, nullptr);
  EXPECT_EQ(chooser->btn_Select->Hint(), u(SArtSelectHint));

  // Escape: closed without a choice, hidden rather than freed.
  QPointer<QWidget> alive(chooser);
  {
    // The steps are queued before ShowModalFrame because that call returns only once the frame is
    // closed; the key press has to come from inside it.
    ModalSteps steps;
    steps.Then([this](TCustomForm*) {
      quint16 key = 27;
      chooser->FrameKeyDown(key, 0);
      EXPECT_EQ(key, 0) << "consumed";
    });
    EXPECT_NE(chooser->ShowModalFrame(), mrOk);
  }
  // A QPointer turns null when its widget is destroyed, so this shows the frame outlived its
  // closing and its Sel fields can still be read.
  ASSERT_TRUE(alive);
  EXPECT_EQ(chooser->SelKey, 0);
  EXPECT_EQ(chooser->SelNum, 0);

  // Enter on the next voucher: OK with its number, date, key and an empty
  // description for a null one.
  {
    ModalSteps steps;
    steps.Then([this](TCustomForm*) {
      // Moves from voucher 1 to voucher 2 before Enter, so the stored key and number can't be
      // those of the voucher the frame was opened on.
      chooser->NextPrevPage(true);
      quint16 key = 13;
      chooser->FrameKeyDown(key, 0);
    });
    EXPECT_EQ(chooser->ShowModalFrame(), mrOk);
  }
  ASSERT_TRUE(alive);
  EXPECT_EQ(chooser->SelKey, second);
  EXPECT_EQ(chooser->SelNum, 2);
  // Compared as whole days, leaving any time of day out.
  EXPECT_EQ(int(chooser->SelDate), int(fyDay(40)));
  EXPECT_EQ(chooser->SelDesc, QString());
}

TEST_P(ModuleArtFrames, DispatcherBrowsesAndOpensSheetVouchersInTheirModuleFrames) {
  const int inv = sheetVoucher(2), sales = sheetVoucher(3);
  int num = 1, key = 0;
  TDateTime date = fyDay(1);
  QString desc;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* window = dynamic_cast<TFloatChildForm*>(f);
      ASSERT_NE(window, nullptr);
      EXPECT_NE(dynamic_cast<TInvSelectArtCDSFrame*>(window->Frame), nullptr);
      quint16 enter = 13;
      // Enter comes without moving first, so the key handed back is that of the voucher the
      // chooser opened on, the inventory one.
      static_cast<TSelectArtCDSFrame*>(window->Frame)->FrameKeyDown(enter, 0);
    });
    ASSERT_TRUE(TArtDispatcher::BrowseArtInSelectFrame(num, date, 2, app->GetUserInf().Dept, true, desc, key));
  }
  EXPECT_EQ(key, inv);

  opened = TArtDispatcher::ShowArt(inv, true, 0, true, false, 2, app->GetUserInf().Dept);
  EXPECT_NE(dynamic_cast<TInvUpdateArtFrame*>(opened), nullptr);
  // The member holds one frame at a time, so the viewer is freed before the sales editor takes its
  // place.
  opened->Free();
  opened = TArtDispatcher::EditArtFrame(sales, true, true, 3, app->GetUserInf().Dept);
  auto* s = dynamic_cast<TSalesUpdateArtFrame*>(opened);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Editing()) << "the row's edit start";
  // TearDown ends edits only for editor and other; a frame kept in opened has to end its own.
  s->EndEdit();
}

// Lines are neither added nor removed, the state button never shows, and
// the voucher is not deleted even by a user who holds 107.
TEST_P(ModuleArtFrames, SheetVoucherIsReviewOnly) {
  for (int owner : {2, 3}) {
    SCOPED_TRACE(owner);
    const int art = sheetVoucher(owner);
    openEditor(owner, art);
    EXPECT_FALSE(editor->btn_DetInsert->Visible());
    EXPECT_FALSE(editor->btn_DetDelete->Visible());
    editor->StartEdit();
    ASSERT_TRUE(editor->Editing());
    EXPECT_FALSE(editor->btn_ArtState->Visible());
    TOrvaCDS* rows = editor->TransCDS();
    rows->First();
    // Both calls must stop with the silent EAbort, and the count below shows that no line was
    // added or lost on the way.
    EXPECT_THROW(rows->Append(), EAbort);
    EXPECT_THROW(rows->Delete(), EAbort);
    EXPECT_EQ(rows->RecordCount(), 3);
    // The header's description is written and read back.
    editor->DynCDS->Edit();
    editor->DynCDS->FieldByName(QStringLiteral("art_Desc"))->SetAsString(QStringLiteral("reviewed"));
    editor->DynCDS->Post();
    ASSERT_TRUE(editor->ApplyUpdates());
    EXPECT_EQ(rowsOf(art), 3);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_Key = ? and art_Desc = 'reviewed'"),
                     {DbValue(art)}),
              1);
    if (editor->Editing())
      editor->EndEdit();

    EXPECT_TRUE(app->HasRight(107));
    {
      ModalSteps steps;
      steps.Answer(mrOk);
      EXPECT_EQ(outcome([&] { editor->DeleteRecord(); }), QStringLiteral("<silent>"));
      ASSERT_EQ(steps.Messages.size(), 1);
      // nums is still the number of the voucher just made, so the formatted text is exactly the
      // question a deletion would ask. The one message shown must be a different one.
      EXPECT_NE(steps.Messages[0], FormatV(u(SArtConfirmDelete), nums)) << "refused before the question";
    }
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Arts where art_Key = ?"), {DbValue(art)}), 1);
    // Freed and cleared within the loop, because the next owner's editor goes into the same
    // member.
    editor->Free();
    editor = nullptr;
  }
}

// The marked lines' bulk edit offers the description alone, whatever kind
// was chosen before, and writes it to the marked lines only.
TEST_P(ModuleArtFrames, BulkEditOfASheetVoucherChangesDescriptionsOnly) {
  for (int owner : {2, 3}) {
    SCOPED_TRACE(owner);
    const int art = sheetVoucher(owner);
    // The grid is asked for here because the marks that the bulk edit works on live in its
    // SelectedRows.
    openEditor(owner, art, true);
    editor->StartEdit();
    ASSERT_TRUE(editor->Editing());
    // Another kind is preset on purpose: the dialog must still open on item 0, with items 1 to 8
    // disabled.
    editor->MultiEditParams().EditKind = TAMEParams::ekDet1;
    TOrvaCDS* rows = editor->TransCDS();
    rows->First();
    // Marks the first two of the three lines, so a count of 2 below proves that the third kept its
    // old description.
    for (int i = 0; i < 2; ++i, rows->Next())
      editor->GetDetGrid()->SelectedRows()->Select(rows->GetBookmark(), true);
    {
      ModalSteps steps;
      steps.Then([](TCustomForm* f) {
        auto* d = static_cast<TArtMultiEditDlg*>(f);
        EXPECT_EQ(d->rg_EditKind->ItemIndex(), 0);
        for (int i = 1; i <= 8; ++i)
          EXPECT_FALSE(RadioGroupItemEnabled(d->rg_EditKind, i)) << i;
        d->edt_Desc->SetText(QStringLiteral("بازبيني"));
        d->btn_OK->Click();
      });
      editor->mi_ArtMultiEditClick(nullptr);
    }
    {
      ModalSteps nothingAsked;  // a refusal would come as a message
      ASSERT_TRUE(editor->ApplyUpdates());
    }
    EXPECT_EQ(number(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Desc = ?"),
                     {DbValue(art), DbValue(QStringLiteral("بازبيني"))}),
              2);
    EXPECT_EQ(rowsOf(art), 3);
    if (editor->Editing())
      editor->EndEdit();
    editor->Free();
    editor = nullptr;
  }
}

// Editing takes the sheet's lock (3 inventory, 8 sales) on the voucher key:
// another session's editor, or the sheet's own editor, is refused with the
// module's message and the holder's name; ending the edit frees it.
TEST_P(ModuleArtFrames, SheetLocksBetweenTwoSessions) {
  struct Case {
    int Owner;
    const char* Message;
    void (*SheetStart)(int);
    void (*SheetEnd)(int);
  } cases[] = {
      {2, SInvArtLocked, &TActMngr::StartInvArtEdit, &TActMngr::EndInvArtEdit},
      {3, SSalesArtLocked, &TActMngr::StartSalesArtEdit, &TActMngr::EndSalesArtEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Owner);
    const int art = sheetVoucher(c.Owner);
    openEditor(c.Owner, art);
    editor->StartEdit();
    ASSERT_TRUE(editor->Editing());
    {
      // While this object lives, the TActMngr calls work for the second session; the end of the
      // block switches back. The editor's own calls must therefore stay outside these blocks.
      TActMngr::TUseApp use(*second());
      const QString refused = outcome([&] { c.SheetStart(art); });
      EXPECT_TRUE(refused.startsWith(u(c.Message))) << refused.toStdString();
      EXPECT_TRUE(refused.contains(app->GetUserInf().Name));
      EXPECT_EQ(outcome([] { TActMngr::StartArtEdit(0); }), QStringLiteral("done")) << "kind 1 is another lock";
      TActMngr::EndArtEdit(0);
    }
    editor->EndEdit();
    {
      TActMngr::TUseApp use(*second());
      // The sheet's editor in the other session now holds it.
      c.SheetStart(art);
    }
    // Now the roles are swapped: the second session holds the lock, and the refused StartEdit must
    // leave the editor out of edit mode.
    const QString refused = outcome([&] { editor->StartEdit(); });
    EXPECT_TRUE(refused.startsWith(u(c.Message))) << refused.toStdString();
    EXPECT_FALSE(editor->Editing());
    EXPECT_TRUE(outcome([&] { editor->CheckArtLock(); }).startsWith(u(c.Message)));
    {
      TActMngr::TUseApp use(*second());
      c.SheetEnd(art);
    }
    // The same check that was refused above passes once the other session has let go, with no need
    // to reopen the editor.
    EXPECT_EQ(outcome([&] { editor->CheckArtLock(); }), QStringLiteral("done"));
    editor->Free();
    editor = nullptr;
  }
}

TEST_P(ModuleArtFrames, ViewCommandsAndMainWindowQuestions) {
  // The accounting row of the test: the viewer over dd_Art.
  TArtModule accRow;
  // Builds the plain viewer with owner 0 and ignores the third argument.
  accRow.CreateUpdateFrame = [](TParentForm* main, bool overall, bool, int dept, TDateTime date) {
    return Create<TSingleArtFrame>(main, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, date, overall, dept, 0, main);
  };
  TArtDispatcher::RegisterModule(0, accRow);
  const int art = sheetVoucher(2);
  // This voucher is made directly and not through sheetVoucher, so the counter is raised by hand
  // to keep the numbers distinct.
  ++nums;
  const int accArt = voucher(nums, nums, app->GetUserInf().Dept, 0);
  conn->execute(QStringLiteral("update _Arts set art_Date = ? where art_Key = ?"),
                {DbValue::fromDateTime(fyDay(40)), DbValue(accArt)});
  openEditor(2, art);
  auto* inv = static_cast<TInvUpdateArtFrame*>(editor);
  EXPECT_EQ(editor->btn_View->Hint(), u(SInvArtViewSheet));
  EXPECT_EQ(editor->btn_DetView->Hint(), u(SArtMatCardHint));
  // The popup is run before each look at the item, since its enabled state is brought up to date
  // there.
  editor->ViewMenu->DoPopup();
  EXPECT_FALSE(editor->mi_ViewAccArt->Enabled()) << "no accounting voucher carries it yet";
  // The handler is called directly, past the disabled menu item, to show that it refuses by itself
  // with a message.
  EXPECT_EQ(outcome([&] { editor->mi_ViewAccArtClick(editor); }), u(SArtNoAccArt));
  EXPECT_EQ(outcome([&] { inv->mi_ViewInvArt->Click(); }), QStringLiteral("done")) << "no sheet: nothing";

  conn->execute(QStringLiteral("update _Arts set art_MstArtKey = ? where art_Key = ?"),
                {DbValue(accArt), DbValue(art)});
  // The link was written behind the editor's back, so its row has to be read again before the menu
  // can see it.
  editor->RefreshData(false);
  editor->ViewMenu->DoPopup();
  EXPECT_TRUE(editor->mi_ViewAccArt->Enabled());
  EXPECT_EQ(outcome([&] { editor->mi_ViewAccArt->Click(); }), QStringLiteral("done"));
  TSingleArtFrame* shown = nullptr;
  for (QWidget* w : host->findChildren<QWidget*>())
    if (auto* f = dynamic_cast<TSingleArtFrame*>(w); f && f != editor)
      shown = f;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->ArtKey, accArt);
  EXPECT_EQ(shown->OwnerSW, 0);
  // Handed to the member so that TearDown frees the viewer before the host form.
  opened = shown;

  // A line without goods item: the question answers 0 and the report
  // message stays the main window's.
  int asked = 0;
  TModuleArtHooks::OpenMatTransReport = [&](int, int, int, bool, const TInvTransRepParams&) { ++asked; };
  // The result starts at 7, so a 0 afterwards proves that the editor answered and did not just
  // leave the message alone.
  TMessage m{WM_ART_ASKMATKEY, 0, 0, 7};
  editor->WndProc(m);
  EXPECT_EQ(m.Result, 0);
  for (unsigned msg : {WM_ART_MATTRANSREP, WM_ART_MATTRANSREP4, WM_ART_ICTRANSREP, WM_ART_ICTRANSREP4}) {
    TMessage r{msg, 0, 0, 7};
    editor->WndProc(r);
    EXPECT_EQ(r.Result, 0) << msg;
  }
  EXPECT_EQ(asked, 0);
}

TEST_P(ModuleArtFrames, ExchangeFileSaveNeedsTheModuleFacilityAndTheWarning) {
  const int art = sheetVoucher(3);
  int saved = 0;
  TModuleArtHooks::SaveArtToEAR = [&](TUpdateArtFrame* e) {
    EXPECT_EQ(e, editor);
    ++saved;
  };
  openEditor(3, art);
  // 611 is what the map gives for 135 in the sales module, and the refusal must name 611.
  withoutFacilities({611});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_EQ(outcome([&] { editor->mi_SaveEARClick(editor); }), QStringLiteral("<silent>"));
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], app->GetNoRightText(611));
  }
  // Now 135 is missing and 611 is held again: the accounting facility must not be asked for, and
  // only the warning remains.
  withoutFacilities({135});
  for (TModalResult answer : {mrNo, mrYes}) {
    ModalSteps steps;
    steps.Answer(answer);
    EXPECT_EQ(outcome([&] { editor->mi_SaveEARClick(editor); }),
              answer == mrYes ? QStringLiteral("done") : QStringLiteral("<silent>"));
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], u(SSalesArtEARWarning));
  }
  // One save over three attempts: the missing facility and the No answer must both stop before the
  // hook.
  EXPECT_EQ(saved, 1);
}

// The sales frames' lines take the sales module's amount expressions; the
// print button shows only when the module supplies its voucher print.
TEST_P(ModuleArtFrames, SalesFramesTakeTheModulesLineExpressions) {
  std::vector<TDataSetDef*> set;
  TModuleArtHooks::SetEffAmountExprs = [&](TDataSetDef* def) { set.push_back(def); };
  chooser = Create<TSalesSelectArtCDSFrame>(nullptr, fyDay(1), true, app->GetUserInf().Dept);
  editor = make(3);
  // The lambda captures a local vector and TearDown does not reset this hook, so it is cleared as
  // soon as both frames are built.
  TModuleArtHooks::SetEffAmountExprs = nullptr;
  // One call for each frame, made while it is constructed: no voucher has been loaded yet.
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(set[0], chooser->LinesDef());
  EXPECT_EQ(set[1], editor->LinesDef());
  ASSERT_NE(editor->btn_Print, nullptr);
  EXPECT_FALSE(editor->btn_Print->Visible()) << "no sales voucher print in this program";
  EXPECT_EQ(editor->btn_View->Hint(), u(SSalesArtViewSheet));
  auto* sales = static_cast<TSalesUpdateArtFrame*>(editor);
  EXPECT_EQ(sales->mi_ViewSalesArtFF->Caption(), u(SSalesArtViewSheetFF));
}

}  // namespace

// TEST_P cases run only once their fixture is instantiated; the plain facility map test does not
// depend on this line.
VIVUR_ACC_ROADS(ModuleArtFrames);
