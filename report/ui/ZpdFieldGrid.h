// The print field grid: a two-column list of captions and field values
// that wraps its texts and, with AutoStretch, goes on on the next page when
// its band cannot hold every row (a row may split between its lines).
// Each row is a field of its own dataset definition, bound by the dynamic
// client dataset through IZpdFieldGrid.
#pragma once

#include "core/ui/DynamicCDS.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/ZpdFormatDef.h"
#include "report/ui/ZpdHtmlSeams.h"

#include <QStringList>
#include <memory>

class TZpdFieldGrid;
VIVUR_DECLARE_EXCEPTION(EZpdFieldGridDrop, Exception);
class TZPFGField;
class TDataSetDef;
class TDDField;

using TZPFGFieldIsRTLEvent = Event<void(const TZPFGField* AField, bool& IsRTL)>;

class TZPFGField : public TCollectionItem, public IZpdVar {
  VIVUR_CLASS(TZPFGField)
 public:
  explicit TZPFGField(TCollection* collection);
  ~TZPFGField() override;
  void Assign(const TPersistent* source) override;

  QString Caption;
  TAlignment CaptionAlignment = taLeftJustify;
  TColor CaptionColor = clWhite;
  bool CaptionTransparent = true;
  TFont* CaptionFont() const { return captionFont_.get(); }
  bool CaptionParentFont = true;
  bool HideCaptionIfEmpty = true;
  TAlignment Alignment = taLeftJustify;
  TColor Color = clWhite;
  bool Transparent = true;
  TFont* Font() const { return font_.get(); }
  bool ParentFont = true;
  bool Enabled = true;
  QString FixCap;
  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v) { dataSetDef_ = v; }
  QString FieldName;
  QString FieldDesc;
  QString XMLData;
  TOrvAppCtrl OrvAppCtrl = nacHideIfEmpty;
  bool CaptionWordWrap = false;
  bool WordWrap = false;
  TZpdFormatDef* FormatDef() const { return format_.get(); }
  bool ParentBiDiMode = true;
  TBiDiMode BiDiMode = bdRightToLeft;
  bool UserLineSpacing = false;
  int LineSpacing = 0;

  TZpdFieldGrid* Grid() const;
  TDDField* FieldDef() const { return fieldDef_; }
  TFont* EffectiveFont() const;
  TFont* EffectiveCaptionFont() const;
  bool IsRightToLeft() const;
  // Line height in tenths of a millimetre.
  double LineHeight() const;
  // The value as it prints now (empty by the emptiness rules).
  QString ValueText() const;

  // The last layout and the print progress.
  QStringList CaptionLines, ValueLines;
  int PrintedLines = 0;
  bool RowFinished = false;

  // IZpdVar
  TDataSetDef* DefDataSetDef() const override { return dataSetDef_; }
  void SetDefDataSetDef(TDataSetDef* d) override { dataSetDef_ = d; }
  QString DefFieldName() const override { return FieldName; }
  void SetDefFieldName(const QString& n) override { FieldName = n; }
  QString DefXMLData() const override { return XMLData; }
  void SetDefFieldDef(TDDField* f) override { fieldDef_ = f; }

 private:
  std::unique_ptr<TFont> captionFont_, font_;
  std::unique_ptr<TZpdFormatDef> format_;
  TDataSetDef* dataSetDef_ = nullptr;
  TDDField* fieldDef_ = nullptr;
};

class TZPFGFields : public TOwnedCollection<TZPFGField> {
 public:
  explicit TZPFGFields(TZpdFieldGrid* grid) : TOwnedCollection<TZPFGField>(nullptr), grid_(grid) {}
  TZpdFieldGrid* Grid() const { return grid_; }

 private:
  TZpdFieldGrid* grid_;
};

// Lays out one side of a row: "|" breaks lines, words end after a space, a
// hyphen or a carriage return; a word wider than the side is cut between
// character clusters, its rest going on on the next lines when the side
// wraps (without wrapping each paragraph keeps its first line only). A
// side of no width has no lines.
class TZPFGFormatter {
 public:
  // `measure` answers a text's width in the unit of `width`.
  TZPFGFormatter(std::function<double(const QString&)> measure, double width, bool wrap)
      : measure_(std::move(measure)), width_(width), wrap_(wrap) {}
  QStringList Layout(const QString& text) const;

 private:
  std::function<double(const QString&)> measure_;
  double width_;
  bool wrap_;
};

class TZpdFieldGrid : public TBRPrintable, public IZpdFieldGrid, public IZpdHtmlFieldGrid {
  VIVUR_CLASS(TZpdFieldGrid)
 public:
  explicit TZpdFieldGrid(TComponent* owner);
  ~TZpdFieldGrid() override;

  TZPFGFields* Fields() const { return fields_.get(); }
  bool AutoStretch() const { return autoStretch_; }
  void SetAutoStretch(bool v);
  bool DrawMidLines() const { return drawMidLines_; }
  void SetDrawMidLines(bool v);
  double CaptionColWidth() const { return captionColWidth_; }
  void SetCaptionColWidth(double v);
  TColor GridColor() const { return Color(); }
  TZPFGFieldIsRTLEvent OnFieldIsRTL;

  // Lays out both sides of a row at the report's zoom (pixels).
  void LayoutRow(TZPFGField* row);
  // Widths of the two sides in pixels at the report's zoom.
  double CaptionSideWidth() const;
  double ValueSideWidth() const;
  // The texts the HTML export shows for a row; false when it shows nothing.
  bool ExportTexts(TZPFGField* row, QString& caption, QString& value);

  void Print(int offsetX, int offsetY) override;
  void Prepare() override;
  // While designing, fields dragged from the designer's data tree become
  // rows; nothing suitable raises EZpdFieldGridDrop and adds nothing.
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;

  // IZpdFieldGrid
  TDataSetDef* DefDataSetDef() const override { return nullptr; }
  void SetDefDataSetDef(TDataSetDef*) override {}
  int RowCount() const override { return fields_->Count(); }
  IZpdVar* Row(int AIndex) const override { return fields_->Items(AIndex); }

  // IZpdHtmlFieldGrid
  std::vector<TRow> HtmlRows() const override;
  double HtmlCaptionColWidth() const override { return captionColWidth_; }
  bool HtmlDrawMidLines() const override { return drawMidLines_; }
  bool HtmlAutoStretch() const override { return autoStretch_; }

  // Print progress (not stored).
  int NextRow = 0;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  double FrameNative() const;
  double FramePixels() const;
  std::unique_ptr<TZPFGFields> fields_;
  bool autoStretch_ = false;
  bool drawMidLines_ = false;
  double captionColWidth_ = 13.0;
  double grown_ = 0;
};

