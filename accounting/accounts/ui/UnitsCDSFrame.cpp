/*
 * Runs three small code lists from one base frame: a spec per list supplies the texts, the
 * facility number and the key and code columns, and the base turns them into sort order, right
 * checks, numbering and the delete question. The derived frames add their form resource and name
 * the application cache to reread. A Show function builds a frame, opens its data, floats it and
 * moves to the wanted row. A change passes the before-event checks first, and the cache is reread
 * after the updates are applied.
 */
#include "accounting/accounts/ui/UnitsCDSFrame.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"

VIVUR_DEFINE_CLASS(TCodeListCDSFrame, TMasterCDSFrame, nullptr,
                   [](TClassBuilder<TCodeListCDSFrame>& b) { b.MemberField("dbg_List", &TCodeListCDSFrame::dbg_List); })
VIVUR_DEFINE_CLASS(TUnitsCDSFrame, TCodeListCDSFrame, nullptr, [](TClassBuilder<TUnitsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccUnitsCDSFrame, TUnitsCDSFrame, nullptr, [](TClassBuilder<TAccUnitsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCurrUnitsCDSFrame, TCodeListCDSFrame, nullptr, [](TClassBuilder<TCurrUnitsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDeptsCDSFrame, TCodeListCDSFrame, nullptr, [](TClassBuilder<TDeptsCDSFrame>&) {})

namespace {

// Facility numbers as RequireRight and HasRight take them. FacUsedUnits belongs to no spec; only
// the accounting screen's units frame tests it.
enum : int { FacUnits = 10, FacCurrUnits = 11, FacDepts = 210, FacUsedUnits = 563 };

// The values are positional, so two swapped strings would still compile. The key column is what
// other tables store (mat_Unit holds a ut_Num); the code column is the one the list is sorted and
// numbered by.
const TCodeListSpec kUnits{
    "واحدها (مقدار - تعداد)",          FacUnits, "ut_Num", "ut_Code", SUnitDeleteConfirm, "افزودن واحد جديد (Ins)",
    "حذف واحد تحت مكان نما (Ctrl+Del)"};
const TCodeListSpec kCurrUnits{"واحدهاي پول (ارز)",
                               FacCurrUnits,
                               "cu_Num",
                               "cu_Code",
                               SUnitDeleteConfirm,
                               "افزودن واحد پول جديد (Ins)",
                               "حذف واحد پول تحت مكان نما (Ctrl+Del)"};
const TCodeListSpec kDepts{"بخشها (شعبهها)",
                           FacDepts,
                           "dpt_Num",
                           "dpt_Code",
                           SDeptDeleteConfirm,
                           "افزودن بخش جديد (Ins)",
                           "حذف بخش تحت مكان نما (Ctrl+Del)"};

// If opening, floating or locating throws, the frame is freed before the exception goes on, so no
// half-opened list is left to the application that owns it. keyField must be a column of that
// frame's dataset.
template <class Frame>
Frame* ucfShowList(Frame* frame, const char* keyField, int num) {
  try {
    frame->OpenData();
    frame->Float();
    // Rows can be searched only once the data is open. With num 5 the cursor goes to the row whose
    // key is 5; with 0 it stays where opening left it. The result is ignored, so an unknown key
    // still shows the list.
    if (num > 0)
      frame->DynCDS->Locate(QString::fromLatin1(keyField), num);
  } catch (...) {
    frame->Free();
    throw;
  }
  return frame;
}

void hideHomeWithoutMainForm(TCodeListCDSFrame* frame, TParentForm* mainForm) {
  if (mainForm)
    return;
  for (TSpeedButton* b : {frame->btn_FloatDock, frame->btn_Home})
    if (b)
      b->SetVisible(false);
}

}  // namespace

// ---- the shared pattern ----

TCodeListCDSFrame::TCodeListCDSFrame(TComponent* owner, const TCodeListSpec& spec, TDataDef* dataDef, int formDef,
                                     TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex)
    : TMasterCDSFrame(owner, dataDef, RequireAccApp().DCOMConn(), RequireAccApp().SingleZfdCDS(), formDef, mainForm,
                      parentFrame, imageIndex, -1, -1, -1, nullptr, true, false),
      spec_(spec) {
  // The derived DfmResources read their form text from :/accountsforms, which this call makes
  // available.
  initAccountsFormResources();
  DynCDS->SetOrderByStr(QString::fromLatin1(spec.CodeField));
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
  // Hooked to the applied updates rather than to the posting of a row, so the reread finds the
  // saved data.
  DynCDS->OrvaAfterApplyUpdates = [this](TOrvaCDS*, int, TDOMDocument&) { RefreshCache(); };
}

void TCodeListCDSFrame::AfterConstruction() {
  TMasterCDSFrame::AfterConstruction();
  SetCaption(u(spec_.Caption));
  FloatFormSpec->PosInfSet = true;
  FloatFormSpec->Position = poMainFormCenter;
}

void TCodeListCDSFrame::DoCreate() {
  // The grid is bound before the base step looks it up.
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  EscCloses = false;
  const bool fullUse = RequireAccApp().HasAnyFullSW();
  // Without full use the list still opens for reading. The facility is a separate condition,
  // checked at each insert, edit and delete.
  DynCDS->ReadOnly = !fullUse;
  btn_Insert->SetEnabled(fullUse);
  btn_Delete->SetEnabled(fullUse);
  btn_Insert->SetHint(u(spec_.InsertHint));
  btn_Delete->SetHint(u(spec_.DeleteHint));
  // Takes over the button's click so that a manual refresh rereads the cache as well as the rows.
  btn_Refresh->OnClick = [this](TObject* s) { btn_RefreshClick(s); };
}

void TCodeListCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  RequireAccApp().RequireRight(spec_.Facility);
}

void TCodeListCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeEdit(DataSet);
  RequireAccApp().RequireRight(spec_.Facility);
}

void TCodeListCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeDelete(DataSet);
  RequireAccApp().RequireRight(spec_.Facility);
  // Any answer but Yes, closing the box included, ends in Abort, a silent exception that stops the
  // delete without an error message. The right is checked before the question is put.
  if (ShowMessageDlg(u(spec_.DeleteConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

void TCodeListCDSFrame::DynCDSAfterInsert(TDataSet*) {
  // With codes 1, 2 and 7 in the list the new row gets 8; gaps are not filled.
  DynCDS->FieldByName(QString::fromLatin1(spec_.CodeField))->SetAsInteger(NextCode());
  // The proposed code alone must not count as a change: a new row the user leaves untouched is
  // then dropped by the dataset instead of posted.
  DynCDS->ClearModified();
}

int TCodeListCDSFrame::NextCode() { return DynCDS->GetNextFieldNum(QString::fromLatin1(spec_.CodeField)); }

bool TCodeListCDSFrame::LocateNum(int num) { return DynCDS->Locate(QString::fromLatin1(spec_.KeyField), num); }

void TCodeListCDSFrame::btn_RefreshClick(TObject*) {
  RefreshData(true);
  RefreshCache();
}

// ---- units ----

TUnitsCDSFrame::TUnitsCDSFrame(TComponent* owner)
    : TCodeListCDSFrame(owner, kUnits, RequireAccApp().dd_Units, RequireAccApp().GetUnitsFormDef(),
                        TReportParams::MainWindow,
                        TReportParams::MainWindow ? TReportParams::MainWindow->MainFrame : nullptr, 61) {}

QStringList TUnitsCDSFrame::DfmResources() const {
  return TCodeListCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TUnitsCDSFrame.dfm"));
}

void TUnitsCDSFrame::RefreshCache() { RequireAccApp().RefreshUnits(); }

// Looks the unit up first as a main unit, then as a minor one, and throws on the first hit, which
// keeps the row out of edit state. For a unit used only as a minor one, the first query finds
// nothing, the second returns a mat_Code, and SUnitMinorInMat is shown with that code.
void TAccUnitsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TUnitsCDSFrame::DynCDSBeforeEdit(DataSet);
  TAccCltApp& a = RequireAccApp();
  if (a.HasRight(FacUsedUnits))
    return;
  const int unit = DynCDS->GetFieldInt(QStringLiteral("ut_Num"));
  // Each query is paired with its message and starts at the column list, without the word select.
  // One row is enough, since a single use already blocks the edit.
  const std::pair<const char*, const char*> uses[] = {
      {"mat_Code from _Mats where mat_Unit = ? limit 1", SUnitMainInMat},
      {"mat_Code from _MatMinorUnits inner join _Mats on mmu_MatKey = mat_Key where mmu_Unit = ? limit 1",
       SUnitMinorInMat}};
  for (const auto& [sql, text] : uses) {
    const QVariantList found = LookupFreeRow(QString::fromLatin1(sql), {unit});
    if (found.isEmpty())
      continue;
    const QString mat = found.first().toString();
    throw Exception(FormatV(u(text), mat) + QStringLiteral("\r\r") + u(SNoRightForThis) + QStringLiteral("\r\r") +
                    a.GetUserText() + QStringLiteral("\r") + FormatV(u(SMissingRight), u(SUsedUnitsFacilityName)));
  }
}

// ---- currency units ----

TCurrUnitsCDSFrame::TCurrUnitsCDSFrame(TComponent* owner, TParentForm* mainForm, TChildFrame* parentFrame,
                                       int imageIndex)
    : TCodeListCDSFrame(owner, kCurrUnits, RequireAccApp().dd_CurrUnits, RequireAccApp().GetCurrUnitsFormDef(),
                        mainForm, parentFrame, imageIndex) {}

QStringList TCurrUnitsCDSFrame::DfmResources() const {
  return TCodeListCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TCurrUnitsCDSFrame.dfm"));
}

void TCurrUnitsCDSFrame::RefreshCache() { RequireAccApp().RefreshCurrUnits(); }

// ---- departments ----

TDeptsCDSFrame::TDeptsCDSFrame(TComponent* owner, TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex)
    : TCodeListCDSFrame(
          owner, kDepts, RequireAccApp().dd_Depts,
          RequireAccApp().GetSettings() ? RequireAccApp().GetSettings()->GetFormDefNum(DeptsFormKind) : -1, mainForm,
          parentFrame, imageIndex) {}

QStringList TDeptsCDSFrame::DfmResources() const {
  return TCodeListCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/accountsforms/TDeptsCDSFrame.dfm"));
}

void TDeptsCDSFrame::RefreshCache() { RequireAccApp().RefreshDepts(); }

// ---- entry points ----

TUnitsCDSFrame* ShowUnits(const TUnitsFrameFactory& frameClass, int unitNum) {
  // The factory picks the class, so a TAccUnitsCDSFrame brings its stricter edit check along; the
  // application becomes the owner.
  return ucfShowList(frameClass(&RequireAccApp()), "ut_Num", unitNum);
}

TCurrUnitsCDSFrame* ShowCurrUnits(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex, int currNum) {
  auto* frame = Create<TCurrUnitsCDSFrame>(&RequireAccApp(), mainForm, parentFrame, imageIndex);
  // Done before ucfShowList floats the frame, so the buttons are already hidden when the list
  // appears.
  hideHomeWithoutMainForm(frame, mainForm);
  return ucfShowList(frame, "cu_Num", currNum);
}

// Works without application settings too: the constructor then passes -1 as the form definition
// instead of looking up DeptsFormKind.
TDeptsCDSFrame* ShowDepts(TParentForm* mainForm, TChildFrame* parentFrame, int imageIndex, int deptNum) {
  auto* frame = Create<TDeptsCDSFrame>(&RequireAccApp(), mainForm, parentFrame, imageIndex);
  hideHomeWithoutMainForm(frame, mainForm);
  return ucfShowList(frame, "dpt_Num", deptNum);
}
