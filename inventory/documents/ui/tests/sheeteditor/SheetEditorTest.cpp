// The issue sheet editor on both backends, in process and over
// vivur-server, on issue sheets of two departments, two fiscal years and
// two kinds (one numbered by warehouse): opened from an owner-2 voucher
// on its line, stepping through the year, a new sheet, the select mode,
// the buttons of each mode, the conversion into a cost return sheet and
// the main window's questions; pictures of view and new mode.
#include "inventory/documents/ui/tests/sheeteditor/SheetEditorFixture.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/SingleArtFrame.h"
#include "inventory/documents/InvArtStateRequests.h"
#include "inventory/documents/tests/posting/SheetCostingScript.h"
#include "platform/rtl/Finally.h"
#include "platform/testkit/TestEnv.h"
#include "platform/xml/DOMDocument.h"

#include <QTemporaryDir>

namespace {

// The voucher screen the host shows on a voucher; null when none.
TSingleArtFrame* shownVoucher(QWidget* host, int art) {
  for (QWidget* w : host->findChildren<QWidget*>())
    if (auto* a = dynamic_cast<TSingleArtFrame*>(w); a && a->DynCDS->Active() &&
                                                     a->DynCDS->FindField(QStringLiteral("art_Key")) &&
                                                     a->DynCDS->GetFieldInt(QStringLiteral("art_Key")) == art)
      return a;
  return nullptr;
}

// The voucher editor's "ملاحظه برگه انبار مربوط" opens the sheet on the
// voucher's line; the navigation buttons then follow date, series and
// number within the year and the department.
TEST_P(SheetEditor, TheVoucherOpensItsSheetOnTheLineAndTheButtonsStepThroughTheYear) {
  auto* voucher = Create<TInvUpdateArtFrame>(nullptr, EncodeDate(2024, 1, 2), false, int(kUserDept));
  voucher->SetArtKey(artOf(s2));
  ASSERT_TRUE(voucher->DynCDS->Active());
  TClientDataSet* vlines = voucher->GetDetCDS();
  ASSERT_NE(vlines, nullptr);
  ASSERT_TRUE(vlines->Locate(QStringLiteral("tr_Key"), line2b, {}));
  voucher->mi_ViewInvArt->Click();
  voucher->Free();
  ASSERT_EQ(shown().size(), 1u);
  TExtInvArtCDSFrame* f = shown()[0];
  EXPECT_EQ(sheetKeyOf(f), s2);
  EXPECT_EQ(f->GetCurrentLineKey(), line2b) << "positioned on the voucher's line";
  EXPECT_EQ(f->InvArtParams().Dept, int(kUserDept));
  EXPECT_EQ(f->Caption(), u(SExtInvArtCaption) + QStringLiteral(" - %1").arg(artNumInDept(s2)));
  EXPECT_TRUE(f->IsReadOnly());
  EXPECT_FALSE(f->btn_EditArt->Down());

  struct Step {
    TToolButton* button;
    int want;          // 0: nothing further, the sheet kept
    const char* said;  // the information shown then
  } steps[] = {{f->btn_FirstPage, s1, nullptr},
               {f->btn_PrevPage, 0, "برگه انبار \"قبلي\" وجود ندارد."},
               {f->btn_NextPage, s2, nullptr},
               {f->btn_NextPage, s4, nullptr},
               {f->btn_NextPage, 0, "برگه انبار \"بعدي\" وجود ندارد."},
               {f->btn_PrevPage, s2, nullptr},
               {f->btn_LastPage, s4, nullptr}};
  int at = s2;
  for (const Step& s : steps) {
    ModalSteps answers;
    if (s.want == 0)
      answers.Answer(mrOk);
    const QString outcome = seRaised([&] { s.button->Click(); });
    if (s.want == 0) {
      EXPECT_EQ(outcome, QStringLiteral("<silent>"));
      ASSERT_EQ(answers.Messages.size(), 1);
      EXPECT_EQ(answers.Messages[0], u(s.said));
    } else {
      EXPECT_EQ(outcome, QString()) << s.button->Name().toStdString();
      at = s.want;
    }
    EXPECT_EQ(sheetKeyOf(f), at) << s.button->Name().toStdString();
  }
  EXPECT_EQ(f->Caption(), u(SExtInvArtCaption) + QStringLiteral(" - %1").arg(artNumInDept(s4)));
  // The main window's questions answer the current line's goods and centre.
  f->btn_FirstPage->Click();
  f->GoToArt(s2);
  TMessage m{WM_ART_ASKMATKEY, 0, 0, 0};
  f->WndProc(m);
  EXPECT_EQ(m.Result, mat);
  TMessage c{WM_ART_ASKPARTYKEY, 0, 0, 0};
  f->WndProc(c);
  EXPECT_EQ(c.Result, center);

  // The order managers by dataset (a line's own voucher lines answer for
  // their line), and the goods amounts' line finder.
  ASSERT_NE(f->LinesOrderMngr(), nullptr);
  ASSERT_NE(f->FreeLinesOrderMngr(), nullptr);
  const std::pair<TDataSet*, TOrderMngr*> managers[] = {{f->InHandTransesCDS(), f->LinesOrderMngr()},
                                                        {f->DedOppTransCDS(), f->LinesOrderMngr()},
                                                        {f->InDevTransCDS(), f->LinesOrderMngr()},
                                                        {f->FreeOppTransesCDS(), f->FreeLinesOrderMngr()},
                                                        {f->GenOppTransCDS(), nullptr},
                                                        {f->DynCDS.get(), nullptr}};
  for (size_t i = 0; i < std::size(managers); ++i) {
    ASSERT_NE(managers[i].first, nullptr) << i;
    EXPECT_EQ(f->GetLineOrderMngr(managers[i].first), managers[i].second) << i;
  }
  f->InHandTransesCDS()->Last();
  EXPECT_TRUE(f->MatAmntList().LocateMatLine(mat));
  EXPECT_EQ(f->GetCurrentLineKey(), line2a) << "the goods' first line";
  EXPECT_FALSE(f->MatAmntList().LocateMatLine(999999));

  // By key and by line; the line of no sheet is refused with its text.
  EXPECT_EQ(sheetKeyOf(OpenInvArtByKey(b15, false)), b15);
  const int goods2a =
      int(conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(line2a)})
              .toInt());
  TBaseInvArtCDSFrame* byLine = OpenInvArtOfTrans(goods2a, false);
  EXPECT_EQ(sheetKeyOf(byLine), s2);
  EXPECT_EQ(byLine->GetCurrentLineKey(), line2a);
  EXPECT_EQ(seRaised([] { OpenInvArtOfTrans(999999, false); }), u(SInvTransNotFound));
  EXPECT_EQ(seRaised([] { OpenInvArtByKey(999999, false); }), u(SInvTransNotFound));
  EXPECT_EQ(shown().size(), 3u) << "by key and by line one more each; the missing ones none";
}

