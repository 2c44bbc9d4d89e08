#include "accounting/breakdowns/ui/ArtSplitParams.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/WaitForm.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>

namespace {

struct TKindRow {
  const char* prefix;
  const char* sumField;
  const char* lineValue;  // null: one per line
};
const TKindRow Kinds[ArtSplitColKinds] = {
    {"art_Deb_", "art_SumDeb", "tr_Deb"},
    {"art_Cre_", "art_SumCre", "tr_Cre"},
    {"art_RemDebPos_", "art_SumRemDebPos", "tr_Deb - tr_Cre"},
    {"art_RemCrePos_", "art_SumRemCrePos", "tr_Cre - tr_Deb"},
    {"art_Count_", "art_SumCount", nullptr},
};
constexpr int CountKind = 4;
// The voucher's date and number in the report's _MainSQ.
constexpr char VoucherDateColumn[] = "tr_ArtDate";
constexpr char VoucherNumColumn[] = "tr_ArtNum";

QString colNumName(int kind) { return QStringLiteral("ColNum%1").arg(kind); }

// A voucher's column in the report's _MainSQ.
QString colSumName(int kind, int index) { return QStringLiteral("ColSum%1_%2").arg(kind).arg(index); }

// The sum of a column's lines.
QString colSumExpr(int kind, int index) {
  return kind == CountKind ? QStringLiteral("Sum(case when ColNum%1 = %2 then 1 else 0 end)").arg(kind).arg(index)
                           : QStringLiteral("Sum(case when ColNum%1 = %2 then %3 else cast(0 as money) end)")
                                 .arg(QString::number(kind), QString::number(index), TASColCondList::LineValue(kind));
}

// The count kind is counted as money while it is summed.
Currency fieldValue(const TField* f, int kind) {
  if (kind != CountKind)
    return ServerSumAmount(f);  // null or missing: zero
  int64_t whole = 0;
  bool null = false;
  if (f && !IsCurrencyType(f->DataType()) && f->ReadStoredWhole(whole, null))
    return null ? Currency() : Currency::fromInt64(whole);
  // One read of the field: each builds the row's value afresh.
  const QVariant v = f ? f->Value() : QVariant();
  return VarIsNull(v) ? Currency() : Currency::fromInt64(FieldVariant(TFieldType::ftLargeint, v).toLongLong());
}

}  // namespace

const char* ArtSplitPrefix(int kind) { return Kinds[kind].prefix; }
const char* ArtSplitSumField(int kind) { return Kinds[kind].sumField; }

int ArtSplitKindOfField(const QString& fieldName) {
  for (int k = 0; k < ArtSplitColKinds; ++k)
    if (fieldName == QLatin1String(Kinds[k].prefix))
      return k;
  return -1;
}

// ---- TASCond ----

TASCond::TASCond(const QString& xmlText) : TMLBalCond() { parse(xmlText); }

void TASCond::LoadFromXML(const TDOMDocument& doc) {
  loadOwnAttributes(doc);
  // The grouped balances' check-state condition is none of this report's.
  ChkStates = 0;
  const TDOMNode root = doc.documentElement();
  if (!root.isNull())
    ApplySum = GetXMLAttrBool(root, QStringLiteral("ApplySum"));
}

bool TASCond::SameAs(const TMLBalCond& other) const {
  const auto* o = dynamic_cast<const TASCond*>(&other);
  return o && o->ApplySum == ApplySum && TMLBalCond::SameAs(other);
}

// ---- TASColCondList ----

int TASColCondList::Add(std::unique_ptr<TASCond> cond) {
  items_.push_back(std::move(cond));
  return Count() - 1;
}

int TASColCondList::IndexOfSame(const TASCond& cond) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[size_t(i)]->SameAs(cond))
      return i;
  return -1;
}

QString TASColCondList::BuildColNumColumn() const {
  // A case takes its first true branch: a line that meets several
  // conditions of the kind counts under the first of them only.
  QString whens;
  for (int i = 0; i < Count(); ++i)
    whens += QStringLiteral("when %1 then %2 ").arg(items_[size_t(i)]->BuildWhere(), QString::number(i));
  const QString expr =
      whens.isEmpty() ? QStringLiteral("cast(null as int)") : QStringLiteral("(case %1else cast(null as int) end)").arg(whens);
  return QStringLiteral("%1 = %2").arg(colNumName(Kind), expr);
}

