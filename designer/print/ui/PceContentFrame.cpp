/*
 * Moves what a print component shows into the page's controls and back, with one layout serving
 * eight component kinds. LoadFromComponent classifies the component, shows the panels of that
 * kind, fills the lists and runs the change handlers with a null sender; SaveToComponent writes
 * only to the component loaded last, so a load has to come first. In between, the handlers fit the
 * format controls to the chosen value's type and report caption changes to the editor, with
 * FPrevCaption carrying the old text from one change to the next. The variables of a text
 * combination are edited in the page's own collection and handed to the component on save.
 */
#include "designer/print/ui/PceContentFrame.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/print/ui/PcePages_p.h"
#include "designer/print/ui/PceVisualFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdGraphics.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMemoVars.h"
#include "ui/framework/DialogBuild.h"

using pce::l1;
using pce::u8;

namespace {

// A null field counts as urNone, so the result of GetSelectedField can be passed in unchecked.
bool isUnitRelated(const TDDField* f) {
  const TUnitRelation r = f ? f->UnitRelation() : urNone;
  return r == urMainCurrBased || r == urOtherCurrBased || r == urUnitBased;
}

// The dataset binding of the classes that have one.
struct Binding {
  // Borrowed pointer, which nothing here deletes; null means that no dataset is bound.
  TDataSetDef* dataSetDef = nullptr;
  QString fieldName, fieldDesc;
};

// A component that matches none of the casts gives an empty binding, which loadDataSet shows as
// row 0 of its list.
Binding bindingOf(TPersistent* c) {
  if (auto* t = dynamic_cast<TZpdDBText*>(c))
    return {t->DataSetDef(), t->FieldName(), t->FieldDesc()};
  if (auto* v = dynamic_cast<TZpdMemoVar*>(c))
    return {v->DataSetDef(), v->FieldName(), v->FieldDesc()};
  if (auto* r = dynamic_cast<TZPFGField*>(c))
    return {r->DataSetDef(), r->FieldName, r->FieldDesc};
  if (auto* b = dynamic_cast<TZpdFieldBinding*>(c))
    return {b->DataSetDef(), b->FieldName(), b->FieldDesc()};
  return {};
}

// Tests the classes in the same order as bindingOf, so a binding is written through the same class
// it was read from. A further bound class needs a branch in both functions.
void storeBinding(TPersistent* c, const Binding& b) {
  if (auto* t = dynamic_cast<TZpdDBText*>(c)) {
    t->SetDataSetDef(b.dataSetDef);
    t->SetFieldName(b.fieldName);
    t->SetFieldDesc(b.fieldDesc);
  } else if (auto* v = dynamic_cast<TZpdMemoVar*>(c)) {
    v->SetDataSetDef(b.dataSetDef);
    v->SetFieldName(b.fieldName);
    v->SetFieldDesc(b.fieldDesc);
  } else if (auto* r = dynamic_cast<TZPFGField*>(c)) {
    r->SetDataSetDef(b.dataSetDef);
    r->FieldName = b.fieldName;
    r->FieldDesc = b.fieldDesc;
  } else if (auto* f = dynamic_cast<TZpdFieldBinding*>(c)) {
    f->SetDataSetDef(b.dataSetDef);
    f->SetFieldName(b.fieldName);
    f->SetFieldDesc(b.fieldDesc);
  }
}

// The fixed text, display rule and format of the classes that have them.
struct TextParts {
  QString fixCap;
  TOrvAppCtrl appCtrl = nacAlwaysShow;
  // Refers to the component's format object: SaveToComponent changes the format through this
  // pointer. It stays null for a component that none of the casts in textPartsOf match.
  TZpdFormatDef* format = nullptr;
};

TextParts textPartsOf(TPersistent* c) {
  if (auto* parts = dynamic_cast<TZpdTextParts*>(c))
    return {parts->FixCap(), parts->OrvAppCtrl(), parts->FormatDef()};
  if (auto* v = dynamic_cast<TZpdMemoVar*>(c))
    return {v->FixCap(), v->OrvAppCtrl(), v->FormatDef()};
  if (auto* r = dynamic_cast<TZPFGField*>(c))
    return {r->FixCap, r->OrvAppCtrl, r->FormatDef()};
  return {};
}

// Leaves the format alone; SaveToComponent writes that at its end, once the texts are stored.
void storeTextParts(TPersistent* c, const QString& fixCap, TOrvAppCtrl appCtrl) {
  if (auto* parts = dynamic_cast<TZpdTextParts*>(c)) {
    parts->SetFixCap(fixCap);
    parts->SetOrvAppCtrl(appCtrl);
  } else if (auto* v = dynamic_cast<TZpdMemoVar*>(c)) {
    v->SetFixCap(fixCap);
    v->SetOrvAppCtrl(appCtrl);
  } else if (auto* r = dynamic_cast<TZPFGField*>(c)) {
    r->FixCap = fixCap;
    r->OrvAppCtrl = appCtrl;
  }
}

// The memo's text as a multi-line value holds it: lines joined by line
// breaks, none after the last.
QString memoText(const TMemo* memo) { return memo->Lines()->ToStringList().join(QStringLiteral("\r\n")); }

// A confirmation for an empty choice: Yes goes on, anything else aborts.
void confirmNotAssigned(const QString& caption) {
  if (ShowMessageDlg(u8(SContentNotSet).arg(caption) + QLatin1Char(' ') + u8(SContentConfirm), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel)) != mrYes)
    Abort();
}

}  // namespace

