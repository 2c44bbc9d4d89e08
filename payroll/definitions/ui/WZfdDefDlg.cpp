/*
 * Runs the payroll dialogs that design display forms, on top of the general form designer.
 * TWDefDlgState does the opening checks and owns the data manager, and the dialog hands that
 * manager's data definition and name resolver to its base. Saving, importing and copying all stamp
 * the row with the dialog's event kind. The master-form dialog also carries a program key from the
 * list row into the designed form, through the visual page's combo box, and back into the row on
 * saving. Shown program columns are filled on the client from the program tables.
 */
#include "payroll/definitions/ui/WZfdDefDlg.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "platform/data/ConnectionBroker.h"
#include "controls/ZfdContainers.h"
#include "core/DataDef.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "designer/forms/ui/CompEdit.h"
#include "payroll/definitions/ui/WDataTreeForm.h"
#include "payroll/programs/ui/WOtherPrgsCDSFrame.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ParentMainForm.h"

namespace {

QString wz(const char* s) { return QString::fromUtf8(s); }
QString wzL(const char* s) { return QString::fromLatin1(s); }

// A shown column the provider reads but never writes: the client sets it
// for the list's sake.
void setShown(TField* f, const QVariant& v) {
  // Callers pass the result of FindField, so a list without this column is simply skipped.
  if (!f)
    return;
  // The flag is saved and put back, not just switched on again, so a column that was writable
  // stays writable.
  const bool ro = f->ReadOnly;
  f->ReadOnly = false;
  if (v.isNull())
    f->Clear();
  else
    f->SetValue(v);
  f->ReadOnly = ro;
}

// An integer attribute or nothing; text that is no integer refuses the file.
std::optional<int> intAttr(const TDOMNode& element, const char* name, const QString& refusal) {
  // A missing attribute and a bad one are kept apart: absent gives nullopt, " 12 " gives 12, and
  // "12a" or empty text throws the refusal.
  if (!HasXMLAttr(element, wzL(name)))
    return std::nullopt;
  bool ok = false;
  const int v = GetXMLAttrStr(element, wzL(name)).trimmed().toInt(&ok);
  if (!ok)
    throw Exception(refusal);
  return v;
}

TDOMNode childElement(TDOMDocument& doc, const char* name) {
  const TDOMNode root = doc.documentElement();
  return root ? root.selectSingleNode(wzL(name)) : TDOMNode();
}

}  // namespace

// ---- the shared state

TWDefDlgState::TWDefDlgState(const TWDefDlgArgs& args, const char* noFactory)
    : DepSet(args.DepSet), TransKindKey(args.TransKindKey > 0 ? args.TransKindKey : 0), DataModule(args.DataModule) {
  // The cheap check comes first, and the manager is made last, when the event kind has been read
  // and its right checked. A throw here ends the construction of the dialog that holds this state.
  if (!args.CreateWDDMngr)
    throw Exception(wzL(noFactory));
  TActMngr::CheckPayrollActivity(DepSet);
  if (TransKindKey > 0) {
    TWTransKindInfo info;
    if (!WFieldDefDD().GetTransKindInfo(TransKindKey, info))
      throw Exception(wz(SWDefTransKindNotFound));
    if (info.Restricted)
      if (TAccCltApp* app = AccCltApp())
        app->RequireWTransKindRight(TransKindKey);
    TransKindCode = info.Code;
    TransKindName = info.Name;
  }
  // A factory that returns nothing is reported with the same text as a missing one, so the rest of
  // the code can use Mngr without testing it.
  Mngr = args.CreateWDDMngr(TransKindKey);
  if (!Mngr)
    throw Exception(wzL(noFactory));
}

TFindComponentInstanceEvent TWDefDlgState::Resolver() const {
  // The handler holds a bare pointer to the manager, so it must not be called once this state is
  // gone; the dialogs clear it in their destructors. A name the manager does not resolve leaves
  // instance untouched.
  TWDDMngr* m = Mngr.get();
  return [m](TDfmReader*, const QString& name, TComponent*& instance) {
    if (TComponent* c = m->ResolveStoredName(name))
      instance = c;
  };
}

QString TWDefDlgState::KindSuffix() const {
  return TransKindKey > 0 ? QStringLiteral(" (") + TransKindName + QLatin1Char(')') : QString();
}

void TWDefDlgState::WriteTransKind(TField* field) const {
  if (!field)
    return;
  if (TransKindKey > 0)
    field->SetAsInteger(TransKindKey);
  else
    field->Clear();
}

