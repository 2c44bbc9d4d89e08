// A database left by an earlier build, brought up by the upgrade request
// with the definitions every module of the programs really ships, on both
// backends and both administration roads: it held some of the shipped
// screen forms, print templates and column sets, one of each in an older
// text, and none of the rest; afterwards it holds every one the modules
// register, in this build's text, under its maker id and with its number
// kept, while the user's own form, template and column set (one over a
// shipped template) are as they were.
#include "admin/ShippedDefinitions.h"
#include "admin/tests/UpgradeFixture.h"
#include "server-app/ServerModules.h"

#include <map>
#include <set>

using namespace admintest;
using namespace upgtest;

namespace {

// Every registered definition of the modules, all sources together.
TShippedDefinitions registeredDefinitions() {
  TShippedDefinitions all;
  for (const TShippedDefinitionsSource& source : ShippedDefinitionSources())
    AppendShippedDefinitions(all, source());
  return all;
}

class ShippedRowsUpgrade : public UpgradeFixture {
 protected:
  static void SetUpTestSuite() {
    RegisterServerModules();
    UpgradeFixture::SetUpTestSuite();
  }
  // The database's rows of a table by maker id: the text of `column`.
  std::map<int, QString> byMakerId(const char* table, const char* id, const char* column) {
    std::map<int, QString> out;
    auto q = oldConn->query(QStringLiteral("select %1, %2 from %3 where %1 is not null")
                                .arg(QLatin1String(id), QLatin1String(column), QLatin1String(table)));
    while (q->next())
      out[q->value(0).toInt()] = q->value(1).toString();
    return out;
  }
  qint64 number(const QString& sql) { return oldConn->scalar(sql).toInt64(); }
};

}  // namespace

