/*
 * Writes shipped forms, print templates, column sets and instances into a database, and compares
 * or rewrites the first three in an existing one. Rows refer to each other by maker id, which is
 * resolved to the database's own key just before a row is written, so whatever is referred to must
 * be written first. The update functions share one walk per kind, whose write flag decides between
 * rewriting and merely listing what differs. The registered variants repeat that walk for each
 * module's source. No transaction is opened here, so a raise halfway leaves the rollback to the
 * caller.
 */
#include "admin/ShippedDefinitions.h"

#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"

#include <QHash>

namespace {

// Only a null string becomes NULL; an empty one that is not null is stored as empty text. samePart
// evens out the difference when comparing.
DbValue textOrNull(const QString& s) { return s.isNull() ? DbValue::null() : DbValue(s); }
// Maker id 0 stands for none and is stored as NULL, so no lookup by maker id can find such a row.
DbValue idOrNull(int id) { return id == 0 ? DbValue::null() : DbValue(id); }

// The key of the row a maker id names, among those of the table.
int64_t keyOf(DbConnection& c, const QString& sql, int orvaId, const char* what) {
  // The queries passed in select a min(), which yields null when no row matches and the lowest key
  // when several share the maker id.
  const DbValue key = c.scalar(sql, {DbValue(orvaId)});
  if (key.isNull())
    throw Exception(
        QStringLiteral("Sys Error: the shipped %1 of maker id %2 is not there").arg(QLatin1String(what)).arg(orvaId));
  return key.toInt64();
}

// The six parts of a form, in the columns' order.
QVector<DbValue> formParts(const TShippedFormDef& f) {
  // This order is relied on by the column lists of the insert, the update and the select for
  // forms. Changing it in one place only would put texts into the wrong columns.
  return {textOrNull(f.FormDfm),  textOrNull(f.MstHdrDfm), textOrNull(f.DetHdrDfm),
          textOrNull(f.DetDfm),   textOrNull(f.DetFtrDfm), textOrNull(f.MstFtrDfm)};
}

void insertForm(DbConnection& c, const TShippedFormDef& f) {
  // Values are bound by position: four leading ones, then the six parts, for the ten placeholders.
  c.execute(QStringLiteral("insert into _FormDef (fd_Order, fd_OrvaId, fd_Name, fd_Kind, fd_FormDfm, fd_MstHdrDfm, "
                           "fd_DetHdrDfm, fd_DetDfm, fd_DetFtrDfm, fd_MstFtrDfm) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            QVector<DbValue>{DbValue(f.Order), idOrNull(f.OrvaId), DbValue(f.Name), DbValue(f.Kind)} + formParts(f));
}

void insertTemplate(DbConnection& c, const TShippedPrnTemplate& t, const DbValue& parent) {
  c.execute(QStringLiteral("insert into _PrnTemplate (pt_OrvaId, pt_Desc, pt_Kind, pt_ParentNum, pt_Order, pt_Dfm) "
                           "values (?, ?, ?, ?, ?, ?)"),
            {idOrNull(t.OrvaId), DbValue(t.Desc), DbValue(t.Kind), parent, DbValue(t.Order), textOrNull(t.Dfm)});
}

void insertColumnSet(DbConnection& c, const TShippedColumnSet& s, const DbValue& templateNum) {
  c.execute(QStringLiteral("insert into _PrnMetaData (pmd_OrvaId, pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                           "pmd_Dfm) values (?, ?, ?, ?, ?, ?)"),
            {idOrNull(s.OrvaId), templateNum, DbValue(s.Desc), DbValue(s.Kind), DbValue(s.Order), textOrNull(s.Dfm)});
}

// A stored text and the build's are the same part; an empty text and none
// are both no part.
bool samePart(const DbValue& stored, const DbValue& shipped) {
  // A null and an empty QString compare equal, so NULL against "" does not make a form or template
  // look changed and rewrite it on every run.
  const QString a = stored.isNull() ? QString() : stored.toString();
  const QString b = shipped.isNull() ? QString() : shipped.toString();
  return a == b;
}

// The registered forms that are missing or differ; written when write is set.
QVector<int> updateForms(DbConnection& c, const TShippedDefinitions& d, bool write) {
  QVector<int> out;
  for (const TShippedFormDef& f : d.Forms) {
    // Without a maker id there is nothing to find the stored row by, so such a form is written
    // into a new database but not updated later.
    if (f.OrvaId == 0)
      continue;
    // Should several rows share a maker id, the one with the lowest number is compared, while the
    // update below rewrites all of them.
    auto row = c.query(QStringLiteral("select fd_Name, fd_Kind, fd_FormDfm, fd_MstHdrDfm, fd_DetHdrDfm, fd_DetDfm, "
                                      "fd_DetFtrDfm, fd_MstFtrDfm from _FormDef where fd_OrvaId = ? order by fd_Num"),
                       {DbValue(f.OrvaId)});
    const QVector<DbValue> parts = formParts(f);
    if (!row->next()) {
      out << f.OrvaId;
      if (write)
        insertForm(c, f);
      continue;
    }
    bool same = row->value(0).toString() == f.Name && row->value(1).toInt() == f.Kind;
    // The parts start at column 2, after name and kind: parts[0] meets fd_FormDfm in column 2 and
    // parts[5] meets fd_MstFtrDfm in column 7. The loop stops at the first difference.
    for (int i = 0; same && i < parts.size(); ++i)
      same = samePart(row->value(2 + i), parts[i]);
    if (same)
      continue;
    out << f.OrvaId;
    if (write)
      c.execute(QStringLiteral("update _FormDef set fd_Name = ?, fd_Kind = ?, fd_FormDfm = ?, fd_MstHdrDfm = ?, "
                               "fd_DetHdrDfm = ?, fd_DetDfm = ?, fd_DetFtrDfm = ?, fd_MstFtrDfm = ? "
                               "where fd_OrvaId = ?"),
                QVector<DbValue>{DbValue(f.Name), DbValue(f.Kind)} + parts + QVector<DbValue>{DbValue(f.OrvaId)});
  }
  return out;
}

// The registered templates and column sets that are missing or differ;
// written when write is set. A template's parent and a column set's
// template are named by maker id; the rows keep their numbers, so the
// users' own templates under a shipped one and their choices of a column
// set stay tied to them.
QVector<int> updatePrints(DbConnection& c, const TShippedDefinitions& d, bool write) {
  QVector<int> out;
  const QString templateKey = QStringLiteral("select min(pt_Num) from _PrnTemplate where pt_OrvaId = ?");
  // Unlike keyOf this does not raise: 0 means either that no maker id was given or that its row is
  // not there. Callers tell the two apart by looking at the maker id.
  auto keyOrZero = [&c, &templateKey](int orvaId) -> int64_t {
    if (orvaId == 0)
      return 0;
    const DbValue key = c.scalar(templateKey, {DbValue(orvaId)});
    return key.isNull() ? 0 : key.toInt64();
  };
  for (const TShippedPrnTemplate& t : d.Templates) {
    if (t.OrvaId == 0)
      continue;
    auto row = c.query(QStringLiteral("select pt_Desc, pt_Kind, pt_ParentNum, pt_Dfm from _PrnTemplate "
                                      "where pt_OrvaId = ? order by pt_Num"),
                       {DbValue(t.OrvaId)});
    const bool found = row->next();
    // Looked up afresh for each template, so a parent inserted earlier in this same loop is found.
    // Parents therefore have to come before their children in the list.
    int64_t parent = keyOrZero(t.ParentOrvaId);
    // Without writing, a parent this build adds is not there yet: the row
    // is stale anyway.
    if (t.ParentOrvaId != 0 && parent == 0 && write)
      parent = keyOf(c, templateKey, t.ParentOrvaId, "print template");
    if (found) {
      // A NULL parent reads as 0, the same value keyOrZero gives for a template without one, so
      // two top-level templates compare equal.
      const int64_t storedParent = row->value(2).isNull() ? 0 : row->value(2).toInt64();
      // The test on ParentOrvaId matters when the named parent is missing and the stored parent is
      // NULL: both keys are then 0 and would pass as equal, though the row still has to be tied to
      // its parent. The template's order is not compared, and the update leaves it alone.
      if (row->value(0).toString() == t.Desc && row->value(1).toInt() == t.Kind && storedParent == parent &&
          (t.ParentOrvaId == 0 || parent != 0) && samePart(row->value(3), textOrNull(t.Dfm)))
        continue;
    }
    out << t.OrvaId;
    if (!write)
      continue;
    const DbValue parentValue = parent == 0 ? DbValue::null() : DbValue(parent);
    if (found)
      c.execute(QStringLiteral("update _PrnTemplate set pt_Desc = ?, pt_Kind = ?, pt_ParentNum = ?, pt_Dfm = ? "
                               "where pt_OrvaId = ?"),
                {DbValue(t.Desc), DbValue(t.Kind), parentValue, textOrNull(t.Dfm), DbValue(t.OrvaId)});
    else
      insertTemplate(c, t, parentValue);
  }
  // Column sets follow all templates, so that with write set a template added above already has
  // its key here.
  for (const TShippedColumnSet& s : d.ColumnSets) {
    if (s.OrvaId == 0)
      continue;
    auto row = c.query(QStringLiteral("select pmd_Desc, pmd_Kind, pmd_TemplateNum, pmd_Dfm from _PrnMetaData "
                                      "where pmd_OrvaId = ? order by pmd_Num"),
                       {DbValue(s.OrvaId)});
    const bool found = row->next();
    int64_t tmpl = keyOrZero(s.TemplateOrvaId);
    if (found && tmpl != 0 && row->value(0).toString() == s.Desc && row->value(1).toInt() == s.Kind &&
        !row->value(2).isNull() && row->value(2).toInt64() == tmpl && samePart(row->value(3), textOrNull(s.Dfm)))
      continue;
    out << s.OrvaId;
    if (!write)
      continue;
    // The lookup above found no template, so keyOf is called for its exception, which names the
    // missing maker id. Writing a column set without a template is thereby ruled out.
    if (tmpl == 0)
      tmpl = keyOf(c, templateKey, s.TemplateOrvaId, "print template");
    if (found)
      c.execute(QStringLiteral("update _PrnMetaData set pmd_Desc = ?, pmd_Kind = ?, pmd_TemplateNum = ?, pmd_Dfm = ? "
                               "where pmd_OrvaId = ?"),
                {DbValue(s.Desc), DbValue(s.Kind), DbValue(tmpl), textOrNull(s.Dfm), DbValue(s.OrvaId)});
    else
      insertColumnSet(c, s, DbValue(tmpl));
  }
  return out;
}

QVector<int> updateRegisteredPrints(DbConnection& c, bool write) {
  QVector<int> out;
  // One module is finished before the next begins, so a template may hang under a parent that an
  // earlier module ships, but not under one that a later module adds.
  for (const TShippedDefinitionsSource& source : ShippedDefinitionSources())
    out += updatePrints(c, source(), write);
  return out;
}

QVector<int> updateRegisteredForms(DbConnection& c, bool write) {
  QVector<int> out;
  for (const TShippedDefinitionsSource& source : ShippedDefinitionSources())
    out += updateForms(c, source(), write);
  return out;
}

}  // namespace

void WriteShippedDefinitions(DbConnection& c, const TShippedDefinitions& d) {
  for (const TShippedFormDef& f : d.Forms)
    insertForm(c, f);
  const QString templateKey = QStringLiteral("select min(pt_Num) from _PrnTemplate where pt_OrvaId = ?");
  // Each insert is visible to the next lookup, so a child can follow its parent directly; a child
  // listed before its parent raises.
  for (const TShippedPrnTemplate& t : d.Templates) {
    insertTemplate(
        c, t, t.ParentOrvaId == 0 ? DbValue::null() : DbValue(keyOf(c, templateKey, t.ParentOrvaId, "print template")));
  }
  for (const TShippedColumnSet& s : d.ColumnSets)
    insertColumnSet(c, s, DbValue(keyOf(c, templateKey, s.TemplateOrvaId, "print template")));
  // Remembers class keys by name, so that many instances of one class cost a single lookup and a
  // missing class is added only once.
  QHash<QString, int64_t> classes;
  for (const TShippedInstance& i : d.Instances) {
    if (!classes.contains(i.ClassName)) {
      DbValue key =
          c.scalar(QStringLiteral("select cls_Key from _orva_Classes where cls_Name = ?"), {DbValue(i.ClassName)});
      if (key.isNull()) {
        // The returning clause hands back the generated key at once, sparing a second select for
        // the new class.
        DbCommand add(c, QStringLiteral("insert into _orva_Classes (cls_Name) values (?) returning cls_Key"));
        add.bind(0, DbValue(i.ClassName));
        key = DbValue(add.executeReturningKey());
      }
      classes.insert(i.ClassName, key.toInt64());
    }
    // As with templates, a parent must be listed before its children. An instance without a maker
    // id can have a parent but cannot be named as one.
    const DbValue parent =
        i.ParentOrvaId == 0
            ? DbValue::null()
            : DbValue(keyOf(c, QStringLiteral("select min(ins_Key) from _orva_Instances where ins_OrvaId = ?"),
                            i.ParentOrvaId, "instance"));
    c.execute(
        QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_ParentKey, ins_OrvaId, ins_Name, ins_OName, "
                       "ins_Dfm, ins_Order) values (?, ?, ?, ?, ?, ?, ?)"),
        {DbValue(classes.value(i.ClassName)), parent, idOrNull(i.OrvaId), DbValue(i.Name), textOrNull(i.OName),
         textOrNull(i.Dfm), DbValue(i.Order)});
  }
}

void WriteRegisteredShippedDefinitions(DbConnection& connection) {
  for (const TShippedDefinitionsSource& source : ShippedDefinitionSources())
    WriteShippedDefinitions(connection, source());
}

QVector<int> UpdateShippedForms(DbConnection& connection, const TShippedDefinitions& definitions) {
  return updateForms(connection, definitions, true);
}

QVector<int> UpdateRegisteredShippedForms(DbConnection& connection) { return updateRegisteredForms(connection, true); }

QVector<int> StaleRegisteredShippedForms(DbConnection& connection) { return updateRegisteredForms(connection, false); }

QVector<int> UpdateShippedPrints(DbConnection& connection, const TShippedDefinitions& definitions) {
  return updatePrints(connection, definitions, true);
}

QVector<int> UpdateRegisteredShippedPrints(DbConnection& connection) {
  return updateRegisteredPrints(connection, true);
}

// keyOf is reached only when writing, so a parent or template that is missing altogether shows up
// here as a stale maker id, while the update raises for it.
QVector<int> StaleRegisteredShippedPrints(DbConnection& connection) {
  return updateRegisteredPrints(connection, false);
}
