/*
 * Lists, edits, copies and picks payroll export methods and their lines, with one set of screens
 * for four kinds: main data or events, to a dBase or a text file. The kind decides the data
 * definitions, the form text and the column prefix, from which the code builds its column names.
 * Show and Select open the list, which filters by kind in ApplyParams and opens a method's lines
 * by its key. The lines window first loads the pick lists from the stored method, then checks a
 * line before it is posted. Without full use of payroll both windows only read.
 */
#include "payroll/exchange/ui/WExpDefsCDSFrame.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/ExpDefRequests.h"
#include "fileio/ExpDefRoutines.h"
#include "fileio/WExpVar.h"
#include "fileio/ui/ExpDefClient.h"
#include "fileio/ui/ExpDefScreens.h"
#include "fileio/ui/WExpVarsDefDlg.h"
#include "fileio/ui/WExportDD_DM.h"
#include "payroll/definitions/ui/WTransKindsCDSFrame.h"
#include "payroll/exchange/ui/WExpDefsPrn.h"
#include "payroll/language/WSymbols.h"
#include "payroll/programs/ui/WSymbolsCDSFrame.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/DirMarks.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FrameworkForms.h"
#include "ui/framework/ParentForm.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <mutex>

// Q_INIT_RESOURCE declares an external function, so it must be expanded outside any namespace;
// that is why this wrapper stands before the unnamed one.
static void initWExchangeFormResources() { Q_INIT_RESOURCE(wexchangeforms); }

// Components and handlers are registered under the names the form text refers to, so a rename has
// to be made in both places. Handlers assigned in DoCreate, such as btn_EditByDlgClick, need no
// entry here.
VIVUR_DEFINE_CLASS(TWExpDefsCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWExpDefsCDSFrame>& b) {
  using F = TWExpDefsCDSFrame;
  b.MemberField("dbg_Defs", &F::dbg_Defs);
  b.MemberField("btn_Select", &F::btn_Select);
  b.MemberField("btn_WExpVars", &F::btn_WExpVars);
  b.MemberField("btn_WExpLines", &F::btn_WExpLines);
  b.MemberField("btn_Copy", &F::btn_Copy);
  b.Method("btn_SelectClick", &F::btn_SelectClick);
  b.Method("btn_WExpVarsClick", &F::btn_WExpVarsClick);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("btn_WExpLinesClick", &F::btn_WExpLinesClick);
  b.Method("btn_CopyClick", &F::btn_CopyClick);
})

VIVUR_DEFINE_CLASS(TWExpDefDlgFrame, TMstDlgFrame, nullptr, [](TClassBuilder<TWExpDefDlgFrame>&) {})

VIVUR_DEFINE_CLASS(TWExpLinesCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TWExpLinesCDSFrame>& b) {
  using F = TWExpLinesCDSFrame;
  b.MemberField("pnl_Header", &F::pnl_Header);
  b.MemberField("dbg_Lines", &F::dbg_Lines);
  b.MemberField("btn_DetMoveUp", &F::btn_DetMoveUp);
  b.MemberField("btn_DetMoveDown", &F::btn_DetMoveDown);
  b.Method("btn_DetMoveUpClick", &F::btn_DetMoveUpClick);
  b.Method("btn_DetMoveDownClick", &F::btn_DetMoveDownClick);
})

VIVUR_DEFINE_CLASS(TWExpLineDlgFrame, TDetDlgFrame, nullptr, [](TClassBuilder<TWExpLineDlgFrame>&) {})

