/*
 * Adds two pages, one for amounts and one for account levels, to the component editors of the
 * trial balance's form, master-detail and print definition dialogs. Each dialog inserts the page
 * ids for the components that can be bound to a field, and supplies the pages' classes and
 * captions. The bound field's name decides which page is live: on loading a component the page
 * checks it itself, and when the field is changed in the editor TBLPageSwitch does. A page stores
 * its choices as attributes on the root of the component's XML document. The openers at the end
 * create the dialogs and register them under the trial balance's kind.
 */
#include "accounting/balances/ui/TBLDesign.h"

#include "accounting/balances/ui/CondPageDefDlg.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "accounting/balances/ui/TBLReport.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "core/DataDef.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Registry.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdMemoVars.h"
#include "report/ui/ZpdMetaData.h"
#include "ui/framework/DialogBuild.h"
#include "ui/main/DefKinds.h"

VIVUR_DEFINE_CLASS(TceTBLAmntParamsFrame, TceMLBalParamsFrame, nullptr, [](TClassBuilder<TceTBLAmntParamsFrame>& b) {
  b.Method("cb_CondsActiveClick", &TceTBLAmntParamsFrame::cb_CondsActiveClick);
})
VIVUR_DEFINE_CLASS(TceTBLAccPatFrame, TceFrame, nullptr, [](TClassBuilder<TceTBLAccPatFrame>& b) {
  b.Method("cb_AccChange", &TceTBLAccPatFrame::cb_AccChange);
})
VIVUR_DEFINE_CLASS(TTBLZfdDefDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TTBLZfdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TTBLMDDefDlg, TMDDefDlg, nullptr, [](TClassBuilder<TTBLMDDefDlg>&) {})
VIVUR_DEFINE_CLASS(TTBLZpdDefDlg, TZpdDefDlg, nullptr, [](TClassBuilder<TTBLZpdDefDlg>&) {})

