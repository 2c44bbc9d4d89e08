/*
 * Provides the editor pages for a calculated value in a print template: a formula editor with pick
 * lists, a list of named variables, a page that joins both, and a page for a single variable. The
 * expression page loads the component's variables into a list of its own, which the formula editor
 * and the variable list share, and writes that list back only on saving. For aggregates it builds
 * the formula and its one variable itself, whereas a free formula uses the typed text. Both pages
 * remember the object they were loaded from and ignore a save for any other, so loading must come
 * before saving. They also report the chosen field to the surrounding editor whenever the choice
 * changes.
 */
#include "designer/print/ui/ExprFrames.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/print/ui/PceContentFrame.h"
#include "designer/print/ui/PcePages_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/BREvaluator.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdExprVars.h"
#include "ui/framework/DialogBuild.h"

#include <QApplication>
#include <QTextCursor>

using pce::l1;
using pce::u8;

namespace {

constexpr quint16 vkReturn = 13, vkEscape = 27, vkSpace = 32, vkDown = 40;
// The right-to-left mark. wrapped() puts it on both sides of the angle brackets so that they stay
// in place within right-to-left text.
constexpr QChar rlm(0x200F);

// The positions must match the values of TZpdExprDesignKind: loading sets the combo index from the
// kind and saving casts the index back.
const char* const designKinds[] = {"جمع", "تعداد", "ميانگين", "بيشترين", "كمترين", "فرمول دلخواه"};
// Position 0 keeps the result, 1 stands for ResetAfterPrint and 2 for GroupContexted. Loading and
// saving use these numbers directly.
const char* const resetItems[] = {"در كل گزارش حفظ شود", "پس از هر بار چاپ صفر شود", "در هر گروه جديد صفر شود"};
// Symbol and description are joined by a bar. The pick list shows the part before the bar, and its
// index finds the full entry again in lb_Symb.
const char* const operators[] = {"+|عملگر جمع",
                                 "-|عملگر تفريق",
                                 "*|عملگر ضرب",
                                 "/|عملگر تقسيم",
                                 "=|عملگر مساوي",
                                 ">|عملگر بزرگتر",
                                 "<|عملگر کوچکتر",
                                 "<>|عملگر نامساوي",
                                 "=>|عملگر بزرگتر يا مساوي",
                                 "=<|عملگر کوچکتر يا مساوي",
                                 "Not|عملگر منطقي منفي",
                                 "And|عملگر منطقي \"و\"",
                                 "Or| عملگر منطقي \"يا\""};

// Tells where a word of the formula ends. Letters and digits are not in the set, so "SUM(A1)" has
// the words SUM and A1.
bool isBoundary(QChar c) {
  static const QString set = QStringLiteral("\r ()*+,-/=[\\]") + QChar(0);
  return set.contains(c);
}

// The aggregate function and description word of a design kind.
struct KindText {
  const char* function;
  const char* word;
};
// Only the four aggregates have a function name. The other kinds get empty strings and are written
// by their own branches in SaveToComponent.
KindText kindText(TZpdExprDesignKind k) {
  switch (k) {
    case edkSum: return {"SUM", "جمع "};
    case edkAvg: return {"AVERAGE", "ميانگين "};
    case edkMax: return {"MAX", "بيشترين "};
    case edkMin: return {"MIN", "كمترين "};
    default: return {"", ""};
  }
}
// Takes an int because callers pass the combo index, which is -1 when nothing is selected and then
// counts as no aggregate.
bool isAggregate(int kind) { return kind == edkSum || kind == edkAvg || kind == edkMax || kind == edkMin; }
QString wrapped(const QString& w) { return rlm + QLatin1Char('<') + w + QLatin1Char('>') + rlm; }

}  // namespace

// Finds the next free name after idStr, a letter and a digit from 1 to 9. From A1 it tries A2,
// after A9 comes B1, and after Z9 it throws SExprVarsFull. The search only runs forward and does
// not return to A1. self is left out of the comparison so that a variable already in the list does
// not block its own name, and vars may be null.
QString NextExprVarId(const QString& idStr, const TZpdExprVars* vars, const TZpdExprVar* self) {
  // Only the first two characters count. Absent or unsuitable ones become A and 0, so an empty
  // idStr tries A1 first; 0 itself is never returned because the digit is raised before the name
  // is built.
  QChar letter = idStr.size() > 0 ? idStr.at(0).toUpper() : QLatin1Char('A');
  QChar digit = idStr.size() > 1 ? idStr.at(1) : QLatin1Char('0');
  if (letter < QLatin1Char('A') || letter > QLatin1Char('Z'))
    letter = QLatin1Char('A');
  if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
    digit = QLatin1Char('0');
  for (;;) {
    if (digit == QLatin1Char('9')) {
      if (letter == QLatin1Char('Z'))
        throw Exception(u8(SExprVarsFull));
      letter = QChar(letter.unicode() + 1);
      digit = QLatin1Char('1');
    } else {
      digit = QChar(digit.unicode() + 1);
    }
    const QString name = QString(letter) + digit;
    bool used = false;
    for (int i = 0; vars && i < vars->Count() && !used; ++i)
      used = vars->Items(i) != self && vars->Items(i)->IdStr() == name;
    if (!used)
      return name;
  }
}

// Returns null both when nothing is selected and for entries without an object, which is how the
// fixed value and the "not assigned" entry are told from a data set.
TDataSetDef* DataSetOfCombo(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i >= 0 ? dynamic_cast<TDataSetDef*>(combo->Items()->Objects(i)) : nullptr;
}

