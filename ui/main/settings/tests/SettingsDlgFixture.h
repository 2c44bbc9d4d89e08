// The settings dialog against the server on both backends, in process and
// over HTTP: a main window the system mode opens in, the pages a test
// registers (the stand-in pages unless it says otherwise) and the stored
// settings texts read back into fresh settings objects.
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "platform/db/DbError.h"
#include "ui/main/MainForm.h"
#include "ui/main/settings/tests/StandInPages.h"

#include <memory>

class SettingsDlgTest : public AccAppServerTest {
 protected:
  using SettingsPtr = std::unique_ptr<TSettings, void (*)(TSettings*)>;

  void SetUp() override {
    AccAppServerTest::SetUp();
    registerPages();
    form = Create<TMainForm>(nullptr);
    form->SetApp(app);
    form->Confirm = [](const QString&) { return true; };
    TAccSettingsDlg::MainWindow = form;
  }
  void TearDown() override {
    TAccSettingsDlg::MainWindow = nullptr;
    if (form)
      form->Free();
    UnregisterStandInPages();
    AccAppServerTest::TearDown();
  }
  virtual void registerPages() { RegisterStandInPages(); }

  template <class T = TusfBase>
  static T* page(TAccSettingsDlg* dlg, int id) {
    for (TusfBase* p : dlg->Pages())
      if (p->GetPageId() == id)
        return dynamic_cast<T*>(p);
    return nullptr;
  }
  std::vector<TAccSettingsDlg*> sysDialogs() const {
    std::vector<TAccSettingsDlg*> list;
    for (TCustomForm* f : form->ChildForms)
      if (auto* d = dynamic_cast<TAccSettingsDlg*>(f))
        list.push_back(d);
    return list;
  }
  static SettingsPtr freshSettings() {
    return SettingsPtr(Create<TSettings>(AccCltSettingsKindCount), [](TSettings* p) { p->Free(); });
  }
  // The caller's stored user settings (none stored: null).
  SettingsPtr storedUserSettings() {
    auto cur = conn->query(QStringLiteral("select us_Settings from _UserSettings where us_UserNum = ?"),
                           {DbValue(app->GetUserInf().Num)});
    if (!cur->next())
      return SettingsPtr(nullptr, [](TSettings*) {});
    SettingsPtr s = freshSettings();
    s->SetUserSettingsText(cur->value(0).toString());
    return s;
  }
  // The stored system settings.
  SettingsPtr storedSettings() {
    auto cur = conn->query(QStringLiteral("select orvsys_Settings from _orva_SysInf"));
    EXPECT_TRUE(cur->next());
    SettingsPtr s = freshSettings();
    s->SetSysSettingsText(cur->value(0).toString());
    return s;
  }
  int storedAccMandatoryDets() { return storedSettings()->GetSysSettings()->AccMandatoryDets; }
  int storedSettingsVersion() {
    return conn->scalar(QStringLiteral("select orvsys_SettingsVer from _orva_SysInf")).toInt();
  }
  // Three payroll event kinds, the second restricted. The fixture gives the
  // kinds their code, name and restriction where the schema has only keys.
  void prepareDatabase() override {
    try {
      conn->query(QStringLiteral("select trk_Name from _WTransKinds"));
    } catch (const EDbError&) {
      for (const char* column : {"trk_Code INTEGER", "trk_Name VARCHAR(255)", "trk_Restricted SMALLINT"})
        conn->execute(QStringLiteral("alter table _WTransKinds add %1").arg(QLatin1String(column)));
    }
    conn->execute(
        QStringLiteral("insert into _WTransKinds (trk_Key, trk_Code, trk_Name, trk_Restricted) values "
                       "(31, 3, 'third', 0), (32, 1, 'first', 0), (33, 2, 'restricted', 1)"));
  }
  TMainForm* form = nullptr;
};