namespace {

// Gives a reference, so callers need no null check; without an application object it throws
// instead.
TAccCltApp& wexpApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// A screen's form for a kind: the dBase or text family's text, the event
// kinds' data set definitions and event columns, or the main ones without
// the event kind's columns.
QString wexpFormText(const char* className, int kind) {
  static std::once_flag once;
  std::call_once(once, initWExchangeFormResources);
  const QString family = WExpIsDBF(kind) ? QStringLiteral("DBF") : QStringLiteral("Txt");
  QString text =
      DfmResourceText(QStringLiteral(":/wexchangeforms/%1.%2.dfm").arg(QString::fromLatin1(className), family));
  // Only the data set names differ for events: WExportDD_DM.dsd_SingleWDBFExpDefs becomes
  // WExportDD_DM.dsd_SingleWTRDBFExpDefs, and without "Single" the first group is empty. The
  // controls and columns of the event kind stay, hence the early return.
  if (WExpIsTrans(kind)) {
    static const QRegularExpression dsd(QStringLiteral("WExportDD_DM\\.dsd_(Single)?W(DBF|Txt)"));
    text.replace(dsd, QStringLiteral("WExportDD_DM.dsd_\\1WTR\\2"));
    text.replace(QStringLiteral("ContentMainFieldNumName"), QStringLiteral("ContentTRFieldNumName"));
    return text;
  }
  // The event kind's controls (named after it) and grid columns (an item
  // naming one of its fields) are dropped; none is a grid's last column.
  const QStringList lines = text.split(QLatin1Char('\n'));
  // The lines are copied one by one until an opener starts a block; the block is then held back in
  // "block" until its end shows whether it is kept. An item has to be read whole, as the field
  // name that condemns it comes on a later line, while an object is known from its header.
  QStringList out, block;
  QString blockEnd;
  bool drop = false;
  static const QRegularExpression opener(QStringLiteral("^(\\s*)(item|object \\w*TRKind\\w*: \\w+)\\s*$"));
  for (const QString& line : lines) {
    if (blockEnd.isEmpty()) {
      const QRegularExpressionMatch m = opener.match(line);
      if (!m.hasMatch()) {
        out << line;
        continue;
      }
      blockEnd = m.captured(1) + QStringLiteral("end");
      block = {line};
      drop = line.contains(QLatin1String("TRKind"));
      continue;
    }
    block << line;
    drop = drop || line.contains(QLatin1String("TRKind"));
    // The end is recognised by the opener's own indentation: a block opened at six blanks closes
    // at six blanks and "end", while a nested "end" stands deeper and does not match. The last
    // item of a collection closes with "end>", which also matches; dropping that one would lose
    // the closing bracket, so the event column must never be last.
    if (line.startsWith(blockEnd)) {
      if (!drop)
        out << block;
      blockEnd.clear();
    }
  }
  return out.join(QLatin1Char('\n'));
}

bool payrollFullUse() { return wexpApp().IsSWFullUse(PayrollSWKind); }

// Any answer but Yes, closing the window included, ends in Abort, whose exception stops the
// insert, delete or copy that asked.
void confirmOrAbort(const QString& question) {
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// Takes the kind as an argument because it runs in the constructor's initializer list, before the
// Kind member is set. A wrong kind already throws here, in WExpDefs.
std::unique_ptr<TReportParams> listParams(int kind) {
  const TWExpDefs d = WExpDefs(kind);
  return std::make_unique<TReportParams>(d.List, WExpDefsFormKind(kind), 3, false, nullptr);
}

// As listParams, but on the definition of a single method, with the lines as its detail data set.
std::unique_ptr<TReportParams> linesParams(int kind) {
  const TWExpDefs d = WExpDefs(kind);
  return std::make_unique<TReportParams>(d.Single, WExpLinesFormKind(kind), 3, false, d.LinesDSD);
}

// Pairs values with names up to the shorter of the two lists. A null definition or a field it
// lacks is passed over without an error.
void fillPickList(TDataSetDef* def, const QString& field, const QVariantList& values, const QStringList& names) {
  TDDField* f = def ? def->FindField(field) : nullptr;
  if (!f)
    return;
  // The lists are filled again at each refresh and for other methods, so both are emptied first;
  // otherwise old choices would pile up before the new ones.
  f->PickList()->Clear();
  f->ValueList()->Clear();
  for (int i = 0; i < values.size() && i < names.size(); ++i)
    f->AddPickItem(values[i].toInt(), names[i]);
}

}  // namespace

// The captions stand in the order of the kind values 0 to 3, so a new kind has to be added at the
// matching place. Outside that range the result is empty, where WExpDefs throws.
QString WExpKindCaption(int kind) {
  static const char* const captions[] = {"اطلاعات اصلی به فایل DBF", "اطلاعات اصلی به فایل Text", "رخدادها به فایل DBF",
                                         "رخدادها به فایل Text"};
  return kind >= 0 && kind < 4 ? u8(captions[kind]) : QString();
}

// The braces fill TWExpDefs by position, so the order of the eight entries must follow the order
// of its fields, and be the same in all four cases.
TWExpDefs WExpDefs(int kind) {
  TWExportDD_DM& m = WExportDD();
  switch (kind) {
    case wekMainDBF:
      return {m.dd_WDBFExpDefs,        m.dd_SingleWDBFExpDefs, m.dd_PrnWDBFExpDefs,  m.dsd_WDBFExpDefs,
              m.dsd_SingleWDBFExpDefs, m.dsd_WDBFExpLines,     m.dsd_PrnWDBFExpDefs, m.dsd_PrnWDBFExpLines};
    case wekMainTxt:
      return {m.dd_WTxtExpDefs,        m.dd_SingleWTxtExpDefs, m.dd_PrnWTxtExpDefs,  m.dsd_WTxtExpDefs,
              m.dsd_SingleWTxtExpDefs, m.dsd_WTxtExpLines,     m.dsd_PrnWTxtExpDefs, m.dsd_PrnWTxtExpLines};
    case wekTransDBF:
      return {m.dd_WTRDBFExpDefs,        m.dd_SingleWTRDBFExpDefs, m.dd_PrnWTRDBFExpDefs,  m.dsd_WTRDBFExpDefs,
              m.dsd_SingleWTRDBFExpDefs, m.dsd_WTRDBFExpLines,     m.dsd_PrnWTRDBFExpDefs, m.dsd_PrnWTRDBFExpLines};
    case wekTransTxt:
      return {m.dd_WTRTxtExpDefs,        m.dd_SingleWTRTxtExpDefs, m.dd_PrnWTRTxtExpDefs,  m.dsd_WTRTxtExpDefs,
              m.dsd_SingleWTRTxtExpDefs, m.dsd_WTRTxtExpLines,     m.dsd_PrnWTRTxtExpDefs, m.dsd_PrnWTRTxtExpLines};
  }
  throw Exception(QStringLiteral("Sys Error: Invalid export kind %1 (TWExpDefsCDSFrame).").arg(kind));
}

// Works from the method as stored in the database, not from a row on screen, so unsaved changes
// have no effect on the choices. A key that is no longer stored throws.
void FillWExpLinePickLists(TDataSetDef* lines, int kind, int expDefKey) {
  TAccCltApp& app = wexpApp();
  const bool dbf = WExpIsDBF(kind);
  app.OpenReqSQL(dbf ? QStringLiteral("ded_PrgKey, ded_Vars, ded_FileName, ded_CodePage from _WDBFExpDefs "
                                      "where ded_Key = ?")
                     : QStringLiteral("ted_PrgKey, ted_Vars from _WTxtExpDefs where ted_Key = ?"),
                 {expDefKey});
  TOrvaCDS* ds = app.ReqCDS();
  if (ds->RecordCount() == 0)
    throw Exception(QString::fromUtf8(SExpDefNotFound));
  const QString head = dbf ? QStringLiteral("ded") : QStringLiteral("ted");
  const QString line = dbf ? QStringLiteral("del") : QStringLiteral("tel");
  TField* prg = ds->FieldByName(head + QStringLiteral("_PrgKey"));
  // Everything needed from this row is copied out now, because the query for the program below
  // goes through the same request data set and replaces it. A null program counts as 0 and skips
  // that query.
  const int prgKey = prg->IsNull() ? 0 : prg->AsInteger();
  const QString varsText = ds->FieldByName(head + QStringLiteral("_Vars"))->AsString();
  QString fileName;
  int codePage = 1;
  if (dbf) {
    fileName = ds->FieldByName(QStringLiteral("ded_FileName"))->AsString();
    codePage = ds->FieldByName(QStringLiteral("ded_CodePage"))->AsInteger();
  }
  QVariantList values;
  QStringList names;
  // The program's variables, by number, with their descriptions.
  if (prgKey > 0) {
    app.OpenReqSQL(QStringLiteral("op_Symbols from _WOtherPrgs where op_Key = ?"), {prgKey});
    // A program that is not found leaves the lists empty. They are still handed to fillPickList,
    // which then clears the choices of an earlier method.
    if (app.ReqCDS()->RecordCount() > 0) {
      TWSymbols symbols;
      symbols.LoadFromXMLText(app.ReqCDS()->FieldByName(QStringLiteral("op_Symbols"))->AsString());
      for (int i = 0; i < symbols.Count(); ++i)
        if (const TWSymbol* s = symbols.Items(i); s->Tag == wstVar) {
          values << s->Num;
          names << (s->Desc.isEmpty() ? s->GetTokenText() : s->GetTokenText() + QStringLiteral(" - ") + s->Desc);
        }
    }
  }
  fillPickList(lines, line + QStringLiteral("_ContentProgVar"), values, names);
  if (dbf) {
    DBFColumnPickList(fileName, codePage, values, names);
    fillPickList(lines, QStringLiteral("del_DstFieldNum"), values, names);
  }
  // A stored text that does not read as variables offers none.
  TWExpVarCompPtr vars;
  // Only a read error is taken this way; any other exception goes on to the caller.
  try {
    vars = ReadExpVarsText(varsText);
  } catch (const EReadError&) {
    vars = ReadExpVarsText(QString());
  }
  ExpVarPickList(*vars->ExpVars(), values, names);
  fillPickList(lines, line + QStringLiteral("_ContentExpVar"), values, names);
}

// ---- the list of methods ----

TWExpDefsCDSFrame::TWExpDefsCDSFrame(int kind, int transKindKey, bool selectMode)
    : TReportCDSFrame(listParams(kind)), Kind(kind), TransKindKey(transKindKey), selectMode_(selectMode) {
  // The defaults of a new row are set by this handler, which picks up the event kind that
  // DynCDSBeforeInsert has left in newTransKind_.
  DynCDS->AfterInsert = [this](TDataSet* ds) { DynCDSAfterInsert(ds); };
}

// Kind chooses the text, so it must be set before the form is loaded; the text is added after
// those of the base class.
QStringList TWExpDefsCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << wexpFormText("TWExpDefsCDSFrame", Kind);
}

void TWExpDefsCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(WExpKindCaption(Kind));
  FloatAsDialog();
}

// The column prefix of the method table, shared by main and event methods of one file type. The
// lines have a prefix of their own, from TWExpLinesCDSFrame::Line.
QString TWExpDefsCDSFrame::Head() const { return WExpIsDBF(Kind) ? QStringLiteral("ded") : QStringLiteral("ted"); }

// Main and event methods lie in the same table and are told apart by the event kind column. For
// events to dBase with TransKindKey 7 the filter is "ded_TransKindKey = 7", with 0 it is
// "ded_TransKindKey is not null"; the main kinds ask for "is null".
void TWExpDefsCDSFrame::ApplyParams() {
  const QString head = Head();
  DynCDS->SetOrderByStr(head + QStringLiteral("_Code"));
  const QString transKind = head + QStringLiteral("_TransKindKey");
  if (!WExpIsTrans(Kind))
    DynCDS->SetWhereStr(transKind + QStringLiteral(" is null"));
  else if (TransKindKey > 0)
    DynCDS->SetWhereStr(FormatV(QStringLiteral("%s = %d"), transKind, TransKindKey));
  else
    DynCDS->SetWhereStr(transKind + QStringLiteral(" is not null"));
  // The code reads these columns by name whether or not the form shows them, so they are marked as
  // used. FindField comes first because not every definition has each of them: the text methods,
  // for one, have no code page.
  if (TDataSetDef* def = DynCDS->GetDataSetDef(nullptr))
    for (const char* name : {"_Key", "_Code", "_Name", "_PrgKey", "_Vars", "_FileName", "_CodePage", "_IsTotal"})
      if (def->FindField(head + QString::fromLatin1(name)))
        def->UseFieldByName(head + QString::fromLatin1(name), true);
}

void TWExpDefsCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  // A frame made for design stops here, without rights, handlers or the dialog.
  if (DesignInstance)
    return;
  // Full use of payroll decides both the read-only state and the changing buttons. Viewing the
  // symbols, opening the lines and selecting stay possible without it.
  const bool fullUse = payrollFullUse();
  DynCDS->ReadOnly = !fullUse;
  for (TToolButton* b : {btn_GridEdit, btn_Insert, btn_Delete, btn_WExpVars, btn_Copy})
    b->SetEnabled(fullUse);
  // The event methods are edited in their dialog only.
  btn_GridEdit->SetVisible(!WExpIsTrans(Kind));
  btn_GridEdit->SetDown(fullUse && !selectMode_ && !WExpIsTrans(Kind));
  btn_Select->SetVisible(selectMode_);
  if (pnl_Top)
    pnl_Top->SetVisible(!selectMode_);
  btn_EditByDlg->OnClick = [this](TObject* s) { btn_EditByDlgClick(s); };
  // The dialog is built on this list and its data set. A double click opens it, except in the
  // picker, where it chooses the row.
  DlgFrame = Create<TWExpDefDlgFrame>(this);
  dbg_Defs->OnDblClick = [this](TObject* s) {
    if (selectMode_)
      btn_SelectClick(s);
    else
      btn_EditByDlgClick(s);
  };
}

// Gives 0 for a closed or empty list; callers throughout treat a key of 0 or less as no method.
int TWExpDefsCDSFrame::CurrentKey() const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  return DynCDS->GetFieldInt(Head() + QStringLiteral("_Key"));
}

// Settles the event kind before the row exists, so that a cancelled choice leaves nothing to undo.
// A list bound to one kind takes that kind without asking.
void TWExpDefsCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeInsert(DataSet);
  wexpApp().RequireRight(FacNewWExpDef);
  // Cleared first, so that the kind chosen for an earlier insert cannot reach this one.
  newTransKind_ = 0;
  if (!WExpIsTrans(Kind))
    return;
  if (TransKindKey > 0) {
    newTransKind_ = TransKindKey;
    return;
  }
  int key = 0, code = 0;
  if (!TWTransKindsCDSFrame::SelectKind(key, code) || key <= 0)
    Abort();
  newTransKind_ = key;
}

void TWExpDefsCDSFrame::DynCDSBeforeEdit(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeEdit(DataSet);
  wexpApp().RequireRight(FacEditWExpDef);
}

void TWExpDefsCDSFrame::DynCDSBeforeDelete(TDataSet* DataSet) {
  TReportCDSFrame::DynCDSBeforeDelete(DataSet);
  wexpApp().RequireRight(FacDeleteWExpDef);
  confirmOrAbort(u8(SConfirmWExpDefDelete));
}

