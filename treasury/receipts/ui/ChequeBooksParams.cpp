/*
 * Turns the user's choices for the cheque-book list into the WHERE and ORDER BY of a dataset
 * definition and into four header texts. ApplyWhere and ApplyOrder write into the definition they
 * are given, so they have to run before a query is made from it. PrepareCaptions has to run before
 * GetVirtualValue, which only hands out the stored texts. The filter and sort objects belong to a
 * private holder, and Assign copies into them instead of sharing them.
 */
#include "treasury/receipts/ui/ChequeBooksParams.h"

#include "client/BaseSettings.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "treasury/receipts/ui/CFCCbsDD_DM.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

namespace {

void cbpAdd(QString& where, const QString& cond) { TOrvaVQParams::AddAndCondition(where, cond); }

// Falls back to form number 0 when there is no application or it has no settings.
int cbpSettingsForm(int kind) {
  TOrvaCltApp* a = OrvaCltApp();
  return a && a->Settings ? a->Settings->GetFormDefNum(kind) : 0;
}

constexpr int kCbpFirstContent = 225;

}  // namespace

TChequeBooksParams::TChequeBooksParams()
    : TReportParams(RequireCFCCbsDD().dd_ChequeBooks, ChequeBooksListKind, 0, false, nullptr) {
  holder_ = Create<TComponent>(nullptr);
  Conditions = Create<TFilterDef>(holder_);
  Conditions->Kind = ChequeBooksFilterKind;
  SortOrder = Create<TSortDef>(holder_);
  ZfdNum = cbpSettingsForm(ChequeBooksListKind);
  DlgFormNum = cbpSettingsForm(ChequeBooksDlgKind);
}

TChequeBooksParams::~TChequeBooksParams() { holder_->Free(); }

void TChequeBooksParams::Assign(const TChequeBooksParams& s) {
  ZfdNum = s.ZfdNum;
  AllBanks = s.AllBanks;
  BankCode = s.BankCode;
  Status = s.Status;
  DlgFormNum = s.DlgFormNum;
  BankFixed = s.BankFixed;
  StatusFixed = s.StatusFixed;
  BankKey = s.BankKey;
  HideDisabled = s.HideDisabled;
  Conditions->Assign(s.Conditions);
  SortOrder->Assign(s.SortOrder);
}

// WhereText filters by the key while PrepareCaptions shows the code, so both must belong to the
// same bank.
void TChequeBooksParams::FixBank(const QString& code, int key) {
  AllBanks = false;
  BankFixed = true;
  BankCode = code;
  BankKey = key;
  HideDisabled = false;
}

void TChequeBooksParams::SetFixedStatus(int status) {
  Status = status;
  StatusFixed = true;
}

// With bank key 12 fixed and Status 0, this adds cfccb_CenterKey = 12 and cfccb_Count >
// cfcdc_Count to the user's conditions. Status 2 adds no sheet condition.
QString TChequeBooksParams::WhereText(TDataSetDef* dsd) const {
  QString where = Conditions->AsWhereStr(dsd, false);
  // Every number below is the program's own integer.
  if (!AllBanks)
    cbpAdd(where, QStringLiteral("%1 = %2").arg(QStringLiteral("cfccb_CenterKey")).arg(BankKey));
  if (Status == CbStatusUnfinished)
    cbpAdd(where, QStringLiteral("cfccb_Count > cfcdc_Count"));
  else if (Status == CbStatusFinished)
    cbpAdd(where, QStringLiteral("cfccb_Count <= cfcdc_Count"));
  if (HideDisabled)
    cbpAdd(where, QStringLiteral("cfccb_Disabled = 0"));
  return where;
}

void TChequeBooksParams::ApplyWhere(TDataSetDef* dsd) const {
  if (dsd)
    dsd->WhereClause = WhereText(dsd);
}

void TChequeBooksParams::ApplyOrder(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  QString order = SortOrder->AsOrderStr(dsd, false, true);
  const QStringList parts = order.split(QLatin1Char(','), Qt::SkipEmptyParts);
  // A field the user already sorts by keeps its place: with cfccb_Series DESC chosen, only the
  // other three are added. Comparing just the first word of each part keeps a direction word from
  // hiding the match.
  for (const char* name : {"op_Code", "cfccb_Series", "cfccb_StNum", "cfccb_Key"}) {
    const QString n = QString::fromLatin1(name);
    const bool present = std::any_of(parts.begin(), parts.end(), [&n](const QString& p) {
      return p.trimmed().section(QLatin1Char(' '), 0, 0).compare(n, Qt::CaseInsensitive) == 0;
    });
    if (!present)
      AddOrderByField(order, n, false);
  }
  dsd->OrderByClause = order;
}

void TChequeBooksParams::PrepareCaptions(TDataSetDef* dsd) {
  Captions[0] = AllBanks ? u("دسته چكهاي تمام بانكها (مراكز عمليات مالي)")
                         : FormatV(u("دسته چكهاي يك بانك خاص (كد مركز %s)"), BankCode);
  static const char* const kStatus[] = {"دسته چكهاي ناتمام", "دسته چكهاي تمام شده", "دسته چكهاي ناتمام و تمام شده"};
  // An out-of-range status reads as both, matching WhereText, which adds no sheet condition for
  // it.
  Captions[1] = u(kStatus[Status >= 0 && Status <= 2 ? Status : 2]);
  if (HideDisabled)
    Captions[1] += u(" (و فعال)");
  Captions[2] = Conditions->AsCaptionStr();
  Captions[3] = SortOrder->AsCaptionStr(dsd);
}

void TChequeBooksParams::GetVirtualValue(int content, QVariant& value) const {
  // Content 225 gives index 0 and 228 gives index 3; other numbers leave value untouched.
  const int i = content - kCbpFirstContent;
  if (i >= 0 && i < int(Captions.size()))
    value = Captions[size_t(i)];
}
