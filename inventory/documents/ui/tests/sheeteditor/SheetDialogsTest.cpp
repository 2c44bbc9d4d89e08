// The sheet editor's dialog frames on the issue editor: the new sheet's
// header dialog and its view/edit button, the free counterparty lines'
// buttons by the user's use of inventory, and the free-line dialog's close.
#include "accounting/vouchers/ui/DocDetMngr.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/documents/ui/InvArtDlgFrames.h"
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/SearchDlg.h"

#include <QTimer>
#include <utility>

namespace {

class SheetDialogs : public SheetEditor {
 protected:
  // The kind's own screen and header dialog forms (rows of no parts: the
  // built-in layouts).
  void giveKindHeaderDialog(int kindKey) {
    auto form = [this](int kind) {
      conn->execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Name) values (?, 'own')"), {DbValue(kind)});
      return conn->scalar(QStringLiteral("select max(fd_Num) from _FormDef")).toInt();
    };
    const int screen = form(353), header = form(354);
    conn->execute(QStringLiteral("update _InvArtKinds set iak_Zfd = ?, iak_ZfdArtDlg = ? where iak_Key = ?"),
                  {DbValue(screen), DbValue(header), DbValue(kindKey)});
  }
  void setInventoryLevel(int level) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = ?"), {DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  static TChildFrame* dialogOf(TCustomForm* form) {
    auto* window = dynamic_cast<TFloatChildForm*>(form);
    return window ? window->Frame : nullptr;
  }
};

// Cancel in the header dialog drops the new sheet and the editor shows the
// sheet it showed; OK without a warehouse keeps the dialog open with the
// header's refusal; F9 does nothing while the editor's button is disabled.
TEST_P(SheetDialogs, ANewSheetOfAKindWithAHeaderDialogWaitsForItsOK) {
  giveKindHeaderDialog(plain);
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  ASSERT_TRUE(f->HasArtDlg());
  TBaseInvArtDlgFrame* header = f->ArtDlgFrame();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->ZfdNum(), f->InvArtParams().ArtDlgZfdNum);
  EXPECT_FALSE(header->btn_Insert->Visible());
  EXPECT_TRUE(header->btn_NextPage->Visible());
  EXPECT_TRUE(header->btn_GenOpp->Visible());
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      EXPECT_EQ(dialogOf(form), header);
      EXPECT_FALSE(f->btn_EditArt->Enabled()) << "a new sheet";
      quint16 f9 = 120;
      header->FrameKeyDown(f9, 0);
      EXPECT_EQ(f9, 120) << "F9 not taken while the editor's button is disabled";
      EXPECT_FALSE(f->IsEditing());
      form->SetModalResult(mrCancel);
    });
    EXPECT_EQ(seRaised([&] { f->btn_InsertClick(nullptr); }), QStringLiteral("<silent>"));
  }
  EXPECT_FALSE(f->InvArtParams().IsNewArt());
  EXPECT_EQ(sheetKeyOf(f), s2) << "back on the sheet shown before";
  EXPECT_TRUE(f->IsReadOnly());

  {
    ModalSteps steps;
    QStringList refusals;
    SetShowExceptionHandler([&](const Exception& e) { refusals << e.Message; });
    steps.Then([&](TCustomForm* form) {
      form->SetModalResult(mrOk);
      // The refused OK leaves the dialog open on the header.
      QTimer::singleShot(50, form, [&, form] {
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(f->DynCDS->State(), TDataSetState::dsInsert);
        f->DynCDS->FieldByName(QStringLiteral("iart_StockCode"))->SetAsString(QStringLiteral("12"));
        form->SetModalResult(mrOk);
      });
    });
    f->btn_InsertClick(nullptr);
    SetShowExceptionHandler(nullptr);
    EXPECT_EQ(refusals, QStringList{u(SInvArtNoStock)});
  }
  EXPECT_TRUE(f->InvArtParams().IsNewArt());
  EXPECT_FALSE(f->IsReadOnly());
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->AsInteger(), st12);
  EXPECT_TRUE(f->CancelUpdates(true));
  f->Free();
}