TPceContentKind PceContentKindOf(const TPersistent* c) {
  using K = TPceContentKind;
  if (!c)
    return K::None;
  // The first match wins and InheritsFrom accepts descendants too, so a class derived from another
  // entry has to stand before its base.
  static const std::pair<const TClassInfo& (*)(), K> chain[] = {
      {&TZpdLabel::StaticClassInfo, K::Label},     {&TZpdDBText::StaticClassInfo, K::DBText},
      {&TZpdDBImage::StaticClassInfo, K::DBImage}, {&TZpdDBRichText::StaticClassInfo, K::DBRichText},
      {&TZpdMemoVar::StaticClassInfo, K::MemoVar}, {&TZPFGField::StaticClassInfo, K::ZPFGField},
      {&TZpdExpr::StaticClassInfo, K::Expr},       {&TZpdExprMemo::StaticClassInfo, K::ExprMemo},
  };
  for (const auto& [cls, kind] : chain)
    if (c->InheritsFrom(cls()))
      return kind;
  return K::None;
}

VIVUR_DEFINE_CLASS(TMemoVarsCDSFrame, TLocalCDSFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TpceContentFrame, TceContentFrame, nullptr, [](auto&) {})

// ---- the variable list

TMemoVarsCDSFrame::TMemoVarsCDSFrame(TComponent* owner) : TLocalCDSFrame(owner) {}

void TMemoVarsCDSFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  ItemNoun = u8("متغير");
  SetItemHints(u8("متغير"));
  lbl_Local->SetCaption(u8("متغيرها"));
  // ItemToRecord finds these fields by name and the list columns below refer to the same names, so
  // a renamed field must change in all three places.
  SetLocalFields({{QStringLiteral("Order"), TFieldType::ftInteger, 0},
                  {QStringLiteral("DataSetDef"), TFieldType::ftWideString, 60},
                  {QStringLiteral("FieldDesc"), TFieldType::ftWideString, 60}});
  AddListColumns({{"Order", "شماره", 40}, {"DataSetDef", "نوع", 150}, {"FieldDesc", "محتوي", 180}});
}

void TMemoVarsCDSFrame::LoadVars(TZpdMemoVars* vars, TCompEditDlg* editor) {
  Editor = editor;
  LoadCollection(vars);
}

// The unchecked cast relies on the list being loaded through LoadVars, whose collection holds
// TZpdMemoVar items. The index counts from 0 and the list from 1, so the first variable shows as
// 1.
void TMemoVarsCDSFrame::ItemToRecord(TCollectionItem* item) {
  auto* v = static_cast<TZpdMemoVar*>(item);
  TClientDataSet* ds = LocalCDS();
  ds->FieldByName(QStringLiteral("Order"))->SetAsInteger(v->Index() + 1);
  ds->FieldByName(QStringLiteral("DataSetDef"))
      ->SetAsString(v->DataSetDef() ? v->DataSetDef()->Desc : u8(SPceContentNotAssigned));
  ds->FieldByName(QStringLiteral("FieldDesc"))->SetAsString(v->FieldDesc());
}