// A new sheet of a kind: key -1, the title's new mark, the header filled
// from the kind and the user, writable; refusals leave nothing open.
TEST_P(SheetEditor, ANewSheetStartsFromTheKindInTheUsersDepartment) {
  withoutFacilities({FacInvArtOtherDeptNew});
  TBaseInvArtCDSFrame* f = nullptr;
  {
    // The menu's road: the kind picked from the kinds of the class.
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* window = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(window, nullptr);
      auto* picker = dynamic_cast<TReportCDSFrame*>(window->Frame);
      ASSERT_NE(picker, nullptr);
      ASSERT_TRUE(picker->DynCDS->Locate(QStringLiteral("iak_Key"), byStock, {}));
      quint16 enter = 13;
      picker->FrameKeyDown(enter, 0);
    });
    f = NewInvArtOfPickedKind(1);
  }
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->InvArtParams().IsNewArt());
  EXPECT_EQ(f->InvArtParams().Dept, int(kUserDept));
  EXPECT_EQ(f->Caption(), u(SExtInvArtCaption) + u(SInvArtTitleNew));
  EXPECT_FALSE(f->IsReadOnly());
  TDynamicCDS& h = *f->DynCDS;
  EXPECT_EQ(h.State(), TDataSetState::dsInsert);
  const auto value = [&](const char* name) { return h.FieldByName(QString::fromLatin1(name))->AsInteger(); };
  for (const char* name : {"art_Key", "iart_Key", "art_Num", "art_NumInDept"})
    EXPECT_EQ(value(name), -1) << name;
  EXPECT_EQ(value("iart_InvArtKindKey"), byStock);
  EXPECT_EQ(value("art_Dept"), int(kUserDept));
  EXPECT_EQ(value("art_InserterNum"), app->GetUserNum());
  EXPECT_EQ(value("iart_Series"), 1);
  EXPECT_EQ(value("art_Version"), 1);
  EXPECT_EQ(h.FieldByName(QStringLiteral("art_Date"))->AsDateTime(), EncodeDate(2024, 5, 1))
      << "date 0 takes the year's last sheet date";
  EXPECT_FALSE(f->btn_Insert->Enabled());
  EXPECT_TRUE(f->btn_ApplyUpdates->Enabled());
  // A typed warehouse code gives its key, within the kind's range.
  f->InvArtParams().StStockCode = 10;
  f->InvArtParams().EndStockCode = 14;
  TField* stockCode = h.FieldByName(QStringLiteral("iart_StockCode"));
  EXPECT_EQ(seRaised([&] { stockCode->SetAsString(QStringLiteral("15")); }),
            u(SStockCodeOutOfRange).arg(15).arg(u("از 10 تا 14")));
  stockCode->SetAsString(QStringLiteral("12"));
  EXPECT_EQ(value("iart_StockKey"), st12);
  // Cancelling the new sheet with no sheet before closes the editor.
  EXPECT_TRUE(f->CancelUpdates(true));
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(shown().empty()) << "dropped with no sheet before: closed";

  // Refusals: the closing class before any right, a class without an
  // editor, the class's new facility.
  const size_t before = shown().size();
  withoutFacilities({487, 488});
  EXPECT_EQ(seRaised([] { NewInvArt(3, 0, false, 0); }), QString::fromLatin1(SCantInsertClosingArt));
  withoutFacilities({});
  EXPECT_EQ(seRaised([&] { NewInvArt(0, plain, false, 0); }), QString::fromLatin1(SInvArtClassNotImplemented));
  EXPECT_EQ(seRaised([] { GetInvArtFrameClass(8); }), QString::fromLatin1(SInvArtClassNotImplemented));
  EXPECT_EQ(seRaised([] { TBaseInvArtCDSFrame::CreateByClass(); }), QString::fromLatin1(SBaseCreateByClass));
  withoutFacilities({468});
  {
    ModalSteps answers;
    answers.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { NewInvArt(1, plain, false, 0); }), QStringLiteral("<silent>"));
    EXPECT_EQ(answers.Messages.size(), 1);
  }
  EXPECT_EQ(shown().size(), before) << "nothing made on a refusal";
}

// Select mode: beyond the last number it lands on the year's last sheet;
// the select button hands back that sheet's values; Esc chooses nothing.
TEST_P(SheetEditor, SelectModeLandsOnTheLastSheetAndHandsBackItsValues) {
  TInvArtSelection sel;
  sel.Series = 9;
  sel.Num = 9;
  sel.Date = EncodeDate(2024, 8, 1);
  bool hides = false, selectShown = false, editOff = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* window = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_NE(window, nullptr);
      auto* f = dynamic_cast<TExtInvArtCDSFrame*>(window->Frame);
      ASSERT_NE(f, nullptr);
      TCloseAction action = caFree;
      f->GetCloseAction(action);
      hides = action == caHide;
      selectShown = f->btn_Select->Visible();
      editOff = !f->btn_EditArt->Enabled() && !f->btn_Insert->Enabled() && !f->btn_Print->Enabled();
      quint16 enter = 13;
      f->FrameKeyDown(enter, 0);
    });
    ASSERT_TRUE(ShowInvArtForSelect(1, plain, int(kUserDept), 0, sel));
  }
  EXPECT_TRUE(hides) << "select mode hides on close";
  EXPECT_TRUE(selectShown);
  EXPECT_TRUE(editOff);
  EXPECT_EQ(sel.InvArtKey, s4);
  EXPECT_EQ(sel.ArtKey, artOf(s4));
  EXPECT_EQ(sel.Series, 2);
  EXPECT_EQ(sel.Num, 1);
  EXPECT_EQ(sel.ArtNum, artNumInDept(s4)) << "the department's number within a department";
  EXPECT_EQ(sel.StockCode, 12);
  EXPECT_EQ(sel.Date, EncodeDate(2024, 4, 10));
  EXPECT_EQ(sel.Desc, QStringLiteral("sheet"));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* f = dynamic_cast<TExtInvArtCDSFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
      quint16 esc = 27;
      f->FrameKeyDown(esc, 0);
    });
    TInvArtSelection other;
    other.Series = 1;
    other.Num = 1;
    other.Date = EncodeDate(2024, 2, 1);
    EXPECT_FALSE(ShowInvArtForSelect(1, plain, 0, 0, other));
    EXPECT_EQ(other.InvArtKey, 0) << "nothing handed back";
  }
  TInvArtSelection none;
  none.Series = 3;
  none.Num = 7;
  none.Date = EncodeDate(2023, 5, 1);
  EXPECT_EQ(seRaised([&] { ShowInvArtForSelect(1, plain, 0, 0, none); }), u(SInvArtSeriesNumNotFound).arg(3).arg(7));
  EXPECT_TRUE(shown().empty()) << "every select-mode editor is freed";
}

