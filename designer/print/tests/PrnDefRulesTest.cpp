// The server's rules on the stored print templates and column sets, with
// the dialogs' guard bypassed: a client that writes the rows itself, on both
// backends, in process and through vivur-server.
#include "client/ui/OrvaCltApp.h"
#include "designer/print/PrnDefRules.h"
#include "platform/data/Field.h"
#include "server/DefinitionProviders.h"
#include "server/SessionRequests.h"
#include "ui/framework/tests/CDSFrameFixture.h"

namespace {

QString fromU8(const char* s) { return QString::fromUtf8(s); }

// Fixture of a small tree of templates and one column set that the cases try to break. The rows
// are written straight through conn, so none of the provider rules judge them; the changes under
// test go through apply() instead, which carries them to the server as a client's dataset would. A
// refusal is therefore an entry in the list apply() returns, and an empty list means the change
// was accepted.
class PrnDefRules : public CDSFrameTest {
 protected:
  static constexpr int Kind = 205;
  void SetUp() override {
    CDSFrameTest::SetUp();
    // A skip or fatal failure in the base SetUp does not end this one by itself, so it stops here
    // before the inserts.
    if (IsSkipped() || HasFatalFailure()) return;
    // Parents go in before their children, because each insert needs the number of the row above.
    // The general templates have kind 0; "mine" and "maker" hang under "general" with kind 205,
    // and "mine child" under "mine". Maker ids 10 and 20 are taken here, and 30 by the column set
    // below.
    general = insertTemplate("general", 0, -1, 10);
    generalChild = insertTemplate("general child", 0, general, -1);
    mine = insertTemplate("mine", Kind, general, -1);
    mineChild = insertTemplate("mine child", Kind, mine, -1);
    maker = insertTemplate("maker", Kind, general, 20);
    conn->execute(QStringLiteral("insert into _PrnMetaData (pmd_Desc, pmd_Kind, pmd_TemplateNum, pmd_Order, pmd_OrvaId) "
                                 "values ('set', ?, ?, 1, 30)"),
                  {DbValue(Kind), DbValue(mine)});
  }
  // A negative parent or orvaId is stored as null: no parent, or no maker mark. Each row gets
  // order 1, siblings included, which the sort order test counts on.
  int insertTemplate(const char* name, int kind, int parent, int orvaId) {
    conn->execute(QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum, pt_OrvaId, pt_Order) "
                                 "values (?, ?, ?, ?, 1)"),
                  {DbValue(QString::fromUtf8(name)), DbValue(kind), parent < 0 ? DbValue() : DbValue(parent),
                   orvaId < 0 ? DbValue() : DbValue(orvaId)});
    // The highest number is taken as the key of the row just inserted, so this has to follow the
    // insert directly.
    return scalar(QStringLiteral("select max(pt_Num) from _PrnTemplate"));
  }
  // Opens the provider's list of the kind, makes the change and applies it:
  // the refusals, as the client translates them.
  QStringList apply(const char* provider, const std::function<void(TOrvaCDS&)>& change) {
    // A fresh dataset for each call, so that no pending change or stale row from an earlier call
    // is sent along.
    TOrvaCDS ds;
    ds.ProviderName = QString::fromLatin1(provider);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    // The kind has to be set before Open(), which fetches the list with it.
    ds.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("AKind")).Value = Kind;
    QStringList refusals;
    // Collects the server's answer for a rejected row. raCancel drops the rejected change from the
    // dataset, and the caller sees the refusal only through the list.
    ds.OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& action) {
      QString text = e.Message;
      app->TranslateSrvError(text);
      refusals << text;
      action = TReconcileAction::raCancel;
    };
    ds.Open();
    change(ds);
    // By the client dataset convention, -1 puts no limit on errors, so refusals arrive through the
    // handler above.
    ds.ApplyUpdates(-1);
    return refusals;
  }
  static void set(TOrvaCDS& ds, const char* field, const QVariant& v) {
    TField* f = ds.FieldByName(QString::fromLatin1(field));
    // An invalid QVariant stands for null: passing QVariant() for pt_OrvaId clears the maker mark.
    if (v.isValid()) f->SetAsVariant(v); else f->Clear();
  }
  // A change of one row, located by its key.
  static std::function<void(TOrvaCDS&)> edit(const char* key, int num,
                                              std::vector<std::pair<const char*, QVariant>> values) {
    // Captures by value, since the change runs later, inside apply(). The field names are kept as
    // bare pointers, so they must be literals. A failed ASSERT leaves only this lambda: apply()
    // then goes on with nothing changed and returns no refusals, though the failure is recorded.
    return [=](TOrvaCDS& ds) {
      ASSERT_TRUE(ds.Locate(QString::fromLatin1(key), num));
      ds.Edit();
      for (const auto& [f, v] : values) set(ds, f, v);
      ds.Post();
    };
  }
  static std::function<void(TOrvaCDS&)> append(std::vector<std::pair<const char*, QVariant>> values) {
    // Fields not named are left unset, so the server gets the row without an order, for instance.
    return [=](TOrvaCDS& ds) {
      ds.Append();
      for (const auto& [f, v] : values) set(ds, f, v);
      ds.Post();
    };
  }
  int general = 0, generalChild = 0, mine = 0, mineChild = 0, maker = 0;
};

