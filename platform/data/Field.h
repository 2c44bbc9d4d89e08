// Fields of a dataset: typed access to one column of the active record, with
// display and edit texts, validation and change events, lookup and
// aggregate kinds; and the field definitions a dataset is created from.
#pragma once

#include "platform/data/DataPacket.h"
#include "platform/data/DataTypes.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TClientDataSet;
class TField;
std::unique_ptr<TField> CreateFieldOfType(TFieldType type);

// A field definition is the column description a packet carries: name,
// type, size, precision, the provider's properties and, for a dataset
// column, the child definitions (Children).
using TFieldDef = TPacketColumn;

class TFieldDefs {
 public:
  int Count() const { return int(items_.size()); }
  TFieldDef& operator[](int i) { return items_.at(size_t(i)); }
  const TFieldDef& operator[](int i) const { return items_.at(size_t(i)); }
  TFieldDef& Add(const QString& name, TFieldType type, int size = 0, bool required = false);
  void Clear() { items_.clear(); }
  int IndexOf(const QString& name) const;  // case-insensitive
  TFieldDef* Find(const QString& name);
  const std::vector<TFieldDef>& Items() const { return items_; }
  void Assign(const std::vector<TFieldDef>& items) { items_ = items; }

 private:
  std::vector<TFieldDef> items_;
};

using TFieldNotifyEvent = std::function<void(TField* Sender)>;
using TFieldGetTextEvent = std::function<void(TField* Sender, QString& Text, bool DisplayText)>;
using TFieldSetTextEvent = std::function<void(TField* Sender, const QString& Text)>;

class TField : public TObject {
 public:
  explicit TField(TFieldType type);
  ~TField() override;
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  QString FieldName;
  TFieldKind FieldKind = TFieldKind::fkData;
  int Size = 0;
  int Precision = 0;
  bool ReadOnly = false;
  bool Visible = true;
  TAlignment Alignment = TAlignment::taLeftJustify;
  TProviderFlags ProviderFlags = DefaultProviderFlags;
  TAutoRefreshFlag AutoGenerateValue = TAutoRefreshFlag::arNone;
  // Characters a control lets the user type; empty: any.
  QString ValidChars;
  // Numbers and dates: FormatFloat/FormatCurr/FormatDateTime formats.
  QString DisplayFormat;
  QString EditFormat;
  // Size limit of a blob field's value in bytes, 0 for none.
  int MaxBlobSize = 0;
  int Tag = 0;

  // Lookup fields: values of KeyFields looked up in LookupDataSet's
  // LookupKeyFields give its LookupResultField.
  TDataSet* LookupDataSet = nullptr;
  QString KeyFields;
  QString LookupKeyFields;
  QString LookupResultField;

  TFieldGetTextEvent OnGetText;
  TFieldSetTextEvent OnSetText;
  TFieldNotifyEvent OnValidate;
  TFieldNotifyEvent OnChange;

  TFieldType DataType() const { return dataType_; }
  // A data field that is required must have a value when its record is
  // posted. Set through the field, so that its dataset's list of required
  // fields follows.
  bool Required() const { return required_; }
  void SetRequired(bool on);
  QString DisplayLabel() const { return displayLabel_.isEmpty() ? FieldName : displayLabel_; }
  void SetDisplayLabel(const QString& s) { displayLabel_ = s; }
  QString DisplayName() const { return DisplayLabel(); }
  bool Lookup() const { return FieldKind == TFieldKind::fkLookup; }
  bool Calculated() const { return FieldKind == TFieldKind::fkCalculated || FieldKind == TFieldKind::fkLookup; }
  bool IsBlob() const { return IsBlobType(dataType_); }

  TDataSet* DataSet() const { return dataSet_; }
  // Moves the field into a dataset's field list (the dataset owns it then),
  // or out of it with null. Only while the dataset is closed.
  void SetDataSet(TDataSet* ds);
  int Index() const;
  // 1-based number among the dataset's fields.
  int FieldNo() const { return Index() + 1; }

  bool IsNull() const;
  // The value as the whole number its dataset keeps it as (an integer's
  // value, an exact amount's raw units): a pass over many rows reads it
  // without a variant. False when the dataset cannot read it so: Value()
  // tells it then.
  bool ReadStoredWhole(int64_t& value, bool& isNull) const;
  // ReadStoredWhole of the records at the 1-based view positions recNo ..
  // recNo + count - 1 in one call, the cursor left where it is: a pass over
  // many rows reads a column a stretch at a time. values[i] and nulls[i]
  // (1: null, its value 0) are those of the record at recNo + i. False, with
  // nothing read, where ReadStoredWhole could not read the field, outside
  // the browse state and for positions outside the view.
  bool ReadStoredWholes(int recNo, int count, int64_t* values, uint8_t* nulls) const;
  void Clear() { SetValue(QVariant()); }
  QVariant Value() const;
  QVariant AsVariant() const { return Value(); }
  void SetValue(const QVariant& v);
  void SetValue(QVariant&& v);
  void SetAsVariant(const QVariant& v) { SetValue(v); }