// The buttons of each mode, with and without amounts; F9 enters and
// leaves edit mode on a draft.
TEST_P(SheetEditor, ButtonsFollowTheModeAndTheQuantityOnlyMode) {
  struct Case {
    bool newSheet, quantityOnly;
    bool insert, save, genOpp, freeOppShown, statesShown, editArt;
  } cases[] = {
      {false, false, true, false, false, true, true, true},
      {false, true, true, false, false, false, false, true},
      {true, false, false, true, true, true, true, false},
      {true, true, false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    app->NonFinInvArts = c.quantityOnly;
    TBaseInvArtCDSFrame* f = c.newSheet ? NewInvArt(1, plain, false, EncodeDate(2024, 6, 1))
                                        : OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
    const std::string at = std::string(c.newSheet ? "new" : "view") + (c.quantityOnly ? " quantity-only" : "");
    EXPECT_EQ(f->btn_Insert->Enabled(), c.insert) << at;
    EXPECT_EQ(f->btn_ApplyUpdates->Enabled(), c.save) << at;
    EXPECT_EQ(f->mi_SaveAndNew->Enabled(), c.save) << at;
    EXPECT_EQ(f->btn_DetInsert->Enabled(), c.save) << at;
    EXPECT_EQ(f->btn_GenOpp->Enabled(), c.genOpp) << at;
    EXPECT_EQ(f->btn_FreeOpp->Visible(), c.freeOppShown) << at;
    EXPECT_EQ(f->btn_Operationalize->Visible(), c.statesShown) << at;
    EXPECT_EQ(f->btn_EditArt->Enabled(), c.editArt) << at;
    EXPECT_EQ(f->btn_NextPage->Enabled(), !c.newSheet) << at;
    auto* date = dynamic_cast<TZfdDBEdit*>(f->FindComponent(QStringLiteral("edt_art_Date")));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->Enabled(), c.newSheet) << at;
    EXPECT_TRUE(f->mi_AutoBatch->Visible()) << "an issue sheet chooses batches";
    EXPECT_TRUE(f->mi_SaveEAR->Visible());
    if (c.newSheet) {
      EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime(), EncodeDate(2024, 6, 1));
      f->CancelUpdates(true);
    } else {
      f->Free();
    }
  }
  app->NonFinInvArts = false;
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  quint16 f9 = 120;
  f->FrameKeyDown(f9, 0);
  EXPECT_TRUE(f->IsEditing());
  EXPECT_FALSE(f->IsReadOnly());
  EXPECT_TRUE(f->btn_EditArt->Down());
  EXPECT_EQ(f->Caption(), u(SExtInvArtCaption) + QStringLiteral(" - %1").arg(artNumInDept(s2)) + u(SInvArtTitleEdit));
  EXPECT_FALSE(f->btn_Insert->Enabled());
  f9 = 120;
  f->FrameKeyDown(f9, 0);
  EXPECT_FALSE(f->IsEditing()) << "no change: left without a question";
  EXPECT_TRUE(f->IsReadOnly());
  // A refresh marked while away runs once the editor comes forward.
  conn->execute(QStringLiteral("update _Arts set art_Desc = 'changed' where art_Key = ?"), {DbValue(artOf(s2))});
  f->RefreshPending = true;
  f->Activate();
  EXPECT_FALSE(f->RefreshPending);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("art_Desc"))->AsString(), QStringLiteral("changed"));
  f->Free();
}

// The conversion hands the returns of receipts of a saved sheet to the
// cost module's importer; hidden until the importer is there, disabled
// while editing, refused without 1195.
TEST_P(SheetEditor, TheCostReturnConversionTakesTheSheetsReturnsOfReceipts) {
  TBaseInvArtCDSFrame* b = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  auto* f = dynamic_cast<TExtInvArtCDSFrame*>(b);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetCurrentLineKey(), line2a) << "no line asked for: the first line";
  EXPECT_FALSE(f->btn_ConvertToCostRetArt->Visible()) << "no cost module";
  std::vector<int> got;
  int gotDet = -1, gotDept = 0, calls = 0;
  TDateTime gotDate = 0;
  RegisterCostRetArtImporter([&](const std::vector<int>& keys, int det, int dept, TDateTime date) {
    got = keys;
    gotDet = det;
    gotDept = dept;
    gotDate = date;
    ++calls;
  });
  f->UpdateEditButtons();
  EXPECT_TRUE(f->btn_ConvertToCostRetArt->Visible());
  EXPECT_TRUE(f->btn_ConvertToCostRetArt->Enabled());
  EXPECT_EQ(f->btn_ConvertToCostRetArt->Hint(), u(SConvertToCostRetArt));
  const int returnLine =
      int(conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(line2b)})
              .toInt());
  {
    ModalSteps answers;
    answers.Answer(mrNo);
    f->btn_ConvertToCostRetArt->Click();
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_TRUE(answers.Messages[0].startsWith(u("مرکز اين برگه فاقد تفصيلي است.")))
        << answers.Messages[0].toStdString();
    EXPECT_EQ(calls, 0) << "No ends the action";
  }
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    f->btn_ConvertToCostRetArt->Click();
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, std::vector<int>{returnLine}) << "only the return of a receipt";
  EXPECT_EQ(gotDet, 0);
  EXPECT_EQ(gotDept, int(kUserDept));
  EXPECT_EQ(gotDate, EncodeDate(2024, 3, 1));
  EXPECT_EQ(f->GetCurrentLineKey(), line2a) << "the line cursor is restored";
  f->ToggleEditMode();
  ASSERT_TRUE(f->IsEditing());
  EXPECT_FALSE(f->btn_ConvertToCostRetArt->Enabled()) << "view mode only";
  f->ToggleEditMode();
  withoutFacilities({FacConvertToCostRetArt});
  {
    ModalSteps answers;
    answers.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { f->btn_ConvertToCostRetArtClick(f); }), QStringLiteral("<silent>"));
  }
  EXPECT_EQ(calls, 1);
  f->Free();
}

// A line's batch key is looked up (its code follows); a key of no batch
// is refused with its text.
TEST_P(SheetEditor, ALinesBatchIsLookedUpByItsKey) {
  conn->execute(QStringLiteral("insert into _InvBatches (ib_Code, ib_Date, ib_Name) values (7, ?, 'lot')"),
                {DbValue::fromDateTime(EncodeDate(2024, 1, 5))});
  const int batch = conn->scalar(QStringLiteral("select ib_Key from _InvBatches where ib_Code = 7")).toInt();
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  f->ToggleEditMode();
  ASSERT_TRUE(f->IsEditing());
  TOrvaCDS* lines = f->InHandTransesCDS();
  lines->Edit();
  EXPECT_EQ(seRaised([&] { lines->FieldByName(QStringLiteral("itr_InvBatchKey"))->SetAsInteger(999999); }),
            u(SInvBatchNotFound));
  lines->FieldByName(QStringLiteral("itr_InvBatchKey"))->SetAsInteger(batch);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_InvBatchCode"))->AsInteger(), 7);
  {
    // Leaving a changed line asks first.
    ModalSteps answers;
    answers.Answer(mrYes);
    lines->Cancel();
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], u(SDocConfirmCancelEdit));
  }
  f->ToggleEditMode();
  EXPECT_FALSE(f->IsEditing());
  f->Free();
}

// ---- the lines of a sheet ----

// A new issue sheet of the kind, and its lines.
struct TSeNewSheet {
  TBaseInvArtCDSFrame* Editor = nullptr;
  TOrvaCDS* Lines = nullptr;
};

