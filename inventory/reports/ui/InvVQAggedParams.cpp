/*
 * Turns the stored settings of two inventory reports, the summed transactions and the request
 * balance, into SQL text. A pattern column brings its conditions as XML: UseField parses them,
 * files them in the list of that amount kind and rewrites the field into a sum over the lines that
 * carry the matching ColNum value. The select-list builders write the ColNum columns from the same
 * lists, so columns must be registered before the query text is built. Join, where and select
 * builders name the same tables and aliases and have to be changed together. Captions and print
 * variables are made from the same members.
 */
#include "inventory/reports/ui/InvVQAggedParams.h"

#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvParams_p.h"
#include "inventory/reports/ui/InvBalDD_DM.h"
#include "inventory/reports/ui/InvBalParams.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/FilterDef.h"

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
  // Both bounds are inclusive and an empty one leaves its side open. Codes in a text column
  // compare as text: from "10" to "20" also takes "100" and "1999", but not "201".
  if (!from.isEmpty())
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("%1 >= %2").arg(column, TOrvaVQParams::QuotedText(from)));
  if (!to.isEmpty())
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("%1 <= %2").arg(column, TOrvaVQParams::QuotedText(to)));
  if (pattern.isEmpty())
    return;
  // The underscore counts as a wildcard just like the percent sign. The pattern "12_" therefore
  // goes through like and matches any three-character code that starts with 12, while "123" asks
  // for equality.
  const bool wild = pattern.contains(QLatin1Char('_')) || pattern.contains(QLatin1Char('%'));
  TOrvaVQParams::AddAndCondition(
      where, QStringLiteral("%1 %2 %3")
                 .arg(column, wild ? QStringLiteral("like") : QStringLiteral("="), TOrvaVQParams::QuotedText(pattern)));
}

// The batch part of a column condition on the line's batch column: the
// lines with a batch (of the code range, when judged) and, with BatchCtrl 0
// or its bit 1, the lines without one.
QString ivaColBatchCond(const QString& column, int batchCtrl, int stCode, int endCode, bool judgesCodes) {
  // With judged codes 5 to 9 and BatchCtrl 0 the text means: the column is not null and ib_Code
  // lies from 5 to 9, or the column is null. A bound of 0 or less is no bound. When codes are not
  // judged, b starts empty and the null test can stand alone.
  QString b;
  if (judgesCodes) {
    b = QStringLiteral("(%1 is not null)").arg(column);
    if (stCode > 0)
      TOrvaVQParams::AddAndCondition(b, QStringLiteral("ib_Code >= %1").arg(stCode));
    if (endCode > 0)
      TOrvaVQParams::AddAndCondition(b, QStringLiteral("ib_Code <= %1").arg(endCode));
    // The brackets make the batch tests one operand, so that the alternative added next is an "or"
    // to all of them and not just to the last.
    b = QLatin1Char('(') + b + QLatin1Char(')');
  }
  if (batchCtrl == 0 || (batchCtrl & 2))
    TOrvaVQParams::AddOrCondition(b, QStringLiteral("%1 is null").arg(column));
  return b;
}

bool ivaAnyCode(const QString& a, const QString& b, const QString& c) {
  return !a.isEmpty() || !b.isEmpty() || !c.isEmpty();
}

// The SQL of a field of the definition: its expression, or its column.
QString ivaFieldSQL(const TDataSetDef* dsd, const char* name) {
  // A missing definition or field still yields a value, a null typed as money, so the select list
  // built around it keeps its column and its type.
  const TDDField* f = dsd ? dsd->FindField(QString::fromLatin1(name)) : nullptr;
  if (!f)
    return QStringLiteral("cast(NULL as money)");
  return f->SQLExpr.isEmpty() ? f->FieldName : f->SQLExpr;
}

// The level condition of the aggregate rows of centres or goods.
QString ivaLevelCond(const char* prefix, int mode, int level, bool ipl) {
  const QString p = QString::fromLatin1(prefix);
  // Mode 0 takes the rows whose _CDC is 0, which BuildCaptions words as the last level; level and
  // ipl are not looked at in this mode.
  if (mode == 0)
    return QStringLiteral("%1_CDC = 0").arg(p);
  // With prefix mat, level 3 and ipl the text is (mat_Level = 3) or ((mat_Level < 3) and (mat_CDC
  // = 0)). Branches of the tree that end above level 3 thus keep a row of their own instead of
  // dropping out.
  if (ipl)
    return QStringLiteral("(%1_Level = %2) or ((%1_Level < %2) and (%1_CDC = 0))").arg(p).arg(level);
  return QStringLiteral("%1_Level = %2").arg(p).arg(level);
}

}  // namespace

// ---- TIATColCond ----

