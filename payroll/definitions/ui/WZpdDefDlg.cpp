/*
 * Runs the payroll dialogs for print templates and for column sets, and registers the openers of
 * all payroll definition kinds. Each dialog builds its shared state, takes the data definition
 * from that state's manager and passes its event kind to the server as a parameter. Templates
 * carry an optional program, whose variables are loaded before the content is designed; a column
 * set takes the program of the template it belongs to. An opener gathers fresh arguments on each
 * call and ends in OpenWDefDlg, which first asks ActivateWDefDlg for a dialog already open.
 */
#include "payroll/definitions/ui/WZpdDefDlg.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaImages.h"
#include "core/DataDef.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/WDataTreeForm.h"
#include "payroll/programs/ui/WOtherPrgDlg.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/main/DefKinds.h"

namespace {

QString wp(const char* s) { return QString::fromUtf8(s); }
QString wpL(const char* s) { return QString::fromLatin1(s); }

TDOMNode wpChild(TDOMDocument& doc, const char* name) {
  const TDOMNode root = doc.documentElement();
  return root ? root.selectSingleNode(wpL(name)) : TDOMNode();
}

void wpSetTransKindParam(TOrvaCDS* ds, int key) {
  // The parameter is created only when missing, so this can be called before each load without
  // adding a second one.
  if (!ds->Params().FindParam(QStringLiteral("ATransKindKey")))
    ds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("ATransKindKey"));
  ds->Params().ParamByName(QStringLiteral("ATransKindKey")).Value = key;
}

// The shared state of a payroll definition dialog; none for another window.
const TWDefDlgState* wpState(const TCustomForm* f) {
  // The dialogs share no base that exposes W, so each class is tried in turn. A new dialog class
  // must be added here, or ActivateWDefDlg will not find its open windows and a second one will be
  // opened.
  if (auto* d = dynamic_cast<const TWZfdDefDlg*>(f))
    return &d->W;
  if (auto* d = dynamic_cast<const TWZpdDefDlg*>(f))
    return &d->W;
  if (auto* d = dynamic_cast<const TWMDDefDlg*>(f))
    return &d->W;
  return nullptr;
}

}  // namespace

IAppServer* WDefDlgBroker() {
  TAccCltApp* app = AccCltApp();
  // Without an application the dialogs are given a null broker.
  return app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr;
}

TCustomForm* ActivateWDefDlg(TParentMainForm* mainWindow, const TClassInfo* dlgClass, int kind, int transKindKey) {
  if (!mainWindow)
    return nullptr;
  // The same rounding as in TWDefDlgState: keys -1 and 0 both mean no event kind and find the same
  // dialog.
  const int key = transKindKey > 0 ? transKindKey : 0;
  for (TCustomForm* f : mainWindow->ChildForms) {
    const auto* d = dynamic_cast<const IDefinitionDlg*>(f);
    const TWDefDlgState* w = wpState(f);
    // The class is compared exactly, not by inheritance, so an open TWMstZfdDefDlg is not brought
    // forward when its base TWZfdDefDlg is asked for.
    if (d && w && f->ClassInfo() == dlgClass && d->GetKind() == kind && w->TransKindKey == key) {
      mainWindow->ShowChildForm(f);
      return f;
    }
  }
  return nullptr;
}

// ---- print templates

VIVUR_DEFINE_CLASS(TWZpdDefDlg, TZpdDefDlg, nullptr, [](auto&) {})

TWZpdDefDlg::TWZpdDefDlg(TComponent* owner, const TWDefDlgArgs& args, IAppServer* broker)
    : TZpdDefDlg(owner, args.TemplateClass, args.Kind, nullptr, broker), W(args, SWNoCreateWDDMngrZpd) {
  // W is built after the base, so its manager's data definition can only be set here.
  DataDef = W.Mngr->DataDef();
  FindComponentInstance = W.Resolver();
  ZpdDefCDS->ProviderName = QStringLiteral("WZpdDP");
  wpSetTransKindParam(ZpdDefCDS.get(), W.TransKindKey);
  // btn_PrgClick goes through this member and does not call the dialog directly, so another
  // selector can be put in its place.
  SelectOtherPrg = [](const QString& message, int& key) { return TWOtherPrgDlg::SelectOtherPrg(message, key); };
}

