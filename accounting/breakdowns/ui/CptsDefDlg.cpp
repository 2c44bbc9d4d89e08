/*
 * Builds and runs the modal screens that edit concept names and the account code patterns assigned
 * to them. A menu command reaches a list dialog's Execute; the shared run checks the right,
 * creates the dialog, has LoadList copy one list of the application's definition into working_,
 * and shows it. The frame edits that copy in place, row by row, through an item dialog that writes
 * back on OK. Closing with OK goes through FormCloseQuery to StoreList, which saves before the
 * application's lists change. Exchange files read into or write out the working copy alone, so an
 * import still needs OK to be stored.
 */
#include "accounting/breakdowns/ui/CptsDefDlg.h"

#include "client/TBLCptDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/XMLFileDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdFooter.h"
#include "core/XMLUtils.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/main/MainCommands.h"

#include <QPainter>

#include <mutex>

// TCptListFrame and TCptListDlg pass nullptr where the other classes pass a factory: both have
// pure virtual methods, so no instance of them can be created.
VIVUR_DEFINE_CLASS(TCptDlg, TForm, CreatableFactory<TCptDlg>(), [](TClassBuilder<TCptDlg>& b) {
  b.Method("FormCloseQuery", &TCptDlg::FormCloseQuery);
})
VIVUR_DEFINE_CLASS(TGovCodeCptPatDlg, TForm, CreatableFactory<TGovCodeCptPatDlg>(),
                   [](TClassBuilder<TGovCodeCptPatDlg>& b) {
                     b.Method("FormCloseQuery", &TGovCodeCptPatDlg::FormCloseQuery);
                   })
VIVUR_DEFINE_CLASS(TGovDescCptPatDlg, TGovCodeCptPatDlg, CreatableFactory<TGovDescCptPatDlg>(),
                   [](TClassBuilder<TGovDescCptPatDlg>&) {})