void TASColCondList::UseJoins(int& joins) const {
  for (const auto& c : items_)
    c->UseJoins(joins);
}

QString TASColCondList::LineValue(int kind) {
  return Kinds[kind].lineValue ? QLatin1String(Kinds[kind].lineValue) : QString();
}

QString TASColCondList::RowSumExpr() const {
  // A line counts under one condition of its kind at most (its ColNum):
  // the row sum is the sum of the counted conditions' sums, which the
  // voucher's row has already, rather than one more sum over every line.
  QStringList counted;
  for (int i = 0; i < Count(); ++i)
    if (items_[size_t(i)]->ApplySum)
      counted << colSumName(Kind, i);
  if (counted.isEmpty())
    return Kind == CountKind ? QStringLiteral("0") : QStringLiteral("cast(0 as money)");
  return counted.size() == 1 ? counted.front() : QStringLiteral("(%1)").arg(counted.join(QStringLiteral(" + ")));
}

void TASColCondList::BindFields(TDataSet* ds) {
  SumField = ds->FindField(QLatin1String(Kinds[Kind].sumField));
  for (int i = 0; i < Count(); ++i)
    items_[size_t(i)]->Field = ds->FindField(QLatin1String(Kinds[Kind].prefix) + QString::number(i));
  ResetTotals();
}

void TASColCondList::ResetTotals() {
  SumTotal = Currency();
  for (const auto& c : items_)
    c->Total = Currency();
}

Currency TASColCondList::valueOf(const TASCond& c) const { return fieldValue(c.Field, Kind); }

void TASColCondList::setValue(TField* f, Currency v) const {
  if (!f)
    return;
  if (Kind == CountKind)
    f->SetAsLargeInt(v.raw() / Currency::Scale);
  else
    f->SetAsCurrency(v);
}

void TASColCondList::AccumulateRow() {
  Currency row;
  for (const auto& c : items_) {
    const Currency v = valueOf(*c);
    c->Total += v;
    if (c->ApplySum)
      row += v;
  }
  if (!SumFromServer)
    setValue(SumField, row);
  SumTotal += row;
}

void TASColCondList::ReadRows(TDataSet* ds, int recNo, int count) {
  readCount_ = count;
  read_.assign(size_t(Count()) * size_t(count), Currency());
  wholes_.resize(size_t(count));
  nulls_.resize(size_t(count));
  for (int j = 0; j < Count(); ++j) {
    const TASCond& c = *items_[size_t(j)];
    Currency* out = read_.data() + size_t(j) * size_t(count);
    if (!c.Field)
      continue;
    // A count kept as an amount is read through its value, as valueOf
    // reads it.
    const bool count4 = Kind == CountKind;
    if (!(count4 && IsCurrencyType(c.Field->DataType())) &&
        c.Field->ReadStoredWholes(recNo, count, wholes_.data(), nulls_.data())) {
      for (int i = 0; i < count; ++i)
        if (!nulls_[size_t(i)])
          out[i] = count4 ? Currency::fromInt64(wholes_[size_t(i)]) : Currency::fromRaw(wholes_[size_t(i)]);
      continue;
    }
    for (int i = 0; i < count; ++i) {
      TDataSet::TRecordScope row(ds, recNo + i);
      out[i] = valueOf(c);
    }
  }
}

void TASColCondList::AccumulateReadRow(int i) {
  Currency row;
  for (size_t j = 0; j < items_.size(); ++j) {
    TASCond& c = *items_[j];
    const Currency v = read_[j * size_t(readCount_) + size_t(i)];
    c.Total += v;
    if (c.ApplySum)
      row += v;
  }
  SumTotal += row;
}

void TASColCondList::WriteRowSum() {
  Currency row;
  for (const auto& c : items_)
    if (c->ApplySum)
      row += valueOf(*c);
  setValue(SumField, row);
}

void TASColCondList::WriteTotals(int sign) {
  for (const auto& c : items_)
    setValue(c->Field, c->Total * sign);
  setValue(SumField, SumTotal * sign);
}

