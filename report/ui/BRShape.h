// Figures a report prints: rectangles, ellipses, rules and diagonals,
// regular polygons and stars stretched to the control's box. The vertical
// rules follow a band that grows after they printed, so a table's column
// lines run down beside stretching texts.
#pragma once

#include "report/ui/BRPrintable.h"

#include <QList>
#include <QPointF>
#include <memory>

enum TBRShapeType { qrsRectangle, qrsCircle, qrsVertLine, qrsHorLine, qrsTopAndBottom, qrsRightAndLeft,
                    qrsDownDiagLine, qrsUpDiagLine, qrsPolygon, qrsStar };
const TEnumInfo& BRShapeTypeInfo();

// Corners relative to the box's top-left corner, for a box of width w and
// height h and an outline of width d (all in one unit); none for fewer
// than two corners (polygon) or points (star).
QList<QPointF> BRPolygonCorners(int lineCount, int offsetDegree, double w, double h, double d);
QList<QPointF> BRStarCorners(int lineCount, int offsetDegree, int radiusPercent, double w, double h, double d);
// Device pixels of a pen width in native units: at least 1 when positive.
int BRPenPixels(int penWidth, double factor);

class TBRShape : public TBRPrintable {
  VIVUR_CLASS(TBRShape)
 public:
  explicit TBRShape(TComponent* owner);
  ~TBRShape() override;

  TBRShapeType Shape() const { return shape_; }
  void SetShape(TBRShapeType v);
  TBrush* Brush() const { return brush_.get(); }
  TPen* Pen() const { return pen_.get(); }
  int LineCount() const { return lineCount_; }
  void SetLineCount(int v);
  int OffsetDegree() const { return offsetDegree_; }
  void SetOffsetDegree(int v);
  int RadiusPercent() const { return radiusPercent_; }
  void SetRadiusPercent(int v);

  void Print(int offsetX, int offsetY) override;
  void PrintToHeight(double extra) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::unique_ptr<TBrush> brush_;
  std::unique_ptr<TPen> pen_;
  TBRShapeType shape_ = qrsRectangle;
  int lineCount_ = 3;
  int offsetDegree_ = 0;
  int radiusPercent_ = 0;
  // The device x of each one-pixel rule of the last print and its bottom.
  QList<int> ruleXs_;
  double lineTop_ = 0, lineHeight_ = 0, grown_ = 0;
};
