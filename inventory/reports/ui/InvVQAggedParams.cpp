#include "inventory/reports/ui/InvVQAggedParams.h"

#include "core/XMLUtils.h"
#include "inventory/base/ui/InvParams_p.h"
#include "platform/xml/DOMDocument.h"

namespace {

QString ivaText(const char* s) { return QString::fromUtf8(s); }

// The pattern fields, by amount kind.
const char* const kIvaPatFields[InvAggedAmountKinds] = {
    "itr_DebAmount_",    "itr_CreAmount_",      "itr_DebPosAmount_",   "itr_CrePosAmount_", "itr_DebSUAmount_",
    "itr_CreSUAmount_",  "itr_DebPosSUAmount_", "itr_CrePosSUAmount_", "itr_DebPrice_",     "itr_CrePrice_",
    "itr_DebPosPrice_",  "itr_CrePosPrice_",    "itr_DebInHand_",      "itr_CreInHand_",    "itr_DebPosInHand_",
    "itr_CrePosInHand_", "itr_DebInDev_",       "itr_CreInDev_",       "itr_DebPosInDev_",  "itr_CrePosInDev_",
    "itr_RcvInDev_",     "itr_ExtInDev_"};

// A code range and pattern on a column: the pattern with a wildcard is a
// like, without one an equality. Codes are quoted.
void ivaCodeCond(QString& where, const QString& column, const QString& from, const QString& to,
                 const QString& pattern) {
  if (!from.isEmpty())
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("%1 >= %2").arg(column, TOrvaVQParams::QuotedText(from)));
  if (!to.isEmpty())
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("%1 <= %2").arg(column, TOrvaVQParams::QuotedText(to)));
  if (pattern.isEmpty())
    return;
  const bool wild = pattern.contains(QLatin1Char('_')) || pattern.contains(QLatin1Char('%'));
  TOrvaVQParams::AddAndCondition(
      where, QStringLiteral("%1 %2 %3")
                 .arg(column, wild ? QStringLiteral("like") : QStringLiteral("="), TOrvaVQParams::QuotedText(pattern)));
}

bool ivaAnyCode(const QString& a, const QString& b, const QString& c) {
  return !a.isEmpty() || !b.isEmpty() || !c.isEmpty();
}

// The SQL of a field of the definition: its expression, or its column.
QString ivaFieldSQL(const TDataSetDef* dsd, const char* name) {
  const TDDField* f = dsd ? dsd->FindField(QString::fromLatin1(name)) : nullptr;
  if (!f)
    return QStringLiteral("cast(NULL as money)");
  return f->SQLExpr.isEmpty() ? f->FieldName : f->SQLExpr;
}

// The level condition of the aggregate rows of centres or goods.
QString ivaLevelCond(const char* prefix, int mode, int level, bool ipl) {
  const QString p = QString::fromLatin1(prefix);
  if (mode == 0)
    return QStringLiteral("%1_CDC = 0").arg(p);
  if (ipl)
    return QStringLiteral("(%1_Level = %2) or ((%1_Level < %2) and (%1_CDC = 0))").arg(p).arg(level);
  return QStringLiteral("%1_Level = %2").arg(p).arg(level);
}

}  // namespace

// ---- TIATColCond ----