TIATColCond::TIATColCond(const QString& XMLText) {
  // Empty text, or text that does not parse, leaves the members at their declared defaults. The
  // constructor reports nothing, so a caller cannot tell the two cases apart.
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
  // The kinds are a 64-bit mask. The attribute is read as a signed number and cast, which keeps
  // the bit pattern even when the top bit makes the number negative.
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
    // The attribute names count the levels from 1 and the arrays from 0: Det1StCode fills
    // DetStCode[0].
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

// Columns that are the same share one place in their list, so this must compare whatever
// GetCondition reads; a member read there and left out here would merge columns with different
// conditions. Category and CondsActive are not compared because GetCondition does not use them.
bool TIATColCond::IsSame(const TIATColCond& o) const {
  if (InvTransKinds != o.InvTransKinds || InvArtClasses != o.InvArtClasses || InvArtKinds != o.InvArtKinds ||
      double(StDate) != double(o.StDate) || double(EndDate) != double(o.EndDate))
    return false;
  if (MatStCode != o.MatStCode || MatEndCode != o.MatEndCode || MatCodePat != o.MatCodePat || ICStCode != o.ICStCode ||
      ICEndCode != o.ICEndCode || ICCodePat != o.ICCodePat || AccStCode != o.AccStCode || AccEndCode != o.AccEndCode ||
      AccCodePat != o.AccCodePat)
    return false;
  // A value behind a switched-off flag does not count: with SingleStock false on both sides,
  // StockKey 4 and 7 are still the same. The department below is treated alike.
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
  // Every part is added with "and", and a member at its zero or empty value adds nothing. The
  // aliases ict, ac and d1 onwards are the ones AddJoins asks for, so a new test here usually
  // needs its join there.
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
  // BatchCtrl 0 without batch codes means lines with and without a batch alike, so no condition is
  // written at all.
  if (BatchCtrl != 0 || hasBatchCodes())
    TOrvaVQParams::AddAndCondition(c, ivaColBatchCond(QStringLiteral("itr_InvBatchKey"), BatchCtrl, BatchStCode,
                                                      BatchEndCode, judgesBatchCodes()));
  ivaCodeCond(c, QStringLiteral("ac.acc_Code"), AccStCode, AccEndCode, AccCodePat);
  for (int i = 0; i < IATDetLevels; ++i)
    ivaCodeCond(c, QStringLiteral("d%1.det_Code").arg(i + 1), DetStCode[i], DetEndCode[i], DetCodePat[i]);
  if (SingleDept)
    TOrvaVQParams::AddAndCondition(c, QStringLiteral("art_Dept = %1").arg(DeptNum));
  if (ArtStates != 0)
    TOrvaVQParams::AddAndCondition(c, InvParamsBitCond(QStringLiteral("art_State"), ArtStates));
  // The result is never empty. A column without conditions gets a test on the line's key, so the
  // text can still stand where SQL demands a condition.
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
  // The flags from here on repeat the tests GetCondition makes before it names a table's columns.
  // A join asked for too seldom leaves the condition reading a table that is not in the query.
  InvParamsJoin(dsd, "_Mats", ivaAnyCode(MatStCode, MatEndCode, MatCodePat));
  InvParamsJoin(dsd, "_InvArtKinds", InvArtClasses != 0);
  InvParamsJoin(dsd, "_InvCenters ict", ivaAnyCode(ICStCode, ICEndCode, ICCodePat));
  InvParamsJoin(dsd, "_InvBatches", hasBatchCodes());
  InvParamsJoin(dsd, "_Accs ac", ivaAnyCode(AccStCode, AccEndCode, AccCodePat));
  // Level i is read under the alias d(i+1), the same numbering the loop in GetCondition writes:
  // the codes at index 0 are tested on d1.det_Code.
  for (int i = 0; i < IATDetLevels; ++i)
    InvParamsJoin(dsd, QStringLiteral("_Dets d%1").arg(i + 1).toUtf8().constData(),
                  ivaAnyCode(DetStCode[i], DetEndCode[i], DetCodePat[i]));
}

QString AmountFieldsSQL(const TDataSetDef* dsd, bool WithAmounts) {
  const QString none = QStringLiteral("cast(NULL as money)");
  // The twelve places are filled in two calls, nine texts first and three after them, because one
  // call takes no more than nine; the second fills %10 to %12. Without WithAmounts the two plain
  // quantities become typed nulls, while the prices and the other amounts stay.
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
  // The place of a list in lists_ is its amount kind, in the order of kIvaPatFields. UseField
  // indexes by it and writes it into the ColNum name, so the order of that table and of the lists
  // must not drift apart.
  for (int k = 0; k < InvAggedAmountKinds; ++k)
    lists_.push_back(std::make_unique<TIATColCondList>(k));
  // The settings object may be absent; the members then keep their declared defaults. The two
  // level modes fold every setting other than dlmLevel to 0.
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
  // The base copies its own part from any source. The members below are copied only from a source
  // of this type, and lists_ is left out, so column numbers handed out by UseField stay with the
  // object that handed them out.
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
  // Centre rows read ict.ic_Code in GetAggSelectList even when no column has a centre condition,
  // so this join cannot be left to the column lists.
  if (AggKind == 1)
    InvParamsJoin(dsd, "_InvCenters ict", true);
  // Only the conditions already in the lists are seen here, so the columns have to go through
  // UseField before the joins are asked for.
  for (const auto& l : lists_)
    l->AddJoins(dsd);
}

bool TInvAggedTransParams::BuildWhere(QString& where, int part) const {
  if (!TInvTransParams::BuildWhere(where, part))
    return false;
  // Lines without a centre or batch are cut before they are summed. SetAggSource reads the same
  // two flags and turns its outer join into an inner one.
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
  // The range check guards the table of nine entries; any other kind gives an empty text.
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
  // Kind 8 is worded with its day count, for example 10, and so has no entry in captions. That
  // table holds only the kinds 0 to 7, one fewer than the items above.
  if (DateKind == 8)
    return ivaText("سرحمع برحسب محدودههاي %1 روزه").arg(DayCount);
  return DateKind >= 0 && DateKind < 8 ? ivaText(captions[DateKind]) : QString();
}

void TInvAggedTransParams::BuildCaptions(bool withPrePeriod) {
  TInvTransParams::BuildCaptions(withPrePeriod);
  // This suffix belongs to the level wording only. In mode 0 the conditional picks the other text
  // whole, so ICIPL and MatIPL have no effect on it.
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
  // The match is exact and includes the closing underscore. Once UseField has put a number or
  // "Null" behind the name it no longer matches, so a field that was already rewritten is not
  // taken up a second time.
  for (int k = 0; k < InvAggedAmountKinds; ++k)
    if (FieldName == QLatin1String(kIvaPatFields[k]))
      return k;
  return -1;
}

void TInvAggedTransParams::UseField(QString& FieldName, QString& SQLExpr, bool& Handled, const QString& XMLText) {
  const int k = AmountKindOf(FieldName);
  if (k < 0)
    return;
  // A pattern field without XML has no column to show. It becomes a typed null under a name of its
  // own, and no list is touched.
  if (XMLText.isEmpty()) {
    SQLExpr = QStringLiteral("cast(Null as money)");
    FieldName += QStringLiteral("Null");
    Handled = true;
    return;
  }
  auto cond = std::make_unique<TIATColCond>(XMLText);
  TIATColCondList& list = *lists_[size_t(k)];
  // An equal condition already in the list lends its number. Two pattern fields of one kind with
  // the same conditions therefore end up with the same name and read the same sum.
  int n = list.IndexOfSame(*cond);
  if (n < 0)
    n = list.Add(std::move(cond));
  // The second distinct condition on itr_CrePrice_ has k = 9 and n = 1: the field becomes
  // itr_CrePrice_1 and sums the lines where ColNum9 = 1. A line has one ColNum9 value, so it
  // counts in at most one column of that kind. Kind 4 keeps the expression it came with and only
  // takes the numbered name.
  if (AggKind != 4)
    SQLExpr =
        QStringLiteral("Sum(case when ColNum%1 = %2 then %3 else cast(0 as money) end)").arg(k).arg(n).arg(SQLExpr);
  FieldName += QString::number(n);
  Handled = true;
}

QString TInvAggedTransParams::GetAggSelectList(const TDataSetDef* dsd) const {
  QString s;
  // The first column is what a line is grouped to its row by: SetAggSource joins AggCode of
  // centres and goods by its beginning and AggKey of batches by equality, while kind 4 hands on
  // the date. Any other kind has no aggregate select and returns an empty text.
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
  // Each list writes its column number expression here, used or not; these are the ColNum columns
  // that the sums from UseField test.
  for (const auto& l : lists_)
    s += l->GetColNumExpr() + QStringLiteral(", ");
  return s + AmountFieldsSQL(dsd, GroupByUnit);
}

QString TInvAggedTransParams::GetHistorySelectList(bool WithAmounts, const TDataSetDef* dsd) const {
  QString s = QStringLiteral("EffUnit = ") + (WithAmounts ? QStringLiteral("mat_Unit, ") : QStringLiteral("NULL, "));
  // Kind 0 does no summing, so its lines carry no column numbers. WithAmounts decides both the
  // unit and the plain quantities, so quantities appear only beside the unit they are counted in.
  if (AggKind != 0)
    for (const auto& l : lists_)
      s += l->GetColNumExpr() + QStringLiteral(", ");
  return s + AmountFieldsSQL(dsd, WithAmounts);
}

void TInvAggedTransParams::SetAggSource(TDataSetDef* dsd) const {
  // Period rows, kind 4, have no table to join and leave here together with kind 0, before the
  // unit field is touched.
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
        // For the aggregate code "12" the range runs from "12" up to "12" followed by the highest
        // code point. It takes "12" and "1234" and leaves out "13" and "1".
        src->JoinExp = prefix;
        src->TableSQL = QStringLiteral(
                            "(select itr_AggKey = ic_Key, itr_AggCode = ic_Code, itr_AggName = ic_Name, "
                            "itr_AggOName = ic_OName from _InvCenters where %1) ITAS")
                            .arg(ivaLevelCond("ic", ICLevelMode, ICLevel, ICIPL));
        // The outer join keeps the lines that find no centre row and sums them under empty
        // aggregate columns; the inner join drops them.
        src->JoinKind = HideNoCenters ? jkInner : jkLeftOuter;
        break;
      case 2:
        src->JoinExp = prefix;
        src->TableSQL = QStringLiteral(
                            "(select itr_AggKey = mat_Key, itr_AggCode = mat_Code, itr_AggName = mat_Name, "
                            "itr_AggOName = mat_OName from _Mats where %1) ITAS")
                            .arg(ivaLevelCond("mat", MatLevelMode, MatLevel, MatIPL));
        // There is no hide flag for goods, so the join is always inner. At MatLevel 3 without
        // MatIPL, a line on an item that ends at level 2 finds no row and is left out; MatIPL adds
        // such items to the source.
        src->JoinKind = jkInner;
        break;
      default:
        // Batches form no tree, so the row is found by key. The source renames its columns to the
        // same itr_Agg names as the other two, which lets the report's fields read any of the
        // three.
        src->JoinExp = QStringLiteral("AggKey = itr_AggKey");
        src->TableSQL = QStringLiteral(
            "(select itr_AggKey = ib_Key, itr_AggCode = ib_Code, itr_AggName = ib_Name, itr_AggOName = ib_OName "
            "from _InvBatches) ITAS");
        src->JoinKind = HideNoBatches ? jkInner : jkLeftOuter;
        // Batch codes are numbers, unlike those of centres and goods, so the field's type has to
        // follow the source chosen.
        if (TDDField* f = dsd->FindField(QStringLiteral("itr_AggCode")))
          f->SetDataType(dftInteger);
        break;
    }
  }
  // The chosen unit goes into the SQL as a constant. This happens even when the definition has no
  // _ITAggSource table.
  if (TDDField* su = dsd->FindField(QStringLiteral("itr_SU")))
    su->SQLExpr = SingleUnit ? QString::number(Unit) : QStringLiteral("NULL");
}

