/*
 * Lets the user browse, define and edit amount formulas. The tree dialog hands a formula to
 * EditInstance, which opens the definition dialog; its frame lists the variables and opens the
 * variable dialog for one of them. Each dialog is filled by a Load method and read back by a Save
 * method, with a close query checking the input in between. Rows dragged from the frame write
 * variable names into the expression and placeholders into the description. VarEditor, DefEditor
 * and the tester are shared callbacks: the first two replace the built-in dialogs when set, the
 * third serves the preview button.
 */
#include "inventory/base/ui/MatAmountFormulaDlgs.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/MatAmountFormula.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

namespace {

// The captions and messages are UTF-8 char arrays, so they have to be decoded as such to keep the
// Persian text.
QString mafdText(const char* s) { return QString::fromUtf8(s); }

// The function-local static is constructed on first use, so a tester can be set even during
// another unit's static initialisation. It stays empty until SetMatAmountFormulaTester fills it.
std::function<void(int)>& mafTester() {
  static std::function<void(int)> tester;
  return tester;
}

}  // namespace

// ---- the variable dialog ----

VIVUR_DEFINE_CLASS(TMatAmountFormulaVarDlg, TForm, CreatableFactory<TMatAmountFormulaVarDlg>(),
                   [](TClassBuilder<TMatAmountFormulaVarDlg>& b) {
                     b.Method("cb_VarCharChange", &TMatAmountFormulaVarDlg::cb_VarCharChange);
                     b.Method("FormCloseQuery", &TMatAmountFormulaVarDlg::FormCloseQuery);
                   })

void TMatAmountFormulaVarDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 360, height = 150;
  SetDialogFrame(this, width, height);
  SetCaption(mafdText(SMAFVarDlgCaption));
  lbl_Var = PlaceCaptioned<TLabel>(this, this, "lbl_Var", "متغير", 260, 14, 90);
  cb_VarChar = PlaceControl<TComboBox>(this, this, "cb_VarChar", 190, 10, 60, 24);
  cb_VarNum = PlaceControl<TComboBox>(this, this, "cb_VarNum", 120, 10, 60, 24);
  // Fixed lists: the user can pick only what LoadVar and fillDigits offer, which is what keeps
  // identifiers unique without a check on closing.
  for (TComboBox* c : {cb_VarChar, cb_VarNum})
    c->SetStyle(csDropDownList);
  cb_VarChar->OnChange = [this](TObject* s) { cb_VarCharChange(s); };
  lbl_Desc = PlaceCaptioned<TLabel>(this, this, "lbl_Desc", "نام متغير", 260, 44, 90);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 40, 240, 24);
  lbl_DefValue = PlaceCaptioned<TLabel>(this, this, "lbl_DefValue", "پيش فرض", 260, 74, 90);
  edt_DefValue = PlaceControl<TZfdNumEdit>(this, this, "edt_DefValue", 90, 70, 160, 24);
  edt_DefValue->SetFracCount(4);
  edt_DefValue->SetCommaSep(true);
  edt_DefValue->SetAllowNegative(true);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Tells whether another variable of the same collection has this identifier. The edited variable
// is left out, so its own identifier stays on offer. Stored identifiers are compared in capitals,
// because the combos hold capitals. Without a variable, or with one outside a formula's
// collection, nothing counts as taken.
bool TMatAmountFormulaVarDlg::taken(QChar letter, int digit) const {
  const auto* vars = var_ ? dynamic_cast<const TMatAmountFormulaVars*>(var_->Collection()) : nullptr;
  if (!vars)
    return false;
  const QString id = QString(letter) + QChar(u'0' + digit);
  for (int i = 0; i < vars->Count(); ++i)
    if (vars->GetVar(i) != var_ && vars->GetVar(i)->IdStr.toUpper() == id)
      return true;
  return false;
}

