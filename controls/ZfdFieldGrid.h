// The field grid: the current record of a dataset as a list of rows, each a
// caption and a formatted value. Rows are designed in the form designer
// and stored in form text; which of them show depends on whether their
// values are empty and on each row's show mode. The grid rebuilds its list
// whenever the record or the dataset's activity changes, and draws its
// cells itself (mirrored for right to left, '|' starting a new line).
#pragma once

#include "controls/ZfdLabel.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/Collection.h"
#include "platform/ui/DB.h"
#include "platform/ui/ValEdit.h"

#include <memory>

class TZfdFieldGrid;
class TZFGField;

using TZFGFieldIsRTLEvent = Event<void(const TZFGField* AField, bool& IsRTL)>;

// The options the field grid starts with: whole rows selected, no editing.
constexpr TGridOptions ZfdFieldGridDefaultOptions =
    (1u << goFixedVertLine) | (1u << goFixedHorzLine) | (1u << goVertLine) | (1u << goHorzLine) |
    (1u << goColSizing) | (1u << goRowSelect) | (1u << goThumbTracking);

class TZFGField : public TCollectionItem, public IZfdDefRow {
  VIVUR_CLASS(TZFGField)
 public:
  explicit TZFGField(TCollection* collection);
  ~TZFGField() override;
  void Assign(const TPersistent* source) override;
  TZfdFieldGrid* Grid() const;

  QString Caption() const { return caption_; }
  void SetCaption(const QString& v) { caption_ = v; Changed(); }
  TAlignment CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TAlignment v) { captionAlignment_ = v; Changed(); }
  TColor CaptionColor() const { return captionColor_; }
  void SetCaptionColor(TColor v) { captionColor_ = v; captionParentColor_ = false; Changed(); }
  bool CaptionParentColor() const { return captionParentColor_; }
  void SetCaptionParentColor(bool v) { captionParentColor_ = v; Changed(); }
  TFont* CaptionFont() const { return captionFont_.get(); }
  bool CaptionParentFont() const { return captionParentFont_; }
  void SetCaptionParentFont(bool v) { captionParentFont_ = v; Changed(); }
  bool HideCaptionIfEmpty() const { return hideCaptionIfEmpty_; }
  void SetHideCaptionIfEmpty(bool v) { hideCaptionIfEmpty_ = v; Changed(); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { alignment_ = v; Changed(); }
  TColor Color() const { return color_; }
  void SetColor(TColor v) { color_ = v; parentColor_ = false; Changed(); }
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v) { parentColor_ = v; Changed(); }
  TFont* Font() const { return font_.get(); }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v) { parentFont_ = v; Changed(); }
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; Changed(); }
  QString FixCap() const { return fixCap_; }
  void SetFixCap(const QString& v) { fixCap_ = v; Changed(); }
  QString FieldName() const { return fieldName_; }
  void SetFieldName(const QString& v) { fieldName_ = v; }
  QString FieldDesc() const { return fieldDesc_; }
  void SetFieldDesc(const QString& v) { fieldDesc_ = v; Changed(); }
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  TZfdTextFormat& Format() { return format_; }
  const TZfdTextFormat& Format() const { return format_; }
  void UpdateText() { Changed(); }
  bool ParentBiDiMode() const { return parentBiDiMode_; }
  void SetParentBiDiMode(bool v) { parentBiDiMode_ = v; Changed(); }
  TBiDiMode OwnBiDiMode() const { return bidiMode_; }
  void SetBiDiMode(TBiDiMode v) { bidiMode_ = v; parentBiDiMode_ = false; Changed(); }
  // The grid's while ParentBiDiMode, else its own.
  TBiDiMode BiDiMode() const;
  TOrvAppCtrl OrvAppCtrl() const { return appCtrl_; }
  void SetOrvAppCtrl(TOrvAppCtrl v) { appCtrl_ = v; Changed(); }
  int Height() const { return height_; }
  void SetHeight(int v) { height_ = v; useDefaultHeight_ = false; Changed(); }
  bool UseDefaultHeight() const { return useDefaultHeight_; }
  void SetUseDefaultHeight(bool v) { useDefaultHeight_ = v; Changed(); }
  bool CaptionWordWrap() const { return captionWordWrap_; }
  void SetCaptionWordWrap(bool v) { captionWordWrap_ = v; Changed(); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; Changed(); }

  // Run-time: the field definition, whose bound field gives the value.
  TDDField* FieldDef() const { return fieldDef_; }
  TField* Field() const;
  bool IsValueEmpty() const;
  QString GetDisplayText() const;
  // Appends the row's line ("key=value", the row as its object); nothing
  // for a row left out.
  void AddRow(TStrings* list) const;

  // IZfdDefRow
  QString DefFieldName() const override { return fieldName_; }
  void SetDefFieldName(const QString& n) override { fieldName_ = n; }
  QString DefXMLData() const override { return xmlData_; }
  bool UsedOnce() const override { return usedOnce_; }
  void SetUsedOnce() override { usedOnce_ = true; }
  void SetDefFieldDef(TDDField* f) override { fieldDef_ = f; }
  void SetDefEnabled(bool on) override { SetEnabled(on); }

 private:
  void Changed();
  QString caption_, fixCap_, fieldName_, fieldDesc_, xmlData_;
  TAlignment captionAlignment_ = taLeftJustify, alignment_ = taLeftJustify;
  TColor captionColor_ = clWindow, color_ = clWindow;
  bool captionParentColor_ = true, parentColor_ = true;
  std::unique_ptr<TFont> captionFont_, font_;
  bool captionParentFont_ = true, parentFont_ = true;
  bool hideCaptionIfEmpty_ = true, visible_ = true, enabled_ = true;
  TZfdTextFormat format_;
  bool parentBiDiMode_ = true;
  TBiDiMode bidiMode_ = bdRightToLeft;
  TOrvAppCtrl appCtrl_ = nacHideIfEmpty;
  int height_ = 24;
  bool useDefaultHeight_ = true, captionWordWrap_ = false, wordWrap_ = false;
  TDDField* fieldDef_ = nullptr;
  bool usedOnce_ = false;
};

