// The description search's keys and dialogs on both backends, in process
// and over HTTP: Ctrl+Del removes the current row after its question and
// Ctrl+P opens the list's print dialog; the search dialog's form choice
// freezes once the screen has built its design; the print dialog's apply
// step hands the typed search to the template.
#include "GridSrchFrame.h"
#include "ModalSteps.h"
#include "TransListFixture.h"
#include "accounting/ledgers/ui/TransSrch.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"

// Drives the search frame through its key handler and its dialogs instead of its buttons. make()
// only configures a frame that searches for "L"; each test calls RunReport itself, so that the
// state before the first read can be examined as well. Tests that need a stored design call
// storeColumnSet() before make(). The frame is shared by the helpers and freed in TearDown, while
// dialogs and templates are freed by the test that creates them.
class TransSrchKeysTest : public TransListReportTest {
 protected:
  void TearDown() override {
    if (frame)
      frame->Free();
    TransListReportTest::TearDown();
  }
  void storeColumnSet() {
    const int num =
        StoreColumnSet(*conn, TransSrchKind, "TSimpleTemplate",
                       SimpleColumnSetDfm(TransSrchDD_DM->dsd_TransList, 11, {{"tr_Desc", 60}, {"tr_Key", 20}}));
    app->GetSettings()->SetUserMDDef(TransSrchKind, num, false);
  }
  // Call it once in a test: unlike a helper that replaces its frame, it does not free an earlier
  // one.
  TGridSrchFrame* make() {
    frame = Create<TGridSrchFrame>();
    frame->GetParams().ArtParams().Assign(*yearParams());
    TTransSrchParams p;
    p.SrchStr = QStringLiteral("L");
    frame->SetSearchParams(p, -1);
    for (const char* name : {"tr_Key", "tr_Desc"})
      frame->MainDSD->UseFieldByName(QString::fromLatin1(name), true);
    return frame;
  }
  QStringList shown() {
    QStringList labels;
    TDynamicCDS* ds = frame->DynCDS.get();
    for (ds->First(); !ds->Eof(); ds->Next())
      labels << ds->FieldByName(QStringLiteral("tr_Desc"))->AsString();
    labels.sort();
    return labels;
  }
  // The key as the frame receives it; true when the frame took it.
  bool ctrlKey(quint16 key) {
    // The shift state has the Ctrl bit alone. The handler reports a key it has taken by setting it
    // to zero, which is visible here because it works on this function's own copy.
    frame->FrameKeyDown(key, TShiftState(1u << ssCtrl));
    return key == 0;
  }
  TGridSrchFrame* frame = nullptr;
};

TEST_P(TransSrchKeysTest, CtrlDelRemovesTheCurrentRowAfterItsQuestion) {
  make()->RunReport(false, false);
  frame->AttachGrid();
  ASSERT_TRUE(frame->DynCDS->Locate(QStringLiteral("tr_Desc"), QStringLiteral("L3")));
  // No comes first, so L3 is still the current row when the question is asked again.
  for (int answer : {mrNo, mrYes}) {
    SCOPED_TRACE(answer == mrYes ? "yes" : "no");
    ModalSteps modal;
    modal.Answer(answer);
    bool took = false;
    try {
      took = ctrlKey(46);
    } catch (const EAbort&) {
      // On No the exception leaves ctrlKey before it can return, so the key counts as taken. An
      // EAbort after Yes leaves took false and fails the test.
      took = answer == mrNo;  // the refusal ends the click silently
    }
    EXPECT_TRUE(took);
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_TRUE(modal.Messages[0].startsWith(QString::fromUtf8(SSrchRemoveCurrent))) << modal.Messages[0].toStdString();
  }
  // Exactly one row is gone after both rounds. Had No removed L3, Yes would have taken a second
  // row.
  EXPECT_EQ(shown(), (QStringList{"L1", "L2", "L6"}));
  EXPECT_EQ(frame->DynCDS->ChangeCount(), 0) << "nothing is sent to the server";
}

TEST_P(TransSrchKeysTest, CtrlPOpensTheListsPrintDialog) {
  storeColumnSet();
  make()->RunReport(false, false);
  // The other mode is set beforehand, so finding pmList afterwards shows that the key itself
  // changed it.
  frame->PrintMode = TTransSrchCDSFrame::pmReport;
  QString shownDialog;
  ModalSteps modal;
  modal.Then([&](TCustomForm* form) {
    shownDialog = form->ClassName();
    form->SetModalResult(mrCancel);
  });
  EXPECT_TRUE(ctrlKey('P'));
  EXPECT_EQ(frame->PrintMode, TTransSrchCDSFrame::pmList);
  EXPECT_FALSE(shownDialog.isEmpty());
  EXPECT_NE(shownDialog, QStringLiteral("TTransSrchPrnDlg")) << "the list prints without conditions of its own";
}

TEST_P(TransSrchKeysTest, TheFormChoiceFreezesOnceTheDesignIsBuilt) {
  storeColumnSet();
  make();
  // Both rounds use the same frame, and the read between them is what loads the design. A new
  // dialog is made each time to take up the frame's current state.
  for (bool built : {false, true}) {
    SCOPED_TRACE(built ? "built" : "not yet read");
    if (built)
      frame->RunReport(false, false);
    EXPECT_EQ(frame->FormDefLoaded, built);
    auto* d = Create<TTransSrchDlg>(frame);
    d->ParamsToControls(frame);
    EXPECT_TRUE(d->Content->cb_Zfd->Visible());
    EXPECT_EQ(d->Content->cb_Zfd->Enabled(), !built);
    EXPECT_EQ(d->Content->edt_SrchStr->GetText(), QStringLiteral("L"));
    d->Free();
  }
}

TEST_P(TransSrchKeysTest, ThePrintDialogsApplyStepHandsTheSearchToTheTemplate) {
  storeColumnSet();
  make()->RunReport(false, false);
  // The report mode is set before the template is made and prepared, as this is the print that
  // carries conditions of its own.
  frame->PrintMode = TTransSrchCDSFrame::pmReport;
  TPrnTemplate* t = frame->CreatePrnTemplate();
  frame->PreparePrnTemplate(t);
  auto* d = Create<TTransSrchPrnDlg>(nullptr);
  d->LoadSetup(frame, t);
  EXPECT_EQ(d->Content->edt_SrchStr->GetText(), QStringLiteral("L"));
  d->Content->edt_SrchStr->SetText(QStringLiteral("O'Neil"));
  d->Content->rg_AmountKind->SetItemIndex(1);
  d->ApplySetup(t);
  // This is a reference into the template's parameters, so the checks have to come before the
  // template is freed.
  const TTransSrchParams& s = static_cast<TTransSrchFrameParams&>(*static_cast<TTransSrchPrnTmpl*>(t)->Params).Search;
  EXPECT_EQ(s.SrchStr, QStringLiteral("O'Neil"));
  EXPECT_EQ(s.AmountKind, 1);
  EXPECT_EQ(frame->SrchParams().Search.SrchStr, QStringLiteral("L")) << "the screen keeps its own search";
  d->Free();
  t->Free();
}

VIVUR_CDSFRAME_ROADS(TransSrchKeysTest);