// Typing a line: the warehouse comes before the goods; a goods code fills
// the line's joined columns and, on the post, the stock account of the
// goods' pattern and its place in the warehouse; a warehouse the goods are
// not kept in clears them.
TEST_P(SheetEditor, ALineIsTypedByItsCodesAndTakesItsPatternsStockAccount) {
  giveGoodsStockAccount();
  conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey, mst_Location) values (?, ?, 'A-1')"),
                {DbValue(mat), DbValue(st12)});
  conn->execute(QStringLiteral("update _Mats set mat_IsService = 1"));
  allowCenters();
  TBaseInvArtCDSFrame* f = NewInvArt(1, plain, false, EncodeDate(2024, 6, 1));
  ASSERT_NE(f, nullptr);
  f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetAsInteger(st12);
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_NE(lines, nullptr);
  lines->Append();
  lines->FieldByName(QStringLiteral("itr_StockKey"))->Clear();
  lines->FieldByName(QStringLiteral("itr_TransKind"))->SetAsInteger(7);
  EXPECT_EQ(seRaised([&] { lines->FieldByName(QStringLiteral("itr_MatCode"))->SetAsString(QStringLiteral("0107")); }),
            u(SInvStockBeforeMat));
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("itr_MatKey"))->IsNull());
  lines->FieldByName(QStringLiteral("itr_StockCode"))->SetAsString(QStringLiteral("12"));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_StockKey"))->AsInteger(), st12);
  lines->FieldByName(QStringLiteral("itr_MatCode"))->SetAsString(QStringLiteral("0107"));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_MatKey"))->AsInteger(), mat);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_MatName"))->AsString(), QStringLiteral("bolt"));
  lines->FieldByName(QStringLiteral("itr_InvCenterKey"))->SetAsInteger(center);
  lines->FieldByName(QStringLiteral("itr_Amount"))->SetAsInteger(1);
  ASSERT_EQ(seRaised([&] { lines->Post(); }), QString());
  EXPECT_EQ(lines->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), acc);
  EXPECT_GT(lines->FieldByName(QStringLiteral("itr_Order"))->AsInteger(), 0);
  if (TField* location = lines->FindField(QStringLiteral("mst_Location")))
    EXPECT_EQ(location->AsString(), QStringLiteral("A-1"));
  // Warehouse 15 does not keep the goods.
  lines->Edit();
  lines->FieldByName(QStringLiteral("itr_StockCode"))->SetAsString(QStringLiteral("15"));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_StockKey"))->AsInteger(), st15);
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("itr_MatKey"))->IsNull());
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("tr_AccKey"))->IsNull());
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    lines->Cancel();
  }
  f->CancelUpdates(true);
}

// A receipt with a price turned into an issue asks before the price goes;
// No keeps both. The effects of corrections are never typed.
TEST_P(SheetEditor, AKindWithoutAPriceAsksBeforeThePriceGoes) {
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  f->ToggleEditMode();
  ASSERT_TRUE(f->IsEditing());
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), line2a, {}));
  lines->Edit();
  TField* kind = lines->FieldByName(QStringLiteral("itr_TransKind"));
  TField* price = lines->FieldByName(QStringLiteral("itr_Price"));
  price->SetAsInteger(5);
  {
    ModalSteps answers;
    answers.Answer(mrNo);
    EXPECT_EQ(seRaised([&] { kind->SetAsInteger(7); }), QStringLiteral("<silent>"));
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], u(SInvKindDropsPrice));
  }
  EXPECT_EQ(kind->AsInteger(), 2);
  EXPECT_EQ(price->AsCurrency(), Currency(5));
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    kind->SetAsInteger(7);
  }
  EXPECT_EQ(kind->AsInteger(), 7);
  EXPECT_EQ(price->AsCurrency(), Currency(0));
  for (int refused : {43, 48, 51})
    EXPECT_EQ(seRaised([&] { kind->SetAsInteger(refused); }), u(SInvKindNotDirect)) << refused;
  EXPECT_EQ(kind->AsInteger(), 7);
  ModalSteps answers;
  answers.Answer(mrYes);
  lines->Cancel();
  f->ToggleEditMode();
  f->Free();
}

// The rules of a posted line, in the editor's words; the line stays in
// edit.
TEST_P(SheetEditor, APostedLinePassesTheLineRules) {
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  f->ToggleEditMode();
  TOrvaCDS* lines = f->InHandTransesCDS();
  struct TCase {
    int Kind;
    QVariant Center, OppKind;
    int Lacking;  // 0: none
    QString Refusal;
  };
  const std::vector<TCase> cases = {
      {37, center, 1, 0, u(SInvLineNoCenterKinds)},     {7, QVariant(), 1, 0, u(SInvLineNoCenter)},
      {49, center, 1, 0, u(SInvLineNeedsPriceRef)},     {7, center, 0, 0, u(SInvLineFreeOppKinds)},
      {7, center, QVariant(), 0, u(SInvLineNoOppKind)}, {7, center, 1, 570, QString()},  // the no-right text
  };
  for (const TCase& c : cases) {
    if (c.Lacking)
      withoutFacilities({c.Lacking});
    else
      withoutFacilities({});
    allowCenters();
    ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), line2a, {}));
    lines->Edit();
    lines->FieldByName(QStringLiteral("itr_TransKind"))->SetAsInteger(c.Kind);
    lines->FieldByName(QStringLiteral("itr_InvCenterKey"))->SetValue(c.Center);
    lines->FieldByName(QStringLiteral("itr_OppKind"))->SetValue(c.OppKind);
    const QString got = seRaised([&] { lines->Post(); });
    if (c.Lacking == 0)
      EXPECT_EQ(got, c.Refusal) << c.Kind;
    else
      EXPECT_TRUE(got.contains(u(SNoRightText))) << got.toStdString();
    EXPECT_EQ(lines->State(), TDataSetState::dsEdit) << c.Kind;
    ModalSteps answers;
    answers.Answer(mrYes);
    lines->Cancel();
  }
  withoutFacilities({});
  f->ToggleEditMode();
  f->Free();
}

// Ordering the lines by kind renumbers them in that order; asked again it
// says they are in order already. A line inserted where no gap is left
// and more than 600 lines would move is refused with the renumber message.
TEST_P(SheetEditor, OrderingTheLinesByKindRenumbersThemOnce) {
  const int line2c = goodsLine(s2, 3, 0);
  // The return takes its price from the line it changes.
  conn->execute(QStringLiteral("update _InvTranses set itr_PriceRefKey = itr_DiffRefKey where itr_TransKey = ?"),
                {DbValue(line2b)});
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  f->ToggleEditMode();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_EQ(lines->RecordCount(), 3);
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    f->mi_OrderByTransKindClick(nullptr);
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], QString::fromUtf8("تاييد مرتب كردن سطرهاي برگه."));
  }
  const auto orderOf = [&](int trans) {
    EXPECT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
    return lines->FieldByName(QStringLiteral("itr_Order"))->AsInteger();
  };
  EXPECT_LT(orderOf(line2c), orderOf(line2a));
  EXPECT_LT(orderOf(line2a), orderOf(line2b));
  {
    ModalSteps answers;
    answers.Answer(mrOk);
    f->mi_OrderByTransKindClick(nullptr);
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], u(SDocAlreadySorted));
  }
  f->CancelUpdates(true);
  f->Free();
}

