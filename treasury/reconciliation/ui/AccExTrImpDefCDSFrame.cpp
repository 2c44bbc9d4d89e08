/*
 * Runs the list of stored import definitions as a modal window, either for maintenance or to pick
 * one. Both entry points check the facility right first and then go through one helper that
 * creates, shows and frees the list. The base list calls back here to create a definition, edit it
 * in its dialog and check the right to edit.
 */
#include "treasury/reconciliation/ui/AccExTrImpDefCDSFrame.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ToolBar.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "treasury/reconciliation/ui/AccExTrImpDefDlgs.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TAccExTrImpDefCDSFrame, TInstancesCDSFrame, CreatableFactory<TAccExTrImpDefCDSFrame>(),
                   [](TClassBuilder<TAccExTrImpDefCDSFrame>&) {})

namespace {

QString uimp(const char* s) { return QString::fromUtf8(s); }

void requireImpDefRight() {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app)
    throw Exception(QStringLiteral("No application object"));
  app->RequireRight(FacAccExTrImpDefs);
}

// The list on `key`, shown modally; the modal result and the key of the
// row it closed on.
TModalResult showImpDefsAt(bool selectMode, int& key) {
  // The guard frees the list on return and also when ShowModalAt throws.
  auto* f = Create<TAccExTrImpDefCDSFrame>(nullptr, selectMode);
  struct Guard {
    TAccExTrImpDefCDSFrame* f;
    ~Guard() { f->Free(); }
  } guard{f};
  return f->ShowModalAt(key);
}

}  // namespace

TAccExTrImpDefCDSFrame::TAccExTrImpDefCDSFrame(TComponent* owner, bool selectMode)
    : TInstancesCDSFrame(owner, selectMode, uimp("شيوه فراخواني صورتحساب"),
                         QString::fromLatin1(SAccExTrImpDefClassName), DDIdAccExTrImpDefs) {}

void TAccExTrImpDefCDSFrame::AfterConstruction() {
  TInstancesCDSFrame::AfterConstruction();
  SetCaption(uimp("شيوه هاي فراخواني صورتحساب بانكي"));
  // The headings are replaced only when the grid has exactly the two expected columns, as they are
  // addressed by position.
  if (dbg_Instances && dbg_Instances->Columns()->Count() == 2) {
    dbg_Instances->Columns()->Items(0)->Title()->SetCaption(uimp("رديف"));
    dbg_Instances->Columns()->Items(1)->Title()->SetCaption(uimp("نام شيوه فراخواني"));
  }
}

TComponent* TAccExTrImpDefCDSFrame::CreateInstanceObject() { return Create<TAccExTrImpDef>(nullptr); }

bool TAccExTrImpDefCDSFrame::EditInstanceObject(TComponent* instance, QString& name, int&) {
  auto* def = static_cast<TAccExTrImpDef*>(instance);
  // The name travels inside the definition while the dialog is open; after a cancel the caller's
  // name stays as it was.
  def->InstanceName = name;
  if (!TAccExTrImpDefDlg::Execute(def))
    return false;
  name = def->InstanceName;
  return true;
}

void TAccExTrImpDefCDSFrame::CheckEditRight() { requireImpDefRight(); }

void ShowAccExTrImpDefs(int key) {
  requireImpDefRight();
  showImpDefsAt(false, key);
}

bool SelectAccExTrImpDef(int& key) {
  requireImpDefRight();
  // Works on a copy, so the caller's key changes only on OK with a real row; a key of 0 or less
  // counts as no choice.
  int chosen = key;
  if (showImpDefsAt(true, chosen) != mrOk || chosen <= 0)
    return false;
  key = chosen;
  return true;
}

void RegisterAccExTrImpDefCommands() {
  RegisterMainCommand(QStringLiteral("mi_AccExTrImpDef"), [] { ShowAccExTrImpDefs(0); });
}