// Rebuilds the digit list for the chosen letter, leaving out the digits in use. A null `wanted`
// means "keep the present digit if the new letter has it free": going from A3 to B keeps 3, but if
// B3 is taken the first free digit of B is chosen.
void TMatAmountFormulaVarDlg::fillDigits(QChar wanted) {
  // Has to be read before the list is cleared, which loses the selection.
  const QString before = cb_VarNum->ItemIndex() >= 0 ? cb_VarNum->Items()->Strings(cb_VarNum->ItemIndex()) : QString();
  const QString chosen = wanted.isNull() ? before : QString(wanted);
  cb_VarNum->Items()->Clear();
  const int li = cb_VarChar->ItemIndex();
  if (li < 0)
    return;
  const QChar letter = cb_VarChar->Items()->Strings(li).at(0);
  for (int d = 1; d <= 9; ++d)
    if (!taken(letter, d))
      cb_VarNum->Items()->Add(QString(QChar(u'0' + d)));
  // The first free digit is the fallback; the wanted one replaces it below when it is listed. An
  // empty list gives -1, which SaveVar turns into an empty identifier.
  cb_VarNum->SetItemIndex(cb_VarNum->Items()->Count() > 0 ? 0 : -1);
  const int at = cb_VarNum->Items()->IndexOf(chosen);
  if (at >= 0)
    cb_VarNum->SetItemIndex(at);
}

void TMatAmountFormulaVarDlg::LoadVar(const TMatAmountFormulaVar* var) {
  // Must be set before the loop below, because taken() finds the collection through it and
  // excludes this variable.
  var_ = var;
  cb_VarChar->Items()->Clear();
  // A letter is offered only while at least one of its nine digits is free, so choosing a letter
  // never leads to an empty digit list.
  for (char16_t c = u'A'; c <= u'Z'; ++c) {
    bool free = false;
    for (int d = 1; d <= 9 && !free; ++d)
      free = !taken(QChar(c), d);
    if (free)
      cb_VarChar->Items()->Add(QString(QChar(c)));
  }
  const QString id = var->IdStr.toUpper();
  const int at = id.isEmpty() ? -1 : cb_VarChar->Items()->IndexOf(id.left(1));
  // A variable without an identifier, or with a letter not on offer, starts at the first letter
  // that has a free digit.
  cb_VarChar->SetItemIndex(at >= 0 ? at : (cb_VarChar->Items()->Count() > 0 ? 0 : -1));
  // Emptied first, so that fillDigits finds no earlier digit to keep when the variable has none of
  // its own.
  cb_VarNum->Items()->Clear();
  fillDigits(id.size() >= 2 ? id.at(1) : QChar());
  edt_Desc->SetText(var->Desc);
  edt_DefValue->SetAsCurrency(var->DefValue);
}

// The null character asks fillDigits to keep the digit already chosen where the new letter allows
// it.
void TMatAmountFormulaVarDlg::cb_VarCharChange(TObject*) { fillDigits(QChar()); }

void TMatAmountFormulaVarDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancelling skips the check, so a dialog with an empty name can still be left. The check
  // refuses by throwing its message inside RunDialogCheck, whose result decides whether the form
  // closes.
  if (ModalResult() != mrCancel)
    CanClose = RunDialogCheck([this] {
      if (edt_Desc->GetText().trimmed().isEmpty())
        throw Exception(mafdText(SMAFVarNoName));
    });
}

void TMatAmountFormulaVarDlg::SaveVar(TMatAmountFormulaVar* var) const {
  const int li = cb_VarChar->ItemIndex(), di = cb_VarNum->ItemIndex();
  // The identifier is built from the item texts, not from the indexes: with A1 taken, the digit at
  // index 0 is "2". A missing choice in either combo gives an empty identifier.
  var->IdStr = li >= 0 && di >= 0 ? cb_VarChar->Items()->Strings(li) + cb_VarNum->Items()->Strings(di) : QString();
  var->Desc = edt_Desc->GetText();
  var->DefValue = edt_DefValue->GetAsCurrency();
}

// Turns the yes or no of RunDialog into the modal result that EditItem returns, the same kind of
// value VarEditor has to give.
int TMatAmountFormulaVarDlg::Execute(TMatAmountFormulaVar* var) {
  return RunDialog<TMatAmountFormulaVarDlg>([&](TMatAmountFormulaVarDlg* d) { d->LoadVar(var); },
                                            [&](TMatAmountFormulaVarDlg* d) { d->SaveVar(var); })
             ? mrOk
             : mrCancel;
}

// ---- the variables frame ----

