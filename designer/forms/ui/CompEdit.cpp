/*
 * Turns a component into a set of tab pages and carries the edits back to it. Makers sit in a map
 * keyed by class info; Setup resolves the definition dialog's page ids to classes, makes one sheet
 * for each that has a maker, then loads the pages. Execute alternates between showing the dialog
 * and saving until a save succeeds or the user cancels. The snapshot taken early in Setup, with
 * saveTried_ and loadChanged_, decides whether a cancel must write old values back. Pages reach
 * one another through the dialog, which finds them by class or interface, so a notice to an absent
 * page does nothing.
 */
#include "designer/forms/ui/CompEdit.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdDrawBox.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdPanelGroup.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/BoundLabelFrame.h"
#include "designer/forms/ui/ColFooterFrame.h"
#include "designer/forms/ui/ColTitleFrame.h"
#include "designer/forms/ui/ColumnsFrame.h"
#include "designer/forms/ui/ContentFrame.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/forms/ui/Designer.h"
#include "designer/forms/ui/EditBtnsFrame.h"
#include "designer/forms/ui/FieldGridFrame.h"
#include "designer/forms/ui/GridFrame.h"
#include "designer/forms/ui/LayoutFrame.h"
#include "designer/forms/ui/PageListsFrame.h"
#include "designer/forms/ui/SimplePages.h"
#include "designer/forms/ui/VisualFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/RichEditFrame.h"

#include <map>

namespace {

// A function-local static is built on first use, so a registration that runs during another
// module's static initialisation still finds the map ready.
std::map<const TClassInfo*, TceFrameMaker>& makers() {
  static std::map<const TClassInfo*, TceFrameMaker> m;
  return m;
}

}  // namespace

VIVUR_DEFINE_CLASS(TceFrame, TFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TCompEditDlg, TForm, nullptr, [](auto&) {})

// ---- page classes and the screen catalogue

void RegisterCeFrameClass(const TClassInfo& cls, TceFrameMaker maker) {
  // Registering a class a second time replaces its maker.
  makers()[&cls] = std::move(maker);
  // The name registry is filled as well because CeFrameClass and FindPage by name start from a
  // class name. The test keeps a class that is already known there from being registered twice.
  if (!FindClassInfo(cls.Name)) RegisterClass(cls);
}

void RegisterCoreCeFrames() {
  // The initialiser of a local static runs once, so the repeated calls from each new editor cost
  // only a check.
  static const bool done = [] {
    RegisterCeFrame<TceContentFrame>();
    RegisterCeFrame<TceVisualFrame>();
    RegisterCeFrame<TceEditBtnsFrame>();
    RegisterCeFrame<TceLayoutFrame>();
    RegisterCeFrame<TceBoundLabelFrame>();
    RegisterCeFrame<TcePageCtrlFrame>();
    RegisterCeFrame<TcePanelGroupFrame>();
    RegisterCeFrame<TcePanelInGroupFrame>();
    RegisterCeFrame<TceZFGFieldsFrame>();
    RegisterCeFrame<TceZFGFieldCaptionFrame>();
    RegisterCeFrame<TceGridFrame>();
    RegisterCeFrame<TceColTitleFrame>();
    RegisterCeFrame<TceColFooterFrame>();
    RegisterCeFrame<TceColumnsFrame>();
    RegisterControlPages();
    return true;
  }();
  (void)done;
}

// Needs both registries: the name must resolve to a class and that class must have a maker. A
// control's class name may resolve too, but without a maker it gives null, as an empty name does.
const TClassInfo* CeFrameClass(const QString& className) {
  const TClassInfo* cls = className.isEmpty() ? nullptr : FindClassInfo(className);
  return cls && makers().count(cls) ? cls : nullptr;
}

