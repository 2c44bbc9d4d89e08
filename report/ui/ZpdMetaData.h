// The column-set model: a user's table laid over the bands of a print
// template. Columns run across; each row is tied by name to one band of the
// template (or to a band the column set adds: groups, group footers and
// child bands) and holds one cell per column, cell i under column i. The
// published properties are the stored form (the DFM text kept in
// `_PrnMetaData`); the editor changes the model through the operations
// below, and the band build turns it into bands and print components.
//
// Every column operation keeps the invariant that each row has exactly as
// many cells as the model has columns. Chains of rows by RelatedBandName and
// of bands by their child bands end where they come back to a row or band
// already visited, so a stored cycle cannot hang a walk.
//
// Lengths are report units (millimetres); pen widths are tenths of a unit.
#pragma once

#include "core/DataDef.h"
#include "platform/ui/Collection.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ExtCtrls.h"
#include "report/ui/ZpdExprVars.h"
#include "report/ui/ZpdFormatDef.h"
#include "report/ui/ZpdMemoVars.h"

#include <memory>

class TBRCustomBand;
class TCustomBandReport;
class TZpdMetaData;
class TZpdRow;
class TZpdCell;

enum TZpdMetaDataBandType { btHdr, btSubDet, btFtr, btGrp, btGrpFtr, btChild };
enum TZpdCellContentKind { ckFixStr, ckOrder, ckField, ckExpr, ckExprMemo, ckRichTextField, ckVField };
enum TZpdCellVLineState { cvDefault, cvDraw, cvHide };
enum TZpdCellBGImageKind { biNone, biData, biFix };
const TEnumInfo& ZpdMetaDataBandTypeInfo();
const TEnumInfo& ZpdCellContentKindInfo();
const TEnumInfo& ZpdCellVLineStateInfo();
const TEnumInfo& ZpdCellBGImageKindInfo();

// The error OrderRowsByBands raises for a band without a row.
VIVUR_DECLARE_EXCEPTION(EZpdMetaDataError, Exception);

// A line along a cell's top or bottom, and the model's vertical lines.
class TZpdCellLine : public TPersistent {
  VIVUR_CLASS(TZpdCellLine)
 public:
  bool Exists() const { return exists_; }
  void SetExists(bool v) { exists_ = v; }
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle v) { style_ = v; }
  int Width() const { return width_; }
  void SetWidth(int v) { width_ = v; }
  TColor Color() const { return color_; }
  void SetColor(TColor v) { color_ = v; }
  void Assign(const TPersistent* source) override;
  bool operator==(const TZpdCellLine& o) const {
    return exists_ == o.exists_ && style_ == o.style_ && width_ == o.width_ && color_ == o.color_;
  }

 private:
  bool exists_ = false;
  TPenStyle style_ = psSolid;
  int width_ = 1;
  TColor color_ = 0;
};

class TZpdMDVLine : public TZpdCellLine {
  VIVUR_CLASS(TZpdMDVLine)
};

class TZpdRowFrame : public TPersistent {
  VIVUR_CLASS(TZpdRowFrame)
 public:
  TZpdFrameEdges Edges() const { return edges_; }
  void SetEdges(TZpdFrameEdges v) { edges_ = v; }
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle v) { style_ = v; }
  int Width() const { return width_; }
  void SetWidth(int v) { width_ = v; }
  TColor Color() const { return color_; }
  void SetColor(TColor v) { color_ = v; }
  void Assign(const TPersistent* source) override;

 private:
  TZpdFrameEdges edges_ = 0;
  TPenStyle style_ = psSolid;
  int width_ = 1;
  TColor color_ = 0;
};

class TZpdCol : public TCollectionItem {
  VIVUR_CLASS(TZpdCol)
 public:
  explicit TZpdCol(TCollection* collection);
  double Width() const { return width_; }
  void SetWidth(double v) { width_ = v; }
  double LeftMargin() const { return leftMargin_; }
  void SetLeftMargin(double v) { leftMargin_ = v; }
  double RightMargin() const { return rightMargin_; }
  void SetRightMargin(double v) { rightMargin_ = v; }
  bool Expandable() const { return expandable_; }
  void SetExpandable(bool v) { expandable_ = v; }
  bool LineBreak() const { return lineBreak_; }
  void SetLineBreak(bool v) { lineBreak_ = v; }
  bool GroupIndent() const { return groupIndent_; }
  void SetGroupIndent(bool v) { groupIndent_ = v; }
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  // The offset within its line the build computes (not stored).
  double XOffset = 0;
  void Assign(const TPersistent* source) override;

