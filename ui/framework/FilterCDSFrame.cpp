/*
 * Shows the conditions of a filter definition as rows of a local dataset and lets the user edit
 * them through one condition dialog kept for the frame's life. LoadFilterDef connects the frame to
 * a definition, which is changed in place and not copied. The rows are display copies, so code
 * that changes the condition collection directly, such as the new and open buttons, has to load it
 * again. Definitions with Kind above 0 also get the buttons and the name panel of stored condition
 * sets.
 */
#include "ui/framework/FilterCDSFrame.h"

#include "client/ui/MessageDlg.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"

#include <QPainter>

namespace {

const char* const SCondNoun = "شرط";
const char* const SCondsCaption = "شرايط";
const char* const SSetNamePanel = "نام مجموعه شرايط: ";
const char* const SSetNameShown = "نام مجموعه شرايط: <%s>";
const char* const SReplaceConds = "اينكار منجر به حذف شرايط موجود در مجموعه شرايط خواهد شد. آيا تاييد ميكنيد؟";
const char* const SCondsDropped = "%d شرط با محتويات گزارش فعلي مطابقت نداشت و حذف شد.";

}  // namespace

VIVUR_DEFINE_CLASS(TFilterCDSFrame, TLocalCDSFrame, CreatableFactory<TFilterCDSFrame>(),
                   [](TClassBuilder<TFilterCDSFrame>& b) {
                     b.Method("btn_NewClick", &TFilterCDSFrame::btn_NewClick);
                     b.Method("btn_OpenClick", &TFilterCDSFrame::btn_OpenClick);
                     b.Method("btn_SaveClick", &TFilterCDSFrame::btn_SaveClick);
                     b.Method("btn_SaveAsClick", &TFilterCDSFrame::btn_SaveAsClick);
                     b.Method("dbg_ExprVarsDrawColumnCell", &TFilterCDSFrame::dbg_ExprVarsDrawColumnCell);
                   })

void TFilterCDSFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  ItemNoun = u(SCondNoun);
  const std::pair<TToolButton*, const char*> hints[] = {
      {btn_Add, "افزودن شرط جديد در انتها"},
      {btn_Insert, "افزودن شرط جديد در محل مكاننما"},
      {btn_Edit, "اصلاح شرط تحت مكاننما"},
      {btn_Delete, "حذف شرط تحت مكاننما"},
      {btn_Copy, "كپي شرط تحت مكاننما"},
      {btn_MoveUp, "انتقال شرط تحت مكاننما به بالا"},
      {btn_MoveDown, "انتقال شرط تحت مكاننما به پاِين"},
      {btn_New, "مجموعه شرايط جديد"},
      {btn_Open, "بازيابي يك مجموعه شرايط"},
      {btn_Save, "ذخيره مجموعه شرايط"},
      {btn_SaveAs, "ذخيره مجموعه شرايط با نام جديد"},
  };
  for (const auto& [button, hint] : hints)
    button->SetHint(u(hint));
  btn_New->OnClick = [this](TObject* s) { btn_NewClick(s); };
  btn_Open->OnClick = [this](TObject* s) { btn_OpenClick(s); };
  btn_Save->OnClick = [this](TObject* s) { btn_SaveClick(s); };
  btn_SaveAs->OnClick = [this](TObject* s) { btn_SaveAsClick(s); };
  lbl_Local->SetCaption(u(SCondsCaption));

  pnl_Top = Create<TPanel>(this);
  pnl_Top->SetName(QStringLiteral("pnl_Top"));
  pnl_Top->SetParent(this);
  // Starting at the toolbar's height places the panel below the toolbar when both are aligned to
  // the top.
  pnl_Top->SetBounds(0, tb_Local->Height(), Width(), 22);
  pnl_Top->SetAlign(alTop);
  pnl_Top->SetAlignment(taRightJustify);
  pnl_Top->SetCaption(u(SSetNamePanel));
  pnl_Top->SetVisible(false);

  // The first four fields feed the grid's columns. fld_LTR gets no column;
  // dbg_ExprVarsDrawColumnCell reads it to choose the direction of the fld_InfStr text.
  SetLocalFields({{QStringLiteral("fld_CondOp"), TFieldType::ftWideString, 60},
                  {QStringLiteral("fld_InfFieldDesc"), TFieldType::ftWideString, 60},
                  {QStringLiteral("fld_KindOp"), TFieldType::ftWideString, 60},
                  {QStringLiteral("fld_InfStr"), TFieldType::ftWideString, 250},
                  {QStringLiteral("fld_LTR"), TFieldType::ftBoolean, 0}});
  const std::tuple<const char*, const char*, int> columns[] = {{"fld_CondOp", "عملگر", 40},
                                                               {"fld_InfFieldDesc", "شرط برروي", 192},
                                                               {"fld_KindOp", "نوع شرط", 98},
                                                               {"fld_InfStr", "مقايسه با", 219}};
  for (const auto& [field, title, width] : columns) {
    TColumn* c = dbg_ExprVars->Columns()->Add();
    c->SetFieldName(QString::fromLatin1(field));
    c->Title()->SetCaption(u(title));
    c->SetWidth(width);
  }
  dbg_ExprVars->OnDrawColumnCell = [this](TObject* s, const QRect& r, int col, TColumn* c, TGridDrawState st) {
    dbg_ExprVarsDrawColumnCell(s, r, col, c, st);
  };
  // Made here and not in the constructor, so that a descendant's CreateCondDlg is the one called.
  // SetOnFieldFilter, SetNoJoinedFields and SetFieldAccessKey dereference CondDlg and so work only
  // after this point.
  CondDlg = CreateCondDlg();
}

