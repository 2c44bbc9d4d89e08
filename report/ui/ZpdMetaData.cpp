/*
 * Holds the column-set model of a report: columns, rows that stand for bands, and in each row one
 * cell per column, together with the property tables by which templates store them. After reading,
 * Loaded runs from the model through the rows to the cells and settles values that had to wait.
 * SyncWithTemplate ties rows to the report's bands by name, creates group, group footer and child
 * bands, adds rows for sub-details that have none and sorts the rows. Column edits go through the
 * model so that column and cell indexes agree. Lookups such as DetailRow and HeaderRow depend on
 * the band pointers set by that binding.
 */
#include "report/ui/ZpdMetaData.h"

#include "core/DataSetDef.h"
#include "platform/ui/DfmText.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"

#include <QSet>

// The table is built at the first call and lives until the program ends, so the returned reference
// may be kept. The three functions below work the same way.
const TEnumInfo& ZpdMetaDataBandTypeInfo() {
  static const TEnumInfo e{QStringLiteral("TZpdMetaDataBandType"),
                           {"btHdr", "btSubDet", "btFtr", "btGrp", "btGrpFtr", "btChild"}};
  return e;
}
const TEnumInfo& ZpdCellContentKindInfo() {
  static const TEnumInfo e{QStringLiteral("TZpdCellContentKind"),
                           {"ckFixStr", "ckOrder", "ckField", "ckExpr", "ckExprMemo", "ckRichTextField", "ckVField"}};
  return e;
}
const TEnumInfo& ZpdCellVLineStateInfo() {
  static const TEnumInfo e{QStringLiteral("TZpdCellVLineState"), {"cvDefault", "cvDraw", "cvHide"}};
  return e;
}
const TEnumInfo& ZpdCellBGImageKindInfo() {
  static const TEnumInfo e{QStringLiteral("TZpdCellBGImageKind"), {"biNone", "biData", "biFix"}};
  return e;
}

namespace {

// Captions that a new cell starts with for its moving sums: "sum carried from the previous page"
// for the header and "sum carried to the next page" for the footer.
const QString kHdrMovingSum = QString::fromUtf16(u"جمع منقول از صفحه قبل");
const QString kFtrMovingSum = QString::fromUtf16(u"جمع نقل به صفحه بعد");

// A band followed up through the bands it is a child of.
TBRCustomBand* parentOfChildren(TBRCustomBand* band) {
  // Child bands may hang on other child bands. With C2 under C1 under D, C2 gives D; a band that
  // is no child, or null, comes back unchanged. The set ends the walk if the parents form a loop,
  // and a child without a parent is returned itself.
  QSet<TBRCustomBand*> seen;
  while (auto* child = dynamic_cast<TBRChildBand*>(band)) {
    if (seen.contains(child) || !child->ParentBand()) break;
    seen.insert(child);
    band = child->ParentBand();
  }
  return band;
}

// The ZpdFontSize written by rows and cells whose font is their own.
void defineFontSize(TFiler& filer, bool parentFont, TFont* font, int& stored) {
  // Reading only puts the number into the owner's field; the font gets it later, in Loaded.
  // Writing takes the size from the font and happens only when the font is the row's or cell's
  // own. The lambda keeps a reference to the stored field, so that field must outlive the reading.
  filer.DefineProperty(
      QStringLiteral("ZpdFontSize"), [&stored](const TDfmValue& v) { stored = int(v.Int); },
      [font] { return TDfmValue::integer(font->Size()); }, !parentFont);
}

}  // namespace

// ---- lines and frame

VIVUR_DEFINE_CLASS(TZpdCellLine, TPersistent, nullptr, [](TClassBuilder<TZpdCellLine>& b) {
  b.Prop("Exists", TPropKind::Boolean, &TZpdCellLine::Exists, &TZpdCellLine::SetExists).Def(0);
  b.Enum("Style", PenStyleInfo(), &TZpdCellLine::Style, &TZpdCellLine::SetStyle).Def(psSolid);
  b.Prop("Width", TPropKind::Integer, &TZpdCellLine::Width, &TZpdCellLine::SetWidth).Def(1);
  b.Prop("Color", TPropKind::Color, &TZpdCellLine::Color, &TZpdCellLine::SetColor).Def(0).Idents = &ColorIdents();
})

VIVUR_DEFINE_CLASS(TZpdMDVLine, TZpdCellLine, nullptr, [](TClassBuilder<TZpdMDVLine>&) {})

void TZpdCellLine::Assign(const TPersistent* source) {
  // The cast also accepts a TZpdMDVLine, which derives from this class, so the model's vertical
  // line and a cell's line can be copied to each other. Other sources go to the base class.
  if (const auto* l = dynamic_cast<const TZpdCellLine*>(source)) {
    exists_ = l->exists_;
    style_ = l->style_;
    width_ = l->width_;
    color_ = l->color_;
    return;
  }
  TPersistent::Assign(source);
}

VIVUR_DEFINE_CLASS(TZpdRowFrame, TPersistent, nullptr, [](TClassBuilder<TZpdRowFrame>& b) {
  b.Set("Edges", ZpdFrameEdgeInfo(), &TZpdRowFrame::Edges, &TZpdRowFrame::SetEdges).Def(0);
  b.Enum("Style", PenStyleInfo(), &TZpdRowFrame::Style, &TZpdRowFrame::SetStyle).Def(psSolid);
  b.Prop("Width", TPropKind::Integer, &TZpdRowFrame::Width, &TZpdRowFrame::SetWidth).Def(1);
  b.Prop("Color", TPropKind::Color, &TZpdRowFrame::Color, &TZpdRowFrame::SetColor).Def(0).Idents = &ColorIdents();
})

void TZpdRowFrame::Assign(const TPersistent* source) {
  if (const auto* f = dynamic_cast<const TZpdRowFrame*>(source)) {
    edges_ = f->edges_;
    style_ = f->style_;
    width_ = f->width_;
    color_ = f->color_;
    return;
  }
  TPersistent::Assign(source);
}

// ---- columns