VIVUR_DEFINE_CLASS(TMatAmountFormulaVarsCDSFrame, TLocalCDSFrame, CreatableFactory<TMatAmountFormulaVarsCDSFrame>(),
                   [](TClassBuilder<TMatAmountFormulaVarsCDSFrame>&) {})

std::function<int(TMatAmountFormulaVar*)> TMatAmountFormulaVarsCDSFrame::VarEditor;

void TMatAmountFormulaVarsCDSFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  lbl_Local->SetCaption(mafdText("متغيرها"));
  ItemNoun = mafdText("متغير");
  SetItemHints(ItemNoun);
  // The default value is a text column because ItemToRecord writes it already formatted; the
  // amount itself stays in the collection item. "Name" shows the variable's Desc.
  SetLocalFields({{QStringLiteral("IdStr"), TFieldType::ftWideString, 2},
                  {QStringLiteral("Name"), TFieldType::ftWideString, 255},
                  {QStringLiteral("DefValue"), TFieldType::ftWideString, 30}});
  AddListColumns({{"IdStr", "متغير", 40}, {"Name", "نام", 277}, {"DefValue", "پيش فرض", 100}});
  // A row dragged onto the expression or the description names its
  // variable there.
  dbg_ExprVars->SetDragMode(dmAutomatic);
}

void TMatAmountFormulaVarsCDSFrame::ItemToRecord(TCollectionItem* item) {
  auto* v = static_cast<TMatAmountFormulaVar*>(item);
  LocalCDS()->FieldByName(QStringLiteral("IdStr"))->SetAsString(v->IdStr);
  LocalCDS()->FieldByName(QStringLiteral("Name"))->SetAsString(v->Desc);
  LocalCDS()->FieldByName(QStringLiteral("DefValue"))->SetAsString(CurrToStr(v->DefValue));
}

int TMatAmountFormulaVarsCDSFrame::EditItem(TCollectionItem* item, int, int) {
  auto* v = static_cast<TMatAmountFormulaVar*>(item);
  // A set VarEditor takes the place of the dialog entirely, so it must edit the variable itself
  // and return a modal result.
  return VarEditor ? VarEditor(v) : TMatAmountFormulaVarDlg::Execute(v);
}

void TMatAmountFormulaVarsCDSFrame::CopyItem(TCollectionItem* source, TCollectionItem* item) {
  // Copies the identifier too, so the new one must be given afterwards; in the other order the
  // copy would end up with the source's identifier.
  item->Assign(source);
  auto* vars = static_cast<TMatAmountFormulaVars*>(Collection);
  // The search starts after the source's identifier: a copy of A1 becomes A2, or A3 when A2 is in
  // use. It throws when nothing is free up to Z9, even if an earlier identifier is.
  static_cast<TMatAmountFormulaVar*>(item)->IdStr =
      vars->NextFreeIdStr(static_cast<TMatAmountFormulaVar*>(source)->IdStr);
}

// ---- the definition dialog ----

VIVUR_DEFINE_CLASS(TMatAmountFormulaDefDlg, TForm, CreatableFactory<TMatAmountFormulaDefDlg>(),
                   [](TClassBuilder<TMatAmountFormulaDefDlg>& b) {
                     using D = TMatAmountFormulaDefDlg;
                     b.Method("edt_ExprDragOver", &D::edt_ExprDragOver);
                     b.Method("edt_ExprDragDrop", &D::edt_ExprDragDrop);
                     b.Method("edt_DescDragDrop", &D::edt_DescDragDrop);
                     b.Method("FormCloseQuery", &D::FormCloseQuery);
                   })

void TMatAmountFormulaDefDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 520, height = 420;
  SetDialogFrame(this, width, height);
  SetCaption(mafdText(SMAFDefDlgCaption));
  lbl_Name = PlaceCaptioned<TLabel>(this, this, "lbl_Name", "نام فرمول", 400, 14, 110);
  edt_Name = PlaceControl<TEdit>(this, this, "edt_Name", 10, 10, 380, 24);
  lbl_Units = PlaceCaptioned<TLabel>(this, this, "lbl_Units", "واحد مقدار (نتيجه)", 400, 44, 110);
  cb_Units = PlaceControl<TComboBox>(this, this, "cb_Units", 190, 40, 200, 24);
  cb_Units->SetStyle(csDropDownList);
  VarsFrame = MakeControl<TMatAmountFormulaVarsCDSFrame>(this, this, QStringLiteral("VarsFrame"));
  VarsFrame->SetBounds(10, 72, 500, 220);
  lbl_Expr = PlaceCaptioned<TLabel>(this, this, "lbl_Expr", "فرمول", 400, 304, 110);
  edt_Expr = PlaceControl<TEdit>(this, this, "edt_Expr", 10, 300, 380, 24);
  // The expression is made of Latin names and operators, so it is laid out left to right whatever
  // the direction of the form.
  edt_Expr->SetBiDiMode(bdLeftToRight);
  edt_Expr->Font()->SetName(QStringLiteral("Courier New"));
  lbl_Desc = PlaceCaptioned<TLabel>(this, this, "lbl_Desc", "شرح (مشخصات)", 400, 334, 110);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 330, 380, 24);
  edt_Expr->OnDragOver = [this](TObject* s, TObject* src, int x, int y, TDragState st, bool& a) {
    edt_ExprDragOver(s, src, x, y, st, a);
  };
  // Copies the handler just assigned, so this line has to follow it. Both edits accept the same
  // drags; only what a drop inserts differs.
  edt_Desc->OnDragOver = edt_Expr->OnDragOver;
  edt_Expr->OnDragDrop = [this](TObject* s, TObject* src, int x, int y) { edt_ExprDragDrop(s, src, x, y); };
  edt_Desc->OnDragDrop = [this](TObject* s, TObject* src, int x, int y) { edt_DescDragDrop(s, src, x, y); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Fills the controls from the formula, the unit code and the name. unitCodes_ runs parallel to the
// combo items, so both are cleared together and grow together: with codes 5, 8, 12 and unitCode 8,
// index 1 is selected. A code that is not listed leaves the first unit selected, and an empty unit
// list selects nothing.
void TMatAmountFormulaDefDlg::LoadFormula(TMatAmountFormula* formula, int unitCode, const QString& name) {
  edt_Name->SetText(name);
  cb_Units->Items()->Clear();
  unitCodes_.clear();
  int at = 0;
  TDataSet* units = OrvaCltApp()->UnitsDS();
  // Moves the cursor of the dataset the application hands out and leaves it at the end.
  for (units->First(); !units->Eof(); units->Next()) {
    const int code = units->FieldByName(QStringLiteral("ut_Code"))->AsInteger();
    if (code == unitCode)
      at = int(unitCodes_.size());
    cb_Units->Items()->Add(units->FieldByName(QStringLiteral("ut_Name"))->AsString());
    unitCodes_.push_back(code);
  }
  cb_Units->SetItemIndex(unitCodes_.empty() ? -1 : at);
  VarsFrame->LoadCollection(formula->Vars());
  edt_Expr->SetText(formula->Expr);
  edt_Desc->SetText(formula->Desc);
}

// Maps the combo index back to the unit code through unitCodes_. No selection gives -1, which
// PrepareUnit would refuse as a missing unit.
int TMatAmountFormulaDefDlg::ChosenUnitCode() const {
  const int i = cb_Units->ItemIndex();
  return i >= 0 && i < int(unitCodes_.size()) ? unitCodes_[size_t(i)] : -1;
}

// Writes back the two texts of the formula and hands the unit code and name to the caller, since
// neither is a field of the formula. The variables are not touched here.
void TMatAmountFormulaDefDlg::SaveFormula(TMatAmountFormula* formula, int& unitCode, QString& name) const {
  formula->Expr = edt_Expr->GetText();
  formula->Desc = edt_Desc->GetText();
  unitCode = ChosenUnitCode();
  name = edt_Name->GetText();
}

// Finds the variable of the current grid row. RecNo counts from 1 and the collection from 0, so
// row 3 is item 2; this holds only while the rows stand in collection order. An empty list or a
// row number outside the collection gives null.
TMatAmountFormulaVar* TMatAmountFormulaDefDlg::draggedVar() const {
  TClientDataSet* ds = VarsFrame->LocalCDS();
  TCollection* vars = VarsFrame->Collection;
  if (!vars || ds->IsEmpty())
    return nullptr;
  const int n = ds->RecNo();
  return n >= 1 && n <= vars->Count() ? static_cast<TMatAmountFormulaVar*>(vars->Items(n - 1)) : nullptr;
}

void TMatAmountFormulaDefDlg::edt_ExprDragOver(TObject*, TObject* Source, int, int, TDragState, bool& Accept) {
  // Only the variables grid is accepted as a source, and only with a row to drag; the handler
  // serves the description edit as well.
  Accept = Source == VarsFrame->dbg_ExprVars && !VarsFrame->LocalCDS()->IsEmpty();
}

void TMatAmountFormulaDefDlg::edt_ExprDragDrop(TObject*, TObject* Source, int, int) {
  const TMatAmountFormulaVar* v = Source == VarsFrame->dbg_ExprVars ? draggedVar() : nullptr;
  if (!v)
    return;
  QString text = edt_Expr->GetText();
  // The caret is read before SetText replaces the content, then set again by hand. Dropping A1 on
  // "B1*" with the caret at 3 gives "B1*A1 " and the caret at 6: two characters of the identifier
  // and one space.
  const int at = edt_Expr->SelStart();
  text.insert(at, v->IdStr + QLatin1Char(' '));
  edt_Expr->SetText(text);
  edt_Expr->SetSelStart(at + 3);
}

void TMatAmountFormulaDefDlg::edt_DescDragDrop(TObject*, TObject* Source, int, int) {
  const TMatAmountFormulaVar* v = Source == VarsFrame->dbg_ExprVars ? draggedVar() : nullptr;
  if (!v)
    return;
  // The double brackets are the form TParser matches, so ExpandDesc can put the value there; the
  // two must change together. A variable B1 named "Width" gives "Width: ((B1)) ", and the caret
  // moves on by its 14 characters.
  const QString piece = v->Desc + QStringLiteral(": ((") + v->IdStr + QStringLiteral(")) ");
  QString text = edt_Desc->GetText();
  const int at = edt_Desc->SelStart();
  text.insert(at, piece);
  edt_Desc->SetText(text);
  edt_Desc->SetSelStart(at + int(piece.size()));
}

void TMatAmountFormulaDefDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrCancel)
    CanClose = RunDialogCheck([this] {
      // The first failing test throws, so a blank name is reported before a missing unit.
      if (edt_Name->GetText().trimmed().isEmpty())
        throw Exception(mafdText(SMAFNoName));
      if (cb_Units->ItemIndex() < 0)
        throw Exception(mafdText(SMAFNoUnitChosen));
    });
}