  QString AsString() const;
  int AsInteger() const;
  int64_t AsLargeInt() const;
  double AsFloat() const;
  Currency AsCurrency() const;
  bool AsBoolean() const;
  TDateTime AsDateTime() const;
  QByteArray AsBytes() const;
  void SetAsString(const QString& v);
  void SetAsInteger(int v) { SetValue(QVariant(v)); }
  void SetAsLargeInt(int64_t v) { SetValue(QVariant(qlonglong(v))); }
  void SetAsFloat(double v) { SetValue(QVariant(v)); }
  void SetAsCurrency(Currency v) { SetValue(QVariant::fromValue(v)); }
  void SetAsBoolean(bool v) { SetValue(QVariant(v)); }
  void SetAsDateTime(TDateTime v) { SetValue(QVariant(v)); }
  void SetAsBytes(const QByteArray& v) { SetValue(QVariant(v)); }

  // The value as read (null for an inserted record), the value now, and the
  // value the storage holds (which the server's reconcile may refer to).
  QVariant OldValue() const;
  QVariant NewValue() const;
  QVariant CurValue() const;

  // Text for display and for editing, through OnGetText when assigned.
  QString DisplayText() const;
  QString Text() const;
  // Sets from typed text, through OnSetText when assigned.
  void SetText(const QString& text);
  bool IsValidChar(QChar c) const;
  void FocusControl();

  // Called by the dataset around a change of the field's value.
  virtual void Validate();
  virtual void Change();

 protected:
  // Text of a non-null value for display or editing (no events).
  virtual QString FormatValue(const QVariant& v, bool display) const;
  // Value from a typed text (no events); EConvertError on a bad text.
  virtual QVariant ParseText(const QString& text) const;

 private:
  friend class TDataSet;
  friend class TClientDataSet;
  friend std::unique_ptr<TField> CreateFieldOfType(TFieldType type);
  // The value as its dataset holds it, when it can be read in place.
  const QVariant* heldValue() const;
  TFieldType dataType_;
  // The meta-type FieldVariant keeps the field's values in (FieldHeldMetaType):
  // a value of it is written as it is and is null by its flag alone.
  int heldMetaType_;
  QString displayLabel_;
  TDataSet* dataSet_ = nullptr;
  bool required_ = false;
  int storageIndex_ = -1;  // column in the record layout, or slot of a calculated value
};