// Gives the new row the next free code, the event kind settled before the insert, and a total flag
// that is off. That flag is a boolean in the dBase table and an integer in the text table, hence
// the two setters.
void TWExpDefsCDSFrame::DynCDSAfterInsert(TDataSet*) {
  const QString head = Head();
  DynCDS->FieldByName(head + QStringLiteral("_Code"))
      ->SetAsInteger(DynCDS->GetNextFieldNum(head + QStringLiteral("_Code")));
  if (WExpIsTrans(Kind) && newTransKind_ > 0)
    DynCDS->FieldByName(head + QStringLiteral("_TransKindKey"))->SetAsInteger(newTransKind_);
  if (WExpIsDBF(Kind))
    DynCDS->FieldByName(QStringLiteral("ded_IsTotal"))->SetAsBoolean(false);
  else
    DynCDS->FieldByName(QStringLiteral("ted_IsTotal"))->SetAsInteger(0);
  // The defaults are not the user's changes: with the flag cleared, a new row left untouched does
  // not count as modified.
  DynCDS->ClearModified();
}

// The variables, lines and copy commands go through this key, since they need a method the
// database knows; 0 or less makes them do nothing.
int TWExpDefsCDSFrame::postedKey() { return PostedExpDefKey(*DynCDS, Head() + QStringLiteral("_Key")); }

void TWExpDefsCDSFrame::btn_SelectClick(TObject*) {
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    SetModalResult(mrOk);
}

void TWExpDefsCDSFrame::btn_EditByDlgClick(TObject*) {
  if (DynCDS->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TWExpDefsCDSFrame::btn_WExpVarsClick(TObject*) {
  // The button's state is tested first, so without full use postedKey is not even called.
  if (btn_WExpVars->Enabled() && postedKey() > 0)
    EditExpDefVars(*DynCDS, Head() + QStringLiteral("_Vars"));
}

// A method without a program has no symbols to show, so nothing opens.
void TWExpDefsCDSFrame::btn_ViewClick(TObject*) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  const int prgKey = DynCDS->GetFieldInt(Head() + QStringLiteral("_PrgKey"));
  if (prgKey > 0)
    TWSymbolsCDSFrame::ShowSymbols(5, prgKey);
}

// The picker passes selectMode_ on as newWindow, which makes the lines open modally over it.
void TWExpDefsCDSFrame::btn_WExpLinesClick(TObject*) {
  const int key = postedKey();
  if (key <= 0)
    return;
  // The target fields offered for a line come from the columns of the dBase file, so the file has
  // to exist before the lines open; a directory of that name does not pass. Text methods have no
  // such file.
  if (WExpIsDBF(Kind)) {
    const QString file = DynCDS->GetFieldStr(QStringLiteral("ded_FileName"));
    if (file.trimmed().isEmpty() || !QFileInfo(file).isFile())
      throw Exception(u8(SWExpDBFNotFound));
  }
  TWExpLinesCDSFrame::Show(Kind, key, selectMode_);
}

// Checks and the question come before CopyWExpDef, so nothing is written when the user lacks the
// right or declines. The copy is made outside this data set, so the list is read again before the
// cursor moves to the code returned.
void TWExpDefsCDSFrame::btn_CopyClick(TObject*) {
  const int key = postedKey();
  if (key <= 0 || !btn_Copy->Enabled())
    return;
  wexpApp().RequireRight(FacNewWExpDef);
  const QString head = Head();
  confirmOrAbort(FormatV(u8(SConfirmWExpDefCopy), DynCDS->GetFieldInt(head + QStringLiteral("_Code")),
                         DynCDS->GetFieldStr(head + QStringLiteral("_Name"))));
  const int code = CopyWExpDef(key, WExpIsDBF(Kind));
  RefreshData(false);
  // The copy stands in its family: for an event list of all kinds, the
  // code with the copied method's kind.
  DynCDS->Locate(head + QStringLiteral("_Code"), code);
}

// Setting the key to 0 marks it as handled; keys not taken by the shared list handling go on to
// the base class.
void TWExpDefsCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (ExpDefsListKey(*this, key, shift, selectMode_, btn_GridEdit->Visible() && btn_GridEdit->Down(), btn_Select)) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// In select mode the frame is freed by the guard in Select, so closing may only hide it.
void TWExpDefsCDSFrame::GetCloseAction(TCloseAction& action) {
  // The caller of the picker reads the chosen row after the window closed.
  action = selectMode_ ? caHide : caFree;
}

// Passes 0 for the code, where the lines window passes that of its own method.
TPrnTemplate* TWExpDefsCDSFrame::CreatePrnTemplate() { return CreateWExpDefsPrnTmpl(Kind, 0); }

TZpdPrintDlg* TWExpDefsCDSFrame::CreatePrnDlg() { return CreateWExpDefsPrnDlg(Kind); }

// The right is asked before anything is created. Until the list is running nobody else frees it,
// so an exception frees it here and is passed on.
TWExpDefsCDSFrame* TWExpDefsCDSFrame::Show(int kind, int expDefKey) {
  wexpApp().RequireRight(FacViewWExpDefs);
  auto* list = Create<TWExpDefsCDSFrame>(kind, 0, false);
  try {
    list->RunReport(false, true);
    if (expDefKey > 0)
      list->DynCDS->Locate(list->Head() + QStringLiteral("_Key"), expDefKey);
  } catch (...) {
    list->Free();
    throw;
  }
  return list;
}

// On entry code is where the cursor should start; on success code and key hold the chosen method.
// On refusal, cancel or an empty list the result is false and both keep their values. The guard
// frees the list only after they have been read.
bool TWExpDefsCDSFrame::Select(int kind, int transKindKey, int& code, int& key) {
  wexpApp().RequireRight(FacViewWExpDefs);
  auto* list = Create<TWExpDefsCDSFrame>(kind, transKindKey, true);
  struct Free {
    TWExpDefsCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  if (!list->PrepareReport(false))
    return false;
  const QString head = list->Head();
  list->DynCDS->Locate(head + QStringLiteral("_Code"), code);
  if (list->ShowModalFrame() != mrOk || list->DynCDS->IsEmpty())
    return false;
  key = list->CurrentKey();
  code = list->DynCDS->GetFieldInt(head + QStringLiteral("_Code"));
  return true;
}

// The base class is built before the Kind member, so its arguments read the kind from the list.
// Sharing the list's data source makes the dialog edit the row the list stands on.
TWExpDefDlgFrame::TWExpDefDlgFrame(TWExpDefsCDSFrame* list)
    : TMstDlgFrame(list, list->ZfdCDS, wexpApp().GetSettings()->GetFormDefNum(WExpDefDlgFormKind(list->Kind)), nullptr,
                   nullptr, 3),
      Kind(list->Kind) {}

// The dialog cannot be built without a list, so one is made for it when it is created from its
// registration and not from an open window.
TWExpDefDlgFrame* TWExpDefDlgFrame::CreateForDefinitions(int kind) {
  return OnOwnList<TWExpDefDlgFrame>(new TWExpDefsCDSFrame(kind, 0, false));
}

QStringList TWExpDefDlgFrame::DfmResources() const {
  return TMstDlgFrame::DfmResources() << wexpFormText("TWExpDefDlgFrame", Kind);
}

void TWExpDefDlgFrame::DoCreate() {
  TMstDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  const bool fullUse = payrollFullUse();
  btn_Insert->SetEnabled(fullUse);
  btn_Delete->SetEnabled(fullUse);
}

// ---- the lines of a method ----

TWExpLinesCDSFrame::TWExpLinesCDSFrame(int kind, int expDefKey)
    : TReportCDSFrame(linesParams(kind)), Kind(kind), ExpDefKey(expDefKey) {}

QStringList TWExpLinesCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << wexpFormText("TWExpLinesCDSFrame", Kind);
}

void TWExpLinesCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  // The method's code is not known yet; Show adds it after the row has been read.
  SetCaption(u8("سطرهاي روش صدور ") + WExpKindCaption(Kind));
}

