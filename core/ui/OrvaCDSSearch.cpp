/*
 * Finds records by one search record, in the loaded page and through a server request, and runs
 * the extras that screens attach to a dataset. Whoever fills the search record must set its typed
 * values and its texts alike: comparing a loaded integer reads IntValue, while the server
 * condition takes ValueText. The extras (sums over selected rows, consumers, calculation and
 * decide events) share one TOrvaMSAggState behind msAggs_, which is made on first need, so code
 * that only reads it must allow for null. A change notice marks the cached sums as stale, and
 * decide events are skipped while they are locked.
 */
#include "core/ui/OrvaCDSSearch.h"

#include "core/ui/OrvaCDS.h"
#include "core/DataDef.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Registry.h"
#include "platform/xml/DOMDocument.h"

#include <algorithm>
#include <cmath>

namespace {

// The position is the operator number, shared with the captions below and with the cases of
// compareBy and compareNear, so a new or moved entry has to change in all of them.
const char* const kOperatorTexts[] = {"=", "<", ">", "<=", ">=", "<>", "Like"};
const char* const kOperatorCaptions[] = {"مساوي", "كوچكتر از", "بزرگتر از", "كوچكتر يا مساوي",
                                         "بزرگتر يا مساوي", "مخالف", "شامل"};

enum class TCompareClass { None, Text, Integer, Boolean, Float, BCD, Date, LargeInt, FMTBcd };

TCompareClass compareClass(TFieldType t) {
  switch (t) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo:
    case TFieldType::ftWideString:
    case TFieldType::ftWideMemo: return TCompareClass::Text;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftAutoInc: return TCompareClass::Integer;
    case TFieldType::ftBoolean: return TCompareClass::Boolean;
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency: return TCompareClass::Float;
    case TFieldType::ftBCD: return TCompareClass::BCD;
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: return TCompareClass::Date;
    case TFieldType::ftLargeint: return TCompareClass::LargeInt;
    case TFieldType::ftFMTBcd: return TCompareClass::FMTBcd;
    default: return TCompareClass::None;
  }
}

// Operators 0 to 5 on ordered values; anything else does not match.
template <typename T>
bool compareBy(int op, const T& field, const T& value) {
  switch (op) {
    case 0: return field == value;
    case 1: return field < value;
    case 2: return field > value;
    case 3: return field <= value;
    case 4: return field >= value;
    case 5: return field != value;
    default: return false;
  }
}

// Floating comparison with the search's tolerance.
bool compareNear(int op, double f, double v) {
  // Values closer than this count as equal. For 1.5 against 1.50000005 the gap is 0.00000005, so
  // =, <= and >= hold while < and > do not. On dates, counted in days, it comes to about 9
  // milliseconds.
  constexpr double eps = 0.0000001;
  switch (op) {
    case 0: return std::fabs(v - f) < eps;
    case 1: return v - f > eps;
    case 2: return f - v > eps;
    case 3: return v - f > -eps;
    case 4: return f - v > -eps;
    case 5: return std::fabs(v - f) > eps;
    default: return false;
  }
}

QString asciiUpper(const QString& s) {
  QString out = s;
  // Only a to z are folded, whatever the locale; Persian and accented letters stay as they are and
  // must match exactly.
  for (QChar& c : out)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
      c = QChar(c.unicode() - 32);
  return out;
}

// On these types operator 6 asks the server for a bit mask; on the others it stays Like.
bool isNumericType(TFieldType t) {
  switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftAutoInc:
    case TFieldType::ftLargeint:
    case TFieldType::ftFMTBcd: return true;
    default: return false;
  }
}

}  // namespace

QString OrvaSearchOperatorText(int op) {
  return op >= 0 && op <= 6 ? QString::fromLatin1(kOperatorTexts[op]) : QString();
}

QString OrvaSearchOperatorCaption(int op) {
  return op >= 0 && op <= 6 ? QString::fromUtf8(kOperatorCaptions[op]) : QString();
}