TEST_P(ShippedRowsUpgrade, AnEarlierBuildsDatabaseGetsEveryShippedRowAndTheUsersRowsStay) {
  const TShippedDefinitions shipped = registeredDefinitions();
  ASSERT_GT(shipped.Forms.size(), 40);
  ASSERT_GT(shipped.Templates.size(), 20);
  ASSERT_GT(shipped.ColumnSets.size(), 20);
  // Each road upgrades a database of its own.
  for (const Road& road : adminRoads) {
    SCOPED_TRACE(road.Name);
    old = &databaseAt(ServerSchema::DatabaseVersion);
    oldConn = old->open();
    // The earlier build's rows: every definition written, then the later
    // half of each list taken away (the build shipped fewer), the first of
    // each in an older text.
    {
      DbTransaction t(*oldConn);
      WriteShippedDefinitions(*oldConn, shipped);
      t.commit();
    }
    const auto laterHalf = [](const auto& list) {
      QStringList ids;
      for (int i = int(list.size()) / 2; i < int(list.size()); ++i)
        ids << QString::number(list[i].OrvaId);
      return ids.join(QLatin1Char(','));
    };
    // Column sets first: a template taken away takes its column sets along.
    oldConn->execute(
        QStringLiteral("delete from _PrnMetaData where pmd_OrvaId in (%1)").arg(laterHalf(shipped.ColumnSets)));
    oldConn->execute(
        QStringLiteral("delete from _PrnMetaData where pmd_TemplateNum in (select pt_Num from _PrnTemplate "
                       "where pt_OrvaId in (%1))")
            .arg(laterHalf(shipped.Templates)));
    // The children of a template taken away go with it.
    for (int i = int(shipped.Templates.size()) - 1; i >= int(shipped.Templates.size()) / 2; --i)
      oldConn->execute(QStringLiteral("delete from _PrnTemplate where pt_OrvaId = ? and not exists (select 1 from "
                                      "_PrnTemplate c where c.pt_ParentNum = _PrnTemplate.pt_Num)"),
                       {DbValue(shipped.Templates[i].OrvaId)});
    oldConn->execute(QStringLiteral("delete from _FormDef where fd_OrvaId in (%1)").arg(laterHalf(shipped.Forms)));
    const int oldForm = shipped.Forms[0].OrvaId, oldTemplate = shipped.Templates[0].OrvaId,
              oldColumns = shipped.ColumnSets[0].OrvaId;
    oldConn->execute(QStringLiteral("update _FormDef set fd_DetDfm = 'older' where fd_OrvaId = ?"), {DbValue(oldForm)});
    oldConn->execute(QStringLiteral("update _PrnTemplate set pt_Dfm = 'older' where pt_OrvaId = ?"),
                     {DbValue(oldTemplate)});
    oldConn->execute(QStringLiteral("update _PrnMetaData set pmd_Dfm = 'older' where pmd_OrvaId = ?"),
                     {DbValue(oldColumns)});
    const qint64 formNum = number(QStringLiteral("select fd_Num from _FormDef where fd_OrvaId = %1").arg(oldForm));
    const qint64 templateNum =
        number(QStringLiteral("select pt_Num from _PrnTemplate where pt_OrvaId = %1").arg(oldTemplate));
    // The user's own rows: a form of a shipped form's kind, a copy of a
    // shipped template under its parent, a column set over a shipped
    // template that stays.
    const TShippedFormDef& form = shipped.Forms[0];
    oldConn->execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_DetDfm, fd_Order) values (?, ?, "
                                    "'object Mine: TZfdFrame end', 99)"),
                     {DbValue(fa("فرم من")), DbValue(form.Kind)});
    const TShippedColumnSet& kept = shipped.ColumnSets[0];
    const qint64 keptTemplate =
        number(QStringLiteral("select pt_Num from _PrnTemplate where pt_OrvaId = %1").arg(kept.TemplateOrvaId));
    ASSERT_GT(keptTemplate, 0);
    oldConn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum, pt_Order, pt_Dfm) "
                                    "values (?, ?, ?, 99, 'my own')"),
                     {DbValue(fa("چاپ من")), DbValue(kept.Kind), DbValue(keptTemplate)});
    oldConn->execute(
        QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, pmd_Dfm) "
                       "values (?, ?, ?, 99, 'my columns')"),
        {DbValue(keptTemplate), DbValue(fa("ستونهاي من")), DbValue(kept.Kind)});
    ASSERT_FALSE(StaleRegisteredShippedForms(*oldConn).isEmpty());
    ASSERT_FALSE(StaleRegisteredShippedPrints(*oldConn).isEmpty());
    EXPECT_TRUE(state(road.Server).Stale);

    upgrade(road.Server);

    // Every shipped row in this build's text.
    const auto forms = byMakerId("_FormDef", "fd_OrvaId", "fd_DetDfm");
    const auto templates = byMakerId("_PrnTemplate", "pt_OrvaId", "pt_Dfm");
    const auto columnSets = byMakerId("_PrnMetaData", "pmd_OrvaId", "pmd_Dfm");
    QStringList wrong;
    for (const TShippedFormDef& f : shipped.Forms)
      if (auto it = forms.find(f.OrvaId); it == forms.end() || it->second != f.DetDfm)
        wrong << QStringLiteral("form %1").arg(f.OrvaId);
    for (const TShippedPrnTemplate& p : shipped.Templates)
      if (auto it = templates.find(p.OrvaId); it == templates.end() || it->second != p.Dfm)
        wrong << QStringLiteral("template %1").arg(p.OrvaId);
    for (const TShippedColumnSet& c : shipped.ColumnSets)
      if (auto it = columnSets.find(c.OrvaId); it == columnSets.end() || it->second != c.Dfm)
        wrong << QStringLiteral("column set %1").arg(c.OrvaId);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(forms.size(), size_t(shipped.Forms.size()));
    EXPECT_EQ(templates.size(), size_t(shipped.Templates.size()));
    EXPECT_EQ(columnSets.size(), size_t(shipped.ColumnSets.size()));
    // A rewritten row keeps its number.
    EXPECT_EQ(number(QStringLiteral("select fd_Num from _FormDef where fd_OrvaId = %1").arg(oldForm)), formNum);
    EXPECT_EQ(number(QStringLiteral("select pt_Num from _PrnTemplate where pt_OrvaId = %1").arg(oldTemplate)),
              templateNum);
    // The user's own rows as they were, still over the shipped template.
    EXPECT_EQ(oldConn->scalar(QStringLiteral("select fd_DetDfm from _FormDef where fd_OrvaId is null")).toString(),
              QStringLiteral("object Mine: TZfdFrame end"));
    EXPECT_EQ(oldConn->scalar(QStringLiteral("select pt_Dfm from _PrnTemplate where pt_OrvaId is null")).toString(),
              QStringLiteral("my own"));
    EXPECT_EQ(number(QStringLiteral("select pt_ParentNum from _PrnTemplate where pt_OrvaId is null")), keptTemplate);
    EXPECT_EQ(oldConn->scalar(QStringLiteral("select pmd_Dfm from _PrnMetaData where pmd_OrvaId is null")).toString(),
              QStringLiteral("my columns"));
    EXPECT_EQ(number(QStringLiteral("select pmd_TemplateNum from _PrnMetaData where pmd_OrvaId is null")),
              keptTemplate);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _FormDef where fd_OrvaId is null")), 1);
    EXPECT_FALSE(state(road.Server).Stale);
    EXPECT_TRUE(StaleRegisteredShippedForms(*oldConn).isEmpty());
    EXPECT_TRUE(StaleRegisteredShippedPrints(*oldConn).isEmpty());
  }
}

VIVUR_DB_BACKENDS(ShippedRowsUpgrade);