VIVUR_DEFINE_CLASS(TZpdCol, TCollectionItem, nullptr, [](TClassBuilder<TZpdCol>& b) {
  b.Prop("Width", TPropKind::Float, &TZpdCol::Width, &TZpdCol::SetWidth);
  b.Prop("LeftMargin", TPropKind::Float, &TZpdCol::LeftMargin, &TZpdCol::SetLeftMargin);
  b.Prop("RightMargin", TPropKind::Float, &TZpdCol::RightMargin, &TZpdCol::SetRightMargin);
  b.Prop("Expandable", TPropKind::Boolean, &TZpdCol::Expandable, &TZpdCol::SetExpandable).Def(0);
  b.Prop("LineBreak", TPropKind::Boolean, &TZpdCol::LineBreak, &TZpdCol::SetLineBreak).Def(0);
  b.Prop("GroupIndent", TPropKind::Boolean, &TZpdCol::GroupIndent, &TZpdCol::SetGroupIndent).Def(0);
  b.Prop("XMLData", TPropKind::WideString, &TZpdCol::XMLData, &TZpdCol::SetXMLData);
})

TZpdCol::TZpdCol(TCollection* collection) : TCollectionItem(collection) {}

void TZpdCol::Assign(const TPersistent* source) {
  if (const auto* c = dynamic_cast<const TZpdCol*>(source)) {
    width_ = c->width_;
    leftMargin_ = c->leftMargin_;
    rightMargin_ = c->rightMargin_;
    expandable_ = c->expandable_;
    lineBreak_ = c->lineBreak_;
    groupIndent_ = c->groupIndent_;
    xmlData_ = c->xmlData_;
    return;
  }
  TCollectionItem::Assign(source);
}

TZpdCols::TZpdCols(TZpdMetaData* model) : TOwnedCollection<TZpdCol>(model), model_(model) {}

// ---- cells

VIVUR_DEFINE_CLASS(TZpdCell, TCollectionItem, nullptr, [](TClassBuilder<TZpdCell>& b) {
  auto self = [](const TPersistent* o) { return static_cast<const TZpdCell*>(o); };
  b.Prop("Transparent", TPropKind::Boolean, &TZpdCell::Transparent, &TZpdCell::SetTransparent).Def(1);
  b.Prop("Color", TPropKind::Color, &TZpdCell::Color, &TZpdCell::SetColor).Def(clWhite).Idents = &ColorIdents();
  // Stored under the same condition as ZpdFontSize in DefineProperties, ParentFont off, so the
  // text holds both or neither.
  b.Object("Font", &TZpdCell::Font).StoredIf([self](const TPersistent* o) { return !self(o)->ParentFont(); });
  b.Prop("ParentFont", TPropKind::Boolean, &TZpdCell::ParentFont, &TZpdCell::SetParentFont).Def(1);
  b.Enum("BiDiMode", BiDiModeInfo(), &TZpdCell::BiDiMode, &TZpdCell::SetBiDiMode).Def(bdRightToLeft);
  b.Prop("ParentBiDiMode", TPropKind::Boolean, &TZpdCell::ParentBiDiMode, &TZpdCell::SetParentBiDiMode).Def(1);
  b.Enum("Alignment", AlignmentInfo(), &TZpdCell::Alignment, &TZpdCell::SetAlignment).Def(taLeftJustify);
  b.Prop("WordWrap", TPropKind::Boolean, &TZpdCell::WordWrap, &TZpdCell::SetWordWrap).Def(0);
  b.Prop("ZpdUserLineSpacing", TPropKind::Boolean, &TZpdCell::ZpdUserLineSpacing, &TZpdCell::SetZpdUserLineSpacing)
      .Def(0);
  // The spacing is written only when it can matter: the cell wraps, uses its own spacing and the
  // value is above zero. A spacing of 5 in a cell without WordWrap is therefore lost on saving.
  b.Prop("ZpdLineSpacing", TPropKind::Integer, &TZpdCell::ZpdLineSpacing, &TZpdCell::SetZpdLineSpacing)
      .NoDefault()
      .StoredIf([self](const TPersistent* o) {
        return self(o)->WordWrap() && self(o)->ZpdUserLineSpacing() && self(o)->ZpdLineSpacing() > 0;
      });
  b.Prop("AutoStretch", TPropKind::Boolean, &TZpdCell::AutoStretch, &TZpdCell::SetAutoStretch).Def(0);
  b.Prop("ReprintOnBandSplit", TPropKind::Boolean, &TZpdCell::ReprintOnBandSplit, &TZpdCell::SetReprintOnBandSplit)
      .Def(0);
  b.Prop("Enabled", TPropKind::Boolean, &TZpdCell::Enabled, &TZpdCell::SetEnabled).Def(1);
  b.Prop("ColSpan", TPropKind::Integer, &TZpdCell::ColSpan, &TZpdCell::SetColSpan).Def(1);
  b.Object("TopLine", &TZpdCell::TopLine);
  b.Object("BottomLine", &TZpdCell::BottomLine);
  b.Enum("BGImageKind", ZpdCellBGImageKindInfo(), &TZpdCell::BGImageKind, &TZpdCell::SetBGImageKind).Def(biNone);
  b.Ref<TDataSetDef>("BGIDataSetDef", &TZpdCell::BGIDataSetDef, &TZpdCell::SetBGIDataSetDef);
  b.Prop("BGIFieldName", TPropKind::String, &TZpdCell::BGIFieldName, &TZpdCell::SetBGIFieldName);
  b.Prop("BGIFieldDesc", TPropKind::WideString, &TZpdCell::BGIFieldDesc, &TZpdCell::SetBGIFieldDesc);
  b.Object("BGIPicture", &TZpdCell::BGIPicture);
  b.Prop("BGICenter", TPropKind::Boolean, &TZpdCell::BGICenter, &TZpdCell::SetBGICenter).Def(0);
  b.Prop("BGIStretch", TPropKind::Boolean, &TZpdCell::BGIStretch, &TZpdCell::SetBGIStretch).Def(0);
  b.Prop("BGIProportional", TPropKind::Boolean, &TZpdCell::BGIProportional, &TZpdCell::SetBGIProportional).Def(1);
  b.Object("FormatDef", &TZpdCell::FormatDef);
  b.Enum("CellContentKind", ZpdCellContentKindInfo(), &TZpdCell::CellContentKind, &TZpdCell::SetCellContentKind)
      .NoDefault();
  b.Prop("FixCap", TPropKind::String, &TZpdCell::FixCap, &TZpdCell::SetFixCap);
  // Still read from older templates but not written; Loaded turns it into OrvAppCtrl.
  b.Prop("DontPrintIfEmpty", TPropKind::Boolean, &TZpdCell::DontPrintIfEmpty, &TZpdCell::SetDontPrintIfEmpty)
      .NotStored();
  b.Ref<TDataSetDef>("DataSetDef", &TZpdCell::DataSetDef, &TZpdCell::SetDataSetDef);
  b.Prop("FieldName", TPropKind::String, &TZpdCell::FieldName, &TZpdCell::SetFieldName);
  b.Prop("FieldDesc", TPropKind::WideString, &TZpdCell::FieldDesc, &TZpdCell::SetFieldDesc);
  b.Enum("AggOp", ZpdMDAggOpInfo(), &TZpdCell::AggOp, &TZpdCell::SetAggOp).Def(paoNone);
  b.Prop("ResetAfterPrint", TPropKind::Boolean, &TZpdCell::ResetAfterPrint, &TZpdCell::SetResetAfterPrint).Def(0);
  b.Prop("GroupContexted", TPropKind::Boolean, &TZpdCell::GroupContexted, &TZpdCell::SetGroupContexted).Def(0);
  b.Prop("ContentId", TPropKind::Integer, &TZpdCell::ContentId, &TZpdCell::SetContentId).NoDefault();
  b.Prop("ContentName", TPropKind::String, &TZpdCell::ContentName, &TZpdCell::SetContentName);
  b.Prop("Expression", TPropKind::String, &TZpdCell::Expression, &TZpdCell::SetExpression);
  b.Enum("UnitRelation", UnitRelationInfo(), &TZpdCell::UnitRelation, &TZpdCell::SetUnitRelation).Def(urNone);
  b.Object("ExprVars", &TZpdCell::ExprVars, TPropKind::Collection);
  b.Prop("UseInMovingSum", TPropKind::Boolean, &TZpdCell::UseInMovingSum, &TZpdCell::SetUseInMovingSum).Def(0);
  b.Prop("RemoveEmptyLines", TPropKind::Boolean, &TZpdCell::RemoveEmptyLines, &TZpdCell::SetRemoveEmptyLines).Def(0);
  b.Object("MemoVars", &TZpdCell::MemoVars, TPropKind::Collection);
  b.Prop("UseForMovingSumStr", TPropKind::Boolean, &TZpdCell::UseForMovingSumStr, &TZpdCell::SetUseForMovingSumStr)
      .Def(0);
  // Both captions are written only for cells that use them. A cell read without them keeps the
  // default captions set by the constructor, so a text edited while the flag is off does not
  // survive saving.
  auto movingSumStored = [self](const TPersistent* o) { return self(o)->UseForMovingSumStr(); };
  b.Prop("HdrMovingSumStr", TPropKind::String, &TZpdCell::HdrMovingSumStr, &TZpdCell::SetHdrMovingSumStr)
      .StoredIf(movingSumStored);
  b.Prop("FtrMovingSumStr", TPropKind::String, &TZpdCell::FtrMovingSumStr, &TZpdCell::SetFtrMovingSumStr)
      .StoredIf(movingSumStored);
  b.Prop("CellLeftMargin", TPropKind::Float, &TZpdCell::CellLeftMargin, &TZpdCell::SetCellLeftMargin);
  b.Prop("CellRightMargin", TPropKind::Float, &TZpdCell::CellRightMargin, &TZpdCell::SetCellRightMargin);
  b.Prop("CellTopMargin", TPropKind::Float, &TZpdCell::CellTopMargin, &TZpdCell::SetCellTopMargin);
  b.Prop("CellBottomMargin", TPropKind::Float, &TZpdCell::CellBottomMargin, &TZpdCell::SetCellBottomMargin);
  b.Prop("ExpandCellMargins", TPropKind::Boolean, &TZpdCell::ExpandCellMargins, &TZpdCell::SetExpandCellMargins)
      .Def(1);
  b.Prop("ExpandableHeight", TPropKind::Boolean, &TZpdCell::ExpandableHeight, &TZpdCell::SetExpandableHeight).Def(1);
  b.Enum("VLineState", ZpdCellVLineStateInfo(), &TZpdCell::VLineState, &TZpdCell::SetVLineState).Def(cvDefault);
  b.Prop("XMLData", TPropKind::WideString, &TZpdCell::XMLData, &TZpdCell::SetXMLData);
  b.Enum("OrvAppCtrl", OrvAppCtrlInfo(), &TZpdCell::OrvAppCtrl, &TZpdCell::SetOrvAppCtrl).Def(nacAlwaysShow);
})

