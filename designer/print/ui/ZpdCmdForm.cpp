/*
 * Runs the design session of one print template: a designer is created over the base form, the
 * template's own text is read on top, and the result is returned as text to the dialog that opened
 * the window. New components come from the palette buttons or from data-tree items dropped on the
 * design; drops pass through DropFromTree, which picks a class, has the designer insert it and
 * binds it in a callback. DropItem and DropTop carry the state between those two steps. Editing,
 * zoom and preview all act on the component named Report, fetched anew through GetReport.
 */
#include "designer/print/ui/ZpdCmdForm.h"

#include "client/ui/OrvaImages.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/DataTree.h"
#include "designer/forms/ui/Designer.h"
#include "designer/forms/ui/FormDesigners.h"
#include "designer/print/ui/ZpdDefDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdDrawBox.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdGraphics.h"
#include "report/ui/ZpdLabel.h"

#include <QTreeWidget>

VIVUR_DEFINE_CLASS(TZpdCmdForm, TDsgnrCmdForm, nullptr, [](auto&) {})

namespace {

// The component buttons, in the bar's order; the chart has no class.
struct PaletteEntry {
  const char* name;
  const char* hint;
  const TClassInfo& (*cls)();
  int image;
};

// Palette holds the created buttons at the same indexes as this table, and ToolButtonClass and
// ButtonOfComponent translate between the two by index. Entries must therefore be added here
// alone, with the chart kept last because btn_Chart is taken from the end.
const PaletteEntry kPalette[] = {
    {"btn_Label", "ايجاد مولفه متن", &TZpdLabel::StaticClassInfo, 30},
    {"btn_DBText", "ايجاد مولفه فيلد", &TZpdDBText::StaticClassInfo, 31},
    {"btn_Expr", "ايجاد مولفه فرمول", &TZpdExpr::StaticClassInfo, 32},
    {"btn_ExprMemo", "ايجاد مولفه تركيب متني (چند فيلد)", &TZpdExprMemo::StaticClassInfo, 33},
    {"btn_Shape", "ايجاد مولفه شكل هندسي", &TZpdShape::StaticClassInfo, 34},
    {"btn_DBImage", "ايجاد مولفه فيلد تصويري", &TZpdDBImage::StaticClassInfo, 35},
    {"btn_Image", "ايجاد مولفه تصوير", &TZpdImage::StaticClassInfo, 36},
    {"btn_DBRichText", "ايجاد مولفه فيلد rich text", &TZpdDBRichText::StaticClassInfo, 37},
    {"btn_RichText", "ايجاد مولفه rich text", &TZpdRichText::StaticClassInfo, 38},
    {"btn_DrawBox", "ایجاد مولفه \"رسم جدول\"", &TZpdDrawBox::StaticClassInfo, 42},
    {"btn_FieldList", "ایجاد مولفه \"فهرست فیلد\"", &TZpdFieldGrid::StaticClassInfo, 44},
    {"btn_Chart", "ايجاد مولفه نمودار", nullptr, 39},
};

// The next multiple of 8 below `bottom`.
int NextStep(int bottom) { return (bottom / 8) * 8 + 8; }

}  // namespace

TZpdCmdForm::TZpdCmdForm(TComponent* owner, TZpdDefDlg* defDlg) : TDsgnrCmdForm(owner, defDlg), ZpdDefDlg(defDlg) {}

TZpdCmdForm::~TZpdCmdForm() = default;

void TZpdCmdForm::AfterConstruction() {
  TDsgnrCmdForm::AfterConstruction();
  btn_TabOrder->SetVisible(false);
  btn_Arrow->SetHint(u8(SZpdArrowHint));
  tb_Components->SetShowHint(true);
  // Wraps a member handler so that an exception it raises is shown to the user and does not leave
  // the click event.
  auto click = [this](void (TZpdCmdForm::*handler)(TObject*)) {
    return [this, handler](TObject* s) { RunShowingException([&] { (this->*handler)(s); }); };
  };
  btn_EditContainer->OnClick = click(&TZpdCmdForm::btn_EditContainerClick);
  btn_ZoomIn->OnClick = mi_ZoomIn->OnClick = click(&TZpdCmdForm::btn_ZoomInClick);
  btn_ZoomOut->OnClick = mi_ZoomOut->OnClick = click(&TZpdCmdForm::btn_ZoomOutClick);
  btn_Zoom->OnClick = mi_ZoomTo100->OnClick = click(&TZpdCmdForm::btn_ZoomClick);
  mi_ZoomWidth->OnClick = click(&TZpdCmdForm::mi_ZoomWidthClick);
  mi_ZoomToFit->OnClick = click(&TZpdCmdForm::mi_ZoomToFitClick);
  btn_Preview->OnClick = click(&TZpdCmdForm::btn_PreviewClick);
  for (const PaletteEntry& e : kPalette)
    Palette.push_back(AddComponentButton(e.name, e.image, u8(e.hint)));
  btn_Chart = Palette.back();
}