// The variable is edited as XML: its XMLData fills a local document, the nested editor works on
// that document, and the callback given to Execute turns the document's root back into XMLData.
// The result of Execute goes to the caller unchanged.
int TMemoVarsCDSFrame::EditItem(TCollectionItem* item, int nextState, int prevState) {
  TDOMDocument document;
  document.loadXML(static_cast<TZpdMemoVar*>(item)->XMLData());
  TNestedCompEdit editor(Editor, nextState, prevState);
  editor->Setup(false, Editor ? Editor->PartKind : 0, &document, item);
  return editor->Execute(&document, item,
                         [&] { static_cast<TZpdMemoVar*>(item)->SetXMLData(DocumentRootXML(document)); });
}

// ---- the page

TpceContentFrame::TpceContentFrame(TComponent* owner, TCompEditDlg* editor)
    : TceContentFrame(owner, editor), FMemoVars(std::make_unique<TZpdMemoVars>()) {
  // The screen page's texts in their print wording.
  gb_DateFormat->SetCaption(u8("  چاپ تاريخ  "));
  cb_LatinDate->SetCaption(u8("چاپ تاريخ به صورت ميلادي و لاتين"));
  lbl_VDataSetDef->SetCaption(u8("سطرهاي"));
  lbl_CurrFormat->SetCaption(u8("چاپ واحد"));
  cb_NegativeNum->Items()->SetString(2, u8("چاپ نشوند"));
  // The rows must keep the order of TOrvAppCtrl's values: loading and saving convert between row
  // index and enum value by a plain cast.
  TStrings* rules = cb_OrvAppCtrl->Items();
  rules->Clear();
  for (const char* r :
       {"همواره چاپ شود", "اگر محتوی صفر یا \"خالی\" باشد، محتوی و عبارت ثابت چاپ نشوند",
        "اگر محتوی صفر یا \"خالی\" باشد، فقط عبارت ثابت چاپ شود", "اگر محتوی وجود داشته باشد، فقط عبارت ثابت چاپ شود"})
    rules->Add(u8(r));
  cb_ContentId->OnChange = [this](TObject* s) { cb_ContentIdChange(s); };

  // The fixed text is a memo of several lines.
  edt_FixCap->SetVisible(false);
  // Room for the memo and the rule below it: the memo covers 4 to 60, the combo starts at 64, and
  // 28 units remain for the combo.
  pnl_FixCap->SetHeight(92);
  mem_FixCap = MakeControl<TMemo>(this, pnl_FixCap, QStringLiteral("mem_FixCap"));
  mem_FixCap->SetBounds(10, 4, 314, 56);
  // This also fires when a load fills the memo from code; watchFixCap_ tells such changes from the
  // user's typing.
  mem_FixCap->OnChange = [this](TObject* s) { mem_FixCapChange(s); };
  lbl_OrvAppCtrl->SetTop(67);
  cb_OrvAppCtrl->SetTop(64);

  pnl_ExprMemo = MakeControl<TPanel>(this, this, QStringLiteral("pnl_ExprMemo"));
  pnl_ExprMemo->SetAlign(alClient);
  pnl_ExprMemo->SetBevelOuter(bvNone);
  cb_RemoveBlankLines = MakeControl<TCheckBox>(this, pnl_ExprMemo, QStringLiteral("cb_RemoveBlankLines"));
  cb_RemoveBlankLines->SetCaption(u8("سطرهاي خالي چاپ نشوند"));
  cb_RemoveBlankLines->SetAlign(alBottom);
  MemoVarsFrame = MakeControl<TMemoVarsCDSFrame>(this, pnl_ExprMemo, QStringLiteral("MemoVarsFrame"));
  MemoVarsFrame->SetAlign(alClient);
}

// FMemoVars is a member and is destroyed before the base classes, when the list frame can still
// exist. Clearing the frame's pointer first keeps it from reaching a freed collection.
TpceContentFrame::~TpceContentFrame() { MemoVarsFrame->Collection = nullptr; }