TEST_P(SheetEditor, ACrowdedGapEndsInTheRenumberMessage) {
  const int art = artOf(s4);
  // 602 lines on consecutive orders: a line before the second moves them all.
  for (int i = 1; i <= 602; ++i) {
    const int trans =
        key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, "
            "tr_OrgArtKey) values (?, 0, ?, 0, 0, 2, 1, ?) returning tr_Key",
            {DbValue(art), DbValue(acc), DbValue(art)});
    key("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind) values (?, ?, 7, ?, ?, ?, ?, 10000, 0, 1) "
        "returning itr_Key",
        {DbValue(trans), DbValue(art), DbValue(st12), DbValue(center), DbValue(mat), DbValue(i)});
  }
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
  f->ToggleEditMode();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_EQ(lines->RecordCount(), 602);
  lines->First();
  lines->Next();
  {
    ModalSteps answers;
    answers.Answer(mrOk);
    EXPECT_EQ(seRaised([&] { lines->Insert(); }), QStringLiteral("<silent>"));
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_TRUE(
        answers.Messages[0].startsWith(QString::fromUtf8("افزودن سطر جديد در محل مكاننما ميسر نيست. لطفا برگه انبار")));
  }
  EXPECT_EQ(lines->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(lines->RecordCount(), 602);
  f->ToggleEditMode();
  f->Free();
}

// The free lines: one amount, on a debit-only account a debit, and the
// same by detail with the detail's number.
TEST_P(SheetEditor, AFreeLineTakesOneAmountOnTheSideItsAccountAllows) {
  const int debOnly =
      AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 4}, {"acc_name", "deb"}, {"acc_transctrl", 3}});
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  f->ToggleEditMode();
  TClientDataSet* free = f->FreeOppTransesCDS();
  ASSERT_NE(free, nullptr);
  struct TCase {
    int Account, Deb, Cre;
    QString Refusal;
  };
  const std::vector<TCase> cases = {
      {acc, 5, 5, u(SInvFreeLineBothAmounts)},
      {debOnly, 0, 5, u(SInvOppAccDebOnly)},
      {debOnly, 5, 0, QString()},
  };
  for (const TCase& c : cases) {
    free->Append();
    free->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(c.Account);
    free->FieldByName(QStringLiteral("tr_Deb"))->SetAsInteger(c.Deb);
    free->FieldByName(QStringLiteral("tr_Cre"))->SetAsInteger(c.Cre);
    EXPECT_EQ(seRaised([&] { free->Post(); }), c.Refusal) << c.Account << " " << c.Deb << " " << c.Cre;
    if (!c.Refusal.isEmpty()) {
      ModalSteps answers;
      answers.Answer(mrYes);
      free->Cancel();
    }
  }
  EXPECT_EQ(free->RecordCount(), 1);
  f->CancelUpdates(true);
  f->Free();
}

// A line whose goods keep no standard prices drops its purchase deviation
// after the question; No keeps the line unposted.
TEST_P(SheetEditor, GoodsWithoutStandardPricesDropThePurchaseDeviationAfterTheQuestion) {
  const int art = artOf(s2);
  key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OppTransKey, "
      "tr_Desc) values (?, 0, ?, 0, 0, 2, 3, ?, 'deviation') returning tr_Key",
      {DbValue(art), DbValue(acc), DbValue(line2a)});
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  f->ToggleEditMode();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), line2a, {}));
  TClientDataSet* dev = f->InDevTransCDS();
  ASSERT_NE(dev, nullptr);
  ASSERT_EQ(dev->RecordCount(), 1);
  lines->Edit();
  lines->FieldByName(QStringLiteral("tr_Desc"))->SetAsString(QStringLiteral("changed"));
  {
    ModalSteps answers;
    answers.Answer(mrNo);
    EXPECT_EQ(seRaised([&] { lines->Post(); }), QStringLiteral("<silent>"));
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_TRUE(answers.Messages[0].startsWith(QString::fromUtf8("كالاي انتخاب شده استانداردپذير نيست.")));
  }
  EXPECT_EQ(lines->State(), TDataSetState::dsEdit);
  EXPECT_EQ(f->InDevTransCDS()->RecordCount(), 1);
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    EXPECT_EQ(seRaised([&] { lines->Post(); }), QString());
  }
  EXPECT_EQ(f->InDevTransCDS()->RecordCount(), 0);
  f->CancelUpdates(true);
  f->Free();
}

// A consumption-rate deviation belongs to deliveries to production, their
// returns, and an adjustment of a delivery to production, of goods with
// standard prices.
TEST_P(SheetEditor, ARateDeviationNeedsADeliveryToProduction) {
  conn->execute(QStringLiteral("update _MatFinPats set mfp_HasStd = 1"));
  const int delivery = goodsLine(s2, 4, 8), sale = goodsLine(s2, 5, 6);
  const auto itrOf = [&](int trans) {
    return conn->scalar(QStringLiteral("select itr_Key from _InvTranses where itr_TransKey = ?"), {DbValue(trans)})
        .toInt();
  };
  const int adjDelivery = goodsLine(s2, 6, 50, itrOf(delivery)), adjSale = goodsLine(s2, 7, 50, itrOf(sale));
  conn->execute(QStringLiteral("update _InvTranses set itr_PriceRefKey = ? where itr_TransKey = ?"),
                {DbValue(itrOf(delivery)), DbValue(adjDelivery)});
  conn->execute(QStringLiteral("update _InvTranses set itr_PriceRefKey = ? where itr_TransKey = ?"),
                {DbValue(itrOf(sale)), DbValue(adjSale)});
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  TOrvaCDS* lines = f->InHandTransesCDS();
  const std::pair<int, bool> cases[] = {{delivery, true}, {sale, false}, {adjDelivery, true}, {adjSale, false}};
  for (const auto& [trans, needs] : cases) {
    ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
    EXPECT_EQ(f->NeedsRateDeviation(), needs) << trans;
  }
  conn->execute(QStringLiteral("update _MatFinPats set mfp_HasStd = 0"));
  f->RefreshData(false);
  ASSERT_TRUE(f->InHandTransesCDS()->Locate(QStringLiteral("tr_Key"), delivery, {}));
  EXPECT_FALSE(f->NeedsRateDeviation());
  f->Free();
}