namespace {

struct ScreenFrame {
  int id;
  const char* className;
  const char* caption;
};
// Looked up by id, not by position: the ids jump from 20 to 50. Captions repeat (4, 7 and 19 share
// one), so a page can't be identified by its caption.
constexpr ScreenFrame screenFrames[] = {
    {1, "TceContentFrame", "محتوي"},        {2, "TceLayoutFrame", "جانمايي"},
    {3, "TceVisualFrame", "نمايش"},         {4, "TceBoundLabelFrame", "عنوان"},
    {5, "TceGridFrame", "جدول"},            {6, "TceColumnsFrame", "ستونها"},
    {7, "TceColTitleFrame", "عنوان"},       {8, "TceColFooterFrame", "پانويس"},
    {9, "TceFormLayoutFrame", "جانمايي"},    {10, "TceFormVisualFrame", "نمايش"},
    {11, "TceEditBtnsFrame", "تكمهها"},      {12, "TceBevelVisualFrame", "نمايش"},
    {13, "TceSplitterVisualFrame", "نمايش"}, {14, "TcePageCtrlFrame", "صفحات"},
    {15, "TceImageFrame", "تصوير"},         {16, "TceDBCtrlGridFrame", "ناحيهها"},
    {17, "TceBitBtnFrame", "تكمه"},         {18, "TceZFGFieldsFrame", "فيلدها"},
    {19, "TceZFGFieldCaptionFrame", "عنوان"}, {20, "TcePanelGroupFrame", "صفحات"},
    {50, "TcePanelInGroupFrame", "جانمايي"},
};

const ScreenFrame* screenFrame(int id) {
  for (const ScreenFrame& f : screenFrames)
    if (f.id == id) return &f;
  return nullptr;
}

}  // namespace

QString ScreenFrameClassName(int id) {
  const ScreenFrame* f = screenFrame(id);
  return f ? QString::fromLatin1(f->className) : QString();
}

QString ScreenFrameCaption(int id) {
  const ScreenFrame* f = screenFrame(id);
  return f ? u8(f->caption) : u8(SCompEditUnknownFrame);
}

// The answer keeps the order written in the table, which is not numeric: a TZfdDBGrid gives 6, 2,
// 3, 5, with the columns page first. A null component or one that matches no row gives an empty
// list.
std::vector<int> ScreenFrameIds(const TPersistent* component) {
  if (!component) return {};
  using Info = const TClassInfo& (*)();
  struct Row {
    // Functions are stored because a vector can't hold the references they return; each is called
    // when a component is compared.
    std::vector<Info> classes;
    std::vector<int> ids;
  };
  // In this order: a subclass answers as the first class it derives from.
  static const std::vector<Row> rows = {
      {{&TZfdLabel::StaticClassInfo, &TZfdDBText::StaticClassInfo, &TZfdDBImage::StaticClassInfo,
        &TZfdDBListBox::StaticClassInfo, &TZfdDBComboBox::StaticClassInfo, &TZfdDBLookupListBox::StaticClassInfo,
        &TZfdDBLookupComboBox::StaticClassInfo},
       {1, 2, 3, 4}},
      {{&TZfdDBCheckBox::StaticClassInfo, &TDBRichEditFrame::StaticClassInfo, &TZfdCheckListBox::StaticClassInfo,
        &TZfdDBRadioGroup::StaticClassInfo},
       {1, 2, 3}},
      {{&TZfdDBEdit::StaticClassInfo, &TZfdDBMemo::StaticClassInfo}, {1, 2, 3, 4, 11}},
      {{&TZfdDBGrid::StaticClassInfo}, {6, 2, 3, 5}},
      {{&TZfdColumn::StaticClassInfo}, {1, 3, 7, 8}},
      {{&TZfdFieldGrid::StaticClassInfo}, {18, 2, 3}},
      {{&TZFGField::StaticClassInfo}, {1, 3, 19}},
      {{&TZfdAuxContent::StaticClassInfo}, {1}},
      {{&TZfdPanel::StaticClassInfo, &TZfdScrollBox::StaticClassInfo, &TZfdGroupBox::StaticClassInfo}, {2, 3}},
      {{&TZfdBevel::StaticClassInfo}, {2, 12}},
      {{&TZfdDBCtrlGrid::StaticClassInfo}, {16, 2, 3}},
      {{&TZfdImage::StaticClassInfo}, {15, 2}},
      {{&TZfdDrawBox::StaticClassInfo}, {2}},
      {{&TZfdSplitter::StaticClassInfo}, {2, 13}},
      {{&TZfdPageControl::StaticClassInfo}, {14, 2, 3}},
      {{&TZfdPanelGroup::StaticClassInfo}, {20, 2, 3}},
      {{&TZfdPanelInGroup::StaticClassInfo}, {50, 3}},
      {{&TRAFDForm::StaticClassInfo}, {2, 3}},
      {{&TZfdBitBtn::StaticClassInfo}, {17, 2, 3}},
      {{&TZfdForm::StaticClassInfo}, {10, 9}},
  };
  // The first match ends the search, so a class with its own row must stand above the row of any
  // class it derives from, or its row is never reached.
  for (const Row& r : rows)
    for (Info cls : r.classes)
      if (component->InheritsFrom(cls())) return r.ids;
  return {};
}

