/*
 * Puts a design-time caption in front of a rich edit's data display, and converts paragraph
 * alignment between left and right and the reading direction. Each data change passes through
 * DataChangeHook, which shows the caption or hands over to the handler the link had before.
 */
#include "controls/ZfdDBRichEdit.h"

#include <QTextBlock>

VIVUR_DEFINE_CLASS(TZfdDBRichEdit, TDBRichEdit, CreatableFactory<TZfdDBRichEdit>(),
                   [](TClassBuilder<TZfdDBRichEdit>& b) { PublishZfdDefProps(b); })

TZfdDBRichEdit::TZfdDBRichEdit(TComponent* owner) : TDBRichEdit(owner) {
  def_.FieldDesc = QString::fromUtf16(SZfdNotAssigned);
  // Must be read before the next line replaces it, or the inherited display of the field would be
  // lost.
  keptDataChange_ = link_.OnDataChange;
  link_.OnDataChange = [this](TObject* sender) { DataChangeHook(sender); };
}

void TZfdDBRichEdit::SetDataSetDef(TDataSetDef* v) {
  // Notification clears the pointer when the definition is freed.
  if (v) v->FreeNotification(this);
  def_.DataSetDef = v;
}

void TZfdDBRichEdit::Notification(TComponent* c, TOperation op) {
  TDBRichEdit::Notification(c, op);
  if (op == TOperation::opRemove && c == def_.DataSetDef) def_.DataSetDef = nullptr;
}

void TZfdDBRichEdit::SetFieldDesc(const QString& v) {
  if (v == def_.FieldDesc) return;
  def_.FieldDesc = v;
  ShowDesignCaption();
}

bool TZfdDBRichEdit::ShowDesignCaption() {
  if (!HasState(csDesigning) || link_.Field()) return false;
  showing_ = true;
  setPlainText(QLatin1Char('<') + def_.FieldDesc + QLatin1Char('>'));
  showing_ = false;
  return true;
}

void TZfdDBRichEdit::DataChangeHook(TObject* sender) {
  if (ShowDesignCaption()) return;
  if (keptDataChange_) keptDataChange_(sender);
}

void TZfdDBRichEdit::BindData(TDataSource* src, const QString& field) {
  SetDataSource(src);
  SetDataField(field);
}

// ---- TZfdParaAttribs

TAlignment TZfdParaAttribs::GetAlignment() const {
  const TAlignment a = Alignment();
  if (edit_->BiDiMode() == bdLeftToRight || a == taCenter) return a;
  return a == taLeftJustify ? taRightJustify : taLeftJustify;
}

void TZfdParaAttribs::SetAlignment(TAlignment v) {
  if (edit_->BiDiMode() != bdLeftToRight && v != taCenter) v = v == taLeftJustify ? taRightJustify : taLeftJustify;
  TParaAttributes::SetAlignment(v);
}

bool TZfdParaAttribs::GetRightToLeft() const {
  return edit_->textCursor().block().textDirection() == Qt::RightToLeft;
}

void TZfdParaAttribs::SetRightToLeft(bool v) {
  QTextBlockFormat f;
  f.setLayoutDirection(v ? Qt::RightToLeft : Qt::LeftToRight);
  Merge(f);
}