bool OrvaSearchMatches(const TField& field, const TOrvaCDSLocateInf& L) {
  const TCompareClass cls = compareClass(field.DataType());
  if (cls == TCompareClass::None)
    return false;
  // A null matches no operator, not even <>, except in text fields, which go on and are compared
  // by their AsString.
  if (cls != TCompareClass::Text && field.IsNull())
    return false;
  switch (cls) {
    case TCompareClass::Text: {
      const QString text = asciiUpper(field.AsString());
      const QString value = asciiUpper(L.ValueText);
      switch (L.MatchKind) {
        // The check for an empty value is needed because Qt finds an empty string in every text,
        // so each record would match.
        case 0: return !value.isEmpty() && text.contains(value);
        case 2: return !value.isEmpty() && text.startsWith(value);
        // The sign of the text comparison is set against 0, which lets the ordinary operators
        // work: "ABC" against "ABD" is negative, so < holds.
        case 1: return compareBy(L.Operator, text.compare(value), 0);
        default: return false;
      }
    }
    case TCompareClass::Integer:
    case TCompareClass::LargeInt: {
      const int64_t v = field.AsLargeInt();
      // Every bit of the value must be set in the field: with value 5, a field of 7 matches (7 & 5
      // = 5) and 6 does not (6 & 5 = 4). Integer fields use Int64Value here too, not IntValue.
      if (L.Operator == 6)
        return (v & L.Int64Value) == L.Int64Value;
      return compareBy<int64_t>(L.Operator, v, cls == TCompareClass::Integer ? L.IntValue : L.Int64Value);
    }
    case TCompareClass::Boolean: return compareBy(L.Operator, field.AsBoolean(), L.BoolValue);
    case TCompareClass::Float:
      // A duration is compared with a tolerance against DoubleValue; other floating fields are
      // compared exactly against ExtValue.
      if (L.DateKind == 3)
        return compareNear(L.Operator, field.AsFloat(), L.DoubleValue);
      return compareBy<long double>(L.Operator, field.AsFloat(), L.ExtValue);
    case TCompareClass::BCD: return compareBy(L.Operator, field.AsCurrency().raw(), L.CurrValue.raw());
    case TCompareClass::Date: {
      // A date-time counts days, with the time as the fraction: 45000.75 becomes 45000 as a date
      // and 0.75, or 18:00, as a time. DateValue is not cut here, so it must already hold only the
      // part DateKind names.
      double f = field.AsDateTime();
      if (L.DateKind == 0)
        f = std::trunc(f);
      else if (L.DateKind == 1)
        f = f - std::trunc(f);
      return compareNear(L.Operator, f, L.DateValue);
    }
    case TCompareClass::FMTBcd: {
      const QVariant v = field.AsVariant();
      const QPartialOrdering o = QVariant::compare(v, L.BcdValue);
      const int c = o == QPartialOrdering::Less ? -1 : o == QPartialOrdering::Greater ? 1 : 0;
      // Unordered values have c at 0 as well, so they must leave before compareBy, which would
      // take them as equal.
      if (o == QPartialOrdering::Unordered)
        return false;
      return compareBy(L.Operator, c, 0);
    }
    default: return false;
  }
}

QString OrvaServerSearchCondition(const TField& field, const TOrvaCDSLocateInf& L) {
  const TFieldType t = field.DataType();
  QString v;
  switch (t) {
    case TFieldType::ftBoolean: v = L.BoolValue ? QStringLiteral("1") : QStringLiteral("0"); break;
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: {
      // In these formats nn stands for minutes and mm for the month.
      const char* fmt = L.DateKind == 0 ? "yyyy/mm/dd" : L.DateKind == 1 ? "hh:nn" : "yyyy/mm/dd hh:nn";
      v = QLatin1Char('#') + FormatDateTime(QString::fromLatin1(fmt), L.DateValue) + QLatin1Char('#');
      break;
    }
    case TFieldType::ftString:
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString: {
      // A quote inside the text is doubled so that it does not end the literal: O'Neil becomes
      // 'O''Neil'.
      const QString text = QString(L.ValueText).replace(QLatin1String("'"), QLatin1String("''"));
      // The pattern only works with the operator text Like, so MatchKind 0 and 2 rely on Operator
      // being 6; it is not set here.
      v = L.MatchKind == 0   ? QStringLiteral("'*%1*'").arg(text)
          : L.MatchKind == 2 ? QStringLiteral("'%1*'").arg(text)
                             : QStringLiteral("'%1'").arg(text);
      break;
    }
    case TFieldType::ftBCD: v = L.CurrValue.toString(); break;
    case TFieldType::ftFloat:
      if (L.DateKind == 3) {
        // Six decimals, halves away from zero.
        const double r = std::round(L.DoubleValue * 1e6) / 1e6;
        v = QString::number(r, 'f', 6);
        // Drops trailing zeros and then a bare point: 1.500000 becomes 1.5 and 10.000000 becomes
        // 10. Looking for the point first keeps the zero of 10 from going too.
        while (v.contains(QLatin1Char('.')) && (v.endsWith(QLatin1Char('0')) || v.endsWith(QLatin1Char('.'))))
          v.chop(1);
        break;
      }
      v = L.ValueText;
      break;
    default: v = L.ValueText; break;
  }
  // The mask form replaces the operator: a field Flags with value 5 gives Mask_Flags&5, where
  // other operators give a condition such as Flags >= 5.
  if (isNumericType(t) && L.Operator == 6)
    return QStringLiteral("Mask_%1&%2").arg(field.FieldName, v);
  return QStringLiteral("%1 %2 %3").arg(field.FieldName, OrvaSearchOperatorText(L.Operator), v);
}