// Returns the data set that ends up selected. It can differ from current when current is not among
// those offered, so callers compare the two and store the new choice in their component.
TDataSetDef* FillPrintDataSetCombo(TceFrame* page, TComboBox* combo, TLabel* label, TDataSetDef* current,
                                   bool withFixed) {
  TStrings* items = combo->Items();
  items->BeginUpdate();
  items->Clear();
  if (page->GetDataDef())
    ListDataSetDefs(page->GetDataDef(), items, 1u << ducPrnOnly, page->GetDefKind());
  // The fixed value always stands first, and the placeholder is added only to an empty list. The
  // combo thus has at least one entry, and index 0 is valid below.
  if (withFixed)
    items->Insert(0, u8(SExprFixedValue));
  else if (items->Count() == 0)
    items->AddObject(u8(SCompEditNotAssigned), nullptr);
  items->EndUpdate();
  // If current is not found the first entry stays selected: the fixed value when withFixed is set,
  // otherwise the first data set or the placeholder.
  int at = 0;
  for (int i = 0; i < items->Count(); ++i)
    if (current && items->Objects(i) == current)
      at = i;
  combo->SetItemIndex(at);
  // With a single entry there is nothing to choose, so combo and label are disabled.
  const bool choice = items->Count() > 1;
  combo->SetEnabled(choice);
  if (label)
    label->SetEnabled(choice);
  return DataSetOfCombo(combo);
}

// Accepts numeric fields whose use is free or for print only. Durations count only when the caller
// allows them: the expression page does for its aggregates, the variable page does not. A null
// field is refused, so no check is needed before the call.
bool IsFormulaField(const TDDField* f, bool durations) {
  if (!f || (f->UsageCtrl != ducFree && f->UsageCtrl != ducPrnOnly))
    return false;
  switch (f->DataType()) {
    case dftInteger:
    case dftCurrency:
    case dftBCD:
    case dftFloat:
    case dftLargeInt: return true;
    case dftDuration: return durations;
    default: return false;
  }
}

VIVUR_DEFINE_CLASS(TExprBuilderFrame, TFrame, nullptr, [](auto& b) {
  b.Method("re_ExprKeyDown", &TExprBuilderFrame::re_ExprKeyDown);
  b.Method("re_ExprKeyUp", &TExprBuilderFrame::re_ExprKeyUp);
  b.Method("lb_SelectClick", &TExprBuilderFrame::lb_SelectClick);
  b.Method("lb_SelectDblClick", &TExprBuilderFrame::lb_SelectDblClick);
  b.Method("lb_SelectKeyUp", &TExprBuilderFrame::lb_SelectKeyUp);
  b.Method("btn_FuncListClick", &TExprBuilderFrame::btn_FuncListClick);
  b.Method("btn_OprListClick", &TExprBuilderFrame::btn_OprListClick);
  b.Method("btn_VarListClick", &TExprBuilderFrame::btn_VarListClick);
})
VIVUR_DEFINE_CLASS(TExprVarsCDSFrame, TLocalCDSFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TpceExprFrame, TceFrame, nullptr,
                   [](auto& b) { b.Method("cb_FieldNameChange", &TpceExprFrame::cb_FieldNameChange); })
VIVUR_DEFINE_CLASS(TpceExprVarFrame, TceFrame, nullptr, [](auto&) {})

// ---- the formula editor

TExprBuilderFrame::TExprBuilderFrame(TComponent* owner) : TFrame(owner) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 460, 200);
  lbl_Expr = PlaceCaptioned<TLabel>(this, this, "lbl_Expr", "محاسبات مورد نظر خود را وارد نماييد", 10, 2, 440);
  re_Expr = PlaceControl<TRichEdit>(this, this, "re_Expr", 10, 22, 440, 90);
  re_Expr->SetPlainText(true);
  // Formulas are typed left to right although the frame around them runs right to left.
  re_Expr->SetBiDiMode(bdLeftToRight);
  re_Expr->OnKeyDown = [this](TObject* s, quint16& k, TShiftState sh) { re_ExprKeyDown(s, k, sh); };
  re_Expr->OnKeyUp = [this](TObject* s, quint16& k, TShiftState sh) { re_ExprKeyUp(s, k, sh); };
  lbl_FuncName = PlaceControl<TLabel>(this, this, "lbl_FuncName", 10, 116, 440, 18);
  lbl_FuncDesc = PlaceControl<TLabel>(this, this, "lbl_FuncDesc", 10, 134, 440, 30);
  lbl_FuncDesc->SetWordWrap(true);
  // The click lambda outlives this constructor, so it captures the handler pointer by value.
  auto button = [this](const char* name, const char* hint, int left, void (TExprBuilderFrame::*handler)(TObject*)) {
    auto* b = PlaceControl<TButton>(this, this, name, left, 170, 80, 24);
    b->SetHint(u8(hint));
    b->SetShowHint(true);
    b->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    return b;
  };
  btn_FuncList = button("btn_FuncList", "نمايش توابع موجود (Ctrl+F)", 370, &TExprBuilderFrame::btn_FuncListClick);
  btn_FuncList->SetCaption(QStringLiteral("f(x)"));
  btn_OprList = button("btn_OprList", "نمايش عملگرهاي موجود (Ctrl+O)", 285, &TExprBuilderFrame::btn_OprListClick);
  btn_OprList->SetCaption(QStringLiteral("+ - * /"));
  btn_VarList =
      button("btn_VarList", "نمايش متغييرهاي تعريف شده در سيستم (Ctrl+R)", 200, &TExprBuilderFrame::btn_VarListClick);
  btn_VarList->SetCaption(QStringLiteral("A1"));
  cb_Currency = PlaceCaptioned<TCheckBox>(this, this, "cb_Currency", "حاصل فرمول يک \"مبلغ\" فرض شود", 10, 172, 180);
  cb_Currency->OnClick = [this](TObject*) {
    if (OnAmountClick)
      OnAmountClick();
  };
  // Created hidden and without size. showPickList() places it at the caret and lets it grow.
  lb_Select = PlaceControl<TListBox>(this, this, "lb_Select", 0, 0, 0, 0);
  lb_Select->SetVisible(false);
  lb_Select->SetBiDiMode(bdLeftToRight);
  lb_Select->OnClick = [this](TObject* s) { lb_SelectClick(s); };
  lb_Select->OnDblClick = [this](TObject* s) { lb_SelectDblClick(s); };
  lb_Select->OnKeyUp = [this](TObject* s, quint16& k, TShiftState sh) { lb_SelectKeyUp(s, k, sh); };
  // Never shown. It keeps the full operator entries, from which the pick list and the description
  // labels are filled.
  lb_Symb = PlaceControl<TListBox>(this, this, "lb_Symb", 0, 0, 0, 0);
  lb_Symb->SetVisible(false);
  for (const char* o : operators)
    lb_Symb->Items()->Add(u8(o));
}

