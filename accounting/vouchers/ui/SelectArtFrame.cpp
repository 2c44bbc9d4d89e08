/*
 * Turns the voucher viewer into a modal picker for one of five owning modules. DoCreate strips the
 * inherited toolbars of their editing, printing and record buttons, adds a select button and locks
 * the department and state controls. Choosing sets the modal result to mrOk; CloseQuery then
 * copies the current voucher into the Sel fields, which the caller reads before freeing the frame.
 * The derived classes differ in the definitions they pass and in the module number, which also
 * picks the form through SelectArtFormKinds; the sales one adds expressions to its lines.
 */
#include "accounting/vouchers/ui/SelectArtFrame.h"

#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"

namespace {

// A form need not carry every button, so a null pointer is passed over.
void hideControl(TControl* c) {
  if (c)
    c->SetVisible(false);
}

}  // namespace

// Called while the chooser's base-class arguments are being evaluated, so it must not depend on
// the frame itself.
int ArtFormDefNum(int kind) {
  TSettings* s = RequireVoucherApp().GetSettings();
  return s ? s->GetFormDefNum(kind) : 0;
}

VIVUR_DEFINE_CLASS(TSelectArtCDSFrame, TSingleArtFrame, nullptr, [](TClassBuilder<TSelectArtCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccSelectArtCDSFrame, TSelectArtCDSFrame, nullptr, [](TClassBuilder<TAccSelectArtCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCSelectArtCDSFrame, TSelectArtCDSFrame, nullptr, [](TClassBuilder<TCFCSelectArtCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TInvSelectArtCDSFrame, TSelectArtCDSFrame, nullptr, [](TClassBuilder<TInvSelectArtCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TSalesSelectArtCDSFrame, TSelectArtCDSFrame, nullptr, [](TClassBuilder<TSalesSelectArtCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TWageSelectArtCDSFrame, TSelectArtCDSFrame, nullptr, [](TClassBuilder<TWageSelectArtCDSFrame>&) {})

TSelectArtCDSFrame::TSelectArtCDSFrame(TComponent* owner, TDataDef* dataDef, TDataSetDef* linesDef, TDateTime date,
                                       bool overallNum, int dept, int ownerSW, TParentForm* parentForm)
    : TSingleArtFrame(owner, dataDef, linesDef, date, overallNum, dept, ownerSW, parentForm,
                      ArtFormDefNum(SelectArtFormKinds[ownerSW])) {}

// The inherited step comes first, since the code below works on the toolbars and buttons the form
// has by then.
void TSelectArtCDSFrame::DoCreate() {
  TSingleArtFrame::DoCreate();
  for (TControl* c : std::initializer_list<TControl*>{
           btn_First,        btn_Prev,       btn_Next,        btn_Last,        sep_RecNav,    btn_Jump,
           sep_Jump,         btn_Delete,     btn_Insert,      btn_GridEdit,    btn_EditByDlg, btn_CancelUpdates,
           btn_ApplyUpdates, btn_SaveAndNew, btn_Print,       btn_Options,     sep_Options,   pnl_PageNum,
           btn_DetDelete,    btn_DetInsert,  btn_DetGridEdit, btn_DetEditByDlg})
    hideControl(c);
  // The lines' order buttons of a form that has them.
  for (const char* name : {"btn_ArtOrder", "sep_Order"})
    hideControl(dynamic_cast<TControl*>(FindComponent(QString::fromLatin1(name))));
  const std::pair<TToolButton*, const char*> pageHints[] = {{btn_LastPage, "آخرين سند"},
                                                            {btn_NextPage, "سند بعد (Ctrl+PgDn)"},
                                                            {btn_PrevPage, "سند قبل (Ctrl+PgUp)"},
                                                            {btn_FirstPage, "اولين سند"}};
  for (const auto& [button, hint] : pageHints)
    if (button)
      button->SetHint(u(hint));
  if (tb_Master) {
    // Without a master toolbar no button is made and btn_Select stays null, which FrameKeyDown
    // allows for; Enter then does nothing.
    btn_Select = Create<TToolButton>(this);
    btn_Select->SetName(QStringLiteral("btn_Select"));
    btn_Select->SetParent(tb_Master);
    btn_Select->SetHint(u(SArtSelectHint));
    btn_Select->OnClick = [this](TObject* s) { btn_SelectClick(s); };
  }
  if (DesignInstance)
    return;
  disableDeptAndState(this);
}

// The department and the state are shown, never chosen here: the controls
// bound to them anywhere in the frame's form are disabled.
void TSelectArtCDSFrame::disableDeptAndState(TComponent* owner) {
  // The recursion follows ownership, not parentage: a component owned by a nested frame is reached
  // too, at any depth.
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    TComponent* c = owner->Components(i);
    if (auto* ctrl = dynamic_cast<IZfdDefCtrl*>(c)) {
      const QString name = ctrl->DefFieldName();
      if (name.compare(QLatin1String("art_DeptName"), Qt::CaseInsensitive) == 0 ||
          name.compare(QLatin1String("art_State"), Qt::CaseInsensitive) == 0)
        if (auto* control = dynamic_cast<TControl*>(c))
          control->SetEnabled(false);
    }
    disableDeptAndState(c);
  }
}

// Setting the result is enough: the modal loop then closes the frame, and CloseQuery stores the
// choice on the way.
void TSelectArtCDSFrame::btn_SelectClick(TObject*) { SetModalResult(mrOk); }

// The choice is copied after the inherited query has agreed, so a refused close leaves the Sel
// fields as they were.
bool TSelectArtCDSFrame::CloseQuery(bool onlySelf) {
  if (!TSingleArtFrame::CloseQuery(onlySelf))
    return false;
  if (!DesignInstance && GetModalResult() == mrOk)
    storeChoice();
  return true;
}

void TSelectArtCDSFrame::storeChoice() {
  // With nothing shown the fields keep their former values; on a fresh frame that means SelKey 0
  // in spite of mrOk, so a caller has to test the key.
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  // GetArtNum reads art_Num or art_NumInDept according to OverallNum, so SelNum is in the
  // numbering the caller asked for.
  SelNum = GetArtNum();
  SelDate = DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
  TField* desc = DynCDS->FindField(QStringLiteral("art_Desc"));
  SelDesc = desc && !desc->IsNull() ? desc->AsString() : QString();
  SelKey = DynCDS->GetFieldInt(QStringLiteral("art_Key"));
}

// Plain Enter and Escape are taken here ahead of the viewer's own shortcuts, and key is zeroed so
// that nothing further acts on them. Enter is consumed even when the select button can't be
// pressed. With Shift, Ctrl or Alt held, both go to the inherited handler.
void TSelectArtCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool plain = (shift & ((1u << ssShift) | (1u << ssCtrl) | (1u << ssAlt))) == 0;
  if (plain && key == 13) {
    if (btn_Select && btn_Select->Visible() && btn_Select->Enabled())
      btn_Select->Click();
    key = 0;
    return;
  }
  if (plain && key == 27) {
    btn_CloseClick(this);
    key = 0;
    return;
  }
  TSingleArtFrame::FrameKeyDown(key, shift);
}

// ---- the choosers of the modules ----

TAccSelectArtCDSFrame::TAccSelectArtCDSFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                                             TParentForm* parentForm)
    : TSelectArtCDSFrame(owner, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, date, overallNum, dept, 0, parentForm) {}

TCFCSelectArtCDSFrame::TCFCSelectArtCDSFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                                             TParentForm* parentForm)
    : TSelectArtCDSFrame(owner, ArtMD_DD_DM->dd_CFCArt, ArtMD_DD_DM->dsd_CFCTranses, date, overallNum, dept, 1,
                         parentForm) {}

TInvSelectArtCDSFrame::TInvSelectArtCDSFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                                             TParentForm* parentForm)
    : TSelectArtCDSFrame(owner, ArtMD_DD_DM->dd_InvArt, ArtMD_DD_DM->dsd_InvTranses, date, overallNum, dept, 2,
                         parentForm) {}

