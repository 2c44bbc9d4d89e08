#include "accounting/ledgers/ui/BaseTransMDRep.h"

#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

namespace {

TSettings* settings() {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetSettings() : nullptr;
}

QVariant dateOrNull(TDateTime d) { return d == 0 ? QVariant() : QVariant(double(d)); }

TFilterCond* addCond(TFilterDef* filter, const QString& field, const QString& caption) {
  auto* c = filter->Conds()->Add();
  c->Kind = fkAccurate;
  c->FieldName = field;
  c->InfFieldDesc = caption;
  return c;
}

const TATTag* tagOf(TATTags* (TATTagsDef::*list)() const, int index) {
  TAccCltApp* a = AccCltApp();
  if (!a || !a->TagsDef())
    return nullptr;
  return ((a->TagsDef())->*list)()->GetTag(index);
}

// A tag's condition: over its pick-list number as text, or its value.
void addTagCond(const TATTag* tag, const QString& prefix, int index, int value, const QString& suffix,
                TFilterDef* filter) {
  const bool listed = tag && tag->IncludePickList;
  const QString name = tag ? tag->Desc : QString();
  QString caption = listed ? (tag->PickListHasNumName ? QStringLiteral("شماره و نام ") : QStringLiteral("نام "))
                           : QStringLiteral("شماره ");
  caption += name + suffix;
  auto* c = addCond(filter, QStringLiteral("%1%2%3").arg(prefix, listed ? QStringLiteral("PL") : QString()).arg(index),
                    caption);
  c->Operator = value <= 0 ? foIsNull : foEQ;
  if (listed)
    c->CondStr = QString::number(value);
  else
    c->CondInt = value;
  c->InfStr = value <= 0 || !tag ? QString() : tag->ValueToText(value);
}

}  // namespace

const char* const TBaseTransMDRepParams::LedgerOrder[4] = {"art_Date", "art_OwnerSW", "art_Num", "tr_Order"};

TBaseTransMDRepParams::TBaseTransMDRepParams(TDataDef* dataDef, TDataSetDef* linesDSD, bool showWait, int imageIndex,
                                             int formIndex)
    : TReportParams(dataDef, formIndex, imageIndex, showWait, linesDSD),
      artParams_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  holder_ = Create<TComponent>(nullptr);
  mstFilter_ = Create<TFilterDef>(holder_);
  mstSort_ = Create<TSortDef>(holder_);
  detFilter_ = Create<TFilterDef>(holder_);
  detFilter_->Kind = TransFilterGroup;
  detSort_ = Create<TSortDef>(holder_);
  if (const TSettings* s = settings()) {
    eachMasterInNewPage_ = s->MDPrnForceNewPage;
    resetPageNum_ = s->MDPrnResetPageNum;
    printEmptyMasters_ = !s->MDPrnHideEmpty;
    creLineIndent_ = s->MDPrnCreIndent;
  }
}

TBaseTransMDRepParams::~TBaseTransMDRepParams() { holder_->Free(); }

void TBaseTransMDRepParams::SetEachMasterInNewPage(bool value) {
  eachMasterInNewPage_ = value;
  if (TSettings* s = settings())
    s->MDPrnForceNewPage = value;
}

void TBaseTransMDRepParams::SetResetPageNum(bool value) {
  resetPageNum_ = value;
  if (TSettings* s = settings())
    s->MDPrnResetPageNum = value;
}

void TBaseTransMDRepParams::SetPrintEmptyMasters(bool value) {
  printEmptyMasters_ = value;
  if (TSettings* s = settings())
    s->MDPrnHideEmpty = !value;
}

void TBaseTransMDRepParams::SetCreLineIndent(double value) {
  creLineIndent_ = value;
  if (TSettings* s = settings())
    s->MDPrnCreIndent = value;
}

void TBaseTransMDRepParams::AssignParams(const TBaseTransMDRepParams& source) {
  SetEachMasterInNewPage(source.eachMasterInNewPage_);
  SetResetPageNum(source.resetPageNum_);
  SetPrintEmptyMasters(source.printEmptyMasters_);
  SetCreLineIndent(source.creLineIndent_);
  artParams_->Assign(*source.artParams_);
  mstFilter_->Assign(source.mstFilter_);
  mstSort_->Assign(source.mstSort_);
  detFilter_->Assign(source.detFilter_);
  detSort_->Assign(source.detSort_);
}

void TBaseTransMDRepParams::SetDetailOrderBy(TDataSetDef* linesDef) {
  QString order = detSort_->AsOrderStr(linesDef, false, true);
  for (const char* f : LedgerOrder)
    AddOrderByField(order, QString::fromLatin1(f), false);
  linesDef->OrderByClause = order;
}

void TBaseTransMDRepParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  linesDef->TableSQL = artParams_->GetTransesBySWSource();
}

void TBaseTransMDRepParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) {
  const TArtParams& a = *artParams_;
  periodText_ = a.GetPeriodText();
  kindsText_ = a.GetSWKindsText();
  statesText_ = a.GetSWStatesText();
  deptText_ = a.GetDeptText();
  accText_ = a.GetAccText();
  detLevelsText_ = a.GetDetLevelsText();
  breakdownText_ = a.GetBreakdownText();
  swDetailText_ = a.GetSWDetailText();
  swSummaryText_ = a.GetSWSummaryText();
  detFilterText_ = detFilter_->AsCaptionStr();
  detSortText_ = linesDef ? detSort_->AsCaptionStr(linesDef) : QString();
  mstFilterText_ = mstFilter_->AsCaptionStr();
  mstSortText_ = masterDef ? mstSort_->AsCaptionStr(masterDef) : QString();
  startDate_ = a.GetStartDate();
  endDate_ = a.GetEndDate();
}