void TWDefDlgState::CheckTransKind(const TDOMNode& element, const char* message) const {
  // A dialog without an event kind accepts every file. Otherwise the file's code is compared with
  // TransKindCode, not with the key: for code 7 only TransKind="7" passes, and a missing element
  // or attribute is refused like a wrong number.
  if (TransKindKey <= 0)
    return;
  const std::optional<int> code = element ? intAttr(element, "TransKind", wz(message)) : std::nullopt;
  if (!code || *code != TransKindCode)
    throw Exception(wz(message));
}

void TWDefDlgState::WriteTransKindAttr(TDOMNode& element) const {
  // The code goes into the file, not the key, because CheckTransKind compares codes on import.
  if (TransKindKey > 0)
    element.setAttribute(QStringLiteral("TransKind"), TransKindCode);
}

// A key of 0 or below reaches the manager as 0, so callers may pass the column's value as it is.
void TWDefDlgState::LoadProgramVars(int prgKey) const { Mngr->LoadRunProgramVars(prgKey > 0 ? prgKey : 0); }

QString WPrgCodeName(int code, const QString& name) { return wz(SWPrgCodeName).arg(code).arg(name); }

void WriteProgramColumns(TField* key, TField* code, TField* codeName, int prgKey) {
  int c = 0;
  QString name;
  if (prgKey > 0) {
    key->SetAsInteger(prgKey);
    // When the lookup fails the key already set stays on the row, and control falls through to the
    // two clears below. The key field must exist, while code and codeName may be null.
    if (WPrgsDD().GetOtherPrgByKey(prgKey, c, name)) {
      setShown(code, c);
      setShown(codeName, WPrgCodeName(c, name));
      return;
    }
  } else {
    key->Clear();
  }
  setShown(code, QVariant());
  setShown(codeName, QVariant());
}

void ReadProgramAttr(const TDOMNode& element, bool replacing, TField* key, TField* code, TField* codeName) {
  const std::optional<int> prgCode = intAttr(element, "PrgCode", wz(SFormDefFileInvalid));
  int k = 0;
  QString name;
  // A code of 0 or below is treated like an absent one, and so is a code the program table does
  // not know. Only text that is no integer stops the import, in intAttr above.
  if (prgCode && *prgCode > 0 && WPrgsDD().GetOtherPrgByCode(*prgCode, k, name)) {
    key->SetAsInteger(k);
    setShown(code, *prgCode);
    setShown(codeName, WPrgCodeName(*prgCode, name));
  } else if (replacing) {
    key->Clear();
    setShown(code, QVariant());
    setShown(codeName, QVariant());
  }
}

// ---- TWZfdDefDlg

VIVUR_DEFINE_CLASS(TWZfdDefDlg, TZfdDefDlg, nullptr, [](auto&) {})

TWZfdDefDlg::TWZfdDefDlg(TComponent* owner, const TWDefDlgArgs& args, IAppServer* broker)
    : TWZfdDefDlg(owner, args, broker, "WZfdDP") {}

TWZfdDefDlg::TWZfdDefDlg(TComponent* owner, const TWDefDlgArgs& args, IAppServer* broker, const char* provider)
    : TZfdDefDlg(owner, broker, nullptr, args.Kind, args.IsMasterDetail, args.FrameClass),
      W(args, SWNoCreateWDDMngrZfd) {
  // The manager exists only once W is built, and C++ builds the base before the member. So the
  // data definition and the resolver are assigned here and cannot be passed to the base
  // constructor.
  DataDef = W.Mngr->DataDef();
  FindComponentInstance = W.Resolver();
  FormDefCDS->ProviderName = wzL(provider);
  FormDefCDS->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("ATransKindKey"));
  FormDefCDS->Params().ParamByName(QStringLiteral("ATransKindKey")).Value = W.TransKindKey;
}

// Members are destroyed before the base. Clearing the resolver first keeps the base destructor
// from reaching a manager that W has already freed.
TWZfdDefDlg::~TWZfdDefDlg() { FindComponentInstance = nullptr; }

void TWZfdDefDlg::AfterConstruction() {
  TZfdDefDlg::AfterConstruction();
  // Assigned after the inherited call, so this handler is the one that stays on the button.
  btn_Copy->OnClick = [this](TObject* s) { RunShowingException([&] { btn_CopyClick(s); }); };
}

TCustomForm* TWZfdDefDlg::CreateDataTree(TComponent* owner, TDataDef* dataDef) {
  return Create<TWDataTreeForm>(owner, dataDef);
}

