// Slave and dialog frames over a list of units, the clear-field command,
// the panels shown only while rows are marked and the design preview, on
// both backends and roads. The list's grid shows no unit number: the
// server finds changed and deleted rows by the key all the same.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBEdit.h"
#include "platform/ui/DB.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QPointer>
#include <QTimer>

namespace {

using FrameCommands = CDSFrameTest;

// The list: code, name, other name and abbreviation of units.
class TUnitsPlainFrame : public TMasterCDSFrame {
 public:
  using TMasterCDSFrame::TMasterCDSFrame;
  TZfdDBGrid* Grid = nullptr;
  TZfdPanel* MarkedPanel = nullptr;

  void DoCreate() override {
    MarkedPanel = Create<TZfdPanel>(this);
    MarkedPanel->SetParent(this);
    MarkedPanel->SetAlign(alBottom);
    MarkedPanel->SetHideOnNoMS(true);
    MarkedPanel->SetVisible(false);
    Grid = Create<TZfdDBGrid>(this);
    Grid->SetDataSetDef(OrvaCltApp()->dsd_Units);
    for (const char* name : {"ut_Code", "ut_Name", "ut_OtherName", "ut_Abbrev"})
      Grid->ZfdColumns(Grid->Columns()->Add()->Index())->SetDesignFieldName(QString::fromLatin1(name));
    Grid->SetParent(this);
    Grid->SetAlign(alClient);
    DynCDS->RegisterFrame(this);
    TMasterCDSFrame::DoCreate();
  }
};

// The record of the list in an edit: a dialog frame on the list frame.
class TUnitDlgFrame : public TMstDlgFrame {
 public:
  using TMstDlgFrame::TMstDlgFrame;
  TZfdDBEdit* NameEdit = nullptr;

  void DoCreate() override {
    NameEdit = Create<TZfdDBEdit>(this);
    NameEdit->SetParent(this);
    NameEdit->SetAlign(alTop);
    NameEdit->SetDataSetDef(OrvaCltApp()->dsd_Units);
    NameEdit->SetFieldName(QStringLiteral("ut_Name"));
    GetFrameCDS()->RegisterFrame(this);
    TMstDlgFrame::DoCreate();
  }
};

class FramesOverUnits : public CDSFrameTest {
 protected:
  TUnitsPlainFrame* openList(bool delayOpen = false) {
    return Create<TUnitsPlainFrame>(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()), nullptr, 0,
                                    nullptr, nullptr, 3, 100, 500, 1000, nullptr, delayOpen, false);
  }
  QString nameInDb(int code) {
    return conn->scalar(QStringLiteral("select ut_Name from _Units where ut_Code = ?"), {DbValue(code)}).toString();
  }
};

// The dialog shows the list's current record and follows it; what it edits
// is saved to that unit. A post that fails is shown and keeps the dialog
// open with what was typed; Cancel drops the edit.
TEST_P(FramesOverUnits, ADialogFrameFollowsItsListAndKeepsAFailedPostOpen) {
  insertUnits(4);
  TUnitsPlainFrame* list = openList(true);
  auto* dlg = Create<TUnitDlgFrame>(list, nullptr, 0, nullptr, nullptr, 3);
  list->OpenData();
  EXPECT_FALSE(dlg->btn_NextPage->Visible()) << "the list pages, not the dialog";
  list->DynCDS->SetAbsRecNo(3);
  EXPECT_EQ(dlg->NameEdit->GetText(), QStringLiteral("واحد 3"));
  list->DynCDS->SetAbsRecNo(2);
  EXPECT_EQ(dlg->NameEdit->GetText(), QStringLiteral("واحد 2"));

  list->DynCDS->Edit();
  list->DynCDS->FieldByName(QStringLiteral("ut_Name"))->Clear();  // the name is required
  QStringList shown;
  SetShowExceptionHandler([&](const Exception& e) { shown << e.message(); });
  struct Reset {
    ~Reset() { SetShowExceptionHandler(nullptr); }
  } reset;
  {
    ModalSteps steps;
    bool stayedOpen = false;
    steps.Then([&](TCustomForm* f) {
      f->SetModalResult(mrOk);
      // Once the refused close has run: still open, still editing, nothing
      // typed lost; then a name and OK again.
      QTimer::singleShot(50, [&, f] {
        stayedOpen = f->Visible() && dlg->GetMstCDS()->State() == TDataSetState::dsEdit;
        dlg->GetMstCDS()->SetFieldStr(QStringLiteral("ut_Name"), QStringLiteral("دوم"));
        f->SetModalResult(mrOk);
      });
    });
    EXPECT_EQ(dlg->ShowModalFrame(), mrOk);
    EXPECT_TRUE(stayedOpen);
  }
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains(QStringLiteral("بايد داراي مقدار باشد"))) << shown[0].toStdString();
  EXPECT_EQ(nameInDb(2), QStringLiteral("دوم")) << "saved to the list's record";
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_Name like 'واحد%'")), 3);

  // Cancel: the list's edit is dropped, the database keeps its value.
  list->DynCDS->SetAbsRecNo(4);
  list->DynCDS->Edit();
  list->DynCDS->SetFieldStr(QStringLiteral("ut_Name"), QStringLiteral("رها"));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_EQ(dlg->ShowModalFrame(), mrCancel);
  }
  EXPECT_EQ(list->DynCDS->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(list->DynCDS->GetFieldStr(QStringLiteral("ut_Name")), QStringLiteral("واحد 4"));
  EXPECT_EQ(nameInDb(4), QStringLiteral("واحد 4"));
  list->Free();
}