// ---- TIPATColCond ----

namespace {

// The amount fields of the request balance by pattern kind, and the SQL
// each pattern field sums (the pattern field adds "Pat").
const char* const kIpbAmountFields[InvPreBalPatternKinds] = {"bip_Amount",   "bip_MAmount",  "bip_MRemain",
                                                             "bip_FcAmount", "bip_FcRemain", "bip_SUAmount"};

// The line's centre, else its sheet's.
const QString kIpbEffCenterCode =
    QStringLiteral("(case when iptr_InvCenterKey is null then ica.ic_Code else ict.ic_Code end)");

}  // namespace

TIPATColCond::TIPATColCond(const QString& XMLText) {
  // As in TIATColCond, empty or unreadable text leaves the defaults. Category and CondsActive
  // matter more here, because UseField branches on both.
  if (XMLText.isEmpty())
    return;
  TDOMDocument doc;
  if (!doc.loadXML(XMLText))
    return;
  const TDOMNode r = doc.documentElement();
  auto text = [&](const char* n) { return GetXMLAttrStr(r, QString::fromLatin1(n)); };
  auto num = [&](const char* n) { return GetXMLAttrInt(r, QString::fromLatin1(n)); };
  auto flag = [&](const char* n) { return GetXMLAttrBool(r, QString::fromLatin1(n)); };
  Category = num("Category");
  CondsActive = flag("CondsActive");
  InvPreArtKinds = text("InvPreArtKinds");
  StDate = TDateTime(GetXMLAttrFloat(r, QStringLiteral("StDate")));
  EndDate = TDateTime(GetXMLAttrFloat(r, QStringLiteral("EndDate")));
  SingleDept = flag("SingleDept");
  DeptNum = num("DeptNum");
  MatStCode = text("MatStCode");
  MatEndCode = text("MatEndCode");
  MatCodePat = text("MatCodePat");
  ICStCode = text("ICStCode");
  ICEndCode = text("ICEndCode");
  ICCodePat = text("ICCodePat");
  StateCtrl = num("StateCtrl");
  ReserveCtrl = num("ReserveCtrl");
  ConfirmedCtrl = num("ConfirmedCtrl");
  BatchCtrl = num("BatchCtrl");
  BatchStCode = num("BatchStCode");
  BatchEndCode = num("BatchEndCode");
  InvTransKinds = uint64_t(GetXMLAttrInt64(r, QStringLiteral("InvTransKinds")));
}

