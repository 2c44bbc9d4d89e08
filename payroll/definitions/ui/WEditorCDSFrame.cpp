/*
 * Shows one payroll program, found by its kind and key, as text in a memo, and saves and compiles
 * it into its row. ShowEditor or ShowEditorModal makes the frame, DoCreate wires the controls, and
 * OpenData loads the row into the memo. SavedSource, SavedSymbols and CodeStream mirror what the
 * row holds, and Save compares the memo with them to decide what to store and compile. Changed
 * source is stored without code first, so a failed compilation never leaves old code beside new
 * source. The search, the picking dialogs and the print build on the same memo and ProgramInfo.
 */
#include "payroll/definitions/ui/WEditorCDSFrame.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdPopUpMenu.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/WEditorSearchDlg.h"
#include "payroll/definitions/ui/WEnumGroupsCDSFrame.h"
#include "payroll/definitions/ui/WEnumSelDlg.h"
#include "payroll/definitions/ui/WFieldSelDlg.h"
#include "payroll/definitions/ui/WSysPrgsCDSFrame.h"
#include "payroll/definitions/ui/WTCSelDlg.h"
#include "payroll/definitions/ui/WTokenDescFrame.h"
#include "payroll/definitions/ui/WTransKindsCDSFrame.h"
#include "payroll/language/WCompiler.h"
#include "payroll/programs/WPrgKinds.h"
#include "payroll/programs/ui/WOtherPrgsCDSFrame.h"
#include "payroll/programs/ui/WSymbolsCDSFrame.h"
#include "payroll/runtime/WDEF.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/RecNumLocateDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <map>

// Q_INIT_RESOURCE must not be used inside a namespace, so this helper stands outside the one
// below. The constructor calls it so that the form text is registered before DfmResources reads
// it.
static void initWEditorFormResources() { Q_INIT_RESOURCE(wdefsforms); }

// DoCreate uses these members without creating them, so they have to be filled from the form by
// these names before it touches them.
VIVUR_DEFINE_CLASS(TWEditorCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWEditorCDSFrame>& b) {
  using F = TWEditorCDSFrame;
  b.MemberField("btn_WEdit", &F::btn_WEdit);
  b.MemberField("sep_WEdit", &F::sep_WEdit);
  b.MemberField("btn_DetectToken", &F::btn_DetectToken);
  b.MemberField("btn_PrgOperations", &F::btn_PrgOperations);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("SrcEditMenu", &F::SrcEditMenu);
  b.MemberField("SelectMenu", &F::SelectMenu);
  b.MemberField("mi_WCut", &F::mi_WCut);
  b.MemberField("mi_WCopy", &F::mi_WCopy);
  b.MemberField("mi_WPaste", &F::mi_WPaste);
  b.MemberField("mi_WSelectAll", &F::mi_WSelectAll);
  b.MemberField("mi_FldSel", &F::mi_FldSel);
  b.MemberField("mi_TCSel", &F::mi_TCSel);
  b.MemberField("mi_EnumSel", &F::mi_EnumSel);
  b.MemberField("mi_TRKindSel", &F::mi_TRKindSel);
  b.MemberField("pnl_WEClt", &F::pnl_WEClt);
  b.MemberField("mem_Src", &F::mem_Src);
  b.MemberField("pnl_Error", &F::pnl_Error);
})
VIVUR_DEFINE_CLASS(TWEditorPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TWEditorPrnTmpl>&) {})