// ---- duration field ------------------------------------------------------------------

TDurationField::TDurationField() {
  ValidChars = QStringLiteral("-0123456789");
  // Either separator may be typed; the check keeps it from being added twice when both settings
  // use the same one.
  for (QChar sep : {SolarFormatSettings().TimeSeparator, FormatSettings().TimeSeparator})
    if (!ValidChars.contains(sep))
      ValidChars += sep;
}

// ---- the dataset's search ------------------------------------------------------------

bool TOrvaCDS::SearchAndTell(bool Again, TOrvaCDSLocateInf& L) {
  if (Again && !L.Active)
    return false;
  if (Search(Again, L))
    return true;
  const QString name = L.DisplayFieldIndex >= 0 && L.DisplayFieldIndex < Fields().Count()
                           ? Fields()[L.DisplayFieldIndex]->DisplayName()
                           : QString();
  const QString desc = QStringLiteral("\"%1\" %2 \"%3\"").arg(name, OrvaSearchOperatorCaption(L.Operator), L.DisplayText);
  ShowInformation(FormatV(QString::fromUtf8(Again ? SSearchNothingMore : SSearchNothingFound), desc));
  return false;
}

bool TOrvaCDS::Search(bool Again, TOrvaCDSLocateInf& L) {
  if (Again && !L.Active)
    return false;
  bool local = true, server = true;
  // Without paging, or with a single page, the loaded records are all there are and asking the
  // server would find nothing more.
  if (PacketRecords <= 0 || GetPageCount() <= 1)
    server = false;
  else if (L.Scope == 0 && !Again && Page != 1)
    local = false;  // the search starts at the very first record, not loaded
  if (local && SearchLoaded(Again, L))
    return true;
  if (!server || L.FieldIndex < 0 || L.FieldIndex >= Fields().Count())
    return false;
  // An open edit has to be finished before the server's answer may move the dataset to another
  // record.
  CheckBrowseMode();
  CheckUpdatePendings();
  const QString cond = OrvaServerSearchCondition(*Fields()[L.FieldIndex], L);
  // A repeat over all rows becomes a search onward from the current record with skip 1; with scope
  // 0 the server would start at the top and find the first match again.
  const int scope = Again && L.Scope == 0 ? 1 : L.Scope;
  return SearchOnServer(EscapeXMLText(cond), scope, Again ? 1 : 0);
}

// Cond goes into an XML attribute as it is, so the caller must have escaped it, as Search does;
// the <, > and quotes of a condition would break the request.
bool TOrvaCDS::SearchOnServer(const QString& Cond, int Scope, int Skip) {
  QString xml = QStringLiteral("<_RQST cond=\"%1\" scope=\"%2\" skip=\"%3\"").arg(Cond).arg(Scope).arg(Skip);
  // The current position matters only to a search that starts from it; scope 0 starts at the first
  // record.
  if (Scope != 0)
    xml += QStringLiteral(" curpos=\"%1\"").arg(GetAbsRecNo());
  xml += QStringLiteral("/>");
  TDOMDocument doc;
  if (!doc.loadXML(xml))
    throw EXMLError(xeRequestParse, FormatV(QString::fromLatin1(SRequestXMLParseError), doc.parseError().reason));
  return LocateByRequest(doc);
}