TZpdCell::TZpdCell(TCollection* collection)
    : TCollectionItem(collection),
      font_(std::make_unique<TFont>()),
      topLine_(std::make_unique<TZpdCellLine>()),
      bottomLine_(std::make_unique<TZpdCellLine>()),
      bgiPicture_(std::make_unique<TPicture>()),
      format_(std::make_unique<TZpdFormatDef>()),
      exprVars_(std::make_unique<TZpdExprVars>(this)),
      memoVars_(std::make_unique<TZpdMemoVars>(this)),
      hdrMovingSumStr_(kHdrMovingSum),
      ftrMovingSumStr_(kFtrMovingSum) {}

TZpdCell::~TZpdCell() = default;

// Null for a cell that is not in a row's cell collection, so callers have to check it.
TZpdRow* TZpdCell::Row() const {
  auto* cells = dynamic_cast<TZpdCells*>(Collection());
  return cells ? cells->Row() : nullptr;
}

// A cell without a row counts as a header cell.
TZpdMetaDataBandType TZpdCell::RowBandType() const {
  TZpdRow* r = Row();
  return r ? r->BandType() : btHdr;
}

// Gives the cell whose ColSpan reaches over this one, or null when this cell stands for itself.
// The result depends on the cells to the left only, and a cell outside a row has no coverer.
TZpdCell* TZpdCell::CoveringCell() const {
  auto* cells = dynamic_cast<TZpdCells*>(Collection());
  if (!cells) return nullptr;
  // Walk the row's cells as the build does: a cell that is covered spans
  // nothing itself.
  const int me = Index();
  int coveredTo = -1;
  TZpdCell* coverer = nullptr;
  // With ColSpan 3 at index 0, coveredTo becomes 0 + 3 - 1 = 2, so cells 1 and 2 are skipped and
  // their own spans ignored; cell 2 gets cell 0 as its coverer, cell 3 gets null. A ColSpan of
  // zero or less counts as 1.
  for (int i = 0; i < me; ++i) {
    if (i <= coveredTo) continue;
    coverer = cells->Items(i);
    coveredTo = i + std::max(1, coverer->ColSpan()) - 1;
  }
  return me <= coveredTo ? coverer : nullptr;
}

