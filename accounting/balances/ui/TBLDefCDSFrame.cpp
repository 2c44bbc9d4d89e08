/*
 * Gives the general stored-instance list what it needs to handle trial balance definitions: the
 * object to fill, the dialog that edits it, the right to ask for and the captions. The static
 * entry points check a right first, then build a list, run it modally on a key and free it. The
 * key it closes on reaches the caller only when a definition is picked.
 */
#include "accounting/balances/ui/TBLDefCDSFrame.h"

#include "accounting/balances/ui/TBLDef.h"
#include "accounting/balances/ui/TBLDefDlgs.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ToolBar.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TTBLDefCDSFrame, TInstancesCDSFrame, CreatableFactory<TTBLDefCDSFrame>(),
                   [](TClassBuilder<TTBLDefCDSFrame>&) {})

namespace {

void requireRight(int facility) {
  TOrvaCltApp* app = OrvaCltApp();
  // With no application object there is nothing to ask for the right, so the call fails instead of
  // letting the caller go on.
  if (!app)
    throw Exception(QStringLiteral("No application object"));
  app->RequireRight(facility);
}

}  // namespace

TTBLDefCDSFrame::TTBLDefCDSFrame(TComponent* owner, bool selectMode)
    : TInstancesCDSFrame(owner, selectMode, u(STBLDefKind), QString::fromLatin1(STBLDefClassName), DDIdTBLDefs) {
  AnnounceSave = false;
}

void TTBLDefCDSFrame::AfterConstruction() {
  TInstancesCDSFrame::AfterConstruction();
  SetCaption(u("تعريف ترازهاي آزمايشي جامع"));
  const std::pair<TToolButton*, const char*> hints[] = {
      {btn_Delete, "حذف سطر تحت مكان نما (Ctrl+Del)"},
      {btn_Insert, "افزودن سطر جديد (Ins)"},
      {btn_EditByDlg, "اصلاح سطر تحت مكان نما با محاوره (Shift+Enter)"},
      {btn_Select, "انتخاب تعريف تراز تحت مكان نما (Enter)"},
      {btn_SaveXML, "ذخيره تعريف در فايل صادره XML"},
      {btn_LoadXML, "فراخواني تعريف از فايل صادره XML"}};
  for (const auto& [b, hint] : hints)
    if (b)
      b->SetHint(u(hint));
  btn_SaveXML->SetCaption(u("ذخيره تعريف تراز آزمايشي در فايل صادره XML"));
  btn_LoadXML->SetCaption(u("فراخواني تعريف تراز آزمايشي از فايل صادره XML"));
  if (FloatFormSpec)
    FloatFormSpec->Width = 400;
  // Captions are given by position, so they are set only when the grid has exactly the two columns
  // they are meant for.
  if (dbg_Instances && dbg_Instances->Columns()->Count() == 2) {
    dbg_Instances->Columns()->Items(0)->Title()->SetCaption(u("رديف"));
    dbg_Instances->Columns()->Items(1)->Title()->SetCaption(u("نام تعريف تراز"));
  }
}

TComponent* TTBLDefCDSFrame::CreateInstanceObject() { return Create<TTBLDef>(nullptr); }

bool TTBLDefCDSFrame::EditInstanceObject(TComponent* instance, QString& name, int&) {
  auto* def = static_cast<TTBLDef*>(instance);
  // The name is not part of the stored text, so it is carried in by hand here and back out after
  // OK; on cancel `name` stays as it was.
  def->DefName = name;
  if (!TTBLDefDlg::Execute(def))
    return false;
  name = def->DefName;
  return true;
}

void TTBLDefCDSFrame::CheckEditRight() { requireRight(FacTBLDefEdit); }

// The list on `key`, shown modally; the modal result and the key of the
// row it closed on.
TModalResult TTBLDefCDSFrame::showAt(bool selectMode, int& key) {
  auto* f = Create<TTBLDefCDSFrame>(nullptr, selectMode);
  // Frees the list on the way out, also when ShowModalAt throws.
  struct Guard {
    TTBLDefCDSFrame* f;
    ~Guard() { f->Free(); }
  } guard{f};
  return f->ShowModalAt(key);
}

void TTBLDefCDSFrame::ShowAndLocate(int key) {
  requireRight(FacTBLDefEdit);
  showAt(false, key);
}

bool TTBLDefCDSFrame::SelectDef(int& key) {
  requireRight(FacTBLDefSelect);
  // The list works on a copy: called with key 7 and cancelled on the row of key 9, it leaves the
  // caller's 7.
  int chosen = key;
  if (showAt(true, chosen) != mrOk || chosen <= 0)
    return false;
  key = chosen;
  return true;
}

void RegisterTBLDefCommands() {
  RegisterMainCommand(QStringLiteral("mi_TBLDef"), [] { TTBLDefCDSFrame::ShowAndLocate(0); });
}
