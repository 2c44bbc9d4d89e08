// The shape, picture and rich-text print components: the engine's controls
// with the system's binding to a dataset definition and field by name, the
// company logo as a picture, and their captions while designed.
#pragma once

#include "core/ui/DynamicCDS.h"
#include "report/ui/BRImage.h"
#include "report/ui/BRRichText.h"
#include "report/ui/BRShape.h"
#include "report/ui/ZpdHtmlSeams.h"

class TZpdShape : public TBRShape {
  VIVUR_CLASS(TZpdShape)
 public:
  using TBRShape::TBRShape;
};

class TZpdImage : public TBRImage, public IZpdHtmlPicture {
  VIVUR_CLASS(TZpdImage)
 public:
  using TBRImage::TBRImage;
  // The HTML export's picture: the image as a bitmap file.
  QByteArray HtmlPictureBytes() const override;
  bool HtmlStretch() const override { return Stretch(); }
  bool HtmlProportional() const override { return Proportional(); }
  bool HtmlCenter() const override { return Center(); }
  bool UseCompanyLogo() const { return useCompanyLogo_; }
  void SetUseCompanyLogo(bool v) { useCompanyLogo_ = v; }
  // Outside the designer a logo image asks the application for the logo.
  void Loaded() override;

 private:
  bool useCompanyLogo_ = false;
};

// The field binding of the data-bound picture and rich text.
class TZpdFieldBinding : public IZfdDefCtrl {
 public:
  explicit TZpdFieldBinding(TZfdCtrlKind kind) : kind_(kind) {}
  TDataSetDef* DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v) { dataSetDef_ = v; }
  QString FieldName() const { return fieldName_; }
  void SetFieldName(const QString& v) { fieldName_ = v; }
  QString FieldDesc() const { return fieldDesc_; }
  void SetFieldDesc(const QString& v) { fieldDesc_ = v; }

  TZfdCtrlKind ZfdCtrlKind() const override { return kind_; }
  TDataSetDef* DefDataSetDef() const override { return dataSetDef_; }
  void SetDefDataSetDef(TDataSetDef* d) override { dataSetDef_ = d; }
  QString DefFieldName() const override { return fieldName_; }
  void SetDefFieldName(const QString& n) override { fieldName_ = n; }

 protected:
  TZfdCtrlKind kind_;
  TDataSetDef* dataSetDef_ = nullptr;
  QString fieldName_;
  QString fieldDesc_;
};

class TZpdDBImage : public TBRDBImage, public TZpdFieldBinding, public IZpdHtmlPicture {
  VIVUR_CLASS(TZpdDBImage)
 public:
  explicit TZpdDBImage(TComponent* owner);
  // The HTML export's picture: the field's bytes as stored.
  QByteArray HtmlPictureBytes() const override;
  bool HtmlStretch() const override { return Stretch; }
  bool HtmlProportional() const override { return Proportional; }
  bool HtmlCenter() const override { return Center; }
  // The caption text it gives: its field's caption.
  QString CaptionText() const { return FieldDesc(); }
  void BindData(TDataSource* ASource, const QString& ADataField) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TZpdRichText : public TBRRichText {
  VIVUR_CLASS(TZpdRichText)
 public:
  using TBRRichText::TBRRichText;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TZpdDBRichText : public TBRDBRichText, public TZpdFieldBinding {
  VIVUR_CLASS(TZpdDBRichText)
 public:
  explicit TZpdDBRichText(TComponent* owner);
  void BindData(TDataSource* ASource, const QString& ADataField) override;

 protected:
  void paintEvent(QPaintEvent* e) override;
};