TIATColCond::TIATColCond(const QString& XMLText) {
  if (XMLText.isEmpty())
    return;
  TDOMDocument doc;
  if (!doc.loadXML(XMLText))
    return;
  const TDOMNode r = doc.documentElement();
  auto str = [&](const QString& n) { return GetXMLAttrStr(r, n); };
  auto num = [&](const char* n) { return GetXMLAttrInt(r, QString::fromLatin1(n)); };
  auto flag = [&](const char* n) { return GetXMLAttrBool(r, QString::fromLatin1(n)); };
  auto text = [&](const char* n) { return str(QString::fromLatin1(n)); };
  InvTransKinds = uint64_t(GetXMLAttrInt64(r, QStringLiteral("InvTransKinds")));
  MatStCode = text("MatStCode");
  MatEndCode = text("MatEndCode");
  MatCodePat = text("MatCodePat");
  ICStCode = text("ICStCode");
  ICEndCode = text("ICEndCode");
  ICCodePat = text("ICCodePat");
  SingleStock = flag("SingleStock");
  StockKey = num("StockKey");
  BatchCtrl = num("BatchCtrl");
  BatchStCode = num("BatchStCode");
  BatchEndCode = num("BatchEndCode");
  AccStCode = text("AccStCode");
  AccEndCode = text("AccEndCode");
  AccCodePat = text("AccCodePat");
  for (int i = 0; i < IATDetLevels; ++i) {
    DetStCode[i] = str(QStringLiteral("Det%1StCode").arg(i + 1));
    DetEndCode[i] = str(QStringLiteral("Det%1EndCode").arg(i + 1));
    DetCodePat[i] = str(QStringLiteral("Det%1CodePat").arg(i + 1));
  }
  InvArtClasses = num("InvArtClasses");
  InvArtKinds = text("InvArtKinds");
  StDate = TDateTime(GetXMLAttrFloat(r, QStringLiteral("StDate")));
  EndDate = TDateTime(GetXMLAttrFloat(r, QStringLiteral("EndDate")));
  SingleDept = flag("SingleDept");
  DeptNum = num("DeptNum");
  ArtStates = num("ArtStates");
  Category = num("Category");
  CondsActive = flag("CondsActive");
}

bool TIATColCond::IsSame(const TIATColCond& o) const {
  if (InvTransKinds != o.InvTransKinds || InvArtClasses != o.InvArtClasses || InvArtKinds != o.InvArtKinds ||
      double(StDate) != double(o.StDate) || double(EndDate) != double(o.EndDate))
    return false;
  if (MatStCode != o.MatStCode || MatEndCode != o.MatEndCode || MatCodePat != o.MatCodePat || ICStCode != o.ICStCode ||
      ICEndCode != o.ICEndCode || ICCodePat != o.ICCodePat || AccStCode != o.AccStCode || AccEndCode != o.AccEndCode ||
      AccCodePat != o.AccCodePat)
    return false;
  if (SingleStock != o.SingleStock || (SingleStock && StockKey != o.StockKey))
    return false;
  if (BatchCtrl != o.BatchCtrl ||
      (judgesBatchCodes() && (BatchStCode != o.BatchStCode || BatchEndCode != o.BatchEndCode)))
    return false;
  if (SingleDept != o.SingleDept || (SingleDept && DeptNum != o.DeptNum))
    return false;
  if (ArtStates != o.ArtStates)
    return false;
  for (int i = 0; i < IATDetLevels; ++i)
    if (DetStCode[i] != o.DetStCode[i] || DetEndCode[i] != o.DetEndCode[i] || DetCodePat[i] != o.DetCodePat[i])
      return false;
  return true;
}