QString TWExpLinesCDSFrame::Line() const { return WExpIsDBF(Kind) ? QStringLiteral("del") : QStringLiteral("tel"); }

TOrvaCDS* TWExpLinesCDSFrame::LinesCDS() { return GetDetCDS(); }

// The filter leaves the one method with the key given; its lines follow as the detail.
void TWExpLinesCDSFrame::ApplyParams() {
  const QString head = WExpIsDBF(Kind) ? QStringLiteral("ded") : QStringLiteral("ted");
  DynCDS->SetWhereStr(FormatV(QStringLiteral("%s = %d"), head + QStringLiteral("_Key"), ExpDefKey));
  // Every column of a line, the shown names of its fields too: the line's
  // dialog and the field ellipsis work on whichever the form shows.
  if (DetDSD)
    for (int i = 0; i < DetDSD->Fields()->Count(); ++i)
      DetDSD->UseFieldByName(DetDSD->Fields()->GetItem(i)->FieldName, true);
}

// Prefers the detail definition of this window and falls back on the shared one of the kind.
void TWExpLinesCDSFrame::ReadExpDef() {
  FillWExpLinePickLists(DetDSD ? DetDSD : WExpDefs(Kind).LinesDSD, Kind, ExpDefKey);
}

// The pick lists are loaded only after the base class has succeeded. A missing lines data set is
// not a failure: the report still counts as prepared, just without line handlers.
bool TWExpLinesCDSFrame::PrepareReport(bool askParams) {
  if (!TReportCDSFrame::PrepareReport(askParams))
    return false;
  ReadExpDef();
  TOrvaCDS* lines = LinesCDS();
  if (!lines)
    return true;
  PrepareExpLinesCDS(lines, payrollFullUse(), Line() + QStringLiteral("_Order"),
                     {FacNewWExpLine, FacEditWExpLine, FacDeleteWExpLine}, u8(SConfirmWExpLineDelete));
  lines->BeforePost = [this](TDataSet* ds) { LinesBeforePost(ds); };
  lines->AfterInsert = [this](TDataSet* ds) { LinesAfterInsert(ds); };
  return true;
}