// A covered cell shows the colour of the cell over it, or the row's colour when that cell is
// transparent, with white if there is no row. A cell that is not covered answers its own colour
// even when it is transparent itself.
TColor TZpdCell::ShownColor() const {
  TZpdCell* c = CoveringCell();
  if (!c) return color_;
  if (c->Transparent()) return Row() ? Row()->Color() : clWhite;
  return c->Color();
}

// Copies look and layout only, including ColSpan and Enabled, and leaves the content and the
// background image alone. The font and the lines are copied into this cell's own objects, so the
// two cells share nothing afterwards. The source must not be null.
void TZpdCell::AssignAppearance(const TZpdCell* o) {
  transparent_ = o->transparent_;
  color_ = o->color_;
  font_->Assign(o->font_.get());
  parentFont_ = o->parentFont_;
  bidiMode_ = o->bidiMode_;
  parentBiDiMode_ = o->parentBiDiMode_;
  alignment_ = o->alignment_;
  wordWrap_ = o->wordWrap_;
  userLineSpacing_ = o->userLineSpacing_;
  lineSpacing_ = o->lineSpacing_;
  autoStretch_ = o->autoStretch_;
  reprintOnBandSplit_ = o->reprintOnBandSplit_;
  enabled_ = o->enabled_;
  colSpan_ = o->colSpan_;
  topLine_->Assign(o->topLine_.get());
  bottomLine_->Assign(o->bottomLine_.get());
  std::copy(std::begin(o->margins_), std::end(o->margins_), margins_);
  expandCellMargins_ = o->expandCellMargins_;
  expandableHeight_ = o->expandableHeight_;
  vlineState_ = o->vlineState_;
}

// Appearance first, then content. Dataset definitions are copied as pointers, so both cells refer
// to the same definitions, while the picture, the format and the variable collections are copied
// into objects this cell owns. A new field of the cell has to be added here or in
// AssignAppearance, or copied columns and rows will lose it.
void TZpdCell::Assign(const TPersistent* source) {
  const auto* o = dynamic_cast<const TZpdCell*>(source);
  if (!o) {
    TCollectionItem::Assign(source);
    return;
  }
  AssignAppearance(o);
  bgImageKind_ = o->bgImageKind_;
  bgiDataSetDef_ = o->bgiDataSetDef_;
  bgiFieldName_ = o->bgiFieldName_;
  bgiFieldDesc_ = o->bgiFieldDesc_;
  bgiPicture_->Assign(o->bgiPicture_.get());
  bgiCenter_ = o->bgiCenter_;
  bgiStretch_ = o->bgiStretch_;
  bgiProportional_ = o->bgiProportional_;
  format_->Assign(o->format_.get());
  contentKind_ = o->contentKind_;
  fixCap_ = o->fixCap_;
  dontPrintIfEmpty_ = o->dontPrintIfEmpty_;
  dataSetDef_ = o->dataSetDef_;
  fieldName_ = o->fieldName_;
  fieldDesc_ = o->fieldDesc_;
  aggOp_ = o->aggOp_;
  resetAfterPrint_ = o->resetAfterPrint_;
  groupContexted_ = o->groupContexted_;
  contentId_ = o->contentId_;
  contentName_ = o->contentName_;
  expression_ = o->expression_;
  unitRelation_ = o->unitRelation_;
  exprVars_->Assign(o->exprVars_.get());
  useInMovingSum_ = o->useInMovingSum_;
  removeEmptyLines_ = o->removeEmptyLines_;
  memoVars_->Assign(o->memoVars_.get());
  useForMovingSumStr_ = o->useForMovingSumStr_;
  hdrMovingSumStr_ = o->hdrMovingSumStr_;
  ftrMovingSumStr_ = o->ftrMovingSumStr_;
  xmlData_ = o->xmlData_;
  appCtrl_ = o->appCtrl_;
}

void TZpdCell::DefineProperties(TFiler& filer) {
  TCollectionItem::DefineProperties(filer);
  defineFontSize(filer, parentFont_, font_.get(), storedFontSize_);
}

void TZpdCell::Loaded() {
  // Applied only now, so that the order in which the font and ZpdFontSize stand in the text does
  // not matter. A size of zero means that none was read, and a cell with ParentFont on ignores it.
  if (!parentFont_ && storedFontSize_ > 0) font_->SetSize(storedFontSize_);
  storedFontSize_ = 0;
  // The older flag wins over an OrvAppCtrl read from the same text. It is cleared afterwards so
  // that a later Loaded call does not overwrite a rule chosen in the meantime.
  if (dontPrintIfEmpty_) appCtrl_ = nacHideIfEmpty;
  dontPrintIfEmpty_ = false;
  memoVars_->ApplyDontPrintIfEmpty();
}

TZpdCells::TZpdCells(TZpdRow* row) : TOwnedCollection<TZpdCell>(row), row_(row) {}

// ---- rows