// unitCode and name go both ways: they supply the initial choice and receive the edited values
// through SaveFormula.
bool TMatAmountFormulaDefDlg::Execute(TMatAmountFormula* formula, int& unitCode, QString& name) {
  return RunDialog<TMatAmountFormulaDefDlg>(
      [&](TMatAmountFormulaDefDlg* d) { d->LoadFormula(formula, unitCode, name); },
      [&](TMatAmountFormulaDefDlg* d) { d->SaveFormula(formula, unitCode, name); });
}

// ---- the tree ----

QString TMAFInsNode::MakeCaption(const QString& name, int orvaId, int userData) const {
  QString unit;
  // The instance user data is the unit code. Zero or less means none was chosen, while a code the
  // application cannot resolve is shown with a caption of its own, so both kinds of unusable
  // formula can be told apart in the tree.
  if (userData <= 0) {
    unit = mafdText(SMAFNodeNoUnit);
  } else {
    TOrvaCltApp* app = OrvaCltApp();
    const int num = app->GetUnitNumByCode(userData);
    unit = num > 0 ? app->GetUnitName(num) : mafdText(SMAFNodeBadUnit);
  }
  // Both texts go in with one arg call, so a "%2" typed in a formula name is not mistaken for the
  // place of the unit.
  QString caption = mafdText(SMAFNodeCaption).arg(name, unit);
  if (orvaId > 0)
    caption += QStringLiteral(" - [%1]").arg(orvaId);
  return caption;
}

VIVUR_DEFINE_CLASS(TMatAmountFormulaTreeDlg, TInstancesTreeDlg, CreatableFactory<TMatAmountFormulaTreeDlg>(),
                   [](TClassBuilder<TMatAmountFormulaTreeDlg>& b) {
                     b.Method("btn_PreviewClick", &TMatAmountFormulaTreeDlg::btn_PreviewClick);
                   })