// The resolver points into the manager, which is freed with W before the base destructor runs.
TWZpdDefDlg::~TWZpdDefDlg() { FindComponentInstance = nullptr; }

void TWZpdDefDlg::AfterConstruction() {
  TZpdDefDlg::AfterConstruction();
  // The button and the label exist only from here on; FillTree and TheTreeViewChange test for them
  // because they may run earlier.
  btn_Prg =
      AddDefinitionButton(tb_OrvaDef, "btn_Prg", tiModifyName, SWZpdPrgButton, [this](TObject* s) { btn_PrgClick(s); });
  btn_Prg->SetCaption(wp(SWZpdPrgButton));
  lbl_Prg = Create<TLabel>(this);
  lbl_Prg->SetName(QStringLiteral("lbl_Prg"));
  lbl_Prg->SetParent(this);
  lbl_Prg->SetAlign(alBottom);
  btn_ModifyContent->OnClick = [this](TObject* s) { RunShowingException([&] { btn_ModifyContentClick(s); }); };
  TheTreeView->OnChange = [this](TObject* s, TTreeNode* n) { TheTreeViewChange(s, n); };
  TheTreeView->OnDblClick = [this](TObject* s) { RunShowingException([&] { TheTreeViewDblClick(s); }); };
  // Called once by hand, so the button and the label match the current selection before the user
  // first moves in the tree.
  TheTreeViewChange(TheTreeView, TheTreeView->Selected());
}

TCustomForm* TWZpdDefDlg::CreateDataTree(TComponent* owner, TDataDef* dataDef) {
  return Create<TWDataTreeForm>(owner, dataDef);
}

void TWZpdDefDlg::FillTree() {
  // Set before the inherited fill, so templates loaded there are asked for with the event kind.
  wpSetTransKindParam(ZpdDefCDS.get(), W.TransKindKey);
  TheTreeView->Items()->Clear();
  TZpdDefDlg::FillTree();
  if (lbl_Prg)
    TheTreeViewChange(TheTreeView, TheTreeView->Selected());
}

int TWZpdDefDlg::AppendTemplate(const QVariant& parentNum, const QString& desc, const QString& dfm) {
  // A new child takes its parent's program, a copy its source's.
  int prgKey = 0;
  // A filled copyPrg_ wins even when it holds 0: copying a template without a program below a
  // parent with program 5 gives a copy without one. Only when it is empty does the parent decide.
  if (copyPrg_)
    prgKey = *copyPrg_;
  else if (!parentNum.isNull() && ZpdDefCDS->Locate(QStringLiteral("pt_Num"), parentNum.toInt()))
    prgKey = ZpdDefCDS->FieldByName(QStringLiteral("pt_PrgKey"))->AsInteger();
  // The program had to be found before this point, because Locate moves the cursor and would leave
  // the new row.
  ZpdDefCDS->Append();
  PostDefinitionFields(ZpdDefCDS.get(), [&] {
    ZpdDefCDS->FieldByName(QStringLiteral("pt_Desc"))->SetAsString(desc);
    ZpdDefCDS->FieldByName(QStringLiteral("pt_Kind"))->SetAsInteger(GetKind());
    // A null parent number leaves the column unset, which makes a template without a parent.
    if (!parentNum.isNull())
      ZpdDefCDS->FieldByName(QStringLiteral("pt_ParentNum"))->SetAsInteger(parentNum.toInt());
    if (!dfm.isEmpty())
      ZpdDefCDS->FieldByName(QStringLiteral("pt_Dfm"))->SetAsString(dfm);
    W.WriteTransKind(ZpdDefCDS->FieldByName(QStringLiteral("pt_WTransKindKey")));
    if (prgKey > 0)
      WriteProgramColumns(ZpdDefCDS->FieldByName(QStringLiteral("pt_PrgKey")),
                          ZpdDefCDS->FindField(QStringLiteral("pt_PrgCode")),
                          ZpdDefCDS->FindField(QStringLiteral("pt_PrgCodeName")), prgKey);
  });
  // Read after posting, so the number returned is the one the posted row carries.
  return ZpdDefCDS->FieldByName(QStringLiteral("pt_Num"))->AsInteger();
}