// Dedicated counterparties on three marked lines in one command, after one
// question (the line description manager stands in as a finder of the
// account); turning them free asks once more. A kind without dedicated
// counterparties refuses one and changes nothing.
TEST_P(SheetEditor, DedicatedCounterpartiesOnMarkedLinesTakeOneQuestion) {
  const int vendor = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 5}, {"acc_name", "vendor"}});
  const int t0 = goodsLine(s4, 1, 0), t1 = goodsLine(s4, 2, 1), t2 = goodsLine(s4, 3, 2);
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s4, int(kUserDept));
  f->ToggleEditMode();
  TOrvaCDS* lines = f->InHandTransesCDS();
  ASSERT_EQ(lines->RecordCount(), 3);
  int found = 0;
  findDedOppAs(f, vendor, found);
  markAllLines(f);
  EXPECT_EQ(f->MarkedLineCount(), 3);
  f->InitiateAction();
  EXPECT_EQ(f->btn_DetDelete->Hint(), QString::fromUtf8("حذف 3 سطر علامتگذاري شده (Ctrl+Del)"));
  EXPECT_EQ(f->mi_AutoDedOpp->Caption(), QString::fromUtf8("تعيين خودكار طرف حساب اختصاصي در 3 سطر علامتگذاري شده"));
  EXPECT_EQ(f->btn_DedOpp->Hint(), f->mi_AutoDedOpp->Caption());
  EXPECT_TRUE(f->mi_DelDedOpp->Enabled());
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    f->btn_DedOppClick(nullptr);
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0],
              QString::fromUtf8("تاييد تعيين خودكار طرف حساب اختصاصي در %1 سطر علامتگذاري شده.").arg(3));
  }
  EXPECT_EQ(found, 3);
  for (int trans : {t0, t1, t2}) {
    ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
    EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_OppKind"))->AsInteger(), 2) << trans;
    ASSERT_EQ(f->DedOppTransCDS()->RecordCount(), 1) << trans;
    EXPECT_EQ(f->DedOppTransCDS()->FieldByName(QStringLiteral("tr_AccKey"))->AsInteger(), vendor);
  }
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    f->RemoveDedOpp(false, true);
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0],
              QString::fromUtf8("تاييد تبديل نوع طرف حساب %1 سطر علامتگذاري شده به \"آزاد\".").arg(3));
  }
  for (int trans : {t0, t1, t2}) {
    ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), trans, {}));
    EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_OppKind"))->AsInteger(), 0) << trans;
    EXPECT_EQ(f->DedOppTransCDS()->RecordCount(), 0) << trans;
  }
  // A kind whose counterparties are general only.
  f->InvArtParams().OppKinds = 2;
  ASSERT_TRUE(lines->Locate(QStringLiteral("tr_Key"), t0, {}));
  const int dets[5] = {};
  EXPECT_EQ(seRaised([&] { f->SetDedOppAccounts(vendor, dets, false, QString()); }),
            QString::fromUtf8("در تعريف اين \"نوع\" برگه انبار، طرف حساب اختصاصي پيشبيني نشده است."));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("itr_OppKind"))->AsInteger(), 0);
  EXPECT_EQ(f->DedOppTransCDS()->RecordCount(), 0);
  f->CancelUpdates(true);
  f->Free();
}

// The general counterparty is one row for the sheet: a second is not
// inserted, it needs its account, and deleting it asks first.
TEST_P(SheetEditor, TheGeneralCounterpartyIsOneRowWithItsAccount) {
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  f->ToggleEditMode();
  TClientDataSet* gen = f->GenOppTransCDS();
  ASSERT_NE(gen, nullptr);
  ASSERT_EQ(gen->RecordCount(), 0);
  gen->Append();
  EXPECT_EQ(seRaised([&] { gen->Post(); }), QString::fromUtf8(SInvGenOppNeedsAccText));
  gen->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(acc);
  ASSERT_EQ(seRaised([&] { gen->Post(); }), QString());
  EXPECT_EQ(gen->FieldByName(QStringLiteral("tr_InvKind"))->AsInteger(), 0);
  EXPECT_EQ(gen->FieldByName(QStringLiteral("tr_OwnerSW"))->AsInteger(), 2);
  EXPECT_EQ(seRaised([&] { gen->Append(); }), QStringLiteral("<silent>"));
  EXPECT_EQ(gen->RecordCount(), 1);
  {
    ModalSteps answers;
    answers.Answer(mrNo);
    EXPECT_EQ(seRaised([&] { f->mi_DelGenOppClick(nullptr); }), QStringLiteral("<silent>"));
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], QString::fromUtf8("تاييد حذف طرف حساب عمومي برگه."));
  }
  EXPECT_EQ(gen->RecordCount(), 1);
  f->CancelUpdates(true);
  f->Free();
}

// The issue module's own shape over the pattern.
TEST(SheetEditorDefs, TheIssueModuleShapesItsDefinitions) {
  makeEditorModules();
  const TExtInvArtsDD_DM& m = RequireExtInvArtsDD();
  EXPECT_EQ(m.dd_InvArts->DDId, 207);
  EXPECT_EQ(m.dd_InvArts->Desc(), u(SExtInvArtCaption));
  EXPECT_EQ(m.dsd_InvArts->Desc, u(SExtInvArtHeaderCaption));
  EXPECT_TRUE(m.dd_InvArts->SendProviderOptions);
  EXPECT_TRUE(m.dd_InvArts->ProviderOptions & poCascadeDeletes);
  ASSERT_NE(m.dsd_InDevTrans, nullptr);
  ASSERT_NE(m.dsd_OutDevTrans, nullptr);
  TDDField* estimated = m.dsd_InHandTranses->FindField(QStringLiteral("itr_EstimatedPrice"));
  ASSERT_NE(estimated, nullptr);
  EXPECT_FALSE(estimated->Visible);
  ASSERT_EQ(estimated->PickList()->Count(), 1);
  EXPECT_EQ(estimated->PickList()->Strings(0), u(SRealPrice));
  EXPECT_TRUE(m.dsd_InHandTranses->FindField(QStringLiteral("itr_InvPreTransReserved"))->AlwaysUsed);
  EXPECT_TRUE(m.dsd_InvArts->FindField(QStringLiteral("iart_ICDelivCode"))) << "the delivery centre";
  EXPECT_EQ(GetInvArtFrameClass(1).Class, &TExtInvArtCDSFrame::StaticClassInfo());
}

TEST_P(SheetEditor, PicturesOfViewAndNewMode) {
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  TBaseInvArtCDSFrame* view = OpenInvArt(1, plain, 0, false, s2, int(kUserDept));
  view->resize(1000, 600);
  SaveScreenshot(view, dir + QStringLiteral("/ExtInvArtView.png"));
  EXPECT_GT(QFileInfo(dir + QStringLiteral("/ExtInvArtView.png")).size(), 5000);
  view->Free();
  TBaseInvArtCDSFrame* fresh = NewInvArt(1, plain, false, EncodeDate(2024, 6, 1));
  fresh->resize(1000, 600);
  SaveScreenshot(fresh, dir + QStringLiteral("/ExtInvArtNew.png"));
  EXPECT_GT(QFileInfo(dir + QStringLiteral("/ExtInvArtNew.png")).size(), 5000);
  fresh->CancelUpdates(true);
}