// The next state comes before the previous one here and in TCompEditDlg, the reverse of
// TceColumnsFrame::EditColumn; both are plain ints, so a swap compiles unnoticed. Without an outer
// editor there is no definition dialog either, and Setup then makes no pages.
TNestedCompEdit::TNestedCompEdit(TCompEditDlg* outer, int nextState, int prevState)
    : editor(Create<TCompEditDlg>(nullptr, outer ? outer->DefDlg : nullptr, nextState, prevState)) {
  if (!outer) return;
  // The constructor asked for the screen centre; the position mode has to change for the offsets
  // set below to count.
  editor->SetPosition(poDesigned);
  editor->SetLeft(outer->Left() + 20);
  editor->SetTop(outer->Top() + 20);
}

// The editor was created without an owner, so nothing else frees it.
TNestedCompEdit::~TNestedCompEdit() { editor->Free(); }

// ---- XMLData of the components that carry it

namespace {

// In the order of the tests; the print classes by name (their module may
// not be loaded).
const char* const xmlDataClasses[] = {
    "TBRCustomBand",  "TBRPrintable",   "TBandReport",       "TZfdLabel",           "TZfdDBText",
    "TZfdDBEdit",     "TZfdDBMemo",     "TZfdDBImage",       "TZfdDBLookupListBox", "TZfdDBLookupComboBox",
    "TZfdDBCheckBox", "TZfdDBRadioGroup", "TZfdDBListBox",   "TZfdCheckListBox",    "TZfdDBComboBox",
    "TZfdPanel",      "TZfdGroupBox",   "TZfdBevel",         "TZfdImage",           "TZfdDrawBox",
    "TZfdFieldGrid",  "TZfdSplitter",   "TZfdDBCtrlGrid",    "TZfdPageControl",     "TZfdPanelGroup",
    "TZfdDBGrid",
};

}  // namespace

// A match anywhere up the parent chain counts, so a class derived from TZfdPanel carries XMLData
// without being listed. TRAFDForm is not in the list; the load and store functions test for it
// first.
bool CarriesXMLData(const TPersistent* component) {
  if (!component) return false;
  // The component's own class chain by name: the bases of the print
  // controls and bands are not in the streaming registry.
  for (const TClassInfo* cls = component->ClassInfo(); cls; cls = cls->Parent)
    for (const char* name : xmlDataClasses)
      if (cls->Name == QLatin1String(name))
        return true;
  return false;
}

QString LoadComponentXML(TPersistent* component) {
  // The form keeps its XML in a plain member, so it is read directly; the listed classes go
  // through the property by name.
  if (auto* f = dynamic_cast<TRAFDForm*>(component)) return f->XMLData;
  if (!CarriesXMLData(component)) return QString();
  return GetPropValue(component, QStringLiteral("XMLData")).toString();
}

void StoreComponentXML(TPersistent* component, const QString& xml) {
  if (auto* f = dynamic_cast<TRAFDForm*>(component)) {
    f->XMLData = xml;
    return;
  }
  if (CarriesXMLData(component)) SetPropValue(component, QStringLiteral("XMLData"), xml);
}

// Takes the root element alone, so anything standing beside it in the document, such as an XML
// declaration, is left out.
QString DocumentRootXML(const TDOMDocument& document) {
  const TDOMNode root = document.documentElement();
  return root.isNull() ? QString() : root.xml();
}

// ---- the page base