// The pick lists are read again first, since the method's program, variables or file may have
// changed meanwhile. If the method is gone, ReadExpDef throws and the refresh does not start.
void TWExpLinesCDSFrame::RefreshData(bool closeOnFail) {
  ReadExpDef();
  TReportCDSFrame::RefreshData(closeOnFail);
}

void TWExpLinesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  EnableExpLinesButtons(*this, payrollFullUse(), btn_DetMoveUp, btn_DetMoveDown);
  btn_DetEditByDlg->OnClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
  DlgFrame = Create<TWExpLineDlgFrame>(this);
  dbg_Lines->OnDblClick = [this](TObject* s) { btn_DetEditByDlgClick(s); };
}

// A new line starts with content type 0 and its flags off: three for dBase, six for text, whose
// table has three more. ClearModified then keeps these defaults from counting as a change.
void TWExpLinesCDSFrame::LinesAfterInsert(TDataSet* ds) {
  const QString l = Line();
  ds->FieldByName(l + QStringLiteral("_ContentType"))->SetAsInteger(0);
  QStringList flags{QStringLiteral("_Invert"), QStringLiteral("_LatinDigits"), QStringLiteral("_Enum_UnitCode")};
  if (!WExpIsDBF(Kind))
    flags << QStringLiteral("_RightAlign") << QStringLiteral("_DstFieldIsNum") << QStringLiteral("_IsTotal");
  for (const QString& f : flags)
    ds->FieldByName(l + f)->SetAsBoolean(false);
  if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
    o->ClearModified();
}

// Keeps a line consistent with its content type: the column that type uses must be filled, and the
// others are emptied. With type 20 in a main kind the range 19 to 21 requires
// _ContentMainFieldKey; with type 0 no range matches, so each content column is cleared.
void TWExpLinesCDSFrame::LinesBeforePost(TDataSet* ds) {
  const QString l = Line();
  const int content = ds->FieldByName(l + QStringLiteral("_ContentType"))->AsInteger();
  const QString caption =
      WExpContentCaption(content).isEmpty() ? QStringLiteral("Unknown Type") : WExpContentCaption(content);
  // Throwing here stops the post. The message names the column the user sees, as the stored key
  // column has no meaning on screen.
  auto required = [&](TField* shown) {
    throw Exception(FormatV(u8(SWExpLineRequired), caption, shown->DisplayLabel()));
  };
  // Each content column: the value it keeps, the column a missing value is
  // named by, and the contents that use it.
  struct TColumn {
    const char *Value, *Shown;
    int First, Last;
  };
  const bool trans = WExpIsTrans(Kind);
  const TColumn columns[] = {
      {"_ContentFixFieldKey", "_ContentFixFieldNumName", 17, 17},
      {"_ContentWRFieldKey", "_ContentWRFieldNumName", 18, 18},
      {"_ContentProgVar", "_ContentProgVar", 23, 23},
      {"_ContentExpVar", "_ContentExpVar", 24, 24},
      trans ? TColumn{"_ContentTRFieldKey", "_ContentTRFieldNumName", 22, 22}
            : TColumn{"_ContentMainFieldKey", "_ContentMainFieldNumName", 19, 21},
  };
  for (const TColumn& c : columns) {
    TField* value = ds->FieldByName(l + QString::fromLatin1(c.Value));
    if (content >= c.First && content <= c.Last) {
      if (value->IsNull() || value->AsString().isEmpty())
        required(ds->FieldByName(l + QString::fromLatin1(c.Shown)));
    } else if (!value->IsNull()) {
      // Changing a line from type 17 to 23 would otherwise leave the old _ContentFixFieldKey
      // stored beside the new variable.
      value->Clear();
    }
  }
  // "None" of a pick list is no choice.
  QStringList noneRefused{QStringLiteral("_ContentProgVar"), QStringLiteral("_ContentExpVar")};
  // The value -1 is neither null nor empty, so it passes the loop above and is refused here. This
  // has to come second: under type 17 a -1 left in _ContentProgVar has just been cleared and
  // raises no error.
  if (WExpIsDBF(Kind))
    noneRefused << QStringLiteral("_DstFieldNum");
  for (const QString& name : noneRefused) {
    TField* f = ds->FieldByName(l + name);
    if (!f->IsNull() && f->AsInteger() == -1)
      required(f);
  }
  // A line writes into a field of the file: without one it cannot be kept.
  if (WExpIsDBF(Kind) && ds->FieldByName(QStringLiteral("del_DstFieldNum"))->IsNull())
    required(ds->FieldByName(QStringLiteral("del_DstFieldNum")));
}

void TWExpLinesCDSFrame::MoveLine(bool up) {
  // The up button stands for both directions, since the two are enabled together under the same
  // right.
  if (btn_DetMoveUp->Enabled())
    MoveExpDefLine(LinesCDS(), Line() + QStringLiteral("_Key"), Line() + QStringLiteral("_Order"), up);
}