namespace {

const char* const kEmptyDoc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>";

bool isAmntField(const QString& name) { return name == QLatin1String("tbl_Amnt"); }

// The list is closed: a new account-level field has to be added here, or its page stays disabled.
bool isAccPatField(const QString& name) {
  for (const char* f : {"tbl_AccPatCode", "tbl_AccPatOCode", "tbl_AccPatName", "tbl_AccPatCodeName", "tbl_AccPatOName",
                        "tbl_AccPatGovCode", "tbl_AccPatGovDesc", "tbl_AccPatShaba", "tbl_AccPatGovAccCode"})
    if (name == QLatin1String(f))
      return true;
  return false;
}

// Text that is not a number reads as 0, which for the combos is the first item and for the check
// boxes is off.
int intAttr(const TDOMNode& root, const char* name) { return root.getAttribute(QLatin1String(name)).toInt(); }

// The two pages second and third among a bound control's pages.
void insertPages(std::vector<int>& ids) {
  // Ids {1, 2} become {1, amount, account level, 2}. An empty list stays empty, since begin() + 1
  // would be past its end; a component for which the base dialog offers no page gets none here
  // either.
  if (!ids.empty())
    ids.insert(ids.begin() + 1, {TBLAmntPage, TBLAccPatPage});
}

TPrnTemplateFactory tblTemplate() {
  return [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* { return Create<TTBLPrnTmpl>(owner, dataDef); };
}

// Shared by the three dialogs, whose overrides differ only in the base. The call is qualified with
// Base on purpose: an unqualified one would be virtual, come back to the override that called this
// function and never end.
template <class Base>
const TClassInfo* pageClass(Base* dlg, bool isNew, int partKind, int id, TPersistent* c) {
  if (id == TBLAmntPage)
    return &TceTBLAmntParamsFrame::StaticClassInfo();
  if (id == TBLAccPatPage)
    return &TceTBLAccPatFrame::StaticClassInfo();
  return dlg->Base::GetFrameClass(isNew, partKind, id, c);
}

// The ids handled here must be the same as in pageClass, so that each added page has both a class
// and a caption. The qualified base call is needed here for the same reason.
template <class Base>
QString pageCaption(Base* dlg, int id) {
  if (id == TBLAmntPage)
    return u(STBLAmntPageCaption);
  if (id == TBLAccPatPage)
    return u(STBLAccPatPageCaption);
  return dlg->Base::GetFrameCaption(id);
}

}  // namespace

// ---- the amount page ----

TceTBLAmntParamsFrame::TceTBLAmntParamsFrame(TComponent* owner, TCompEditDlg* editor)
    : TceMLBalParamsFrame(owner, editor) {
  SetBounds(0, 0, 520, 480);
  pnl_Amnt = PlaceControl<TPanel>(this, this, "pnl_Amnt", 0, 0, 520, 80);
  pnl_Amnt->SetAlign(alTop);
  lbl_FieldCat = PlaceCaptioned<TLabel>(this, pnl_Amnt, "lbl_FieldCat", "گونه فيلد", 400, 10, 110);
  cb_FieldCat = PlaceControl<TComboBox>(this, pnl_Amnt, "cb_FieldCat", 210, 6, 180, 24);
  lbl_FieldKind = PlaceCaptioned<TLabel>(this, pnl_Amnt, "lbl_FieldKind", "نوع (محدوده) فيلد", 400, 40, 110);
  cb_FieldKind = PlaceControl<TComboBox>(this, pnl_Amnt, "cb_FieldKind", 210, 36, 180, 24);
  // The position of an item is what gets stored as Category, so reordering or inserting items
  // would change the meaning of stored definitions.
  for (const char* item : {"گردش بدهکار", "گردش بستانکار", "مانده بدهکار مثبت", "مانده بستانکار مثبت", "مانده بدهکار",
                           "مانده بستانکار"})
    cb_FieldCat->Items()->Add(u(item));
  // Stored by position as Kind, from 0 to 4, under the same rule.
  for (const char* item : {"افتتاحيه", "ابتداي دوره", "جمع ابتداي دوره و افتتاحيه", "طي دوره", "انتهاي دوره"})
    cb_FieldKind->Items()->Add(u(item));
  for (TComboBox* c : {cb_FieldCat, cb_FieldKind}) {
    c->SetStyle(csDropDownList);
    c->SetItemIndex(0);
  }
  cb_CondsActive = PlaceCaptioned<TCheckBox>(this, pnl_Amnt, "cb_CondsActive", "يكي از اجزاء (برحسب شرايط زير)", 10,
                                             8, 190);
  cb_CondsActive->OnClick = [this](TObject* s) { cb_CondsActiveClick(s); };
  // The page starts disabled and stays so until a component or field named tbl_Amnt turns it on.
  // This comes last because it works on the controls created above.
  SetCondsActive(false);
}

void TceTBLAmntParamsFrame::cb_CondsActiveClick(TObject*) {
  // Both tests are needed: when the page is switched off, the box is disabled but keeps its mark,
  // and the conditions must go off all the same.
  const bool on = cb_CondsActive->Enabled() && cb_CondsActive->Checked();
  EnableControlTree(pc_Conds, on);
  // Run after the whole tree has been enabled, because the tree call would otherwise override
  // whatever this handler sets on single controls.
  if (on)
    rb_DeptsClick(nullptr);
}

void TceTBLAmntParamsFrame::SetCondsActive(bool active) {
  // SaveToComponent goes by this flag, not by the state of the controls, so the flag decides
  // whether an amount is stored at all.
  pageActive_ = active;
  for (TControl* c : std::initializer_list<TControl*>{lbl_FieldCat, lbl_FieldKind, cb_FieldCat, cb_FieldKind,
                                                      cb_CondsActive})
    if (c)
      c->SetEnabled(active);
  // The conditions depend on the box being enabled as well as checked, so they are worked out
  // again after the loop has changed it.
  if (cb_CondsActive)
    cb_CondsActiveClick(nullptr);
}

void TceTBLAmntParamsFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  TceMLBalParamsFrame::LoadFromComponent(document, component);
  // Without a component the page keeps the state it had; the values below are loaded in either
  // case.
  if (component)
    SetCondsActive(isAmntField(BoundFieldName(component)));
  const TDOMNode root = document ? document->documentElement() : TDOMNode();
  const bool hasRoot = !root.isNull();
  // A document with no root gives the first category, the first kind and no conditions, so nothing
  // remains from a component shown earlier.
  cb_FieldCat->SetItemIndex(hasRoot ? intAttr(root, "Category") : 0);
  cb_FieldKind->SetItemIndex(hasRoot ? intAttr(root, "Kind") : 0);
  cb_CondsActive->SetChecked(hasRoot && intAttr(root, "CondsActive") != 0);
  // SetCondsActive above still saw the old check mark. The conditions are set once more for the
  // mark just loaded.
  cb_CondsActiveClick(nullptr);
}