VIVUR_DEFINE_CLASS(TZpdRow, TCollectionItem, nullptr, [](TClassBuilder<TZpdRow>& b) {
  auto self = [](const TPersistent* o) { return static_cast<const TZpdRow*>(o); };
  b.Object("Cells", &TZpdRow::Cells, TPropKind::Collection);
  b.Prop("BandName", TPropKind::String, &TZpdRow::BandName, &TZpdRow::SetBandName);
  b.Enum("BandType", ZpdMetaDataBandTypeInfo(), &TZpdRow::BandType, &TZpdRow::SetBandType).NoDefault();
  b.Prop("RelatedBandName", TPropKind::String, &TZpdRow::RelatedBandName, &TZpdRow::SetRelatedBandName);
  b.Prop("Color", TPropKind::Color, &TZpdRow::Color, &TZpdRow::SetColor).Def(clWhite).Idents = &ColorIdents();
  b.Object("Font", &TZpdRow::Font).StoredIf([self](const TPersistent* o) { return !self(o)->ParentFont(); });
  b.Prop("ParentFont", TPropKind::Boolean, &TZpdRow::ParentFont, &TZpdRow::SetParentFont).Def(1);
  b.Prop("Height", TPropKind::Float, &TZpdRow::Height, &TZpdRow::SetHeight);
  b.Prop("TopMargin", TPropKind::Float, &TZpdRow::TopMargin, &TZpdRow::SetTopMargin);
  b.Prop("BottomMargin", TPropKind::Float, &TZpdRow::BottomMargin, &TZpdRow::SetBottomMargin);
  b.Prop("Enabled", TPropKind::Boolean, &TZpdRow::Enabled, &TZpdRow::SetEnabled).Def(1);
  b.Prop("ColNoWrap", TPropKind::Boolean, &TZpdRow::ColNoWrap, &TZpdRow::SetColNoWrap).Def(0);
  b.Prop("ReprintOnNewPage", TPropKind::Boolean, &TZpdRow::ReprintOnNewPage, &TZpdRow::SetReprintOnNewPage).Def(0);
  b.Prop("GrpFieldName", TPropKind::String, &TZpdRow::GrpFieldName, &TZpdRow::SetGrpFieldName);
  b.Prop("GrpFieldDesc", TPropKind::WideString, &TZpdRow::GrpFieldDesc, &TZpdRow::SetGrpFieldDesc);
  b.Prop("GrpIndentVal", TPropKind::Float, &TZpdRow::GrpIndentVal, &TZpdRow::SetGrpIndentVal);
  b.Prop("Descending", TPropKind::Boolean, &TZpdRow::Descending, &TZpdRow::SetDescending).Def(0);
  b.Prop("ResetOrderNum", TPropKind::Boolean, &TZpdRow::ResetOrderNum, &TZpdRow::SetResetOrderNum).Def(0);
  b.Prop("ForceNewPage", TPropKind::Boolean, &TZpdRow::ForceNewPage, &TZpdRow::SetForceNewPage).Def(0);
  b.Prop("ForceNewColumn", TPropKind::Boolean, &TZpdRow::ForceNewColumn, &TZpdRow::SetForceNewColumn).Def(0);
  b.Prop("PageBreak", TPropKind::Boolean, &TZpdRow::PageBreak, &TZpdRow::SetPageBreak).Def(0);
  b.Prop("ColBreak", TPropKind::Boolean, &TZpdRow::ColBreak, &TZpdRow::SetColBreak).Def(0);
  b.Prop("ResetPageNum", TPropKind::Boolean, &TZpdRow::ResetPageNum, &TZpdRow::SetResetPageNum).Def(0);
  b.Prop("PrintIfEmpty", TPropKind::Boolean, &TZpdRow::PrintIfEmpty, &TZpdRow::SetPrintIfEmpty).Def(1);
  b.Object("Frame", &TZpdRow::Frame);
  b.Prop("XMLData", TPropKind::WideString, &TZpdRow::XMLData, &TZpdRow::SetXMLData);
})

TZpdRow::TZpdRow(TCollection* collection)
    : TCollectionItem(collection),
      cells_(std::make_unique<TZpdCells>(this)),
      font_(std::make_unique<TFont>()),
      frame_(std::make_unique<TZpdRowFrame>()) {}

TZpdRow::~TZpdRow() = default;

// Null for a row outside a model; the lookups below then answer null or fall back to the row's own
// values.
TZpdMetaData* TZpdRow::Model() const {
  auto* rows = dynamic_cast<TZpdRows*>(Collection());
  return rows ? rows->Model() : nullptr;
}

// The model's font is used only when ParentFont is on and there is a model; otherwise the row's
// own font, so the result is not null either way.
TFont* TZpdRow::EffectiveFont() const {
  TZpdMetaData* m = Model();
  return parentFont_ && m ? m->ModelFont() : font_.get();
}

// A child row takes the type of the first row above it that is not a child. If C2 relates to C1
// and C1 to a btSubDet row, C2 gives btSubDet. When a related row is missing or the names form a
// loop, the answer stays btChild.
TZpdMetaDataBandType TZpdRow::EffectiveBandType() const {
  TZpdMetaData* m = Model();
  if (bandType_ != btChild || !m) return bandType_;
  QSet<const TZpdRow*> seen{this};
  for (const TZpdRow* r = this; r;) {
    TZpdRow* up = m->FindRow(r->RelatedBandName());
    if (!up || seen.contains(up)) break;
    if (up->BandType() != btChild) return up->BandType();
    seen.insert(up);
    r = up;
  }
  return bandType_;
}

// Finds the sub-detail row to which this row belongs. Child, group and group footer rows are
// followed by related band name, for example from group footer to group to sub-detail. Header and
// footer rows are matched through their bands instead, so they give null until the rows have been
// bound. A loop of names or a missing row also ends in null.
TZpdRow* TZpdRow::DetailRow() const {
  TZpdMetaData* m = Model();
  if (!m) return nullptr;
  QSet<const TZpdRow*> seen;
  const TZpdRow* r = this;
  while (r && !seen.contains(r)) {
    seen.insert(r);
    switch (r->BandType()) {
      case btSubDet:
        return const_cast<TZpdRow*>(r);
      case btChild:
      case btGrpFtr:
      case btGrp:
        r = m->FindRow(r->RelatedBandName());
        // Leaves the switch only; the while loop goes on with the related row, or ends if none was
        // found.
        break;
      case btHdr:
      case btFtr: {
        // Both sides are taken up to the band at the top of their child chain before they are
        // compared, so a header or footer still matches when its row is tied to a child band.
        TBRCustomBand* mine = r->Band() ? parentOfChildren(r->Band()) : nullptr;
        if (!mine) return nullptr;
        for (int i = 0; i < m->Rows()->Count(); ++i) {
          TZpdRow* sd = m->Rows()->Items(i);
          // A sub-detail row without a band cannot be compared and is passed over.
          if (sd->BandType() != btSubDet || !sd->Band()) continue;
          auto* band = dynamic_cast<TBRSubDetail*>(parentOfChildren(sd->Band()));
          if (!band) continue;
          TBRCustomBand* edge = r->BandType() == btHdr ? band->HeaderBand() : band->FooterBand();
          if (edge && parentOfChildren(edge) == mine) return sd;
        }
        return nullptr;
      }
    }
  }
  return nullptr;
}