TEST_P(PrnDefRules, TheServerRefusesWhatTheTreeAndTheColumnSetsForbid) {
  // Counted after SetUp and before the first case, to show at the end that no append or delete got
  // through.
  const int snapshot = scalar(QStringLiteral("select count(*) from _PrnTemplate"));
  struct Case {
    const char* what;
    const char* provider;
    std::function<void(TOrvaCDS&)> change;
    QString refusal;
  };
  const Case cases[] = {
      {"a kind's template without a parent", "ZpdDP", append({{"pt_Desc", fromU8("بي پدر")}, {"pt_Kind", Kind}}),
       fromU8("سرگروه فرم چاپي تعيين نشده است.")},
      {"a parent's parent made its child", "ZpdDP", edit("pt_Num", mine, {{"pt_ParentNum", mineChild}}),
       fromU8("سرگروه فرم گزارش چاپي غيرقابل تغيير است.")},
      {"a template its own parent", "ZpdDP", edit("pt_Num", mine, {{"pt_ParentNum", mine}}),
       fromU8("سرگروه فرم گزارش چاپي غيرقابل تغيير است.")},
      {"a maker id another row holds", "ZpdDP",
       append({{"pt_Desc", fromU8("تكراري")}, {"pt_Kind", Kind}, {"pt_ParentNum", general}, {"pt_OrvaId", 20}}),
       fromU8(STmplOrvaIdTaken)},
      {"deleting a maker row", "ZpdDP",
       [this](TOrvaCDS& ds) {
         // "maker" has no children and no column set, so its maker mark is what stands in the way
         // of the delete.
         ASSERT_TRUE(ds.Locate(QStringLiteral("pt_Num"), maker));
         ds.Delete();
       },
       fromU8(SNoDeleteBuiltInFormDef)},
      {"a column set on a general template", "MDDP",
       append({{"pmd_Desc", fromU8("عمومي")}, {"pmd_Kind", Kind}, {"pmd_TemplateNum", general}}),
       fromU8("نوع مجموعه ستون گزارش چاپي با نوع فرم گزارش چاپي مطابقت ندارد.")},
      {"a column set moved to a general template", "MDDP",
       [this](TOrvaCDS& ds) {
         // The first row is the fixture's set, on "mine" with maker id 30. The cases using First()
         // rely on it being unchanged, which holds as long as each earlier change was refused.
         ds.First();
         ds.Edit();
         set(ds, "pmd_TemplateNum", general);
         ds.Post();
       },
       fromU8("نوع مجموعه ستون گزارش چاپي با نوع فرم گزارش چاپي مطابقت ندارد.")},
      {"a column set's maker id another row holds", "MDDP",
       append({{"pmd_Desc", fromU8("تكراري")}, {"pmd_Kind", Kind}, {"pmd_TemplateNum", mine}, {"pmd_OrvaId", 30}}),
       fromU8(SMDOrvaIdTaken)},
      {"a column set moved to a kind the user may not use", "MDDP",
       [](TOrvaCDS& ds) {
         ds.First();
         ds.Edit();
         set(ds, "pmd_Kind", 50);
         ds.Post();
       },
       fromU8(SAccessLevelError)},
      {"deleting a maker column set", "MDDP",
       [](TOrvaCDS& ds) {
         ds.First();
         ds.Delete();
       },
       fromU8(SNoDeleteBuiltInFormDef)},
  };
  for (const Case& c : cases) {
    const QStringList r = apply(c.provider, c.change);
    // Fatal, because r[0] is read next, and because an accepted change would alter the rows the
    // later cases start from.
    ASSERT_EQ(r.size(), 1) << c.what;
    EXPECT_TRUE(r[0].contains(c.refusal)) << c.what << ": " << r[0].toStdString();
  }
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate")), snapshot);
  // Both attempts at a loop, under its own child and under itself, left "mine" below "general".
  EXPECT_EQ(scalar(QStringLiteral("select pt_ParentNum from _PrnTemplate where pt_Num = ?"), {DbValue(mine)}), general);
  // Still one: the set was not moved or deleted, and the append with maker id 30 added none.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_TemplateNum = ?"), {DbValue(mine)}), 1);
}