QString TIATColCond::GetCondition() const {
  QString c;
  if (InvTransKinds != 0)
    TOrvaVQParams::AddAndCondition(c, InvParamsKindCond(QStringLiteral("itr_TransKind"), InvTransKinds));
  if (InvArtClasses != 0)
    TOrvaVQParams::AddAndCondition(c, InvParamsBitCond(QStringLiteral("iak_Class"), InvArtClasses));
  // The kinds' keys as integers: a stored text never reaches the SQL.
  const QString kinds = InvParamsKeyList(InvArtKinds);
  if (!kinds.isEmpty())
    TOrvaVQParams::AddAndCondition(c, QStringLiteral("iart_InvArtKindKey in (%1)").arg(kinds));
  TInvVQParams::AddDateRangeCond(c, QStringLiteral("art_Date"), StDate, EndDate);
  ivaCodeCond(c, QStringLiteral("mat_Code"), MatStCode, MatEndCode, MatCodePat);
  ivaCodeCond(c, QStringLiteral("ict.ic_Code"), ICStCode, ICEndCode, ICCodePat);
  if (SingleStock)
    TOrvaVQParams::AddAndCondition(c, QStringLiteral("itr_StockKey = %1").arg(StockKey));
  if (BatchCtrl != 0 || hasBatchCodes()) {
    QString b;
    if (judgesBatchCodes()) {
      b = QStringLiteral("(itr_InvBatchKey is not null)");
      if (BatchStCode > 0)
        TOrvaVQParams::AddAndCondition(b, QStringLiteral("ib_Code >= %1").arg(BatchStCode));
      if (BatchEndCode > 0)
        TOrvaVQParams::AddAndCondition(b, QStringLiteral("ib_Code <= %1").arg(BatchEndCode));
      b = QLatin1Char('(') + b + QLatin1Char(')');
    }
    if (BatchCtrl == 0 || (BatchCtrl & 2))
      TOrvaVQParams::AddOrCondition(b, QStringLiteral("itr_InvBatchKey is null"));
    TOrvaVQParams::AddAndCondition(c, b);
  }
  ivaCodeCond(c, QStringLiteral("ac.acc_Code"), AccStCode, AccEndCode, AccCodePat);
  for (int i = 0; i < IATDetLevels; ++i)
    ivaCodeCond(c, QStringLiteral("d%1.det_Code").arg(i + 1), DetStCode[i], DetEndCode[i], DetCodePat[i]);
  if (SingleDept)
    TOrvaVQParams::AddAndCondition(c, QStringLiteral("art_Dept = %1").arg(DeptNum));
  if (ArtStates != 0)
    TOrvaVQParams::AddAndCondition(c, InvParamsBitCond(QStringLiteral("art_State"), ArtStates));
  return c.isEmpty() ? QStringLiteral("(tr_Key is not null)") : c;
}

void TIATColCond::AddJoins(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  // The sheet, its header and the goods carry the other columns read; a
  // definition that joins them only when used gets them here.
  const bool readsSheet = StDate > 0 || EndDate > 0 || SingleDept || ArtStates != 0;
  InvParamsJoin(dsd, "_Arts", readsSheet);
  InvParamsJoin(dsd, "_InvArts", InvArtClasses != 0 || !InvParamsKeyList(InvArtKinds).isEmpty());
  InvParamsJoin(dsd, "_Mats", ivaAnyCode(MatStCode, MatEndCode, MatCodePat));
  InvParamsJoin(dsd, "_InvArtKinds", InvArtClasses != 0);
  InvParamsJoin(dsd, "_InvCenters ict", ivaAnyCode(ICStCode, ICEndCode, ICCodePat));
  InvParamsJoin(dsd, "_InvBatches", hasBatchCodes());
  InvParamsJoin(dsd, "_Accs ac", ivaAnyCode(AccStCode, AccEndCode, AccCodePat));
  for (int i = 0; i < IATDetLevels; ++i)
    InvParamsJoin(dsd, QStringLiteral("_Dets d%1").arg(i + 1).toUtf8().constData(),
                  ivaAnyCode(DetStCode[i], DetEndCode[i], DetCodePat[i]));
}

// ---- TIATColCondList ----

int TIATColCondList::Add(std::unique_ptr<TIATColCond> Cond) {
  items_.push_back(std::move(Cond));
  return int(items_.size()) - 1;
}

int TIATColCondList::IndexOfSame(const TIATColCond& Cond) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->IsSame(Cond))
      return int(i);
  return -1;
}

QString TIATColCondList::GetColNumExpr() const {
  QString expr = QStringLiteral("0");
  if (!items_.empty()) {
    QString s;
    for (size_t p = 0; p < items_.size(); ++p)
      s += QStringLiteral("when %1 then %2 ").arg(items_[p]->GetCondition()).arg(p);
    expr = QStringLiteral("(case %1else cast(null as int) end)").arg(s);
  }
  return QStringLiteral("ColNum%1 = %2").arg(kindNumber_).arg(expr);
}

void TIATColCondList::AddJoins(TDataSetDef* dsd) const {
  for (const auto& c : items_)
    c->AddJoins(dsd);
}