void TWZfdDefDlg::SetKind(int kind) {
  // The event kind is set before the inherited call, so a list opened there is already asked for
  // with it.
  FormDefCDS->Params().ParamByName(QStringLiteral("ATransKindKey")).Value = W.TransKindKey;
  TZfdDefDlg::SetKind(kind);
}

void TWZfdDefDlg::SaveForm(TZfdForm* form) {
  // The inherited call comes first; the event kind is then written to the same current row.
  TZfdDefDlg::SaveForm(form);
  W.WriteTransKind(FormDefCDS->FieldByName(QStringLiteral("fd_WTransKindKey")));
}

void TWZfdDefDlg::WriteXMLAttributes(TDOMNode& element) { W.WriteTransKindAttr(element); }

void TWZfdDefDlg::SetExtraFields(bool, TDOMNode&) {
  // An imported row takes the dialog's own event kind. The file's code has no say here, as
  // CheckXMLImport is where it is compared.
  W.WriteTransKind(FormDefCDS->FieldByName(QStringLiteral("fd_WTransKindKey")));
}

void TWZfdDefDlg::CheckXMLImport(TDOMDocument& document) {
  // A file without the _Zfd element gives an empty node, which is refused when the dialog has an
  // event kind.
  W.CheckTransKind(childElement(document, "_Zfd"), SWZfdOtherTransKind);
}

std::unique_ptr<TWZfdCopier> TWZfdDefDlg::CopierClass() { return std::make_unique<TWZfdCopier>(); }