// ---- TArtSplitParams ----

TArtSplitParams::TArtSplitParams(TDataDef* dataDef)
    : TReportParams(dataDef ? dataDef : (ArtSplitDD_DM ? ArtSplitDD_DM->dd_ArtSplit : nullptr), ArtSplitKind, 3, true,
                    nullptr),
      artParams_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  for (int k = 0; k < ArtSplitColKinds; ++k)
    lists_[size_t(k)] = std::make_unique<TASColCondList>(k);
  holder_ = Create<TComponent>(nullptr);
  filter_ = Create<TFilterDef>(holder_);
  filter_->Kind = ArtSplitFilterGroup;
  sort_ = Create<TSortDef>(holder_);
}

TArtSplitParams::~TArtSplitParams() { holder_->Free(); }

void TArtSplitParams::Assign(const TArtSplitParams& s) {
  artParams_->Assign(s.ArtParams());
  filter_->Assign(s.Filter());
  sort_->Assign(s.Sort());
  HideInactive = s.HideInactive;
  IncludeHistory = s.IncludeHistory;
}

bool TArtSplitParams::HistoryShown() const { return IncludeHistory || artParams_->OpeningSpecial; }

void TArtSplitParams::ClearColumns() {
  for (const auto& l : lists_)
    l->Clear();
}

void TArtSplitParams::UseColumnField(QString& fieldName, QString& sqlExpr, const QString& xmlData, bool& changed) {
  for (int k = 0; k < ArtSplitColKinds; ++k)
    if (fieldName == QLatin1String(Kinds[k].sumField)) {
      // The row sum is summed with the columns on the server (its
      // expression is set with the statement's).
      ColCondList(k).SumFromServer = true;
      return;
    }
  const int kind = ArtSplitKindOfField(fieldName);
  if (kind < 0)
    return;
  changed = true;
  if (xmlData.isEmpty()) {
    fieldName += QStringLiteral("Null");
    sqlExpr = kind == CountKind ? QStringLiteral("cast(Null as int)") : QStringLiteral("cast(Null as money)");
    return;
  }
  // A stored condition that cannot be read raises: it must not become a
  // column of every line.
  auto cond = std::make_unique<TASCond>(xmlData);
  TASColCondList& list = ColCondList(kind);
  int index = list.IndexOfSame(*cond);
  if (index < 0)
    index = list.Add(std::move(cond));
  fieldName += QString::number(index);
  // _MainSQ holds one row per voucher: the report groups nothing.
  sqlExpr = colSumName(kind, index);
}

QString TArtSplitParams::BuildMainSubQuery(bool history) { return buildLines(history, false); }

QString TArtSplitParams::buildLines(bool history, bool voucherOrder) {
  const TDataSetDef* listDef = TransListBaseDD_DM ? TransListBaseDD_DM->dsd_TransList : nullptr;
  if (!listDef)
    throw Exception(QStringLiteral("Sys Error: the voucher split needs the voucher-line definitions"));
  struct Temp {
    TDataSetDef* def = Create<TDataSetDef>(nullptr);
    ~Temp() { def->Free(); }
  } copy;
  copy.def->CopyFrom(listDef, false);
  copy.def->TableSQL = artParams_->GetTransesBySWSource();
  int joins = 0;
  for (const auto& l : lists_)
    l->UseJoins(joins);
  auto mark = [&copy](const QString& table) {
    if (TDSDJoinTable* j = copy.def->FindJoinTable(table))
      j->AlwaysJoint = true;
  };
  // The conditions read the voucher's own columns whatever else they ask.
  mark(QStringLiteral("_Arts"));
  if (joins & 1)
    mark(QStringLiteral("_Accs ac"));
  for (int n = 1; n <= 5; ++n)
    if (joins & (1 << n))
      mark(QStringLiteral("_Dets d%1").arg(n));
  QString where = filter_->AsWhereStr(copy.def, false);
  if (history) {
    // The lines before the range: the opening vouchers too when they are
    // processed apart.
    const bool any = artParams_->OpeningSpecial ? artParams_->AddOpeningRowsWhere(where)
                                                : artParams_->AddOpeningWhere(where);
    if (!any) {
      QStringList empty{QStringLiteral("tr_Deb = cast(null as money)"), QStringLiteral("tr_Cre = cast(null as money)"),
                        QStringLiteral("tr_EffArtKey = cast(null as int)")};
      for (int k = 0; k < ArtSplitColKinds; ++k)
        empty << colNumName(k) + QStringLiteral(" = cast(null as int)");
      return QStringLiteral("(select %1) _MainSQ").arg(empty.join(QStringLiteral(", ")));
    }
  } else if (artParams_->OpeningSpecial) {
    artParams_->AddArtWhereExclOpening(where);
  } else {
    artParams_->AddArtWhere(where);
  }
  QStringList select{QStringLiteral("tr_EffArtKey"), QStringLiteral("tr_Deb"), QStringLiteral("tr_Cre")};
  if (voucherOrder)
    select << QStringLiteral("art_Date") << QStringLiteral("art_Num") << QStringLiteral("art_Key");
  for (const auto& l : lists_)
    select << l->BuildColNumColumn();
  const QString from = copy.def->GetFromClause();
  return QStringLiteral("(select %1 %2%3) _MainSQ")
      .arg(select.join(QStringLiteral(", ")), from, where.isEmpty() ? QString() : QStringLiteral(" where ") + where);
}

