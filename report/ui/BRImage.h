// Pictures a report prints: a stored one (TBRImage) or one read from a
// data-set field (TBRDBImage), placed in the control's box stretched,
// shrunk to keep its proportions, or as it is, optionally centred.
#pragma once

#include "platform/ui/ExtCtrls.h"
#include "report/ui/BRPrintable.h"

#include <QImage>
#include <QRect>
#include <memory>

class TDataSet;
class TField;

// The picture's rectangle in a box at (0, 0).
QRect BRPlacePicture(QSize picture, QSize box, bool stretch, bool proportional, bool center);
// A picture from stored bytes; a null image for bytes that do not decode
// or would decode larger than the report accepts.
QImage BRDecodePicture(const QByteArray& bytes);

class TBRImage : public TBRPrintable {
  VIVUR_CLASS(TBRImage)
 public:
  explicit TBRImage(TComponent* owner);
  ~TBRImage() override;
  TPicture* Picture() const { return picture_.get(); }
  bool ImageAutoSize() const { return autoSize_; }
  void SetImageAutoSize(bool v);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  bool Center() const { return center_; }
  void SetCenter(bool v);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool v);
  void Print(int offsetX, int offsetY) override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void pictureChanged();
  std::unique_ptr<TPicture> picture_;
  bool autoSize_ = false, stretch_ = false, center_ = false, proportional_ = true;
};

class TBRDBImage : public TBRPrintable {
  VIVUR_CLASS(TBRDBImage)
 public:
  explicit TBRDBImage(TComponent* owner);
  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* v) { dataSet_ = v; }
  QString DataField;
  bool Stretch = false;
  bool Center = true;
  bool Proportional = true;
  TField* Field() const { return field_; }
  void Prepare() override;
  void Print(int offsetX, int offsetY) override;
  void Unprepare() override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TDataSet* dataSet_ = nullptr;
  TField* field_ = nullptr;
};

// Draws `image` placed in the control's print box (device pixels), clipped.
void BRPrintPicture(TBRPrintable* control, const QImage& image, int offsetX, int offsetY, bool stretch,
                    bool proportional, bool center);
