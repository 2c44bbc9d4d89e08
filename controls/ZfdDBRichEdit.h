// The designable data-aware rich edit (contracts and letters kept as RTF),
// and the text and paragraph attributes the rich-text editor frames use.
#pragma once

#include "controls/ZfdDBEdit.h"
#include "platform/ui/RichEdit.h"

class TZfdDBRichEdit : public TDBRichEdit, public IZfdDefCtrl {
  VIVUR_CLASS(TZfdDBRichEdit)
 public:
  explicit TZfdDBRichEdit(TComponent* owner);

  TDataSetDef* DataSetDef() const { return def_.DataSetDef; }
  void SetDataSetDef(TDataSetDef* v);
  QString FieldName() const { return def_.FieldName; }
  void SetFieldName(const QString& v) { def_.FieldName = v; }
  QString FieldDesc() const { return def_.FieldDesc; }
  void SetFieldDesc(const QString& v);
  QString XMLData() const { return def_.XMLData; }
  virtual void SetXMLData(const QString& v) { def_.XMLData = v; }

  // ---- IZfdDefCtrl
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::DBRichEdit; }
  TDataSetDef* DefDataSetDef() const override { return def_.DataSetDef; }
  void SetDefDataSetDef(TDataSetDef* d) override { def_.DataSetDef = d; }
  QString DefFieldName() const override { return def_.FieldName; }
  void SetDefFieldName(const QString& n) override { def_.FieldName = n; }
  QString DefXMLData() const override { return def_.XMLData; }
  void BindData(TDataSource* src, const QString& field) override;

 protected:
  // The data link's data change: the design caption first, then the
  // handler the link had.
  virtual void DataChangeHook(TObject* sender);
  // In design mode without a field the text is "<FieldDesc>"; true then.
  virtual bool ShowDesignCaption();
  void Notification(TComponent* c, TOperation op) override;

 private:
  TZfdDefBinding def_;
  TNotifyEvent keptDataChange_;
};

class TZfdTextAttribs : public TTextAttributes {
 public:
  TZfdTextAttribs(TRichEdit* edit, TAttributeType type) : TTextAttributes(edit, type) {}
  TRichEdit* RichEdit() const { return edit_; }
  TAttributeType AttributeType() const { return type_; }
};

// Paragraph attributes of a rich edit whose alignment reads as the edit
// does: in a right-to-left edit left and right are exchanged, so that left
// stands for the reading start.
class TZfdParaAttribs : public TParaAttributes {
 public:
  explicit TZfdParaAttribs(TRichEdit* edit) : TParaAttributes(edit) {}
  TAlignment GetAlignment() const;
  void SetAlignment(TAlignment v);
  // The paragraphs' reading order.
  bool GetRightToLeft() const;
  void SetRightToLeft(bool v);
};