bool TIPATColCond::IsSame(const TIPATColCond& o) const {
  // Unlike the comparison in TIATColCond, this one also counts Category and CondsActive, so two
  // conditions that differ only there get separate places.
  if (Category != o.Category || CondsActive != o.CondsActive || InvPreArtKinds != o.InvPreArtKinds ||
      double(StDate) != double(o.StDate) || double(EndDate) != double(o.EndDate))
    return false;
  if (SingleDept != o.SingleDept || (SingleDept && DeptNum != o.DeptNum))
    return false;
  if (MatStCode != o.MatStCode || MatEndCode != o.MatEndCode || MatCodePat != o.MatCodePat || ICStCode != o.ICStCode ||
      ICEndCode != o.ICEndCode || ICCodePat != o.ICCodePat)
    return false;
  if (StateCtrl != o.StateCtrl || ReserveCtrl != o.ReserveCtrl || ConfirmedCtrl != o.ConfirmedCtrl)
    return false;
  if (BatchCtrl != o.BatchCtrl ||
      (judgesBatchCodes() && (BatchStCode != o.BatchStCode || BatchEndCode != o.BatchEndCode)))
    return false;
  return InvTransKinds == o.InvTransKinds;
}

QString TIPATColCond::GetCondition() const {
  QString c;
  if (InvTransKinds != 0)
    TOrvaVQParams::AddAndCondition(c, InvParamsKindCond(QStringLiteral("iptr_TransKind"), InvTransKinds));
  // The kinds' keys as integers: a stored text never reaches the SQL.
  const QString kinds = InvParamsKeyList(InvPreArtKinds);
  if (!kinds.isEmpty())
    TOrvaVQParams::AddAndCondition(c, QStringLiteral("ipart_InvPreArtKindKey in (%1)").arg(kinds));
  TInvVQParams::AddDateRangeCond(c, QStringLiteral("ipart_Date"), StDate, EndDate);
  ivaCodeCond(c, QStringLiteral("mat_Code"), MatStCode, MatEndCode, MatCodePat);
  // The centre codes are tested on the line's own centre if it has one and on its sheet's centre
  // otherwise, so a line is judged by the centre that applies to it.
  ivaCodeCond(c, kIpbEffCenterCode, ICStCode, ICEndCode, ICCodePat);
  if (BatchCtrl != 0 || hasBatchCodes())
    TOrvaVQParams::AddAndCondition(c, ivaColBatchCond(QStringLiteral("iptr_InvBatchKey"), BatchCtrl, BatchStCode,
                                                      BatchEndCode, judgesBatchCodes()));
  if (SingleDept)
    TOrvaVQParams::AddAndCondition(c, QStringLiteral("ipart_Dept = %1").arg(DeptNum));
  if (StateCtrl != 0)
    TOrvaVQParams::AddAndCondition(c, InvParamsBitCond(QStringLiteral("iptr_State"), StateCtrl));
  // The control has three states: 0 asks nothing, 2 asks for iptr_Reserved = 0 and any other value
  // asks for 1. ConfirmedCtrl below works the same way.
  if (ReserveCtrl != 0)
    TOrvaVQParams::AddAndCondition(c, QStringLiteral("iptr_Reserved = %1").arg(ReserveCtrl == 2 ? 0 : 1));
  if (ConfirmedCtrl != 0)
    TOrvaVQParams::AddAndCondition(c, QStringLiteral("iptr_Confirmed = %1").arg(ConfirmedCtrl == 2 ? 0 : 1));
  return c.isEmpty() ? QStringLiteral("(iptr_Key is not null)") : c;
}

