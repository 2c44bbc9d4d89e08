#include "payroll/runtime/WValueStream.h"

#include "client/AccHU.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WFieldMngr.h"
#include "payroll/runtime/WValueText.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>

namespace {

enum class TChild { Curr, Dbl, Int, DT, Str, Null, Other };

TChild childKind(const QString& name) {
  static const struct {
    const char* name;
    TChild kind;
  } kinds[] = {{"_CURRs", TChild::Curr}, {"_DBLs", TChild::Dbl}, {"_INTs", TChild::Int},
               {"_DTs", TChild::DT},     {"_STRs", TChild::Str}, {"_NULLs", TChild::Null}};
  for (const auto& k : kinds)
    if (name == QLatin1String(k.name))
      return k.kind;
  return TChild::Other;
}

[[noreturn]] void refuse(const QString& what) {
  throw Exception(QStringLiteral("Sys Error - Invalid payroll value stream: %1").arg(what));
}

// Whether a child of the kind carries values of the data type in the group.
bool carries(TChild child, int dataType, int group) {
  const bool dates = dataType == wdtDate || dataType == wdtTime || dataType == wdtDateTime;
  switch (child) {
    case TChild::Curr: return dataType >= wdtAmount && dataType <= wdtFreeAmount;
    case TChild::Int: return dataType >= wdtInteger && dataType <= wdtAmntUnit;
    case TChild::Dbl:
      // Back-pay records hold date differences in days.
      return dataType == wdtFloat || dataType == wdtDuration || (dates && group == wrkBPInf);
    case TChild::DT: return dates && group != wrkBPInf;
    case TChild::Str: return dataType == wdtText;
    case TChild::Null: return true;
    case TChild::Other: break;
  }
  return false;
}

// The value of an attribute, read from the request's own UTF-8 text.
DbValue parse(TChild child, QUtf8StringView text, const TWFieldDef& def, const QString& column) {
  switch (child) {
    case TChild::Curr: {
      Currency c;
      if (WValueText::ToCurr(text, c))
        return DbValue(c);
      break;
    }
    case TChild::Dbl: {
      double d = 0;
      if (WValueText::ToDouble(text.toString(), d))
        return DbValue(d);
      break;
    }
    case TChild::Int: {
      int64_t i = 0;
      if (WValueText::ToInt(text, i) && i >= INT32_MIN && i <= INT32_MAX)
        return DbValue(qlonglong(i));
      break;
    }
    case TChild::DT: {
      TDateTime dt = 0;
      if (WValueText::ToDateTime(text.toString(), dt))
        return DbValue::fromDateTime(dt);
      break;
    }
    case TChild::Str: {
      const QString s = text.toString();
      if (s.size() <= def.StrLen)
        return DbValue(s);
      break;
    }
    case TChild::Null:
      if (text == QUtf8StringView("1"))
        return DbValue();
      break;
    case TChild::Other: break;
  }
  refuse(QStringLiteral("the value of %1").arg(column));
}

// The field number of a column written as this system writes the group's
// columns (its prefix, then the number without sign or leading zero); 0
// for any other name, which the full parse below then judges.
int plainColumnNum(QUtf8StringView name, QUtf8StringView prefix) {
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 9 ||
      std::memcmp(name.data(), prefix.data(), size_t(prefix.size())) != 0)
    return 0;
  int num = 0;
  for (qsizetype i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (c < '0' || c > '9' || (c == '0' && i == prefix.size()))
      return 0;
    num = num * 10 + (c - '0');
  }
  return num;
}

// The name of a field's plain column, as plainColumnNum read it: one text
// for each group and number, so kept by the thread (a post names the same
// hundred columns for every person) and shared by every write naming it.
QString plainColumnName(int group, int num, QUtf8StringView name) {
  thread_local QHash<qint64, QString> names;
  const qint64 key = (qint64(group) << 32) | quint32(num);
  auto it = names.constFind(key);
  if (it != names.constEnd())
    return it.value();
  // Numbers of defined fields only; a few groups' worth.
  if (names.size() >= 4096)
    names.clear();
  return *names.insert(key, name.toString());
}

}  // namespace

QVector<TWValueWrite> ReadWValueStream(const TDOMNode& record, int group, const TWFieldMngr& mngr, int transKindKey) {
  static const int stored[] = {wrkFix, wrkWR, wrkMain, wrkTrans, wrkBPInf, wrkBPWRInf};
  if (std::find(std::begin(stored), std::end(stored), group) == std::end(stored))
    refuse(QStringLiteral("group %1").arg(group));
  QVector<TWValueWrite> writes;
  QSet<int> seen;
  // A record carries at most one value for each of the group's fields.
  writes.reserve(mngr.Count());
  seen.reserve(mngr.Count());
  const QByteArray prefix = WFieldColName(group, 0, 0).chopped(1).toUtf8();
  for (TDOMNode child = record.firstChild(); !child.isNull(); child = child.nextSibling()) {
    if (child.nodeType() != TDOMNodeType::Element)
      continue;
    const TChild kind = childKind(child.nodeName());
    if (kind == TChild::Other)
      continue;
    QString failure;
    child.forEachAttribute([&](QUtf8StringView name8, QUtf8StringView value8) {
      if (!failure.isEmpty())
        return;
      int num = plainColumnNum(name8, QUtf8StringView(prefix));
      const TWFieldDef* def = num > 0 ? mngr.FindByNum(num) : nullptr;
      const bool plain = def != nullptr;
      const QString name = plain ? plainColumnName(group, num, name8) : name8.toString();
      if (!plain) {
        int parsedGroup = 0, suffix = 0;
        try {
          ParseWFieldColName(name, parsedGroup, num, suffix);
        } catch (const Exception&) {
          parsedGroup = 0;
        }
        // The column a client names must be the one this system names.
        def = parsedGroup == group && suffix == 0 ? mngr.FindByNum(num) : nullptr;
      }
      if (!def || (!plain && WFieldColName(group, num, 0) != name)) {
        failure = QStringLiteral("the column %1").arg(name.left(64));
        return;
      }
      if (group == wrkTrans && static_cast<const TWTransFieldDef*>(def)->TransKindKey != transKindKey)
        def = nullptr;
      else if (group == wrkBPWRInf && !static_cast<const TWMainFieldDef*>(def)->IsRefField())
        def = nullptr;
      if (!def || !carries(kind, def->DataType, group) || seen.contains(num)) {
        failure = QStringLiteral("the column %1").arg(name);
        return;
      }
      seen.insert(num);
      try {
        writes.append({name, parse(kind, value8, *def, name)});
      } catch (const Exception& e) {
        failure = e.Message;
      }
    });
    if (!failure.isEmpty()) {
      if (failure.startsWith(QLatin1String("Sys Error")))
        throw Exception(failure);
      refuse(failure);
    }
  }
  return writes;
}

QString WValueUpdateSQL(const QString& table, const QString& keyColumn, const QVector<TWValueWrite>& writes) {
  QStringList sets;
  for (const TWValueWrite& w : writes)
    sets << w.Column + QStringLiteral(" = ?");
  return QStringLiteral("update %1 set %2 where %3 = ?").arg(table, sets.join(QStringLiteral(", ")), keyColumn);
}

QVector<DbValue> WValueUpdateParams(const QVector<TWValueWrite>& writes, const DbValue& key) {
  QVector<DbValue> params;
  for (const TWValueWrite& w : writes)
    params << w.Value;
  params << key;
  return params;
}