// Ctrl+F9 asks before the sheet turns operational on the server and reads
// it again: a receipt of 3 for 12.50 and an issue of 1 priced first in,
// first out, their voucher amounts as the server wrote them; Ctrl+F9 again
// turns it back and the issue's amounts are gone. A "No" sends nothing.
TEST_P(SheetEditor, CtrlF9TurnsTheSheetOperationalAndBackAfterItsQuestion) {
  const int sheetKey = sheet(plain, EncodeDate(2024, 6, 1), 1, st12, 1, 9);
  const int art = artOf(sheetKey);
  const int receipt = goodsLine(sheetKey, 1, 2, 0, Currency(3));
  const int issue = goodsLine(sheetKey, 2, 6, 0, Currency(1));
  conn->execute(QStringLiteral("update _InvTranses set itr_OppKind = 1 where itr_ArtKey = ?"), {DbValue(art)});
  conn->execute(QStringLiteral("update _InvTranses set itr_Price = ? where itr_TransKey = ?"),
                {DbValue(Currency::fromDouble(12.5)), DbValue(receipt)});
  const int general =
      key("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre) values "
          "(?, ?, ?, 0, 2, 0, 0) returning tr_Key",
          {DbValue(art), DbValue(art), DbValue(acc)});
  const auto amount = [&](int trKey) {
    auto c = conn->query(QStringLiteral("select tr_Deb - tr_Cre from _Transes where tr_Key = ?"), {DbValue(trKey)});
    c->next();
    return c->value(0).toCurrency();
  };
  const auto ctrlF9 = [](TBaseInvArtCDSFrame* f) {
    quint16 k = 120;
    f->FrameKeyDown(k, 1u << ssCtrl);
  };
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, sheetKey, int(kUserDept));
  EXPECT_TRUE(f->btn_Operationalize->Enabled());
  EXPECT_FALSE(f->btn_Deoperationalize->Enabled());
  {
    ModalSteps answers;
    answers.Answer(mrNo);
    ctrlF9(f);
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], u(SInvArtToOperational));
  }
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("art_State")), 0);
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    ctrlF9(f);
  }
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("art_State")), 1) << "read again";
  EXPECT_FALSE(f->btn_Operationalize->Enabled());
  EXPECT_TRUE(f->btn_Deoperationalize->Enabled());
  EXPECT_EQ(amount(receipt), Currency::fromDouble(12.5));
  EXPECT_EQ(amount(issue), -Currency::fromDouble(4.17));
  EXPECT_EQ(amount(general), -Currency::fromDouble(8.33));
  // The voucher opens from the sheet with the stock lines' amounts: 12.50
  // debit, 4.17 credit.
  // The voucher screen of a sheet's voucher, as the program registers it.
  RegisterSheetArtModules();
  TArtDispatcher::MainWindow = host;
  Finally noMain{[] { TArtDispatcher::MainWindow = nullptr; }};
  f->btn_View->Click();
  TSingleArtFrame* voucher = shownVoucher(host, art);
  ASSERT_NE(voucher, nullptr) << "the sheet's voucher did not open";
  TClientDataSet* vlines = voucher->GetDetCDS();
  ASSERT_NE(vlines, nullptr);
  QStringList shownAmounts;
  for (vlines->First(); !vlines->Eof(); vlines->Next())
    shownAmounts << vlines->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency().toString() + QLatin1Char('/') +
                        vlines->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency().toString();
  // Its general counterparty line, which has no goods line, shows with
  // them: 8.33 credit, and the voucher balances on the screen.
  for (const char* voucherLine : {"12.5/0", "0/4.17", "0/8.33"})
    EXPECT_TRUE(shownAmounts.contains(QLatin1String(voucherLine)))
        << voucherLine << " not among " << shownAmounts.join(' ').toStdString();
  EXPECT_EQ(shownAmounts.size(), 3);
  voucher->Free();
  {
    ModalSteps answers;
    answers.Answer(mrYes);
    ctrlF9(f);
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_EQ(answers.Messages[0], u(SInvArtToDraft));
  }
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("art_State")), 0);
  EXPECT_EQ(amount(issue), Currency());
  EXPECT_EQ(amount(receipt), Currency::fromDouble(12.5)) << "an entered price keeps its amounts";
  EXPECT_EQ(amount(general), -Currency::fromDouble(12.5));
  // Without 379 the user is refused before any question.
  withoutFacilities({379});
  {
    ModalSteps answers;
    answers.Answer(mrOk);
    seRaised([&] { f->btn_Operationalize->Click(); });
    ASSERT_EQ(answers.Messages.size(), 1);
    EXPECT_NE(answers.Messages[0], u(SInvArtToOperational));
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(art)}).toInt(), 0);
  f->Free();
}