// The header dialog's view/edit button runs the editor's toggle and takes
// its state, by click and by F9; Ctrl+F3 is the editor's jump.
TEST_P(SheetDialogs, TheHeaderDialogsEditButtonIsTheEditors) {
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  TBaseInvArtDlgFrame* header = f->ArtDlgFrame();
  ASSERT_NE(header, nullptr);
  EXPECT_FALSE(f->HasArtDlg()) << "the kind gives no form of its own";
  header->btn_EditArt->SetDown(true);
  header->btn_EditArtClick(nullptr);
  EXPECT_TRUE(f->IsEditing());
  EXPECT_TRUE(f->btn_EditArt->Down());
  EXPECT_TRUE(header->btn_EditArt->Down());
  quint16 f9 = 120;
  header->FrameKeyDown(f9, 0);
  EXPECT_EQ(f9, 0);
  EXPECT_FALSE(f->IsEditing());
  EXPECT_FALSE(header->btn_EditArt->Down());
  EXPECT_TRUE(header->btn_NextPage->Enabled()) << "the editor's paging";
  int jumps = 0;
  header->btn_Jump->OnClick = [&](TObject*) { ++jumps; };
  quint16 f3 = 114;
  header->FrameKeyDown(f3, 1u << ssCtrl);
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(f3, 0);
  f->Free();
}

// Insert of the free lines needs full use of inventory; delete, order and
// move an editable sheet alone.
TEST_P(SheetDialogs, TheFreeLinesInsertNeedsFullUseOfInventory) {
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  TFreeOppTransesCDSFrame* lines = f->FreeOppTransesFrame();
  ASSERT_NE(lines, nullptr);
  struct TCase {
    bool editing;
    int level;
    bool insert, others;
  } cases[] = {{false, 3, false, false}, {true, 3, true, true}, {true, 2, false, true}};
  for (const TCase& c : cases) {
    setInventoryLevel(3);
    if (c.editing != f->IsEditing())
      f->ToggleEditMode();
    setInventoryLevel(c.level);
    lines->UpdateFreeLineButtons();
    const std::string at = std::string(c.editing ? "editing" : "view") + " level " + std::to_string(c.level);
    EXPECT_EQ(lines->btn_Insert->Enabled(), c.insert) << at;
    for (TToolButton* b : {lines->btn_Delete, lines->btn_Order, lines->btn_GridEdit})
      EXPECT_EQ(b->Enabled(), c.others) << at << " " << b->Name().toStdString();
  }
  setInventoryLevel(3);
  f->ToggleEditMode();
  f->Free();
}