std::function<bool(TMatAmountFormula*, int&, QString&)> TMatAmountFormulaTreeDlg::DefEditor;

// The tree works with a general component; EditInstance casts it back to this class.
TComponent* TMatAmountFormulaTreeDlg::CreateInstanceObject() { return Create<TMatAmountFormula>(nullptr); }

bool TMatAmountFormulaTreeDlg::EditInstance(QString& name, int& userData, TComponent* instance, TComponent*) {
  auto* f = dynamic_cast<TMatAmountFormula*>(instance);
  if (!f)
    return false;
  // The user data is passed as the unit code. The editors take it before the name, the reverse of
  // this method's own parameters. A set DefEditor replaces the dialog.
  return DefEditor ? DefEditor(f, userData, name) : TMatAmountFormulaDefDlg::Execute(f, userData, name);
}

// Demands the right, where HasModifyRight just asks for it. Both use the same right as
// OpenMatAmountFormulas and have to stay in step with it.
void TMatAmountFormulaTreeDlg::CheckModifyRight() { OrvaCltApp()->RequireRight(FacMatAmountFormulas); }

bool TMatAmountFormulaTreeDlg::HasModifyRight() { return OrvaCltApp()->HasRight(FacMatAmountFormulas); }

void TMatAmountFormulaTreeDlg::SetUpDialog() {
  SetCaption(mafdText(SMAFTreeCaption));
  // Nodes have to be TMAFInsNode objects for their captions to show the result unit, so this must
  // be set before the tree creates any.
  TheTreeView->OnCreateNodeClass = [](TObject*, TTreeNodeClass& nodeClass) {
    nodeClass = [](TTreeNodes* owner) -> TTreeNode* { return new TMAFInsNode(owner); };
  };
  const std::pair<TToolButton*, const char*> hints[] = {{btn_Add, "تعريف فرمول جديد"},
                                                        {btn_AddChild, "تعريف فرمول زيرگروه جديد"},
                                                        {btn_Modify, "اصلاح تعريف فرمول"},
                                                        {btn_Delete, "حذف فرمول"},
                                                        {btn_Copy, "تکرار (کپي) فرمول"},
                                                        {btn_MoveUp, "انتقال فرمول به بالا"},
                                                        {btn_MoveDown, "انتقال فرمول به پايين"},
                                                        {btn_SaveXML, "ذخيره فرمول در فايل صادره XML"},
                                                        {btn_LoadXML, "فراخواني تعريف فرمول از فايل صادره XML"},
                                                        {btn_Preview, "تست فرمول (پيشنمايش)"},
                                                        {btn_Exit, "خروج"}};
  // A button may be null, in which case its hint is skipped; the tests further down cover the same
  // case.
  for (const auto& [button, hint] : hints)
    if (button)
      button->SetHint(mafdText(hint));
  // The name is edited together with the rest in the definition dialog, through edt_Name.
  if (btn_ModifyName)
    btn_ModifyName->SetVisible(false);
  if (btn_Preview) {
    btn_Preview->SetVisible(true);
    btn_Preview->OnClick = [this](TObject* s) { btn_PreviewClick(s); };
  }
}

void TMatAmountFormulaTreeDlg::btn_PreviewClick(TObject*) {
  TInsNode* node = SelectedNode();
  // Needs a selected node with a key above 0 and a tester; otherwise the click does nothing. The
  // tester gets the key, not the object, so it has to load the formula itself.
  if (node && node->InsKey > 0 && mafTester())
    mafTester()(node->InsKey);
}

// Returns null without the right, so callers must test the result. The cast relies on the dialog
// being created from the class info passed here.
TMatAmountFormulaTreeDlg* OpenMatAmountFormulas(int key) {
  if (!OrvaCltApp()->HasRight(FacMatAmountFormulas))
    return nullptr;
  return static_cast<TMatAmountFormulaTreeDlg*>(ShowInstancesTreeDlg(TMatAmountFormulaTreeDlg::StaticClassInfo(),
                                                                     QString::fromLatin1(SMatAmountFormulaClassName),
                                                                     mafdText(SMatAmountFormulaKindTitle), key));
}

// Replaces any tester set before; an empty function makes the preview button do nothing again.
void SetMatAmountFormulaTester(std::function<void(int insKey)> tester) { mafTester() = std::move(tester); }