// Ctrl+F9 on a saved sheet of goods of every costing method, over receipts
// in two warehouses, a return, a price correction and an adjustment made
// operational before it: the voucher that opens from the view button shows
// on each line the debit and credit sheet_costing.py works out from the
// stored rows; Ctrl+F9 again leaves what the script gives for the draft.
// A correction of a receipt the issue took from, made operational with
// Ctrl+F9 after it, shows its effect lines in its voucher likewise.
TEST_P(SheetEditor, TheVoucherOfCtrlF9EqualsTheScriptsRecomputation) {
  const int unit = conn->scalar(QStringLiteral("select mat_Unit from _Mats where mat_Key = ?"), {DbValue(mat)}).toInt();
  int orders = 0;
  std::vector<int> arts;
  const auto newSheet = [&](TDateTime date) {
    const int sheetKey = sheet(plain, date, 1, st12, 3, 10 + int(arts.size()));
    const int art = artOf(sheetKey);
    key("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_AccKey, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre) values "
        "(?, ?, ?, 0, 2, 0, 0) returning tr_Key",
        {DbValue(art), DbValue(art), DbValue(acc)});
    arts.push_back(art);
    return sheetKey;
  };
  // A goods line: kind, goods, warehouse, amount, entered price, the line
  // it changes, its price reference, its transfer line; its itr_Key.
  const auto line = [&](int sheetKey, int kind, int goods, int stock, double amount, double price, int diffRef = 0,
                        int priceRef = 0, int oppRef = 0) {
    const int art = artOf(sheetKey);
    ++orders;
    const int trans =
        key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, "
            "tr_OrgArtKey, tr_Desc) values (?, ?, ?, 0, 0, 2, 1, ?, 'line') returning tr_Key",
            {DbValue(art), DbValue(orders), DbValue(acc), DbValue(art)});
    const auto ref = [](int k) { return k ? DbValue(k) : DbValue::fromVariant(QVariant()); };
    const bool noOpp = kind == 44 || kind == 46;
    return key(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, "
        "itr_InvCenterKey, itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind, itr_DiffRefKey, "
        "itr_PriceRefKey, itr_OppRefKey) select ?, art_Key, art_Date, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? from _Arts "
        "where art_Key = ? returning itr_Key",
        {DbValue(trans), DbValue(kind), DbValue(stock), noOpp ? DbValue::fromVariant(QVariant()) : DbValue(center),
         DbValue(goods), DbValue(orders * 1024), DbValue(Currency::fromDouble(amount)),
         DbValue(Currency::fromDouble(price)), noOpp ? DbValue::fromVariant(QVariant()) : DbValue(1), ref(diffRef),
         ref(priceRef), ref(oppRef), DbValue(art)});
  };
  const int receipts = newSheet(EncodeDate(2024, 1, 10));
  const int changes = newSheet(EncodeDate(2024, 1, 20));
  const int issue = newSheet(EncodeDate(2024, 2, 1));
  // A correction of the 20.50 after the issue took from it.
  const int late = newSheet(EncodeDate(2024, 2, 10));
  for (int method = 0; method <= 4; ++method) {
    const int pat =
        key("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (?, 'p', ?) returning "
            "mfp_Key",
            {DbValue(20 + method), DbValue(method)});
    const int g =
        key("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values (?, 'm', ?, ?) "
            "returning mat_Key",
            {DbValue(QStringLiteral("07%1").arg(method)), DbValue(unit), DbValue(pat)});
    const bool byRef = method == 4;
    const int r1 = line(receipts, 1, g, st12, 3, 10);
    const int r2 = line(receipts, 1, g, st12, 4, 20.5);
    const int r3 = line(receipts, 1, g, st15, 2, 7);
    line(changes, 12, g, st12, 0.75, 0, r2);
    line(changes, 40, g, st12, 0, 1.2, r2);
    line(changes, 49, g, st12, 0.3, 0, r1, r1);
    // Specific identification issues no more than its reference holds.
    line(issue, 6, g, st12, byRef ? 2 : 4.1, 0, 0, byRef ? r2 : 0);
    const int t = line(issue, 44, g, st12, 1, 0, 0, byRef ? r1 : 0);
    line(issue, 46, g, st15, 1, 0, 0, 0, t);
    line(issue, 7, g, st15, byRef ? 1.5 : 2.5, 0, 0, byRef ? r3 : 0);
    line(late, 40, g, st12, 0, -2.4, r2);
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString dump = dir.filePath(QStringLiteral("rows.tsv"));
  ASSERT_TRUE(WriteSheetCostingRows(*conn, arts, dump));
  const QString script = testkit::sourceDir() + QStringLiteral("/../../tests/posting/sheet_costing.py");
  const TSheetCosting posted = RunSheetCosting(script, dump, "post");
  const TSheetCosting drafts = RunSheetCosting(script, dump, "draft");
  ASSERT_EQ(posted.Error, QString());
  ASSERT_EQ(drafts.Error, QString());
  for (int art : {arts[0], arts[1]}) {
    auto doc = app->CreateRequestDoc();
    doc->documentElement().setAttribute(QStringLiteral("Key"), QString::number(art));
    ASSERT_NO_THROW(app->SendRequest(InvArtStateRequests::InvArtOperationalizeReqNo, *doc));
  }

  // The sheet whose voucher is compared: the issue, then the correction.
  int art = artOf(issue);
  // A voucher line as a screen shows it: tr_Key debit/credit.
  const auto row = [](int key, int64_t deb, int64_t cre) {
    return QStringLiteral("%1 %2/%3")
        .arg(key)
        .arg(Currency::fromRaw(deb).toString(), Currency::fromRaw(cre).toString());
  };
  // The voucher lines of the sheet's goods lines and counterparties as the
  // script has them (the effect lines' apart).
  const auto expectedOf = [&](const TSheetCosting& e) {
    QStringList out;
    auto c =
        conn->query(QStringLiteral("select t.tr_Key from _Transes t where t.tr_ArtKey = ? and not exists (select 1 "
                                   "from _InvTranses i where i.itr_TransKind = 43 and i.itr_TransKey in "
                                   "(t.tr_Key, t.tr_OppTransKey)) order by t.tr_Key"),
                    {DbValue(art)});
    while (c->next()) {
      const auto it = e.Amounts.find(c->value(0).toInt());
      EXPECT_NE(it, e.Amounts.end()) << c->value(0).toInt();
      if (it != e.Amounts.end())
        out << row(it->first, it->second.first, it->second.second);
    }
    return out;
  };
  const auto ctrlF9 = [](TBaseInvArtCDSFrame* f) {
    quint16 k = 120;
    ModalSteps answers;
    answers.Answer(mrYes);
    f->FrameKeyDown(k, 1u << ssCtrl);
    EXPECT_EQ(answers.Messages.size(), 1);
  };
  RegisterSheetArtModules();
  TArtDispatcher::MainWindow = host;
  Finally noMain{[] { TArtDispatcher::MainWindow = nullptr; }};
  const auto voucherShows = [&](TBaseInvArtCDSFrame* f) {
    f->btn_View->Click();
    TSingleArtFrame* voucher = shownVoucher(host, art);
    QStringList shown;
    EXPECT_NE(voucher, nullptr) << "the sheet's voucher did not open";
    if (!voucher)
      return shown;
    TClientDataSet* vlines = voucher->GetDetCDS();
    EXPECT_NE(vlines, nullptr);
    for (vlines->First(); vlines && !vlines->Eof(); vlines->Next())
      shown << QStringLiteral("%1 %2/%3")
                   .arg(vlines->FieldByName(QStringLiteral("tr_Key"))->AsInteger())
                   .arg(vlines->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency().toString(),
                        vlines->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency().toString());
    voucher->Free();
    shown.sort();
    return shown;
  };
  TBaseInvArtCDSFrame* f = OpenInvArt(1, plain, 0, false, issue, int(kUserDept));
  ASSERT_NE(f, nullptr);
  ctrlF9(f);
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("art_State")), 1);
  QStringList want = expectedOf(posted);
  want.sort();
  // Stock lines, transfer sides and the general counterparty: amounts moved.
  EXPECT_EQ(want.size(), 21);
  EXPECT_EQ(voucherShows(f), want);
  ctrlF9(f);
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("art_State")), 0);
  want = expectedOf(drafts);
  want.sort();
  EXPECT_EQ(voucherShows(f), want);

  // The late correction through Ctrl+F9 over the operational issue: its
  // voucher shows its own lines and, for the goods kept by LIFO, FIFO and
  // price reference, each effect line on the issue with its counterparty,
  // of the script's prices; Ctrl+F9 again takes them away.
  ctrlF9(f);
  f->Free();
  const int lateArt = artOf(late);
  TBaseInvArtCDSFrame* g = OpenInvArt(1, plain, 0, false, late, int(kUserDept));
  ASSERT_NE(g, nullptr);
  ctrlF9(g);
  EXPECT_EQ(g->DynCDS->GetFieldInt(QStringLiteral("art_State")), 1);
  art = lateArt;
  QStringList lateWant = expectedOf(posted);
  auto c = conn->query(QStringLiteral("select e.itr_EffSrcKey, e.itr_DiffRefKey, e.tr_Key, o.tr_Key from nv_InvTranses "
                                      "e inner join _Transes o on o.tr_OppTransKey = e.tr_Key where e.itr_ArtKey = ? "
                                      "and e.itr_TransKind = 43"),
                       {DbValue(lateArt)});
  while (c->next()) {
    const auto it = posted.Effects.find({c->value(0).toInt(), c->value(1).toInt(), 43});
    ASSERT_NE(it, posted.Effects.end()) << c->value(1).toInt();
    const int64_t p = it->second;
    lateWant << row(c->value(2).toInt(), std::max<int64_t>(p, 0), std::max<int64_t>(-p, 0))
             << row(c->value(3).toInt(), std::max<int64_t>(-p, 0), std::max<int64_t>(p, 0));
  }
  // One effect of each layered method's goods.
  EXPECT_EQ(posted.Effects.size(), 3u);
  EXPECT_EQ(lateWant.size(), 5 + 1 + 6);
  lateWant.sort();
  EXPECT_EQ(voucherShows(g), lateWant);
  ctrlF9(g);
  EXPECT_EQ(g->DynCDS->GetFieldInt(QStringLiteral("art_State")), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ? and itr_TransKind = "
                                        "43"),
                         {DbValue(lateArt)})
                .toInt(),
            0);
  want = expectedOf(drafts);
  want.sort();
  EXPECT_EQ(voucherShows(g), want);
  g->Free();
}

VIVUR_ACC_ROADS(SheetEditor);

}  // namespace