QString AmountFieldsSQL(const TDataSetDef* dsd, bool WithAmounts) {
  const QString none = QStringLiteral("cast(NULL as money)");
  return QStringLiteral(
             "DebAmount = %1, CreAmount = %2, DebPrice = %3, CrePrice = %4, DebSUAmount = %5, CreSUAmount = %6, "
             "DebInHand = %7, CreInHand = %8, DebInDev = %9, CreInDev = %10, RcvInDev = %11, ExtInDev = %12")
      .arg(WithAmounts ? ivaFieldSQL(dsd, "itr_DebAmount") : none,
           WithAmounts ? ivaFieldSQL(dsd, "itr_CreAmount") : none, ivaFieldSQL(dsd, "itr_DebPrice"),
           ivaFieldSQL(dsd, "itr_CrePrice"), ivaFieldSQL(dsd, "itr_DebSUAmount"), ivaFieldSQL(dsd, "itr_CreSUAmount"),
           ivaFieldSQL(dsd, "itr_DebInHand"), ivaFieldSQL(dsd, "itr_CreInHand"), ivaFieldSQL(dsd, "itr_DebInDev"))
      .arg(ivaFieldSQL(dsd, "itr_CreInDev"), ivaFieldSQL(dsd, "itr_RcvInDev"), ivaFieldSQL(dsd, "itr_ExtInDev"));
}

// ---- TInvAggedTransParams ----

TInvAggedTransParams::TInvAggedTransParams() {
  for (int k = 0; k < InvAggedAmountKinds; ++k)
    lists_.push_back(std::make_unique<TIATColCondList>(k));
  if (const TSettings* s = InvParamsSettings()) {
    GroupByUnit = s->InvTransAggGroupByUnit;
    HideNoRemains = s->InvTransAggHideNoRemains;
    HideNoBatches = s->InvTransAggHideNoBatches;
    MatLevelMode = s->InvTransAggMatMode == dlmLevel ? 1 : 0;
    MatLevel = s->InvTransAggMatLevel;
    MatIPL = s->InvTransAggMatIPL;
    ICLevelMode = s->InvTransAggICMode == dlmLevel ? 1 : 0;
    ICLevel = s->InvTransAggICLevel;
    ICIPL = s->InvTransAggICIPL;
    HideNoCenters = s->InvTransAggHideNoCenters;
    DateKind = s->GetInvTransAggDateLedgerKind();
    DayCount = s->InvTransAggDayCount;
    ShowDates = s->InvTransAggShowDates;
  }
}

TInvAggedTransParams::~TInvAggedTransParams() = default;

void TInvAggedTransParams::Assign(const TInvArtsParams& source) {
  TInvTransParams::Assign(source);
  const auto* s = dynamic_cast<const TInvAggedTransParams*>(&source);
  if (!s)
    return;
  AggKind = s->AggKind;
  GroupByUnit = s->GroupByUnit;
  HideNoRemains = s->HideNoRemains;
  HideNoBatches = s->HideNoBatches;
  MatLevelMode = s->MatLevelMode;
  MatLevel = s->MatLevel;
  MatIPL = s->MatIPL;
  ICLevelMode = s->ICLevelMode;
  ICLevel = s->ICLevel;
  ICIPL = s->ICIPL;
  HideNoCenters = s->HideNoCenters;
  DateKind = s->DateKind;
  DayCount = s->DayCount;
  ShowDates = s->ShowDates;
  AggCaption = s->AggCaption;
}

void TInvAggedTransParams::AddJoins(TDataSetDef* dsd, bool withPrePeriod) {
  TInvTransParams::AddJoins(dsd, withPrePeriod);
  if (!dsd || AggKind == 0)
    return;
  if (AggKind == 1)
    InvParamsJoin(dsd, "_InvCenters ict", true);
  for (const auto& l : lists_)
    l->AddJoins(dsd);
}

bool TInvAggedTransParams::BuildWhere(QString& where, int part) const {
  if (!TInvTransParams::BuildWhere(where, part))
    return false;
  if (AggKind == 1 && HideNoCenters)
    AddAndCondition(where, QStringLiteral("itr_InvCenterKey is not null"));
  else if (AggKind == 3 && HideNoBatches)
    AddAndCondition(where, QStringLiteral("itr_InvBatchKey is not null"));
  return true;
}