 private:
  double width_ = 20.0;
  double leftMargin_ = 0, rightMargin_ = 0;
  bool expandable_ = false, lineBreak_ = false, groupIndent_ = false;
  QString xmlData_;
};

class TZpdCols : public TOwnedCollection<TZpdCol> {
 public:
  explicit TZpdCols(TZpdMetaData* model);
  TZpdMetaData* Model() const { return model_; }

 private:
  TZpdMetaData* model_;
};

class TZpdCell : public TCollectionItem {
  VIVUR_CLASS(TZpdCell)
 public:
  explicit TZpdCell(TCollection* collection);
  ~TZpdCell() override;

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }
  TColor Color() const { return color_; }
  void SetColor(TColor v) { color_ = v; }
  TFont* Font() const { return font_.get(); }
  void SetFont(TFont* v) { font_->Assign(v); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v) { parentFont_ = v; }
  TBiDiMode BiDiMode() const { return bidiMode_; }
  void SetBiDiMode(TBiDiMode v) { bidiMode_ = v; }
  bool ParentBiDiMode() const { return parentBiDiMode_; }
  void SetParentBiDiMode(bool v) { parentBiDiMode_ = v; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { alignment_ = v; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; }
  bool ZpdUserLineSpacing() const { return userLineSpacing_; }
  void SetZpdUserLineSpacing(bool v) { userLineSpacing_ = v; }
  int ZpdLineSpacing() const { return lineSpacing_; }
  void SetZpdLineSpacing(int v) { lineSpacing_ = v; }
  bool AutoStretch() const { return autoStretch_; }
  void SetAutoStretch(bool v) { autoStretch_ = v; }
  bool ReprintOnBandSplit() const { return reprintOnBandSplit_; }
  void SetReprintOnBandSplit(bool v) { reprintOnBandSplit_ = v; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  int ColSpan() const { return colSpan_; }
  void SetColSpan(int v) { colSpan_ = v; }
  TZpdCellLine* TopLine() const { return topLine_.get(); }
  TZpdCellLine* BottomLine() const { return bottomLine_.get(); }
  TZpdCellBGImageKind BGImageKind() const { return bgImageKind_; }
  void SetBGImageKind(TZpdCellBGImageKind v) { bgImageKind_ = v; }
  TDataSetDef* BGIDataSetDef() const { return bgiDataSetDef_; }
  void SetBGIDataSetDef(TDataSetDef* v) { bgiDataSetDef_ = v; }
  QString BGIFieldName() const { return bgiFieldName_; }
  void SetBGIFieldName(const QString& v) { bgiFieldName_ = v; }
  QString BGIFieldDesc() const { return bgiFieldDesc_; }
  void SetBGIFieldDesc(const QString& v) { bgiFieldDesc_ = v; }
  TPicture* BGIPicture() const { return bgiPicture_.get(); }
  bool BGICenter() const { return bgiCenter_; }
  void SetBGICenter(bool v) { bgiCenter_ = v; }
  bool BGIStretch() const { return bgiStretch_; }
  void SetBGIStretch(bool v) { bgiStretch_ = v; }
  bool BGIProportional() const { return bgiProportional_; }
  void SetBGIProportional(bool v) { bgiProportional_ = v; }
  TZpdFormatDef* FormatDef() const { return format_.get(); }
  TZpdCellContentKind CellContentKind() const { return contentKind_; }
  void SetCellContentKind(TZpdCellContentKind v) { contentKind_ = v; }
  QString FixCap() const { return fixCap_; }
  void SetFixCap(const QString& v) { fixCap_ = v; }
  bool DontPrintIfEmpty() const { return dontPrintIfEmpty_; }
  void SetDontPrintIfEmpty(bool v) { dontPrintIfEmpty_ = v; }
  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v) { dataSetDef_ = v; }
  QString FieldName() const { return fieldName_; }
  void SetFieldName(const QString& v) { fieldName_ = v; }
  QString FieldDesc() const { return fieldDesc_; }
  void SetFieldDesc(const QString& v) { fieldDesc_ = v; }
  TZpdMDAggOp AggOp() const { return aggOp_; }
  void SetAggOp(TZpdMDAggOp v) { aggOp_ = v; }
  bool ResetAfterPrint() const { return resetAfterPrint_; }
  void SetResetAfterPrint(bool v) { resetAfterPrint_ = v; }
  bool GroupContexted() const { return groupContexted_; }
  void SetGroupContexted(bool v) { groupContexted_ = v; }
  int ContentId() const { return contentId_; }
  void SetContentId(int v) { contentId_ = v; }
  QString ContentName() const { return contentName_; }
  void SetContentName(const QString& v) { contentName_ = v; }
  QString Expression() const { return expression_; }
  void SetExpression(const QString& v) { expression_ = v; }
  TUnitRelation UnitRelation() const { return unitRelation_; }
  void SetUnitRelation(TUnitRelation v) { unitRelation_ = v; }
  TZpdExprVars* ExprVars() const { return exprVars_.get(); }
  bool UseInMovingSum() const { return useInMovingSum_; }
  void SetUseInMovingSum(bool v) { useInMovingSum_ = v; }
  bool RemoveEmptyLines() const { return removeEmptyLines_; }
  void SetRemoveEmptyLines(bool v) { removeEmptyLines_ = v; }
  TZpdMemoVars* MemoVars() const { return memoVars_.get(); }
  bool UseForMovingSumStr() const { return useForMovingSumStr_; }
  void SetUseForMovingSumStr(bool v) { useForMovingSumStr_ = v; }
  QString HdrMovingSumStr() const { return hdrMovingSumStr_; }
  void SetHdrMovingSumStr(const QString& v) { hdrMovingSumStr_ = v; }
  QString FtrMovingSumStr() const { return ftrMovingSumStr_; }
  void SetFtrMovingSumStr(const QString& v) { ftrMovingSumStr_ = v; }
  double CellLeftMargin() const { return margins_[0]; }
  void SetCellLeftMargin(double v) { margins_[0] = v; }
  double CellRightMargin() const { return margins_[1]; }
  void SetCellRightMargin(double v) { margins_[1] = v; }
  double CellTopMargin() const { return margins_[2]; }
  void SetCellTopMargin(double v) { margins_[2] = v; }
  double CellBottomMargin() const { return margins_[3]; }
  void SetCellBottomMargin(double v) { margins_[3] = v; }
  bool ExpandCellMargins() const { return expandCellMargins_; }
  void SetExpandCellMargins(bool v) { expandCellMargins_ = v; }
  bool ExpandableHeight() const { return expandableHeight_; }
  void SetExpandableHeight(bool v) { expandableHeight_ = v; }
  TZpdCellVLineState VLineState() const { return vlineState_; }
  void SetVLineState(TZpdCellVLineState v) { vlineState_ = v; }
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  TOrvAppCtrl OrvAppCtrl() const { return appCtrl_; }
  void SetOrvAppCtrl(TOrvAppCtrl v) { appCtrl_ = v; }

  TZpdRow* Row() const;
  TZpdMetaDataBandType RowBandType() const;
  // The earlier cell of the row whose span covers this one (a covered cell
  // covers nothing), or none.
  TZpdCell* CoveringCell() const;
  // The colour a covered cell shows: its covering cell's, or the row's when
  // that cell is transparent; the cell's own when not covered.
  TColor ShownColor() const;
  void AssignAppearance(const TZpdCell* other);
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;
  // After loading: the font size read, and the older DontPrintIfEmpty.
  void Loaded();

 private:
  bool transparent_ = true;
  TColor color_ = 0xFFFFFF;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  TBiDiMode bidiMode_ = bdRightToLeft;
  bool parentBiDiMode_ = true;
  TAlignment alignment_ = taLeftJustify;
  bool wordWrap_ = false, userLineSpacing_ = false;
  int lineSpacing_ = 0;
  bool autoStretch_ = false, reprintOnBandSplit_ = false, enabled_ = true;
  int colSpan_ = 1;
  std::unique_ptr<TZpdCellLine> topLine_, bottomLine_;
  TZpdCellBGImageKind bgImageKind_ = biNone;
  TDataSetDef* bgiDataSetDef_ = nullptr;
  QString bgiFieldName_, bgiFieldDesc_;
  std::unique_ptr<TPicture> bgiPicture_;
  bool bgiCenter_ = false, bgiStretch_ = false, bgiProportional_ = true;
  std::unique_ptr<TZpdFormatDef> format_;
  TZpdCellContentKind contentKind_ = ckFixStr;
  QString fixCap_;
  bool dontPrintIfEmpty_ = false;
  TDataSetDef* dataSetDef_ = nullptr;
  QString fieldName_, fieldDesc_;
  TZpdMDAggOp aggOp_ = paoNone;
  bool resetAfterPrint_ = false, groupContexted_ = false;
  int contentId_ = 0;
  QString contentName_, expression_;
  TUnitRelation unitRelation_ = urNone;
  std::unique_ptr<TZpdExprVars> exprVars_;
  bool useInMovingSum_ = false, removeEmptyLines_ = false;
  std::unique_ptr<TZpdMemoVars> memoVars_;
  bool useForMovingSumStr_ = false;
  QString hdrMovingSumStr_, ftrMovingSumStr_;
  double margins_[4] = {0, 0, 0, 0};
  bool expandCellMargins_ = true, expandableHeight_ = true;
  TZpdCellVLineState vlineState_ = cvDefault;
  QString xmlData_;
  TOrvAppCtrl appCtrl_ = nacAlwaysShow;
  int storedFontSize_ = 0;
};

