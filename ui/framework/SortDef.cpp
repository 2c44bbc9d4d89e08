/*
 * Turns a stored sort order into ORDER BY text, a caption, index field lists and marks on the
 * fields it needs. Each of these outputs loops over GetFieldList(def), which first reconciles the
 * stored positions with the stored names, so the loops use the numbers as valid positions without
 * testing them again. The two free functions at the end work on plain ORDER BY text, know nothing
 * of definitions and compare items without their direction.
 */
#include "ui/framework/SortDef.h"

#include "core/DataSetDef.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/FilterSortDef_p.h"

namespace {

const char* const SDescendingMark = " (نزولي)";

// One integer carries position and direction: 3 is position 3 ascending, 10003 is position 3
// descending. Positions must therefore stay below 10000.
bool isDescending(int number) { return number >= SortDescending; }
int positionOf(int number) { return isDescending(number) ? number - SortDescending : number; }

QStringList splitList(const QString& text) {
  QStringList parts = text.split(QLatin1Char(','));
  // "1,2," has two numbers.
  if (!parts.isEmpty() && parts.last().trimmed().isEmpty())
    parts.removeLast();
  return parts;
}

// An ORDER BY item without its direction, for comparing whole items.
QString itemKey(QString item, bool* descending = nullptr) {
  item = item.trimmed();
  // The five characters include the space, so a field named XDESC is not taken for a descending X.
  // "Name DESC" gives the key "name" and descending true.
  const bool desc = item.size() >= 5 && item.right(5).compare(QLatin1String(" DESC"), Qt::CaseInsensitive) == 0;
  if (desc)
    item = item.left(item.size() - 5).trimmed();
  if (descending)
    *descending = desc;
  return item.toLower();
}

}  // namespace

VIVUR_DEFINE_CLASS(TSortDef, TComponent, CreatableFactory<TSortDef>(), [](TClassBuilder<TSortDef>& b) {
  // IndexList first: reading it forgets the names, which follow it.
  b.Prop("IndexList", TPropKind::String, &TSortDef::IndexList, &TSortDef::SetIndexList);
  b.Prop("FieldNames", TPropKind::String, &TSortDef::FieldNames, &TSortDef::SetFieldNames);
  b.Field("Desc", TPropKind::WideString, &TSortDef::Desc);
})

void TSortDef::SetIndexList(const QString& v) {
  indexList_ = v;
  // Names pair with numbers by index. Old names left beside new numbers would make
  // GetFieldList(def) pull the new positions back to the old fields.
  fieldNames_.clear();
}

void TSortDef::SetSortList(const QString& indexList, TDataSetDef* def) {
  SetIndexList(indexList);
  QStringList names;
  for (int n : GetFieldList()) {
    const int p = positionOf(n);
    // A number without a field still adds an empty name, which keeps the later names beside their
    // own numbers.
    names << (def && p >= 0 && p < def->Fields()->Count() ? def->Fields()->GetItem(p)->FieldName : QString());
  }
  fieldNames_ = names.join(QLatin1Char(','));
}

void TSortDef::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TSortDef*>(source)) {
    indexList_ = s->indexList_;
    fieldNames_ = s->fieldNames_;
    return;
  }
  TComponent::Assign(source);
}

TSortFieldList TSortDef::GetFieldList() const {
  TSortFieldList list;
  for (const QString& part : splitList(indexList_))
    list.push_back(StrToInt(part.trimmed()));
  return list;
}

