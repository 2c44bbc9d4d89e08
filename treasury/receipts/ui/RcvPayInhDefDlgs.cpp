/*
 * Adds a page for pattern fields to the component editors of three definition dialogs: screen
 * forms, print templates and column sets. Each dialog inserts the page in GetFrameIds and, in
 * GetFrameClass, swaps the standard content pages for subclasses. Those subclasses on loading, and
 * the dialogs on a field change, pass the selected field to RcvPayInhPatternTest, which switches
 * the pattern page on or off. While off, that page neither loads nor saves.
 * RegisterRcvPayInhDefKinds registers the page classes and ties the three openers to their
 * dispatchers.
 */
#include "treasury/receipts/ui/RcvPayInhDefDlgs.h"

#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/RcvPayInh.h"
#include "accounting/balances/ui/RcvPayInhCDSFrame.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "core/DataDef.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdMemoVars.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/DialogBuild.h"
#include "ui/main/DefKinds.h"

// The class information defined here is what rpiPageClass returns for the pattern page and the
// replaced content pages.
VIVUR_DEFINE_CLASS(TceRcvPayInhFldPatFrame, TceFrame, nullptr, [](TClassBuilder<TceRcvPayInhFldPatFrame>&) {})
VIVUR_DEFINE_CLASS(TceRcvPayInhContentFrame, TceContentFrame, nullptr, [](TClassBuilder<TceRcvPayInhContentFrame>&) {})
VIVUR_DEFINE_CLASS(TpceRcvPayInhContentFrame, TpceContentFrame, nullptr,
                   [](TClassBuilder<TpceRcvPayInhContentFrame>&) {})
VIVUR_DEFINE_CLASS(TpceRcvPayInhExprFrame, TpceExprFrame, nullptr, [](TClassBuilder<TpceRcvPayInhExprFrame>&) {})
VIVUR_DEFINE_CLASS(TpceRcvPayInhExprVarFrame, TpceExprVarFrame, nullptr,
                   [](TClassBuilder<TpceRcvPayInhExprVarFrame>&) {})
VIVUR_DEFINE_CLASS(TmdceRcvPayInhCellContentFrame, TmdceCellContentFrame, nullptr,
                   [](TClassBuilder<TmdceRcvPayInhCellContentFrame>&) {})