void TExprBuilderFrame::SetExprText(const QString& text) {
  re_Expr->SetText(text);
  // Puts the caret behind the text, so typing continues at the end of the loaded formula.
  re_Expr->SetSelStart(int(GetExprText().size()));
}
// The formula as typed, without the paragraph end the rich edit adds.
QString TExprBuilderFrame::GetExprText() const { return re_Expr->toPlainText(); }
void TExprBuilderFrame::SetAmountFlag(bool v) { cb_Currency->SetChecked(v); }
bool TExprBuilderFrame::GetAmountFlag() const { return cb_Currency->Checked(); }
bool TExprBuilderFrame::PickListShown() const { return lb_Select->Visible(); }

void TExprBuilderFrame::loadFunctions() {
  // The names are read from the library once and kept, because re_ExprKeyUp filters them again at
  // each key. The list itself is refilled in full every time.
  if (functionNames_.isEmpty()) {
    const TBRFunctionLibrary& lib = FunctionLibrary();
    for (int i = 0; i < lib.Count(); ++i)
      functionNames_ << lib.EntryAt(i).Name;
  }
  lb_Select->Items()->Clear();
  for (const QString& n : functionNames_)
    lb_Select->Items()->Add(n);
}

// Returns the word the caret stands in or touches, and its range if asked. In "SUM(A1)" with the
// caret at 6 it walks back to 4, just behind the bracket, and stops at the closing one, giving
// "A1" with start 4 and end 6. Between two boundary characters the word is empty and start equals
// end.
QString TExprBuilderFrame::WordAtCaret(int* start, int* end) const {
  const QString text = GetExprText();
  int pos = std::min(re_Expr->SelStart(), int(text.size()));
  // A caret right behind a space is moved before it, so after typing "SUM " the word is still SUM.
  if (pos > 0 && text.at(pos - 1) == QLatin1Char(' '))
    --pos;
  int s = pos, e = pos;
  while (s > 0 && !isBoundary(text.at(s - 1)))
    --s;
  while (e < text.size() && !isBoundary(text.at(e)))
    ++e;
  if (start)
    *start = s;
  if (end)
    *end = e;
  return text.mid(s, e - s);
}

void TExprBuilderFrame::showEntry(const QString& name, const QString& desc) {
  lbl_FuncName->SetCaption(name);
  lbl_FuncDesc->SetCaption(desc);
}

void TExprBuilderFrame::showPickList() {
  // Below and a little right of the caret, kept inside the frame.
  const QRect caret = re_Expr->cursorRect();
  int left = re_Expr->Left() + caret.left() + 2;
  const int top = re_Expr->Top() + caret.top() + 18;
  // The list grows to a width of 105, so if that would pass the right edge it is moved 90 to the
  // left. The max() below keeps it from starting left of the frame.
  if (left + 105 > Width())
    left -= 90;
  lb_Select->SetBounds(std::max(0, left), top, 0, 0);
  lb_Select->SetVisible(true);
  lb_Select->BringToFront();
  // The list opens in 70 steps up to 105 by 70. repaint() draws at once, whereas an ordinary
  // update would show only the last size.
  for (int step = 1; step <= 70; ++step) {
    lb_Select->SetBounds(lb_Select->Left(), top, step * 3 / 2, step);
    lb_Select->repaint();
  }
  // The focus goes back to the formula so that typing continues and can narrow the list through
  // re_ExprKeyUp.
  if (re_Expr->CanFocus())
    re_Expr->SetFocus();
}

void TExprBuilderFrame::HidePickList() { lb_Select->SetVisible(false); }

void TExprBuilderFrame::btn_FuncListClick(TObject*) {
  // The mode decides what pick() inserts, which description is shown and whether typing filters
  // the list, so it is set together with the list content.
  mode_ = pmFunctions;
  loadFunctions();
  showPickList();
}

void TExprBuilderFrame::btn_OprListClick(TObject*) {
  mode_ = pmOperators;
  lb_Select->Items()->Clear();
  // Entries are added in the order of lb_Symb, because lb_SelectClick uses the same index in both
  // lists.
  for (int i = 0; i < lb_Symb->Items()->Count(); ++i)
    lb_Select->Items()->Add(lb_Symb->Items()->Strings(i).section(QLatin1Char('|'), 0, 0));
  showPickList();
}

void TExprBuilderFrame::btn_VarListClick(TObject*) {
  // Without a source of names the button does nothing. The source is asked at every click, so
  // variables added since the last time are included.
  if (!VarNames)
    return;
  mode_ = pmVariables;
  lb_Select->Items()->Clear();
  for (const QString& n : VarNames())
    lb_Select->Items()->Add(n);
  showPickList();
}

bool TExprBuilderFrame::IsShortCut(quint16) { return false; }