class TZpdCells : public TOwnedCollection<TZpdCell> {
 public:
  explicit TZpdCells(TZpdRow* row);
  TZpdRow* Row() const { return row_; }

 private:
  TZpdRow* row_;
};

class TZpdRow : public TCollectionItem {
  VIVUR_CLASS(TZpdRow)
 public:
  explicit TZpdRow(TCollection* collection);
  ~TZpdRow() override;

  TZpdCells* Cells() const { return cells_.get(); }
  QString BandName() const { return bandName_; }
  void SetBandName(const QString& v) { bandName_ = v; }
  TZpdMetaDataBandType BandType() const { return bandType_; }
  void SetBandType(TZpdMetaDataBandType v) { bandType_ = v; }
  QString RelatedBandName() const { return relatedBandName_; }
  void SetRelatedBandName(const QString& v) { relatedBandName_ = v; }
  TColor Color() const { return color_; }
  void SetColor(TColor v) { color_ = v; }
  TFont* Font() const { return font_.get(); }
  void SetFont(TFont* v) { font_->Assign(v); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v) { parentFont_ = v; }
  double Height() const { return height_; }
  void SetHeight(double v) { height_ = v; }
  double TopMargin() const { return topMargin_; }
  void SetTopMargin(double v) { topMargin_ = v; }
  double BottomMargin() const { return bottomMargin_; }
  void SetBottomMargin(double v) { bottomMargin_ = v; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  bool ColNoWrap() const { return colNoWrap_; }
  void SetColNoWrap(bool v) { colNoWrap_ = v; }
  bool ReprintOnNewPage() const { return reprintOnNewPage_; }
  void SetReprintOnNewPage(bool v) { reprintOnNewPage_ = v; }
  QString GrpFieldName() const { return grpFieldName_; }
  void SetGrpFieldName(const QString& v) { grpFieldName_ = v; }
  QString GrpFieldDesc() const { return grpFieldDesc_; }
  void SetGrpFieldDesc(const QString& v) { grpFieldDesc_ = v; }
  double GrpIndentVal() const { return grpIndentVal_; }
  void SetGrpIndentVal(double v) { grpIndentVal_ = v; }
  bool Descending() const { return descending_; }
  void SetDescending(bool v) { descending_ = v; }
  bool ResetOrderNum() const { return resetOrderNum_; }
  void SetResetOrderNum(bool v) { resetOrderNum_ = v; }
  bool ForceNewPage() const { return forceNewPage_; }
  void SetForceNewPage(bool v) { forceNewPage_ = v; }
  bool ForceNewColumn() const { return forceNewColumn_; }
  void SetForceNewColumn(bool v) { forceNewColumn_ = v; }
  bool PageBreak() const { return pageBreak_; }
  void SetPageBreak(bool v) { pageBreak_ = v; }
  bool ColBreak() const { return colBreak_; }
  void SetColBreak(bool v) { colBreak_ = v; }
  bool ResetPageNum() const { return resetPageNum_; }
  void SetResetPageNum(bool v) { resetPageNum_ = v; }
  bool PrintIfEmpty() const { return printIfEmpty_; }
  void SetPrintIfEmpty(bool v) { printIfEmpty_ = v; }
  TZpdRowFrame* Frame() const { return frame_.get(); }
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }

  // The band the row prints on (not stored).
  TBRCustomBand* Band() const { return band_; }
  void SetBand(TBRCustomBand* b) { band_ = b; }

  TZpdMetaData* Model() const;
  TZpdCell* Cell(int index) const { return cells_->Items(index); }
  TFont* EffectiveFont() const;
  // A child row: the type of the first row up its RelatedBandName chain
  // that is not a child row; its own type when the chain breaks.
  TZpdMetaDataBandType EffectiveBandType() const;
  // The sub-detail row this row belongs to, or none.
  TZpdRow* DetailRow() const;
  // The sub-detail band of DetailRow (child bands followed to their parent).
  TBRCustomBand* DetailBand() const;
  // Of a sub-detail row (child rows followed up): the row of its band's
  // header band.
  TZpdRow* HeaderRow() const;
  // The row of the last band reached through child bands of this row's band.
  TZpdRow* LastChildRow();
  // A group row: the definition of its related row's sub-detail band.
  TDataSetDef* GroupDataSetDef() const;
  void AssignAppearance(const TZpdRow* other);
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;
  void Loaded();

 private:
  std::unique_ptr<TZpdCells> cells_;
  QString bandName_;
  TZpdMetaDataBandType bandType_ = btHdr;
  QString relatedBandName_;
  TColor color_ = 0xFFFFFF;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  double height_ = 6.0, topMargin_ = 0, bottomMargin_ = 0;
  bool enabled_ = true, colNoWrap_ = false, reprintOnNewPage_ = false;
  QString grpFieldName_, grpFieldDesc_;
  double grpIndentVal_ = 0;
  bool descending_ = false, resetOrderNum_ = false, forceNewPage_ = false, forceNewColumn_ = false;
  bool pageBreak_ = false, colBreak_ = false, resetPageNum_ = false, printIfEmpty_ = true;
  std::unique_ptr<TZpdRowFrame> frame_;
  QString xmlData_;
  TBRCustomBand* band_ = nullptr;
  int storedFontSize_ = 0;
};