namespace {

// Payroll's software kind: its full use edits programs.
constexpr int kWedPayrollSW = 4;
// Compile errors numbered 39 to 42 are passed on by compile() as exceptions; the others are shown
// in the error panel.
constexpr int kWedFirstError = 39, kWedLastError = 42;

QString wed(const char* s) { return QString::fromUtf8(s); }

// Gives a reference, so callers need no null test; without an application object it throws.
TAccCltApp& wedApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

std::unique_ptr<TReportParams> wedParams() {
  return std::make_unique<TReportParams>(WPrgsDD().dd_WEditor, WEditorFormKind, 125, false, nullptr);
}

// The editors now alive, entered by the constructor and removed by the destructor. The pointers
// own nothing; ShowEditor searches them for a program that is already open.
std::vector<TWEditorCDSFrame*>& wedLiveEditors() {
  static std::vector<TWEditorCDSFrame*> editors;
  return editors;
}

// Defines what WordAtCaret takes as one word: letters, digits and the underscore.
bool wedWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The source as the memo shows it: one line break, "\n".
QString wedPlain(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

// ---- the field picker's manager ----

TEdtFieldSelMngr::TEdtFieldSelMngr(int prgKind, TZfdMemo* memo) : PrgKind(prgKind), Memo(memo) {
  Params.MultiSelect = true;
  Params.DataTypes = 15871;
  Params.DisabledDataTypes = 512;
  // Post and depost programs see the main fields before back pay as a
  // group of their own.
  Params.PlainCategoryCaptions = prgKind < 2;
}

// Lets the user pick fields and returns their short codes joined as a sum, for example "A1 + B2"
// for two fields with those codes. False means that nothing is to be inserted: the dialog was
// left, nothing was chosen, or no chosen field had a short code to give.
bool TEdtFieldSelMngr::Run(QString& text) {
  TWDDParams p;
  p.DataDef = WDataPatDD().dd_WFixInfPat;
  p.MstBaseGroup = 1;
  p.MstGroups = PrgKind < 2 ? 740u : 252u;
  p.FieldsOnly = true;
  auto mngr = TWDDMngr::New(p);
  Params.Mngr = mngr.get();
  // Params outlives the local manager, so its pointer is taken back on each way out, exceptions
  // included. Being declared after mngr, this guard runs before the manager is destroyed.
  struct Detach {
    TWFSParams& p;
    ~Detach() { p.Mngr = nullptr; }
  } detach{Params};
  Chosen.clear();
  if (!TWFieldSelDlg::SelectFields(Params, Chosen) || Chosen.isEmpty())
    return false;
  QStringList symbols;
  for (TDDField* f : Chosen)
    if (const auto* w = dynamic_cast<const TWDDField*>(f))
      symbols << w->GetShortCode();
  // The codes are copied into symbols by now, so no field pointers are kept past the life of the
  // manager.
  Chosen.clear();
  text = symbols.join(QStringLiteral(" + "));
  return !text.isEmpty();
}

// ---- construction ----

TWEditorCDSFrame::TWEditorCDSFrame(int kind, int key)
    : TReportCDSFrame(wedParams()), ProgramInfo(std::make_unique<TWPrgInf>(kind, key)) {
  initWEditorFormResources();
  DynCDS->AutoApply = true;
  DynCDS->OnCalcFields = [this](TDataSet* ds) { DynCDSCalcFields(ds); };
  DetectTokenDlg = Create<TWDetectTokenDlg>(this);
  wedLiveEditors().push_back(this);
}

// Without this removal ShowEditor would look into a destroyed frame.
TWEditorCDSFrame::~TWEditorCDSFrame() {
  auto& editors = wedLiveEditors();
  editors.erase(std::remove(editors.begin(), editors.end(), this), editors.end());
}

// Adds this form's text after those of the base class, which supplies the common toolbar.
QStringList TWEditorCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/wdefsforms/TWEditorCDSFrame.dfm"));
}

// The text that IsSameFrame compares, such as "2,15" for kind 2 and key 15.
QString TWEditorCDSFrame::stampParam() const {
  return QStringLiteral("%1,%2").arg(ProgramInfo->Kind).arg(ProgramInfo->Key);
}

// Opens a program in its own frame, or brings forward the one that already shows it. A floating
// editor is always made anew. An unknown kind gives a null pointer, and the right to view is asked
// before anything is created.
TWEditorCDSFrame* TWEditorCDSFrame::ShowEditor(int kind, int key, bool floating) {
  const TWPrgKindDef* def = WPrgKindDef(kind);
  if (!def)
    return nullptr;
  wedApp().RequireRight(def->ViewFacility);
  // An editor whose data set is not active is passed over, since it has no program loaded.
  if (!floating)
    for (TWEditorCDSFrame* e : wedLiveEditors())
      if (e->ProgramInfo->Kind == kind && e->ProgramInfo->Key == key && e->DynCDS->Active()) {
        if (e->ParentForm)
          e->ParentForm->ShowFrame(e);
        return e;
      }
  auto* f = Create<TWEditorCDSFrame>(kind, key);
  try {
    // Until RunReport succeeds the frame belongs to this method, so a failure frees it before the
    // exception goes on.
    f->RunReport(false, floating);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

// Runs the editor as a dialog and always frees it afterwards. It never reuses an open editor, and
// an unknown kind does nothing.
void TWEditorCDSFrame::ShowEditorModal(int kind, int key) {
  const TWPrgKindDef* def = WPrgKindDef(kind);
  if (!def)
    return;
  wedApp().RequireRight(def->ViewFacility);
  auto* f = Create<TWEditorCDSFrame>(kind, key);
  struct FreeFrame {
    TWEditorCDSFrame* f;
    ~FreeFrame() { f->Free(); }
  } guard{f};
  f->pnl_Top->SetVisible(false);
  bool prepared = false;
  // An error while the report is prepared ends in an abort instead of going on to the caller as
  // itself; the guard still frees the frame.
  try {
    prepared = f->PrepareReport(false);
  } catch (const Exception&) {
    Abort();
  }
  if (prepared)
    f->ShowModalFrame();
}

// ---- rights and state ----

bool TWEditorCDSFrame::HasEditRight() const {
  const TWPrgKindDef* def = WPrgKindDef(ProgramInfo->Kind);
  TAccCltApp& a = wedApp();
  // Needs both the facility of the program's kind and an independent user.
  return def && a.HasRight(def->EditFacility) && a.IsIndependentUser();
}

// OpenData asks this only after HasEditRight has passed, so the test for an independent user is
// not repeated here.
bool TWEditorCDSFrame::HasEditOthersRight() const {
  const TWPrgKindDef* def = WPrgKindDef(ProgramInfo->Kind);
  return def && wedApp().HasRight(def->EditOthersFacility);
}

// The one place that switches editing on or off. The data set, the memo and the buttons must
// change together: the insert commands look at the memo, UpdateOnIdle at the data set, and
// CanClose at the save button.
void TWEditorCDSFrame::applyEditable(bool editable) {
  editable_ = editable;
  DynCDS->ReadOnly = !editable;
  mem_Src->SetReadOnly(!editable);
  btn_ApplyUpdates->SetEnabled(editable);
  mi_Replace->SetEnabled(editable);
}

// Points the data set at the columns of this program's kind; the rest of the code then reaches
// them through the column names in ProgramInfo.
void TWEditorCDSFrame::ApplyParams() { ProgramInfo->BindEditorDefinition(DynCDS.get()); }

void TWEditorCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A design instance gets no handlers and no rights check, and OpenData loads no source into it.
  if (DesignInstance) {
    mem_Src->SetReadOnly(true);
    return;
  }
  // The frame holds a single program, so the base frame's tools for moving between records and
  // pages, inserting and deleting are hidden. Some of them may be absent, hence the null test.
  for (TToolButton* b :
       {btn_First,     btn_Prev,      btn_Next,     btn_Last,          sep_Jump, sep_RecNav,  btn_Delete,
        btn_Insert,    btn_EditByDlg, btn_Refresh,  btn_CancelUpdates, sep_Edit, btn_Options, sep_Options,
        btn_FirstPage, btn_PrevPage,  btn_NextPage, btn_LastPage,      sep_Page, FilterButton})
    if (b)
      b->SetVisible(false);
  if (pnl_PageNum)
    pnl_PageNum->SetVisible(false);
  btn_GridEdit->SetDown(true);
  if (tb_Detail)
    tb_Detail->SetVisible(false);
  btn_View->SetHint(wed("ملاحظه فیلدها و متغیرهای بکار رفته در برنامه"));
  btn_ApplyUpdates->SetHint(wed("ذخيره و تفسیر برنامه (F2)"));
  mi_Replace->SetVisible(true);
  // Ctrl+H, the same key that FrameKeyDown sends to this item.
  mi_Replace->SetShortCut(0x4000 | 'H');

  // The source is Latin text read left to right in a fixed pitch.
  mem_Src->SetBiDiMode(bdLeftToRight);
  mem_Src->Font()->SetName(QStringLiteral("Courier New"));
  mem_Src->SetScrollBars(ssBoth);
  mem_Src->SetWordWrap(false);
  mem_Src->SetWantTabs(true);
  pnl_Error->SetColor(clMaroon);
  pnl_Error->SetParentFont(false);
  pnl_Error->Font()->SetColor(clWhite);
  pnl_Error->Font()->SetName(QStringLiteral("Tahoma"));
  pnl_Error->Font()->SetStyle(1u << fsBold);
  pnl_Error->SetAlignment(taLeftJustify);
  pnl_Error->SetVisible(false);

  // These two helpers bind a member function to a button or a menu item, so that the table below
  // stays one line for each control.
  auto on = [this](TToolButton* b, void (TWEditorCDSFrame::*h)(TObject*)) {
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
  };
  auto onItem = [this](TMenuItem* m, void (TWEditorCDSFrame::*h)(TObject*)) {
    m->OnClick = [this, h](TObject* s) { (this->*h)(s); };
  };
  on(btn_ApplyUpdates, &TWEditorCDSFrame::btn_ApplyUpdatesClick);
  on(btn_View, &TWEditorCDSFrame::btn_ViewClick);
  on(btn_Jump, &TWEditorCDSFrame::mi_JumpClick);
  on(btn_DetectToken, &TWEditorCDSFrame::btn_DetectTokenClick);
  on(btn_PrgOperations, &TWEditorCDSFrame::btn_PrgOperationsClick);
  // This button and btn_Select have no action of their own, so a click opens their menu.
  btn_WEdit->OnClick = [this](TObject*) { btn_WEdit->DropDown(); };
  btn_Select->OnClick = [this](TObject*) { btn_Select->DropDown(); };
  onItem(mi_Jump, &TWEditorCDSFrame::mi_JumpClick);
  onItem(mi_Find, &TWEditorCDSFrame::mi_FindClick);
  onItem(mi_FindNext, &TWEditorCDSFrame::mi_FindNextClick);
  onItem(mi_Replace, &TWEditorCDSFrame::mi_ReplaceClick);
  onItem(mi_WCut, &TWEditorCDSFrame::mi_WCutClick);
  onItem(mi_WCopy, &TWEditorCDSFrame::mi_WCopyClick);
  onItem(mi_WPaste, &TWEditorCDSFrame::mi_WPasteClick);
  onItem(mi_WSelectAll, &TWEditorCDSFrame::mi_WSelectAllClick);
  onItem(mi_FldSel, &TWEditorCDSFrame::mi_FldSelClick);
  onItem(mi_TCSel, &TWEditorCDSFrame::mi_TCSelClick);
  onItem(mi_EnumSel, &TWEditorCDSFrame::mi_EnumSelClick);
  onItem(mi_TRKindSel, &TWEditorCDSFrame::mi_TRKindSelClick);

  TAccCltApp& a = wedApp();
  // A first setting from the user's rights alone. OpenData may change it once the row tells who
  // entered the program.
  applyEditable(a.IsSWFullUse(kWedPayrollSW) && HasEditRight());
  SetCaption(QStringLiteral("%1 (%2)").arg(Caption(), ProgramInfo->GetTitle()));
  MemoPopup = Create<TZfdPopUpMenu>(this);
  MemoPopup->AddToolBarButtons(tb_Master);
  mem_Src->SetPopupMenu(MemoPopup);
  if (mem_Src->CanFocus())
    mem_Src->SetFocus();
}

void TWEditorCDSFrame::OpenData() {
  TReportCDSFrame::OpenData();
  if (DesignInstance)
    return;
  const TWPrgInf& p = *ProgramInfo;
  // The memo gives its text back with "\n" only. Were "\r\n" kept here, an untouched program would
  // differ from the memo and count as changed.
  SavedSource = wedPlain(DynCDS->FieldByName(p.SourceColumn)->AsString());
  SavedSymbols = DynCDS->FieldByName(p.SymbolsColumn)->AsString();
  CodeStream = DynCDS->FieldByName(p.CodeColumn)->AsBytes();
  // Another user's program needs the edit-others facility besides.
  TAccCltApp& a = wedApp();
  const int inserter = DynCDS->FieldByName(p.InserterColumn)->AsInteger();
  // An inserter of 0 means that the row names none, as in a new program, and the rule for other
  // users' programs does not apply. If user 7 opens a program of user 5, the edit-others facility
  // decides.
  if (a.IsSWFullUse(kWedPayrollSW) && HasEditRight() && inserter > 0 && inserter != a.GetUserNum())
    applyEditable(a.IsSWFullUse(kWedPayrollSW) && HasEditOthersRight());
  // Setting the whole text also clears the undo history, so that undo cannot go back to the memo's
  // state before loading.
  mem_Src->setPlainText(SavedSource);
}

// Walks up the class chain, so that asking for a base class of this frame matches too; the program
// itself must still be the same.
bool TWEditorCDSFrame::IsSameFrame(TFrameClass frameClass, const QVariant& params) const {
  for (const TClassInfo* c = ClassInfo(); c; c = c->Parent)
    if (c == frameClass)
      return params.toString() == stampParam();
  return false;
}

// ---- the memo ----

QString TWEditorCDSFrame::SourceText() const { return mem_Src->toPlainText(); }

// Lines and columns are counted from 1 here, as they are shown to the user, while SetCaret counts
// from 0. A caller passing one to the other has to subtract 1.
int TWEditorCDSFrame::CaretLine() const { return mem_Src->textCursor().blockNumber() + 1; }
int TWEditorCDSFrame::CaretColumn() const { return mem_Src->textCursor().positionInBlock() + 1; }

QVariant TWEditorCDSFrame::GetCaretValue(int id) const {
  switch (id) {
    case 101: return QStringLiteral("%1 : %2").arg(CaretColumn()).arg(CaretLine());
    case 102: return CaretLine();
    case 103: return CaretColumn();
    default: return QVariant();
  }
}

void TWEditorCDSFrame::SetCaret(int line, int column) {
  QTextDocument* doc = mem_Src->document();
  // A line outside the text goes to the nearest one, so a position from the compiler or the dialog
  // can't miss the document.
  const QTextBlock block = doc->findBlockByNumber(std::clamp(line, 0, doc->blockCount() - 1));
  QTextCursor c(block);
  // A block's length includes its line break, so the last caret place is length - 1: "abc" has
  // length 4 and allows columns 0 to 3.
  c.setPosition(block.position() + std::clamp(column, 0, std::max(0, block.length() - 1)));
  mem_Src->setTextCursor(c);
}

// Puts the anchor at the start and the caret at the end. Positions are the same as indexes into
// SourceText(), because each line break is one character in both. A length of 0 just moves the
// caret.
void TWEditorCDSFrame::SelectRange(qsizetype start, qsizetype length) {
  QTextCursor c = mem_Src->textCursor();
  c.setPosition(int(start));
  c.setPosition(int(start + length), QTextCursor::KeepAnchor);
  mem_Src->setTextCursor(c);
}

qsizetype TWEditorCDSFrame::SelStart() const { return mem_Src->textCursor().selectionStart(); }

qsizetype TWEditorCDSFrame::SelLength() const {
  const QTextCursor c = mem_Src->textCursor();
  return c.selectionEnd() - c.selectionStart();
}

// Grows from the caret both ways within its line. In "x + AB_1" a caret anywhere from just before
// A to just after 1 gives "AB_1"; between two blanks the result is empty.
QString TWEditorCDSFrame::WordAtCaret() const {
  const QTextCursor c = mem_Src->textCursor();
  const QString line = c.block().text();
  const int at = c.positionInBlock();
  int from = at, to = at;
  while (from > 0 && wedWordChar(line.at(from - 1)))
    --from;
  while (to < line.size() && wedWordChar(line.at(to)))
    ++to;
  return line.mid(from, to - from);
}

// The common way in for the picking dialogs. It replaces a selection, if there is one, and leaves
// the caret behind the new text.
void TWEditorCDSFrame::insertText(const QString& text) {
  if (mem_Src->ReadOnly() || text.isEmpty())
    return;
  QTextCursor c = mem_Src->textCursor();
  c.insertText(text);
  mem_Src->setTextCursor(c);
}

void TWEditorCDSFrame::UpdateOnIdle() {
  TReportCDSFrame::UpdateOnIdle();
  // The idle call may come while the memo doesn't exist yet.
  if (!mem_Src)
    return;
  const bool selected = mem_Src->textCursor().hasSelection();
  const bool writable = !DynCDS->ReadOnly;
  mi_WCut->SetEnabled(selected && writable);
  mi_WCopy->SetEnabled(selected);
  const QClipboard* clip = QGuiApplication::clipboard();
  mi_WPaste->SetEnabled(writable && clip && !clip->text().isEmpty());
}

void TWEditorCDSFrame::DynCDSCalcFields(TDataSet* DataSet) {
  // The description is filled only in the internal calculation, not on other calls of the event.
  // It comes from ProgramInfo, not from a column.
  if (DataSet->State() != TDataSetState::dsInternalCalc)
    return;
  if (TField* f = DataSet->FindField(QStringLiteral("we_Desc")))
    f->SetAsString(ProgramInfo->GetDescription());
}

// The shortcuts and menus may call this even before UpdateOnIdle has disabled the item, so the
// memo is asked again.
void TWEditorCDSFrame::mi_WCutClick(TObject*) {
  if (!mem_Src->ReadOnly())
    mem_Src->cut();
}
void TWEditorCDSFrame::mi_WCopyClick(TObject*) { mem_Src->copy(); }
void TWEditorCDSFrame::mi_WPasteClick(TObject*) {
  if (!mem_Src->ReadOnly())
    mem_Src->paste();
}
void TWEditorCDSFrame::mi_WSelectAllClick(TObject*) { mem_Src->selectAll(); }

// ---- keys ----

void TWEditorCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TReportCDSFrame::FrameKeyDown(key, shift);
  // A key of 0 was already used up by the base frame. Only Ctrl by itself counts: Ctrl+Shift+F,
  // for example, is left alone.
  if (key == 0 || (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) != (1u << ssCtrl))
    return;
  bool handled = false;
  switch (key) {
    case 'A':
      mem_Src->selectAll();
      handled = true;
      break;
    // These go through the bar's item instead of calling the handler directly, and the result
    // tells whether the key was used.
    case 'E': handled = ClickBarMenuItem(mi_EnumSel, tb_Master, btn_Select); break;
    case 'T': handled = ClickBarMenuItem(mi_TCSel, tb_Master, btn_Select); break;
    case 'W': handled = ClickBarMenuItem(mi_FldSel, tb_Master, btn_Select); break;
    case 'F': handled = ClickBarMenuItem(mi_Find, tb_Master, btn_Jump); break;
    case 'G': handled = ClickBarMenuItem(mi_Jump, tb_Master, btn_Jump); break;
    case 'H': handled = ClickBarMenuItem(mi_Replace, tb_Master, btn_Jump); break;
    case 'O': handled = ClickBarButton(tb_Master, btn_PrgOperations); break;
    case 'Q': handled = ClickBarButton(tb_Master, btn_DetectToken); break;
    default: break;
  }
  // Clearing the key marks it as used, so that it is not handled a second time.
  if (handled)
    key = 0;
}

// ---- go to line ----

void TWEditorCDSFrame::UpdateMstLocateDlg() {
  TRecNumLocateDlg* d = GetMstLocateDlg();
  // The record dialog serves for lines here: the number of lines stands for the records and the
  // caret's line for the current one.
  d->Fill(mem_Src->document()->blockCount(), CaretLine());
  for (TRadioGroup* g : {d->rg_CountType, d->rg_JumpType})
    if (g && g->Items()->Count() >= 2) {
      g->Items()->SetString(0, wed("ابتدا"));
      g->Items()->SetString(1, wed("انتها"));
    }
}

void TWEditorCDSFrame::MstLocate() {
  bool relative = false;
  int count = 0;
  GetMstLocateDlg()->GetLocateRequest(relative, count);
  const int lines = mem_Src->document()->blockCount();
  int target = 0;
  if (relative) {
    target = CaretLine() - 1 + count;
  } else {
    // Negative absolute numbers count from the end. In 20 lines, -1 becomes 20 and then index 19,
    // the last line; 5 becomes index 4, and 0 goes to the first line.
    if (count < 0)
      count += lines + 1;
    target = count > 0 ? count - 1 : 0;
  }
  // Numbers past either end stop at the first or last line.
  SetCaret(std::clamp(target, 0, lines - 1), 0);
}

void TWEditorCDSFrame::mi_JumpClick(TObject*) {
  UpdateMstLocateDlg();
  if (GetMstLocateDlg()->ShowModal() == mrOk)
    MstLocate();
}

// ---- saving ----

void TWEditorCDSFrame::btn_ApplyUpdatesClick(TObject*) { Save(); }

// Stores and compiles as needed, in three cases: changed source is stored and compiled; unchanged
// source without code is only compiled; source with code is compiled again only if its symbols no
// longer pass the check. In each case storeCompiled runs only after a successful compilation.
void TWEditorCDSFrame::Save() {
  // One save may post the row twice; resetting the flag here makes both posts share one server
  // time.
  stampRead_ = false;
  const TWPrgInf& p = *ProgramInfo;
  // Read before the first post, which fills the inserter. Asked later, the second post would take
  // a new program for an old one and write the modifier's columns as well.
  isNewRow_ = DynCDS->FieldByName(p.InserterColumn)->IsNull();
  pnl_Error->SetVisible(false);
  if (SourceText() != SavedSource) {
    storeSource();
    if (compile())
      storeCompiled();
    return;
  }
  // The source was stored earlier but its compilation failed or was never finished, so saving
  // tries it again without an edit.
  if (!SavedSource.isEmpty() && CodeStream.isEmpty()) {
    if (compile())
      storeCompiled();
    return;
  }
  TWCltFieldMngrs& m = WCltFieldMngrs();
  // The stored symbols are checked against the current field definitions. If they still hold,
  // there is nothing to save.
  if (TWDEF::CheckSymbols(SavedSymbols, p.Kind, {&m.Fix, &m.WR, &m.Main, &m.Trans}))
    return;
  clearCompiled();
  if (compile())
    storeCompiled();
}

void TWEditorCDSFrame::storeSource() { postCleared(true); }

void TWEditorCDSFrame::clearCompiled() { postCleared(false); }

// Posts the row without code and symbols, with the memo's text if asked. On failure the edit is
// cancelled and the three saved members go back to their old values, so that the next Save still
// sees the change.
void TWEditorCDSFrame::postCleared(bool withSource) {
  const TWPrgInf& p = *ProgramInfo;
  // What the row holds until the post succeeds: restored on a failure, so
  // that code is never kept beside a source it was not compiled from.
  const QString oldSource = SavedSource, oldSymbols = SavedSymbols;
  const QByteArray oldCode = CodeStream;
  try {
    DynCDS->Edit();
    if (withSource) {
      SavedSource = SourceText();
      TField* src = DynCDS->FieldByName(p.SourceColumn);
      // An empty program is stored as null, not as an empty text.
      if (SavedSource.isEmpty())
        src->Clear();
      else
        src->SetAsString(SavedSource);
    }
    DynCDS->FieldByName(p.CodeColumn)->Clear();
    CodeStream.clear();
    DynCDS->FieldByName(p.SymbolsColumn)->Clear();
    SavedSymbols.clear();
    stampAndPost();
  } catch (...) {
    DynCDS->Cancel();
    SavedSource = oldSource;
    SavedSymbols = oldSymbols;
    CodeStream = oldCode;
    throw;
  }
}

namespace {

// Made on first use, so a listener can be registered during start-up whatever the order in which
// other statics are set up.
std::map<int, std::function<void()>>& savedListeners() {
  static std::map<int, std::function<void()>> listeners;
  return listeners;
}

}  // namespace

// Keeps one listener for each kind: a second call for the same kind replaces the first.
void SetWEditorSavedListener(int kind, std::function<void()> listener) { savedListeners()[kind] = std::move(listener); }

// Writes who saved and when, posts the row, then tells the list that shows the program. Both
// halves of a save end here, and the data set must already be in edit state.
void TWEditorCDSFrame::stampAndPost() {
  TAccCltApp& a = wedApp();
  if (!stampRead_) {
    stampTime_ = a.GetServerNow();
    stampRead_ = true;
  }
  const TWPrgInf& p = *ProgramInfo;
  const int user = a.GetUserNum();
  // A new row gets the inserter and creation time, an old one the modifier and its time; never
  // both in one post.
  if (isNewRow_) {
    DynCDS->FieldByName(p.InserterColumn)->SetAsInteger(user);
    DynCDS->FieldByName(p.CreatedColumn)->SetAsDateTime(stampTime_);
  } else {
    DynCDS->FieldByName(p.ModifierColumn)->SetAsInteger(user);
    DynCDS->FieldByName(p.ModifiedColumn)->SetAsDateTime(stampTime_);
  }
  DynCDS->Post();
  // Runs only after the post has gone through, so a list is not refreshed for a save that failed.
  switch (p.Kind) {
    case 0:
    case 1: TWSysPrgsCDSFrame::MarkForRefresh(); break;
    case 2: TWProcessDefCDSFrame::MarkForRefresh(); break;
    case 5: TWOtherPrgsCDSFrame::MarkForRefresh(); break;
    default:
      // A kind without a listener gets an empty function from the map, which must not be called.
      if (const auto& listener = savedListeners()[p.Kind])
        listener();
      break;
  }
}

// Compiles SavedSource, not the memo, so changed text must have gone through storeSource first.
// Success fills SavedSymbols and CodeStream but leaves the row to storeCompiled. False means that
// the error is on show in the panel, with the caret at its place.
bool TWEditorCDSFrame::compile() {
  const TWPrgInf& p = *ProgramInfo;
  TWCltCPUEnv env;
  TWCltFieldMngrs& m = WCltFieldMngrs();
  // The definitions take the address of env, so env is declared before the compiler and outlives
  // it.
  const TWCompileDefs defs{&m.Fix, &m.WR, &m.Main, &m.Trans, &env};
  TWCompiler compiler(SavedSource, p.Month, p.Kind, defs);
  try {
    compiler.Compile();
  } catch (const EWCompileError& e) {
    // Such an error leaves Save as an exception; no code is stored for the source.
    if (e.ErrNo >= kWedFirstError && e.ErrNo <= kWedLastError)
      throw;
    pnl_Error->SetCaption(e.message());
    pnl_Error->SetVisible(true);
    SetCaret(e.Line - 1, e.Column - 1);
    return false;
  }
  QString symbols;
  compiler.Symbols().SaveToXMLText(symbols);
  SavedSymbols = symbols;
  CodeStream = compiler.Code();
  ShowMessageDlg(wed(SWEditorCompiled), mtInformation, MsgBtn(mbOK));
  return true;
}

void TWEditorCDSFrame::storeCompiled() {
  // With neither code nor symbols to add, a second post would change only the stamp.
  if (CodeStream.isEmpty() && SavedSymbols.isEmpty())
    return;
  const TWPrgInf& p = *ProgramInfo;
  try {
    // The second post of a save. The row was posted without code before, so only what the compiler
    // gave is added.
    DynCDS->Edit();
    if (!CodeStream.isEmpty())
      DynCDS->FieldByName(p.CodeColumn)->SetAsBytes(CodeStream);
    if (!SavedSymbols.isEmpty())
      DynCDS->FieldByName(p.SymbolsColumn)->SetAsString(SavedSymbols);
    stampAndPost();
  } catch (...) {
    DynCDS->Cancel();
    // The row keeps the source without code: so does the editor.
    CodeStream.clear();
    SavedSymbols.clear();
    throw;
  }
}

// Asks about unsaved text first and then about a compile error still on show. Answering yes to the
// first saves, and if that compilation fails, the second question follows at once. A read-only
// editor closes without questions.
bool TWEditorCDSFrame::CanClose() {
  if (!btn_ApplyUpdates->Enabled())
    return true;
  if (SourceText() != SavedSource)
    switch (ShowMessageDlg(wed(SWEditorUnsaved), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel))) {
      case mrYes: Save(); break;
      case mrCancel: return false;
      default: break;
    }
  if (pnl_Error->Visible())
    return ShowMessageDlg(wed(SWEditorHasError), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
  return true;
}

// ---- aids ----

void TWEditorCDSFrame::btn_ViewClick(TObject*) {
  // Shows the program as last saved with the symbols belonging to it; text typed since then is not
  // included.
  TWSymbolsCDSFrame::ShowText(ProgramInfo->GetDescription(), SavedSource, SavedSymbols);
}

void TWEditorCDSFrame::btn_DetectTokenClick(TObject*) {
  // An empty line has no word to look up.
  if (mem_Src->textCursor().block().text().isEmpty())
    return;
  DetectTokenDlg->DetectAndShow(WordAtCaret(), ProgramInfo->Month);
}

void TWEditorCDSFrame::mi_FldSelClick(TObject*) {
  if (mem_Src->ReadOnly())
    return;
  // Made on first use and kept, so that the picker's parameters last from one call to the next.
  if (!FieldSelMngr)
    FieldSelMngr = std::make_unique<TEdtFieldSelMngr>(ProgramInfo->Kind, mem_Src);
  QString text;
  if (FieldSelMngr->Run(text))
    insertText(text);
}

void TWEditorCDSFrame::mi_TCSelClick(TObject*) {
  if (mem_Src->ReadOnly())
    return;
  QList<int> nums;
  if (!TWTCSelDlg::SelectConstants(ProgramInfo->Month, nums))
    return;
  QStringList terms;
  // The chosen numbers become a sum: 3 and 12 give "TC3 + TC12".
  for (int n : nums)
    terms << QStringLiteral("TC%1").arg(n);
  insertText(terms.join(QStringLiteral(" + ")));
}

void TWEditorCDSFrame::mi_EnumSelClick(TObject*) {
  if (mem_Src->ReadOnly())
    return;
  // Picks in two steps, first the group and then a value within it. The group's key leads to the
  // second dialog, and only the value's code goes into the source. Leaving either dialog inserts
  // nothing.
  int groupCode = 0, groupKey = 0;
  if (!TWEnumGroupsCDSFrame::SelectGroup(groupCode, groupKey))
    return;
  int code = -1, key = 0;
  if (TWEnumSelDlg::SelectEnum(groupKey, code, key))
    insertText(QString::number(code));
}

void TWEditorCDSFrame::mi_TRKindSelClick(TObject*) {
  if (mem_Src->ReadOnly())
    return;
  int key = 0, code = 0;
  // The program text takes the kind's code; its key is not used.
  if (TWTransKindsCDSFrame::SelectKind(key, code))
    insertText(QString::number(code));
}

void TWEditorCDSFrame::btn_PrgOperationsClick(TObject*) {
  if (mem_Src->ReadOnly())
    return;
  QString text;
  if (TWPrgOperationListDlg::SelectOperation(text))
    insertText(text);
}

// ---- search and replace ----

bool TWEditorCDSFrame::FindText(TWEditorSearchInf& inf, bool continuing) {
  // Find again steps over the previous match; a replace step searches from
  // the caret, where the last replacement left it.
  return findStep(inf, continuing, continuing && &inf != &WEditorReplaceInf());
}

// Looks for the next match and selects it; false leaves the selection as it was. Starting at the
// top applies only to the first step of a search without a selection, since otherwise each step
// would find the first match again.
bool TWEditorCDSFrame::findStep(TWEditorSearchInf& inf, bool continuing, bool skipSelection) {
  const qsizetype start = inf.FromBeginning && !continuing && !inf.SelectedOnly ? 0 : SelStart();
  const QString text = SourceText();
  // A text longer than what is left can't match: with a limit of 10 and a start at 8, three
  // characters are too many.
  if (text.isEmpty() || inf.SearchText.isEmpty() || inf.SearchText.size() > SearchLimit - start)
    return false;
  // The previous match is still selected, so adding its length steps over it: a match of 3
  // characters at 4 makes the search go on from 7.
  const qsizetype from = start + (skipSelection ? SelLength() : 0);
  const qsizetype at = WEditorSearchBuf(text, inf, from, SearchLimit);
  if (at < 0)
    return false;
  SelectRange(at, inf.SearchText.size());
  return true;
}

void TWEditorCDSFrame::mi_FindClick(TObject*) {
  TWEditorSearchInf& inf = WEditorFindInf();
  // The limit is the whole text at first. It is narrowed to the end of the selection only after
  // the dialog, when it is known that the search stays within it.
  SearchLimit = SourceText().size();
  inf.SelectedOnly = SelLength() > 0;
  if (!TWEditorSearchDlg::Execute(inf))
    return;
  if (inf.SelectedOnly)
    SearchLimit = SelStart() + SelLength();
  if (!FindText(inf, false))
    throw Exception(wed(SWEditorNotFound).replace(QStringLiteral("%s"), inf.SearchText));
}

// Goes on with the last search text; before a first search it does nothing. Finding no more is
// reported by an exception that carries the message.
void TWEditorCDSFrame::mi_FindNextClick(TObject*) {
  TWEditorSearchInf& inf = WEditorFindInf();
  if (inf.SearchText.isEmpty())
    return;
  if (!FindText(inf, true))
    throw Exception(wed(SWEditorNoMore).replace(QStringLiteral("%s"), inf.SearchText));
}

// Handles one match. True means that a match was replaced or declined, so the loop may go on;
// false means that none was found or the user cancelled, and the cancelled flag tells the two
// apart.
bool TWEditorCDSFrame::replaceStep(TWEditorSearchInf& inf, bool continuing, int& count, bool& declined,
                                   bool& cancelled) {
  if (!FindText(inf, continuing))
    return false;
  if (inf.Confirm)
    switch (
        ShowMessageDlg(wed(SWEditorReplaceConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel))) {
      case mrCancel: cancelled = true; return false;
      case mrNo:
        // Puts the caret behind the declined match, or the next step would find the same one
        // again.
        SelectRange(SelStart() + inf.SearchText.size(), 0);
        declined = true;
        return true;
      default: break;
    }
  QTextCursor c = mem_Src->textCursor();
  c.removeSelectedText();
  c.insertText(inf.ReplaceText);
  // The caret now stands behind the new text, so it is not searched again: replacing "a" by "aa"
  // comes to an end.
  mem_Src->setTextCursor(c);
  ++count;
  // The selection grows or shrinks with each replacement, and its end has to move along: replacing
  // 2 characters by 5 takes a limit of 40 to 43.
  if (inf.SelectedOnly)
    SearchLimit += inf.ReplaceText.size() - inf.SearchText.size();
  return true;
}

void TWEditorCDSFrame::mi_ReplaceClick(TObject*) {
  if (mem_Src->ReadOnly())
    return;
  TWEditorSearchInf& inf = WEditorReplaceInf();
  SearchLimit = SourceText().size();
  inf.SelectedOnly = SelLength() > 0;
  if (!TWEditorReplaceDlg::Execute(inf))
    return;
  if (inf.SelectedOnly)
    SearchLimit = SelStart() + SelLength();
  int count = 0;
  bool declined = false, cancelled = false, continuing = false, found = false;
  // Runs once for a single replacement, or until no match is left when all are to be replaced.
  do {
    found = replaceStep(inf, continuing, count, declined, cancelled);
    // Cancelling ends without a report; replacements already made stay in the memo.
    if (cancelled)
      return;
    // From the second step on the search starts at the caret, even if the first began at the top.
    continuing = true;
    // Without a selection the limit is simply the new length of the text.
    if (!inf.SelectedOnly)
      SearchLimit = SourceText().size();
  } while (found && inf.ReplaceAll);
  // A declined match was still found, so this message is only for a text that didn't occur at all.
  if (count == 0 && !declined)
    throw Exception(wed(SWEditorNotFound).replace(QStringLiteral("%s"), inf.SearchText));
  ShowMessageDlg(wed(SWEditorReplaced).replace(QStringLiteral("%d"), QString::number(count)), mtInformation,
                 MsgBtn(mbOK));
}

// ---- the print ----

TPrnTemplate* TWEditorCDSFrame::CreatePrnTemplate() {
  // The template gets the description as its own copy, since its handler has no access to the
  // editor's ProgramInfo.
  return Create<TWEditorPrnTmpl>(nullptr, ProgramInfo->GetDescription());
}

// Binds the print's data set to the same program and columns as the editor's own.
void TWEditorCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (tmpl && tmpl->DynCDS)
    ProgramInfo->BindEditorDefinition(tmpl->DynCDS.get());
}