// The free-line dialog opens on an insert without grid editing: Cancel
// drops the new line; OK posts it, and a refused post keeps the dialog.
TEST_P(SheetDialogs, TheFreeLineDialogDropsAnInsertOnCancelAndPostsOtherwise) {
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  f->ToggleEditMode();
  TFreeOppTransesCDSFrame* lines = f->FreeOppTransesFrame();
  TClientDataSet* free = f->FreeOppTransesCDS();
  ASSERT_NE(free, nullptr);
  const int before = free->RecordCount();
  EXPECT_FALSE(lines->btn_GridEdit->Visible()) << "no stored form: no grid";
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      EXPECT_EQ(dialogOf(form), f->FreeOppTransDlgFrame());
      EXPECT_EQ(free->State(), TDataSetState::dsInsert);
      form->SetModalResult(mrCancel);
    });
    lines->btn_InsertClick(nullptr);
  }
  EXPECT_EQ(free->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(free->RecordCount(), before);
  {
    ModalSteps steps;
    QStringList refusals;
    SetShowExceptionHandler([&](const Exception& e) { refusals << e.Message; });
    steps.Then([&](TCustomForm* form) {
      free->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(acc);
      free->FieldByName(QStringLiteral("tr_Deb"))->SetAsInteger(5);
      free->FieldByName(QStringLiteral("tr_Cre"))->SetAsInteger(5);
      form->SetModalResult(mrOk);
      QTimer::singleShot(50, form, [&, form] {
        EXPECT_TRUE(form->isVisible()) << "a refused post keeps the dialog";
        EXPECT_EQ(free->State(), TDataSetState::dsInsert);
        free->FieldByName(QStringLiteral("tr_Cre"))->SetAsInteger(0);
        form->SetModalResult(mrYes);
      });
    });
    lines->btn_InsertClick(nullptr);
    SetShowExceptionHandler(nullptr);
    EXPECT_EQ(refusals, QStringList{u(SInvFreeLineBothAmounts)});
  }
  EXPECT_EQ(free->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(free->RecordCount(), before + 1);
  lines->UpdateOnIdle();
  EXPECT_EQ(lines->btn_Delete->Hint(), u(SFreeLineDeleteOne) + QStringLiteral(" (Ctrl+Del)"));
  f->CancelUpdates(true);
  f->Free();
}

// The free-lines frame's order, move, jump and search act on the sheet's
// free lines: debits before credits after the question, a line moved down,
// the row number dialog's row made current, a description found and found
// again.
TEST_P(SheetDialogs, TheFreeLinesFrameOrdersMovesAndJumpsTheFreeLines) {
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  f->ToggleEditMode();
  TFreeOppTransesCDSFrame* lines = f->FreeOppTransesFrame();
  ASSERT_NE(lines, nullptr);
  TClientDataSet* free = f->FreeOppTransesCDS();
  ASSERT_NE(free, nullptr);
  ASSERT_EQ(free->RecordCount(), 0);
  int order = 0;
  for (const auto& [name, side] :
       {std::pair{"cre", "tr_Cre"}, std::pair{"deb", "tr_Deb"}, std::pair{"deb2", "tr_Deb"}}) {
    free->Append();
    free->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(acc);
    free->FieldByName(QString::fromLatin1(side))->SetAsInteger(7);
    free->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(QString::fromLatin1(name));
    free->FieldByName(QStringLiteral("tr_Order"))->SetAsInteger(order += 1024);
    free->Post();
  }
  const auto shown = [free] {
    QStringList out;
    for (free->First(); !free->Eof(); free->Next())
      out << free->FieldByName(QStringLiteral("tr_Desc"))->AsString();
    return out;
  };
  ASSERT_EQ(shown(), (QStringList{"cre", "deb", "deb2"}));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    lines->mi_OrderByIsCre->Click();
    EXPECT_EQ(steps.Messages, QStringList{u(SDocConfirmSort)});
  }
  EXPECT_EQ(shown(), (QStringList{"deb", "deb2", "cre"}));
  free->First();
  lines->btn_MoveDown->Click();
  EXPECT_EQ(shown(), (QStringList{"deb2", "deb", "cre"}));
  free->First();
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TRecNumLocateDlg*>(form);
      ASSERT_NE(d, nullptr);
      d->PageCtrl->SetActivePage(d->ts_JumpAbs);
      d->edt_RecNum->SetAsInteger(3);
      d->rg_CountType->SetItemIndex(0);
      form->SetModalResult(mrOk);
    });
    lines->btn_Jump->Click();
  }
  EXPECT_EQ(free->RecNo(), 3);
  EXPECT_EQ(free->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("cre"));
  // The search offers the description first and finds from the top; its
  // repeat goes on from the current line.
  ASSERT_NE(lines->mi_Find, nullptr);
  ASSERT_NE(lines->mi_FindNext, nullptr);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* d = dynamic_cast<TSearchDlg*>(form);
      ASSERT_NE(d, nullptr);
      ASSERT_NE(d->SelectedField(), nullptr);
      EXPECT_EQ(d->SelectedField()->FieldName, QStringLiteral("tr_Desc"));
      d->edt_SearchStr->SetText(QStringLiteral("deb"));
      form->SetModalResult(mrOk);
    });
    lines->mi_Find->Click();
  }
  EXPECT_EQ(free->RecNo(), 1);
  EXPECT_EQ(free->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("deb2"));
  {
    ModalSteps quiet;
    lines->mi_FindNext->Click();
  }
  EXPECT_EQ(free->RecNo(), 2);
  EXPECT_EQ(free->FieldByName(QStringLiteral("tr_Desc"))->AsString(), QStringLiteral("deb"));
  f->CancelUpdates(true);
  f->Free();
}