bool TWZpdDefDlg::DuplicateTemplate() {
  TTreeNode* sel = TheTreeView->Selected();
  // Remembers the source's program for AppendTemplate, which is given a parent, a description and
  // the stored content but no program.
  if (sel && ZpdDefCDS->Locate(QStringLiteral("pt_Num"), NodeNum(sel)))
    copyPrg_ = ZpdDefCDS->FieldByName(QStringLiteral("pt_PrgKey"))->AsInteger();
  // Clears copyPrg_ on every way out, exceptions included. Otherwise the next ordinary child would
  // take this program in place of its parent's.
  struct Reset {
    std::optional<int>& p;
    ~Reset() { p.reset(); }
  } reset{copyPrg_};
  return TZpdDefDlg::DuplicateTemplate();
}

void TWZpdDefDlg::WriteXMLAttributes(TDOMNode& element) {
  W.WriteTransKindAttr(element);
  // Files carry the program's code, and ReadXMLAttributes looks the key up from it.
  if (TField* code = ZpdDefCDS->FindField(QStringLiteral("pt_PrgCode")); code && code->AsInteger() > 0)
    element.setAttribute(QStringLiteral("PrgCode"), code->AsInteger());
}

void TWZpdDefDlg::ReadXMLAttributes(bool isMakerRow, TDOMNode& element) {
  W.WriteTransKind(ZpdDefCDS->FieldByName(QStringLiteral("pt_WTransKindKey")));
  // isMakerRow serves as the replacing flag: when it is true, a missing or unknown program clears
  // the columns; when false, they stay as they are.
  ReadProgramAttr(element, isMakerRow, ZpdDefCDS->FieldByName(QStringLiteral("pt_PrgKey")),
                  ZpdDefCDS->FindField(QStringLiteral("pt_PrgCode")),
                  ZpdDefCDS->FindField(QStringLiteral("pt_PrgCodeName")));
}

void TWZpdDefDlg::CheckXMLImport(TDOMDocument& document) {
  W.CheckTransKind(wpChild(document, "_Zpd"), SWZpdOtherTransKind);
}

void TWZpdDefDlg::btn_ModifyContentClick(TObject* sender) {
  // Locate puts the cursor on the selected template before its program is read. Without a
  // selection nothing is loaded, and the inherited handler still runs.
  if (TTreeNode* sel = TheTreeView->Selected(); sel && ZpdDefCDS->Locate(QStringLiteral("pt_Num"), NodeNum(sel)))
    W.LoadProgramVars(ZpdDefCDS->FieldByName(QStringLiteral("pt_PrgKey"))->AsInteger());
  TZpdDefDlg::btn_ModifyContentClick(sender);
}

void TWZpdDefDlg::btn_PrgClick(TObject*) {
  TTreeNode* sel = TheTreeView->Selected();
  // The program can be changed only where the content can, and only if the selected node still has
  // a row.
  if (!sel || !btn_ModifyContent->Enabled() || !ZpdDefCDS->Locate(QStringLiteral("pt_Num"), NodeNum(sel)))
    return;
  // The current key goes in with the call, and the same variable brings the choice back. A key of
  // 0 then clears all three program columns.
  int key = ZpdDefCDS->FieldByName(QStringLiteral("pt_PrgKey"))->AsInteger();
  if (!SelectOtherPrg || !SelectOtherPrg(wp(SWZpdSelectPrg), key))
    return;
  ZpdDefCDS->Edit();
  PostDefinitionFields(ZpdDefCDS.get(), [&] {
    WriteProgramColumns(ZpdDefCDS->FieldByName(QStringLiteral("pt_PrgKey")),
                        ZpdDefCDS->FindField(QStringLiteral("pt_PrgCode")),
                        ZpdDefCDS->FindField(QStringLiteral("pt_PrgCodeName")), key);
  });
  if (MainWindow)
    MainWindow->PrnTmplDefsChanged();
  // The selection has not changed, so the label is refreshed by hand.
  TheTreeViewChange(TheTreeView, sel);
}