// The sub-detail's band at the top of its child chain, or null when the detail row is missing or
// not yet bound.
TBRCustomBand* TZpdRow::DetailBand() const {
  TZpdRow* d = DetailRow();
  return d && d->Band() ? parentOfChildren(d->Band()) : nullptr;
}

// Gives the header row of a sub-detail row or of a child below one. Child rows are climbed by
// related name first, then the band is asked for its header. Rows whose band is not a sub-detail,
// such as groups, headers and footers, give null, as does a sub-detail without a header band or
// whose header has no row.
TZpdRow* TZpdRow::HeaderRow() const {
  TZpdMetaData* m = Model();
  if (!m) return nullptr;
  const TZpdRow* r = this;
  QSet<const TZpdRow*> seen{r};
  while (r->BandType() == btChild) {
    TZpdRow* up = m->FindRow(r->RelatedBandName());
    if (!up || seen.contains(up)) return nullptr;
    seen.insert(up);
    r = up;
  }
  auto* sd = r->Band() ? dynamic_cast<TBRSubDetail*>(parentOfChildren(r->Band())) : nullptr;
  TBRCustomBand* header = sd ? sd->HeaderBand() : nullptr;
  return header ? m->FindRow(header->Name()) : nullptr;
}

// Follows the child bands downwards and returns the last one that has a row in this model. With D,
// C1 and C2 in a chain but no row for C2, D gives C1. A row without a band or a child gives
// itself, so the result is not null.
TZpdRow* TZpdRow::LastChildRow() {
  TZpdMetaData* m = Model();
  TZpdRow* r = this;
  QSet<TZpdRow*> seen{r};
  while (m && r->Band()) {
    TBRCustomBand* child = r->Band()->GetChildBand();
    TZpdRow* next = child ? m->FindRow(child->Name()) : nullptr;
    if (!next || seen.contains(next)) break;
    seen.insert(next);
    r = next;
  }
  return r;
}

// The dataset whose fields the group can use is that of the sub-detail reached through the related
// row. Null if the related row, its bound band or the definition is missing.
TDataSetDef* TZpdRow::GroupDataSetDef() const {
  TZpdMetaData* m = Model();
  TZpdRow* related = m ? m->FindRow(relatedBandName_) : nullptr;
  auto* sd = related ? dynamic_cast<TBRSubDetail*>(related->DetailBand()) : nullptr;
  return sd ? dynamic_cast<TDataSetDef*>(sd->DataSetDef()) : nullptr;
}

// Copies look, size and page-break settings only. Names, band type, group settings, PrintIfEmpty
// and the cells are left to Assign, so a row can take another's look without losing its tie to a
// band.
void TZpdRow::AssignAppearance(const TZpdRow* o) {
  color_ = o->color_;
  font_->Assign(o->font_.get());
  parentFont_ = o->parentFont_;
  height_ = o->height_;
  topMargin_ = o->topMargin_;
  bottomMargin_ = o->bottomMargin_;
  enabled_ = o->enabled_;
  colNoWrap_ = o->colNoWrap_;
  reprintOnNewPage_ = o->reprintOnNewPage_;
  forceNewPage_ = o->forceNewPage_;
  forceNewColumn_ = o->forceNewColumn_;
  pageBreak_ = o->pageBreak_;
  colBreak_ = o->colBreak_;
  resetPageNum_ = o->resetPageNum_;
  frame_->Assign(o->frame_.get());
}

// The band name is copied but not the band pointer, so a copied row has to be bound again before
// DetailBand or HeaderRow can be relied on. Cells are copied along, and the source should
// therefore have as many cells as this model has columns.
void TZpdRow::Assign(const TPersistent* source) {
  const auto* o = dynamic_cast<const TZpdRow*>(source);
  if (!o) {
    TCollectionItem::Assign(source);
    return;
  }
  AssignAppearance(o);
  cells_->Assign(o->cells_.get());
  bandName_ = o->bandName_;
  bandType_ = o->bandType_;
  relatedBandName_ = o->relatedBandName_;
  grpFieldName_ = o->grpFieldName_;
  grpFieldDesc_ = o->grpFieldDesc_;
  grpIndentVal_ = o->grpIndentVal_;
  descending_ = o->descending_;
  resetOrderNum_ = o->resetOrderNum_;
  printIfEmpty_ = o->printIfEmpty_;
  xmlData_ = o->xmlData_;
}

void TZpdRow::DefineProperties(TFiler& filer) {
  TCollectionItem::DefineProperties(filer);
  defineFontSize(filer, parentFont_, font_.get(), storedFontSize_);
}

// Settles the row's own font size as the cells do, then passes on to the cells, which are not
// reached any other way from the model's Loaded.
void TZpdRow::Loaded() {
  if (!parentFont_ && storedFontSize_ > 0) font_->SetSize(storedFontSize_);
  storedFontSize_ = 0;
  for (int i = 0; i < cells_->Count(); ++i) cells_->Items(i)->Loaded();
}

TZpdRows::TZpdRows(TZpdMetaData* model) : TOwnedCollection<TZpdRow>(model), model_(model) {}

// Compares names exactly, with regard to case, and gives the first match or -1.
int TZpdRows::IndexOfBandName(const QString& name) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->BandName() == name) return i;
  return -1;
}

// ---- the model

VIVUR_DEFINE_CLASS(TZpdMetaData, TComponent, CreatableFactory<TZpdMetaData>(), [](TClassBuilder<TZpdMetaData>& b) {
  b.Object("Cols", &TZpdMetaData::Cols, TPropKind::Collection);
  b.Object("Rows", &TZpdMetaData::Rows, TPropKind::Collection);
  b.Object("VLine", &TZpdMetaData::VLine);
})

TZpdMetaData::TZpdMetaData(TComponent* owner, bool designPreview)
    : TComponent(owner),
      cols_(std::make_unique<TZpdCols>(this)),
      rows_(std::make_unique<TZpdRows>(this)),
      vline_(std::make_unique<TZpdMDVLine>()),
      font_(std::make_unique<TFont>()),
      designPreview_(designPreview) {}

