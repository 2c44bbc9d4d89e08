/*
 * Serves three numbered requests on the monthly records of _WSysPrgs: clearing parts of a record,
 * copying one month's record to another month, and saving a record's table of constants. Attach
 * hooks the handlers, which take the module's connection and caller and the request's root
 * element. Each handler demands full payroll use first, then checks its keys and the stored data,
 * and writes only after its checks have passed; a refusal is an exception. Deleting and copying
 * are both driven by one table of parts, whose prefixes also give the names of the stamp columns.
 */
#include "payroll/definitions/WSysPrgRequests.h"

#include "client/RequestEval.h"
#include "payroll/definitions/WRequestArgs.h"
#include "payroll/language/WConsts.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/OrvaVQSrvDM.h"

#include <QHash>
#include <QSet>

namespace {

void wspNeed(TRequestEval& eval, int facility) {
  if (!eval.HasFacility(facility))
    wreq::refuse();
}

// The columns of one part of a method: its stored values and its stamps.
struct TWspPart {
  // The request's attribute that selects the part for deletion.
  const char* Flag;
  QStringList Values;
  const char* Prefix;  // sp_Post, sp_Depost, sp_TC
};

// The first value column of a part must be the one that tells whether the part exists: Copy tests
// it for null before stamping.
const TWspPart kWspParts[] = {
    {"Post", {"sp_PostSrc", "sp_PostZex", "sp_PostSymbols"}, "sp_Post"},
    {"Depost", {"sp_DepostSrc", "sp_DepostZex", "sp_DepostSymbols"}, "sp_Depost"},
    {"TC", {"sp_TC"}, "sp_TC"},
};

// For "sp_TC" this gives sp_TCInserter, sp_TCModifier, sp_TCDateTime and sp_TCModifyDateTime.
QStringList wspStamps(const char* prefix) {
  const QString p = QLatin1String(prefix);
  return {p + QStringLiteral("Inserter"), p + QStringLiteral("Modifier"), p + QStringLiteral("DateTime"),
          p + QStringLiteral("ModifyDateTime")};
}

// A constant as the table compares it.
QString wspConstText(const TWConst& c) {
  // Num is left out because it is the key the texts are stored under. Moving a constant from 3 to
  // an unused 5 therefore counts as one removed and one added, not as a change.
  return QStringLiteral("%1|%2|%3|%4").arg(c.Name).arg(c.Type).arg(WConstNumberText(c.Val_D)).arg(c.Val_I);
}

}  // namespace

// Gathers the columns of all flagged parts and clears them in one update; the record itself stays,
// even when every part is emptied.
void WSysPrgRequests::DeleteParts(DbConnection& conn, TRequestEval& eval, const TDOMNode& request) {
  wreq::needPayrollWriter(eval);
  const int key = wreq::keyAttr(request, "Key");
  QStringList set;
  bool others = false;
  for (const TWspPart& part : kWspParts) {
    if (!wreq::boolAttr(request, part.Flag))
      continue;
    // The column name comes from the part table, never from the request; only the key is the
    // caller's, and it is bound.
    auto cur = conn.query(QStringLiteral("select %1Inserter from _WSysPrgs where sp_Key = ?").arg(QLatin1String(part.Prefix)),
                          {DbValue(key)});
    if (!cur->next())
      throw Exception(QString::fromUtf8(SWSysPrgNotFound));
    // A part with no inserter counts as nobody's and needs no further right.
    others = others || (!cur->isNull(0) && cur->value(0).toInt() != eval.UserInf().Num);
    // Stamps go with the values, so TC alone clears five columns and Post seven.
    for (const QString& c : part.Values + wspStamps(part.Prefix))
      set << c + QStringLiteral(" = null");
  }
  // No flag was set; the update would have an empty set list.
  if (set.isEmpty())
    throw Exception(QStringLiteral("Sys Error - No part to delete"));
  // Judged after the loop, so a single part of another user makes the whole request need the
  // right, and nothing is cleared before that.
  if (others)
    wspNeed(eval, OthersPartsFacility);
  conn.execute(QStringLiteral("update _WSysPrgs set %1 where sp_Key = ?").arg(set.join(QStringLiteral(", "))),
               {DbValue(key)});
}

void WSysPrgRequests::Copy(DbConnection& conn, TRequestEval& eval, const TDOMNode& request) {
  wreq::needPayrollWriter(eval);
  const int src = wreq::keyAttr(request, "SrcMonth"), dst = wreq::keyAttr(request, "DstMonth");
  if (conn.scalar(QStringLiteral("select count(*) from _WSysPrgs where sp_Month = ?"), {DbValue(src)}).toInt() == 0)
    throw Exception(QString::fromUtf8(SWSysPrgNotFound));
  // This also refuses a copy of a month onto itself, since the source has just been found there.
  if (conn.scalar(QStringLiteral("select count(*) from _WSysPrgs where sp_Month = ?"), {DbValue(dst)}).toInt() > 0)
    throw Exception(FormatV(QString::fromUtf8(SWSysPrgMonthTaken), QString::number(dst)));
  // The parts and the note as they are; then each part the source has is
  // stamped as the caller's new part (one it lacks stays empty).
  QStringList columns{QStringLiteral("sp_Note")};
  for (const TWspPart& part : kWspParts)
    for (const QString& c : part.Values)
      columns << c;
  const QString list = columns.join(QStringLiteral(", "));
  // The same list serves as target and as source columns, so values cannot slip into other
  // columns. The first placeholder is the new month, the second the source's; the new record's key
  // comes back for the stamping.
  const int key = conn.scalar(QStringLiteral("insert into _WSysPrgs (sp_Month, %1) select ?, %1 from _WSysPrgs "
                                             "where sp_Month = ? returning sp_Key")
                                  .arg(list),
                              {DbValue(dst), DbValue(src)})
                      .toInt();
  for (const TWspPart& part : kWspParts) {
    const QString p = QLatin1String(part.Prefix);
    // For TC the condition reads "sp_TC is not null", so an absent part gets no inserter. The
    // source's stamps were not in the copied columns, and the copy does not name the source's
    // authors.
    conn.execute(QStringLiteral("update _WSysPrgs set %1Inserter = ?, %1DateTime = ? where sp_Key = ? and %2 is not null")
                     .arg(p, part.Values.first()),
                 {DbValue(eval.UserInf().Num), DbValue::fromDateTime(Now()), DbValue(key)});
  }
}