void TInvAggedTransParams::DeclarePrintVars(TDataDef* dd) const {
  TInvTransParams::DeclarePrintVars(dd);
  InvParamsDeclareVars(dd, {{308, "نحوه محاسبه سرجمع"}});
}

void TInvAggedTransParams::GetPrintVarValue(int id, QVariant& value) const {
  if (id == 308)
    value = AggCaption;
  else
    TInvTransParams::GetPrintVarValue(id, value);
}

QString TInvAggedTransParams::DateKindItem(int kind) {
  static const char* const items[] = {
      "ماههاي سال شمسي", "ماههاي سال ميلادي",   "فصلهای سال شمسی",         "دورههای 3 ماهه در سال مالی",
      "روزهاي سال",      "هفته - شنبه تا جمعه", "هفته - دوشنبه تا يكشنبه", "سالهاي مالي",
      "محدوده دلخواه"};
  return kind >= 0 && kind <= 8 ? ivaText(items[kind]) : QString();
}

QString TInvAggedTransParams::DateKindCaption() const {
  static const char* const captions[] = {"سرجمع برحسب ماههاي سال شمسي",
                                         "سرجمع برحسب ماههاي سال ميلادي",
                                         "سرجمع برحسب فصلهاي سال شمسي",
                                         "سرجمع برحسب دورههاي 3 ماهه در سال مالي",
                                         "سرجمع برحسب روزهاي سال",
                                         "سرجمع برحسب \"هفته - شنبه تا جمعه\"",
                                         "سرجمع برحسب \"هفته - دوشنبه تا يكشنبه\"",
                                         "سرجمع برحسب سالهاي مالي"};
  if (DateKind == 8)
    return ivaText("سرحمع برحسب محدودههاي %1 روزه").arg(DayCount);
  return DateKind >= 0 && DateKind < 8 ? ivaText(captions[DateKind]) : QString();
}

void TInvAggedTransParams::BuildCaptions(bool withPrePeriod) {
  TInvTransParams::BuildCaptions(withPrePeriod);
  const QString earlier = ivaText(" (يا عملياتي سطوح قبل)");
  switch (AggKind) {
    case 1:
      AggCaption = ICLevelMode == 0 ? ivaText("سرجمع برحسب مراكز عملياتي (سطح آخر)")
                                    : ivaText("سرجمع برحسب مراكز سطح %1").arg(ICLevel) + (ICIPL ? earlier : QString());
      break;
    case 2:
      AggCaption = MatLevelMode == 0
                       ? ivaText("سرجمع برحسب كالاهاي عملياتي (سطح آخري)")
                       : ivaText("سرجمع برحسب كالاهاي سطح %1").arg(MatLevel) + (MatIPL ? earlier : QString());
      break;
    case 3: AggCaption = ivaText("سرجمع برحسب بچهاي كالا"); break;
    case 4: AggCaption = DateKindCaption(); break;
    default: AggCaption = ivaText("بدون محاسبه سرجمع"); break;
  }
}

int TInvAggedTransParams::AmountKindOf(const QString& FieldName) {
  for (int k = 0; k < InvAggedAmountKinds; ++k)
    if (FieldName == QLatin1String(kIvaPatFields[k]))
      return k;
  return -1;
}

void TInvAggedTransParams::UseField(QString& FieldName, QString& SQLExpr, bool& Handled, const QString& XMLText) {
  const int k = AmountKindOf(FieldName);
  if (k < 0)
    return;
  if (XMLText.isEmpty()) {
    SQLExpr = QStringLiteral("cast(Null as money)");
    FieldName += QStringLiteral("Null");
    Handled = true;
    return;
  }
  auto cond = std::make_unique<TIATColCond>(XMLText);
  TIATColCondList& list = *lists_[size_t(k)];
  int n = list.IndexOfSame(*cond);
  if (n < 0)
    n = list.Add(std::move(cond));
  if (AggKind != 4)
    SQLExpr =
        QStringLiteral("Sum(case when ColNum%1 = %2 then %3 else cast(0 as money) end)").arg(k).arg(n).arg(SQLExpr);
  FieldName += QString::number(n);
  Handled = true;
}