// Marks and kinds change for administrators only (the HTTP caller is none;
// the in-process one runs as this machine's administrator), and then only
// as far as the rules allow.
TEST_P(PrnDefRules, MarksAndKindsAreTheAdministratorsAndStayUnique) {
  // An insert may carry an unused maker id: the import of a shipped row.
  EXPECT_TRUE(
      apply("ZpdDP",
            append({{"pt_Desc", fromU8("وارده")}, {"pt_Kind", Kind}, {"pt_ParentNum", general}, {"pt_OrvaId", 21}}))
          .isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_OrvaId = 21")), 1);

  const QString notAdmin = isHttp() ? fromU8(SAdminsOnly) : QString();
  // An empty text means the change must be accepted; otherwise there must be exactly one refusal
  // containing it. With notAdmin this lets one line check both roads.
  auto refusedAs = [&](const QStringList& r, const QString& text) {
    if (text.isEmpty()) return r.isEmpty();
    return r.size() == 1 && r[0].contains(text);
  };
  // The maker toggle taking the row's own number, which is another row's maker id.
  conn->execute(QStringLiteral("update _PrnTemplate set pt_OrvaId = ? where pt_Num = ?"), {DbValue(mine), DbValue(maker)});
  // Both roads refuse, for different reasons: over HTTP the caller is no administrator, in process
  // "maker" now holds this number as its maker id. So the mark stays null on both.
  QStringList r = apply("ZpdDP", edit("pt_Num", mine, {{"pt_OrvaId", mine}}));
  EXPECT_TRUE(refusedAs(r, isHttp() ? notAdmin : fromU8(STmplOrvaIdTaken))) << r.join('|').toStdString();
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_Num = ? and pt_OrvaId is null"),
                   {DbValue(mine)}),
            1);
  // Clearing a maker mark.
  r = apply("ZpdDP", edit("pt_Num", maker, {{"pt_OrvaId", QVariant()}}));
  EXPECT_TRUE(refusedAs(r, notAdmin)) << r.join('|').toStdString();
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_Num = ? and pt_OrvaId is null"),
                   {DbValue(maker)}),
            isHttp() ? 0 : 1);
  // The same marks on a column set: a maker id another set holds, and
  // clearing one.
  const int set = scalar(QStringLiteral("select pmd_Num from _PrnMetaData where pmd_OrvaId = 30"));
  conn->execute(QStringLiteral("insert into _PrnMetaData (pmd_Desc, pmd_Kind, pmd_TemplateNum, pmd_Order) "
                               "values ('user set', ?, ?, 2)"),
                {DbValue(Kind), DbValue(mine)});
  const int userSet = scalar(QStringLiteral("select max(pmd_Num) from _PrnMetaData"));
  // Has to come before the mark of the first set is cleared below, while 30 is still taken.
  r = apply("MDDP", edit("pmd_Num", userSet, {{"pmd_OrvaId", 30}}));
  EXPECT_TRUE(refusedAs(r, isHttp() ? notAdmin : fromU8(SMDOrvaIdTaken))) << r.join('|').toStdString();
  r = apply("MDDP", edit("pmd_Num", set, {{"pmd_OrvaId", QVariant()}}));
  EXPECT_TRUE(refusedAs(r, notAdmin)) << r.join('|').toStdString();
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_OrvaId = 30")), isHttp() ? 1 : 0);
  // Moving a template to another kind; one whose column sets are of its
  // kind keeps it.
  const int lone = insertTemplate("lone", Kind, general, -1), used = insertTemplate("used", Kind, general, -1);
  // Without a where clause this moves all the column sets to "used", leaving "lone" with none.
  conn->execute(QStringLiteral("update _PrnMetaData set pmd_TemplateNum = ?"), {DbValue(used)});
  r = apply("ZpdDP", edit("pt_Num", lone, {{"pt_Kind", 0}}));
  EXPECT_TRUE(refusedAs(r, notAdmin)) << r.join('|').toStdString();
  // In process "lone" could move to kind 0, but "used" carries sets of kind 205 that would no
  // longer match it.
  r = apply("ZpdDP", edit("pt_Num", used, {{"pt_Kind", 0}}));
  EXPECT_TRUE(
      refusedAs(r, isHttp() ? notAdmin : fromU8("نوع مجموعه ستون گزارش چاپي با نوع فرم گزارش چاپي مطابقت ندارد.")))
      << r.join('|').toStdString();
  // In process only "lone" has moved, so the count is 1; over HTTP neither has.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_Kind = 0 and pt_Num in (?, ?)"),
                   {DbValue(lone), DbValue(used)}),
            isHttp() ? 0 : 1);
}

