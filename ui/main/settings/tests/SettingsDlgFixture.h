// The settings dialog against the server on both backends, in process and
// over HTTP: a main window the system mode opens in, the pages a test
// registers (the stand-in pages unless it says otherwise) and the stored
// settings texts read back into fresh settings objects.
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/db/DbError.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"
#include "ui/main/settings/tests/StandInPages.h"

#include <functional>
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
  template <class T>
  static T* control(TAccSettingsDlg* dlg, int pageId, const char* name) {
    TusfBase* p = page(dlg, pageId);
    return p ? dynamic_cast<T*>(p->FindComponent(QString::fromLatin1(name))) : nullptr;
  }
  // A list chosen as the user chooses: its change handler runs.
  static void pick(TComboBox* list, int index) {
    ASSERT_NE(list, nullptr);
    list->SetItemIndex(index);
    if (list->OnChange)
      list->OnChange(list);
  }
  // Sets a box (0 or 1), a list or radio group (the item) or a number box;
  // false for another control.
  static bool setControl(TComponent* w, double value) {
    if (auto* b = dynamic_cast<TCheckBox*>(w))
      b->SetChecked(value != 0);
    else if (auto* l = dynamic_cast<TComboBox*>(w))
      pick(l, int(value));
    else if (auto* g = dynamic_cast<TRadioGroup*>(w))
      g->SetItemIndex(int(value));
    else if (auto* e = dynamic_cast<TZfdNumEdit*>(w))
      e->SetAsFloat(value);
    else
      return false;
    return true;
  }
  // Runs user mode: `edit` changes the pages, then the dialog closes with
  // `result` ("اعمال (دائمي)": mrOk).
  void runUserMode(const std::function<void(TAccSettingsDlg*)>& edit, TModalResult result = mrOk) {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TAccSettingsDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      edit(dlg);
      f->SetModalResult(result);
    });
    TAccSettingsDlg::EditUserSettings(-1, -1, -1);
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