TSortFieldList TSortDef::GetFieldList(TDataSetDef* def) const {
  const TSortFieldList stored = GetFieldList();
  const QStringList names = fieldNames_.isEmpty() ? QStringList() : fieldNames_.split(QLatin1Char(','));
  const int count = def ? def->Fields()->Count() : 0;
  TSortFieldList list;
  for (size_t i = 0; i < stored.size(); ++i) {
    int p = positionOf(stored[i]);
    const QString name = i < size_t(names.size()) ? names[int(i)].trimmed() : QString();
    // Stored 10002 with the name Price, where position 2 now holds another field and Price stands
    // at 5, gives p = 5 and the result 10005. Without a stored name the position is taken as it
    // is. A null def has count 0, so the test ends before def is used and the number is dropped
    // below.
    if (!name.isEmpty() && (p < 0 || p >= count || def->Fields()->GetItem(p)->FieldName.compare(name, Qt::CaseInsensitive) != 0))
      p = def ? def->IndexOfField(name) : -1;
    if (p < 0 || p >= count)
      continue;
    list.push_back(p + (isDescending(stored[i]) ? SortDescending : 0));
  }
  return list;
}

QString TSortDef::AsOrderStr(TDataSetDef* def, bool AStatic, bool AMarkUsed) const {
  NoticeDesignTimeDef(def, AStatic);
  QString result;
  for (int n : GetFieldList(def)) {
    TDDField* f = def->Fields()->GetItem(positionOf(n));
    if (!result.isEmpty())
      result += QLatin1Char(',');
    // Only a runtime copy is marked and asked for joins, and only when the text is not static;
    // otherwise just the text is built.
    if (!AStatic && def->IsRuntimeCopy) {
      if (AMarkUsed)
        f->AlwaysUsed = true;
      RequestFieldJoin(def, f);
    }
    // The parentheses make a following DESC apply to the whole expression.
    result += f->SQLExpr.isEmpty() ? f->FieldName : QStringLiteral("(%1)").arg(f->SQLExpr);
    if (isDescending(n))
      result += QStringLiteral(" DESC");
  }
  return result;
}

QString TSortDef::AsCaptionStr(TDataSetDef* def) const {
  QStringList items;
  for (int n : GetFieldList(def)) {
    QString s = def->Fields()->GetItem(positionOf(n))->Desc;
    if (isDescending(n))
      s += QString::fromUtf8(SDescendingMark);
    items << s;
  }
  return items.join(QStringLiteral(" + "));
}

// Both lists keep the sort order, and descFields is a subset of fieldNames: numbers 3,10001 over
// fields C and B give "C;B" and "B".
void TSortDef::AsIndexFieldNames(TDataSetDef* def, QString& fieldNames, QString& descFields) const {
  QStringList all, desc;
  for (int n : GetFieldList(def)) {
    const QString name = def->Fields()->GetItem(positionOf(n))->FieldName;
    all << name;
    if (isDescending(n))
      desc << name;
  }
  fieldNames = all.join(QLatin1Char(';'));
  descFields = desc.join(QLatin1Char(';'));
}

void TSortDef::RequireFields(TDataSetDef* def) const {
  for (int n : GetFieldList(def)) {
    QString name = def->Fields()->GetItem(positionOf(n))->FieldName;
    def->UseField(name, nullptr, QString());
  }
}

void AddOrderByField(QString& list, const QString& field, bool descending) {
  const QString item = descending ? field + QStringLiteral(" DESC") : field;
  if (list.isEmpty()) {
    list = item;
    return;
  }
  const QString key = itemKey(field);
  // The first mention of a field wins, direction included: adding B to "a,b DESC" changes nothing.
  for (const QString& part : list.split(QLatin1Char(',')))
    if (itemKey(part) == key)
      return;
  list += QLatin1Char(',') + item;
}

QString MergeOrderByLists(const QString& first, const QString& second) {
  if (first.isEmpty())
    return second;
  if (second.isEmpty())
    return first;
  QString result = first;
  // The first list takes precedence: "a DESC" merged with "A,b DESC" gives "a DESC,b DESC".
  for (const QString& part : second.split(QLatin1Char(','))) {
    bool desc = false;
    itemKey(part, &desc);
    QString name = part.trimmed();
    if (desc)
      name = name.left(name.size() - 5).trimmed();
    AddOrderByField(result, name, desc);
  }
  return result;
}