VIVUR_DEFINE_CLASS(TRcvPayInhZfdDefDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TRcvPayInhZfdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TRcvPayInhZpdDefDlg, TZpdDefDlg, nullptr, [](TClassBuilder<TRcvPayInhZpdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TRcvPayInhMDDefDlg, TMDDefDlg, nullptr, [](TClassBuilder<TRcvPayInhMDDefDlg>&) {})

namespace {

// The bare document SaveToComponent starts from; its root element is needed to carry the two
// attributes.
const char* const kRpiEmptyDoc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>";

// True for the field named by the prefix of one of the three sides plus "_Pat", in any letter
// case. No field at all counts as not a pattern field.
bool isPatternField(const TDDField* f) {
  if (!f)
    return false;
  for (int side : {RcvSide, PaySide, InhSide})
    if (f->FieldName.compare(RcvPayInhPrefix(side) + QStringLiteral("_Pat"), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// Matches the exact class name, so a descendant does not count, unlike the dynamic_cast tests
// beside its calls.
bool isClass(const TPersistent* c, const char* name) { return c && c->ClassName() == QLatin1String(name); }

// The pattern page second among the control's pages.
void insertPatternPage(std::vector<int>& ids) {
  // Pages 1, 2 become 1, pattern, 2. An empty list stays empty, as there is no position after a
  // first page to insert at.
  if (!ids.empty())
    ids.insert(ids.begin() + 1, RcvPayInhPatPage);
}

// Shared by the print template and column set dialogs, so both build their templates as
// TRcvPayInhPrnTmpl.
TPrnTemplateFactory rpiTemplate() {
  return
      [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* { return Create<TRcvPayInhPrnTmpl>(owner, dataDef); };
}

TDataDef* rpiDataDef() { return Bal8BaseDD().dd_RcvPayInh; }

// The classes of the replaced pages: the pattern page and, by the
// component's first page, its content page.
template <class Base>
const TClassInfo* rpiPageClass(Base* dlg, bool isNew, int partKind, int id, TPersistent* c) {
  // Answered before the base class is asked, because this page is added by the dialogs here.
  if (id == RcvPayInhPatPage)
    return &TceRcvPayInhFldPatFrame::StaticClassInfo();
  // The qualified call runs the base version. A plain virtual call would come back to the dialog's
  // override, which calls this function, and never end.
  const TClassInfo* base = dlg->Base::GetFrameClass(isNew, partKind, id, c);
  if (!base)
    return base;
  // Standard page on the left, its subclass that reports the selected field on the right. A new
  // content page that can select a pattern field needs a pair here and a RegisterCeFrame call
  // below.
  const std::pair<const TClassInfo*, const TClassInfo*> replaced[] = {
      {&TceContentFrame::StaticClassInfo(), &TceRcvPayInhContentFrame::StaticClassInfo()},
      {&TpceContentFrame::StaticClassInfo(), &TpceRcvPayInhContentFrame::StaticClassInfo()},
      {&TpceExprFrame::StaticClassInfo(), &TpceRcvPayInhExprFrame::StaticClassInfo()},
      {&TpceExprVarFrame::StaticClassInfo(), &TpceRcvPayInhExprVarFrame::StaticClassInfo()},
      {&TmdceCellContentFrame::StaticClassInfo(), &TmdceRcvPayInhCellContentFrame::StaticClassInfo()}};
  std::vector<int> ids;
  // Unqualified on purpose, unlike the call above: the dialog's own GetFrameIds has to answer,
  // since only it inserts the pattern page. GetFrameIds must therefore not call GetFrameClass.
  dlg->GetFrameIds(isNew, partKind, c, ids);
  // Only the pages of a component that carries the pattern page.
  if (std::find(ids.begin(), ids.end(), RcvPayInhPatPage) == ids.end())
    return base;
  // Compares for the very same class, so a page the base dialog has already specialised passes
  // through unchanged.
  for (const auto& [from, to] : replaced)
    if (base == from)
      return to;
  return base;
}

// The base version is called by qualified name here as well, to keep the dialog's override from
// calling itself.
template <class Base>
QString rpiPageCaption(Base* dlg, int id) {
  return id == RcvPayInhPatPage ? u(SRcvPayInhPatPageCaption) : dlg->Base::GetFrameCaption(id);
}

// Opens a dialog of this kind, with make building it from the application and its connection; both
// are null when there is no application. The lambda refers to make by reference, so it is valid
// only until this function returns.
template <class Dlg, class Make>
Dlg* rpiOpen(TParentMainForm* mainWindow, Make make) {
  return OpenKindDefinitionDlg<Dlg>(mainWindow, RcvPayInhFormKind, [&]() -> Dlg* {
    TOrvaCltApp* app = OrvaCltApp();
    return make(app, app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr);
  });
}

}  // namespace

// ---- the pattern page ----

TceRcvPayInhFldPatFrame::TceRcvPayInhFldPatFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBounds(0, 0, 420, 100);
  lbl_FieldKind = PlaceCaptioned<TLabel>(this, this, "lbl_FieldKind", "فيلد ", 330, 12, 80);
  cb_FieldKind = PlaceControl<TComboBox>(this, this, "cb_FieldKind", 130, 8, 190, 24);
  lbl_FieldType = PlaceCaptioned<TLabel>(this, this, "lbl_FieldType", "نوع ", 330, 46, 80);
  cb_FieldType = PlaceControl<TComboBox>(this, this, "cb_FieldType", 130, 42, 190, 24);
  // The position in this list is what gets stored as XMLFieldKind, so the order is part of the
  // saved format: 2 means the debit balance. Add new entries at the end; moving one changes the
  // meaning of definitions already saved. The same holds for the types below and XMLFieldType.
  for (const char* item :
       {"گردش بدهکار", "گردش بستانکار", "مانده بدهکار", "مانده بستانکار", "مانده بدهکار مثبت", "مانده بستانکار مثبت"})
    cb_FieldKind->Items()->Add(u(item));
  for (const char* item : {"افتتاحيه", "تا ابتداي دوره", "جمع افتتاحيه و ابتداي دوره", "طي دوره", "پايان دوره"})
    cb_FieldType->Items()->Add(u(item));
  for (TComboBox* c : {cb_FieldKind, cb_FieldType}) {
    // A pick list without free text, with the first item chosen, so ItemIndex is a valid position
    // from the start and SaveToComponent does not write -1.
    c->SetStyle(csDropDownList);
    c->SetItemIndex(0);
  }
  // Off until RcvPayInhPatternTest finds a pattern field selected.
  SetPatternEnabled(false);
}

// The flag does more than grey the controls: LoadFromComponent and SaveToComponent do nothing
// while it is false.
void TceRcvPayInhFldPatFrame::SetPatternEnabled(bool enabled) {
  enabled_ = enabled;
  for (TControl* c : std::initializer_list<TControl*>{lbl_FieldKind, lbl_FieldType, cb_FieldKind, cb_FieldType})
    c->SetEnabled(enabled);
}

// Reads the stored choices only if the page is already enabled, so the content page, whose load
// runs the pattern test, has to load before this one. In the other order the combos would keep
// their earlier choices.
void TceRcvPayInhFldPatFrame::LoadFromComponent(TDOMDocument* document, TPersistent*) {
  const TDOMNode root = document ? document->documentElement() : TDOMNode();
  if (!enabled_ || root.isNull())
    return;
  // A missing or non-numeric attribute converts to 0, and a position outside the list falls back
  // to 0 too. With six kinds, "4" selects the fifth item and "7" the first.
  const auto index = [&root](const char* name, int count) {
    const int v = root.getAttribute(QLatin1String(name)).toInt();
    return v >= 0 && v < count ? v : 0;
  };
  cb_FieldKind->SetItemIndex(index("XMLFieldKind", cb_FieldKind->Items()->Count()));
  cb_FieldType->SetItemIndex(index("XMLFieldType", cb_FieldType->Items()->Count()));
}

// For a field that is not a pattern field the document is left exactly as it came.
void TceRcvPayInhFldPatFrame::SaveToComponent(TDOMDocument* document, TPersistent*) {
  if (!document || !enabled_)
    return;
  // Loading the bare document drops whatever it held before, so the result carries just the two
  // attributes. The third kind with the first type is saved as XMLFieldKind 2 and XMLFieldType 0.
  document->loadXML(QString::fromLatin1(kRpiEmptyDoc));
  const TDOMNode root = document->documentElement();
  root.setAttribute(QStringLiteral("XMLFieldKind"), cb_FieldKind->ItemIndex());
  root.setAttribute(QStringLiteral("XMLFieldType"), cb_FieldType->ItemIndex());
}

// Finds the pattern page among the editor's pages and enables it only for a pattern field; a null
// field disables it. An object that is not a component editor, or an editor without the page, is
// ignored, so callers need not check first.
void RcvPayInhPatternTest(TObject* editor, const TDDField* field) {
  auto* e = dynamic_cast<TCompEditDlg*>(editor);
  if (!e)
    return;
  for (int i = 0; i < e->GetPageCount(); ++i)
    if (auto* p = dynamic_cast<TceRcvPayInhFldPatFrame*>(e->GetPage(i))) {
      p->SetPatternEnabled(isPatternField(field));
      return;
    }
}

// ---- the content pages ----

void TceRcvPayInhContentFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  // The base load comes first, so that the field tested next is the one selected after loading.
  TceContentFrame::LoadFromComponent(document, component);
  RcvPayInhPatternTest(Editor, GetSelectedField());
}

void TpceRcvPayInhContentFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TpceContentFrame::LoadFromComponent(document, component);
  RcvPayInhPatternTest(Editor, GetSelectedField());
}

void TpceRcvPayInhExprFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TpceExprFrame::LoadFromComponent(document, component);
  // The field combo is consulted only when a data set is chosen; otherwise null is passed and the
  // pattern page goes off.
  RcvPayInhPatternTest(Editor, DataSetOfCombo(cb_DataSetDef) ? FieldOfCombo(cb_FieldName) : nullptr);
}

void TpceRcvPayInhExprVarFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TpceExprVarFrame::LoadFromComponent(document, component);
  RcvPayInhPatternTest(Editor, DataSetOfCombo(cb_DataSetDef) ? FieldOfCombo(cb_FieldName) : nullptr);
}

void TmdceRcvPayInhCellContentFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TmdceCellContentFrame::LoadFromComponent(document, component);
  // Only the field combo is consulted here, with no data set check as in the expression pages.
  RcvPayInhPatternTest(Editor, FieldOfCombo(cb_FieldName));
}

// ---- the screen forms ----

TRcvPayInhZfdDefDlg::TRcvPayInhZfdDefDlg(TComponent* owner, IAppServer* broker)
    : TZfdDefDlg(owner, broker, rpiDataDef(), RcvPayInhFormKind, false,
                 TFormDefFrameClass{&TRcvPayInhCDSFrame::StaticClassInfo(),
                                    []() -> TBaseCDSFrame* { return Create<TRcvPayInhCDSFrame>(0, nullptr); },
                                    {}}) {}

// The base fills the list first, since the pattern page goes in after the first entry. Grid
// columns, field grid fields and the two data-bound controls get the page; other components keep
// the standard set, and rpiPageClass then leaves their content pages alone.
void TRcvPayInhZfdDefDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  TZfdDefDlg::GetFrameIds(isNew, partKind, c, ids);
  if (dynamic_cast<TZfdColumn*>(c) || dynamic_cast<TZFGField*>(c) || isClass(c, "TZfdDBText") ||
      isClass(c, "TZfdDBEdit"))
    insertPatternPage(ids);
}

