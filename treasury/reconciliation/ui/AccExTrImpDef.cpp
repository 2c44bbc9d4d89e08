/*
 * Holds the fixed table of statement-line fields and the import definition whose columns are drawn
 * from it. A column stores just its field number; the target name, type and caption are looked up
 * from the table, so the two cannot drift apart as long as the number is set through
 * SetAccFieldNum. The definition keeps six common columns followed by those of its amount kind,
 * and KeepFieldsInShape has to be called after AmountKind changes to bring the list back in line.
 */
#include "treasury/reconciliation/ui/AccExTrImpDef.h"

#include "platform/rtl/Exception.h"

namespace {

// Indexed directly by the afn numbers, so the rows must stay in the order of that enum: row 6 is
// afnDeb, row 9 afnIsCre.
const TAccExTrFieldInfo kAccExTrFields[AccFieldNumCount] = {
    {"etr_Num", TFieldType::ftInteger, "شماره"},
    {"etr_RefNum", TFieldType::ftInteger, "شماره ارجاع"},
    {"etr_Date", TFieldType::ftDateTime, "تاريخ"},
    {"etr_RefDate", TFieldType::ftDateTime, "تاريخ ارجاع"},
    {"etr_Desc", TFieldType::ftString, "شرح"},
    {"etr_ODesc", TFieldType::ftString, "شرح ديگر (لاتين)"},
    {"etr_Deb", TFieldType::ftBCD, "مبلغ بدهکار"},
    {"etr_Cre", TFieldType::ftBCD, "مبلغ بستانکار"},
    {"etr_Amount", TFieldType::ftBCD, "مبلغ مطلق"},
    {"etr_IsCre", TFieldType::ftBoolean, "نوع مبلغ"},
    {"etr_DebPos", TFieldType::ftBCD, "مبلغ بدهکار مثبت"},
    {"etr_CrePos", TFieldType::ftBCD, "مبلغ بستانکار مثبت"},
};

}  // namespace

const TAccExTrFieldInfo& AccExTrFieldInfo(int accFieldNum) {
  if (accFieldNum < 0 || accFieldNum >= AccFieldNumCount)
    throw EConvertError(QStringLiteral("AccFieldNum %1 out of range").arg(accFieldNum));
  return kAccExTrFields[accFieldNum];
}

std::vector<int> AccExTrAmountFields(int amountKind) {
  switch (amountKind) {
    case akAmountAndKind: return {afnAmount, afnIsCre};
    case akDebPositive: return {afnDebPos};
    case akCrePositive: return {afnCrePos};
    // Kind 0 and any unknown kind end here, so the result has at least one number and amounts[0]
    // is valid for callers.
    default: return {afnDeb, afnCre};
  }
}

// The target name and type follow the field number and are not stored.
VIVUR_DEFINE_CLASS(TAccExTrImpDefField, TBaseImpDefField, nullptr, [](TClassBuilder<TAccExTrImpDefField>& b) {
  b.Prop("DstFieldName", TPropKind::WideString, &TAccExTrImpDefField::dstFieldName,
         &TAccExTrImpDefField::setDstFieldName)
      .NotStored();
  b.Prop("DataType", TPropKind::Integer, &TAccExTrImpDefField::dataType, &TAccExTrImpDefField::setDataType).NotStored();
  b.Prop("AccFieldNum", TPropKind::Integer, &TAccExTrImpDefField::AccFieldNum, &TAccExTrImpDefField::SetAccFieldNum)
      .Def(0);
})

VIVUR_DEFINE_CLASS(TAccExTrImpDef, TBaseImpDef, CreatableFactory<TAccExTrImpDef>(),
                   [](TClassBuilder<TAccExTrImpDef>& b) {
                     b.Field("AmountKind", TPropKind::Integer, &TAccExTrImpDef::AmountKind).Def(0);
                   })

void TAccExTrImpDefField::SetAccFieldNum(int value) {
  // Looked up first: a number out of range throws before the column has changed.
  const TAccExTrFieldInfo& info = AccExTrFieldInfo(value);
  accFieldNum_ = value;
  DstFieldName = QString::fromLatin1(info.FieldName);
  DataType = info.DataType;
}

QString TAccExTrImpDefField::Caption() const { return QString::fromUtf8(AccExTrFieldInfo(accFieldNum_).Caption); }

void TAccExTrImpDefField::Assign(const TPersistent* source) {
  TBaseImpDefField::Assign(source);
  // Setting the number again derives name and type from the table, whatever the base copied.
  if (auto* s = dynamic_cast<const TAccExTrImpDefField*>(source))
    SetAccFieldNum(s->AccFieldNum());
}

void TAccExTrImpDef::Assign(const TPersistent* source) {
  TBaseImpDef::Assign(source);
  if (auto* s = dynamic_cast<const TAccExTrImpDef*>(source))
    AmountKind = s->AmountKind;
}

TImpDefFieldClass TAccExTrImpDef::GetFieldClass() {
  return {&TAccExTrImpDefField::StaticClassInfo(),
          [](TCollection* c) -> TCollectionItem* { return new TAccExTrImpDefField(c); }};
}

QString TAccExTrImpDef::GetInstanceTypeName() { return QString::fromUtf8("شيوه فراخواني صورتحساب"); }

void TAccExTrImpDef::KeepFieldsInShape() {
  // Going from kind 0 to kind 1, the seventh column is 6 and amounts[0] is 8, so columns 6 and 7
  // are deleted and 8 and 9 added. The seventh column alone identifies the kind, because the four
  // kinds start with different numbers: 6, 8, 10 and 11.
  const std::vector<int> amounts = AccExTrAmountFields(AmountKind);
  TBaseImpDefFields& fields = *Fields();
  if (fields.Count() == 0) {
    for (int n = 0; n < AccExTrCommonFieldCount; ++n)
      static_cast<TAccExTrImpDefField*>(fields.Add())->SetAccFieldNum(n);
  } else if (fields.Count() > AccExTrCommonFieldCount && Field(AccExTrCommonFieldCount)->AccFieldNum() == amounts[0]) {
    return;
  }
  // Deleting from the end leaves the indexes of the first six columns untouched.
  while (fields.Count() > AccExTrCommonFieldCount)
    fields.Delete(fields.Count() - 1);
  for (int n : amounts)
    static_cast<TAccExTrImpDefField*>(fields.Add())->SetAccFieldNum(n);
}

TAccExTrImpDefField* TAccExTrImpDef::FieldByNum(int accFieldNum) const {
  for (int i = 0; i < Fields()->Count(); ++i)
    if (Field(i)->AccFieldNum() == accFieldNum)
      return Field(i);
  return nullptr;
}
