/*
 * Runs the issue sheet editor on top of the shared sheet editor. CreateParams picks the form
 * numbers before the frame exists, AfterConstruction finds the extra line definitions, and
 * DoCreate wires the conversion button and the request imports. UpdateEditButtons then shows and
 * enables them by importer, licence and read-only state. A click on the conversion collects the
 * matching line keys through SheetCostLineKeys, which takes the kind test as a parameter, and
 * passes them to the registered importer.
 */
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtKindsDD_DM.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtMatSetCopier.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"

VIVUR_DEFINE_CLASS(TExtInvArtCDSFrame, TBaseInvArtCDSFrame, nullptr, [](TClassBuilder<TExtInvArtCDSFrame>& b) {
  using F = TExtInvArtCDSFrame;
  b.MemberField("btn_ConvertToCostRetArt", &F::btn_ConvertToCostRetArt);
  b.MemberField("mi_ImportInvPreArt", &F::mi_ImportInvPreArt);
  b.MemberField("mi_ImportInvPreTranses", &F::mi_ImportInvPreTranses);
})

namespace {

TCostRetArtImporter& costRetImporter() {
  static TCostRetArtImporter importer;
  return importer;
}

// Both ranges include their ends: of lines with kinds 12, 18 and 25, the first and last are taken
// and 18 is left.
bool eiaReturnOfReceipt(int kind) { return (kind >= 12 && kind <= 17) || (kind >= 24 && kind <= 29); }

}  // namespace

void RegisterCostRetArtImporter(TCostRetArtImporter importer) { costRetImporter() = std::move(importer); }

// CreateParams is static because it runs while the base is still being constructed. It throws if
// the issue definition module has not been made yet.
TExtInvArtCDSFrame::TExtInvArtCDSFrame()
    : TBaseInvArtCDSFrame(CreateParams(), RequireExtInvArtsDD().dsd_FreeOppTranses) {}

std::unique_ptr<TBaseInvArtParams> TExtInvArtCDSFrame::CreateParams() {
  TExtInvArtsDD_DM& dm = RequireExtInvArtsDD();
  TAccCltApp* app = AccCltApp();
  // Without an application object the editor falls back to the registered form kinds. Without
  // settings the parameters keep their own default form numbers, as only the block below replaces
  // them.
  const bool qo = app && app->IsNonFinInvArts();
  auto registered = [](const char* field) {
    return TInvArtKindsDD_DM::DefinableFormKind(QString::fromLatin1(field), 1);
  };
  const int kind = qo ? ExtInvArtNFFormKind : registered("iak_ZfdName");
  const int artDlg = qo ? ExtInvArtNFDlgFormKind : registered("iak_ZfdArtDlgName");
  const int transDlg = qo ? ExtInvTransNFDlgFormKind : registered("iak_ZfdTransDlgName");
  auto p = std::make_unique<TBaseInvArtParams>(dm.dd_InvArts, kind, 1, true, dm.dsd_InHandTranses);
  if (TBaseSettings* s = app ? app->GetSettings() : nullptr) {
    p->ArtDlgZfdNum = s->GetFormDefNum(artDlg);
    p->TransDlgZfdNum = s->GetFormDefNum(transDlg);
    p->MDNum = s->GetMDDefNum(kind);
  }
  return p;
}

TBaseInvArtCDSFrame* TExtInvArtCDSFrame::CreateByClass() { return Create<TExtInvArtCDSFrame>(); }

QStringList TExtInvArtCDSFrame::DfmResources() const {
  return TBaseInvArtCDSFrame::DfmResources() << InvArtFormText("TExtInvArtCDSFrame");
}

void TExtInvArtCDSFrame::AfterConstruction() {
  TBaseInvArtCDSFrame::AfterConstruction();
  SetCaption(u8(SExtInvArtCaption));
  if (DesignInstance)
    return;
  TExtInvArtsDD_DM& dm = RequireExtInvArtsDD();
  // The definitions are looked up through this frame's DynCDS, with the module's definitions as
  // keys, instead of being used from the shared module directly.
  DedOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_DedOppTrans);
  InDevTransDSD = DynCDS->GetDataSetDef(dm.dsd_InDevTrans);
  OutDevTransDSD = DynCDS->GetDataSetDef(dm.dsd_OutDevTrans);
  GenOppTransDSD = DynCDS->GetDataSetDef(dm.dsd_GenOppTrans);
}