// ---- the design

TBaseDesigner* TZpdCmdForm::CreateDesigner() {
  // The drag and drop events are attached to the design form before the template is read. If
  // LoadTemplate raises, the form is freed and the exception goes on to the caller.
  auto* d = NewDesigner<TZpdDesigner>(DefDlg, this);
  d->Form->OnDragOver = [this](TObject* s, TObject* src, int x, int y, TDragState st, bool& accept) {
    DesignerDragOver(s, src, x, y, st, accept);
  };
  d->Form->OnDragDrop = [this](TObject* s, TObject* src, int x, int y) {
    RunShowingException([&] { DesignerDragDrop(s, src, x, y); });
  };
  d->OnInserted = [this](TObject*) { ComponentInserted(); };
  try {
    d->LoadTemplate(DfmText, baseForm_);
  } catch (...) {
    d->Form->Free();  // takes the designer with it
    throw;
  }
  return d;
}

QString TZpdCmdForm::GetDesignText() { return Designer ? Designer->GetDfmText() : QString(); }

TComponent* TZpdCmdForm::GetDesignForm() { return GetReport(); }

TBandReport* TZpdCmdForm::GetReport() {
  // Calls the base version by name: this class's own GetDesignForm returns GetReport, so the
  // virtual call would recurse without end. A design with no form, or with no TBandReport named
  // Report, raises, so callers never get null.
  TComponent* form = TDsgnrCmdForm::GetDesignForm();
  auto* report = form ? dynamic_cast<TBandReport*>(form->FindComponent(QStringLiteral("Report"))) : nullptr;
  if (!report)
    throw Exception(QString::fromLatin1(SZpdNoReport));
  return report;
}

// Null stands both for a button outside the palette and for the chart, whose table entry has no
// class.
const TClassInfo* TZpdCmdForm::ToolButtonClass(TToolButton* button) {
  for (size_t i = 0; i < Palette.size(); ++i)
    if (Palette[i] == button)
      return kPalette[i].cls ? &kPalette[i].cls() : nullptr;
  return nullptr;
}

// The first entry the component's class equals or derives from wins, so a subclass without an
// entry of its own still finds a button. The chart entry is passed over.
TToolButton* TZpdCmdForm::ButtonOfComponent(const TComponent* component) const {
  if (!component)
    return nullptr;
  const TClassInfo* cls = component->ClassInfo();
  for (size_t i = 0; i < Palette.size(); ++i)
    if (kPalette[i].cls && cls->InheritsFrom(&kPalette[i].cls()))
      return Palette[i];
  return nullptr;
}

void TZpdCmdForm::GetListItemInfo(TComponent* component, QString& caption, int& imageIndex, bool& hidden, bool&) {
  // Bound labels are kept out of the list; caption and image are left untouched for them. For the
  // rest, the report and the bands have fixed images and other components borrow the image of
  // their palette button, if there is one.
  hidden = dynamic_cast<TZpdBoundLabel*>(component) != nullptr;
  if (hidden)
    return;
  caption = DefDlg ? DefDlg->GetComponentCaption(component) : component->Name();
  if (dynamic_cast<TCustomBandReport*>(component))
    imageIndex = ZpdReportImage;
  else if (dynamic_cast<TBRCustomBand*>(component))
    imageIndex = ZpdBandImage;
  else if (TToolButton* b = ButtonOfComponent(component))
    imageIndex = b->ImageIndex();
}

// ---- items dropped from the data tree