const TClassInfo* TRcvPayInhZfdDefDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  return rpiPageClass<TZfdDefDlg>(this, isNew, partKind, id, c);
}

QString TRcvPayInhZfdDefDlg::GetFrameCaption(int id) { return rpiPageCaption<TZfdDefDlg>(this, id); }

// Keeps the pattern page in step when the user picks another field without reloading the
// component. Only its enabled state changes; the two combos keep their current choices.
void TRcvPayInhZfdDefDlg::FormFieldChanged(TObject* editor, TDDField* field) {
  TZfdDefDlg::FormFieldChanged(editor, field);
  RcvPayInhPatternTest(editor, field);
}

// ---- the print templates ----

TRcvPayInhZpdDefDlg::TRcvPayInhZpdDefDlg(TComponent* owner, IAppServer* broker)
    : TZpdDefDlg(owner, rpiTemplate(), RcvPayInhFormKind, rpiDataDef(), broker) {}

// Here the page goes to the printed parts bound to data: texts, expressions, expression and memo
// variables, and field grid fields.
void TRcvPayInhZpdDefDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  TZpdDefDlg::GetFrameIds(isNew, partKind, c, ids);
  if (isClass(c, "TZpdDBText") || dynamic_cast<TZpdExpr*>(c) || dynamic_cast<TZpdExprVar*>(c) ||
      dynamic_cast<TZpdMemoVar*>(c) || dynamic_cast<TZPFGField*>(c))
    insertPatternPage(ids);
}

const TClassInfo* TRcvPayInhZpdDefDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  return rpiPageClass<TZpdDefDlg>(this, isNew, partKind, id, c);
}

QString TRcvPayInhZpdDefDlg::GetFrameCaption(int id) { return rpiPageCaption<TZpdDefDlg>(this, id); }

void TRcvPayInhZpdDefDlg::PrintFieldChanged(TObject* editor, TDDField* field) {
  TZpdDefDlg::PrintFieldChanged(editor, field);
  RcvPayInhPatternTest(editor, field);
}

// ---- the column sets ----

TRcvPayInhMDDefDlg::TRcvPayInhMDDefDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker)
    : TMDDefDlg(owner, rpiTemplate(), templates, RcvPayInhFormKind, rpiDataDef(), broker) {}