void TIPATColCond::AddJoins(TDataSetDef* dsd) const {
  if (!dsd)
    return;
  InvParamsJoin(dsd, "_Mats", ivaAnyCode(MatStCode, MatEndCode, MatCodePat));
  InvParamsJoin(dsd, "_InvBatches", hasBatchCodes());
}

// ---- TInvPreBalParams ----

TInvPreBalParams::TInvPreBalParams(int kind) : Kind(kind) {
  // One flat array holds a list for each pattern kind in each category, at kind +
  // InvPreBalPatternKinds * category. bip_MRemain is kind 2, so in category 2 its list is number 2
  // + 6 * 2 = 14 and its column is ColNum14.
  for (int i = 0; i < InvPreBalPatternKinds * InvPreBalCategories; ++i)
    lists_.push_back(std::make_unique<TIPATColCondList>(i));
}

TInvPreBalParams::~TInvPreBalParams() = default;

void TInvPreBalParams::Assign(const TInvPreArtsParams& source) {
  TInvPreTransParams::Assign(source);
  const auto* s = dynamic_cast<const TInvPreBalParams*>(&source);
  if (!s)
    return;
  // Kind and lists_ are not copied. A balance keeps the kind it was made with, and the column
  // numbers it has given out stay its own.
  MatLevelMode = s->MatLevelMode;
  MatLevel = s->MatLevel;
  MatIPL = s->MatIPL;
  MatStCode = s->MatStCode;
  MatEndCode = s->MatEndCode;
  MatCodePat = s->MatCodePat;
  SetKey = s->SetKey;
  SetName = s->SetName;
  SetOName = s->SetOName;
  LeftJoin = s->LeftJoin;
  ICLevelMode = s->ICLevelMode;
  ICLevel = s->ICLevel;
  ICIPL = s->ICIPL;
  ICStCode = s->ICStCode;
  ICEndCode = s->ICEndCode;
  ICCodePat = s->ICCodePat;
  RightJoin = s->RightJoin;
  MatCodePrefix = s->MatCodePrefix;
  ICCodePrefix = s->ICCodePrefix;
  TreePosCaption = s->TreePosCaption;
  CodeRangeCaption = s->CodeRangeCaption;
}

void TInvPreBalParams::AddJoins(TDataSetDef* dsd, bool withPrePeriod) {
  TInvPreTransParams::AddJoins(dsd, withPrePeriod);
  if (!dsd)
    return;
  // What every line reads: its delivered and invoiced amounts, its goods.
  if (TDSDJoinTable* rem = InvParamsJoin(dsd, "_IPTRemain", true)) {
    // The outer join keeps request lines for which nothing was delivered or invoiced; their iptrm_
    // amounts are then null.
    rem->JoinExp = QStringLiteral("iptr_Key = iptrm_Key");
    rem->JoinKind = jkLeftOuter;
    rem->TableSQL = IPTRemainSQL();
  }
  InvParamsJoin(dsd, "_Mats", true);
  for (const auto& l : lists_)
    l->AddJoins(dsd);
}