// Runs before the rich edit handles the key. Setting key to 0 consumes it, so a key used for the
// list is not typed into the formula as well.
void TExprBuilderFrame::re_ExprKeyDown(TObject*, quint16& key, TShiftState shift) {
  // Any other key held with Ctrl leaves here unchanged, so combinations such as Ctrl+Return never
  // pick from the list.
  if (shift & (1u << ssCtrl)) {
    switch (key) {
      case 'F':
        btn_FuncListClick(nullptr);
        key = 0;
        return;
      case 'O':
        btn_OprListClick(nullptr);
        key = 0;
        return;
      case 'R':
        btn_VarListClick(nullptr);
        key = 0;
        return;
      default: return;
    }
  }
  if (!PickListShown())
    return;
  // Return and Space pick only when an entry is selected. Otherwise they stay ordinary keys, so a
  // formula can be typed on while the list finds no match.
  if ((key == vkReturn || key == vkSpace) && lb_Select->ItemIndex() >= 0) {
    pick();
    key = 0;
  } else if (key == vkEscape) {
    HidePickList();
    key = 0;
  } else if (key == vkDown && lb_Select->Count() > 0) {
    // Down hands the keyboard to the list, where lb_SelectKeyUp takes over Return, Space and
    // Escape.
    if (lb_Select->CanFocus())
      lb_Select->SetFocus();
    lb_Select->SetItemIndex(0);
    key = 0;
  }
}

// Runs after the key has changed the text. It describes the function at the caret and, while
// functions are listed, narrows the list to names that begin with the typed word.
void TExprBuilderFrame::re_ExprKeyUp(TObject*, quint16& key, TShiftState) {
  if (key == vkReturn)
    return;
  const int selStart = re_Expr->SelStart(), selLength = re_Expr->SelLength();
  // An empty list is filled here, which also loads functionNames_ when no button has been pressed
  // yet.
  if (lb_Select->Count() == 0)
    loadFunctions();
  const QString word = WordAtCaret();
  // The library is searched in upper case, so "sum" finds SUM too. The description holds a heading
  // and an explanation parted by a bar, and each goes into its own label. An unknown word clears
  // both.
  if (const TBRLibraryEntry* entry = FunctionLibrary().Find(word.trimmed().toUpper()); entry && !word.isEmpty())
    showEntry(entry->Description.section(QLatin1Char('|'), 0, 0), entry->Description.section(QLatin1Char('|'), 1));
  else
    showEntry(QString(), QString());
  if (mode_ == pmFunctions && PickListShown()) {
    const QString prefix = word.trimmed();
    lb_Select->Items()->BeginUpdate();
    lb_Select->Items()->Clear();
    // An empty prefix matches every name, so deleting the whole word brings the full list back.
    for (const QString& n : functionNames_)
      if (n.startsWith(prefix, Qt::CaseInsensitive))
        lb_Select->Items()->Add(n);
    lb_Select->Items()->EndUpdate();
    // Selecting the first match lets Return pick it straight from the formula. With no match the
    // index is -1, and re_ExprKeyDown then leaves Return alone.
    lb_Select->SetItemIndex(lb_Select->Count() > 0 ? 0 : -1);
  }
  const QString text = GetExprText();
  re_Expr->SetSelStart(selStart);
  // The length is set again only if the selection does not end in a boundary character: "A1" is
  // selected again, "A1 " is not.
  if (selLength > 0 && !(selStart + selLength <= text.size() && isBoundary(text.at(selStart + selLength - 1))))
    re_Expr->SetSelLength(selLength);
}

// Inserts the selected entry and closes the list. A function or variable replaces the word at the
// caret, so choosing SUM after typing "SU" gives "SUM()" with the caret between the brackets. An
// operator is inserted without replacing that word.
void TExprBuilderFrame::pick() {
  const int at = lb_Select->ItemIndex();
  if (lb_Select->Count() == 0 || at < 0) {
    HidePickList();
    return;
  }
  const QString picked = lb_Select->Items()->Strings(at);
  if (mode_ != pmOperators) {
    int s = 0, e = 0;
    WordAtCaret(&s, &e);
    re_Expr->SetSelStart(s);
    re_Expr->SetSelLength(e - s);
  }
  // textCursor() returns a copy that includes the selection set above, so insertText() overwrites
  // the word. The moved caret takes effect only through setTextCursor().
  QTextCursor cursor = re_Expr->textCursor();
  cursor.insertText(mode_ == pmFunctions ? picked + QStringLiteral("()") : picked);
  if (mode_ == pmFunctions)
    cursor.movePosition(QTextCursor::Left);
  re_Expr->setTextCursor(cursor);
  HidePickList();
  if (re_Expr->CanFocus())
    re_Expr->SetFocus();
}

// Shows the description of the selected entry: from the library for a function, from lb_Symb for
// an operator. Variables have none, so both labels are cleared.
void TExprBuilderFrame::lb_SelectClick(TObject*) {
  const int at = lb_Select->ItemIndex();
  if (at < 0) {
    showEntry(QString(), QString());
    return;
  }
  if (mode_ == pmFunctions) {
    const TBRLibraryEntry* entry = FunctionLibrary().Find(lb_Select->Items()->Strings(at));
    showEntry(entry ? entry->Description.section(QLatin1Char('|'), 0, 0) : QString(),
              entry ? entry->Description.section(QLatin1Char('|'), 1) : QString());
  } else if (mode_ == pmOperators && at < lb_Symb->Count()) {
    const QString item = lb_Symb->Items()->Strings(at);
    showEntry(item.section(QLatin1Char('|'), 0, 0), item.section(QLatin1Char('|'), 1));
  } else {
    showEntry(QString(), QString());
  }
}

void TExprBuilderFrame::lb_SelectDblClick(TObject*) { pick(); }

// Needed once the focus is in the list, where re_ExprKeyDown no longer sees the keys. Escape also
// gives the focus back to the formula.
void TExprBuilderFrame::lb_SelectKeyUp(TObject*, quint16& key, TShiftState) {
  if (key == vkReturn || key == vkSpace) {
    pick();
    key = 0;
  } else if (key == vkEscape) {
    HidePickList();
    if (re_Expr->CanFocus())
      re_Expr->SetFocus();
    key = 0;
  }
}