// The frame is the dialog's owner component. A descendant overrides this to supply its own
// condition dialog.
TFilterCondDlg* TFilterCDSFrame::CreateCondDlg() { return Create<TFilterCondDlg>(this); }

void TFilterCDSFrame::showSetName() {
  pnl_Top->SetCaption(FormatV(u(SSetNameShown), FilterDef ? FilterDef->Desc : QString()));
}

// The definition must not be null and must outlive its use here, as only the pointer is kept. Set
// the field filter, the joined-fields switch and the access key before this call: SetupFields
// applies them while it builds the field list, and later changes do not rebuild it.
void TFilterCDSFrame::LoadFilterDef(TDataSetDef* def, TFilterDef* filter, bool print) {
  def_ = def;
  print_ = print;
  FilterDef = filter;
  LoadCollection(filter->Conds());
  CondDlg->SetupFields(def, print, filter->Aggregate);
  // With Kind 0 or below, the storage buttons and the name panel are hidden, leaving only the
  // editing of the conditions.
  const bool storable = filter->Kind > 0;
  for (TControl* c : std::initializer_list<TControl*>{btn_Sep2, btn_New, btn_Open, btn_Save, btn_SaveAs, pnl_Top})
    c->SetVisible(storable);
  if (storable)
    showSetName();
}

// Fills one display row from a condition. The row holds captions and ready-made text only; the
// typed values stay in the condition.
void TFilterCDSFrame::ItemToRecord(TCollectionItem* item) {
  auto* c = static_cast<TFilterCond*>(item);
  TClientDataSet* ds = LocalCDS();
  ds->FieldByName(QStringLiteral("fld_CondOp"))->SetAsString(c->ConnectiveCaption());
  ds->FieldByName(QStringLiteral("fld_InfFieldDesc"))->SetAsString(c->InfFieldDesc);
  ds->FieldByName(QStringLiteral("fld_KindOp"))->SetAsString(FilterOperatorCaption(c->Operator));
  ds->FieldByName(QStringLiteral("fld_InfStr"))->SetAsString(c->InfStr);
  ds->FieldByName(QStringLiteral("fld_LTR"))->SetAsBoolean(c->InfStrLTR);
}