void TceTBLAmntParamsFrame::SaveToComponent(TDOMDocument* document, TPersistent* component) {
  if (!document)
    return;
  // Removing the root takes along whatever else hangs on it. If the account-level page writes to
  // the same document it must save after this one, which is the order insertPages gives the two
  // pages.
  if (!pageActive_) {
    // A control that shows no amount carries no amount text.
    const TDOMNode root = document->documentElement();
    if (!root.isNull())
      document->node().removeChild(root);
    return;
  }
  // With the box checked the base page writes the conditions first and the attributes below are
  // added to its root. Unchecked, the document is reset to a bare root, so conditions entered
  // earlier are not kept.
  if (cb_CondsActive->Checked())
    TceMLBalParamsFrame::SaveToComponent(document, component);
  else
    document->loadXML(QString::fromLatin1(kEmptyDoc));
  // Fetched only now, because both branches above can replace the root. For the third category and
  // the fourth kind it receives Category 2 and Kind 3.
  const TDOMNode root = document->documentElement();
  root.setAttribute(QStringLiteral("Category"), cb_FieldCat->ItemIndex());
  root.setAttribute(QStringLiteral("Kind"), cb_FieldKind->ItemIndex());
  root.setAttribute(QStringLiteral("CondsActive"), cb_CondsActive->Checked());
}

// ---- the account-level page ----

TceTBLAccPatFrame::TceTBLAccPatFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBounds(0, 0, 420, 140);
  lbl_Acc = PlaceCaptioned<TLabel>(this, this, "lbl_Acc", "حساب", 330, 12, 80);
  cb_Acc = PlaceControl<TComboBox>(this, this, "cb_Acc", 150, 8, 170, 24);
  cb_Acc->SetStyle(csDropDownList);
  cb_Acc->Items()->Add(u("کل"));
  cb_Acc->Items()->Add(u("سطح دلخواه"));
  cb_Acc->SetItemIndex(0);
  cb_Acc->OnChange = [this](TObject* s) { cb_AccChange(s); };
  lbl_AccLevel = PlaceCaptioned<TLabel>(this, this, "lbl_AccLevel", "سطح", 330, 46, 80);
  edt_AccLevel = PlaceControl<TEdit>(this, this, "edt_AccLevel", 250, 42, 70, 24);
  edt_AccLevel->SetMaxLength(5);
  cb_IPL = PlaceCaptioned<TCheckBox>(this, this, "cb_IPL", "به علاوه حسابهاي عملياتي سطوح قبل", 10, 76, 310);
  // Disabled until an account-level field is bound, and called last since it needs the controls
  // above.
  SetPageEnabled(false);
}

void TceTBLAccPatFrame::cb_AccChange(TObject*) {
  // The level and the check box have a meaning only for the second item, a level of choice; for
  // "کل" they are disabled but keep their values.
  const bool on = enabled_ && cb_Acc->ItemIndex() == 1;
  for (TControl* c : std::initializer_list<TControl*>{lbl_AccLevel, edt_AccLevel, cb_IPL})
    c->SetEnabled(on);
}

void TceTBLAccPatFrame::SetPageEnabled(bool enabled) {
  // Set before cb_AccChange is called, which reads it to decide on the level controls.
  enabled_ = enabled;
  lbl_Acc->SetEnabled(enabled);
  cb_Acc->SetEnabled(enabled);
  cb_AccChange(nullptr);
}

void TceTBLAccPatFrame::LoadFromComponent(TDOMDocument* document, TPersistent* component) {
  // A missing component leaves the page enabled or disabled as it was.
  if (component)
    SetPageEnabled(isAccPatField(BoundFieldName(component)));
  const TDOMNode root = document ? document->documentElement() : TDOMNode();
  if (root.isNull())
    return;
  // Any Mode other than 0 selects the second item, so an unexpected number such as 5 cannot give
  // an index outside the list.
  cb_Acc->SetItemIndex(intAttr(root, "Mode") == 0 ? 0 : 1);
  edt_AccLevel->SetText(QString::number(intAttr(root, "Level")));
  cb_IPL->SetChecked(intAttr(root, "IPL") != 0);
  cb_AccChange(nullptr);
}

