// The payroll import definitions: where in a dBase or text file each value
// of a person's record lies and which payroll field it fills. Four kinds,
// each stored as a named instance of its own class: personnel base
// information, monthly variables, the back-pay worksheet and events. The
// person is found by the personnel number or the attendance card number;
// the column of field n is the kind's prefix followed by n (fi_FI12).
//
//   auto* def = Create<TWTRImpDef>(nullptr);
//   def->TransKindKey = kind;      // before validation
//   def->ValidateAll();            // asks about each problem; aborts when any
//   def->BindFields(dataset);      // each mapping's DataSetField
#pragma once

#include "fileio/ui/BaseImpDef.h"

class TDataSet;
class TField;
class TWDataSetDef;
class TWFieldMngr;

inline constexpr char SWImpDefTypeName[] = "شيوه فراخواني";
inline constexpr char SWImpDefCardNum[] = "شماره کارت حضور و غياب";
inline constexpr char SWImpDefPersonNum[] = "شماره پرسنلي";
inline constexpr char SWImpDefNoPos[] = "محل شروع يا عرض فيلد مبداء براي \"%s\" تعيين نشده است.";
inline constexpr char SWImpDefNoColumn[] = "شماره ستون فيلد مبداء براي \"%s\" تعيين نشده است.";
inline constexpr char SWImpDefName[] = "نام پرسنل";
inline constexpr char SWImpDefSurname[] = "نام خانوادگي پرسنل";
inline constexpr char SWImpDefDate[] = "تاريخ رخداد";
inline constexpr char SWImpDefSeries[] = "سري رخداد";
inline constexpr char SWImpDefNum[] = "شماره رخداد";
inline constexpr char SWImpDefNoDst[] = "فيلد مقصد تعيين نشده است.";
inline constexpr char SWImpDefNoSrc[] = "فيلد مبداء تعيين نشده است.";
inline constexpr char SWImpDefDstNotFound[] = "خطا - فيلد مقصد يافت نشد.";
inline constexpr char SWImpDefDstNotRef[] = "خطا - فيلد مقصد ارجاعي نيست.";
inline constexpr char SWImpDefDstOtherKind[] = "خطا - فيلد مقصد مربوط به نوع رخداد نادرستي است.";
inline constexpr char SWImpDefAskGoOn[] =
    "روش فراخواني اطلاعات داراي اشکال ميباشد\r\r%s\r\rبررسي درستي ساير موارد ادامه يابد؟";
inline constexpr char SWImpDefFieldRow[] = "\rخطا در فيلد قابل تعريف (رديف %d)";

// The target kinds (GetTargetKind).
enum : int { witFix = 0, witWR = 1, witBPWR = 2, witTrans = 3 };

class TWImpDefField : public TBaseImpDefField {
  VIVUR_CLASS(TWImpDefField)
 public:
  explicit TWImpDefField(TCollection* collection) : TBaseImpDefField(collection) {}
  void Assign(const TPersistent* source) override;

  int WFieldNum = 0;
  // The column of the dataset being filled; null when it has none.
  TField* DataSetField = nullptr;

 private:
  // The base's target name and type, published again as not stored.
  QString dstFieldName() const { return DstFieldName; }
  void setDstFieldName(QString v) { DstFieldName = std::move(v); }
  int dataType() const { return dataTypeOrd(); }
  void setDataType(int v) { setDataTypeOrd(v); }
};

class TWBaseImpDef : public TBaseImpDef {
  VIVUR_CLASS(TWBaseImpDef)
 public:
  explicit TWBaseImpDef(TComponent* owner) : TBaseImpDef(owner) {}
  void Assign(const TPersistent* source) override;
  TImpDefFieldClass GetFieldClass() override;
  QString GetInstanceTypeName() override;

  bool UseCardNum = false;
  int SNSrcIndex = 0;
  int SNSrcStart = 0;
  int SNSrcLen = 0;
  QString LastFileName;
  // The event kind the definition is used with; its owner sets it.
  int TransKindKey = 0;

  TWImpDefField* Field(int i) const { return static_cast<TWImpDefField*>(Fields()->Items(i)); }
  QString KeyCaption() const;
  // The stored class of a kind; empty outside 0 to 3.
  static QString ClassNameOfKind(int kind);
  // The client field manager of the target kind.
  TWFieldMngr& FieldMngr();
  // Every problem in turn, each with a Yes/No question: No stops at once,
  // and after the last one any problem aborts silently.
  void ValidateAll();
  // Every mapped column's definition field always used (absent names
  // skipped), so that the dataset opened for the import holds it.
  void MarkRequiredColumns(TWDataSetDef* def);

  // ---- introduced operations, in this order ----
  virtual void ValidateField(const TWImpDefField& field);
  virtual void ValidateSource();
  virtual int GetTargetKind() = 0;
  virtual void BindFields(TDataSet& ds);

 protected:
  // The column (kinds 0, 1) or the position (kind 2) of an extra value.
  void checkSource(const char* caption, int index, int start, int len) const;
  QString columnOf(int num);
};

class TWFixImpDef : public TWBaseImpDef {
  VIVUR_CLASS(TWFixImpDef)
 public:
  explicit TWFixImpDef(TComponent* owner) : TWBaseImpDef(owner) {}
  void Assign(const TPersistent* source) override;
  void ValidateSource() override;
  int GetTargetKind() override { return witFix; }
  void BindFields(TDataSet& ds) override;

  bool HasName = false;
  int NameSrcIndex = 0, NameSrcStart = 0, NameSrcLen = 0;
  bool HasSurname = false;
  int SurnameSrcIndex = 0, SurnameSrcStart = 0, SurnameSrcLen = 0;
  TField *NameField = nullptr, *SurnameField = nullptr;
};

class TWWRImpDef : public TWBaseImpDef {
  VIVUR_CLASS(TWWRImpDef)
 public:
  explicit TWWRImpDef(TComponent* owner) : TWBaseImpDef(owner) {}
  int GetTargetKind() override { return witWR; }
};

class TWBPWRImpDef : public TWBaseImpDef {
  VIVUR_CLASS(TWBPWRImpDef)
 public:
  explicit TWBPWRImpDef(TComponent* owner) : TWBaseImpDef(owner) {}
  int GetTargetKind() override { return witBPWR; }
};

class TWTRImpDef : public TWBaseImpDef {
  VIVUR_CLASS(TWTRImpDef)
 public:
  explicit TWTRImpDef(TComponent* owner) : TWBaseImpDef(owner) {}
  void Assign(const TPersistent* source) override;
  void ValidateSource() override;
  int GetTargetKind() override { return witTrans; }
  void BindFields(TDataSet& ds) override;

  bool HasDate = false;
  int DateSrcIndex = 0, DateSrcStart = 0, DateSrcLen = 0;
  int DateOrder = 0;
  bool DateHasSep = false, FourDigitYear = false, LatinDate = false;
  bool HasSeries = false;
  int SeriesSrcIndex = 0, SeriesSrcStart = 0, SeriesSrcLen = 0;
  bool HasNum = false;
  int NumSrcIndex = 0, NumSrcStart = 0, NumSrcLen = 0;
  TField *EffDateField = nullptr, *SeriesField = nullptr, *NumField = nullptr;
  TField *ConfirmedField = nullptr, *InserterField = nullptr, *FixKeyField = nullptr;
};