// Cells, expression variables and memo variables get the page in a column set.
void TRcvPayInhMDDefDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  TMDDefDlg::GetFrameIds(isNew, partKind, c, ids);
  if (dynamic_cast<TZpdCell*>(c) || dynamic_cast<TZpdExprVar*>(c) || dynamic_cast<TZpdMemoVar*>(c))
    insertPatternPage(ids);
}

const TClassInfo* TRcvPayInhMDDefDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  return rpiPageClass<TMDDefDlg>(this, isNew, partKind, id, c);
}

QString TRcvPayInhMDDefDlg::GetFrameCaption(int id) { return rpiPageCaption<TMDDefDlg>(this, id); }

// This dialog has two field change events, one for cells and one for print components; both must
// run the test, or the page would go stale for one group.
void TRcvPayInhMDDefDlg::CellFieldChanged(TObject* editor, TDDField* field) {
  TMDDefDlg::CellFieldChanged(editor, field);
  RcvPayInhPatternTest(editor, field);
}

void TRcvPayInhMDDefDlg::PrintFieldChanged(TObject* editor, TDDField* field) {
  TMDDefDlg::PrintFieldChanged(editor, field);
  RcvPayInhPatternTest(editor, field);
}

// ---- openers ----

TZfdDefDlg* ShowRcvPayInhZfdDefDlg(TParentMainForm* mainWindow) {
  // The main window becomes the dialog's owner, here and in the two openers below.
  return rpiOpen<TRcvPayInhZfdDefDlg>(mainWindow, [&](TOrvaCltApp*, IAppServer* broker) {
    return Create<TRcvPayInhZfdDefDlg>(static_cast<TComponent*>(mainWindow), broker);
  });
}

TZpdDefDlg* ShowRcvPayInhZpdDefDlg(TParentMainForm* mainWindow) {
  return rpiOpen<TRcvPayInhZpdDefDlg>(mainWindow, [&](TOrvaCltApp*, IAppServer* broker) {
    return Create<TRcvPayInhZpdDefDlg>(static_cast<TComponent*>(mainWindow), broker);
  });
}

TMDDefDlg* ShowRcvPayInhMDDefDlg(TParentMainForm* mainWindow) {
  return rpiOpen<TRcvPayInhMDDefDlg>(mainWindow, [&](TOrvaCltApp* app, IAppServer* broker) {
    // Besides the connection, this dialog takes the application's template dataset, or null
    // without an application.
    return Create<TRcvPayInhMDDefDlg>(static_cast<TComponent*>(mainWindow), app ? app->SingleZpdCDS() : nullptr,
                                      broker);
  });
}

// The openers capture the main window as a bare pointer, so it has to outlive these registrations.
void RegisterRcvPayInhDefKinds(TParentMainForm* mainWindow) {
  RegisterCeFrame<TceRcvPayInhFldPatFrame>();
  RegisterCeFrame<TceRcvPayInhContentFrame>();
  RegisterCeFrame<TpceRcvPayInhContentFrame>();
  RegisterCeFrame<TpceRcvPayInhExprFrame>();
  RegisterCeFrame<TpceRcvPayInhExprVarFrame>();
  RegisterCeFrame<TmdceRcvPayInhCellContentFrame>();
  const std::pair<TDefDispatcher, std::function<void()>> dispatchers[] = {
      {TDefDispatcher::FormDefs, [mainWindow] { ShowRcvPayInhZfdDefDlg(mainWindow); }},
      {TDefDispatcher::PrnTemplates, [mainWindow] { ShowRcvPayInhZpdDefDlg(mainWindow); }},
      {TDefDispatcher::MDDefs, [mainWindow] { ShowRcvPayInhMDDefDlg(mainWindow); }}};
  for (const auto& [dispatcher, open] : dispatchers) {
    TDefKindRow r;
    // The init capture copies the function into the handler, which outlives the local array;
    // before C++20 a structured binding cannot be captured directly either. The two integers
    // passed to the handler are ignored.
    r.Open = [open = open](int, int) { open(); };
    TDefKindHandlers::Register(dispatcher, RcvPayInhFormKind, r);
  }
}