VIVUR_DEFINE_CLASS(TDetCptPatDlg, TForm, CreatableFactory<TDetCptPatDlg>(), [](TClassBuilder<TDetCptPatDlg>& b) {
  b.Method("FormCloseQuery", &TDetCptPatDlg::FormCloseQuery);
})
VIVUR_DEFINE_CLASS(TCptListFrame, TLocalCDSFrame, nullptr, [](TClassBuilder<TCptListFrame>& b) {
  b.Method("btn_OpenClick", &TCptListFrame::btn_OpenClick);
  b.Method("btn_SaveClick", &TCptListFrame::btn_SaveClick);
})
VIVUR_DEFINE_CLASS(TCptsCDSFrame, TCptListFrame, CreatableFactory<TCptsCDSFrame>(), [](TClassBuilder<TCptsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TGovCodeCptPatsCDSFrame, TCptListFrame, CreatableFactory<TGovCodeCptPatsCDSFrame>(),
                   [](TClassBuilder<TGovCodeCptPatsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TGovDescCptPatsCDSFrame, TGovCodeCptPatsCDSFrame, CreatableFactory<TGovDescCptPatsCDSFrame>(),
                   [](TClassBuilder<TGovDescCptPatsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetCptPatsCDSFrame, TCptListFrame, CreatableFactory<TDetCptPatsCDSFrame>(),
                   [](TClassBuilder<TDetCptPatsCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TCptListDlg, TForm, nullptr, [](TClassBuilder<TCptListDlg>& b) {
  b.Method("FormCloseQuery", &TCptListDlg::FormCloseQuery);
})
VIVUR_DEFINE_CLASS(TCptsDefDlg, TCptListDlg, CreatableFactory<TCptsDefDlg>(), [](TClassBuilder<TCptsDefDlg>&) {})
VIVUR_DEFINE_CLASS(TGovCodeCptPatsDlg, TCptListDlg, CreatableFactory<TGovCodeCptPatsDlg>(),
                   [](TClassBuilder<TGovCodeCptPatsDlg>&) {})
VIVUR_DEFINE_CLASS(TGovDescCptPatsDlg, TCptListDlg, CreatableFactory<TGovDescCptPatsDlg>(),
                   [](TClassBuilder<TGovDescCptPatsDlg>&) {})
VIVUR_DEFINE_CLASS(TDetCptPatsDlg, TCptListDlg, CreatableFactory<TDetCptPatsDlg>(),
                   [](TClassBuilder<TDetCptPatsDlg>&) {})

namespace {

// Raises instead of returning null, so the callers below use the reference without a test of their
// own.
TAccCltApp& cddApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the concept screens need the application object"));
  return *a;
}

// Frees a dialog created without an owner on every way out of the scope, including an exception
// raised while it loads or runs.
template <class T>
struct FreeOnExit {
  T* p;
  ~FreeOnExit() { p->Free(); }
};

using OwnedDef = std::unique_ptr<TTBLCptDef, void (*)(TTBLCptDef*)>;
// Created without an owner, so the returned pointer is its sole keeper. The deleter calls Free, as
// for the dialogs, rather than delete.
OwnedDef freshDef() {
  return OwnedDef(Create<TTBLCptDef>(nullptr), [](TTBLCptDef* d) { d->Free(); });
}

// Exchange files are small: a list of names and patterns.
constexpr int64_t kMaxFileSize = 1024 * 1024;
// Handed with kMaxFileSize to setLimits in LoadCptExchangeFile. An exchange file's own content
// sits one level below the root, in _Dfm.
constexpr int kMaxFileDepth = 8;

// Per concept kind: the text of titles and the exchange file's Desc.
struct TKindTexts {
  const char* Title;
  const char* FileDesc;
};
// Indexed by kind - 1, so the rows must stay in the order CptListOfKind gives the kinds:
// government codes, details, government descriptions.
const TKindTexts kKinds[3] = {
    {"شماره طبقهبندي دولتي حساب", "تعريف اسامي خاص شماره طبقهبندي دولتي حسابها"},
    {"تفصيليها", "تعريف اسامي خاص تفصيليها"},
    {"شرح دولتي حساب", "تعريف اسامي خاص شرح دولتي حسابها"}};

// The collection of a list in a definition.
TCollection* listOf(TCptList list, const TTBLCptDef* def) {
  switch (list) {
    case TCptList::GovCodeCpts: return def->GovCodeCpts();
    case TCptList::DetCpts: return def->DetCpts();
    case TCptList::GovDescCpts: return def->GovDescCpts();
    case TCptList::GovCodeCptPats: return def->GovCodeCptPats();
    case TCptList::GovDescCptPats: return def->GovDescCptPats();
    case TCptList::DetCptPats: return def->DetCptPats();
  }
  // Reached just for a value outside the enumerators. AssignCptList dereferences the result at
  // once, so a list added to TCptList needs its case above.
  return nullptr;
}

// The dialogs' frame: a right-to-left dialog, OK and Cancel at its foot.
void dialogFrame(TForm* f, const char* caption, int width, int height, TBitBtn*& ok, TBitBtn*& cancel) {
  SetDialogFrame(f, width, height);
  f->SetCaption(u(caption));
  AddOkCancel(f, width, height, ok, cancel);
}

// Takes the same top as the control beside it and places the text 2 lower, so callers pass one
// coordinate for the whole row.
TLabel* label(TForm* f, const QString& name, const QString& caption, int left, int top, int width) {
  auto* l = PlaceControl<TLabel>(f, f, name, left, top + 2, width, 20);
  l->SetCaption(caption);
  return l;
}

// A left-to-right account-code pattern edit with the account picker on
// its button.
TZfdCodeEdit* patternEdit(TForm* f, int left, int top, int width) {
  auto* e = PlaceControl<TZfdCodeEdit>(f, f, "edt_AccCodePat", left, top, width, 24);
  e->SetAllowPattern(true);
  e->SetBiDiMode(bdLeftToRight);
  if (e->EllipsisBtn()) {
    e->EllipsisBtn()->SetHint(u("انتخاب تفصيلي"));
    // The data module is looked up at the click, not when the edit is built; while there is none,
    // the button does nothing.
    e->EllipsisBtn()->OnClick = [e](TObject*) {
      if (CommonDD_DM)
        CommonDD_DM->acc_CodeEditBtnClick(e);
    };
  }
  return e;
}

// Fills a list with the concepts (text Desc, object Num) and chooses the
// concept of `num`; -1 when none of them carries it.
int fillConcepts(TComboBox* combo, const TTBLCpts* cpts, int num) {
  int found = -1;
  for (int i = 0; cpts && i < cpts->Count(); ++i) {
    const TTBLCpt* c = cpts->GetItem(i);
    // Count is read before the entry is added, so it is the index the entry is about to get,
    // counting entries the caller put in first. With a "none" entry in place and concepts 5, 7 and
    // 9, looking for 7 gives 2. The first of several equal numbers wins.
    if (found < 0 && c->Num == num)
      found = combo->Items()->Count();
    // The object slot carries the concept's number cast to a pointer, not an object. It must not
    // be dereferenced or freed; chosenNum casts it back.
    combo->Items()->AddObject(c->Desc, reinterpret_cast<TObject*>(intptr_t(c->Num)));
  }
  return found;
}

// Gives 0 when nothing is chosen. The "none" entry of the detail dialog has a null object and so
// gives 0 as well.
int chosenNum(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 || i >= combo->Items()->Count() ? 0 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// The grid's text of a pattern's concept number.
QString conceptText(const TTBLCpts* cpts, int num) {
  // 0 or less means no concept was assigned and leaves the cell blank. A positive number that
  // finds no concept, or meets a null list, shows the "deleted" text instead, so the two cases can
  // be told apart in the grid.
  if (num <= 0)
    return QString();
  const TTBLCpt* c = cpts ? cpts->FindByNum(num) : nullptr;
  return c ? c->Desc : u(SCptDeleted);
}

// Runs a refusal check of a dialog closing with OK: a refusal is shown and
// keeps it open.
void refuseClose(TForm* f, const QString& refusal, bool& CanClose) {
  // Callers evaluate CheckText as an argument, so it runs on Cancel too, where its result is
  // dropped here. It must therefore stay free of side effects.
  if (f->ModalResult() != mrOk || refusal.isEmpty())
    return;
  ShowMessageDlg(refusal, mtError, MsgBtn(mbOK));
  CanClose = false;
}

// Shared by the pattern dialogs: Dlg has to offer LoadPat and StorePat for Item. The item is
// written after OK alone, so Cancel leaves it as it was, and the result is returned for the frame
// to act on.
template <class Dlg, class Item>
int executeItem(Item* item) {
  auto* dlg = Create<Dlg>(nullptr);
  FreeOnExit<Dlg> guard{dlg};
  dlg->LoadPat(item);
  const int result = dlg->ShowModal();
  if (result == mrOk)
    dlg->StorePat(item);
  return result;
}

}  // namespace

// Callers treat "no list" differently: TCptsCDSFrame::List falls back to the government-code
// concepts so that it has something to show, while TCptListDlg::editedList passes the empty value
// on and nothing is copied.
std::optional<TCptList> CptListOfKind(int kind) {
  switch (kind) {
    case 1: return TCptList::GovCodeCpts;
    case 2: return TCptList::DetCpts;
    case 3: return TCptList::GovDescCpts;
    default: return std::nullopt;
  }
}

void AssignCptList(TCptList list, TTBLCptDef* to, const TTBLCptDef* from) { listOf(list, to)->Assign(listOf(list, from)); }

QString CptsTitle(int kind) {
  // Keeps the index inside the table for a kind out of range: kind 0 becomes 1 and reads row 0,
  // kind 7 becomes 3 and reads row 2.
  const int k = std::clamp(kind, 1, 3) - 1;
  return u("اسامي خاص %1").arg(u(kKinds[k].Title));
}

// ---- one concept ----

void TCptDlg::AfterConstruction() {
  TForm::AfterConstruction();
  dialogFrame(this, "محاوره تدوين یک اسم خاص", 380, 140, btn_OK, btn_Cancel);
  label(this, QStringLiteral("lbl_Num"), u("شماره"), 290, 12, 80);
  edt_Num = PlaceControl<TZfdNumEdit>(this, this, "edt_Num", 180, 12, 100, 24);
  label(this, QStringLiteral("lbl_Desc"), u("نام "), 290, 46, 80);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, 46, 270, 24);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

QString TCptDlg::CheckText() const {
  // A name made of spaces counts as missing. The trimming serves this test alone; Execute stores
  // the text as typed.
  if (edt_Desc->GetText().trimmed().isEmpty())
    return u(SCptNoName);
  const int num = edt_Num->GetAsInteger();
  if (num <= 0)
    return u(SCptNoNum);
  // The commas around the number make the search match whole numbers. With UsedNums ",1,12," the
  // number 2 is looked up as ",2," and passes, while 12 is found and refused; without them 2 would
  // match inside 12.
  if (UsedNums.contains(QLatin1Char(',') + QString::number(num) + QLatin1Char(',')))
    return u(SCptDupNum);
  return QString();
}

void TCptDlg::FormCloseQuery(TObject*, bool& CanClose) { refuseClose(this, CheckText(), CanClose); }

// usedNums must leave out the number of cpt itself, or OK on an unchanged concept would be refused
// as a duplicate. TCptsCDSFrame::UsedNums builds it that way.
int TCptDlg::Execute(TTBLCpt* cpt, const QString& usedNums) {
  auto* dlg = Create<TCptDlg>(nullptr);
  FreeOnExit<TCptDlg> guard{dlg};
  dlg->UsedNums = usedNums;
  dlg->edt_Num->SetAsInteger(cpt->Num);
  dlg->edt_Desc->SetText(cpt->Desc);
  const int result = dlg->ShowModal();
  if (result == mrOk) {
    cpt->Num = dlg->edt_Num->GetAsInteger();
    cpt->Desc = dlg->edt_Desc->GetText();
  }
  return result;
}

// ---- one government pattern ----

void TGovCodeCptPatDlg::AfterConstruction() {
  TForm::AfterConstruction();
  dialogFrame(this, "محاوره تخصیص الگو به یک اسم خاص", 420, 140, btn_OK, btn_Cancel);
  label(this, QStringLiteral("lbl_AccCodePat"), u("الگوي كد حساب"), 290, 12, 120);
  edt_AccCodePat = patternEdit(this, 80, 12, 200);
  // desc_ is set by the constructor, before this runs, so one layout serves both pattern dialogs
  // and TGovDescCptPatDlg needs no override.
  label(this, QStringLiteral("lbl_Cpts"), u(desc_ ? "اسم خاص شرح دولتی" : "مفهوم شماره طبقهبندی دولتی"), 290, 46, 120);
  cb_Cpts = PlaceControl<TComboBox>(this, this, "cb_Cpts", 10, 46, 270, 24);
  cb_Cpts->SetStyle(csDropDownList);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// The concepts offered come from the application's definition. The working copy of a pattern
// dialog can't supply them: LoadList clears it and fills in the pattern list alone.
void TGovCodeCptPatDlg::LoadPat(const TTBLGovCodeCptPat* pat) {
  edt_AccCodePat->SetCode(pat->Pat);
  const TTBLCptDef* def = cddApp().TBLCptDef();
  cb_Cpts->Items()->Clear();
  const int found = fillConcepts(cb_Cpts, def ? (desc_ ? def->GovDescCpts() : def->GovCodeCpts()) : nullptr,
                                 pat->CptNum);
  // A number that matches no concept opens on the first one. With no concepts at all the index is
  // -1, which CheckText refuses.
  cb_Cpts->SetItemIndex(found >= 0 ? found : cb_Cpts->Items()->Count() > 0 ? 0 : -1);
}

void TGovCodeCptPatDlg::StorePat(TTBLGovCodeCptPat* pat) const {
  // The wildcards as typed, not turned into SQL characters.
  pat->Pat = edt_AccCodePat->GetCleanText();
  pat->CptNum = chosenNum(cb_Cpts);
}

// Tests the same GetCleanText that StorePat writes, so the pattern checked is the pattern stored.
QString TGovCodeCptPatDlg::CheckText() const {
  if (edt_AccCodePat->GetCleanText().isEmpty())
    return u(SCptPatNoPat);
  if (cb_Cpts->ItemIndex() < 0 || cb_Cpts->ItemIndex() >= cb_Cpts->Items()->Count())
    return u(desc_ ? SGovDescCptNotChosen : SGovCodeCptNotChosen);
  return QString();
}

void TGovCodeCptPatDlg::FormCloseQuery(TObject*, bool& CanClose) { refuseClose(this, CheckText(), CanClose); }

int TGovCodeCptPatDlg::Execute(TTBLGovCodeCptPat* pat) { return executeItem<TGovCodeCptPatDlg>(pat); }

// Execute is static, so this one hides the base's instead of overriding it. The template argument
// decides which constructor runs and with it the value of desc_.
int TGovDescCptPatDlg::Execute(TTBLGovCodeCptPat* pat) { return executeItem<TGovDescCptPatDlg>(pat); }

// ---- one detail pattern ----

void TDetCptPatDlg::AfterConstruction() {
  TForm::AfterConstruction();
  dialogFrame(this, "محاوره تخصیص الگوی کد حساب به اسامی خاص تفصيليها", 420, 260, btn_OK, btn_Cancel);
  label(this, QStringLiteral("lbl_AccCodePat"), u("الگوي كد حساب"), 290, 12, 120);
  edt_AccCodePat = patternEdit(this, 80, 12, 200);
  for (int n = 0; n < 5; ++n) {
    // Rows are 32 apart: n = 0 gives 46 and n = 4 gives 174, so the last box, 24 high, ends at 198
    // in a dialog 260 high. Control names, captions and the pattern's slots count from 1, the
    // array from 0.
    const int top = 46 + n * 32;
    label(this, QStringLiteral("lbl_CptNum%1").arg(n + 1), u("تفصیلی%1").arg(n + 1), 290, top, 120);
    cb_CptNum[n] = PlaceControl<TComboBox>(this, this, QStringLiteral("cb_CptNum%1").arg(n + 1), 10, top, 270, 24);
    cb_CptNum[n]->SetStyle(csDropDownList);
  }
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TDetCptPatDlg::LoadPat(const TTBLDetCptPat* pat) {
  edt_AccCodePat->SetCode(pat->Pat);
  const TTBLCptDef* def = cddApp().TBLCptDef();
  for (int n = 0; n < 5; ++n) {
    TComboBox* c = cb_CptNum[n];
    c->Items()->Clear();
    // Must go in before the concepts: entry 0 then means "none", and the concepts start at 1.
    c->Items()->AddObject(u(SCptNone), nullptr);
    const int found = fillConcepts(c, def ? def->DetCpts() : nullptr, pat->GetCptNum(n + 1));
    // With concepts 5 and 7, a slot holding 7 finds entry 2. The test on the number keeps an
    // unassigned slot at "none" even if a concept carried number 0. A number without a concept
    // also shows "none", and OK then stores 0 for that slot.
    c->SetItemIndex(pat->GetCptNum(n + 1) > 0 && found > 0 ? found : 0);
  }
}

void TDetCptPatDlg::StorePat(TTBLDetCptPat* pat) const {
  pat->Pat = edt_AccCodePat->GetCleanText();
  // Each slot is written, so choosing "none" clears an earlier assignment with 0.
  for (int n = 0; n < 5; ++n)
    pat->SetCptNum(n + 1, chosenNum(cb_CptNum[n]));
}

QString TDetCptPatDlg::CheckText() const {
  // The pattern is the one required entry; the five concepts may all be left at "none", unlike the
  // government pattern, which needs its concept.
  return edt_AccCodePat->GetCleanText().isEmpty() ? u(SCptPatNoPat) : QString();
}

void TDetCptPatDlg::FormCloseQuery(TObject*, bool& CanClose) { refuseClose(this, CheckText(), CanClose); }

int TDetCptPatDlg::Execute(TTBLDetCptPat* pat) { return executeItem<TDetCptPatDlg>(pat); }

// ---- the list frames ----

void TCptListFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  // The list lives in the definition and travels through exchange files, so New and Save As are
  // hidden, and Open and Save are bound below to those files.
  for (TToolButton* b : {btn_New, btn_SaveAs})
    b->SetVisible(false);
  for (TToolButton* b : {btn_Sep2, btn_Open, btn_Save})
    b->SetVisible(true);
  btn_Open->OnClick = [this](TObject* s) { btn_OpenClick(s); };
  btn_Save->OnClick = [this](TObject* s) { btn_SaveClick(s); };
  if (IsConceptList())
    return;
  // A code pattern reads left to right at the right of its cell.
  dbg_ExprVars->SetDefaultDrawing(false);
  // With default drawing off, this handler has to paint the cells of the other columns too, which
  // it does by passing them to DefaultDrawColumnCell.
  dbg_ExprVars->OnDrawColumnCell = [this](TObject*, const QRect& rect, int col, TColumn* column, TGridDrawState state) {
    TDBGrid* grid = dbg_ExprVars;
    if (!column || column->FieldName() != QLatin1String("Pat") || !grid->Canvas()) {
      grid->DefaultDrawColumnCell(rect, col, column, state);
      return;
    }
    QPainter& canvas = *grid->Canvas();
    // The background comes first: nothing else paints it for this column, and filling after the
    // text would cover it.
    canvas.fillRect(rect, canvas.brush());
    // The value is taken from the dataset's current record, so this relies on the grid making the
    // drawn row current while it paints.
    const QString pat = LocalCDS()->FieldByName(QStringLiteral("Pat"))->AsString();
    DrawGridCellText(canvas, rect, 2, false, taRightJustify, QString(QChar(0x200F)) + QChar(0x1F) + pat, 2);
  };
}

void TCptListFrame::SetList(TCollection* list) {
  lbl_Local->SetCaption(Title());
  LoadCollection(list);
}

void TCptListFrame::SaveToFile(const QString& fileName) {
  // A fresh definition holds this list alone, so the text written carries none of the other five.
  // Collection is the list as edited, including changes not yet stored.
  auto def = freshDef();
  listOf(List(), def.get())->Assign(Collection);
  SaveCptExchangeFile(cddApp(), def.get(), FileDesc(), ClassAttr(), ClassValue(), fileName);
}

void TCptListFrame::LoadFromFile(const QString& fileName) {
  const QString wrongClass = Format(u(IsConceptList() ? SCptFileNotCpts : SCptFileNotPats), {Title()});
  // The file is checked before the question is asked, so a wrong file is refused without the user
  // having to agree to the replacement first.
  const QString dfm = LoadCptExchangeFile(fileName, cddApp().AppId, ClassAttr(), ClassValue(), wrongClass);
  const char* question =
      IsConceptList()
          ? "فراخواني تعريف اسامي خاص از فايل XML\r\rتوجه: تعريف همه اسامي خاص با محتويات فايل XML جايگزين خواهند "
            "شد.\r\rآيا تاييد ميکنيد؟"
          : "فراخواني تخصيص الگوها از فايل XML\r\rتوجه: تمام الگوها با محتويات فايل XML جايگزين خواهند شد.\r\rآيا "
            "تاييد ميکنيد؟";
  if (ShowMessageDlg(u(question), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // The text is read into a separate definition, so a file that fails halfway raises with the
  // edited list still as it was.
  auto def = freshDef();
  if (!dfm.isEmpty()) {
    try {
      ReadTBLCptDefText(dfm, def.get());
    } catch (const Exception&) {
      throw Exception(u(SCptFileBad));
    }
  }
  // Takes just the frame's own list from what was read. An empty text leaves the fresh definition
  // empty, so this empties the list; the next call brings the grid into line.
  Collection->Assign(listOf(List(), def.get()));
  LoadCollection(Collection);
}

void TCptListFrame::btn_OpenClick(TObject*) {
  QString fileName;
  if (ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Open))
    LoadFromFile(fileName);
}

void TCptListFrame::btn_SaveClick(TObject*) {
  QString fileName;
  if (ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Save))
    SaveToFile(fileName);
}

void TCptsCDSFrame::AfterConstruction() {
  TCptListFrame::AfterConstruction();
  // ItemToRecord fills these fields by name and the columns below show them by name, so a renamed
  // field has to change in all three places.
  SetLocalFields({{QStringLiteral("Num"), TFieldType::ftInteger, 0}, {QStringLiteral("Desc"), TFieldType::ftWideString, 50}});
  AddListColumns({{"Num", "شماره", 60}, {"Desc", "نام", 300}});
  btn_Copy->SetVisible(false);
  const std::pair<TToolButton*, const char*> hints[] = {
      {btn_Add, "افزودن اسم خاص در انتها"},
      {btn_Insert, "افزودن اسم خاص در محل مكاننما"},
      {btn_Edit, "ويرايش اسم خاص"},
      {btn_Delete, "حذف اسم خاص تحت مکاننما"},
      {btn_MoveUp, "انتقال اسم خاص به بالا"},
      {btn_MoveDown, "انتقال اسم خاص به پايين"},
      {btn_Open, "فراخوانی تعریف اسامي خاص از یک فایل XML"},
      {btn_Save, "ذخیره تعریف اسامي خاص در یک فایل XML"}};
  for (const auto& [b, hint] : hints)
    b->SetHint(u(hint));
}

void TCptsCDSFrame::SetCpts(TTBLCpts* cpts, int kind) {
  // Kind goes first: SetList reads Title(), which depends on it.
  Kind = kind;
  SetList(cpts);
}

TCptList TCptsCDSFrame::List() const { return CptListOfKind(Kind).value_or(TCptList::GovCodeCpts); }

QString TCptsCDSFrame::FileDesc() const { return u(kKinds[std::clamp(Kind, 1, 3) - 1].FileDesc); }

void TCptsCDSFrame::ItemToRecord(TCollectionItem* item) {
  auto* c = static_cast<TTBLCpt*>(item);
  LocalCDS()->FieldByName(QStringLiteral("Num"))->SetAsInteger(c->Num);
  LocalCDS()->FieldByName(QStringLiteral("Desc"))->SetAsString(c->Desc);
}

QString TCptsCDSFrame::UsedNums(const TCollectionItem* edited, int& largest) const {
  QString used = QStringLiteral(",");
  largest = 0;
  // The edited item still counts towards the largest number; it is left out of the used ones
  // below. With 1, 4 and 12 and 4 being edited, the result is ",1,12," and 12. An empty or null
  // list gives "," and 0.
  for (int i = 0; Collection && i < Collection->Count(); ++i) {
    const auto* c = static_cast<const TTBLCpt*>(Collection->Items(i));
    largest = std::max(largest, c->Num);
    // Compares the items, not their numbers, so another concept with the same number as the edited
    // one is still listed and reported as a duplicate.
    if (c != edited)
      used += QString::number(c->Num) + QLatin1Char(',');
  }
  return used;
}

int TCptsCDSFrame::EditItem(TCollectionItem* item, int, int) {
  auto* c = static_cast<TTBLCpt*>(item);
  // Both results come from one pass, before a new concept gets its number. In a list with 3 and 8
  // the new one is offered 9, not the unused 4; in an empty list it is offered 1.
  int largest = 0;
  const QString used = UsedNums(item, largest);
  // A concept just added or inserted is offered the next number.
  if (c->Num == 0)
    c->Num = largest + 1;
  return TCptDlg::Execute(c, used);
}

void TGovCodeCptPatsCDSFrame::AfterConstruction() {
  TCptListFrame::AfterConstruction();
  // CptNum is a text field here: ItemToRecord writes the concept's name to it, not the number.
  SetLocalFields({{QStringLiteral("Pat"), TFieldType::ftWideString, 50}, {QStringLiteral("CptNum"), TFieldType::ftWideString, 50}});
  AddListColumns({{"Pat", "الگوي کد حساب", 140},
                  {"CptNum", desc_ ? "اسم خاص شرح دولتی" : "مفهوم (اسم خاص) شماره طبقهیندی دولتی", 220}});
  const std::pair<TToolButton*, const char*> hints[] = {
      {btn_Add, "افزودن سطر جديد"},
      {btn_Insert, "افزودن الگو در محل مكاننما"},
      {btn_Edit, "ويرايش سطر"},
      {btn_Delete, "حذف سطر تحت مکاننما"},
      {btn_Copy, "كپي الگوي تحت مكاننما"},
      {btn_MoveUp, "انتقال الگو به بالا"},
      {btn_MoveDown, "انتقال الگو به پايين"},
      {btn_Open, "فراخوانی تخصيص الگو از یک فایل XML"},
      {btn_Save, "ذخیره تخصيص الگو در یک فایل XML"}};
  for (const auto& [b, hint] : hints)
    b->SetHint(u(hint));
}

QString TGovCodeCptPatsCDSFrame::Title() const {
  return u(desc_ ? "تخصیص الگوی کد حساب به اسامی خاص شرح دولتی" : "تخصیص الگوی کد حساب به اسامی خاص شماره طبقهبندی");
}

QString TGovCodeCptPatsCDSFrame::FileDesc() const {
  return u(desc_ ? "تخصيص الگوي کد حساب به اسامي خاص شرح دولتي" : "تخصيص الگوي کد حساب به اسامي خاص شماره طبقهبندي");
}

// The name goes into the record for display. The number stays in the item, which is what EditItem
// hands to the dialog, so a cell showing "deleted" doesn't alter the stored assignment.
void TGovCodeCptPatsCDSFrame::ItemToRecord(TCollectionItem* item) {
  auto* p = static_cast<TTBLGovCodeCptPat*>(item);
  const TTBLCptDef* def = cddApp().TBLCptDef();
  LocalCDS()->FieldByName(QStringLiteral("Pat"))->SetAsString(p->Pat);
  LocalCDS()
      ->FieldByName(QStringLiteral("CptNum"))
      ->SetAsString(conceptText(def ? (desc_ ? def->GovDescCpts() : def->GovCodeCpts()) : nullptr, p->CptNum));
}

int TGovCodeCptPatsCDSFrame::EditItem(TCollectionItem* item, int, int) {
  auto* p = static_cast<TTBLGovCodeCptPat*>(item);
  // The class has to be picked here by desc_, because Execute is static and can't be chosen
  // through inheritance.
  return desc_ ? TGovDescCptPatDlg::Execute(p) : TGovCodeCptPatDlg::Execute(p);
}

void TDetCptPatsCDSFrame::AfterConstruction() {
  TCptListFrame::AfterConstruction();
  // The loop makes CptNum1 to CptNum5, the names spelled out in the columns below and built again
  // in ItemToRecord.
  std::vector<TFieldDef> fields{{QStringLiteral("Pat"), TFieldType::ftWideString, 50}};
  for (int n = 1; n <= 5; ++n)
    fields.push_back({QStringLiteral("CptNum%1").arg(n), TFieldType::ftWideString, 50});
  SetLocalFields(fields);
  AddListColumns({{"Pat", "الگوي کد حساب", 120},
                  {"CptNum1", "تفصیلی1", 80},
                  {"CptNum2", "تفصیلی2", 80},
                  {"CptNum3", "تفصیلی3", 80},
                  {"CptNum4", "تفصیلی4", 80},
                  {"CptNum5", "تفصیلی5", 80}});
  const std::pair<TToolButton*, const char*> hints[] = {
      {btn_Add, "افزودن سطر جدید"},
      {btn_Insert, "افزودن الگو در محل مكاننما"},
      {btn_Edit, "ويرايش سطر"},
      {btn_Delete, "حذف سطر تحت مکاننما"},
      {btn_Copy, "كپي الگوي تحت مكاننما"},
      {btn_MoveUp, "انتقال الگو به بالا"},
      {btn_MoveDown, "انتقال الگو به پايين"},
      {btn_Open, "فراخوانی تخصيص الگو از یک فایل XML"},
      {btn_Save, "ذخیره تخصيص الگوها در یک فایل XML"}};
  for (const auto& [b, hint] : hints)
    b->SetHint(u(hint));
}

QString TDetCptPatsCDSFrame::Title() const { return u("تخصیص الگوی کد حساب به اسامی خاص تفصيليها"); }

QString TDetCptPatsCDSFrame::FileDesc() const { return u("تخصيص الگوي کد حساب به اسامي خاص تفصيليها"); }

void TDetCptPatsCDSFrame::ItemToRecord(TCollectionItem* item) {
  auto* p = static_cast<TTBLDetCptPat*>(item);
  const TTBLCptDef* def = cddApp().TBLCptDef();
  LocalCDS()->FieldByName(QStringLiteral("Pat"))->SetAsString(p->Pat);
  // GetCptNum counts its slots from 1, like the field names. An unassigned slot gives 0 and so an
  // empty cell.
  for (int n = 1; n <= 5; ++n)
    LocalCDS()
        ->FieldByName(QStringLiteral("CptNum%1").arg(n))
        ->SetAsString(conceptText(def ? def->DetCpts() : nullptr, p->GetCptNum(n)));
}

int TDetCptPatsCDSFrame::EditItem(TCollectionItem* item, int, int) {
  return TDetCptPatDlg::Execute(static_cast<TTBLDetCptPat*>(item));
}

// ---- the list dialogs ----

TCptListDlg::TCptListDlg(TComponent* owner) : TForm(owner) { working_ = Create<TTBLCptDef>(this); }

// Nothing to free by hand: working_ was created with the dialog as owner, and the owner frees it.
TCptListDlg::~TCptListDlg() = default;

void TCptListDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 620, 400);
  AddOkCancel(this, 620, 400, btn_OK, btn_Cancel);
  SetCaption(u(DialogCaption()));
  // A virtual call that has to wait until construction is over: in the constructor the derived
  // override wouldn't be reached, and kind_ of TCptsDefDlg wouldn't be set yet.
  ListFrame = CreateListFrame();
  ListFrame->SetName(QStringLiteral("ListFrame"));
  ListFrame->SetParent(this);
  ListFrame->SetBounds(6, 6, 608, 340);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// LoadList and StoreList both go through this, so the list copied in is the list copied out. The
// concept frame is asked for its Kind because its List() would answer an unknown kind with the
// government-code list, and storing would then overwrite that list.
std::optional<TCptList> TCptListDlg::editedList() const {
  // A concept kind outside 1 to 3 names no list: nothing is copied either
  // way.
  if (auto* cpts = dynamic_cast<const TCptsCDSFrame*>(ListFrame))
    return CptListOfKind(cpts->Kind);
  return ListFrame->List();
}

void TCptListDlg::LoadList() {
  TAccCltApp& a = cddApp();
  // The reload has to come before the copy, or the user would edit lists older than the stored
  // ones. If it raises, run lets the exception through and the dialog isn't shown.
  a.ReloadTBLCptDef();
  a.RebuildTBLCptFields();
  working_->Clear();
  if (const auto list = editedList())
    AssignCptList(*list, working_, a.TBLCptDef());
  // The frame gets the working copy's own collection, so its edits are already in working_ when
  // StoreList reads it. For an unknown kind this is the cleared government-code list.
  ListFrame->SetList(listOf(ListFrame->List(), working_));
}

void TCptListDlg::StoreList() {
  TAccCltApp& a = cddApp();
  TTBLCptDef* current = a.TBLCptDef();
  auto edited = freshDef();
  // Starts from the whole current definition because Save writes a definition, not a single list;
  // just the edited list is then replaced. If Save raises, this copy is dropped with its changes
  // and working_ keeps them.
  edited->Assign(current);
  if (const auto list = editedList())
    AssignCptList(*list, edited.get(), working_);
  // The save comes first: a refused one leaves the lists in use as they
  // were.
  edited->Save(a);
  // Assigns into the existing object instead of swapping it, so the application keeps the same
  // definition. The report fields are derived from it and are rebuilt afterwards.
  current->Assign(edited.get());
  a.RebuildTBLCptFields();
}

void TCptListDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Both ways of closing ask for confirmation, and any answer but Yes keeps the dialog open.
  // Storing happens inside this query, before the dialog closes, so a result of mrOk from run also
  // means the save went through.
  const bool ok = ModalResult() == mrOk;
  if (ShowMessageDlg(u(ok ? SConfirmStoreCpts : SConfirmCancelCpts), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) !=
      mrYes) {
    CanClose = false;
    return;
  }
  if (!ok)
    return;
  // EAbort is itself an Exception, so its handler must stand first: it keeps the dialog open
  // silently, while other errors are also shown. In both cases the edits remain for another try.
  try {
    StoreList();
  } catch (const EAbort&) {
    CanClose = false;
  } catch (const Exception& e) {
    CanClose = false;
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
  }
}

// The body stands here although the header declares the template, which works because the Execute
// methods below use it. A call from another source file would have no body to instantiate.
template <class Dlg, class... Args>
bool TCptListDlg::run(Args... args) {
  // Asked before the dialog is built and before LoadList reloads the application's definitions.
  cddApp().RequireRight(CptsDefFacility);
  auto* dlg = Create<Dlg>(nullptr, args...);
  FreeOnExit<Dlg> guard{dlg};
  dlg->LoadList();
  return dlg->ShowModal() == mrOk;
}

TCptListFrame* TCptsDefDlg::CreateListFrame() {
  auto* frame = Create<TCptsCDSFrame>(this);
  // Set before LoadList runs, since the frame's title, list and exchange-file class follow from
  // Kind.
  frame->Kind = kind_;
  return frame;
}

// The cast holds because CreateListFrame above makes this class. Before AfterConstruction has run,
// the result is null.
TCptsCDSFrame* TCptsDefDlg::CptsCDSFrame() const { return static_cast<TCptsCDSFrame*>(ListFrame); }

bool TCptsDefDlg::Execute(int kind) { return run<TCptsDefDlg>(kind); }

TCptListFrame* TGovCodeCptPatsDlg::CreateListFrame() { return Create<TGovCodeCptPatsCDSFrame>(this); }

bool TGovCodeCptPatsDlg::Execute() { return run<TGovCodeCptPatsDlg>(); }

TCptListFrame* TGovDescCptPatsDlg::CreateListFrame() { return Create<TGovDescCptPatsCDSFrame>(this); }

bool TGovDescCptPatsDlg::Execute() { return run<TGovDescCptPatsDlg>(); }

TCptListFrame* TDetCptPatsDlg::CreateListFrame() { return Create<TDetCptPatsCDSFrame>(this); }

bool TDetCptPatsDlg::Execute() { return run<TDetCptPatsDlg>(); }

// ---- exchange files ----

void SaveCptExchangeFile(TOrvaCltApp& cddApp, const TTBLCptDef* def, const QString& desc, const char* classAttr,
                         int classValue, const QString& fileName) {
  // In this function cddApp is the parameter, which hides the helper of the same name.
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>"));
  const TDOMNode root = doc.documentElement();
  cddApp.WriteXMLFileHeader(root, QString());
  root.setAttribute(QStringLiteral("Desc"), desc);
  // Name and value together identify the list: value 1 occurs under CptClass, GoveCodeCptPatClass
  // and DetCptPatsClass, and detail concepts are CptClass 2. The spellings are part of the file
  // format, so changing one makes files already written fail the check on loading.
  root.setAttribute(QString::fromLatin1(classAttr), classValue);
  const QString text = def->WriteText();
  if (!text.isEmpty()) {
    const TDOMNode dfm = doc.createElement(QStringLiteral("_Dfm"));
    dfm.setText(text);
    root.appendChild(dfm);
  }
  doc.save(fileName);
}

QString LoadCptExchangeFile(const QString& fileName, int appId, const char* classAttr, int classValue,
                            const QString& wrongClass) {
  TDOMDocument doc;
  // The limits must be set before load, which is where the file is parsed.
  doc.setLimits(TDOMLimits{kMaxFileSize, kMaxFileDepth});
  // A failed load yields an empty node, so an unreadable file and one with a different root
  // element end in the same message.
  const TDOMNode root = doc.load(fileName) ? doc.documentElement() : TDOMNode();
  if (!root || root.nodeName() != QLatin1String("_VQXML"))
    throw Exception(u(SCptFileBad));
  if (GetXMLAttrInt(root, QStringLiteral("AppId")) != appId)
    throw Exception(u(SCptFileOtherApp));
  if (GetXMLAttrInt(root, QString::fromLatin1(classAttr)) != classValue)
    throw Exception(wrongClass);
  return GetXMLNodeText(root, QStringLiteral("_Dfm"));
}

// ---- the main window's items ----

void RegisterCptsCommands() {
  static std::once_flag once;
  // Calling this function again registers nothing a second time.
  std::call_once(once, [] {
    // The three concept items share one handler: kind 2 for the detail
    // concepts, 3 for the government descriptions, 1 otherwise.
    for (const char* item : {"mi_GovCodeCpts", "mi_DetCpts", "mi_GovDescCpts"}) {
      // The handler captures this string by value because it runs long after the loop variable is
      // gone.
      const QString name = QString::fromLatin1(item);
      RegisterMainCommand(name, [name] {
        TCptsDefDlg::Execute(name == QLatin1String("mi_DetCpts") ? 2 : name == QLatin1String("mi_GovDescCpts") ? 3 : 1);
      });
    }
    RegisterMainCommand(QStringLiteral("mi_GovCodeCptPats"), [] { TGovCodeCptPatsDlg::Execute(); });
    RegisterMainCommand(QStringLiteral("mi_GovDescCptPats"), [] { TGovDescCptPatsDlg::Execute(); });
    RegisterMainCommand(QStringLiteral("mi_DetCptPats"), [] { TDetCptPatsDlg::Execute(); });
  });
}