// ---- the variable list

TExprVarsCDSFrame::TExprVarsCDSFrame(TComponent* owner) : TLocalCDSFrame(owner) {}

void TExprVarsCDSFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  ItemNoun = u8("متغير");
  SetItemHints(u8("متغير"));
  lbl_Local->SetCaption(u8("متغيرها"));
  // ItemToRecord and the columns below use the same three field names, so a name has to be changed
  // in all of these places.
  SetLocalFields({{QStringLiteral("IdStr"), TFieldType::ftWideString, 4},
                  {QStringLiteral("DataSetDef"), TFieldType::ftWideString, 60},
                  {QStringLiteral("FieldDesc"), TFieldType::ftWideString, 60}});
  AddListColumns({{"IdStr", "متغير", 40}, {"DataSetDef", "نوع", 150}, {"FieldDesc", "محتوي", 180}});
}

void TExprVarsCDSFrame::LoadVars(TZpdExprVars* vars, TCompEditDlg* editor) {
  // Set before the collection is loaded, because EditItem opens its nested editor under this one.
  // It may be null.
  Editor = editor;
  LoadCollection(vars);
}

// Fills the list row from the variable. One without a data set is a fixed value, so the row shows
// its text in place of a field description.
void TExprVarsCDSFrame::ItemToRecord(TCollectionItem* item) {
  auto* v = static_cast<TZpdExprVar*>(item);
  TClientDataSet* ds = LocalCDS();
  ds->FieldByName(QStringLiteral("IdStr"))->SetAsString(v->IdStr());
  ds->FieldByName(QStringLiteral("DataSetDef"))
      ->SetAsString(v->DataSetDef() ? v->DataSetDef()->Desc : u8(SExprFixedValue));
  ds->FieldByName(QStringLiteral("FieldDesc"))->SetAsString(v->DataSetDef() ? v->FieldDesc() : v->FixData());
}

// The variable is edited through an XML document made from it, in an editor nested under the
// current one. The callback writes the edited document back into the variable. The two states are
// passed on and the result is returned to the list.
int TExprVarsCDSFrame::EditItem(TCollectionItem* item, int nextState, int prevState) {
  auto* v = static_cast<TZpdExprVar*>(item);
  TDOMDocument document;
  document.loadXML(v->XMLData());
  TNestedCompEdit editor(Editor, nextState, prevState);
  editor->Setup(false, Editor ? Editor->PartKind : 0, &document, item);
  return editor->Execute(&document, item, [&] { v->SetXMLData(DocumentRootXML(document)); });
}

void TExprVarsCDSFrame::CopyItem(TCollectionItem* source, TCollectionItem* item) {
  auto* copy = static_cast<TZpdExprVar*>(item);
  // item is already in the collection, so it is passed as the one to ignore. Copying A1 while A2
  // exists gives A3.
  const QString id = NextExprVarId(static_cast<TZpdExprVar*>(source)->IdStr(),
                                   static_cast<const TZpdExprVars*>(item->Collection()), copy);
  // The new name is set after Assign, so that whatever the copy took over from the source, it ends
  // with a name of its own.
  copy->Assign(source);
  copy->SetIdStr(id);
}

// ---- the expression page

TpceExprFrame::TpceExprFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFrame(owner, editor), FExprVars(std::make_unique<TZpdExprVars>()) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  auto* top = PlaceControl<TPanel>(this, this, "pnl_Top", 0, 0, 480, 62);
  top->SetAlign(alTop);
  top->SetBevelOuter(bvNone);
  lbl_DataSetDef = PlaceCaptioned<TLabel>(this, top, "lbl_DataSetDef", "محاسبه برروي", 370, 8, 100);
  cb_DataSetDef = PlaceControl<TComboBox>(this, top, "cb_DataSetDef", 10, 6, 350, 22);
  cb_DataSetDef->SetStyle(csDropDownList);
  cb_DataSetDef->OnChange = [this](TObject* s) { cb_DataSetDefChange(s); };
  lbl_DesignKind = PlaceCaptioned<TLabel>(this, top, "lbl_DesignKind", "عمليات", 370, 36, 100);
  cb_DesignKind = PlaceControl<TComboBox>(this, top, "cb_DesignKind", 160, 34, 200, 22);
  cb_DesignKind->SetStyle(csDropDownList);
  // Filled in the order of the enum, as the index is used as the kind.
  for (const char* k : designKinds)
    cb_DesignKind->Items()->Add(u8(k));
  cb_DesignKind->OnChange = [this](TObject* s) { cb_DesignKindChange(s); };

  pnl_Field = PlaceControl<TPanel>(this, this, "pnl_Field", 0, 62, 480, 32);
  pnl_Field->SetAlign(alTop);
  pnl_Field->SetBevelOuter(bvNone);
  lbl_FieldName = PlaceCaptioned<TLabel>(this, pnl_Field, "lbl_FieldName", "فيلد فرمول", 370, 8, 100);
  cb_FieldName = PlaceControl<TComboBox>(this, pnl_Field, "cb_FieldName", 10, 6, 350, 22);
  cb_FieldName->SetStyle(csDropDownList);
  cb_FieldName->OnChange = [this](TObject* s) { cb_FieldNameChange(s); };

  auto* bottom = PlaceControl<TPanel>(this, this, "pnl_Reset", 0, 400, 480, 34);
  bottom->SetAlign(alBottom);
  bottom->SetBevelOuter(bvNone);
  lbl_Reset = PlaceCaptioned<TLabel>(this, bottom, "lbl_Reset", "حاصل محاسبات", 370, 8, 100);
  cb_Reset = PlaceControl<TComboBox>(this, bottom, "cb_Reset", 10, 6, 350, 22);
  cb_Reset->SetStyle(csDropDownList);
  for (const char* r : resetItems)
    cb_Reset->Items()->Add(u8(r));

  pnl_Formula = PlaceControl<TPanel>(this, this, "pnl_Formula", 0, 94, 480, 300);
  pnl_Formula->SetAlign(alClient);
  pnl_Formula->SetBevelOuter(bvNone);
  ExprFrame = MakeControl<TExprBuilderFrame>(this, pnl_Formula, QStringLiteral("ExprFrame"));
  ExprFrame->SetAlign(alTop);
  ExprVarsFrame = MakeControl<TExprVarsCDSFrame>(this, pnl_Formula, QStringLiteral("ExprVarsFrame"));
  ExprVarsFrame->SetAlign(alClient);
}