// Derives the whole layout from PceKind, which must be set before the call. Each panel is shown or
// hidden outright, so nothing of the previous kind stays when the page is loaded again.
// SaveToComponent reads the visibility of pnl_DataSet and pnl_Format, so a change here also
// changes what is required and stored.
void TpceContentFrame::arrangePrint() {
  using K = TPceContentKind;
  const K k = PceKind;
  const bool bound = k == K::DBText || k == K::DBImage || k == K::DBRichText || k == K::MemoVar || k == K::ZPFGField;
  const bool textual = k == K::Label || k == K::DBText || k == K::Expr || k == K::MemoVar || k == K::ZPFGField;
  pnl_ConentId->SetVisible(k == K::Label);
  pnl_DataSet->SetVisible(bound);
  cb_ReadOnly->SetVisible(false);
  pnl_AppOp->SetVisible(false);
  pnl_Caption->SetVisible(false);
  pnl_EnterHandling->SetVisible(false);
  // A text combination uses the same memo for its lines, but has no display rule.
  pnl_FixCap->SetVisible(textual || k == K::ExprMemo);
  lbl_OrvAppCtrl->SetVisible(textual);
  cb_OrvAppCtrl->SetVisible(textual);
  gb_DateFormat->SetVisible(k == K::Label || k == K::DBText || k == K::MemoVar || k == K::ZPFGField);
  pnl_Format->SetVisible(textual);
  pnl_ExprMemo->SetVisible(k == K::ExprMemo);
}

// Depends on PceKind, so the kind must be known before a field list is filled. An image component
// takes only image blobs and a rich text component only rich text blobs; the other kinds take
// whatever is neither blob nor binary.
bool TpceContentFrame::AcceptField(TDDField* f) const {
  if (!f || !f->Visible || (f->UsageCtrl != ducFree && f->UsageCtrl != ducPrnOnly))
    return false;
  const TDDFieldDataType t = f->DataType();
  switch (PceKind) {
    case TPceContentKind::DBImage: return t == dftBlob && f->BlobType == dbtImage;
    case TPceContentKind::DBRichText: return t == dftBlob && f->BlobType == dbtRichText;
    default: return t != dftBlob && t != dftBinary;
  }
}

void FillPrintContents(TDataDef* dataDef, TStrings* items) {
  items->BeginUpdate();
  items->Clear();
  // Row 0 has a null object and stands for no content, which is why the readers of this list test
  // for an index above 0.
  items->AddObject(u8(SPceContentNotAssigned), nullptr);
  if (dataDef)
    for (int i = 0; i < dataDef->VirtualFields()->Count(); ++i) {
      TVirtualField* v = dataDef->VirtualFields()->GetItem(i);
      if (v->Visible && (v->UsageCtrl == ducFree || v->UsageCtrl == ducPrnOnly))
        items->AddObject(v->Desc, v);
    }
  // The system's contents are added without the visibility and usage test. An id that is in both
  // sources gets two rows, and loading selects the first one, which is the definition's.
  if (TOrvaCltApp* app = OrvaCltApp(); app && app->PrnVirtualFields())
    for (int i = 0; i < app->PrnVirtualFields()->Count(); ++i) {
      TVirtualField* v = app->PrnVirtualFields()->GetItem(i);
      items->AddObject(v->Desc, v);
    }
  items->EndUpdate();
}

void TpceContentFrame::fillPrintContents() { FillPrintContents(GetDataDef(), cb_ContentId->Items()); }

// Gives null both for no selection (index -1) and for the placeholder row, whose object is null.
TDataSetDef* TpceContentFrame::chosenDataSet(const TComboBox* combo) const {
  const int i = combo->ItemIndex();
  return i >= 0 ? dynamic_cast<TDataSetDef*>(combo->Items()->Objects(i)) : nullptr;
}