QString TInvAggedTransParams::GetAggSelectList(const TDataSetDef* dsd) const {
  QString s;
  switch (AggKind) {
    case 1: s = QStringLiteral("AggCode = ict.ic_Code, "); break;
    case 2: s = QStringLiteral("AggCode = mat_Code, "); break;
    case 3: s = QStringLiteral("AggKey = itr_InvBatchKey, "); break;
    case 4: s = QStringLiteral("AggDate = art_Date, "); break;
    default: return QString();
  }
  // A typed null: the definition joins the units by it.
  s += QStringLiteral("EffUnit = ") +
       (GroupByUnit ? QStringLiteral("mat_Unit, ") : QStringLiteral("cast(NULL as int), "));
  for (const auto& l : lists_)
    s += l->GetColNumExpr() + QStringLiteral(", ");
  return s + AmountFieldsSQL(dsd, GroupByUnit);
}

QString TInvAggedTransParams::GetHistorySelectList(bool WithAmounts, const TDataSetDef* dsd) const {
  QString s = QStringLiteral("EffUnit = ") + (WithAmounts ? QStringLiteral("mat_Unit, ") : QStringLiteral("NULL, "));
  if (AggKind != 0)
    for (const auto& l : lists_)
      s += l->GetColNumExpr() + QStringLiteral(", ");
  return s + AmountFieldsSQL(dsd, WithAmounts);
}

void TInvAggedTransParams::SetAggSource(TDataSetDef* dsd) const {
  if (!dsd || AggKind < 1 || AggKind > 3)
    return;
  TDSDJoinTable* src = dsd->FindJoinTable(QStringLiteral("_ITAggSource"));
  // An aggregate row holds the lines whose code begins with its own: a
  // range over the codes (compared by their bytes), which the code index
  // serves and in which "_" and "%" of a code are only characters.
  const QString prefix = QStringLiteral("(AggCode >= itr_AggCode) and (AggCode < itr_AggCode + '%1')")
                             .arg(QString::fromUcs4(U"\U0010FFFF", 1));
  if (src) {
    switch (AggKind) {
      case 1:
        src->JoinExp = prefix;
        src->TableSQL = QStringLiteral(
                            "(select itr_AggKey = ic_Key, itr_AggCode = ic_Code, itr_AggName = ic_Name, "
                            "itr_AggOName = ic_OName from _InvCenters where %1) ITAS")
                            .arg(ivaLevelCond("ic", ICLevelMode, ICLevel, ICIPL));
        src->JoinKind = HideNoCenters ? jkInner : jkLeftOuter;
        break;
      case 2:
        src->JoinExp = prefix;
        src->TableSQL = QStringLiteral(
                            "(select itr_AggKey = mat_Key, itr_AggCode = mat_Code, itr_AggName = mat_Name, "
                            "itr_AggOName = mat_OName from _Mats where %1) ITAS")
                            .arg(ivaLevelCond("mat", MatLevelMode, MatLevel, MatIPL));
        src->JoinKind = jkInner;
        break;
      default:
        src->JoinExp = QStringLiteral("AggKey = itr_AggKey");
        src->TableSQL = QStringLiteral(
            "(select itr_AggKey = ib_Key, itr_AggCode = ib_Code, itr_AggName = ib_Name, itr_AggOName = ib_OName "
            "from _InvBatches) ITAS");
        src->JoinKind = HideNoBatches ? jkInner : jkLeftOuter;
        if (TDDField* f = dsd->FindField(QStringLiteral("itr_AggCode")))
          f->SetDataType(dftInteger);
        break;
    }
  }
  if (TDDField* su = dsd->FindField(QStringLiteral("itr_SU")))
    su->SQLExpr = SingleUnit ? QString::number(Unit) : QStringLiteral("NULL");
}