// Deleting from a slave frame removes the list's current unit; a unit in
// use is refused by the server and comes back. Neither control shows the
// unit number.
TEST_P(FramesOverUnits, ASlaveFrameDeletesTheListsRecord) {
  insertUnits(3);
  const int used = scalar(QStringLiteral("select ut_Num from _Units where ut_Code = 3"));
  conn->execute(
      QStringLiteral("insert into _Dets (det_Num, det_Name, det_UnitState, det_DefaultUnit) values (1, 'x', 1, ?)"),
      {DbValue(used)});
  TUnitsPlainFrame* list = openList(true);
  auto* slave = Create<TUnitDlgFrame>(list, nullptr, 0, nullptr, nullptr, 3);
  list->OpenData();
  list->DynCDS->SetAbsRecNo(1);
  {
    ModalSteps steps;
    slave->btn_Delete->Click();
  }
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_Code = 1")), 0);
  EXPECT_EQ(list->DynCDS->RecordCount(), 2);
  list->DynCDS->Last();
  ASSERT_EQ(slave->NameEdit->GetText(), QStringLiteral("واحد 3"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    slave->btn_Delete->Click();
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  QStringList names;
  for (list->DynCDS->First(); !list->DynCDS->Eof(); list->DynCDS->Next())
    names << list->DynCDS->GetFieldStr(QStringLiteral("ut_Name"));
  EXPECT_EQ(names, (QStringList{QStringLiteral("واحد 2"), QStringLiteral("واحد 3")})) << "the refused unit is back";
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units")), 2);
  list->Free();
}

// The clear-field command reads the focused grid column: Yes clears and
// saves, No keeps; a read-only field and a control of another dataset are
// left alone; in edit state the field is only cleared.
TEST_P(FramesOverUnits, ClearingTheFocusedField) {
  insertUnits(2);
  conn->execute(QStringLiteral("update _Units set ut_OtherName = 'x', ut_Abbrev = 'y'"));
  auto* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 600, 400);
  TUnitsPlainFrame* list = openList();
  TUnitsPlainFrame* other = openList();
  list->SetParent(form);
  list->SetAlign(alClient);
  form->Show();
  form->SetActiveControl(list->Grid);
  ProcessMessages();
  list->DynCDS->First();
  const QString otherName = list->DynCDS->FieldByName(QStringLiteral("ut_OtherName"))->DisplayName();
  const QString question = QStringLiteral("تاييد حذف محتواي \"%1\"").arg(otherName);
  list->Grid->SetSelectedIndex(2);
  ASSERT_EQ(list->Grid->SelectedField(), list->DynCDS->FieldByName(QStringLiteral("ut_OtherName")));

  const struct {
    const char* Case;
    TDataSet* DataSet;
    int Column;
    bool ReadOnly;
    TModalResult Answer;  // mrNone: no question
    bool Cleared;
  } cases[] = {
      {"No keeps", list->DynCDS.get(), 2, false, mrNo, false},
      {"read-only field", list->DynCDS.get(), 2, true, mrNone, false},
      {"another dataset", other->DynCDS.get(), 2, false, mrNone, false},
      {"Yes clears and saves", list->DynCDS.get(), 2, false, mrYes, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    list->Grid->SetSelectedIndex(c.Column);
    TField* field = list->Grid->SelectedField();
    field->ReadOnly = c.ReadOnly;
    {
      ModalSteps steps;
      if (c.Answer != mrNone)
        steps.Answer(c.Answer);
      list->ClearField(c.DataSet);
      EXPECT_EQ(steps.Messages, c.Answer == mrNone ? QStringList() : QStringList{question});
    }
    field->ReadOnly = false;
    EXPECT_EQ(list->DynCDS->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(field->IsNull(), c.Cleared);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_OtherName is null")), c.Cleared ? 1 : 0);
  }

  // In edit state: cleared, not posted.
  list->DynCDS->Next();
  list->DynCDS->Edit();
  list->Grid->SetSelectedIndex(3);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    list->ClearField(list->DynCDS.get());
  }
  EXPECT_EQ(list->DynCDS->State(), TDataSetState::dsEdit);
  EXPECT_TRUE(list->DynCDS->FieldByName(QStringLiteral("ut_Abbrev"))->IsNull());
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_Abbrev is null")), 0);
  list->DynCDS->Cancel();
  other->Free();
  list->SetParent(nullptr);
  list->Free();
  form->Free();
}

// A panel meant for marked rows shows while any row is marked.
TEST_P(FramesOverUnits, MarkedRowsPanelFollowsTheMarking) {
  insertUnits(3);
  TUnitsPlainFrame* list = openList();
  list->Grid->SetOptions(list->Grid->Options() | (1u << dgMultiSelect));
  list->DynCDS->SetMSGrid(list->Grid);
  list->UpdateOnIdle();
  EXPECT_FALSE(list->MarkedPanel->Visible());
  list->DynCDS->SetAbsRecNo(2);
  list->Grid->SelectedRows()->SetCurrentRowSelected(true);
  EXPECT_EQ(list->DynCDS->MarkedCount(), 1);
  list->UpdateOnIdle();
  EXPECT_TRUE(list->MarkedPanel->Visible());
  EXPECT_TRUE(list->MarkedPanelsShown);
  list->Grid->SelectedRows()->SetCurrentRowSelected(false);
  list->UpdateOnIdle();
  EXPECT_FALSE(list->MarkedPanel->Visible());
  list->Free();
}

// The design preview: a sizeable window without a minimise button, the
// title buttons disabled, the stored form's editor data handed over, and
// the window's geometry reported.
TEST_P(FramesOverUnits, TheDesignPreviewReportsItsWindow) {
  auto* f = new TUnitsPlainFrame(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()), nullptr, 0,
                                 nullptr, nullptr, 3, 100, 500, 1000, nullptr, false, false);
  f->CreateForDesign(nullptr, nullptr, 0, true);
  f->AfterConstruction();
  EXPECT_FALSE(f->DynCDS->Active()) << "a design instance reads no data";
  f->FormXMLData = QStringLiteral("<Form Name=\"units\"/>");
  QString handedXml;
  TCustomForm* handedWindow = nullptr;
  int data = 7;
  TShowForDesignResult result;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* w) {
      EXPECT_EQ(w, handedWindow);
      w->SetBounds(20, 30, 500, 320);
      w->SetModalResult(mrOk);
    });
    ShowFrameForDesign(
        f,
        [&](void* d, TCustomForm* w, TDOMDocument* doc) {
          EXPECT_EQ(d, &data);
          handedWindow = w;
          handedXml = doc->documentElement().getAttribute(QStringLiteral("Name"));
        },
        &data, result);
  }
  EXPECT_EQ(handedXml, QStringLiteral("units"));
  EXPECT_EQ(f->FloatFormSpec->BorderStyle, bsSizeable);
  EXPECT_FALSE(f->FloatFormSpec->BorderIcons & (1u << biMinimize));
  EXPECT_FALSE(f->btn_FloatDock->Enabled());
  EXPECT_FALSE(f->btn_StayOnTop->Enabled());
  EXPECT_FALSE(f->btn_Home->Enabled());
  EXPECT_EQ(result.Position, f->FloatFormSpec->Position);
  EXPECT_EQ(result.WindowState, wsNormal);
  EXPECT_EQ(result.Width, 500);
  EXPECT_EQ(result.Height, 320);
  ASSERT_NE(handedWindow, nullptr);
  handedWindow->Free();
}

VIVUR_CDSFRAME_ROADS(FramesOverUnits);

}  // namespace