void TWZpdDefDlg::TheTreeViewChange(TObject* sender, TTreeNode* node) {
  TZpdDefDlg::TheTreeViewChange(sender, node);
  // The inherited part above has to run in any case; only the program controls are skipped while
  // they do not exist.
  if (!btn_Prg || !lbl_Prg)
    return;
  // Copied after the inherited call, so it follows the state the content button has by then.
  btn_Prg->SetEnabled(btn_ModifyContent->Enabled());
  QString text = wp(SWNoProgram);
  // The label falls back to the "no program" text when there is no node, no open list, no matching
  // row or no positive key.
  if (node && ZpdDefCDS->Active() && ZpdDefCDS->Locate(QStringLiteral("pt_Num"), NodeNum(node)) &&
      ZpdDefCDS->FieldByName(QStringLiteral("pt_PrgKey"))->AsInteger() > 0)
    text = wp(SWZpdPrgLabel) + ZpdDefCDS->FieldByName(QStringLiteral("pt_PrgCodeName"))->AsString();
  lbl_Prg->SetCaption(text);
}

void TWZpdDefDlg::TheTreeViewDblClick(TObject*) {
  // A double click obeys the same condition as the button it stands for.
  if (btn_ModifyContent->Enabled())
    btn_ModifyContentClick(btn_ModifyContent);
}

TWZpdDefDlg* ShowWZpdDefDlg(TParentMainForm* mainWindow, const TWDefDlgArgs& args) {
  return OpenWDefDlg<TWZpdDefDlg>(
      mainWindow, &TWZpdDefDlg::StaticClassInfo(), args.Kind, args.TransKindKey,
      [&](IAppServer* broker) { return Create<TWZpdDefDlg>(static_cast<TComponent*>(mainWindow), args, broker); },
      [&](TWZpdDefDlg* d) {
        // A group name from the arguments wins over the dialog's own, and the event kind's name is
        // added to either.
        d->SetGroupName((args.GroupName.isEmpty() ? d->GroupName() : args.GroupName) + d->W.KindSuffix());
      });
}

// ---- column sets

VIVUR_DEFINE_CLASS(TWMDEditDlg, TMDEditDlg, nullptr, [](auto&) {})

TWMDEditDlg::TWMDEditDlg(TComponent* owner, int transKindKey, int kind, IAppServer* broker)
    : TMDEditDlg(owner, kind, broker), transKindKey_(transKindKey > 0 ? transKindKey : 0) {
  // This dialog has no TWDefDlgState; it keeps just the event key, rounded to 0 like there, to ask
  // for the same templates.
  ZpdDefCDS->ProviderName = QStringLiteral("WZpdDP");
  wpSetTransKindParam(ZpdDefCDS.get(), transKindKey_);
}

void TWMDEditDlg::SetKind(int kind) {
  // Closed first, so rows fetched under the old kind do not stay while the parameter and the kind
  // change.
  ZpdDefCDS->Close();
  wpSetTransKindParam(ZpdDefCDS.get(), transKindKey_);
  TMDEditDlg::SetKind(kind);
}

VIVUR_DEFINE_CLASS(TWMDDefDlg, TMDDefDlg, nullptr, [](auto&) {})

TWMDDefDlg::TWMDDefDlg(TComponent* owner, const TWDefDlgArgs& args, TOrvaCDS* templates, IAppServer* broker)
    : TMDDefDlg(owner, args.TemplateClass, templates, args.Kind, nullptr, broker), W(args, SWNoCreateWDDMngrMD) {
  // Set here for the same reason as in the template dialog: the manager comes to life with W,
  // after the base.
  DataDef = W.Mngr->DataDef();
  FindComponentInstance = W.Resolver();
  MDDefCDS->ProviderName = QStringLiteral("WMDDP");
  wpSetTransKindParam(MDDefCDS.get(), W.TransKindKey);
}

TWMDDefDlg::~TWMDDefDlg() { FindComponentInstance = nullptr; }