// The line dialog's dedicated counterparty is the current line's alone,
// however many lines are marked: no question for the marks, one for the
// removal.
TEST_P(SheetDialogs, TheLineDialogsDedicatedCounterpartyIsTheCurrentLinesOnly) {
  const int vendor = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 5}, {"acc_name", "vendor"}});
  const int t0 = goodsLine(s4, 1, 0), t1 = goodsLine(s4, 2, 1);
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
  f->ToggleEditMode();
  TOrvaCDS* lines = f->InHandTransesCDS();
  int found = 0;
  findDedOppAs(f, vendor, found);
  markAllLines(f);
  ASSERT_EQ(f->MarkedLineCount(), 2);
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), t1, {}));
  TBaseInvTransDlgFrame* line = f->TransDlgFrame();
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->tb_Master->Visible());
  EXPECT_FALSE(line->btn_DetGridEdit->Visible());
  line->btn_DedOppClick(nullptr);
  EXPECT_EQ(found, 1) << "the current line only, without the marked lines' question";
  const auto dedicated = [&](int trans) {
    EXPECT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
    return f->DedOppTransCDS()->RecordCount();
  };
  EXPECT_EQ(dedicated(t1), 1);
  EXPECT_EQ(dedicated(t0), 0) << "a marked line other than the current one";
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), t1, {}));
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    line->mi_DelDedOppClick(nullptr);
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], QString::fromUtf8("تاييد حذف طرف حساب اختصاصي."));
  }
  EXPECT_EQ(f->DedOppTransCDS()->RecordCount(), 0);
  f->CancelUpdates(true);
  f->Free();
}

// The factory's dialogs of the request and temporary-receipt editors show
// what their forms do: the request header nothing but its fields, the
// lines no grid-edit, edit-by-dialog or view buttons, the temporary
// receipt's header the sheet header's buttons without the general
// counterparty.
TEST_P(SheetDialogs, TheFactoryMakesTheRequestAndTemporaryReceiptDialogs) {
  auto* editor = Create<TExtInvArtCDSFrame>();
  struct TCase {
    TInvDlgFrameKind kind;
    const char* className;
    bool masterBar, detailBar, genOpp;
  } cases[] = {
      {TInvDlgFrameKind::RequestHeader, "TInvPreArtDlgFrame", false, false, false},
      {TInvDlgFrameKind::RequestLine, "TInvPreTransDlgFrame", false, true, false},
      {TInvDlgFrameKind::QrtHeader, "TInvQrtArtDlgFrame", true, false, false},
      {TInvDlgFrameKind::QrtLine, "TInvQrtTransDlgFrame", false, true, false},
      {TInvDlgFrameKind::SheetHeader, "TBaseInvArtDlgFrame", true, false, true},
  };
  for (const TCase& c : cases) {
    TSlaveCDSFrame* d = CreateInvDlgFrame(c.kind, editor, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ClassInfo()->Name, QString::fromLatin1(c.className));
    EXPECT_EQ(d->tb_Master->Visible(), c.masterBar) << c.className;
    EXPECT_EQ(d->tb_Detail->Visible(), c.detailBar) << c.className;
    EXPECT_FALSE(d->pnl_Top->Visible()) << c.className;
    if (c.detailBar)
      for (TToolButton* b : {d->btn_DetGridEdit, d->btn_DetEditByDlg, d->btn_DetView})
        EXPECT_FALSE(b->Visible()) << c.className << " " << b->Name().toStdString();
    if (auto* header = dynamic_cast<TBaseInvArtDlgFrame*>(d)) {
      EXPECT_EQ(header->btn_GenOpp->Visible(), c.genOpp) << c.className;
      EXPECT_TRUE(header->btn_EditArt->Visible());
      EXPECT_TRUE(header->btn_Jump->Visible());
    }
  }
  EXPECT_EQ(seRaised([] {
              auto* other = Create<TStocksCDSFrame>(false);
              struct Free {
                TStocksCDSFrame* f;
                ~Free() { f->Free(); }
              } free{other};
              CreateInvDlgFrame(TInvDlgFrameKind::SheetLine, other, 0);
            }),
            QStringLiteral("Sys Error: a sheet dialog needs the inventory sheet editor"));
  editor->Free();
}

VIVUR_ACC_ROADS(SheetDialogs);

}  // namespace