bool TOrvaCDS::SearchLoaded(bool Again, TOrvaCDSLocateInf& L) {
  if (L.FieldIndex < 0 || L.FieldIndex >= Fields().Count())
    return false;
  TField* field = Fields()[L.FieldIndex];
  if (compareClass(field->DataType()) == TCompareClass::None)
    return false;
  const int saved = RecNo();
  const bool backward = L.Scope == 2;
  DisableControls();
  bool found = false;
  try {
    // A repeat first steps off the current record, which is usually the last match and would be
    // found again.
    if (Again) {
      if (backward)
        Prior();
      else
        Next();
    } else if (L.Scope == 0) {
      First();
    }
    // Prior at the first record and Next at the last set the ends.
    while (!IsEmpty() && !(backward ? Bof() && Again : Eof())) {
      if (OrvaSearchMatches(*field, L)) {
        found = true;
        break;
      }
      if (backward && RecNo() <= 1)
        break;
      if (backward)
        Prior();
      else
        Next();
    }
  } catch (...) {
    EnableControls();
    throw;
  }
  // A failed search puts the cursor back where it was; a hit leaves it on the match. Without a
  // current record there is nothing to go back to.
  if (!found && saved > 0)
    SetRecNo(saved);
  EnableControls();
  // The scrolls above skipped the decide events because the controls were off, so they run once
  // now for the final record.
  DecideByValues(true);
  return found;
}

// ---- multi-select aggregates -----------------------------------------------------------

TZfdMSAgg* TOrvaCDS::AddMSAgg(const QString& FieldName, bool IsCount) {
  if (!msAggs_)
    msAggs_ = std::make_shared<TOrvaMSAggState>();
  auto agg = std::make_unique<TZfdMSAgg>();
  agg->FieldName = FieldName;
  agg->IsCount = IsCount;
  msAggs_->Aggs.push_back(std::move(agg));
  // The list holds pointers, so the returned aggregate stays at its address when more are added.
  return msAggs_->Aggs.back().get();
}

void TOrvaCDS::SetMSGrid(IOrvaMultiSelect* Grid) {
  if (!msAggs_)
    msAggs_ = std::make_shared<TOrvaMSAggState>();
  msAggs_->Grid = Grid;
  msAggs_->Computed = false;
}

int TOrvaCDS::MarkedCount() const { return msAggs_ && msAggs_->Grid ? msAggs_->Grid->SelectedCount() : 0; }

void TOrvaCDS::CalcMSAggs(int& SelectedCount) {
  SelectedCount = 0;
  if (!msAggs_ || !msAggs_->Grid)
    return;
  TOrvaMSAggState& st = *msAggs_;
  SelectedCount = st.Grid->SelectedCount();
  // The selection itself decides: other rows of the same number change the sums.
  std::vector<TBookmark> selection;
  // A negative count would turn into a huge size_t, hence the floor of 0.
  selection.reserve(size_t(std::max(0, SelectedCount)));
  for (int i = 0; i < SelectedCount; ++i)
    selection.push_back(st.Grid->SelectedBookmark(i));
  // The same bookmarks in the same order keep the stored values. NotifyConsumers and SetMSGrid
  // clear Computed, which forces a new walk.
  if (st.Computed && selection == st.Selection)
    return;
  st.Selection = selection;
  st.Computed = true;
  for (auto& agg : st.Aggs)
    agg->Value = 0;
  if (SelectedCount <= 0 || st.Aggs.empty())
    return;

  auto walk = [&](TClientDataSet& ds) {
    // Fields are bound to the dataset being walked, since only those follow its cursor. A name it
    // does not have gives null and adds nothing.
    for (auto& agg : st.Aggs)
      agg->Field = ds.FindField(agg->FieldName);
    for (const TBookmark& b : selection) {
      try {
        ds.GotoBookmark(b);
        for (auto& agg : st.Aggs) {
          if (!agg->Field || agg->Field->IsNull())
            continue;
          // A count takes in only rows where the field is not null. Currency is summed as Currency
          // because adding decimal amounts as doubles would gather rounding errors.
          if (agg->IsCount)
            agg->Value = agg->Value.toLongLong() + 1;
          else if (IsCurrencyType(agg->Field->DataType()))
            agg->Value = QVariant::fromValue(VarToCurr(agg->Value) + agg->Field->AsCurrency());
          else
            agg->Value = agg->Value.toDouble() + agg->Field->AsFloat();
        }
      } catch (const Exception&) {
        // A row that cannot be read is left out of the sums.
      }
    }
  };

  DisableControls();
  // The destructor turns the controls on again on every way out, exceptions included.
  struct Enable {
    TOrvaCDS* ds;
    ~Enable() { ds->EnableControls(); }
  } enable{this};
  // A clone leaves this cursor alone. A nested dataset with an index name is walked itself
  // instead, so its record number is saved and put back, also after an exception.
  if (!DataSetField() || IndexName().isEmpty()) {
    TOrvaCDS clone;
    clone.CloneCursor(this, false, false);
    walk(clone);
    // The clone and its fields end with this block, so the pointers must go back to this dataset's
    // fields.
    for (auto& agg : st.Aggs)
      agg->Field = FindField(agg->FieldName);
  } else {
    const int saved = RecNo();
    try {
      walk(*this);
    } catch (...) {
      SetRecNo(saved);
      throw;
    }
    SetRecNo(saved);
  }
}