TZpdMetaData::~TZpdMetaData() = default;

// Columns and rows are copied together, which keeps one cell per column. The design preview flag
// stays that of this model, and the rows need SyncWithTemplate before their bands are used.
void TZpdMetaData::Assign(const TPersistent* source) {
  const auto* o = dynamic_cast<const TZpdMetaData*>(source);
  if (!o) {
    TComponent::Assign(source);
    return;
  }
  cols_->Assign(o->cols_.get());
  rows_->Assign(o->rows_.get());
  vline_->Assign(o->vline_.get());
  BiDiMode = o->BiDiMode;
  font_->Assign(o->font_.get());
}

void TZpdMetaData::Loaded() {
  TComponent::Loaded();
  for (int i = 0; i < rows_->Count(); ++i) rows_->Items(i)->Loaded();
}

// Callers use this once for each row after inserting a column, so that cell i of a row belongs to
// column i.
void TZpdMetaData::newCellAt(TZpdRow* row, int index) { row->Cells()->Insert(index); }

TZpdCol* TZpdMetaData::AppendColumn() { return InsertColumn(cols_->Count()); }

// Adds an empty cell at the same index in each row, so cells to the right of it move along with
// their columns. The new column starts with a margin of 0.5 on the side where reading begins:
// right for right-to-left models, otherwise left.
TZpdCol* TZpdMetaData::InsertColumn(int index) {
  auto* col = static_cast<TZpdCol*>(cols_->Insert(index));
  if (IsRightToLeft())
    col->SetRightMargin(0.5);
  else
    col->SetLeftMargin(0.5);
  for (int i = 0; i < rows_->Count(); ++i) newCellAt(rows_->Items(i), index);
  return col;
}

// The copy goes to index + 1, so the source keeps its place and can still be read at index after
// the insert. Each row's cell is copied in full, its ColSpan included.
TZpdCol* TZpdMetaData::CopyColumn(int index) {
  auto* col = static_cast<TZpdCol*>(cols_->Insert(index + 1));
  col->Assign(cols_->Items(index));
  for (int i = 0; i < rows_->Count(); ++i) {
    TZpdCells* cells = rows_->Items(i)->Cells();
    cells->Insert(index + 1)->Assign(cells->Items(index));
  }
  return col;
}

// The target is the index the column has after the move: with A, B, C, moving 0 to 2 gives B, C,
// A. The cells of each row make the same move, without which contents would stand under the wrong
// columns.
void TZpdMetaData::MoveColumn(int from, int to) {
  if (from == to) return;
  cols_->Items(from)->SetIndex(to);
  for (int i = 0; i < rows_->Count(); ++i) rows_->Items(i)->Cells()->Items(from)->SetIndex(to);
}

// The index must be valid for the columns and for each row's cells, which holds as long as columns
// are changed through these methods only.
void TZpdMetaData::DeleteColumn(int index) {
  cols_->Delete(index);
  for (int i = 0; i < rows_->Count(); ++i) rows_->Items(i)->Cells()->Delete(index);
}

// An empty or unknown name usually ends here as null, and the callers that follow related names
// take that as the end of the chain.
TZpdRow* TZpdMetaData::FindRow(const QString& bandName) const {
  const int i = rows_->IndexOfBandName(bandName);
  return i < 0 ? nullptr : rows_->Items(i);
}

// Makes a row that is already bound, with one empty cell for each existing column and the band's
// colour and font. Height and top margin are fixed starting values, not taken from the band. The
// band must not be null.
TZpdRow* TZpdMetaData::AddRowForBand(TBRCustomBand* band, TZpdMetaDataBandType bandType) {
  TZpdRow* row = rows_->Add();
  for (int i = 0; i < cols_->Count(); ++i) row->Cells()->Add();
  row->SetBand(band);
  row->SetBandName(band->Name());
  row->SetBandType(bandType);
  row->SetColor(band->Color());
  row->SetFont(band->Font());
  row->SetParentFont(band->ParentFont());
  row->SetHeight(6.0);
  row->SetTopMargin(1.0);
  return row;
}

// The first band of that name, without regard to case, or null.
TBRCustomBand* ZpdFindBand(TCustomBandReport* report, const QString& name) {
  for (TBRCustomBand* b : report->BandList())
    if (b->Name().compare(name, Qt::CaseInsensitive) == 0) return b;
  return nullptr;
}

// Creates the group band for a btGrp row and binds the row to it. The master is looked up by the
// related band name, so that band has to be in the report already.
void TZpdMetaData::AddGroupBand(TZpdRow* row, TCustomBandReport* report) {
  // The new band belongs to the same owner as the report, if it has one, and otherwise to the
  // report itself, which then frees it.
  TComponent* owner = report->Owner() ? report->Owner() : report;
  auto* group = Create<TBRGroup>(owner);
  group->SetName(row->BandName());
  group->Desc = QString::fromUtf16(u"گروه بر اساس ") + row->GrpFieldDesc();
  group->SetParent(report);
  group->SetMaster(ZpdFindBand(report, row->RelatedBandName()));
  // The mark lets OrderRowsByBands take the new band into account; it skips bands in modes other
  // than bemMetaData and bemBoth.
  group->BandEditMode = bemMetaData;
  group->ResetRowNumber = row->ResetOrderNum();
  row->SetBand(group);
}

void TZpdMetaData::AddGroupFooterBand(TZpdRow* row, TCustomBandReport* report) {
  auto* group = dynamic_cast<TBRGroup*>(ZpdFindBand(report, row->RelatedBandName()));
  // The group band must exist by now, so the group's row has to come before its footer's row in
  // the model. Without the group the footer row stays unbound and no band is made.
  if (!group) return;
  TComponent* owner = report->Owner() ? report->Owner() : report;
  auto* footer = Create<TBRBand>(owner);
  footer->SetName(row->BandName());
  footer->Desc = QString::fromUtf16(u"پانويس ") + group->Desc;
  footer->SetParent(report);
  group->SetFooterBand(footer);
  footer->BandEditMode = bemMetaData;
  row->SetBand(footer);
}