void TWMDDefDlg::AfterConstruction() {
  TMDDefDlg::AfterConstruction();
  btn_ModifyContent->OnClick = [this](TObject* s) { RunShowingException([&] { btn_ModifyContentClick(s); }); };
  dbg_MDDef->OnDblClick = [this](TObject* s) { RunShowingException([&] { dbg_MDDefDblClick(s); }); };
}

void TWMDDefDlg::SetKind(int kind) {
  // The parameter precedes the inherited call, which may load the list for the new kind.
  wpSetTransKindParam(MDDefCDS.get(), W.TransKindKey);
  TMDDefDlg::SetKind(kind);
}

void TWMDDefDlg::SetRecordFields(const QString& name, int templateNum) {
  TMDDefDlg::SetRecordFields(name, templateNum);
  // Rows written by the dialog get the event kind here, imported ones in SetExtraFields, so both
  // belong to the kind the dialog was opened for.
  W.WriteTransKind(MDDefCDS->FieldByName(QStringLiteral("pmd_WTransKindKey")));
}

void TWMDDefDlg::WriteXMLAttributes(TDOMNode& element) { W.WriteTransKindAttr(element); }

void TWMDDefDlg::SetExtraFields(bool, TDOMNode&) {
  W.WriteTransKind(MDDefCDS->FieldByName(QStringLiteral("pmd_WTransKindKey")));
}

void TWMDDefDlg::CheckXMLImport(TDOMDocument& document) {
  // As with templates, the file's code must match when the dialog has an event kind; without one
  // the check passes at once.
  W.CheckTransKind(wpChild(document, "_MD"), SWMDOtherTransKind);
}

TMDEditDlg* TWMDDefDlg::CreateEditDlg() {
  // Event kind, screen kind and server all come from this dialog, so the editor works with the
  // same set of definitions.
  return Create<TWMDEditDlg>(nullptr, W.TransKindKey, GetKind(), MDDefCDS->AppServer);
}

void TWMDDefDlg::btn_ModifyContentClick(TObject* sender) {
  if (MDDefCDS->Active() && !MDDefCDS->IsEmpty()) {
    // The row names only its template, so the program is fetched from the template's record by
    // number. Without an application or a matching record the key stays 0, and the manager is
    // still called with it.
    const int num = MDDefCDS->FieldByName(QStringLiteral("pmd_TemplateNum"))->AsInteger();
    TAccCltApp* app = AccCltApp();
    int prgKey = 0;
    if (app) {
      app->OpenReqSQL(QStringLiteral("pt_PrgKey from _PrnTemplate where pt_Num = ?"), {num});
      TDataSet* ds = app->ReqCDS();
      if (ds && !ds->IsEmpty())
        prgKey = ds->Fields()[0]->AsInteger();
    }
    W.LoadProgramVars(prgKey);
  }
  TMDDefDlg::btn_ModifyContentClick(sender);
}

void TWMDDefDlg::dbg_MDDefDblClick(TObject*) {
  if (btn_ModifyContent->Enabled())
    btn_ModifyContentClick(btn_ModifyContent);
}

TWMDDefDlg* ShowWMDDefDlg(TParentMainForm* mainWindow, const TWDefDlgArgs& args) {
  return OpenWDefDlg<TWMDDefDlg>(
      mainWindow, &TWMDDefDlg::StaticClassInfo(), args.Kind, args.TransKindKey,
      [&](IAppServer* broker) {
        TAccCltApp* app = AccCltApp();
        // Without an application the dialog gets no template list.
        return Create<TWMDDefDlg>(static_cast<TComponent*>(mainWindow), args, app ? app->SingleZpdCDS() : nullptr,
                                  broker);
      },
      [&](TWMDDefDlg* d) {
        d->SetGroupName((args.GroupName.isEmpty() ? d->GroupName() : args.GroupName) + d->W.KindSuffix());
      });
}