// Compares the sent table with the stored one by number and asks for a separate right for each
// kind of difference before writing.
void WSysPrgRequests::SaveTC(DbConnection& conn, TRequestEval& eval, const TDOMNode& request) {
  wreq::needPayrollWriter(eval);
  const int key = wreq::keyAttr(request, "Key");
  const QString text = request.getAttribute(QStringLiteral("TC"));
  if (text.size() > MaxTCTextLength)
    throw Exception(QStringLiteral("Sys Error - TC too long"));
  auto cur = conn.query(QStringLiteral("select sp_TC, sp_TCInserter from _WSysPrgs where sp_Key = ?"), {DbValue(key)});
  if (!cur->next())
    throw Exception(QString::fromUtf8(SWSysPrgNotFound));
  const QString storedText = cur->isNull(0) ? QString() : cur->value(0).toString();
  const bool hasCreator = !cur->isNull(1);
  const int creator = hasCreator ? cur->value(1).toInt() : 0;
  // What is needed later has been copied out above, so the cursor is released before the update
  // runs on the same connection.
  cur.reset();
  // The new table: numbers from 1, each once; the constant's own type
  // check refuses any type but 4, 5, 10 to 13.
  TWConsts table;
  table.LoadFromXMLText(text);
  QHash<int, QString> now;
  for (int i = 0; i < table.Count(); ++i) {
    const TWConst& c = *table.Items(i);
    if (c.Num < 1)
      throw Exception(QStringLiteral("Sys Error - Invalid Num"));
    if (now.contains(c.Num))
      throw Exception(QString::fromUtf8(SWTCNumRepeated));
    now.insert(c.Num, wspConstText(c));
  }
  // The stored text passes through the same parser as the sent one, so both are compared as
  // constants and not by how their XML is written.
  TWConsts stored;
  stored.LoadFromXMLText(storedText);
  QHash<int, QString> before;
  for (int i = 0; i < stored.Count(); ++i)
    before.insert(stored.Items(i)->Num, wspConstText(*stored.Items(i)));
  // With 1 and 2 stored, sending 2 with a new value and 3 sets all three flags, and all three
  // rights are needed. An identical table needs none of them.
  bool added = false, changed = false, removed = false;
  for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
    if (!before.contains(it.key()))
      added = true;
    else if (before.value(it.key()) != it.value())
      changed = true;
  }
  for (auto it = before.constBegin(); it != before.constEnd(); ++it)
    removed = removed || !now.contains(it.key());
  if (added)
    wspNeed(eval, TCAddFacility);
  if (changed)
    wspNeed(eval, TCChangeFacility);
  if (removed)
    wspNeed(eval, TCRemoveFacility);
  // Asked even when nothing differs, and judged by the creator, not by the last modifier.
  if (hasCreator && creator != eval.UserInf().Num)
    wspNeed(eval, TCOthersFacility);
  // The table as the server writes it: only what the constants hold.
  QString written;
  table.SaveToXMLText(written);
  // An empty text is stored as null, which Copy takes as the part being absent.
  const DbValue value = written.isEmpty() ? DbValue() : DbValue(written);
  // The first save names the caller as creator and clears the modifier's stamps; later saves leave
  // the creator and touch only the modifier's.
  if (!hasCreator)
    conn.execute(QStringLiteral("update _WSysPrgs set sp_TC = ?, sp_TCInserter = ?, sp_TCDateTime = ?, "
                                "sp_TCModifier = null, sp_TCModifyDateTime = null where sp_Key = ?"),
                 {value, DbValue(eval.UserInf().Num), DbValue::fromDateTime(Now()), DbValue(key)});
  else
    conn.execute(QStringLiteral("update _WSysPrgs set sp_TC = ?, sp_TCModifier = ?, sp_TCModifyDateTime = ? "
                                "where sp_Key = ?"),
                 {value, DbValue(eval.UserInf().Num), DbValue::fromDateTime(Now()), DbValue(key)});
}

void WSysPrgRequests::Attach(TModuleSeam& seam) {
  TOrvaVQSrvDM& module = seam.Module();
  // The connection and the caller are asked from the module at each request, not kept from the
  // time of hooking; the module is held by reference and must outlive the hooks.
  seam.Request(DeletePartsReqNo, DeleteFacility, [&module](int, TDOMDocument& req, TDOMDocument&) {
    DeleteParts(module.Connection(), module.RequestEval(), req.documentElement());
  });
  seam.Request(CopyReqNo, NewFacility, [&module](int, TDOMDocument& req, TDOMDocument&) {
    Copy(module.Connection(), module.RequestEval(), req.documentElement());
  });
  // Zero stands where the other two pass a facility: which rights a save needs depends on the
  // differences SaveTC finds, so it checks them itself.
  seam.Request(SaveTCReqNo, 0, [&module](int, TDOMDocument& req, TDOMDocument&) {
    SaveTC(module.Connection(), module.RequestEval(), req.documentElement());
  });
}