QString TInvPreBalParams::GetTransSelectList(const TDataSetDef* lineDef) const {
  QString s = QStringLiteral("iptr_TransKind, ipart_Date, ");
  // Rows of a chosen level and rows of a goods set need the line's code, since they gather the
  // codes beneath them; the others match by key. BuildPreBalanceQuery makes the same choice twice
  // more, for the grouping and for the join, and all three have to agree.
  switch (Kind) {
    case ipbkMat:
      s += MatLevelMode == 1 ? QStringLiteral("BalCode = mat_Code, ") : QStringLiteral("BalKey = iptr_MatKey, ");
      break;
    case ipbkMatSet: s += QStringLiteral("BalCode = mat_Code, "); break;
    default:
      // A line without a centre of its own takes the one on its sheet. When neither has one the
      // value is null and the line finds no centre row.
      s += ICLevelMode == 1 ? QStringLiteral("BalCode = IsNull(ict.ic_Code, ica.ic_Code), ")
                            : QStringLiteral("BalKey = IsNull(iptr_InvCenterKey, ipart_InvCenterKey), ");
      break;
  }
  s += QStringLiteral("EffUnit = mat_Unit, ");
  for (const auto& l : lists_)
    s += l->GetColNumExpr() + QStringLiteral(", ");
  // The period columns read the line's place in the period as a flag, so
  // the lines can be summed before the rows read them.
  const QString c = GetCurrentPeriodCond();
  // Without a period start every line lies in the period, so the flag is a constant 1 and the
  // grouping still has its BalCur column.
  s += c.isEmpty() ? QStringLiteral("BalCur = 1, ")
                   : QStringLiteral("BalCur = (case when (%1) then 1 else 0 end), ").arg(c);
  // When two amounts are added, each null must count as 0, or one missing part would turn the
  // whole sum into null. A single amount can stay null, because Sum passes over it.
  const QString delivered = LineIncQrtArts ? QStringLiteral("(IsNull(iptrm_Amount, 0) + IsNull(iqtrm_Amount, 0))")
                                           : QStringLiteral("iptrm_Amount");
  // The amount in the chosen unit multiplies amounts by unit ratios, a
  // float on PostgreSQL: the whole count again, as the other amounts are.
  QString su = ivaFieldSQL(lineDef, "iptr_EffAmount");
  if (SingleUnit)
    su = QStringLiteral("cast(Round(%1, 0) as bigint)").arg(su);
  // Only these four amounts leave the lines. The two remain patterns, bip_MRemain and
  // bip_FcRemain, have no column of their own here.
  return s + QStringLiteral("Amount = iptr_Amount, MAmount = %1, FcAmount = iptrm_FcAmount, SUAmount = %2")
                 .arg(delivered, su);
}

void TInvPreBalParams::BuildPreBalanceQuery(TDataSetDef* dsd, const TFilterDef* lineFilter) {
  if (!dsd)
    return;
  // 1-3. The request-line subquery over a fresh copy of the line
  // definition, from the history start to the period end.
  TDataSetDef* shared = RequireInvCommonDD().dsd_InvPreTransesComplete;
  // The joins are added to a private copy, so the shared definition is not changed by one report's
  // settings.
  TDataSetDef* lines = shared->NewDataSetDef(nullptr);
  QString select, from, where;
  // The copy is a plain pointer, so a failure in any builder has to free it before the exception
  // travels on. On success it is freed after the block, when only the three texts are still
  // needed.
  try {
    lines->Assign(shared);
    lines->IsRuntimeCopy = true;
    AddJoins(lines, true);
    if (lineFilter)
      where = lineFilter->AsWhereStr(lines, false);
    TInvPreTransParams::BuildWhere(where, true);
    if (!where.isEmpty())
      where = QStringLiteral(" where ") + where;
    select = GetTransSelectList(lines);
    // Read after AddJoins has asked for its tables; taken earlier, the clause would miss the joins
    // that the conditions and the select list rely on.
    from = lines->GetFromClause();
  } catch (...) {
    lines->Free();
    throw;
  }
  lines->Free();

  // 4. The rows' join: a level row reads the lines under its code.
  if (TDSDJoinTable* bt = dsd->FindJoinTable(QStringLiteral("_BT"))) {
    // The rows join the lines' sums by goods (or centre), unit, period and
    // column, not every line: the rows' grouping reads a sum a goods item.
    QString keys =
        Kind == ipbkMatSet || (Kind == ipbkMat && MatLevelMode == 1) || (Kind == ipbkCenter && ICLevelMode == 1)
            ? QStringLiteral("BalCode")
            : QStringLiteral("BalKey");
    keys += QStringLiteral(", EffUnit, BalCur");
    QString constants;
    for (size_t i = 0; i < lists_.size(); ++i) {
      // Only a kind with registered columns becomes a grouping key. An unused kind is written as a
      // constant 0, which keeps its name in the result without splitting the sums. With columns in
      // list 0 alone, a goods balance by key groups by BalKey, EffUnit, BalCur and ColNum0.
      if (lists_[i]->Count() > 0)
        keys += QStringLiteral(", ColNum%1").arg(i);
      else
        constants += QStringLiteral(", ColNum%1 = 0").arg(i);
    }
    // All five texts go in with one call, which replaces the places in a single pass. Chained
    // calls would search the inserted SQL again, and a like pattern in it may hold a percent sign
    // followed by a digit.
    bt->TableSQL = QStringLiteral(
                       "(select %1%2, Amount = Sum(Amount), MAmount = Sum(MAmount), FcAmount = Sum(FcAmount), "
                       "SUAmount = Sum(SUAmount) from (select %3 %4%5) _TSL group by %1) _TSQ")
                       .arg(keys, constants, select, from, where);
    switch (Kind) {
      case ipbkMat:
        // A row of a chosen level takes the lines whose BalCode falls under its code; otherwise
        // each line belongs to the one row with its key.
        bt->JoinExp = MatLevelMode == 1 ? InvBalPrefixJoin("mat_Code") : QStringLiteral("BalKey = mat_Key");
        break;
      case ipbkMatSet: bt->JoinExp = InvBalPrefixJoin("mat_Code"); break;
      default: bt->JoinExp = ICLevelMode == 1 ? InvBalPrefixJoin("ic_Code") : QStringLiteral("BalKey = ic_Key"); break;
    }
    // Lines without a centre find no centre row: the right outer join
    // keeps them, with empty centre columns (both backends have it).
    bt->JoinKind = Kind == ipbkMatSet && LeftJoin    ? jkLeftOuter
                   : Kind == ipbkCenter && RightJoin ? jkRightOuter
                                                     : jkInner;
    bt->AlwaysJoint = true;
  }
  // 5. The chosen unit.
  if (TDDField* su = dsd->FindField(QStringLiteral("bip_SU")))
    su->SQLExpr = SingleUnit ? QString::number(Unit) : QStringLiteral("NULL");
}