QVariant TOrvaCDS::GetAggregateValue(const TAggregateField* Field) const {
  // The value is the one left by the last CalcMSAggs; nothing is computed here.
  if (auto* f = dynamic_cast<const TOrvaAggField*>(Field); f && f->MSAgg)
    return f->MSAgg->Value;
  return TClientDataSet::GetAggregateValue(Field);
}

// ---- consumers ---------------------------------------------------------------------------

void TOrvaCDSConsumer::Notify(TOrvaCDS* Sender, int Changes) {
  // A count still on its way: the panels stay empty and the page is shown
  // without waiting for it; this consumer hears again once it is known.
  const bool counted = Sender->CountKnown();
  // The count is asked for only if a panel or callback would use it.
  if (!counted && (Changes & (ccRecCount | ccPage)) &&
      (RecCountPanel || PageNoPanel || OnRecCountChange || OnPageChange))
    Sender->ScheduleCount();
  if (Changes & ccRecCount) {
    if (OnRecCountChange)
      OnRecCountChange(Sender);
    if (RecCountPanel)
      RecCountPanel->SetText(counted ? FormatV(QString::fromUtf8(SConsumerRecCount), Sender->GetTotalRecCount())
                                     : QString());
  }
  if (Changes & ccPage) {
    if (OnPageChange)
      OnPageChange(Sender);
    if (PageNoPanel)
      PageNoPanel->SetText(counted ? FormatV(QString::fromUtf8(SConsumerPage), Sender->Page, Sender->GetPageCount())
                                   : QString());
  }
  if (Changes & ccAutoApply) {
    if (OnAutoApplyChange)
      OnAutoApplyChange(Sender);
    if (MenuItem)
      SetPropValue(MenuItem, QStringLiteral("Checked"), Sender->AutoApply);
    // The apply and cancel-changes buttons: nothing waits while changes go at once.
    for (TPersistent* button : {ToolButton1, ToolButton2})
      if (button)
        SetPropValue(button, QStringLiteral("Enabled"), !Sender->AutoApply);
  }
}

void TOrvaCDS::AddConsumer(TOrvaCDSConsumer* Consumer) {
  if (!Consumer)
    return;
  if (!msAggs_)
    msAggs_ = std::make_shared<TOrvaMSAggState>();
  auto& list = msAggs_->Consumers;
  // Adding a consumer twice lists it once, but an open dataset still brings it up to date right
  // away.
  if (std::find(list.begin(), list.end(), Consumer) == list.end())
    list.push_back(Consumer);
  if (Active())
    Consumer->Notify(this, ccAll);
}

void TOrvaCDS::RemoveConsumer(TOrvaCDSConsumer* Consumer) {
  if (!msAggs_)
    return;
  // The list holds plain pointers, so a consumer must be taken off it before it is destroyed.
  auto& list = msAggs_->Consumers;
  list.erase(std::remove(list.begin(), list.end(), Consumer), list.end());
}

void TOrvaCDS::NotifyConsumers(int Changes) {
  if (!msAggs_)
    return;
  // Held changes are merged into one set of bits: ccRecCount and then ccAutoApply (1 and 4) arrive
  // as a single notice with 5.
  if (notifyHold_ > 0) {
    heldChanges_ |= Changes;
    return;
  }
  // A post, a delete or a new open may change the selected rows' values.
  msAggs_->Computed = false;
  // A copy: a consumer may leave while it is told.
  const std::vector<TOrvaCDSConsumer*> list = msAggs_->Consumers;
  for (TOrvaCDSConsumer* c : list)
    c->Notify(this, Changes);
}

