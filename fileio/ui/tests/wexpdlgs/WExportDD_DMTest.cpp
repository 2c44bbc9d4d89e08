// The payroll export methods' definitions as their start-up leaves them:
// the main family merged from the events family less the event columns and
// the events family less the main salary columns, each family's content
// types, the code pages, the one method's header read-only; and the lines'
// payroll fields named through a stand-in of payroll's field services.
#include "fileio/ExpDefRoutines.h"
#include "fileio/ui/WExportDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>

namespace {

bool has(TDataSetDef* def, const char* field) { return def->FindField(QString::fromLatin1(field)) != nullptr; }

QStringList picks(TDataSetDef* def, const char* field) {
  return def->FindField(QString::fromLatin1(field))->ValueList()->ToStringList();
}

class StandIn : public IWageFieldServices {
 public:
  bool ChooseField(int group, int transKindKey, const QString&, int& fieldKey) override {
    asked = {group, transKindKey};
    fieldKey = 77;
    return true;
  }
  TWExpFieldInfo FieldInfo(int group, int fieldKey, int& num, QString& name) override {
    if (fieldKey != 77)
      return {};
    num = 12;
    name = QStringLiteral("base-%1").arg(group);
    return {true, 10, false};
  }
  bool ChooseProgram(const QString&, int& prgKey) override {
    prgKey = 5;
    return true;
  }
  std::pair<int, int> asked;
};

struct Module {
  TWExportDD_DM* m = Create<TWExportDD_DM>(nullptr);
  ~Module() { m->Free(); }
};

}  // namespace