// A new row sorts after its siblings, so that moving it swaps two orders.
TEST_P(PrnDefRules, NewRowsComeAfterTheirSiblings) {
  for (const char* name : {"a", "b"})
    ASSERT_TRUE(
        apply("ZpdDP", append({{"pt_Desc", fromU8(name)}, {"pt_Kind", Kind}, {"pt_ParentNum", mineChild}})).isEmpty());
  ASSERT_TRUE(
      apply("ZpdDP", append({{"pt_Desc", fromU8("c")}, {"pt_Kind", Kind}, {"pt_ParentNum", general}})).isEmpty());
  // Kind 0 may stand without a parent, unlike the kind's own templates, which are refused without
  // one.
  ASSERT_TRUE(apply("ZpdDP", append({{"pt_Desc", fromU8("root")}, {"pt_Kind", 0}})).isEmpty());
  ASSERT_TRUE(
      apply("MDDP", append({{"pmd_Desc", fromU8("s")}, {"pmd_Kind", Kind}, {"pmd_TemplateNum", mine}})).isEmpty());
  // Finds the row by its name, so the names given here must be unique in their table.
  auto order = [&](const char* table, const char* name) {
    const bool md = QString::fromLatin1(table) == QLatin1String("_PrnMetaData");
    return scalar(QStringLiteral("select %1 from %2 where %3 = ?")
                      .arg(md ? "pmd_Order" : "pt_Order", table, md ? "pmd_Desc" : "pt_Desc"),
                  {DbValue(fromU8(name))});
  };
  // "mine child" had no children, so "a" starts at 1 and "b" follows with 2.
  EXPECT_EQ(order("_PrnTemplate", "a"), 1);
  EXPECT_EQ(order("_PrnTemplate", "b"), 2);
  // After "mine" and "maker", the kind's children of the general template.
  EXPECT_EQ(order("_PrnTemplate", "c"), 2);
  // "general" is the root with order 1, so the new root gets 2. As with "c", whose siblings all
  // hold order 1, the number follows the highest order and not the count of siblings.
  EXPECT_EQ(order("_PrnTemplate", "root"), 2);
  EXPECT_EQ(order("_PrnMetaData", "s"), 2);
}

VIVUR_CDSFRAME_ROADS(PrnDefRules);

}  // namespace