void TpceContentFrame::loadDataSet(TDataSetDef* dataSetDef, const QString& fieldName, const QString& fieldDesc) {
  fillDataSetCombo(cb_DataSetDef, 1u << ducPrnOnly);
  if (cb_DataSetDef->Items()->Count() == 0)
    cb_DataSetDef->Items()->AddObject(u8(SPceContentNotAssigned), nullptr);
  // Row 0 is the fallback for a component without a dataset or with one that is not listed. The
  // placeholder added to an empty list makes sure that this row exists.
  int at = 0;
  for (int i = 0; i < cb_DataSetDef->Items()->Count(); ++i)
    if (dataSetDef && cb_DataSetDef->Items()->Objects(i) == dataSetDef)
      at = i;
  cb_DataSetDef->SetItemIndex(at);
  // A single row leaves nothing to choose: with one entry the list is disabled, with two it is
  // enabled.
  const bool choice = cb_DataSetDef->Items()->Count() > 1;
  cb_DataSetDef->SetEnabled(choice);
  lbl_DataSetDef->SetEnabled(choice);
  // Must follow the selection above, because the fields offered are those of the chosen dataset.
  FillFieldCombo(
      chosenDataSet(cb_DataSetDef), cb_FieldName, [this](TDDField* f) { return AcceptField(f); }, true, fieldName);
  // Holds the description stored in the component, so the cb_FieldNameChange call after a load
  // reports a change from that stored text to the field's present one.
  FPrevCaption = fieldDesc;
}

// Reports old and new text as a pair, then makes the new text the next old one: choosing A, B and
// C reports A to B, then B to C. FPrevCaption moves on without an editor too, so the chain stays
// unbroken.
void TpceContentFrame::captionChanged(const QString& caption, bool field) {
  if (Editor) {
    Editor->SetPrintBoundLabelDefault(FPrevCaption, caption);
    if (field)
      Editor->SetFieldCaptionDefault(FPrevCaption, caption);
  }
  FPrevCaption = caption;
}

// A null sender marks the call made by LoadFromComponent, so the formats are not treated as
// changed by the user. Without a field, the placeholder becomes the caption and the type falls
// back to dftString.
void TpceContentFrame::cb_FieldNameChange(TObject* sender) {
  TDDField* field = GetSelectedField();
  captionChanged(field ? field->Desc : u8(SPceContentNotAssigned), true);
  if (Editor)
    Editor->PrintFieldChanged(field);
  const TDDFieldDataType type = field ? field->DataType() : dftString;
  enableFormats(type, isUnitRelated(field), sender != nullptr);
  SetDateTimeState(type);
}

void TpceContentFrame::cb_ContentIdChange(TObject* sender) {
  const int i = cb_ContentId->ItemIndex();
  auto* listed = i > 0 ? dynamic_cast<TVirtualField*>(cb_ContentId->Items()->Objects(i)) : nullptr;
  // A content is looked up by id in the definition first, then among the
  // system's contents.
  TVirtualField* content = listed;
  if (listed) {
    TDataDef* dd = GetDataDef();
    TOrvaCltApp* app = OrvaCltApp();
    if (TVirtualField* own = dd ? dd->FindVirtualField(listed->ContentId) : nullptr)
      content = own;
    else if (TVirtualField* sys =
                 app && app->PrnVirtualFields() ? app->PrnVirtualFields()->FindByContentId(listed->ContentId) : nullptr)
      content = sys;
  }
  // The choice of dataset rows matters only to the two row contents: id 60101 or 60102 enables the
  // list if there is a data definition, any other id disables it.
  const bool rows = GetDataDef() && content &&
                    (content->ContentId == RowNumberContentId || content->ContentId == RowCountPrnContentId);
  cb_VDataSetDef->SetEnabled(rows);
  lbl_VDataSetDef->SetEnabled(rows);
  captionChanged(content ? content->Desc : u8(SPceContentNotAssigned), false);
  const TDDFieldDataType type = content ? content->DataType() : dftString;
  enableFormats(type, content && content->MainCurrBased, sender != nullptr);
  SetDateTimeState(type);
}

void TpceContentFrame::ApplyTypeToFormat(TDDFieldDataType type, bool unitRelated, bool byUser) {
  enableFormats(type, unitRelated, byUser);
}