TEST(WExportDD_DM, EachFamilyKeepsItsOwnColumnsAndContentTypes) {
  Module mod;
  TWExportDD_DM& m = *mod.m;
  const struct {
    TDataSetDef *evHead, *head, *evLines, *lines, *evPrnLines, *list;
    const char *transKind, *trKindName, *trField, *mainField, *contentType, *name;
  } kinds[] = {
      {m.dsd_SingleWTRDBFExpDefs, m.dsd_SingleWDBFExpDefs, m.dsd_WTRDBFExpLines, m.dsd_WDBFExpLines,
       m.dsd_PrnWTRDBFExpLines, m.dsd_WDBFExpDefs, "ded_TransKindKey", "ded_TRKindName", "del_ContentTRFieldNumName",
       "del_ContentMainFieldNumName", "del_ContentType", "ded_Name"},
      {m.dsd_SingleWTRTxtExpDefs, m.dsd_SingleWTxtExpDefs, m.dsd_WTRTxtExpLines, m.dsd_WTxtExpLines,
       m.dsd_PrnWTRTxtExpLines, m.dsd_WTxtExpDefs, "ted_TransKindKey", "ted_TRKindName", "tel_ContentTRFieldNumName",
       "tel_ContentMainFieldNumName", "tel_ContentType", "ted_Name"},
  };
  for (const auto& k : kinds) {
    EXPECT_TRUE(has(k.evHead, k.transKind));
    EXPECT_TRUE(has(k.evHead, k.trKindName));
    EXPECT_FALSE(has(k.head, k.transKind));
    EXPECT_FALSE(has(k.head, k.trKindName));
    EXPECT_EQ(k.head->JoinTables()->Count(), 1);  // the programs only
    EXPECT_TRUE(has(k.evLines, k.trField));
    EXPECT_FALSE(has(k.evLines, k.mainField));
    EXPECT_TRUE(has(k.lines, k.mainField));
    EXPECT_FALSE(has(k.lines, k.trField));
    EXPECT_TRUE(has(k.evPrnLines, k.trField));
    EXPECT_FALSE(has(k.list, k.trKindName));
    // Events offer their columns, the main family the month's; both end
    // with 23, 24, 25.
    QStringList ev, main;
    for (const auto& [value, caption] : WExpContentTypes(true))
      ev << QString::number(value);
    for (const auto& [value, caption] : WExpContentTypes(false))
      main << QString::number(value);
    EXPECT_EQ(picks(k.evLines, k.contentType), ev);
    EXPECT_EQ(picks(k.lines, k.contentType), main);
    EXPECT_TRUE(ev.contains(QStringLiteral("22")) && !main.contains(QStringLiteral("22")));
    EXPECT_EQ(main.mid(main.size() - 3), (QStringList{"23", "24", "25"}));
    // The one method's header is only shown above its lines; the list edits.
    EXPECT_TRUE(k.head->FindField(QString::fromLatin1(k.name))->ReadOnly);
    EXPECT_FALSE(k.list->FindField(QString::fromLatin1(k.name))->ReadOnly);
  }
  EXPECT_EQ(picks(m.dsd_SingleWDBFExpDefs, "ded_CodePage"), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(picks(m.dsd_WTxtExpDefs, "ted_CodePage"), (QStringList{"5", "0", "1", "2", "3", "4"}));
  EXPECT_EQ(picks(m.dsd_WTxtExpDefs, "ted_IsTotal"), (QStringList{"0", "1", "2", "3"}));
  EXPECT_EQ(m.dd_WTRDBFExpDefs->DDId, 443);
  EXPECT_EQ(m.dd_PrnWTxtExpDefs->DDId, 446);
}

TEST(WExportDD_DM, ALinesPayrollFieldIsNamedByPayroll) {
  Module mod;
  StandIn standIn;
  TClientDataSet ds;
  ds.FieldDefs().Add(QStringLiteral("tel_ContentType"), TFieldType::ftInteger);
  ds.FieldDefs().Add(QStringLiteral("tel_ContentMainFieldKey"), TFieldType::ftInteger);
  ds.FieldDefs().Add(QStringLiteral("tel_ContentMainFieldNumName"), TFieldType::ftWideString, 255);
  ds.CreateDataSet();
  ds.Append();
  ds.FieldByName(QStringLiteral("tel_ContentType"))->SetAsInteger(21);
  ds.FieldByName(QStringLiteral("tel_ContentMainFieldKey"))->SetAsInteger(77);
  TField* shown = ds.FieldByName(QStringLiteral("tel_ContentMainFieldNumName"));
  QString text = QStringLiteral("x");
  mod.m->WageFieldGetText(shown, text, true);
  EXPECT_TRUE(text.isEmpty()) << "nothing without payroll's services";
  SetWageFieldServices(&standIn);
  const struct {
    int content;
    const char* text;
  } cases[] = {{19, "(12) base-3"}, {20, "(12) base-5"}, {21, "(12) base-4"}};
  for (const auto& c : cases) {
    ds.FieldByName(QStringLiteral("tel_ContentType"))->SetAsInteger(c.content);
    mod.m->WageFieldGetText(shown, text, true);
    EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.content;
  }
  // A date field of the current content makes the format apply.
  ds.FieldByName(QStringLiteral("tel_ContentType"))->SetAsInteger(19);
  EXPECT_TRUE(TWExportDD_DM::LineOptions(&ds, "tel").DateTimeDurFormat);
  ds.FieldByName(QStringLiteral("tel_ContentMainFieldKey"))->SetAsInteger(5);
  EXPECT_FALSE(TWExportDD_DM::LineOptions(&ds, "tel").DateTimeDurFormat);
  // The description column names the field alone; other contents of no
  // field or variable describe nothing.
  ds.FieldByName(QStringLiteral("tel_ContentType"))->SetAsInteger(20);
  ds.FieldByName(QStringLiteral("tel_ContentMainFieldKey"))->SetAsInteger(77);
  mod.m->ContentDescGetText(shown, text, true);
  EXPECT_EQ(text, QStringLiteral("base-5"));
  ds.FieldByName(QStringLiteral("tel_ContentType"))->SetAsInteger(4);
  mod.m->ContentDescGetText(shown, text, true);
  EXPECT_TRUE(text.isEmpty());
  SetWageFieldServices(nullptr);
  ds.Cancel();
}