TZpdPrintDlg* TWEditorCDSFrame::CreatePrnDlg() {
  auto* dlg = Create<TZpdPrintDlg>(nullptr);
  // Hides the tab of the setup page but makes the page itself the active one, so that the dialog
  // opens on it.
  if (dlg->ts_PrintSetup) {
    dlg->ts_PrintSetup->SetTabVisible(false);
    if (dlg->PageCtrl)
      dlg->PageCtrl->SetActivePage(dlg->ts_PrintSetup);
  }
  dlg->SetText(wed(SWEditorPrintCaption));
  return dlg;
}

namespace {

int wedPrintForm() {
  TAccCltApp& a = wedApp();
  // Without settings the form number is 0.
  return a.Settings ? a.Settings->GetMDDefNum(WEditorFormKind) : 0;
}

TDataDef* wedPrintDataDef() {
  // Asked while the arguments of the template's base constructor are worked out, so without the
  // right to print no template comes into being.
  wedApp().RequireRight(WEditorPrintFacility);
  return WPrgsDD().dd_WEditor;
}

}  // namespace

TWEditorPrnTmpl::TWEditorPrnTmpl(TComponent* owner, const QString& description)
    : TSimpleTemplate(owner, true, WEditorFormKind, wedPrintForm(), wedApp().SingleMDCDS(), wedApp().SingleZpdCDS(),
                      static_cast<IAppServer*>(wedApp().DCOMConn()), wedPrintDataDef()),
      Description(description) {
  // The print has its own data set, so the calculated description has to be filled here as well as
  // in the editor.
  DynCDS->OnCalcFields = [this](TDataSet* ds) {
    if (TField* f = ds->FindField(QStringLiteral("we_Desc")))
      f->SetAsString(Description);
  };
}

// This form takes no description and sets no handler; a null definition falls back on the
// editor's.
TWEditorPrnTmpl::TWEditorPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef ? dataDef : WPrgsDD().dd_WEditor) {}

// ---- the openers ----

void RegisterWEditorOpeners() {
  // Other screens open programs through these two functions instead of calling this class, so this
  // must run before they need an editor. The second one always opens its program as a dialog.
  SetWPrgEditorOpener([](int kind, int key, bool modal) {
    if (modal)
      TWEditorCDSFrame::ShowEditorModal(kind, key);
    else
      TWEditorCDSFrame::ShowEditor(kind, key, false);
  });
  SetWOtherPrgEditor([](int key) { TWEditorCDSFrame::ShowEditorModal(wpkOther, key); });
}