void TWZfdDefDlg::btn_CopyClick(TObject*) {
  if (FormDefCDS->IsEmpty())
    return;
  if (ShowMessageDlg(wz(SFormDefConfirmCopy), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  // The copier is chosen through the virtual CopierClass, so the master dialog copies the program
  // too without its own click handler. The temporary lives until Run returns.
  CopierClass()->Run(FormDefCDS.get(), this);
  if (MainWindow)
    MainWindow->FormDefsChanged();
}

// ---- copiers

void TWZfdCopier::ReadSource(TDataSet* list) {
  // Everything is read into members up front, because the append in Run moves the list off the
  // source row.
  name_ = wz(SFormDefCopyPrefix) + list->FieldByName(QStringLiteral("fd_Name"))->AsString();
  for (int k = 0; k < 6; ++k)
    parts_[k] = list->FieldByName(FormDefPartColumn(k))->AsString();
}

void TWZfdCopier::WriteCopy(TDataSet* list, TWZfdDefDlg* dlg) {
  list->FieldByName(QStringLiteral("fd_Name"))->SetAsString(name_);
  for (int k = 0; k < 6; ++k) {
    TField* f = list->FieldByName(FormDefPartColumn(k));
    // An empty part is stored as null, not as an empty string.
    if (parts_[k].isEmpty())
      f->Clear();
    else
      f->SetAsString(parts_[k]);
  }
  // Kind and event kind come from the dialog, not from the source row.
  list->FieldByName(QStringLiteral("fd_Kind"))->SetAsInteger(dlg->GetKind());
  dlg->W.WriteTransKind(list->FieldByName(QStringLiteral("fd_WTransKindKey")));
}

void TWZfdCopier::Run(TOrvaCDS* list, TWZfdDefDlg* dlg) {
  // The order matters: read the source, append, then fill. If filling throws, the new row is
  // cancelled and the exception goes on to the caller, so no half-filled row stays in the list.
  ReadSource(list);
  list->Append();
  try {
    WriteCopy(list, dlg);
  } catch (...) {
    list->Cancel();
    throw;
  }
  PostDefinitionEdit(list);
}

void TWMstZfdCopier::ReadSource(TDataSet* list) {
  TWZfdCopier::ReadSource(list);
  prgKey_ = list->FieldByName(QStringLiteral("fd_PrgKey"))->AsInteger();
}

void TWMstZfdCopier::WriteCopy(TDataSet* list, TWZfdDefDlg* dlg) {
  TWZfdCopier::WriteCopy(list, dlg);
  // Without a program the columns of the fresh row are left alone. With one, code and name are
  // looked up again from the key instead of being copied.
  if (prgKey_ > 0)
    WriteProgramColumns(list->FieldByName(QStringLiteral("fd_PrgKey")), list->FindField(QStringLiteral("fd_PrgCode")),
                        list->FindField(QStringLiteral("fd_PrgCodeName")), prgKey_);
}

// ---- master forms

VIVUR_DEFINE_CLASS(TWZfdForm, TZfdForm, nullptr, [](auto&) {})

TWZfdForm::TWZfdForm(TComponent* owner) : TZfdForm(owner) {}

VIVUR_DEFINE_CLASS(TWMstZfdDefDlg, TWZfdDefDlg, nullptr, [](auto&) {})

TWMstZfdDefDlg::TWMstZfdDefDlg(TComponent* owner, const TWDefDlgArgs& args, IAppServer* broker)
    : TWZfdDefDlg(owner, args, broker, "WMstZfdDP") {}

void TWMstZfdDefDlg::AfterConstruction() {
  TWZfdDefDlg::AfterConstruction();
  // The visual page must be registered before GetFrameClass hands out its class.
  RegisterWDefCeFrames();
  TColumn* column = dbg_FormDef->Columns()->Add();
  column->SetFieldName(QStringLiteral("fd_PrgCodeName"));
  column->Title()->SetCaption(wz(SWProgramCaption));
  column->SetWidth(200);
  // All five area buttons go through this class's handler, so the program's variables are loaded
  // whichever area is opened.
  for (TToolButton* b : {btn_MstHdr, btn_DetHdr, btn_Det, btn_DetFtr, btn_MstFtr})
    b->OnClick = [this](TObject* s) { RunShowingException([&] { btn_AreaClick(s); }); };
}

const TClassInfo* TWMstZfdDefDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) {
  // Both conditions are needed: for a plain TZfdForm, or another id, the inherited choice stands.
  if (id == 10 && dynamic_cast<TWZfdForm*>(component))
    return &TceWFormVisualFrame::StaticClassInfo();
  return TWZfdDefDlg::GetFrameClass(isNew, partKind, id, component);
}

// GetFrameClass, SaveForm and LoadForm all cast to TWZfdForm. A form of another class would be
// designed without a program choice and saved with its program cleared.
TZfdForm* TWMstZfdDefDlg::CreateNewForm() { return Create<TWZfdForm>(nullptr); }

void TWMstZfdDefDlg::SaveForm(TZfdForm* form) {
  TWZfdDefDlg::SaveForm(form);
  const auto* wf = dynamic_cast<TWZfdForm*>(form);
  // The form is the source of the program here: its key overwrites the row's, and key 0 clears all
  // three columns.
  WriteProgramColumns(FormDefCDS->FieldByName(QStringLiteral("fd_PrgKey")),
                      FormDefCDS->FindField(QStringLiteral("fd_PrgCode")),
                      FormDefCDS->FindField(QStringLiteral("fd_PrgCodeName")), wf ? wf->PrgKey : 0);
}

void TWMstZfdDefDlg::WriteXMLAttributes(TDOMNode& element) {
  TWZfdDefDlg::WriteXMLAttributes(element);
  // The attribute is left out when there is no program, which ReadProgramAttr takes as absent on
  // import.
  if (TField* code = FormDefCDS->FindField(QStringLiteral("fd_PrgCode")); code && code->AsInteger() > 0)
    element.setAttribute(QStringLiteral("PrgCode"), code->AsInteger());
}

void TWMstZfdDefDlg::SetExtraFields(bool replacing, TDOMNode& element) {
  TWZfdDefDlg::SetExtraFields(replacing, element);
  ReadProgramAttr(element, replacing, FormDefCDS->FieldByName(QStringLiteral("fd_PrgKey")),
                  FormDefCDS->FindField(QStringLiteral("fd_PrgCode")),
                  FormDefCDS->FindField(QStringLiteral("fd_PrgCodeName")));
}

void TWMstZfdDefDlg::LoadForm(TZfdForm* form, TDOMDocument* document) {
  TWZfdDefDlg::LoadForm(form, document);
  // The counterpart of SaveForm: the row's key is put on the form, where the visual page reads it.
  if (auto* wf = dynamic_cast<TWZfdForm*>(form))
    wf->PrgKey = FormDefCDS->FieldByName(QStringLiteral("fd_PrgKey"))->AsInteger();
}

std::unique_ptr<TWZfdCopier> TWMstZfdDefDlg::CopierClass() { return std::make_unique<TWMstZfdCopier>(); }

void TWMstZfdDefDlg::btn_AreaClick(TObject* sender) {
  // The key is taken from the list row, so a program just picked in an open design counts here
  // only after the form has been saved.
  W.LoadProgramVars(FormDefCDS->FieldByName(QStringLiteral("fd_PrgKey"))->AsInteger());
  TZfdDefDlg::btn_AreaClick(sender);
}

// ---- the visual page of a master form

VIVUR_DEFINE_CLASS(TceWFormVisualFrame, TceFormVisualFrame, nullptr, [](auto&) {})

TceWFormVisualFrame::TceWFormVisualFrame(TComponent* owner, TCompEditDlg* editor)
    : TceFormVisualFrame(owner, editor) {
  SetBounds(0, 0, 470, 290);
  lbl_Prg = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Prg"));
  lbl_Prg->SetCaption(wz(SWProgramCaption));
  lbl_Prg->SetBounds(340, 175, 120, 18);
  cb_Prg = MakeControl<TComboBox>(this, this, QStringLiteral("cb_Prg"));
  cb_Prg->SetStyle(csDropDownList);
  cb_Prg->SetBounds(110, 172, 220, 22);
  btn_Prgs = MakeControl<TButton>(this, this, QStringLiteral("btn_Prgs"));
  btn_Prgs->SetCaption(wz(SWProgramsButton));
  btn_Prgs->SetBounds(10, 171, 94, 24);
  btn_Prgs->OnClick = [this](TObject* s) { RunShowingException([&] { btn_PrgsClick(s); }); };
}

void TceWFormVisualFrame::FillPrograms(int key) {
  TStrings programs;
  WPrgsDD().FillOtherPrgList(&programs, key);
  TStrings* items = cb_Prg->Items();
  items->Clear();
  // Entry 0 is the "no program" choice, so program i of the source list sits at position i + 1: a
  // match at i = 2 selects entry 3. Without a match the selection stays at 0.
  items->AddObject(wz(SWNoProgram), LookupKeyObject(0));
  int at = 0;
  for (int i = 0; i < programs.Count(); ++i) {
    items->AddObject(programs.Strings(i), programs.Objects(i));
    if (key > 0 && LookupKeyOf(&programs, i) == key)
      at = i + 1;
  }
  cb_Prg->SetItemIndex(at);
}

int TceWFormVisualFrame::SelectedPrgKey() const {
  // Both nothing selected (-1) and the first entry (0) mean no program.
  const int i = cb_Prg->ItemIndex();
  return i > 0 ? LookupKeyOf(cb_Prg->Items(), i) : 0;
}

void TceWFormVisualFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TceFormVisualFrame::LoadFromComponent(document, component);
  const auto* form = dynamic_cast<TWZfdForm*>(component);
  FillPrograms(form ? form->PrgKey : 0);
}