// FExprVars is destroyed with the members, before the base class frees the child frames. The list
// frame must not keep a pointer to it for that time.
TpceExprFrame::~TpceExprFrame() { ExprVarsFrame->Collection = nullptr; }

// Fills the page from the expression. Variables are copied into FExprVars, so edits in the list
// reach the component only through SaveToComponent. The data set is the exception and may be
// stored during loading.
void TpceExprFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* expr = dynamic_cast<TZpdExpr*>(c);
  if (!expr)
    return;
  // SaveToComponent compares with this and ignores any other object.
  component_ = c;
  ExprFrame->OnAmountClick = [this] { AmountChanged(true); };
  // The names are read from FExprVars when the button is pressed, so the pick list includes
  // variables that are not yet saved.
  ExprFrame->VarNames = [this] {
    QStringList names;
    for (int i = 0; i < FExprVars->Count(); ++i)
      names << FExprVars->Items(i)->IdStr();
    return names;
  };
  TDataDef* dd = GetDataDef();
  // Stops before anything is filled, because the page cannot offer data sets without this one.
  if (dd && !dd->_DataSetDef())
    throw Exception(l1(SExprNoDataSetDef));
  TDataSetDef* chosen = FillPrintDataSetCombo(this, cb_DataSetDef, lbl_DataSetDef, expr->DataSetDef());
  // The stored data set may no longer be offered. The one shown instead is written into the
  // component at once, and the editor is told that loading has changed it.
  if (expr->DataSetDef() != chosen) {
    expr->SetDataSetDef(chosen);
    if (Editor)
      Editor->ComponentChangedOnLoad();
  }
  const bool aggregate = isAggregate(expr->DesignKind());
  const TZpdExprVar* first = expr->ExprVars()->Count() > 0 ? expr->ExprVars()->Items(0) : nullptr;
  // For an aggregate the first variable holds the summed field, so it is preselected. The
  // variables of a free formula say nothing about this combo.
  FillFieldCombo(
      chosen, cb_FieldName, [](TDDField* f) { return IsFormulaField(f, true); },
      aggregate && first && first->DataSetDef(), first ? first->FieldName() : QString());
  cb_DesignKind->SetItemIndex(int(expr->DesignKind()));
  // Called by hand so that the panels and the reported field match the kind just set from the
  // component.
  cb_DesignKindChange(nullptr);
  ExprFrame->SetExprText(expr->Expression());
  FExprVars->Assign(expr->ExprVars());
  ExprVarsFrame->LoadVars(FExprVars.get(), Editor);
  // One combo stands for two flags, and ResetAfterPrint wins if both are set.
  cb_Reset->SetItemIndex(expr->ResetAfterPrint ? 1 : expr->GroupContexted ? 2 : 0);
  ExprFrame->SetAmountFlag(expr->UnitRelation() != urNone);
  // Passing false tells the content page that the amount flag comes from loading and not from a
  // click of the user.
  AmountChanged(false);
}

// An aggregate shows the field panel and a free formula the formula panel. A count shows neither,
// since it needs no further input. The field is reported again because its relevance depends on
// the kind.
void TpceExprFrame::cb_DesignKindChange(TObject*) {
  const int kind = cb_DesignKind->ItemIndex();
  pnl_Field->SetVisible(isAggregate(kind));
  pnl_Formula->SetVisible(kind == edkFree);
  cb_FieldNameChange(nullptr);
}

// Refills the fields for the new data set without a preselected name, because the former field
// belonged to the other data set.
void TpceExprFrame::cb_DataSetDefChange(TObject*) {
  FillFieldCombo(
      DataSetOfCombo(cb_DataSetDef), cb_FieldName, [](TDDField* f) { return IsFormulaField(f, true); }, false,
      QString());
  cb_FieldNameChange(nullptr);
}

// Only the aggregates sum a field; a count and a free formula report none.
void TpceExprFrame::cb_FieldNameChange(TObject*) {
  if (Editor)
    Editor->PrintFieldChanged(isAggregate(cb_DesignKind->ItemIndex()) ? FieldOfCombo(cb_FieldName) : nullptr);
}

// Hands the amount flag to the content page, treating the formula result as a float. Does nothing
// when there is no editor or it has no such page.
void TpceExprFrame::AmountChanged(bool byUser) {
  if (!Editor)
    return;
  if (auto* content = dynamic_cast<TpceContentFrame*>(Editor->FindPage(TpceContentFrame::StaticClassInfo())))
    content->ApplyTypeToFormat(dftFloat, ExprFrame->GetAmountFlag(), byUser);
}

void TpceExprFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* expr = dynamic_cast<TZpdExpr*>(c);
  if (!expr || c != component_)
    return;
  // With nothing selected the index is -1, which is raised to 0, the first kind.
  const auto kind = TZpdExprDesignKind(std::max(0, cb_DesignKind->ItemIndex()));
  TDDField* field = FieldOfCombo(cb_FieldName);
  // Checked before the first setter, so an aggregate without a field throws and leaves the
  // component as it was.
  if (isAggregate(kind) && !field)
    throw Exception(u8(SExprNotSet).arg(lbl_FieldName->Caption()));
  TDataSetDef* dataSetDef = DataSetOfCombo(cb_DataSetDef);
  expr->SetDataSetDef(dataSetDef);
  // The two flags come from one index, so at most one of them is set after saving.
  expr->ResetAfterPrint = cb_Reset->ItemIndex() == 1;
  expr->GroupContexted = cb_Reset->ItemIndex() == 2;
  expr->SetUseInMovingSum(false);
  expr->SetDesignKind(kind);
  TZpdExprVars vars;
  // Stays empty for a count and a free formula, so a field name left from an earlier aggregate is
  // cleared at the end.
  QString fieldName;
  if (isAggregate(kind)) {
    // An aggregate always has the single variable A1 bound to the chosen field. A sum over a field
    // named Price thus becomes the expression SUM(A1), with A1 pointing at Price, and takes its
    // unit relation from that field.
    TZpdExprVar* a1 = vars.Add();
    a1->SetIdStr(QStringLiteral("A1"));
    a1->SetDataSetDef(dataSetDef);
    a1->SetFieldName(field->FieldName);
    a1->SetFieldDesc(field->Desc);
    fieldName = field->FieldName;
    const KindText t = kindText(kind);
    expr->SetExprVars(&vars);
    expr->SetExpression(l1(t.function) + QStringLiteral("(A1)"));
    expr->SetExprDesc(wrapped(u8(t.word) + field->Desc));
    expr->SetUnitRelation(field->UnitRelation());
  } else if (kind == edkCount) {
    // The list is still empty here, so variables from an earlier kind are dropped.
    expr->SetExprVars(&vars);
    expr->SetExpression(QStringLiteral("COUNT"));
    expr->SetExprDesc(wrapped(u8("تعداد")));
    expr->SetUnitRelation(urNone);
  } else {
    // The edited copy goes back to the component here. A typed formula has no field to take a unit
    // from, so the check box decides between a main currency amount and no unit.
    expr->SetExprVars(FExprVars.get());
    expr->SetExpression(ExprFrame->GetExprText());
    expr->SetExprDesc(wrapped(u8("فرمول")));
    expr->SetUnitRelation(ExprFrame->GetAmountFlag() ? urMainCurrBased : urNone);
  }
  // The unit field follows the value field's definition.
  expr->SetFirstVarFieldName(fieldName);
  expr->Invalidate();
}

// Sees keys before the controls do and acts only while the pick list is open and no modifier is
// held. Otherwise the key passes unchanged.
void TpceExprFrame::HandleShortCut(quint16& key, TShiftState shift) {
  if (!pnl_Formula->Visible() || !ExprFrame->PickListShown() || shift != 0)
    return;
  if (key == vkReturn) {
    // re_ExprKeyDown picks on Space just as on Return, so the entry is still inserted, while the
    // dialog no longer sees a Return.
    key = vkSpace;
  } else if (key == vkEscape) {
    // Escape closes only the list. Clearing the key keeps it from being used again, for example to
    // close the dialog.
    ExprFrame->HidePickList();
    if (ExprFrame->re_Expr->CanFocus())
      ExprFrame->re_Expr->SetFocus();
    key = 0;
  }
}

// ---- the variable page

TpceExprVarFrame::TpceExprVarFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 200);
  lbl_Var = PlaceCaptioned<TLabel>(this, this, "lbl_Var", "متغير", 370, 12, 100);
  cb_VarChar = PlaceControl<TComboBox>(this, this, "cb_VarChar", 300, 10, 60, 22);
  cb_VarChar->SetStyle(csDropDownList);
  cb_VarChar->OnChange = [this](TObject* s) { cb_VarCharChange(s); };
  cb_VarDigit = PlaceControl<TComboBox>(this, this, "cb_VarDigit", 230, 10, 60, 22);
  cb_VarDigit->SetStyle(csDropDownList);
  lbl_DataSetDef = PlaceCaptioned<TLabel>(this, this, "lbl_DataSetDef", "نوع محتوي", 370, 42, 100);
  cb_DataSetDef = PlaceControl<TComboBox>(this, this, "cb_DataSetDef", 10, 40, 350, 22);
  cb_DataSetDef->SetStyle(csDropDownList);
  cb_DataSetDef->OnChange = [this](TObject* s) { cb_DataSetDefChange(s); };
  lbl_FieldName = PlaceCaptioned<TLabel>(this, this, "lbl_FieldName", "فيلد محتوي", 370, 72, 100);
  cb_FieldName = PlaceControl<TComboBox>(this, this, "cb_FieldName", 10, 70, 350, 22);
  cb_FieldName->SetStyle(csDropDownList);
  cb_FieldName->OnChange = [this](TObject* s) { cb_FieldNameChange(s); };
  lbl_FixData = PlaceCaptioned<TLabel>(this, this, "lbl_FixData", SExprFixedValue, 370, 102, 100);
  edt_FixData = PlaceControl<TEdit>(this, this, "edt_FixData", 10, 100, 350, 22);
}

// Tells whether another variable of the same collection has this name. The edited variable is left
// out, so its own name remains available. Stored names are compared in upper case, and before a
// variable is loaded nothing is taken.
bool TpceExprVarFrame::taken(QChar letter, QChar digit) const {
  const auto* vars = var_ ? static_cast<const TZpdExprVars*>(var_->Collection()) : nullptr;
  const QString name = QString(letter) + digit;
  for (int i = 0; vars && i < vars->Count(); ++i)
    if (vars->Items(i) != var_ && vars->Items(i)->IdStr().toUpper() == name)
      return true;
  return false;
}