void TExtInvArtCDSFrame::DoCreate() {
  TBaseInvArtCDSFrame::DoCreate();
  if (DesignInstance || !btn_ConvertToCostRetArt)
    return;
  btn_ConvertToCostRetArt->SetHint(u8(SConvertToCostRetArt));
  btn_ConvertToCostRetArt->OnClick = [this](TObject* s) { btn_ConvertToCostRetArtClick(s); };
  if (mi_ImportInvPreArt)
    mi_ImportInvPreArt->OnClick = [this](TObject*) { RunInvArtImport(this, TInvArtImportSource::Requests, 0); };
  if (mi_ImportInvPreTranses)
    mi_ImportInvPreTranses->OnClick = [this](TObject*) { RunInvArtImport(this, TInvArtImportSource::Requests, 1); };
  for (TMenuItem* m : {mi_ImportInvPreArt, mi_ImportInvPreTranses})
    if (m)
      m->SetVisible(true);
  // Called again after the wiring so that the items just made visible get the right enabled state.
  UpdateEditButtons();
}

void TExtInvArtCDSFrame::UpdateEditButtons() {
  TBaseInvArtCDSFrame::UpdateEditButtons();
  if (DesignInstance || !btn_ConvertToCostRetArt)
    return;
  TAccCltApp* app = AccCltApp();
  // The importer is tested on each update, so one registered after the frame was created makes the
  // button appear at the next update. Conversion is enabled only on a read-only sheet, the imports
  // only on an editable one.
  btn_ConvertToCostRetArt->SetVisible(costRetImporter() && app && (app->IsSWFullUse(0) || app->IsSWFullUse(1)));
  btn_ConvertToCostRetArt->SetEnabled(IsReadOnly());
  for (TMenuItem* m : {mi_ImportInvPreArt, mi_ImportInvPreTranses})
    if (m)
      m->SetEnabled(!IsReadOnly());
}

void TExtInvArtCDSFrame::btn_ConvertToCostRetArtClick(TObject*) {
  if (!costRetImporter() || !IsReadOnly())
    return;
  std::vector<int> keys;
  int detKey = 0;
  // A true result does not promise any keys: a sheet without matching lines still reaches the
  // importer, with an empty list.
  if (SheetCostLineKeys(this, FacConvertToCostRetArt, SCenterWithoutDet, eiaReturnOfReceipt, keys, detKey))
    costRetImporter()(keys, detKey, DynCDS->GetFieldInt(QStringLiteral("art_Dept")),
                      DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime());
}

// Returns false when there is no open, non-empty sheet or when the user declines to go on without
// a detail key. The right checks come before the question, so it is not put to a user they stop.
// Matching keys are appended to keys without clearing it, and detKey may already be set when the
// result is false.
bool SheetCostLineKeys(TBaseInvArtCDSFrame* editor, int facility, const char* centreQuestion, bool (*takes)(int kind),
                       std::vector<int>& keys, int& detKey) {
  TAccCltApp* app = AccCltApp();
  TDynamicCDS* sheet = editor->DynCDS.get();
  if (!app || !sheet->Active() || sheet->IsEmpty())
    return false;
  app->RequireRight(facility);
  app->RequireIndependentUser(facility);
  detKey = sheet->GetFieldInt(QStringLiteral("iart_InvCenterDetKey"));
  if (detKey == 0 && ShowMessageDlg(u8(centreQuestion), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  if (TOrvaCDS* lines = editor->InHandTransesCDS(); lines && lines->Active()) {
    const int rec = lines->RecNo();
    lines->DisableControls();
    // Runs even if the loop throws. The row is restored before the controls are enabled, so the
    // grid comes back on the user's line; the range test skips this when there was no current row.
    Finally restore{[&] {
      if (rec > 0 && rec <= lines->RecordCount())
        lines->SetRecNo(rec);
      lines->EnableControls();
    }};
    for (lines->First(); !lines->Eof(); lines->Next())
      if (takes(lines->GetFieldInt(QStringLiteral("itr_TransKind"))))
        keys.push_back(lines->GetFieldInt(QStringLiteral("itr_Key")));
  }
  return true;
}

void RegisterExtInvArtFrame() {
  RegisterInvArtFrameClass(
      1, TInvArtFrameClass{&TExtInvArtCDSFrame::StaticClassInfo(), &TExtInvArtCDSFrame::CreateByClass});
}