void TWExpLinesCDSFrame::btn_DetEditByDlgClick(TObject*) {
  TOrvaCDS* lines = LinesCDS();
  if (lines && lines->Active() && DlgFrame)
    DlgFrame->ShowModalFrame();
}

void TWExpLinesCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (ExpLinesKey(*this, LinesCDS(), key, shift, btn_DetMoveUp, btn_DetMoveDown)) {
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

// Passes the code of the method shown, so that the print starts from this one.
TPrnTemplate* TWExpLinesCDSFrame::CreatePrnTemplate() {
  const QString head = WExpIsDBF(Kind) ? QStringLiteral("ded") : QStringLiteral("ted");
  return CreateWExpDefsPrnTmpl(Kind, DynCDS->GetFieldInt(head + QStringLiteral("_Code")));
}

TZpdPrintDlg* TWExpLinesCDSFrame::CreatePrnDlg() { return CreateWExpDefsPrnDlg(Kind); }

// Opens the lines of one method. Without newWindow an open window for the same method is brought
// forward instead of making a second one.
TWExpLinesCDSFrame* TWExpLinesCDSFrame::Show(int kind, int expDefKey, bool newWindow) {
  wexpApp().RequireRight(FacViewWExpLines);
  TParentForm* main = TReportParams::MainWindow;
  if (!newWindow && main) {
    std::vector<TChildFrame*> open;
    // The search goes by class alone, so it also finds windows of other kinds and methods. Both
    // numbers must match, as dBase and text methods lie in separate tables and can have equal
    // keys.
    main->FindFrames(open, &TWExpLinesCDSFrame::StaticClassInfo(), QVariant());
    for (TChildFrame* f : open)
      if (auto* lines = dynamic_cast<TWExpLinesCDSFrame*>(f);
          lines && lines->Kind == kind && lines->ExpDefKey == expDefKey) {
        main->ShowFrame(lines);
        return lines;
      }
  }
  auto* lines = Create<TWExpLinesCDSFrame>(kind, expDefKey);
  try {
    // A new window is asked for from the picker, which is modal itself.
    if (newWindow) {
      struct Free {
        TWExpLinesCDSFrame* f;
        ~Free() { f->Free(); }
      } free{lines};
      if (lines->PrepareReport(false)) {
        // The code is known only after the row has been read. The right-to-left mark keeps the
        // bracketed number in its place after the Persian caption.
        lines->SetCaption(
            FormatV(QStringLiteral("%s (%d)"), lines->Caption() + RLMChar,
                    lines->DynCDS->GetFieldInt(QString::fromLatin1(WExpIsDBF(kind) ? "ded_Code" : "ted_Code"))));
        lines->ShowModalFrame();
      }
      // The modal window is already closed at this point, so there is no frame to give back.
      return nullptr;
    }
    lines->RunReport(false, true);
    lines->SetCaption(
        FormatV(QStringLiteral("%s (%d)"), lines->Caption() + RLMChar,
                lines->DynCDS->GetFieldInt(QString::fromLatin1(WExpIsDBF(kind) ? "ded_Code" : "ted_Code"))));
  } catch (...) {
    lines->Free();
    throw;
  }
  return lines;
}

TWExpLineDlgFrame::TWExpLineDlgFrame(TWExpLinesCDSFrame* lines, bool ownsLines)
    : TDetDlgFrame(lines, lines->ZfdCDS, wexpApp().GetSettings()->GetFormDefNum(WExpLineDlgFormKind(lines->Kind)),
                   nullptr, nullptr, 3),
      Kind(lines->Kind),
      ownedLines_(ownsLines ? lines : nullptr) {}

// Lines made by CreateForDefinitions belong to the dialog; those of an open window are left to
// that window.
TWExpLineDlgFrame::~TWExpLineDlgFrame() {
  if (ownedLines_)
    ownedLines_->Free();
}

TWExpLineDlgFrame* TWExpLineDlgFrame::CreateForDefinitions(int kind) {
  auto* lines = new TWExpLinesCDSFrame(kind, 0);
  try {
    return new TWExpLineDlgFrame(lines, true);
  } catch (...) {
    // When the constructor throws, the dialog's destructor does not run, so the lines have to be
    // freed here.
    lines->Free();
    throw;
  }
}

QStringList TWExpLineDlgFrame::DfmResources() const {
  return TDetDlgFrame::DfmResources() << wexpFormText("TWExpLineDlgFrame", Kind);
}

void TWExpLineDlgFrame::DoCreate() {
  // The dialog's controls show the list's current line.
  if (!DesignInstance)
    if (TDynamicCDS* cds = GetFrameCDS())
      cds->RegisterFrame(this);
  TDetDlgFrame::DoCreate();
  if (DesignInstance)
    return;
  // Full use is asked again for the dialog's own buttons, which are separate from those of the
  // lines window.
  const bool fullUse = payrollFullUse();
  btn_DetInsert->SetEnabled(fullUse);
  btn_DetDelete->SetEnabled(fullUse);
}