void TInvPreBalParams::BuildMasterWhere(QString& where) const {
  // These conditions choose the rows of the report. The lines summed into them are limited
  // separately, inside the subquery of BuildPreBalanceQuery.
  switch (Kind) {
    case ipbkMat:
      AddAndCondition(where, ivaLevelCond("mat", MatLevelMode, MatLevel, MatIPL));
      TInvVQParams::AddCodeRangeCond(where, QStringLiteral("mat_Code"), MatStCode, MatEndCode, MatCodePat);
      if (!MatCodePrefix.isEmpty())
        AddAndCondition(where, TVivURParams::SqlLikePrefix(QStringLiteral("mat_Code"), MatCodePrefix));
      break;
    case ipbkMatSet:
      // With LeftJoin the items of the set stay as rows even without lines, and the test on
      // mat_IsService below is added only in that case.
      AddAndCondition(where, QStringLiteral("msl_SetKey = %1").arg(SetKey));
      if (LeftJoin)
        AddAndCondition(where, QStringLiteral("mat_IsService <> 2"));
      break;
    default: {
      // The centre tests are collected in p before they join the where text. With RightJoin they
      // must stand together as one alternative to the empty centre row, which has nulls in these
      // columns and would fail each test by itself.
      QString p = ivaLevelCond("ic", ICLevelMode, ICLevel, ICIPL);
      TInvVQParams::AddCodeRangeCond(p, QStringLiteral("ic_Code"), ICStCode, ICEndCode, ICCodePat);
      if (!ICCodePrefix.isEmpty())
        AddAndCondition(p, TVivURParams::SqlLikePrefix(QStringLiteral("ic_Code"), ICCodePrefix));
      // The lines without a centre stay in one row with an empty centre.
      if (RightJoin)
        p = QStringLiteral("(ic_Key is null) or (%1)").arg(p);
      AddAndCondition(where, p);
      break;
    }
  }
}

QString TInvPreBalParams::GetCurrentPeriodCond() const {
  QString c;
  // Only the start is tested. The end is passed as 0, open, because the lines were already cut at
  // the period's end when the subquery was built.
  AddDateRangeCond(c, QStringLiteral("ipart_Date"), StDate, 0);
  return c;
}

int TInvPreBalParams::PatternIndexOf(const QString& fieldName) {
  // The name is compared without regard to case and with "Pat" behind it, so bip_FcRemainPat gives
  // 4. The index is also the kind's share of the list number.
  for (int k = 0; k < InvPreBalPatternKinds; ++k)
    if (fieldName.compare(QLatin1String(kIpbAmountFields[k]) + QStringLiteral("Pat"), Qt::CaseInsensitive) == 0)
      return k;
  return -1;
}

QString TInvPreBalParams::AmountFieldOf(int patternKind) {
  return patternKind >= 0 && patternKind < InvPreBalPatternKinds ? QLatin1String(kIpbAmountFields[patternKind])
                                                                 : QString();
}

QString TInvPreBalParams::periodExpr(int a, int category, const QString& patSQL, int pos) const {
  if (nullPeriodColumn(a, category))
    return QStringLiteral("cast(NULL as money)");
  // The test is on the BalCur flag and not on the date, because the grouped subquery no longer has
  // a date for each line.
  const QString c = GetCurrentPeriodCond().isEmpty() ? QString() : QStringLiteral("BalCur = 1");
  QString e;
  switch (category) {
    case 1:
      e = c.isEmpty() ? QStringLiteral("(%1)").arg(patSQL)
                      : QStringLiteral("(case when (%1) then %2 else cast(0 as money) end)").arg(c, patSQL);
      break;
    case 2:
      // Without a period start nothing lies before it.
      if (c.isEmpty())
        return QStringLiteral("cast(0 as money)");
      // The earlier part is the exact opposite of the test used for the current part, so a line's
      // amount goes into one of the two and never into both.
      e = QStringLiteral("(case when not (%1) then %2 else cast(0 as money) end)").arg(c, patSQL);
      break;
    default: e = QStringLiteral("(%1)").arg(patSQL); break;
  }
  // This makes a valid call because every branch above leaves e inside brackets. A new category
  // has to do the same.
  if (pos < 0)
    return QStringLiteral("Sum") + e;
  // For bip_Amount in category 1 at place 3, with a period start, the outer test is ColNum6 = 3,
  // from 0 + 6 * 1, and the inner one is BalCur = 1. The zeros are cast so that both branches stay
  // money.
  return QStringLiteral("Sum(case when ColNum%1 = %2 then %3 else cast(0 as money) end)")
      .arg(a + InvPreBalPatternKinds * category)
      .arg(pos)
      .arg(e);
}