TceFrame::TceFrame(TComponent* owner, TCompEditDlg* editor) : TFrame(owner), Editor(editor) {}

QString BoundFieldName(TPersistent* component) {
  if (!component)
    return QString();
  // A grid column's designed field is its "_FieldName": its "FieldName"
  // is the field of the running dataset it is bound to (a pivot column's
  // numbered name), empty while it is designed.
  for (const char* prop : {"_FieldName", "FieldName", "DataField"})
    try {
      // The first property that exists decides, even when its value is empty: a column with an
      // empty "_FieldName" answers empty and its "FieldName" is not consulted. Only an exception,
      // as for a property the class lacks, moves on to the next name.
      return GetPropValue(component, QString::fromLatin1(prop)).toString();
    } catch (const Exception&) {
    }
  return QString();
}

TDataDef* TceFrame::GetDataDef() const { return Editor ? Editor->GetDataDef() : nullptr; }

int TceFrame::GetDefKind() const { return Editor && Editor->DefDlg ? Editor->DefDlg->GetKind() : 0; }

// Each item carries its TDDField as the attached object and the first item carries null, which is
// what FieldOfCombo relies on. Given fields A, B (not visible) and C, and the name "c", the items
// are the unassigned entry, A and C, and index 2 is selected.
void TceFrame::FillFieldCombo(TDataSetDef* dataSetDef, TComboBox* combo,
                              const std::function<bool(TDDField*)>& filter, bool selectByName,
                              const QString& fieldName) {
  combo->Items()->Clear();
  combo->Items()->AddObject(u8(SCompEditNotAssigned), nullptr);
  int selected = 0;
  if (dataSetDef) {
    if (auto* srch = dynamic_cast<TComboBox_Srch*>(combo)) srch->SrchCaption = dataSetDef->Desc;
    TOrvaCltApp* app = OrvaCltApp();
    TDDFields* fields = dataSetDef->Fields();
    for (int i = 0; i < fields->Count(); ++i) {
      TDDField* f = fields->GetItem(i);
      if (!f->Visible || (filter && !filter(f))) continue;
      // Without an application object the permission test is skipped and the fields that passed
      // the earlier tests are listed.
      if (app && !app->IsFieldAllowed(GetDefKind(), f)) continue;
      combo->Items()->AddObject(f->Desc, f);
      // Zero means nothing found yet, so the first of several equal names wins. A bound field that
      // was filtered out is never matched, and the combo then shows the unassigned entry.
      if (selectByName && selected == 0 && f->FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
        selected = combo->Items()->Count() - 1;
    }
  }
  combo->SetItemIndex(selected);
}

TDDField* TceFrame::FieldOfCombo(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  // Covers both -1, no selection, and 0, the unassigned entry.
  if (i <= 0) return nullptr;
  return dynamic_cast<TDDField*>(combo->Items()->Objects(i));
}

// ---- the state of a component before the editor changed it

namespace {

// The published values of an object and its sub-objects, restored in the
// order they were read.
struct PropValues {
  // For a component reference only `component` is used, for other kinds only `value`. The holder
  // is the object or sub-object the property was read from, kept as a bare pointer, so it must
  // still exist when the values are restored.
  struct Value {
    TPersistent* holder;
    const TPropInfo* prop;
    QVariant value;
    TComponent* component;
  };
  std::vector<Value> values;

  void take(TPersistent* obj, int depth) {
    // The edited object is depth 0 and sub-objects are followed down to depth 4. The limit also
    // ends the walk if sub-objects refer back to one another.
    if (!obj || depth > 4) return;
    for (const TPropInfo* p : obj->ClassInfo()->Props()) {
      // The name is not part of the snapshot, so restoring never renames a component.
      if (p->Name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) continue;
      switch (p->Kind) {
        case TPropKind::Method:
        case TPropKind::Collection:
          break;
        case TPropKind::Class:
          // A sub-object is not recorded as a value; its own properties are, and they are later
          // written back into that same object.
          if (p->GetObject) take(p->GetObject(obj), depth + 1);
          break;
        case TPropKind::Component:
          // A referenced component is remembered by pointer and not descended into, so changes
          // inside it are not undone.
          if (p->GetObject && p->SetComponent)
            values.push_back({obj, p, {}, dynamic_cast<TComponent*>(p->GetObject(obj))});
          break;
        default:
          // A property that lacks a getter or a setter is skipped, since it could not be put back.
          if (p->Get && p->Set) values.push_back({obj, p, p->Get(obj), nullptr});
      }
    }
  }
  // Values go back through the property setters, so whatever a setter does besides storing the
  // value happens again here.
  void restore() const {
    for (const Value& v : values) {
      if (v.prop->Kind == TPropKind::Component)
        v.prop->SetComponent(v.holder, v.component);
      else
        v.prop->Set(v.holder, v.value);
    }
  }
};

}  // namespace

struct TCompEditDlg::Snapshot {
  // Remembers whose state this is; Execute restores only when it is called for the same component
  // that Setup was given.
  TPersistent* component = nullptr;
  PropValues values;
  QString xmlData;
};

// ---- the editor

TCompEditDlg::TCompEditDlg(TComponent* owner, TBaseDefDlg* defDlg, int nextState, int prevState)
    : TForm(owner), DefDlg(defDlg) {
  SetBiDiMode(bdRightToLeft);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(500);
  SetClientHeight(500);
  PageControl = Create<TPageControl>(this);
  PageControl->SetName(QStringLiteral("PageControl"));
  PageControl->SetParent(this);
  PageControl->SetBounds(6, 6, 488, 450);
  PageControl->SetAnchors((1u << akLeft) | (1u << akTop) | (1u << akRight) | (1u << akBottom));
  // The modal result is what ends ShowModal, so a button needs no click handler. Buttons stand at
  // 466, 10 below the pages, which end at 6 + 450 = 456. Cancel ends at 320 + 80 = 400, 8 before
  // OK; previous ends at 276, leaving a gap of 44 that sets the two pairs apart.
  auto button = [this](const char* name, const char* caption, int result, int left) {
    auto* b = Create<TButton>(this);
    b->SetName(QString::fromLatin1(name));
    b->SetParent(this);
    b->SetCaption(u8(caption));
    b->SetModalResult(result);
    b->SetBounds(left, 466, 80, 26);
    b->SetAnchors((1u << akRight) | (1u << akBottom));
    return b;
  };
  // Right to left: OK at the right edge, then Cancel, previous and next.
  btn_OK = button("btn_OK", "تصويب", mrOk, 408);
  btn_OK->SetDefault(true);
  btn_Cancel = button("btn_Cancel", "لغو", mrCancel, 320);
  btn_Cancel->SetCancel(true);
  // Previous and next borrow mrYes and mrNo. Execute saves for both just as for OK and returns the
  // result, which tells the caller which neighbour was asked for.
  btn_Prev = button("btn_Prev", "قبلي", mrYes, 196);
  btn_Next = button("btn_Next", "&بعدي", mrNo, 108);
  btn_Next->SetVisible(nextState != 0);
  btn_Next->SetEnabled(nextState == 2);
  btn_Prev->SetVisible(prevState != 0);
  btn_Prev->SetEnabled(prevState == 2);
}

// Defined here because the unique_ptr can delete a Snapshot only where that struct is complete.
TCompEditDlg::~TCompEditDlg() = default;

void TCompEditDlg::AfterConstruction() {
  TForm::AfterConstruction();
  // Makes sure the makers exist before Setup can look for them.
  RegisterCoreCeFrames();
}

TDataDef* TCompEditDlg::GetDataDef() const { return DefDlg ? DefDlg->DataDef : nullptr; }

// May be called again on the same dialog: it replaces the snapshot and rebuilds all sheets and
// pages.
void TCompEditDlg::Setup(bool isNew, int partKind, TDOMDocument* document, TPersistent* component) {
  PartKind = partKind;
  IsNew = isNew;
  // Both flags are cleared before the pages load, because a page may call ComponentChangedOnLoad
  // while it does.
  saveTried_ = false;
  loadChanged_ = false;
  snapshot_ = std::make_unique<Snapshot>();
  snapshot_->component = component;
  // Taken before any page exists, since loading a page may already change the component.
  snapshot_->values.take(component, 0);
  snapshot_->xmlData = LoadComponentXML(component);

  const QString desc = DefDlg && component ? DefDlg->GetComponentDesc(component) : QString();
  SetCaption(u8(SCompEditCaption) + QStringLiteral(" - ") + desc);
  while (PageControl->PageCount() > 0) PageControl->Pages(0)->Free();
  // The pages were owned by the sheets just freed, so the pointers still in this list are dead and
  // must go before anything walks it.
  Pages.clear();
  std::vector<int> ids;
  // Without a definition dialog the list stays empty and the loop below, which uses the dialog
  // unchecked, does not run.
  if (DefDlg) DefDlg->GetFrameIds(isNew, partKind, component, ids);
  for (int id : ids) {
    const TClassInfo* cls = DefDlg->GetFrameClass(isNew, partKind, id, component);
    auto it = cls ? makers().find(cls) : makers().end();
    // An id without a class or maker is passed over before its sheet is made, so no blank tab
    // appears.
    if (it == makers().end()) continue;
    auto* sheet = Create<TTabSheet>(this);
    TceFrame* page = it->second(sheet, this);
    // Page layouts are drawn for 96 pixels per inch; at 144 the factor is 144/96, or 1.5.
    if (PixelsPerInch() != 96) page->ScaleBy(PixelsPerInch(), 96);
    page->SetAlign(alClient);
    page->PageId = id;
    page->SetParent(sheet);
    page->Caption = DefDlg->GetFrameCaption(id);
    sheet->SetCaption(page->Caption);
    // Sheets join the page control in the same order in which pages join the list, so the first
    // sheet belongs to Pages.front(), as the end of this method expects.
    sheet->SetPageControl(PageControl);
    Pages.push_back(page);
  }
  // Loading is a second pass, after all pages have been made, so a page that sends a notice while
  // loading also reaches the pages behind it.
  for (TceFrame* page : Pages) page->LoadFromComponent(document, component);
  // Showing the columns page refreshes its preview.
  PageControl->OnChange = nullptr;
  // The handler keeps a pointer to this Setup's sheet, so one left from an earlier Setup would
  // point to a freed sheet. It is therefore cleared first and set anew only when there is a
  // columns page.
  if (auto* columns = FindPage(TceColumnsFrame::StaticClassInfo())) {
    TWinControl* sheet = columns->Parent();
    PageControl->OnChange = [this, sheet](TObject*) {
      if (PageControl->ActivePage() == sheet)
        RefreshColumnsPreview();
    };
  }
  if (!Pages.empty()) {
    PageControl->SetActivePage(PageControl->Pages(0));
    // Run by hand so that a columns page standing first has an up-to-date preview before the user
    // changes tabs.
    if (PageControl->OnChange)
      PageControl->OnChange(PageControl);
    // Looks for the first control that takes the tab key; a page without one leaves the active
    // control alone.
    if (TWinControl* first = Pages.front()->FindNextControl(nullptr, true, true)) SetActiveControl(first);
  }
}

void TCompEditDlg::SaveToComponent(TDOMDocument* document, TPersistent* component) {
  // Set before anything is written, so that a save that stops halfway still counts for a later
  // cancel.
  saveTried_ = true;
  // The preview takes the other pages' settings before the columns page is saved. A refusal raised
  // here goes to the caller just as one from the loop below does.
  RefreshColumnsPreview();
  for (TceFrame* page : Pages) page->SaveToComponent(document, component);
}

// Say the second of three pages refuses after next was pressed: the first page has been written,
// `store` is skipped, `after` runs, the message appears and the dialog opens again. A cancel now
// puts back what the first page wrote; a corrected save goes through all three pages again.
int TCompEditDlg::Execute(TDOMDocument* document, TPersistent* component, const std::function<void()>& store,
                          const std::function<void()>& before, const std::function<void()>& after) {
  for (;;) {
    const int result = ShowModal();
    // Any other result counts as a cancel, however the dialog was closed.
    if (result != mrOk && result != mrYes && result != mrNo) {
      // What the refused saves or the loading pages wrote goes back; the
      // page lists of page controls and panel groups keep their changes.
      if ((saveTried_ || loadChanged_) && snapshot_ && snapshot_->component == component) {
        // Properties and XML are separate parts of the state, so both are put back. If no save was
        // tried and no page reported a change while loading, the component is left untouched.
        snapshot_->values.restore();
        StoreComponentXML(component, snapshot_->xmlData);
      }
      return result;
    }
    // Stands outside the try, so an exception from `before` leaves Execute instead of showing the
    // dialog again.
    if (before) before();
    try {
      SaveToComponent(document, component);
      // Reached only when all pages have accepted, so a refused document is not stored.
      if (store) store();
      if (after) after();
      return result;
    } catch (const EAbort&) {
      // The handler for the silent abort has to precede the general one, which would otherwise
      // catch it and show a message.
      if (after) after();
    } catch (const Exception& e) {
      if (after) after();
      ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
    }
  }
}

// A page derived from the class asked for also answers; with several, the first in page order
// does.
TceFrame* TCompEditDlg::FindPage(const TClassInfo& cls) const {
  for (TceFrame* page : Pages)
    if (page->InheritsFrom(cls)) return page;
  return nullptr;
}

// Lets callers name a page whose class they don't include. A name that is not registered gives
// null, like a page that is not open.
TceFrame* TCompEditDlg::FindPage(const QString& className) const {
  const TClassInfo* cls = FindClassInfo(className);
  return cls ? FindPage(*cls) : nullptr;
}

TceEditBtnsFrame* TCompEditDlg::FindEditBtnsFrame() const {
  // The cast needs no check of its own: FindPage returns only pages that inherit from the class,
  // or null.
  return static_cast<TceEditBtnsFrame*>(FindPage(TceEditBtnsFrame::StaticClassInfo()));
}

TceVisualFrame* TCompEditDlg::FindVisualFrame() const {
  return static_cast<TceVisualFrame*>(FindPage(TceVisualFrame::StaticClassInfo()));
}

void TCompEditDlg::ColorChanged(TColor color) {
  // The page that sent the notice gets it too.
  for (TceFrame* page : Pages) page->ColorChanged(color);
}

void TCompEditDlg::FontChanged(const TFont* font) {
  for (TceFrame* page : Pages) page->FontChanged(font);
}

void TCompEditDlg::FormFieldChanged(TDDField* field) {
  // The definition dialog hears of the field before the edit-buttons page does. The cell and print
  // variants inform the dialog alone.
  if (DefDlg) DefDlg->FormFieldChanged(this, field);
  if (TceEditBtnsFrame* buttons = FindEditBtnsFrame()) buttons->FieldChanged(field);
}

void TCompEditDlg::CellFieldChanged(TDDField* field) {
  if (DefDlg) DefDlg->CellFieldChanged(this, field);
}

void TCompEditDlg::PrintFieldChanged(TDDField* field) {
  if (DefDlg) DefDlg->PrintFieldChanged(this, field);
}

void TCompEditDlg::forwardCaption(const char* pageClass, const QString& oldCaption, const QString& newCaption) {
  // The interface is unrelated to TceFrame, so only a dynamic_cast can cross over to it; it gives
  // null both for a missing page and for one that doesn't implement the interface.
  if (auto* page = dynamic_cast<ICeCaptionPage*>(FindPage(QString::fromLatin1(pageClass))))
    page->CaptionDefault(oldCaption, newCaption);
}

void TCompEditDlg::SetBoundLabelDefault(const QString& o, const QString& n) { forwardCaption("TceBoundLabelFrame", o, n); }
void TCompEditDlg::SetPrintBoundLabelDefault(const QString& o, const QString& n) {
  forwardCaption("TpceBoundLabelFrame", o, n);
}
void TCompEditDlg::SetColTitleDefault(const QString& o, const QString& n) { forwardCaption("TceColTitleFrame", o, n); }
void TCompEditDlg::SetFieldCaptionDefault(const QString& o, const QString& n) {
  forwardCaption("TceZFGFieldCaptionFrame", o, n);
}

// Asks each page for the interface instead of naming a class, so any page that implements it can
// serve as the layout page.
ICeLayoutPage* TCompEditDlg::layoutPage() const {
  for (TceFrame* page : Pages)
    if (auto* layout = dynamic_cast<ICeLayoutPage*>(page)) return layout;
  return nullptr;
}

// True lets the layout page go ahead. An ellipsis button refuses outright, while calculator or
// calendar buttons and a title can be given up after a question. A page that is not open raises no
// objection.
bool TCompEditDlg::CheckAutoFill() {
  if (TceEditBtnsFrame* buttons = FindEditBtnsFrame()) {
    if (buttons->HasEllipsisBtn()) {
      ShowMessageDlg(u8(SCompEditAutoFillEllipsis), mtError, MsgBtn(mbOK));
      return false;
    }
    if (buttons->HasCalcOrCalenBtn()) {
      if (ShowMessageDlg(u8(SCompEditAutoFillCalcCalen), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
        return false;
      buttons->DropCalcAndCalenBtns(false);
    }
  }
  auto* title = dynamic_cast<ICeCaptionPage*>(FindPage(QStringLiteral("TceBoundLabelFrame")));
  if (title && title->HasTitle()) {
    if (ShowMessageDlg(u8(SCompEditAutoFillTitle), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      return false;
    title->DropTitle();
  }
  return true;
}

// True means the title or button may be added, also when there is no layout page or it fills no
// space. With informOnly the user is merely told, and the fill mode is dropped without a choice.
bool TCompEditDlg::ConfirmDropAutoFill(bool isButton, bool informOnly) {
  ICeLayoutPage* layout = layoutPage();
  if (!layout || !layout->FillsSpace()) return true;
  // One text serves both cases: %1 becomes the word for a button or for a title.
  QString text = u8(SCompEditDropAutoFill).arg(u8(isButton ? SCompEditButton : SCompEditTitle));
  if (informOnly) {
    ShowMessageDlg(text, mtInformation, MsgBtn(mbOK));
  } else {
    text += u8(SCompEditDropAutoFillAsk);
    if (ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) return false;
  }
  layout->DropFill();
  return true;
}

// Uses the pages' ordinary save with the preview as its target, so the edited grid itself is not
// touched. The document starts from the preview's own XML, and parts no page writes are therefore
// kept.
void TCompEditDlg::RefreshColumnsPreview() {
  auto* columns = static_cast<TceColumnsFrame*>(FindPage(TceColumnsFrame::StaticClassInfo()));
  if (!columns)
    return;
  TZfdDBGrid* preview = columns->dbg_Preview;
  TDOMDocument document;
  document.loadXML(preview->XMLData());
  if (TceFrame* grid = FindPage(TceGridFrame::StaticClassInfo()))
    grid->SaveToComponent(&document, preview);
  // Only the direction is taken from the layout page; its full save is not run on the preview.
  if (auto* layout = static_cast<TceLayoutFrame*>(FindPage(TceLayoutFrame::StaticClassInfo())))
    layout->SaveDirection(preview);
  if (TceVisualFrame* visual = FindVisualFrame())
    visual->SaveToComponent(&document, preview);
  // Comes last, because what the pages wrote into the document reaches the preview only through
  // this assignment.
  preview->SetXMLData(DocumentRootXML(document));
}

bool TCompEditDlg::IsShortCut(quint16 shortCut) {
  if (TForm::IsShortCut(shortCut)) return true;
  // While another form is active, such as a nested editor above this one, the pages here must not
  // take its keys.
  if (Screen::ActiveForm() != this) return false;
  // The low 13 bits hold the key and the three above them the modifiers. Ctrl+S is 0x4053: the
  // mask leaves 0x53, the S key, and the scCtrl bit sets ssCtrl.
  quint16 key = shortCut & 0x1FFF;
  TShiftState shift = 0;
  if (shortCut & scShift) shift |= 1u << ssShift;
  if (shortCut & scCtrl) shift |= 1u << ssCtrl;
  if (shortCut & scAlt) shift |= 1u << ssAlt;
  for (TceFrame* page : Pages) {
    // The key is passed by reference; a page that uses it sets it to 0, and the pages after it are
    // then not asked.
    page->HandleShortCut(key, shift);
    if (key == 0) return true;
  }
  return false;
}