const TClassInfo* TZpdCmdForm::DropClassOf(TObject* item, bool several) {
  // A whole data set becomes a field grid, but only when dropped alone; within a multiple
  // selection it is skipped. Binary fields and blobs that are neither rich text nor image give
  // null as well, and other database fields become a text component.
  if (dynamic_cast<TDataSetDef*>(item))
    return several ? nullptr : &TZpdFieldGrid::StaticClassInfo();
  if (dynamic_cast<TVirtualField*>(item))
    return &TZpdLabel::StaticClassInfo();
  auto* field = dynamic_cast<TDDField*>(item);
  if (!field)
    return nullptr;
  switch (field->DataType()) {
    case dftBinary: return nullptr;
    case dftBlob:
      if (field->BlobType == dbtRichText)
        return &TZpdDBRichText::StaticClassInfo();
      if (field->BlobType == dbtImage)
        return &TZpdDBImage::StaticClassInfo();
      return nullptr;
    default: return &TZpdDBText::StaticClassInfo();
  }
}

void TZpdCmdForm::DropFromTree(TObject* sender, TObject* source, int x, int y) {
  auto* tree = dynamic_cast<TTreeView*>(source);
  if (!tree || !Designer)
    return;
  const QList<QTreeWidgetItem*> selected = tree->selectedItems();
  if (selected.isEmpty())
    return;
  const bool several = selected.size() > 1;
  auto* dataTree = dynamic_cast<TDataTreeForm*>(tree->Owner());
  // The editor opens after the insertion only for a single dropped item and with the tree's edit
  // box ticked, so a multiple drop is not interrupted by one editor per component.
  const bool openEditor = dataTree && dataTree->cb_Edit && dataTree->cb_Edit->Checked() && !several;
  DropTop = y;
  bool inserted = false;
  // The last selected first: it lands at the drop point.
  for (qsizetype i = selected.size() - 1; i >= 0; --i) {
    auto* node = dynamic_cast<TTreeNode*>(selected[i]);
    auto* item = node ? static_cast<TObject*>(node->Data) : nullptr;
    const TClassInfo* cls = item ? DropClassOf(item, several) : nullptr;
    if (!cls)
      continue;
    // Set before InsertAt because BindDroppedComponent, called back with the new component, reads
    // the source item from here. That callback also moves DropTop, which places the next item of
    // the loop.
    DropItem = item;
    Designer->SetInsertClass(cls);
    Designer->SetHitControl(dynamic_cast<TControl*>(sender));
    Designer->InsertAt(
        x, DropTop, openEditor, [this](TObject*, TComponent* c) { BindDroppedComponent(c); }, this);
    inserted = true;
  }
  DropItem = nullptr;
  if (!inserted)
    throw Exception(u8(SCmdFormNothingDropped));
}

// Copies the identity and the captions of DropItem into the new component, then moves DropTop
// below it. A component that does not match the item returns early and leaves DropTop where it
// was.
void TZpdCmdForm::BindDroppedComponent(TComponent* component) {
  auto* control = dynamic_cast<TControl*>(component);
  if (!control)
    return;
  const QString colon = QStringLiteral(": ");
  if (auto* v = dynamic_cast<TVirtualField*>(DropItem)) {
    auto* label = dynamic_cast<TZpdLabel*>(control);
    if (!label)
      return;
    label->SetContentId(v->ContentId);
    label->SetContentName(v->Desc);
    label->SetFixCap(v->Desc + colon);
    label->BoundLabel()->SetCaption(v->Desc + colon);
    // Thousands separators start switched on for currency and BCD values; the branch for database
    // fields adds floats to these.
    label->FormatDef()->Format().CommaSep = v->DataType() == dftCurrency || v->DataType() == dftBCD;
    if (FormDataDef)
      label->SetDataSetDef(FormDataDef->_DataSetDef());
    label->RefreshText();
  } else if (auto* field = dynamic_cast<TDDField*>(DropItem)) {
    TDataSetDef* owner = field->GetDataSetDef();
    if (auto* text = dynamic_cast<TZpdDBText*>(control)) {
      text->SetDataSetDef(owner);
      text->SetFieldName(field->FieldName);
      text->SetFieldDesc(field->Desc);
      text->SetFixCap(field->Desc + colon);
      text->BoundLabel()->SetCaption(field->Desc + colon);
      const TDDFieldDataType type = field->DataType();
      text->FormatDef()->Format().CommaSep = type == dftCurrency || type == dftBCD || type == dftFloat;
      text->RefreshText();
    } else if (auto* binding = dynamic_cast<TZpdFieldBinding*>(control)) {
      binding->SetDataSetDef(owner);
      binding->SetFieldName(field->FieldName);
      binding->SetFieldDesc(field->Desc);
    } else {
      return;
    }
  } else if (dynamic_cast<TDataSetDef*>(DropItem) && dynamic_cast<TZpdFieldGrid*>(control)) {
    // The grid takes no binding here. It is inserted only as a single item, so the advance does
    // not have to count its height.
    DropTop = NextStep(DropTop);
    return;
  } else {
    return;
  }
  // The next component starts at the first multiple of 8 past this one's bottom. Dropped at 50
  // with a height of 20, the bottom is 70 and the next top 72; a bottom of exactly 72 gives 80, so
  // there is always a gap.
  DropTop = NextStep(control->Height() + DropTop);
}