// Fills the page from one variable. Only names still free in its collection are offered, and a
// data set that is no longer available is replaced by the fixed value.
void TpceExprVarFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* v = dynamic_cast<TZpdExprVar*>(c);
  if (!v)
    return;
  var_ = v;
  TDataDef* dd = GetDataDef();
  if (dd && !dd->_DataSetDef())
    throw Exception(l1(SExprNoDataSetDef));
  const QString own = v->IdStr().toUpper();
  cb_VarChar->Items()->Clear();
  int at = 0;
  for (char l = 'A'; l <= 'Z'; ++l) {
    bool free = false;
    // A letter is offered if at least one of its nine digits is free. The variable's own letter
    // qualifies through its own digit, even when the other eight are taken.
    for (char d = '1'; d <= '9' && !free; ++d)
      free = !taken(QLatin1Char(l), QLatin1Char(d));
    if (!free)
      continue;
    // The count before the letter is added is the index it will get. If the variable has no usable
    // name, the first free letter stays selected.
    if (!own.isEmpty() && own.at(0) == QLatin1Char(l))
      at = cb_VarChar->Items()->Count();
    cb_VarChar->Items()->Add(QString(QLatin1Char(l)));
  }
  // Every name taken: a new variable has nothing to be called.
  if (cb_VarChar->Items()->Count() == 0)
    throw Exception(u8(SExprVarsFull));
  cb_VarChar->SetItemIndex(at);
  // Emptied first so that cb_VarCharChange does not carry over a digit from a variable loaded
  // earlier. It then fills the free digits of the letter, among which the variable's own is
  // selected.
  cb_VarDigit->Items()->Clear();
  cb_VarCharChange(nullptr);
  if (own.size() > 1)
    if (int d = cb_VarDigit->Items()->IndexOf(own.mid(1, 1)); d >= 0)
      cb_VarDigit->SetItemIndex(d);

  TDataSetDef* chosen = FillPrintDataSetCombo(this, cb_DataSetDef, lbl_DataSetDef, v->DataSetDef(), true);
  // A data set that is not offered leaves the combo on its first entry, the fixed value. The
  // variable is then changed to that at once and the editor informed.
  if (v->DataSetDef() != chosen) {
    v->SetDataSetDef(chosen);
    if (Editor)
      Editor->ComponentChangedOnLoad();
  }
  FillFieldCombo(
      chosen, cb_FieldName, [](TDDField* f) { return IsFormulaField(f, false); }, true, v->FieldName());
  edt_FixData->SetText(v->FixData());
  // The null sender means that only the enabled states are set. Refilling the fields would lose
  // the one just selected from the variable, so the field is reported separately afterwards.
  cb_DataSetDefChange(nullptr);
  cb_FieldNameChange(nullptr);
}

// Lists the free digits of the chosen letter and keeps the current digit if it can. With 3
// selected, a change to a letter whose 3 is taken falls back to that letter's first free digit.
void TpceExprVarFrame::cb_VarCharChange(TObject*) {
  const QString keep =
      cb_VarDigit->ItemIndex() >= 0 ? cb_VarDigit->Items()->Strings(cb_VarDigit->ItemIndex()) : QString();
  cb_VarDigit->Items()->Clear();
  const int li = cb_VarChar->ItemIndex();
  if (li < 0)
    return;
  const QChar letter = cb_VarChar->Items()->Strings(li).at(0);
  for (char d = '1'; d <= '9'; ++d)
    if (!taken(letter, QLatin1Char(d)))
      cb_VarDigit->Items()->Add(QString(QLatin1Char(d)));
  const int k = keep.isEmpty() ? -1 : cb_VarDigit->Items()->IndexOf(keep);
  cb_VarDigit->SetItemIndex(k >= 0 ? k : (cb_VarDigit->Items()->Count() > 0 ? 0 : -1));
}

// A data set enables the field combo and disables the fixed text, and the fixed value does the
// reverse. Only a change by the user, which has a sender, also refills the fields and reports the
// choice.
void TpceExprVarFrame::cb_DataSetDefChange(TObject* sender) {
  TDataSetDef* d = DataSetOfCombo(cb_DataSetDef);
  if (sender)
    FillFieldCombo(
        d, cb_FieldName, [](TDDField* f) { return IsFormulaField(f, false); }, false, QString());
  cb_FieldName->SetEnabled(d != nullptr);
  lbl_FieldName->SetEnabled(d != nullptr);
  edt_FixData->SetEnabled(d == nullptr);
  lbl_FixData->SetEnabled(d == nullptr);
  if (sender)
    cb_FieldNameChange(nullptr);
}

// A fixed value reports no field.
void TpceExprVarFrame::cb_FieldNameChange(TObject*) {
  if (Editor)
    Editor->PrintFieldChanged(DataSetOfCombo(cb_DataSetDef) ? FieldOfCombo(cb_FieldName) : nullptr);
}

// All checks come before the first setter, so a data set without a field or an unfinished name
// throws and leaves the variable unchanged.
void TpceExprVarFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  auto* v = dynamic_cast<TZpdExprVar*>(c);
  if (!v || v != var_)
    return;
  TDataSetDef* d = DataSetOfCombo(cb_DataSetDef);
  TDDField* field = FieldOfCombo(cb_FieldName);
  if (d && !field)
    throw Exception(u8(SExprNotSet).arg(lbl_FieldName->Caption()));
  if (cb_VarChar->ItemIndex() < 0 || cb_VarDigit->ItemIndex() < 0)
    throw Exception(u8(SExprVarsFull));
  // Letter and digit are joined into the name, such as B and 2 into "B2". Both combos list only
  // free names, so it does not collide with another variable.
  v->SetIdStr(cb_VarChar->Items()->Strings(cb_VarChar->ItemIndex()) +
              cb_VarDigit->Items()->Strings(cb_VarDigit->ItemIndex()));
  v->SetDataSetDef(d);
  // With no field selected, both the name and the description are cleared, so none remains from an
  // earlier choice.
  v->SetFieldName(field ? field->FieldName : QString());
  v->SetFieldDesc(field ? field->Desc : QString());
  // The text is stored even when a data set is chosen, so it is there again if the user goes back
  // to the fixed value.
  v->SetFixData(edt_FixData->GetText());
}
