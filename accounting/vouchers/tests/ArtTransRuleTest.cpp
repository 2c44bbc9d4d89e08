// Voucher lines written through the accounting voucher definition by a
// client that skips the line handlers, through the local broker and over
// HTTP, on both backends: group accounts and details, and those bound to
// another department than the voucher's, are refused and nothing is
// written; a voucher cannot move to a department its lines do not allow.
#include "platform/rtl/DateTime.h"
#include "server/AccTreeProcs.h"
#include "server/VivURSrvDM.h"
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

const std::vector<TDefField> kHeadFields = {
    {"art_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"art_Dept", TFieldType::ftInteger, dftInteger, pfInUpdate},
};

const std::vector<TDefField> kLineFields = {
    {"tr_Key", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"tr_ArtKey", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Order", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_AccKey", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Det1Key", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Det3Key", TFieldType::ftInteger, dftInteger, pfInUpdate},
    {"tr_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate},
};

// The accounting voucher definition as a screen sends it: the header with
// its nested lines.
QString voucherDefinition() {
  auto fds = [](const std::vector<TDefField>& fields, bool lines) {
    QString out;
    for (const TDefField& f : fields)
      out += QStringLiteral("<FD FieldName=\"%1\" DataType=\"%2\" ProviderFlags=\"%3\" AutoGenerateValue=\"%4\"%5/>")
                 .arg(QString::fromLatin1(f.Name))
                 .arg(f.DataType)
                 .arg(f.Flags)
                 .arg(f.AutoGen)
                 .arg(lines && QLatin1String(f.Name) == QLatin1String("tr_ArtKey") ? QStringLiteral(" MasterFieldName=\"art_Key\"")
                                                                                      : QString());
    return out;
  };
  return QStringLiteral("<DD DDId=\"108\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"ArtDS\" TableName=\"_Arts\"><FDS>%1</FDS>"
                        "<DSDS><DSD IDX=\"0\" DSName=\"TransesDS\" TableName=\"_Transes\"><FDS>%2</FDS></DSD></DSDS></DSD></DD>")
      .arg(fds(kHeadFields, false), fds(kLineFields, true));
}

class ArtTransRuleTest : public ServerRequestsTest {
 protected:
  std::unique_ptr<TServerModule> makeModule() override {
    return std::make_unique<TVivURSrvDM>(db->server(), db->name(), *sessions);
  }
  void SetUp() override {
    ServerRequestsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one'), (2, 'two')"));
    conn->execute(QStringLiteral("update _Users set u_Dept = 1"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                  {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
    group = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 1}, {"acc_name", "group"}, {"acc_childrendigitcount", 2}});
    leaf = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "cash"}});
    leaf2 = AccTrees::InsertRow(*conn, AccTrees::Accs(),
                                {{"acc_parentkey", group}, {"acc_num", 2}, {"acc_name", "branch"}, {"acc_deptfree", 0}, {"acc_dept", 2}});
    people = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 10}, {"det_name", "people"}, {"det_childrendigitcount", 2}});
    ali = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_parentkey", people}, {"det_num", 1}, {"det_name", "ali"}});
    far = AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_num", 11}, {"det_name", "far"}, {"det_deptfree", 0}, {"det_dept", 2}});
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (1, 1, ?, 1, 1)"),
                  {DbValue::fromDateTime(EncodeDate(2024, 3, 1))});
    art = number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  // Writes the header row (with its lines' rows, if any) through the
  // voucher definition; false and the messages in last when refused.
  bool save(const Client& c, TDeltaRow head) {
    TDelta delta;
    delta.Columns = columns(kHeadFields);
    TPacketColumn nested;
    nested.Name = QStringLiteral("TransesDS");
    nested.DataType = TFieldType::ftDataSet;
    nested.Children = columns(kLineFields);
    delta.Columns.push_back(nested);
    delta.Rows.push_back(std::move(head));
    QStringList messages;
    const bool ok = apply(c, voucherDefinition(), delta, &messages) == 0;
    last = messages.join(QLatin1Char('\n'));
    return ok;
  }
  // A line's row under the unchanged header of voucher a of department d.
  bool saveLine(const Client& c, int a, int d, TDeltaRow line) {
    TDeltaRow head = modified(1, {a, d, QVariant()}, {});
    head.Status = TUpdateStatus::usUnmodified;
    head.Details.push_back({2, {std::move(line)}});
    return save(c, std::move(head));
  }
  int lines() { return number(QStringLiteral("select count(*) from _Transes")); }

  int group = 0, leaf = 0, leaf2 = 0, people = 0, ali = 0, far = 0, art = 0;
  QString last;
};

}  // namespace