QString TArtSplitParams::buildVoucherSubQuery() {
  // The lines of each voucher summed per column: the report joins every
  // voucher to a single row of its sums and reads it as it is. The lines
  // are grouped by their voucher's date and number as well as its key (the
  // same groups: a line has one voucher), so that a database reading the
  // vouchers through their date index meets each group's lines together
  // and sums them as they come, without sorting every line first. The rows
  // of sums come in the report's own order, with the voucher's date and
  // number: a database that grouped them otherwise sorts these narrow rows
  // rather than the report's wide ones (see ApplyToDataSetDef).
  QStringList select{QStringLiteral("art_Key as tr_EffArtKey"),
                     QStringLiteral("art_Date as ") + QLatin1String(VoucherDateColumn),
                     QStringLiteral("art_Num as ") + QLatin1String(VoucherNumColumn),
                     QStringLiteral("Count(tr_EffArtKey) as tr_LineCount")};
  for (const auto& l : lists_) {
    for (int i = 0; i < l->Count(); ++i)
      select << colSumExpr(l->Kind, i) + QStringLiteral(" as ") + colSumName(l->Kind, i);
  }
  // Hidden: the lines that meet no column, so that a voucher of none of
  // them has no row and its line count counts the lines shown.
  QString where;
  if (HideInactive)
    for (int k = 0; k < ArtSplitColKinds; ++k)
      AddOrCondition(where, colNumName(k) + QStringLiteral(" is not null"));
  const QString voucher = QStringLiteral("art_Date, art_Num, art_Key");
  return QStringLiteral("(select %1 from %2%3 group by %4 order by %4) _MainSQ")
      .arg(select.join(QStringLiteral(", ")), buildLines(false, true),
           where.isEmpty() ? QString() : QStringLiteral(" where ") + where, voucher);
}

QString TArtSplitParams::BuildHistorySQL() {
  QStringList cols;
  for (int k = 0; k < ArtSplitColKinds; ++k)
    cols << colNumName(k);
  const QString list = cols.join(QStringLiteral(", "));
  // Named sums: a backend that names a column by its function would give
  // two columns one name.
  return QStringLiteral("Sum(tr_Deb) as HistDeb, Sum(tr_Cre) as HistCre, Count(tr_EffArtKey) as HistCount, %1 from %2 "
                        "group by %1")
      .arg(list, BuildMainSubQuery(true));
}