class TZpdRows : public TOwnedCollection<TZpdRow> {
 public:
  explicit TZpdRows(TZpdMetaData* model);
  TZpdMetaData* Model() const { return model_; }
  // The row whose BandName is `name` exactly, -1 when none.
  int IndexOfBandName(const QString& name) const;

 private:
  TZpdMetaData* model_;
};

class TZpdMetaData : public TComponent {
  VIVUR_CLASS(TZpdMetaData)
 public:
  explicit TZpdMetaData(TComponent* owner, bool designPreview = false);
  ~TZpdMetaData() override;

  // ---- published ----
  TZpdCols* Cols() const { return cols_.get(); }
  TZpdRows* Rows() const { return rows_.get(); }
  TZpdMDVLine* VLine() const { return vline_.get(); }

  // ---- run-time ----
  TBiDiMode BiDiMode = bdRightToLeft;
  bool IsRightToLeft() const { return BiDiMode != bdLeftToRight; }
  TFont* ModelFont() const { return font_.get(); }
  bool DesignPreview() const { return designPreview_; }
  void SetFont(TFont* font) { font_->Assign(font); }
  void Assign(const TPersistent* source) override;
  void Loaded() override;

  // ---- columns (each keeps one cell per column in every row) ----
  TZpdCol* AppendColumn();
  TZpdCol* InsertColumn(int index);
  TZpdCol* CopyColumn(int index);
  void MoveColumn(int from, int to);
  void DeleteColumn(int index);

  // ---- rows and bands ----
  // The row printing on the band named exactly `bandName`, or none.
  TZpdRow* FindRow(const QString& bandName) const;
  TZpdRow* AddRowForBand(TBRCustomBand* band, TZpdMetaDataBandType bandType);
  void AddGroupBand(TZpdRow* row, TCustomBandReport* report);
  void AddGroupFooterBand(TZpdRow* row, TCustomBandReport* report);
  void AddChildBand(TZpdRow* row, TCustomBandReport* report);
  void SyncWithTemplate(TCustomBandReport* report);
  void OrderRowsByBands(TCustomBandReport* report);
  // Binds header, sub-detail and footer rows to the report's bands and
  // deletes those that have none (or may not be filled by a column set),
  // then drops group, group-footer and child rows whose related row is gone.
  void BindRows(TCustomBandReport* report);
  // Builds the bands and print controls of the column set on the report
  // (ZpdBandBuild.h); the model is changed and freed afterwards.
  void BuildBands(TCustomBandReport* report);

 private:
  void dropOrphans(TZpdMetaDataBandType type);
  void newCellAt(TZpdRow* row, int index);
  std::unique_ptr<TZpdCols> cols_;
  std::unique_ptr<TZpdRows> rows_;
  std::unique_ptr<TZpdMDVLine> vline_;
  std::unique_ptr<TFont> font_;
  bool designPreview_;
};

// The band of `report` named `name` (its band list), or none.
TBRCustomBand* ZpdFindBand(TCustomBandReport* report, const QString& name);
// Registers the model's classes for reading stored column sets.
void RegisterZpdMetaDataClasses();
