/*
 * Registers the shape, picture and rich-text print components and adds data binding, export bytes
 * and designer captions to the engine's controls. The data-bound ones publish a definition and
 * field name, while BindData hands them the actual dataset and field to read from. While
 * designing, their paint handlers draw the field's description, which starts as the not-assigned
 * caption.
 */
#include "report/ui/ZpdGraphics.h"

#include "controls/ZfdHooks.h"
#include "core/DataSetDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/DB.h"
#include "report/ui/ZpdLabel.h"

#include <QBuffer>
#include <QPainter>
#include <QTextDocument>

namespace {

// A designing caption over the control's own painting.
void paintCaption(QWidget* w, const QString& text) {
  // A painter on a widget may be opened only during its paint event, so this is called from the
  // paintEvent overrides alone.
  QPainter p(w);
  p.setLayoutDirection(Qt::RightToLeft);
  p.drawText(w->rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
}

template <class T>
void publishFieldBinding(TClassBuilder<T>& b) {
  b.template Ref<TDataSetDef>("DataSetDef", &T::DataSetDef, &T::SetDataSetDef);
  b.Prop("FieldName", TPropKind::String, &T::FieldName, &T::SetFieldName);
  b.Prop("FieldDesc", TPropKind::WideString, &T::FieldDesc, &T::SetFieldDesc);
}

}  // namespace

VIVUR_DEFINE_CLASS(TZpdShape, TBRShape, CreatableFactory<TZpdShape>(), [](TClassBuilder<TZpdShape>&) {})

VIVUR_DEFINE_CLASS(TZpdImage, TBRImage, CreatableFactory<TZpdImage>(), [](TClassBuilder<TZpdImage>& b) {
  b.Prop("UseCompanyLogo", TPropKind::Boolean, &TZpdImage::UseCompanyLogo, &TZpdImage::SetUseCompanyLogo).Def(0);
})

void TZpdImage::Loaded() {
  TBRImage::Loaded();
  // Runs after the base has loaded, and only here: setting UseCompanyLogo later does not fetch the
  // logo by itself. In the designer the picture is left as loaded.
  if (useCompanyLogo_ && !HasState(csDesigning)) GetCompanyLogo(Picture());
}

QByteArray TZpdImage::HtmlPictureBytes() const {
  const QImage& image = Picture()->Image();
  if (image.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Re-encodes as BMP whatever format the picture came from; a null image has already returned
  // empty bytes.
  image.save(&buffer, "BMP");
  return bytes;
}

VIVUR_DEFINE_CLASS(TZpdDBImage, TBRDBImage, CreatableFactory<TZpdDBImage>(),
                   [](TClassBuilder<TZpdDBImage>& b) { publishFieldBinding(b); })

TZpdDBImage::TZpdDBImage(TComponent* owner) : TBRDBImage(owner), TZpdFieldBinding(TZfdCtrlKind::PrnDBImage) {
  fieldDesc_ = ZpdNotAssignedCaption();
}

QByteArray TZpdDBImage::HtmlPictureBytes() const {
  // Reads the dataset's current record. No dataset, an unknown field and a null value all give
  // empty bytes.
  TField* f = DataSet() ? DataSet()->FindField(DataField) : nullptr;
  return f && !f->IsNull() ? f->AsBytes() : QByteArray();
}

void TZpdDBImage::BindData(TDataSource* ASource, const QString& ADataField) {
  // A null source detaches the dataset, though the field name is still taken over.
  SetDataSet(ASource ? ASource->DataSet() : nullptr);
  DataField = ADataField;
  update();
}

void TZpdDBImage::paintEvent(QPaintEvent* e) {
  TBRDBImage::paintEvent(e);
  if (HasState(csDesigning)) paintCaption(this, ZpdDesignCaption(fieldDesc_));
}

void TZpdRichText::paintEvent(QPaintEvent* e) {
  TBRRichText::paintEvent(e);
  // The caption stands in only for an empty document, so text typed in the designer stays
  // readable.
  if (HasState(csDesigning) && Document()->isEmpty())
    paintCaption(this, ZpdDesignCaption(QString::fromUtf16(u"خالي")));
}

VIVUR_DEFINE_CLASS(TZpdRichText, TBRRichText, CreatableFactory<TZpdRichText>(), [](TClassBuilder<TZpdRichText>&) {})

VIVUR_DEFINE_CLASS(TZpdDBRichText, TBRDBRichText, CreatableFactory<TZpdDBRichText>(),
                   [](TClassBuilder<TZpdDBRichText>& b) { publishFieldBinding(b); })

TZpdDBRichText::TZpdDBRichText(TComponent* owner)
    : TBRDBRichText(owner), TZpdFieldBinding(TZfdCtrlKind::PrnDBRichText) {
  fieldDesc_ = ZpdNotAssignedCaption();
}

void TZpdDBRichText::BindData(TDataSource* ASource, const QString& ADataField) {
  SetDataSet(ASource ? ASource->DataSet() : nullptr);
  DataField = ADataField;
}

void TZpdDBRichText::paintEvent(QPaintEvent* e) {
  if (HasState(csDesigning)) {
    paintCaption(this, ZpdDesignCaption(fieldDesc_));
    // Returning here skips the base painting, so the designer shows the caption alone.
    return;
  }
  TBRDBRichText::paintEvent(e);
}