void TOrvaCDS::EndNotifyHold() {
  // Holds nest, and only the end of the outermost one sends; an extra call does nothing.
  if (notifyHold_ == 0 || --notifyHold_ > 0)
    return;
  const int held = heldChanges_;
  // Cleared before the notice goes out, so that a consumer which opens and ends a hold of its own
  // does not send the same bits again.
  heldChanges_ = 0;
  if (held)
    NotifyConsumers(held);
}

void TOrvaCDS::SetAutoApply(bool On) {
  if (AutoApply == On)
    return;
  AutoApply = On;
  NotifyConsumers(ccAutoApply);
}

// ---- event lists ----------------------------------------------------------------------------

namespace {
TOrvaMSAggState& addOns(std::shared_ptr<TOrvaMSAggState>& p) {
  if (!p)
    p = std::make_shared<TOrvaMSAggState>();
  return *p;
}
}  // namespace

TExternalEventList* TOrvaCDS::GetCalcEventList() {
  auto& st = addOns(msAggs_);
  if (!st.CalcList)
    st.CalcList = std::make_unique<TExternalEventList>(this);
  return st.CalcList.get();
}

TExternalEventList* TOrvaCDS::GetDecideEventList() {
  auto& st = addOns(msAggs_);
  if (!st.DecideList)
    st.DecideList = std::make_unique<TExternalEventList>(this);
  return st.DecideList.get();
}

void TOrvaCDS::DisableDecideEvents() { ++addOns(msAggs_).DecideLocks; }

void TOrvaCDS::EnableDecideEvents() {
  auto& st = addOns(msAggs_);
  // Locks nest. Releasing the last one runs the events at once, to make up for those skipped
  // meanwhile.
  --st.DecideLocks;
  if (st.DecideLocks < 1)
    DecideByValues(true);
}

bool TOrvaCDS::DecideEventsEnabled() const { return !msAggs_ || msAggs_->DecideLocks < 1; }

void TOrvaCDS::DecideByValues(bool Force) {
  if (!DecideEventsEnabled() || UsedInPrint || !msAggs_ || !msAggs_->DecideList)
    return;
  if (!Force && ControlsDisabled())
    return;  // a loop that walks the records with the controls off
  for (auto [field, def] : msAggs_->DecideList->Items)
    if (field && def && def->OnDecideByValue)
      if (auto* ds = dynamic_cast<TOrvaCDS*>(field->DataSet()))
        def->OnDecideByValue(def, ds, field, false);
}

void TOrvaCDS::DoAfterScroll() {
  TClientDataSet::DoAfterScroll();
  DecideByValues(false);
}

void TOrvaCDS::CalculateFields() {
  // The calculation swaps the state: what it was is kept for the row numbers.
  const bool inserting = State() == TDataSetState::dsInsert;
  if (msAggs_)
    msAggs_->CalcInserting = inserting;
  // Clears the flag even if a calculation throws; otherwise later records would be left without
  // row numbers.
  struct Reset {
    TOrvaMSAggState* st;
    ~Reset() {
      if (st)
        st->CalcInserting = false;
    }
  } reset{msAggs_.get()};
  TClientDataSet::CalculateFields();
}

void TOrvaCDS::DoOnCalcFields() {
  if (msAggs_ && msAggs_->CalcList)
    for (auto [field, def] : msAggs_->CalcList->Items) {
      if (!field || !def)
        continue;
      // Row numbers run on across pages; the record a grid paints is the
      // record scope's, not the cursor's.
      if (def->Kind() == dfkOrder && !msAggs_->CalcInserting) {
        // recordScopePos_ counts from 0 and is negative when unset, while RecNo counts from 1. On
        // page 3 with 50 records a page, the fourth record gets 4 + 2 * 50 = 104.
        const int rec = recordScopePos_ >= 0 ? recordScopePos_ + 1 : RecNo();
        field->SetAsInteger(PacketRecords > 0 ? rec + (std::max(Page, 1) - 1) * PacketRecords : rec);
      }
      // Comes after the row number, so a definition's own calculation can use or replace it.
      if (def->OnCalc)
        def->OnCalc(field, def);
    }
  TClientDataSet::DoOnCalcFields();
}