void TArtSplitParams::ApplyToDataSetDef(TDataSetDef* def, bool mergeOrder) {
  if (TDSDJoinTable* j = def->FindJoinTable(QStringLiteral("_MainSQ"))) {
    j->TableSQL = buildVoucherSubQuery();
    // The voucher's date and number join as well as its key (they add no
    // condition: the row of sums is the voucher's own), so that the sums,
    // already in date and number order, may meet the vouchers read through
    // their date index and the wide rows of the report are not sorted at
    // the end.
    j->JoinExp = QStringLiteral("tr_EffArtKey = art_Key and %1 = art_Date and %2 = art_Num")
                     .arg(QLatin1String(VoucherDateColumn), QLatin1String(VoucherNumColumn));
    for (const auto& l : lists_)
      if (TDDField* f = l->SumFromServer ? def->FindField(QLatin1String(Kinds[l->Kind].sumField)) : nullptr)
        f->SQLExpr = l->RowSumExpr();
  }
  def->WhereClause.clear();
  QString order = sort_->AsOrderStr(def, false, true);
  for (const char* f : {"art_Date", "art_Num"})
    if (!order.contains(QLatin1String(f), Qt::CaseInsensitive))
      AddOrderByField(order, QLatin1String(f), false);
  def->OrderByClause = mergeOrder ? MergeOrderByLists(def->OrderByClause, order) : order;
  texts_.Capture(*artParams_, *filter_, *sort_, def);
}

void TArtSplitParams::GetVirtualValue(int contentId, QVariant& value) const { texts_.Value(contentId, value); }

// ---- the client passes ----

void TArtSplitCalcer::Run() {
  const int count = ds_->RecordCount();
  if (wait_)
    StartWaitCalc(wait_, SCalcFinalProcessing, count);
  for (int k = 0; k < ArtSplitColKinds; ++k)
    p_.ColCondList(k).BindFields(ds_);
  TField* order = ds_->FindField(QStringLiteral("art_DisplayOrder"));
  // The rows are only read when the statement gave every value shown.
  bool writes = order != nullptr;
  for (int k = 0; k < ArtSplitColKinds; ++k)
    writes = writes || (p_.ColCondList(k).SumField && !p_.ColCondList(k).SumFromServer);
  // The grand totals are read by the added rows alone: without them and
  // without a value to write, the pass has nothing to do.
  if (!writes && !p_.HistoryShown())
    return;
  // The window is repainted and its stop button heard a few times a
  // second: handling the events of every row of a large report would cost
  // more than its rows.
  QElapsedTimer shown;
  bool first = true;
  int row = 0;
  auto done = [&] {
    ++row;
    if (!wait_)
      return;
    if (wait_->Cancelled())
      Abort();
    // The progress is drawn when the window's events are handled: set on
    // every row it would repaint the bar tens of thousands of times.
    if (first || shown.elapsed() >= 50) {
      wait_->SetProgress(count, row);
      ProcessMessages();
      shown.start();
      first = false;
    }
  };
  if (writes) {
    for (ds_->First(); !ds_->Eof(); ds_->Next()) {
      ds_->Edit();
      if (order)
        order->SetAsInteger(row + 1);
      for (int k = 0; k < ArtSplitColKinds; ++k)
        p_.ColCondList(k).AccumulateRow();
      ds_->Post();
      done();
    }
    return;
  }
  // Only the grand totals are wanted: the rows are read where they stand,
  // a stretch of each column at a time, the cursor and its events left
  // alone.
  constexpr int Stretch = 512;
  for (int from = 1; from <= count; from += Stretch) {
    const int n = std::min(Stretch, count - from + 1);
    for (int k = 0; k < ArtSplitColKinds; ++k)
      p_.ColCondList(k).ReadRows(ds_, from, n);
    for (int i = 0; i < n; ++i) {
      for (int k = 0; k < ArtSplitColKinds; ++k)
        p_.ColCondList(k).AccumulateReadRow(i);
      done();
    }
  }
}

void TArtSplitHistoryAdder::appendRow(int lineKind, const char* desc, const char* otherDesc,
                                      const std::function<void()>& fill) {
  ds_->Last();
  ds_->Append();
  try {
    fill();
    ds_->ForceFieldInt(QStringLiteral("art_LineKind"), lineKind, true);
    ds_->ForceFieldInt(QStringLiteral("art_Key"), 0, false);
    if (desc) {
      ds_->ForceFieldStr(QStringLiteral("art_Desc"), QString::fromUtf8(desc), false);
      ds_->ForceFieldStr(QStringLiteral("art_OtherDesc"), QString::fromLatin1(otherDesc), false);
    }
    ds_->Post();
  } catch (...) {
    ds_->Cancel();
    throw;
  }
}