TSalesSelectArtCDSFrame::TSalesSelectArtCDSFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                                                 TParentForm* parentForm)
    : TSelectArtCDSFrame(owner, ArtMD_DD_DM->dd_SalesArt, ArtMD_DD_DM->dsd_SalesTranses, date, overallNum, dept, 3,
                         parentForm) {}

// Runs after the inherited step has set the line limit on the same definition. The hook may be
// unset, and then the lines stay as defined.
void TSalesSelectArtCDSFrame::AfterConstruction() {
  TSelectArtCDSFrame::AfterConstruction();
  if (!DesignInstance && TModuleArtHooks::SetEffAmountExprs)
    if (TDataSetDef* lines = LinesDef())
      TModuleArtHooks::SetEffAmountExprs(lines);
}

TWageSelectArtCDSFrame::TWageSelectArtCDSFrame(TComponent* owner, TDateTime date, bool overallNum, int dept,
                                               TParentForm* parentForm)
    : TSelectArtCDSFrame(owner, ArtMD_DD_DM->dd_WageArt, ArtMD_DD_DM->dsd_WageTranses, date, overallNum, dept, 4,
                         parentForm) {}

// The case numbers must agree with the ownerSW each class passes up: 2 builds the inventory
// chooser, which takes form kind 372. No owner is given, so the caller has to free the frame. An
// index outside 0 to 4 throws.
TSelectArtCDSFrame* CreateSelectArtCDSFrame(int module, TParentForm* main, bool overall, int dept, TDateTime date) {
  switch (module) {
    case 0: return Create<TAccSelectArtCDSFrame>(nullptr, date, overall, dept, main);
    case 1: return Create<TCFCSelectArtCDSFrame>(nullptr, date, overall, dept, main);
    case 2: return Create<TInvSelectArtCDSFrame>(nullptr, date, overall, dept, main);
    case 3: return Create<TSalesSelectArtCDSFrame>(nullptr, date, overall, dept, main);
    case 4: return Create<TWageSelectArtCDSFrame>(nullptr, date, overall, dept, main);
    default: throw Exception(QStringLiteral("Wrong Software Index in CreateSelectArtCDSFrame"));
  }
}