void TInvPreBalParams::UseField(QString& AFieldName, QString& AnSQLExpr, const QString& AnXMLStr, bool& Changed) {
  const int a = PatternIndexOf(AFieldName);
  if (a < 0)
    return;
  if (AnXMLStr.isEmpty()) {
    AnSQLExpr = QStringLiteral("cast(Null as money)");
    AFieldName += QStringLiteral("Null");
    Changed = true;
    return;
  }
  auto cond = std::make_unique<TIPATColCond>(AnXMLStr);
  // A category outside the known range counts as 0, the plain sum, which keeps the list index
  // below within lists_. The value is copied out because cond may be moved into a list further
  // down.
  const int category = cond->Category >= 0 && cond->Category < InvPreBalCategories ? cond->Category : 0;
  // Drops the closing "Pat" and builds the final name: bip_AmountPat in category 1 becomes
  // bip_AmountCur, and with active conditions at place 2 bip_AmountCur_2. RefreshPeriodFieldSQL
  // takes these names apart again, so the two must keep the same form.
  AFieldName.chop(3);
  if (category == 1)
    AFieldName += QStringLiteral("Cur");
  else if (category == 2)
    AFieldName += QStringLiteral("Pre");
  int pos = -1;
  // Without active conditions no list is used. The place stays -1, and periodExpr then sums all
  // lines of the category without looking at ColNum.
  if (cond->CondsActive) {
    TIPATColCondList& list = *lists_[size_t(a + InvPreBalPatternKinds * category)];
    pos = list.IndexOfSame(*cond);
    if (pos < 0)
      pos = list.Add(std::move(cond));
    AFieldName += QStringLiteral("_%1").arg(pos);
  }
  AnSQLExpr = periodExpr(a, category, AnSQLExpr, pos);
  Changed = true;
}

void TInvPreBalParams::RefreshPeriodFieldSQL(TDataSetDef* dsd) {
  if (!dsd)
    return;
  // The sums of the current and earlier columns depend on whether a period start is set, so they
  // are rebuilt here after a change of period. The pattern's original SQL comes from the field
  // group, because the fields in dsd already hold the finished sums.
  const TDataSetDef* group = RequireInvBalDD().dsd_InvPreFields;
  for (int i = 0; i < dsd->Fields()->Count(); ++i) {
    TDDField* f = dsd->Fields()->GetItem(i);
    QString stem;
    int pos = -1, category = 0;
    // Fields with neither ending are left as they are: a category 0 sum does not read the period.
    if (InvBalPeriodName(f->FieldName, QStringLiteral("Pre"), stem, pos))
      category = 2;
    else if (InvBalPeriodName(f->FieldName, QStringLiteral("Cur"), stem, pos))
      category = 1;
    else
      continue;
    const QString patName = stem + QStringLiteral("Pat");
    const int a = PatternIndexOf(patName);
    const TDDField* pat = a >= 0 && group ? group->FindField(patName) : nullptr;
    if (!pat)
      continue;
    // A place beyond the end of the list has no ColNum value to test, so such a field keeps the
    // SQL it has.
    if (pos >= lists_[size_t(a + InvPreBalPatternKinds * category)]->Count())
      continue;
    f->SQLExpr = periodExpr(a, category, pat->SQLExpr, pos);
  }
}

void TInvPreBalParams::MapExcelColumn(const QString& AColName, QString& AFieldName, QString& APatFieldName) {
  // The shared mapper gets this class's two lookups, so a spreadsheet column resolves to the same
  // pattern kinds that UseField knows.
  InvBalMapPeriodColumn(AColName, "bip_", &PatternIndexOf, &AmountFieldOf, AFieldName, APatFieldName);
}

void TInvPreBalParams::DeclarePrintVars(TDataDef* dd, int kind) {
  if (!dd)
    return;
  switch (kind) {
    case ipbkMat: InvParamsDeclareVars(dd, {{308, "موقعيت در درخت كالاها"}, {309, "محدوده كد كالا"}}); break;
    case ipbkMatSet: InvParamsDeclareVars(dd, {{310, "نام مجموعه كالا"}}); break;
    default: InvParamsDeclareVars(dd, {{308, "موقعيت در درخت مراكز"}, {309, "محدوده كد مركز"}}); break;
  }
  // A default-made object is enough to declare the variables of the lines, since the kind comes as
  // an argument and no setting of a balance is read.
  const TInvPreTransParams lines;
  lines.DeclarePrintVars(dd);
}

void TInvPreBalParams::GetPrintVarValue(int id, QVariant& value) const {
  // The base answers first and the ids 308 to 310 are written afterwards, so for these three the
  // values here win over anything it gave.
  TInvPreTransParams::GetPrintVarValue(id, value);
  switch (id) {
    case 308: value = TreePosCaption; break;
    case 309: value = CodeRangeCaption; break;
    case 310: value = SetName; break;
    default: break;
  }
}

void TInvPreBalParams::BuildCaptions(bool) {
  // The date caption carries the history start.
  TInvPreTransParams::BuildCaptions(true);
  // A goods set has no place in a tree and no code range, so both captions stay as they were for
  // that kind; its charts use the set's name instead.
  switch (Kind) {
    case ipbkMat:
      TreePosCaption = TInvVQParams::LevelCaption(MatLevelMode == 1, MatLevel, MatIPL);
      CodeRangeCaption = TInvVQParams::CodeRangeCaption(MatStCode, MatEndCode);
      break;
    case ipbkCenter:
      TreePosCaption = TInvVQParams::LevelCaption(ICLevelMode == 1, ICLevel, ICIPL);
      CodeRangeCaption = TInvVQParams::CodeRangeCaption(ICStCode, ICEndCode);
      break;
    default: break;
  }
}

// For the kinds other than a goods set the text is only as fresh as the last call of
// BuildCaptions, which fills TreePosCaption.
QString TInvPreBalParams::GetChartSubtitle() const { return Kind == ipbkMatSet ? SetName : TreePosCaption; }