class TZFGFields : public TOwnedCollection<TZFGField> {
 public:
  explicit TZFGFields(TZfdFieldGrid* grid);
  TZfdFieldGrid* Grid() const { return grid_; }
  TZFGField* GetItem(int i) const { return Items(i); }

 private:
  TZfdFieldGrid* grid_;
};

// Rebuilds the grid's rows on record and activity changes.
class TZFGDataLink : public TDataLink {
 public:
  explicit TZFGDataLink(TZfdFieldGrid* grid) : grid_(grid) {}

 protected:
  void ActiveChanged() override;
  void RecordChanged(TField* field) override;

 private:
  TZfdFieldGrid* grid_;
};

class TZfdFieldGrid : public TValueListEditor, public IZfdDefFieldGrid {
  VIVUR_CLASS(TZfdFieldGrid)
 public:
  explicit TZfdFieldGrid(TComponent* owner);
  ~TZfdFieldGrid() override;

  TZFGFields* Fields() const { return fields_.get(); }
  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v) { dataSetDef_ = v; }
  QString XMLData() const { return xmlData_; }
  void SetXMLData(const QString& v) { xmlData_ = v; }
  TDataSource* GetDataSource() const { return link_->DataSource(); }
  void SetDataSource(TDataSource* src);
  // Rebuilds the list of rows from the fields and the current record.
  void RefreshRows();
  // A row's value (and both its cells) is drawn right to left.
  bool FieldIsRTL(const TZFGField* field) const;

  TZFGFieldIsRTLEvent OnFieldIsRTL;

  // IZfdDefFieldGrid
  TDataSetDef* DefDataSetDef() const override { return dataSetDef_; }
  void SetDefDataSetDef(TDataSetDef* d) override { dataSetDef_ = d; }
  QString DefXMLData() const override { return xmlData_; }
  void BindData(TDataSource* src, const QString&) override { SetDataSource(src); }
  int RowCount() const override { return fields_->Count(); }
  IZfdDefRow* Row(int i) const override { return fields_->Items(i); }

  void Loaded() override;
  void Notification(TComponent* c, TOperation op) override;
  // While designing, fields dragged from the designer's data tree become rows.
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;

 protected:
  void SetCell(int col, int row, const QString& value) override;
  bool DrawOwnCell(QPainter* p, int col, int row, const QRect& rect, TGridDrawState state) override;

 private:
  std::unique_ptr<TZFGFields> fields_;
  std::unique_ptr<TZFGDataLink> link_;
  TDataSetDef* dataSetDef_ = nullptr;
  QString xmlData_;
  bool refreshing_ = false;
};