// The condition is written only after OK, so closing the dialog in another way leaves it as it
// was. Every result other than mrOk is reported as mrCancel, which gives the caller just two
// outcomes.
int TFilterCDSFrame::EditItem(TCollectionItem* item, int, int) {
  auto* c = static_cast<TFilterCond*>(item);
  CondDlg->CondToControls(c);
  const int result = CondDlg->ShowModal();
  if (result == mrOk)
    CondDlg->ApplyToCond(c);
  return result == mrOk ? mrOk : mrCancel;
}

// An empty list has nothing to lose and is replaced without asking; otherwise only an explicit Yes
// goes on.
bool TFilterCDSFrame::confirmReplace() {
  return FilterDef->Conds()->Count() == 0 ||
         ShowMessageDlg(u(SReplaceConds), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

void TFilterCDSFrame::btn_NewClick(TObject*) {
  if (!FilterDef || !confirmReplace())
    return;
  FilterDef->Reset();
  showSetName();
  // Reset changed the collection behind the grid's back, so the rows are built again.
  LoadCollection(FilterDef->Conds());
}

void TFilterCDSFrame::btn_OpenClick(TObject*) {
  if (!FilterDef || !confirmReplace())
    return;
  // When nothing was opened, the name panel and the rows are left alone.
  if (!FilterDef->OpenStored())
    return;
  // Conditions on fields this report does not offer go.
  int dropped = 0;
  // Runs from the end because Delete shifts the later items down. With three conditions, deleting
  // index 1 moves the old 2 to 1, which was already checked, and index 0 is still to come.
  for (int i = FilterDef->Conds()->Count() - 1; i >= 0; --i)
    if (CondDlg->FindFieldIndex(FilterDef->Conds()->Items(i)) < 0) {
      FilterDef->Conds()->Delete(i);
      ++dropped;
    }
  showSetName();
  LoadCollection(FilterDef->Conds());
  // Told last, when the grid behind the message already shows the reduced set.
  if (dropped > 0)
    ShowMessageDlg(FormatV(u(SCondsDropped), dropped), mtInformation, MsgBtn(mbOK));
}

void TFilterCDSFrame::btn_SaveClick(TObject*) {
  if (!FilterDef)
    return;
  FilterDef->SaveStored();
  // The panel's caption is a copy of the definition's Desc, so it is written again after saving.
  showSetName();
}

void TFilterCDSFrame::btn_SaveAsClick(TObject*) {
  if (!FilterDef)
    return;
  FilterDef->SaveStoredAs();
  showSetName();
}

// Codes and Christian dates read left to right.
void TFilterCDSFrame::dbg_ExprVarsDrawColumnCell(TObject*, const QRect& Rect, int, TColumn* Column,
                                                 TGridDrawState) {
  QPainter* p = dbg_ExprVars->Canvas();
  if (!p || !Column || Column->FieldName() != QLatin1String("fld_InfStr"))
    return;
  TClientDataSet* ds = LocalCDS();
  // An empty dataset has no row to read the flag from, and rows without the flag keep the grid's
  // own drawing.
  if (ds->IsEmpty() || !ds->FieldByName(QStringLiteral("fld_LTR"))->AsBoolean())
    return;
  // The grid set the cell's brush and pen; the text is drawn again over a
  // cleared cell.
  p->save();
  p->fillRect(Rect, p->brush());
  p->setLayoutDirection(Qt::LeftToRight);
  // The text keeps 3 pixels free on either side: a cell from 0 to 100 draws it between 3 and 97.
  p->drawText(Rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight,
              ds->FieldByName(QStringLiteral("fld_InfStr"))->AsString());
  // Gives the painter back its former layout direction, so the cells drawn next are not turned
  // left to right.
  p->restore();
}