void TceTBLAccPatFrame::SaveToComponent(TDOMDocument* document, TPersistent*) {
  if (!document)
    return;
  // A disabled page takes back only its own three attributes and leaves the root, so an amount
  // saved in the same document survives.
  if (!enabled_) {
    const TDOMNode root = document->documentElement();
    if (!root.isNull())
      for (const char* a : {"Mode", "Level", "IPL"})
        root.removeAttribute(QLatin1String(a));
    return;
  }
  // An enabled page starts from a bare root and so drops everything the document held. No field
  // name is both an amount and an account-level field, so no live amount is lost by this.
  document->loadXML(QString::fromLatin1(kEmptyDoc));
  const TDOMNode root = document->documentElement();
  root.setAttribute(QStringLiteral("Mode"), cb_Acc->ItemIndex());
  // Blanks around the number are ignored; an empty or non-numeric text is stored as level 0.
  root.setAttribute(QStringLiteral("Level"), edt_AccLevel->GetText().trimmed().toInt());
  root.setAttribute(QStringLiteral("IPL"), cb_IPL->Checked());
}

// Follows a change of field in an open editor. With tbl_AccPatName the amount page goes off and
// the account-level page on; with a name that neither test knows, both go off. An editor of
// another type is ignored.
void TBLPageSwitch(TObject* editor, const QString& fieldName) {
  auto* e = dynamic_cast<TCompEditDlg*>(editor);
  if (!e)
    return;
  // The pages are found by type, not by position, since the base dialogs decide how many others
  // there are.
  for (int i = 0; i < e->GetPageCount(); ++i) {
    if (auto* a = dynamic_cast<TceTBLAmntParamsFrame*>(e->GetPage(i)))
      a->SetCondsActive(isAmntField(fieldName));
    else if (auto* p = dynamic_cast<TceTBLAccPatFrame*>(e->GetPage(i)))
      p->SetPageEnabled(isAccPatField(fieldName));
  }
}

// ---- the definition dialogs ----

TTBLZfdDefDlg::TTBLZfdDefDlg(TComponent* owner, IAppServer* broker)
    : TZfdDefDlg(owner, broker, MLBalDD().dd_TBL, TBLKind, true,
                 TFormDefFrameClass{&TTBLCDSFrame::StaticClassInfo(),
                                    []() -> TBaseCDSFrame* { return Create<TTBLCDSFrame>(); },
                                    {}}) {}

void TTBLZfdDefDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  // The base fills the list first, because insertPages places its two ids after the first one
  // already there.
  TZfdDefDlg::GetFrameIds(isNew, partKind, c, ids);
  // The casts also accept derived classes, while the comparison by name takes exactly the two
  // classes named. A null component passes none of the tests, so the list stays as the base made
  // it.
  if (dynamic_cast<TZfdColumn*>(c) || dynamic_cast<TZFGField*>(c) ||
      (c && (c->ClassName() == QLatin1String("TZfdDBText") || c->ClassName() == QLatin1String("TZfdDBEdit"))))
    insertPages(ids);
}

const TClassInfo* TTBLZfdDefDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  return pageClass<TZfdDefDlg>(this, isNew, partKind, id, c);
}

QString TTBLZfdDefDlg::GetFrameCaption(int id) { return pageCaption<TZfdDefDlg>(this, id); }

void TTBLZfdDefDlg::FormFieldChanged(TObject* editor, TDDField* field) {
  // The base handles the change first; the pages are then switched by the new field's name.
  TZfdDefDlg::FormFieldChanged(editor, field);
  TBLPageSwitch(editor, DDFieldName(field));
}

TTBLMDDefDlg::TTBLMDDefDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker)
    : TMDDefDlg(owner, tblTemplate(), templates, TBLKind, MLBalDD().dd_TBL, broker) {}

void TTBLMDDefDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  TMDDefDlg::GetFrameIds(isNew, partKind, c, ids);
  // Cells and both sorts of print variables can show a field, so these three get the pages.
  if (dynamic_cast<TZpdCell*>(c) || dynamic_cast<TZpdExprVar*>(c) || dynamic_cast<TZpdMemoVar*>(c))
    insertPages(ids);
}

const TClassInfo* TTBLMDDefDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  return pageClass<TMDDefDlg>(this, isNew, partKind, id, c);
}

QString TTBLMDDefDlg::GetFrameCaption(int id) { return pageCaption<TMDDefDlg>(this, id); }

// Cells report a new field here and print components through PrintFieldChanged. Both have to
// switch the pages, or one of the two would keep those of the previous field.
void TTBLMDDefDlg::CellFieldChanged(TObject* editor, TDDField* field) {
  TMDDefDlg::CellFieldChanged(editor, field);
  TBLPageSwitch(editor, DDFieldName(field));
}