class TStringField : public TField {
 public:
  TStringField() : TField(TFieldType::ftString) { Size = 20; }
 protected:
  explicit TStringField(TFieldType t) : TField(t) {}
};
class TWideStringField : public TStringField {
 public:
  TWideStringField() : TStringField(TFieldType::ftWideString) { Size = 20; }
};
class TIntegerField : public TField {
 public:
  TIntegerField() : TField(TFieldType::ftInteger) { Alignment = TAlignment::taRightJustify; }
 protected:
  explicit TIntegerField(TFieldType t) : TField(t) { Alignment = TAlignment::taRightJustify; }
};
class TSmallintField : public TIntegerField {
 public:
  TSmallintField() : TIntegerField(TFieldType::ftSmallint) {}
};
class TWordField : public TIntegerField {
 public:
  TWordField() : TIntegerField(TFieldType::ftWord) {}
};
class TAutoIncField : public TIntegerField {
 public:
  TAutoIncField() : TIntegerField(TFieldType::ftAutoInc) { AutoGenerateValue = TAutoRefreshFlag::arAutoInc; }
};
class TLargeintField : public TField {
 public:
  TLargeintField() : TField(TFieldType::ftLargeint) { Alignment = TAlignment::taRightJustify; }
};
class TFloatField : public TField {
 public:
  TFloatField() : TField(TFieldType::ftFloat) {
    Precision = 15;
    Alignment = TAlignment::taRightJustify;
  }
};
// Currency, BCD and FMT BCD fields hold exact Currency values.
class TCurrencyField : public TField {
 public:
  TCurrencyField() : TField(TFieldType::ftCurrency) { Alignment = TAlignment::taRightJustify; }
};
class TBCDField : public TField {
 public:
  TBCDField() : TField(TFieldType::ftBCD) {
    Size = 4;
    Precision = 19;
    Alignment = TAlignment::taRightJustify;
  }
 protected:
  explicit TBCDField(TFieldType t) : TField(t) { Alignment = TAlignment::taRightJustify; }
};
class TFMTBCDField : public TBCDField {
 public:
  TFMTBCDField() : TBCDField(TFieldType::ftFMTBcd) {
    Size = 4;
    Precision = 19;
  }
};
class TBooleanField : public TField {
 public:
  TBooleanField() : TField(TFieldType::ftBoolean) {}
  // "true text;false text"
  QString DisplayValues() const { return displayValues_; }
  void SetDisplayValues(const QString& v);
 protected:
  QString FormatValue(const QVariant& v, bool display) const override;
  QVariant ParseText(const QString& text) const override;
 private:
  QString displayValues_;
  QString true_ = QStringLiteral("True"), false_ = QStringLiteral("False");
};
class TDateTimeField : public TField {
 public:
  TDateTimeField() : TField(TFieldType::ftDateTime) {}
 protected:
  explicit TDateTimeField(TFieldType t) : TField(t) {}
};
class TDateField : public TDateTimeField {
 public:
  TDateField() : TDateTimeField(TFieldType::ftDate) {}
};
class TTimeField : public TDateTimeField {
 public:
  TTimeField() : TDateTimeField(TFieldType::ftTime) {}
};
class TBytesField : public TField {
 public:
  TBytesField() : TField(TFieldType::ftBytes) { Size = 16; }
 protected:
  explicit TBytesField(TFieldType t) : TField(t) {}
};
class TVarBytesField : public TBytesField {
 public:
  TVarBytesField() : TBytesField(TFieldType::ftVarBytes) { Size = 16; }
};
class TBlobField : public TField {
 public:
  TBlobField() : TField(TFieldType::ftBlob) {}
  int BlobSize() const { return AsBytes().size(); }
 protected:
  explicit TBlobField(TFieldType t) : TField(t) {}
  QString FormatValue(const QVariant& v, bool display) const override;
};
class TMemoField : public TBlobField {
 public:
  TMemoField() : TBlobField(TFieldType::ftMemo) {}
 protected:
  explicit TMemoField(TFieldType t) : TBlobField(t) {}
  QString FormatValue(const QVariant& v, bool display) const override;
};
class TWideMemoField : public TMemoField {
 public:
  TWideMemoField() : TMemoField(TFieldType::ftWideMemo) {}
};
class TGraphicField : public TBlobField {
 public:
  TGraphicField() : TBlobField(TFieldType::ftGraphic) {}
};

// The field of a master that holds its detail rows; the detail dataset
// attaches itself with TClientDataSet::SetDataSetField.
class TDataSetField : public TField {
 public:
  TDataSetField() : TField(TFieldType::ftDataSet) {}
  TClientDataSet* NestedDataSet() const { return nested_; }
 protected:
  QString FormatValue(const QVariant& v, bool display) const override;
 private:
  friend class TClientDataSet;
  TClientDataSet* nested_ = nullptr;
};

// A maintained aggregate shown as a field (kind fkAggregate).
class TAggregateField : public TField {
 public:
  TAggregateField() : TField(TFieldType::ftUnknown) {
    FieldKind = TFieldKind::fkAggregate;
    Alignment = TAlignment::taRightJustify;
  }
  QString Expression;
  int GroupingLevel = 0;
  QString IndexName;
  bool Active = false;
  // Display the value as money (FormatCurr with DisplayFormat).
  bool Currency = false;
 protected:
  QString FormatValue(const QVariant& v, bool display) const override;
};

// The field class made for each type; a layer may replace the class of a
// type (blob and graphic fields are replaced by the enhanced ones).
using TFieldFactory = std::function<std::unique_ptr<TField>()>;
void RegisterFieldClass(TFieldType type, TFieldFactory factory);
void RestoreDefaultFieldClass(TFieldType type);
std::unique_ptr<TField> CreateFieldOfType(TFieldType type);

class TFields {
 public:
  int Count() const { return int(items_.size()); }
  TField* operator[](int i) const { return items_.at(size_t(i)).get(); }
  TField* FindField(const QString& name) const;
  TField* FieldByName(const QString& name) const;  // EDatabaseError "Field '%s' not found"
  int IndexOf(const TField* f) const;
  // Changes whenever fields join or leave the list, to a value no list of
  // the process had before: a caller that keeps fields it looked up by
  // name knows them still there while it reads the same (a field renamed
  // in place leaves it as it was).
  uint64_t Version() const { return version_; }

 private:
  friend class TField;
  friend class TDataSet;
  void changed();
  uint64_t version_ = 0;
  // The places of the fields by their names as adopted, remade whenever the
  // list changes (only while the dataset is closed), so a look-up by the
  // declared name costs one hash and one comparison however many fields
  // the dataset has. A name changed since, or asked in another case, is
  // looked for along the list as before.
  void reindex();
  std::vector<std::unique_ptr<TField>> items_;
  QHash<QString, int> places_;
};
