// The version of the system settings: login and request 21 bring it, every
// store of request 22 counts it up, and a store over a version someone
// else has already replaced is refused, with the dialog left open with its
// edits. A database made at version 502 before the version existed gains
// it from the completion of its schema.
#include "platform/db/DbSchema.h"
#include "server/GeneralRequests.h"
#include "ui/main/settings/tests/SettingsDlgFixture.h"

namespace {

class SysSettingsVersionTest : public SettingsDlgTest {
 protected:
  // Request 22 with the given version; the error text, empty when stored.
  QString store(int version) {
    auto doc = app->CreateRequestDoc();
    doc->documentElement().setAttribute(QStringLiteral("Setts"), EscapeXMLText(app->Settings->GetSysSettingsText()));
    doc->documentElement().setAttribute(QString::fromLatin1(XMLSysSettingsVerAttr), version);
    try {
      app->SendRequest(22, *doc);
    } catch (const EXMLError& e) {
      return e.Message;
    }
    return QString();
  }
  TAccSysSettings* sys(TAccCltApp* a) { return a->GetSettings()->GetSysSettings(); }
};

TEST_P(SysSettingsVersionTest, OnlyTheVersionStoredLastIsAccepted) {
  EXPECT_EQ(app->Settings->SysSettingsVersion, 0);
  // One administrator storing again and again moves on with the version.
  for (int n = 1; n <= 3; ++n) {
    sys(app)->AccMandatoryDets = n;
    app->SaveSysSettings();
    EXPECT_EQ(app->Settings->SysSettingsVersion, n);
    EXPECT_EQ(storedSettingsVersion(), n);
    EXPECT_EQ(storedAccMandatoryDets(), n);
  }
  const QString stale = QString::fromUtf8(SSysSettingsChanged);
  struct Case {
    int sent;
    QString error;
  } cases[] = {{0, stale}, {2, stale}, {4, stale}, {-1, stale}, {3, QString()}};
  for (const Case& c : cases) {
    EXPECT_EQ(store(c.sent), c.error) << c.sent;
  }
  EXPECT_EQ(storedSettingsVersion(), 4);
  // Request 21 reads it back.
  app->RefreshSysInf();
  EXPECT_EQ(app->Settings->SysSettingsVersion, 4);
}

TEST_P(SysSettingsVersionTest, AStaleDialogIsRefusedAndStaysOpenWithItsEdits) {
  TAccSettingsDlg::ShowSysSettings(76, 0, 0);
  ASSERT_EQ(sysDialogs().size(), 1u);
  TAccSettingsDlg* dlg = sysDialogs()[0];
  auto* p = page<TStandInPage>(dlg, 76);
  ASSERT_NE(p, nullptr);
  p->Value = 5;
  // Meanwhile another administrator stores the system settings.
  TTestAccApp* other = second();
  EXPECT_EQ(other->Settings->SysSettingsVersion, 0);
  sys(other)->AccMandatoryDets = 2;
  other->SaveSysSettings();
  try {
    dlg->btn_OKClick(dlg->btn_OK);
    ADD_FAILURE() << "a stale store was accepted";
  } catch (const EXMLError& e) {
    EXPECT_EQ(e.Message, QString::fromUtf8(SSysSettingsChanged));
  }
  // Nothing of ours reached the database, and nothing of the dialog is lost.
  EXPECT_EQ(storedAccMandatoryDets(), 2);
  EXPECT_EQ(storedSettingsVersion(), 1);
  ASSERT_EQ(sysDialogs().size(), 1u);
  EXPECT_TRUE(dlg->Visible());
  EXPECT_EQ(p->Value, 5);
  EXPECT_EQ(sys(app)->AccMandatoryDets, 5);
  // After the system information is read again, OK stores the edits.
  app->RefreshSysInf();
  EXPECT_EQ(sys(app)->AccMandatoryDets, 2);
  dlg->btn_OKClick(dlg->btn_OK);
  EXPECT_EQ(storedAccMandatoryDets(), 5);
  EXPECT_EQ(storedSettingsVersion(), 2);
}

VIVUR_ACC_ROADS(SysSettingsVersionTest);

// A database at the current version made before the settings carried a
// version: the completion adds the column, starting at 0, and keeps the
// stored text.
class SysSettingsVersionSchemaTest : public DbBackendTest {
 protected:
  void SetUp() override {
    ServerSchema::registerFunctions();
    DbBackendTest::SetUp();
  }
};

TEST_P(SysSettingsVersionSchemaTest, ADatabaseAtTheCurrentVersionGainsTheColumn) {
  QVector<DbSchemaStep> earlier = ServerSchema::steps();
  const QString column =
      QStringLiteral("ALTER TABLE _orva_SysInf ADD COLUMN orvsys_SettingsVer INTEGER NOT NULL DEFAULT 0\nGO\n");
  int removed = 0;
  for (DbSchemaStep& s : earlier)
    if (s.Version == ServerSchema::DatabaseVersion && s.Script.contains(column)) {
      s.Script.remove(column);
      ++removed;
    }
  ASSERT_EQ(removed, 1);
  DbSchemaRunner r(*conn);
  r.setVersionStore(
      [](DbConnection& c) { return ServerSchema::version(c); },
      [](DbConnection& c, int v) { c.execute("UPDATE _orva_SysInf SET orvsys_Version = ?", {DbValue(v)}); });
  r.setRepair(DbSchemaRepair::WhenScriptsChange);
  r.upgrade(earlier);
  EXPECT_THROW(conn->query(QStringLiteral("select orvsys_SettingsVer from _orva_SysInf")), EDbError);
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_Settings = 'kept'"));

  EXPECT_EQ(ServerSchema::upgrade(*conn), ServerSchema::DatabaseVersion);
  EXPECT_EQ(ServerSchema::version(*conn), ServerSchema::DatabaseVersion);
  EXPECT_EQ(conn->scalar(QStringLiteral("select orvsys_SettingsVer from _orva_SysInf")).toInt(), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select orvsys_Settings from _orva_SysInf")).toString(),
            QStringLiteral("kept"));
  EXPECT_TRUE(ServerSchema::isCurrent(*conn));
}

VIVUR_DB_BACKENDS(SysSettingsVersionSchemaTest);

}  // namespace
