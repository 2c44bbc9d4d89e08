/*
 * Turns the choices of the entity list into the WHERE and ORDER BY text of a dataset definition
 * and into seven caption texts. The clauses are rebuilt from the current fields on each call, so a
 * changed choice has no effect until they are applied again. The captions are a stored copy:
 * PrepareCaptions has to run before GetVirtualValue can hand them out.
 */
#include "treasury/receipts/ui/CFCAccPacksParams.h"

#include "controls/OrvaFormatter.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

namespace {

void add(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

// The position of a number here is its index in Captions, so 223 reads Captions[2]. Keep the order
// in step with PrepareCaptions.
constexpr int kContents[] = {220, 221, 223, 224, 225, 226, 227};

QString bitsText(TDataSetDef* dsd, const char* field, int bits) {
  QString text;
  BitSetToPickText(dsd ? dsd->FindField(QString::fromLatin1(field)) : nullptr, text, bits);
  return text;
}

}  // namespace

TCFCAccPacksParams::TCFCAccPacksParams(TDataDef* dataDef, int reportOption, int settingsIndex)
    : TReportParams(dataDef, settingsIndex, 0, false, nullptr), ReportOption(reportOption) {
  // The holder owns both definitions, so the destructor frees it alone.
  holder_ = Create<TComponent>(nullptr);
  Conditions = Create<TFilterDef>(holder_);
  Conditions->Kind = AccPacksFilterKind;
  SortOrder = Create<TSortDef>(holder_);
}

TCFCAccPacksParams::~TCFCAccPacksParams() { holder_->Free(); }

// ReportOption stays the target's own as well. The two definitions are copied by content, so each
// object keeps its own pair.
void TCFCAccPacksParams::Assign(const TCFCAccPacksParams& s) {
  ZfdNum = s.ZfdNum;
  AllOpCenters = s.AllOpCenters;
  IsUnfinChoice = s.IsUnfinChoice;
  Types = s.Types;
  OpKinds = s.OpKinds;
  OpCenterCode = s.OpCenterCode;
  CodePattern = s.CodePattern;
  DocStates = s.DocStates;
  DlgZfdNum = s.DlgZfdNum;
  CenterFixed = s.CenterFixed;
  OpCenterKey = s.OpCenterKey;
  Conditions->Assign(s.Conditions);
  SortOrder->Assign(s.SortOrder);
}

// Passing false does not bring all centres back, and OpCenterKey has to be set separately.
void TCFCAccPacksParams::SetCenterFixed(bool fixed) {
  CenterFixed = fixed;
  if (fixed)
    AllOpCenters = false;
}

void TCFCAccPacksParams::BuildWhere(TDataSetDef* dsd, bool AStatic, QString& where) const {
  where = Conditions->AsWhereStr(dsd, AStatic);
  // Every number below is the program's own integer.
  if (AllOpCenters)
    add(where, QStringLiteral("Power(2,op_Kind) & %1 <> 0").arg(OpKinds));
  else
    add(where, QStringLiteral("cfcap_CenterKey = %1").arg(OpCenterKey));
  // The type number becomes one bit. With Types = 5, type 0 gives 1 & 5 = 1 and passes, while type
  // 1 gives 2 & 5 = 0 and drops out.
  add(where, QStringLiteral("Power(2,cfcap_Type) & %1 <> 0").arg(Types));
  if (IsUnfinChoice != 2)
    add(where, QStringLiteral("cfcap_IsUnfin = %1").arg(IsUnfinChoice == 1 ? 1 : 0));
  if (!CodePattern.isEmpty())
    add(where, QStringLiteral("cfcap_Code like %1").arg(QuotedText(CodePattern)));
  // The column is itself a bit set, so no Power here: one state in common is enough.
  add(where, QStringLiteral("cfcap_DocStates & %1 <> 0").arg(DocStates));
}

void TCFCAccPacksParams::ApplyWhere(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  QString where;
  BuildWhere(dsd, false, where);
  dsd->WhereClause = where;
}

void TCFCAccPacksParams::ApplyOrder(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  QString order = SortOrder->AsOrderStr(dsd, false, true);
  // The code ends every order, unless the user's list holds it.
  const QStringList parts = order.split(QLatin1Char(','), Qt::SkipEmptyParts);
  // The first word of each part is compared, so "op_Name, cfcap_Code desc" already counts as
  // holding the code.
  const bool hasCode = std::any_of(parts.begin(), parts.end(), [](const QString& p) {
    return p.trimmed().section(QLatin1Char(' '), 0, 0).compare(QLatin1String("cfcap_Code"), Qt::CaseInsensitive) == 0;
  });
  if (!hasCode)
    AddOrderByField(order, QStringLiteral("cfcap_Code"), false);
  dsd->OrderByClause = order;
}

void TCFCAccPacksParams::PrepareCaptions(TDataSetDef* dsd) {
  Captions[0] = bitsText(dsd, "op_Kind", OpKinds);
  Captions[1] = bitsText(dsd, "cfcap_Type", Types);
  Captions[2] = bitsText(dsd, "cfcap_DocStates", DocStates);
  static const char* const kUnfin[] = {"مالي", "انتظامي", "مالي + انتظامي"};
  Captions[3] = u(kUnfin[IsUnfinChoice >= 0 && IsUnfinChoice <= 2 ? IsUnfinChoice : 2]);
  Captions[4] =
      AllOpCenters ? u("تمام مراكز عمليات مالي") : FormatV(u("يك مركز عمليات مالي خاص (كد %s)"), OpCenterCode);
  Captions[5] = Conditions->AsCaptionStr();
  Captions[6] = SortOrder->AsCaptionStr(dsd);
}

// An unknown content number leaves the value as it came.
void TCFCAccPacksParams::GetVirtualValue(int content, QVariant& value) const {
  for (size_t i = 0; i < std::size(kContents); ++i)
    if (kContents[i] == content) {
      value = Captions[i];
      return;
    }
}