void TArtSplitHistoryAdder::Run() {
  if (wait_) {
    wait_->lbl_Mes1->SetCaption(QString::fromUtf8(SArtSplitHistoryWait));
    wait_->lbl_Progress1->SetEnabled(false);
    wait_->btn_Stop->SetEnabled(false);
    ProcessMessages();
  }
  auto each = [this](const std::function<void(TASColCondList&)>& f) {
    for (int k = 0; k < ArtSplitColKinds; ++k)
      f(p_.ColCondList(k));
  };
  // The balancing row takes the range back out of the column sums, so that
  // over all rows a column sums to its history plus its range total.
  appendRow(aslBalancing, nullptr, nullptr, [&] { each([](TASColCondList& l) { l.WriteTotals(-1); }); });
  appendRow(aslRangeTotal, SArtSplitInRange, SArtSplitInRangeEn,
            [&] { each([](TASColCondList& l) { l.WriteTotals(1); }); });
  TClientDataSet history;
  ReadServerRows(ds_, p_.BuildHistorySQL(), {}, history);
  appendRow(aslHistory, SArtSplitBeforeRange, SArtSplitBeforeRangeEn, [&] {
    std::array<std::vector<Currency>, ArtSplitColKinds> sums;
    for (int k = 0; k < ArtSplitColKinds; ++k)
      sums[size_t(k)].assign(size_t(p_.ColCondList(k).Count()), Currency());
    for (history.First(); !history.Eof(); history.Next()) {
      const Currency deb = ServerSumAmount(history.Fields()[0]), cre = ServerSumAmount(history.Fields()[1]);
      const Currency count = Currency::fromInt64(history.Fields()[2]->IsNull() ? 0 : history.Fields()[2]->AsLargeInt());
      if (deb == Currency() && cre == Currency() && count == Currency())
        continue;
      const Currency values[ArtSplitColKinds] = {deb, cre, deb - cre, cre - deb, count};
      for (int k = 0; k < ArtSplitColKinds; ++k) {
        const TField* col = history.Fields()[3 + k];
        if (col->IsNull())
          continue;
        const int index = col->AsInteger();
        if (index >= 0 && index < int(sums[size_t(k)].size()))
          sums[size_t(k)][size_t(index)] += values[k];
      }
    }
    each([&sums](TASColCondList& l) {
      for (int i = 0; i < l.Count(); ++i)
        if (TField* f = l.Items(i)->Field)
          l.Kind == CountKind ? f->SetAsLargeInt(sums[size_t(l.Kind)][size_t(i)].raw() / Currency::Scale)
                              : f->SetAsCurrency(sums[size_t(l.Kind)][size_t(i)]);
      l.WriteRowSum();
    });
  });
  ds_->First();
}

void CalcArtSplit(TArtSplitParams& params, TOrvaCDS* ds, TWaitForm* wait) {
  if (!ds || !ds->Active())
    return;
  // The dataset and its fields writable for the passes, read-only again
  // afterwards.
  struct Restore {
    TOrvaCDS* ds;
    bool readOnly, logging, autoCalc;
    std::vector<TField*> fields;
    ~Restore() {
      if (ds->Active() && ds->State() != TDataSetState::dsBrowse)
        ds->Cancel();
      ds->AutoCalcFields = autoCalc;
      ds->SetLogChanges(logging);
      ds->ReadOnly = readOnly;
      for (TField* f : fields)
        f->ReadOnly = true;
      ds->EnableControls();
    }
  } restore{ds, ds->ReadOnly, ds->LogChanges(), ds->AutoCalcFields, {}};
  for (int i = 0; i < ds->Fields().Count(); ++i)
    if (TField* f = ds->Fields()[i]; f->ReadOnly) {
      f->ReadOnly = false;
      restore.fields.push_back(f);
    }
  ds->ReadOnly = false;
  ds->DisableControls();
  ds->SetLogChanges(false);
  // Calculated fields are worked out again when a row is read after its
  // post: not on every value the passes write.
  ds->AutoCalcFields = false;
  TArtSplitCalcer(params, ds, wait).Run();
  if (params.HistoryShown())
    TArtSplitHistoryAdder(params, ds, wait).Run();
  else
    ds->First();
}