void TceWFormVisualFrame::SaveToComponent(TDOMDocument* document, TPersistent* component) {
  TceFormVisualFrame::SaveToComponent(document, component);
  if (auto* form = dynamic_cast<TWZfdForm*>(component))
    form->PrgKey = SelectedPrgKey();
}

void TceWFormVisualFrame::btn_PrgsClick(TObject*) {
  int key = SelectedPrgKey(), code = 0;
  if (!TWOtherPrgsCDSFrame::SelectProgram(key, code))
    return;
  // The list is filled anew and not just reselected, so a program it did not hold yet can appear.
  // A cancelled choice returns above and keeps the old selection.
  FillPrograms(key);
}

void RegisterWDefCeFrames() { RegisterCeFrame<TceWFormVisualFrame>(); }

// ---- opening

TWZfdDefDlg* ShowWZfdDefDlg(TParentMainForm* mainWindow, const TWDefDlgArgs& args, const TClassInfo* dlgClass) {
  return OpenWDefDlg<TWZfdDefDlg>(
      mainWindow, dlgClass, args.Kind, args.TransKindKey,
      [&](IAppServer* broker) -> TWZfdDefDlg* {
        TComponent* owner = mainWindow;
        // Only the exact master class makes a master dialog; any other class passed in gets the
        // plain one.
        if (dlgClass == &TWMstZfdDefDlg::StaticClassInfo())
          return Create<TWMstZfdDefDlg>(owner, args, broker);
        return Create<TWZfdDefDlg>(owner, args, broker);
      },
      [&](TWZfdDefDlg* dlg) {
        if (!args.GroupName.isEmpty())
          dlg->SetKindCaption(args.GroupName);
        if (!args.FormCaption.isEmpty())
          dlg->FormCaption = args.FormCaption;
        // The suffix goes on last, after a group name from the arguments has replaced the caption.
        dlg->SetKindCaption(dlg->KindCaption() + dlg->W.KindSuffix());
      });
}