// The related band may itself be a child made a moment earlier, so chains are built from the top
// down and a related row has to come before its child row. With no such band nothing is created.
void TZpdMetaData::AddChildBand(TZpdRow* row, TCustomBandReport* report) {
  TBRCustomBand* related = ZpdFindBand(report, row->RelatedBandName());
  if (!related) return;
  // Has to come before GetChildBand, whose result is used below without a check.
  related->SetHasChild(true);
  TBRCustomBand* child = related->GetChildBand();
  child->SetName(row->BandName());
  child->Desc = QString::fromUtf16(u"فرزند - ") + related->Desc;
  child->BandEditMode = bemMetaData;
  row->SetBand(child);
}

// Removes rows of one type whose related band name matches no row. The index advances only when
// nothing was deleted, since the next row moves into the freed place. A child row that follows a
// deleted one and relates to it goes in the same pass.
void TZpdMetaData::dropOrphans(TZpdMetaDataBandType type) {
  for (int i = 0; i < rows_->Count();) {
    TZpdRow* r = rows_->Items(i);
    if (r->BandType() == type && rows_->IndexOfBandName(r->RelatedBandName()) < 0)
      rows_->Delete(i);
    else
      ++i;
  }
}

// Ties header, sub-detail and footer rows to the report's bands and deletes those whose band is
// gone or no longer fits. Group, group footer and child rows are skipped in the loop because their
// bands are made later, in SyncWithTemplate; they are dropped only when the row they relate to is
// missing.
void TZpdMetaData::BindRows(TCustomBandReport* report) {
  for (int i = 0; i < rows_->Count();) {
    TZpdRow* r = rows_->Items(i);
    const TZpdMetaDataBandType t = r->BandType();
    if (t != btHdr && t != btSubDet && t != btFtr) {
      ++i;
      continue;
    }
    TBRCustomBand* band = ZpdFindBand(report, r->BandName());
    // A row is also dropped when its sub-detail name now belongs to another kind of band, or when
    // the band is in one of the two modes that exclude it from the column set.
    if (!band || (t == btSubDet && band->BandType() != rbSubDetail) || band->BandEditMode == bemTemplate ||
        band->BandEditMode == bemNone) {
      rows_->Delete(i);
      continue;
    }
    r->SetBand(band);
    ++i;
  }
  // The order matters: a group footer depends on its group and a child may depend on either, so
  // each step sees what the one before it removed. If a sub-detail row goes, its group goes, then
  // the group's footer, then the children of both.
  dropOrphans(btGrp);
  dropOrphans(btGrpFtr);
  dropOrphans(btChild);
}

// Brings model and report into line. Rows are bound first so that no bands are created for
// orphans, then the missing bands are made from rows, then the missing rows from bands, and the
// sort comes last because it needs a row for each editable band. Running it again on the same
// report would add the group bands a second time.
void TZpdMetaData::SyncWithTemplate(TCustomBandReport* report) {
  BindRows(report);
  for (int i = 0; i < rows_->Count(); ++i) {
    TZpdRow* r = rows_->Items(i);
    switch (r->BandType()) {
      case btGrp: AddGroupBand(r, report); break;
      case btGrpFtr: AddGroupFooterBand(r, report); break;
      case btChild: AddChildBand(r, report); break;
      default: break;
    }
  }
  // A copy: the list may not change under the walk, but the rows do.
  const std::vector<TBRCustomBand*> bands = report->BandList();
  for (TBRCustomBand* b : bands) {
    auto* sd = dynamic_cast<TBRSubDetail*>(b);
    // Only sub-details open to column-set editing get rows; their header and footer are reached
    // through them.
    if (!sd || (sd->BandEditMode != bemBoth && sd->BandEditMode != bemMetaData)) continue;
    // Existing rows are left as they are, so settings kept in the model win; the band's own
    // settings are used only for a row added here.
    if (TBRCustomBand* h = sd->HeaderBand(); h && !FindRow(h->Name())) {
      TZpdRow* r = AddRowForBand(h, btHdr);
      r->SetReprintOnNewPage(sd->ReprintHeaderState() != rhsNever);
    }
    if (!FindRow(sd->Name())) {
      TZpdRow* r = AddRowForBand(sd, btSubDet);
      r->SetPrintIfEmpty(sd->PrintIfEmpty());
    }
    if (TBRCustomBand* f = sd->FooterBand(); f && !FindRow(f->Name())) AddRowForBand(f, btFtr);
  }
  OrderRowsByBands(report);
}

// Gives the rows the order in which the report lists its editable bands. Each such band must have
// a row, or the sort stops with an exception and leaves the rows already moved in their new
// places.
void TZpdMetaData::OrderRowsByBands(TCustomBandReport* report) {
  int next = 0;
  for (TBRCustomBand* b : report->BandList()) {
    if (b->BandEditMode != bemBoth && b->BandEditMode != bemMetaData) continue;
    const TBRBandType t = b->BandType();
    if (t != rbGroupHeader && t != rbGroupFooter && t != rbSubDetail && t != rbChild) continue;
    TZpdRow* row = FindRow(b->Name());
    if (!row) {
      QString text = QStringLiteral("Unexpected Error - Row not Found for Band ") + b->Name();
      bool ofSubDetail = false;
      // Looks for the likely reason: a header or footer that is open to editing while its
      // sub-detail is not. SyncWithTemplate adds no rows for such a sub-detail, so the header or
      // footer has none either, and the message says so.
      for (TBRCustomBand* o : report->BandList())
        if (auto* sd = dynamic_cast<TBRSubDetail*>(o); sd && (sd->HeaderBand() == b || sd->FooterBand() == b))
          ofSubDetail = true;
      if (ofSubDetail)
        text += QStringLiteral("\rMay be the related SubDetail band of ") +
                QStringLiteral("a Header or Footer is not editable in MD but ") +
                QStringLiteral("the Header or Footer is editable which is elligal!");
      throw EZpdMetaDataError(text);
    }
    // Each found row moves to the next place from the front. With bands H, D, F and rows D, F, H,
    // H goes to 0 and D and F then already stand at 1 and 2. Rows that match no listed band end up
    // behind the others.
    row->SetIndex(next++);
  }
}

// The local static runs the registration once, however often this is called. Only the model is
// registered by name, as the one class here with a factory; columns, rows and cells are created by
// their collections.
void RegisterZpdMetaDataClasses() {
  static const bool done = [] {
    RegisterClasses({&TZpdMetaData::StaticClassInfo()});
    return true;
  }();
  (void)done;
}