void RegisterWDefKind(int kind, const TClassInfo* formDlgClass, bool prints, std::function<TWDefDlgArgs()> args) {
  // Wraps a show function into an opener. The args function is run at each opening, not at
  // registration, so each dialog gets its own copy of the arguments; kind and event kind are then
  // overwritten with those asked for.
  auto opener = [args](auto show) {
    return [args, show](int k, int wEventKind) {
      TWDefDlgArgs a = args();
      a.Kind = k;
      a.TransKindKey = wEventKind;
      // The event kind is bound into the frame maker now, because Construct is called without it:
      // opening for event kind 3 later runs make(3).
      if (a.FrameForKind)
        a.FrameClass.Construct = [make = a.FrameForKind, wEventKind] { return make(wEventKind); };
      // If no main window of this type is found the pointer is null, and OpenWDefDlg shows the
      // dialog modally.
      show(dynamic_cast<TParentMainForm*>(FindMainParentForm()), a);
    };
  };
  TDefKindRow forms;
  forms.Open =
      opener([formDlgClass](TParentMainForm* m, const TWDefDlgArgs& a) { ShowWZfdDefDlg(m, a, formDlgClass); });
  TDefKindHandlers::Register(TDefDispatcher::FormDefs, kind, forms);
  // Forms are registered for every kind; template and column-set openers only for kinds that
  // print.
  if (!prints)
    return;
  TDefKindRow templates, columnSets;
  templates.Open = opener([](TParentMainForm* m, const TWDefDlgArgs& a) { ShowWZpdDefDlg(m, a); });
  columnSets.Open = opener([](TParentMainForm* m, const TWDefDlgArgs& a) { ShowWMDDefDlg(m, a); });
  TDefKindHandlers::Register(TDefDispatcher::PrnTemplates, kind, templates);
  TDefKindHandlers::Register(TDefDispatcher::MDDefs, kind, columnSets);
}

void RegisterWPatDefKind(int formKind, TFormDefFrameClass frame,
                         std::function<TPrnTemplate*(TComponent* owner, TDataDef* dataDef)> tmpl,
                         std::function<TBaseCDSFrame*(int transKindKey)> frameForKind) {
  const TWPatKind k = WPatKindOf(formKind);
  // A pattern without a manager factory marks an unknown kind. It is refused at registration, not
  // when a user first opens the dialog.
  if (!k.MakeMngr)
    throw Exception(QStringLiteral("Sys Error: %1 is not a payroll pattern kind").arg(formKind));
  // Printing needs both a template class and a kind that is not limited to forms.
  const bool prints = tmpl && !k.FormsOnly;
  const TClassInfo* forms = k.PlainFormDlg ? &TWZfdDefDlg::StaticClassInfo() : &TWMstZfdDefDlg::StaticClassInfo();
  // All captures are by value, since the function is kept and run long after this call has
  // returned.
  RegisterWDefKind(formKind, forms, prints, [k, frame, tmpl, frameForKind] {
    TWDefDlgArgs a;
    a.DepSet = k.ActFlags;
    a.Kind = k.FormKind;
    a.CreateWDDMngr = k.MakeMngr;
    // The data module is asked for inside the function, so registering a kind does not touch it.
    a.DataModule = &WDataPatDD();
    a.FrameClass = frame;
    a.FrameForKind = frameForKind;
    a.TemplateClass = tmpl;
    return a;
  });
}

void RegisterWPatDlgDefKind(int dlgKind, int listKind, TFormDefFrameClass frame,
                            std::function<TBaseCDSFrame*(int transKindKey)> frameForKind) {
  // The pattern is looked up by the list's kind, while the dialog is registered and opened under
  // dlgKind. Both thus share one manager factory and activity flags but keep separate definitions.
  const TWPatKind k = WPatKindOf(listKind);
  if (!k.MakeMngr)
    throw Exception(QStringLiteral("Sys Error: %1 is not a payroll pattern kind").arg(listKind));
  // The plain form dialog is used and printing is off, which is why no template class is set
  // below.
  RegisterWDefKind(dlgKind, &TWZfdDefDlg::StaticClassInfo(), false, [k, dlgKind, frame, frameForKind] {
    TWDefDlgArgs a;
    a.DepSet = k.ActFlags;
    a.Kind = dlgKind;
    a.CreateWDDMngr = k.MakeMngr;
    a.DataModule = &WDataPatDD();
    a.FrameClass = frame;
    a.FrameForKind = frameForKind;
    return a;
  });
}