// ---- the report itself

void TZpdCmdForm::btn_EditContainerClick(TObject*) {
  TBandReport* report = GetReport();
  // The editor works on a document loaded from the report's stored XML, or on an empty one when
  // nothing is stored. The callback given to Execute writes the document back to the report, and
  // the design is marked as modified only when the editor ends with OK.
  TDOMDocument document;
  if (!report->XMLData().isEmpty())
    document.loadXML(report->XMLData());
  std::unique_ptr<TCompEditDlg, void (*)(TCompEditDlg*)> editor(Create<TCompEditDlg>(this, DefDlg, 0, 0),
                                                                [](TCompEditDlg* e) { e->Free(); });
  editor->Setup(false, 0, &document, report);
  const int result = editor->Execute(&document, report, [&] { report->SetXMLData(DocumentRootXML(document)); });
  if (result == mrOk)
    Designer->Modified();
}

// ---- zoom

void TZpdCmdForm::setZoom(int zoom) {
  TBandReport* report = GetReport();
  // The selection is hidden during the change of scale and shown again afterwards, when the report
  // has its new size.
  Designer->HideSelection();
  report->SetZoom(zoom);
  Designer->ShowSelection();
  if (Designer->Form)
    Designer->Form->Invalidate();
}

void TZpdCmdForm::btn_ZoomInClick(TObject*) { setZoom(GetReport()->Zoom() + ZpdZoomStep); }

void TZpdCmdForm::btn_ZoomOutClick(TObject*) { setZoom(GetReport()->Zoom() - ZpdZoomStep); }

void TZpdCmdForm::btn_ZoomClick(TObject*) { setZoom(100); }

void TZpdCmdForm::mi_ZoomWidthClick(TObject*) {
  TBandReport* report = GetReport();
  if (report->Width() <= 0)
    return;
  // Width is the width at the current zoom, so the ratio is applied to that zoom. With 900 units
  // of client width and a report 600 wide at 100 percent the result is 150; the same report at 200
  // percent is 1200 wide and gives 150 again. Multiplying first keeps the integer division from
  // losing the ratio.
  setZoom(Designer->Form->ClientWidth() * report->Zoom() / report->Width());
}

void TZpdCmdForm::mi_ZoomToFitClick(TObject*) {
  TBandReport* report = GetReport();
  if (report->Width() <= 0 || report->Height() <= 0)
    return;
  const int byWidth = Designer->Form->ClientWidth() * report->Zoom() / report->Width();
  const int byHeight = Designer->Form->ClientHeight() * report->Zoom() / report->Height();
  // The smaller factor wins so that both dimensions fit: 150 by width and 80 by height give 80.
  setZoom(std::min(byWidth, byHeight));
}

// ---- preview

void TZpdCmdForm::ShowPreview(TBandReport* report) { report->Preview(); }

void TZpdCmdForm::btn_PreviewClick(TObject*) {
  TBandReport* report = GetReport();
  // No data, placeholders for values, and no print from the preview: the
  // engine keeps both under one flag.
  report->DesignPreview = true;
  // Takes the flag off again however the preview ends, an exception included, because the report
  // goes on being used by the designer.
  struct Clear {
    TBandReport* r;
    ~Clear() { r->DesignPreview = false; }
  } clear{report};
  ShowPreview(report);
}
