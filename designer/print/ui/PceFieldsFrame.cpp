/*
 * Registers the print designer's editor pages and implements the one that edits the rows of a
 * field grid. Loading copies the grid's rows into a collection owned by the page, and the list
 * frame shows that collection as records of a local data set. Opening a row runs a nested
 * component editor on the row's XML. Edits stay in the copy until the page saves and assigns it
 * back to the grid, so a page that was never loaded has nothing to save.
 */
#include "designer/print/ui/PceFieldsFrame.h"

#include "core/DataSetDef.h"
#include "designer/print/ui/ExprFrames.h"
#include "designer/print/ui/MDCellPages.h"
#include "designer/print/ui/MDPages.h"
#include "designer/print/ui/PceBoundLabelFrame.h"
#include "designer/print/ui/PceContentFrame.h"
#include "designer/print/ui/PceImageFrames.h"
#include "designer/print/ui/PceLayoutFrames.h"
#include "designer/print/ui/PcePages_p.h"
#include "designer/print/ui/PceVisualFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/ZpdFieldGrid.h"
#include "ui/framework/DialogBuild.h"

using pce::l1;
using pce::u8;

VIVUR_DEFINE_CLASS(TZPFGFieldsCDSFrame, TLocalCDSFrame, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TpceZPFGFieldsFrame, TceFrame, nullptr, [](auto&) {})

void RegisterPrintCeFrames() {
  // The initializer of a static local runs on the first call only, so calling this again registers
  // nothing twice.
  static const bool done = [] {
    RegisterCoreCeFrames();
    RegisterCeFrame<TpceContentFrame>();
    RegisterCeFrame<TpceLayoutFrame>();
    RegisterCeFrame<TpceVisualFrame>();
    RegisterCeFrame<TpceBandLayoutFrame>();
    RegisterCeFrame<TpceReportLayoutFrame>();
    RegisterCeFrame<TpceImageContentFrame>();
    RegisterCeFrame<TpceRichTextContentFrame>();
    RegisterCeFrame<TpceBoundLabelFrame>();
    RegisterCeFrame<TpceZPFGFieldsFrame>();
    RegisterCeFrame<TpceExprFrame>();
    RegisterCeFrame<TpceExprVarFrame>();
    RegisterMDCeFrames();
    RegisterMDCellCeFrames();
    return true;
  }();
  (void)done;
}

// ---- the row list

TZPFGFieldsCDSFrame::TZPFGFieldsCDSFrame(TComponent* owner) : TLocalCDSFrame(owner) {}

void TZPFGFieldsCDSFrame::AfterConstruction() {
  TLocalCDSFrame::AfterConstruction();
  ItemNoun = u8("فيلد");
  SetItemHints(u8("فیلد"));
  lbl_Local->SetCaption(u8("فیلدها"));
  // ItemToRecord looks these fields up by name and the list columns below use the same names, so a
  // renamed field has to change in all three places.
  SetLocalFields({{QStringLiteral("Order"), TFieldType::ftInteger, 0},
                  {QStringLiteral("Caption"), TFieldType::ftWideString, 60},
                  {QStringLiteral("DataSetDef"), TFieldType::ftWideString, 60},
                  {QStringLiteral("FieldDesc"), TFieldType::ftWideString, 60}});
  AddListColumns(
      {{"Order", "ردیف", 40}, {"Caption", "عنوان", 130}, {"DataSetDef", "نوع", 120}, {"FieldDesc", "محتوي", 130}});
}

void TZPFGFieldsCDSFrame::LoadFields(TZPFGFields* fields, TCompEditDlg* editor) {
  // Kept because EditItem needs the outer editor later, when it opens the nested one for a row.
  Editor = editor;
  LoadCollection(fields);
}

void TZPFGFieldsCDSFrame::ItemToRecord(TCollectionItem* item) {
  auto* row = static_cast<TZPFGField*>(item);
  TClientDataSet* ds = LocalCDS();
  // Index counts from zero, so the first row is numbered 1.
  ds->FieldByName(QStringLiteral("Order"))->SetAsInteger(row->Index() + 1);
  ds->FieldByName(QStringLiteral("Caption"))->SetAsString(row->Caption);
  ds->FieldByName(QStringLiteral("DataSetDef"))
      ->SetAsString(row->DataSetDef() ? row->DataSetDef()->Desc : u8(SPceContentNotAssigned));
  ds->FieldByName(QStringLiteral("FieldDesc"))->SetAsString(row->FieldDesc);
}

// Parses the row's XML into a temporary document, runs the nested editor on it and returns that
// editor's result. The edited XML gets back into the row through the callback handed to Execute.
int TZPFGFieldsCDSFrame::EditItem(TCollectionItem* item, int nextState, int prevState) {
  auto* row = static_cast<TZPFGField*>(item);
  TDOMDocument document;
  document.loadXML(row->XMLData);
  TNestedCompEdit editor(Editor, nextState, prevState);
  editor->Setup(false, Editor ? Editor->PartKind : 0, &document, row);
  return editor->Execute(&document, row, [&] { row->XMLData = DocumentRootXML(document); });
}

// ---- the page

TpceZPFGFieldsFrame::TpceZPFGFieldsFrame(TComponent* owner, TCompEditDlg* editor) : TceFrame(owner, editor) {
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 480, 440);
  FieldsCDSFrame = MakeControl<TZPFGFieldsCDSFrame>(this, this, QStringLiteral("FieldsCDSFrame"));
  FieldsCDSFrame->SetAlign(alClient);
}

TpceZPFGFieldsFrame::~TpceZPFGFieldsFrame() {
  // The list lets go of the copy before it goes.
  FieldsCDSFrame->Collection = nullptr;
}

void TpceZPFGFieldsFrame::LoadFromComponent(TDOMDocument*, TPersistent* c) {
  auto* grid = dynamic_cast<TZpdFieldGrid*>(c);
  if (!grid)
    return;
  Fields = std::make_unique<TZPFGFields>(grid);
  Fields->Assign(grid->Fields());
  FieldsCDSFrame->LoadFields(Fields.get(), Editor);
}

void TpceZPFGFieldsFrame::SaveToComponent(TDOMDocument*, TPersistent* c) {
  // Without a loaded copy there is nothing to assign, and the grid keeps its rows.
  auto* grid = dynamic_cast<TZpdFieldGrid*>(c);
  if (!grid || !Fields)
    return;
  grid->Fields()->Assign(Fields.get());
  grid->Invalidate();
}