// Asks about word wrap at most once in the page's life, since askedWrap_ is not reset by a new
// load. It is set before the question, so a memo change during the question does not ask again.
void TpceContentFrame::mem_FixCapChange(TObject*) {
  if (!watchFixCap_ || askedWrap_)
    return;
  TStrings* lines = mem_FixCap->Lines();
  const int n = lines->Count();
  // Pressing Enter after the first line gives two lines with the second empty, which does not ask
  // yet; a character in the second line or a third line does.
  if (n > 2 || (n == 2 && !lines->Strings(1).isEmpty())) {
    askedWrap_ = true;
    if (Editor)
      if (auto* visual = dynamic_cast<TpceVisualFrame*>(Editor->FindPage(TpceVisualFrame::StaticClassInfo())))
        visual->AskWordWrap();
  }
}

void TpceContentFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  TDataDef* dd = GetDataDef();
  // Refuses before the page's state is touched. A page without any data definition may still load.
  if (dd && !dd->_DataSetDef())
    throw Exception(l1(SContentNoDataSetDef));
  // Filling the memo below would otherwise look like typing and could bring up the word wrap
  // question.
  watchFixCap_ = false;
  FDateTimeState = dtsNone;
  FComponent = c;
  PceKind = PceContentKindOf(c);
  arrangePrint();
  using K = TPceContentKind;
  switch (PceKind) {
    case K::Label: {
      auto* label = static_cast<TZpdLabel*>(c);
      mem_FixCap->SetText(label->FixCap());
      cb_OrvAppCtrl->SetItemIndex(int(label->OrvAppCtrl()));
      fillPrintContents();
      fillDataSetCombo(cb_VDataSetDef, 1u << ducPrnOnly);
      if (cb_VDataSetDef->Items()->Count() == 0)
        cb_VDataSetDef->Items()->AddObject(u8(SPceContentNotAssigned), nullptr);
      int at = 0;
      for (int i = 0; i < cb_VDataSetDef->Items()->Count(); ++i)
        if (label->DataSetDef() && cb_VDataSetDef->Items()->Objects(i) == label->DataSetDef())
          at = i;
      cb_VDataSetDef->SetItemIndex(at);
      at = 0;
      // Starts behind the placeholder and stops at the first match; an id that is not found leaves
      // row 0, no content.
      for (int i = 1; i < cb_ContentId->Items()->Count() && at == 0; ++i)
        if (auto* v = dynamic_cast<TVirtualField*>(cb_ContentId->Items()->Objects(i));
            v && v->ContentId == label->ContentId())
          at = i;
      cb_ContentId->SetItemIndex(at);
      // Must be set before cb_ContentIdChange runs, which reports the change from this stored name
      // to the content's present description.
      FPrevCaption = label->ContentName();
      cb_LatinDate->SetChecked(label->FormatDef()->Format().LatinDate);
      cb_ContentIdChange(nullptr);
      // Comes after the handler, which fits the format controls to the content's type; the stored
      // format then goes into controls already set up for it.
      LoadTextFormat(label->FormatDef()->Format());
      break;
    }
    case K::DBText:
    case K::ZPFGField:
    case K::MemoVar: {
      const TextParts parts = textPartsOf(c);
      cb_LatinDate->SetChecked(parts.format->Format().LatinDate);
      const Binding b = bindingOf(c);
      loadDataSet(b.dataSetDef, b.fieldName, b.fieldDesc);
      // Needs the field selection and FPrevCaption from loadDataSet, and must precede
      // LoadTextFormat so that the stored format is applied last.
      cb_FieldNameChange(nullptr);
      mem_FixCap->SetText(parts.fixCap);
      cb_OrvAppCtrl->SetItemIndex(int(parts.appCtrl));
      LoadTextFormat(parts.format->Format());
      break;
    }
    case K::DBImage:
    case K::DBRichText: {
      const Binding b = bindingOf(c);
      loadDataSet(b.dataSetDef, b.fieldName, b.fieldDesc);
      // No change handler runs here: these kinds have no format controls to fit, so loading them
      // reports no caption change.
      break;
    }
    case K::Expr: {
      const TextParts parts = textPartsOf(c);
      mem_FixCap->SetText(parts.fixCap);
      cb_OrvAppCtrl->SetItemIndex(int(parts.appCtrl));
      LoadTextFormat(parts.format->Format());
      break;
    }
    case K::ExprMemo: {
      auto* memo = static_cast<TZpdExprMemo*>(c);
      mem_FixCap->Lines()->Assign(memo->MemoLines());
      // Works on the page's own collection, so edits in the list do not reach the component before
      // SaveToComponent.
      FMemoVars->Assign(memo->MemoVars());
      cb_RemoveBlankLines->SetChecked(memo->RemoveBlankLines);
      MemoVarsFrame->LoadVars(FMemoVars.get(), Editor);
      break;
    }
    case K::None: break;
  }
  watchFixCap_ = true;
}

void TpceContentFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  using K = TPceContentKind;
  // A component other than the one loaded is passed over silently, as the controls do not describe
  // it.
  if (PceKind == K::None || c != FComponent)
    return;
  // Every refusal comes before the first write.
  TDDField* field = GetSelectedField();
  TVirtualField* content = nullptr;
  // An empty choice is treated by kind: a label or a TZPFGField may be saved empty once the user
  // confirms, while the other kinds with a dataset panel raise an exception. Expressions and text
  // combinations hide that panel and need no field.
  if (PceKind == K::Label) {
    const int i = cb_ContentId->ItemIndex();
    content = i > 0 ? dynamic_cast<TVirtualField*>(cb_ContentId->Items()->Objects(i)) : nullptr;
    if (!content)
      confirmNotAssigned(lbl_ContentId->Caption());
  } else if (PceKind == K::ZPFGField) {
    if (!field)
      confirmNotAssigned(lbl_FieldName->Caption());
  } else if (pnl_DataSet->Visible() && !field) {
    throw Exception(u8(SContentNotSet).arg(lbl_FieldName->Caption()));
  }
  // With no row selected the index is -1, which becomes 0, the first rule.
  const TOrvAppCtrl appCtrl = TOrvAppCtrl(std::max(0, cb_OrvAppCtrl->ItemIndex()));
  switch (PceKind) {
    case K::Label: {
      auto* label = static_cast<TZpdLabel*>(c);
      label->SetFixCap(memoText(mem_FixCap));
      label->SetOrvAppCtrl(appCtrl);
      // Id 0 together with the placeholder name records that no content is chosen.
      label->SetContentId(content ? content->ContentId : 0);
      label->SetContentName(content ? content->Desc : u8(SPceContentNotAssigned));
      label->SetDataSetDef(chosenDataSet(cb_VDataSetDef));
      break;
    }
    case K::DBText:
    case K::ZPFGField:
    case K::MemoVar:
    case K::DBImage:
    case K::DBRichText: {
      // The field can be null here only for a TZPFGField whose empty choice was confirmed; it then
      // gets an empty name and description but keeps the chosen dataset.
      Binding b{chosenDataSet(cb_DataSetDef), field ? field->FieldName : QString(), field ? field->Desc : QString()};
      storeBinding(c, b);
      if (PceKind != K::DBImage && PceKind != K::DBRichText)
        storeTextParts(c, memoText(mem_FixCap), appCtrl);
      break;
    }
    case K::Expr: storeTextParts(c, memoText(mem_FixCap), appCtrl); break;
    case K::ExprMemo: {
      auto* memo = static_cast<TZpdExprMemo*>(c);
      // The lines are replaced and the component invalidated only if the text differs, so an
      // unchanged text causes no repaint from here.
      if (memo->MemoLines()->Text() != mem_FixCap->Lines()->Text()) {
        memo->MemoLines()->Assign(mem_FixCap->Lines());
        memo->Invalidate();
      }
      memo->SetMemoVars(FMemoVars.get());
      memo->RemoveBlankLines = cb_RemoveBlankLines->Checked();
      break;
    }
    case K::None: break;
  }
  // Images, rich text and text combinations end here, since arrangePrint hides the format panel
  // for them.
  if (!pnl_Format->Visible())
    return;
  // Runs after the content is stored, so UpdateText is called with both the new content and the
  // new format in place.
  if (TZpdFormatDef* format = textPartsOf(c).format) {
    SaveTextFormat(format->Format());
    format->UpdateText();
  }
}