void TTBLMDDefDlg::PrintFieldChanged(TObject* editor, TDDField* field) {
  TMDDefDlg::PrintFieldChanged(editor, field);
  TBLPageSwitch(editor, DDFieldName(field));
}

TTBLZpdDefDlg::TTBLZpdDefDlg(TComponent* owner, IAppServer* broker)
    : TZpdDefDlg(owner, tblTemplate(), TBLKind, MLBalDD().dd_TBL, broker) {}

void TTBLZpdDefDlg::GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) {
  TZpdDefDlg::GetFrameIds(isNew, partKind, c, ids);
  // TZpdDBText is matched by its exact class name, hence the null test before it; the casts cope
  // with null themselves.
  if ((c && c->ClassName() == QLatin1String("TZpdDBText")) || dynamic_cast<TZpdExpr*>(c) ||
      dynamic_cast<TZpdExprVar*>(c) || dynamic_cast<TZpdMemoVar*>(c) || dynamic_cast<TZPFGField*>(c))
    insertPages(ids);
}

const TClassInfo* TTBLZpdDefDlg::GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) {
  return pageClass<TZpdDefDlg>(this, isNew, partKind, id, c);
}

QString TTBLZpdDefDlg::GetFrameCaption(int id) { return pageCaption<TZpdDefDlg>(this, id); }

void TTBLZpdDefDlg::PrintFieldChanged(TObject* editor, TDDField* field) {
  TZpdDefDlg::PrintFieldChanged(editor, field);
  TBLPageSwitch(editor, DDFieldName(field));
}

void RegisterTBLCeFrames() {
  RegisterCeFrame<TceTBLAmntParamsFrame>();
  RegisterCeFrame<TceTBLAccPatFrame>();
}

// ---- openers ----

namespace {

template <class Dlg, class Make>
Dlg* openDefs(TParentMainForm* mainWindow, Make make) {
  return OpenKindDefinitionDlg<Dlg>(mainWindow, TBLKind, [&]() -> Dlg* {
    // Looked up inside the callback, so the connection is fetched when a dialog is created.
    // Without an application the broker is null.
    TOrvaCltApp* app = OrvaCltApp();
    return make(app, app ? static_cast<IAppServer*>(app->DCOMConn()) : nullptr);
  });
}

}  // namespace

TZfdDefDlg* ShowTBLFormDefs(TParentMainForm* mainWindow) {
  return openDefs<TTBLZfdDefDlg>(mainWindow, [&](TOrvaCltApp*, IAppServer* broker) {
    return Create<TTBLZfdDefDlg>(static_cast<TComponent*>(mainWindow), broker);
  });
}

TMDDefDlg* ShowTBLMDDefs(TParentMainForm* mainWindow) {
  return openDefs<TTBLMDDefDlg>(mainWindow, [&](TOrvaCltApp* app, IAppServer* broker) {
    // The template data set comes from the application too, and is null along with the broker when
    // there is none.
    return Create<TTBLMDDefDlg>(static_cast<TComponent*>(mainWindow), app ? app->SingleZpdCDS() : nullptr, broker);
  });
}

TZpdDefDlg* ShowTBLPrnDefs(TParentMainForm* mainWindow) {
  return openDefs<TTBLZpdDefDlg>(mainWindow, [&](TOrvaCltApp*, IAppServer* broker) {
    return Create<TTBLZpdDefDlg>(static_cast<TComponent*>(mainWindow), broker);
  });
}

void RegisterTBLDefKinds(TParentMainForm* mainWindow) {
  // The actions keep the bare window pointer, so the main window must outlive these registrations.
  const std::pair<TDefDispatcher, std::function<void()>> dispatchers[] = {
      {TDefDispatcher::FormDefs, [mainWindow] { ShowTBLFormDefs(mainWindow); }},
      {TDefDispatcher::PrnTemplates, [mainWindow] { ShowTBLPrnDefs(mainWindow); }},
      {TDefDispatcher::MDDefs, [mainWindow] { ShowTBLMDDefs(mainWindow); }}};
  for (const auto& [dispatcher, open] : dispatchers) {
    TDefKindRow r;
    // Takes its own copy of the action, because the array is gone once this function returns. The
    // two integers passed by the caller are ignored: the dialog opens the same way for any values.
    r.Open = [open = open](int, int) { open(); };
    TDefKindHandlers::Register(dispatcher, TBLKind, r);
  }
}