void TBaseTransMDRepParams::GetVirtualValue(int contentId, QVariant& value) const {
  switch (contentId) {
    case tmcPeriod: value = periodText_; break;
    case tmcSWKinds: value = kindsText_; break;
    case tmcSWStates: value = statesText_; break;
    case tmcDepts: value = deptText_; break;
    case tmcAcc: value = accText_; break;
    case tmcDetLevels: value = detLevelsText_; break;
    case tmcBreakdown: value = breakdownText_; break;
    case tmcSWDetail: value = swDetailText_; break;
    case tmcSWSummary: value = swSummaryText_; break;
    case tmcDetFilter: value = detFilterText_; break;
    case tmcDetSort: value = detSortText_; break;
    case tmcMstFilter: value = mstFilterText_; break;
    case tmcMstSort: value = mstSortText_; break;
    case tmcStartDate: value = dateOrNull(startDate_); break;
    case tmcEndDate: value = dateOrNull(endDate_); break;
    default: break;
  }
}

// ---- conditions ----

void AddDetCodeCond(int level, const QString& code, bool exact, TFilterDef* filter) {
  auto* c = addCond(filter, QStringLiteral("tr_Det%1Code").arg(level), FormatV(QStringLiteral("كد تفصيلي %d"), level));
  if (code.isEmpty()) {
    c->Operator = foIsNull;
    return;
  }
  // The code itself, or the code and every code under it: a prefix whose
  // "%", "_" and "\" match only themselves.
  c->Operator = exact ? foEQ : foStartsWith;
  c->CondStr = code;
  c->InfStr = QChar(RLMChar) + code + (exact ? QString() : QStringLiteral("*"));
  c->InfStrLTR = true;
}

void AddTransTagCond(int tagIndex, int value, TFilterDef* filter) {
  const TATTag* tag = tagOf(&TATTagsDef::TransTags, tagIndex);
  const QString suffix =
      (tag && tag->ParallelTagNum != 0) ? QStringLiteral(" رخداد يا حساب") : QStringLiteral(" رخداد");
  addTagCond(tag, QStringLiteral("tr_Tag"), tagIndex, value, suffix, filter);
}

void AddTagCondFromValue(int tagIndex, int value, TFilterDef* filter) { AddTransTagCond(tagIndex, value, filter); }

void AddAccTagCond(int tagIndex, int value, TFilterDef* filter) {
  addTagCond(tagOf(&TATTagsDef::AccTags, tagIndex), QStringLiteral("tr_AccTag"), tagIndex, value,
             QStringLiteral(" حساب"), filter);
}

void AddComboConds(const int detKeys[5], const int tagValues[15], TFilterDef* filter) {
  bool dets = false, tags = false;
  for (int l = 1; l <= 5; ++l) {
    const int key = detKeys[l - 1];
    if (key == -1) {
      AddDetCodeCond(l, QString(), false, filter);
      dets = true;
    } else if (key > 0) {
      QString code, name;
      int level = 0, childDigits = 0, dept = 0;
      bool deptFree = false;
      if (AccCltApp() && AccCltApp()->GetDetInf(key, code, level, childDigits, dept, name, deptFree)) {
        AddDetCodeCond(l, code, childDigits == 0, filter);
        dets = true;
      }
    }
  }
  for (int t = 1; t <= 15; ++t) {
    const int v = tagValues[t - 1];
    const TATTag* tag = tagOf(&TATTagsDef::TransTags, t);
    if ((v == -1 || v > 0) && tag && tag->Enabled) {
      AddTagCondFromValue(t, v, filter);
      tags = true;
    }
  }
  if (dets && tags)
    filter->AppendToName(QStringLiteral("تركيب حساب، تفصيلي(ها) و برچسب(ها)"));
  else if (dets)
    filter->AppendToName(QStringLiteral("تركيب حساب و تفصيلي(ها)"));
  else if (tags)
    filter->AppendToName(QStringLiteral("تركيب حساب و برچسب(ها)"));
}

void AddRowTagConds(TDataSet* dataSet, int transMask, TFilterDef* filter, int accMask) {
  auto read = [dataSet](const QString& listed, const QString& plain, bool isListed) {
    const TField* f = dataSet->FindField(isListed ? listed : plain);
    return !f || f->IsNull() ? 0 : f->AsInteger();
  };
  for (int i = 1; i <= 15; ++i) {
    const TATTag* tag = tagOf(&TATTagsDef::TransTags, i);
    if (!tag || !tag->Enabled || !(transMask & (1 << i)))
      continue;
    AddTransTagCond(
        i, read(QStringLiteral("tr_TagPL%1").arg(i), QStringLiteral("tr_Tag%1").arg(i), tag->IncludePickList), filter);
  }
  for (int j = 1; j <= 30; ++j) {
    const TATTag* tag = tagOf(&TATTagsDef::AccTags, j);
    if (!tag || !tag->Enabled || !(accMask & (1 << j)))
      continue;
    AddAccTagCond(j,
                  read(QStringLiteral("acc_TagPL%1").arg(j), QStringLiteral("acc_Tag%1").arg(j), tag->IncludePickList),
                  filter);
  }
}