TEST_P(ArtTransRuleTest, LinesNameOnlyLeavesOfTheVouchersDepartment) {
  const QVariant none;
  struct Case {
    const char* Name;
    QVariant Acc, Det1, Det3;
    const char* Refusal;  // null: written
  } cases[] = {
      {"leaf account and detail", leaf, ali, none, nullptr},
      {"group account", group, none, none, "_AccInTransShouldBeLeaf"},
      {"group detail at level 3", leaf, none, people, "_Det3InTransShouldBeLeaf"},
      {"account of another department", leaf2, none, none, "_AccArtDeptMismatch"},
      {"detail of another department", leaf, far, none, "_Det1ArtDeptMismatch"},
  };
  for (const Client& c : clients) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(c.Name) + ": " + k.Name);
      conn->execute(QStringLiteral("delete from _Transes"));
      const bool ok = saveLine(c, art, 1, inserted(2, {QVariant(), art, 1, k.Acc, k.Det1, k.Det3, QStringLiteral("x")}));
      EXPECT_EQ(ok, k.Refusal == nullptr) << last.toStdString();
      if (k.Refusal) {
        EXPECT_TRUE(last.contains(QLatin1String(k.Refusal))) << last.toStdString();
      }
      EXPECT_EQ(lines(), k.Refusal ? 0 : 1);
    }
  }
}

// A line whose parties do not change passes whatever the tree became; a
// change of party or a move into a voucher of another department is
// checked.
TEST_P(ArtTransRuleTest, ChangedLinesAreCheckedOnWhatChanged) {
  const Client& c = clients[1];
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Deb, tr_Cre) values (?, 1, ?, ?, 1, 0)"),
                {DbValue(art), DbValue(leaf), DbValue(far)});
  const int tr = number(QStringLiteral("select max(tr_Key) from _Transes"));
  const std::vector<QVariant> stored = {tr, art, 1, leaf, far, QVariant(), QString()};
  EXPECT_TRUE(saveLine(c, art, 1, modified(2, stored, {{6, QStringLiteral("text only")}}))) << last.toStdString();
  EXPECT_FALSE(saveLine(c, art, 1, modified(2, stored, {{3, group}})));
  EXPECT_TRUE(last.contains(QLatin1String("_AccInTransShouldBeLeaf"))) << last.toStdString();
  EXPECT_EQ(number(QStringLiteral("select tr_AccKey from _Transes where tr_Key = ?"), {DbValue(tr)}), leaf);

  // A line of department 2 cannot move into the voucher of department 1.
  conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) values (2, 1, ?, 2, 1)"),
                {DbValue::fromDateTime(EncodeDate(2024, 3, 2))});
  const int other = number(QStringLiteral("select max(art_Key) from _Arts"));
  conn->execute(QStringLiteral("update _Transes set tr_Det1Key = null where tr_Key = ?"), {DbValue(tr)});
  conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre) values (?, 1, ?, 1, 0)"),
                {DbValue(other), DbValue(leaf2)});
  const int branchLine = number(QStringLiteral("select max(tr_Key) from _Transes"));
  EXPECT_FALSE(saveLine(c, other, 2,
                    modified(2, {branchLine, other, 1, leaf2, QVariant(), QVariant(), QString()}, {{1, art}})));
  EXPECT_TRUE(last.contains(QLatin1String("_AccArtDeptMismatch"))) << last.toStdString();
  EXPECT_EQ(number(QStringLiteral("select tr_ArtKey from _Transes where tr_Key = ?"), {DbValue(branchLine)}), other);

  // The voucher of department 2 cannot move to 1 while its line is of 2.
  EXPECT_FALSE(save(c, modified(1, {other, 2, QVariant()}, {{1, 1}})));
  EXPECT_TRUE(last.contains(QLatin1String("_AccArtDeptMismatch"))) << last.toStdString();
  EXPECT_EQ(number(QStringLiteral("select art_Dept from _Arts where art_Key = ?"), {DbValue(other)}), 2);
  EXPECT_TRUE(save(c, modified(1, {art, 1, QVariant()}, {{1, 2}}))) << last.toStdString();
}

VIVUR_DB_BACKENDS(ArtTransRuleTest);
