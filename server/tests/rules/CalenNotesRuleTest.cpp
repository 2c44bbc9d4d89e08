// Calendar notes written over HTTP by a client that skips the client's own
// checks, on both backends: a user's own note
// needs facility 1, a note of another user or for all users 2 as well.
#include "server/tests/ServerRequestsFixture.h"

namespace {

using namespace srvtest;

const std::vector<TDefField> kNoteFields = {
    {"cn_Num", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere | pfInKey, 1},
    {"cn_Month", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"cn_Day", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
    {"cn_Desc", TFieldType::ftWideString, dftWideString, pfInUpdate | pfInWhere},
    {"cn_AlertUserNum", TFieldType::ftInteger, dftInteger, pfInUpdate | pfInWhere},
};

class CalenNotesRuleTest : public ServerRequestsTest {
 protected:
  QString dd() const { return definition(4, QStringLiteral("_CalenNotes"), kNoteFields); }
  bool save(const Client& c, TDeltaRow row) {
    TDelta delta;
    delta.Columns = columns(kNoteFields);
    delta.Rows.push_back(std::move(row));
    QStringList messages;
    const bool ok = apply(c, dd(), delta, &messages) == 0;
    last = messages.join(QLatin1Char('\n'));
    return ok;
  }
  int note(const QVariant& owner, const char* desc) {
    conn->execute(QStringLiteral("insert into _CalenNotes (cn_Month, cn_Day, cn_Desc, cn_AlertUserNum) values (1, 1, ?, ?)"),
                  {DbValue(QString::fromLatin1(desc)), owner.isNull() ? DbValue() : DbValue(owner.toInt())});
    return number(QStringLiteral("select max(cn_Num) from _CalenNotes"));
  }
  int count() { return number(QStringLiteral("select count(*) from _CalenNotes")); }
  QString last;  // the messages of the last save
};

}  // namespace

// The clerk over HTTP is no administrator: his grants are all he has.
TEST_P(CalenNotesRuleTest, OthersNotesNeedFacility2) {
  for (bool with2 : {true, false}) {
    if (!with2)
      withdraw(2);
    {
      const Client& c = clients[1];
      const int other = c.UserNum == meNum ? clerkNum : meNum;
      const struct {
        const char* what;
        QVariant owner;
        bool own;
      } owners[] = {{"own", c.UserNum, true}, {"another user's", other, false}, {"for all users", QVariant(), false}};
      for (const auto& o : owners) {
        SCOPED_TRACE(std::string(c.Name) + ", " + o.what + (with2 ? ", with 2" : ", without 2"));
        const bool allowed = o.own || with2;
        conn->execute(QStringLiteral("delete from _CalenNotes"));
        EXPECT_EQ(save(c, inserted(1, {QVariant(), 1, 2, QStringLiteral("new"), o.owner})), allowed);
        EXPECT_EQ(count(), allowed ? 1 : 0) << last.toStdString();
        const int n = note(o.owner, "old");
        EXPECT_EQ(save(c, modified(1, {n, 1, 1, QStringLiteral("old"), o.owner}, {{3, QStringLiteral("changed")}})), allowed);
        EXPECT_EQ(text(QStringLiteral("select cn_Desc from _CalenNotes where cn_Num = ?"), {DbValue(n)}),
                  allowed ? QStringLiteral("changed") : QStringLiteral("old"));
        const int before = count();
        EXPECT_EQ(save(c, deleted(1, {n, 1, 1, allowed ? QStringLiteral("changed") : QStringLiteral("old"), o.owner})),
                  allowed);
        EXPECT_EQ(count(), allowed ? before - 1 : before);
      }
      // His own note handed to someone else, or to everyone, is another's.
      if (!with2) {
        SCOPED_TRACE(c.Name);
        for (const QVariant& to : {QVariant(other), QVariant()}) {
          const int n = note(c.UserNum, "given");
          EXPECT_FALSE(save(c, modified(1, {n, 1, 1, QStringLiteral("given"), c.UserNum}, {{4, to}})));
          EXPECT_EQ(number(QStringLiteral("select cn_AlertUserNum from _CalenNotes where cn_Num = ?"), {DbValue(n)}),
                    c.UserNum);
        }
      }
    }
  }
}

// Without facility 1 not even his own note is written.
TEST_P(CalenNotesRuleTest, OwnNotesNeedFacility1) {
  withdraw(1);
  {
    const Client& c = clients[1];
    EXPECT_FALSE(save(c, inserted(1, {QVariant(), 1, 2, QStringLiteral("new"), c.UserNum})));
    EXPECT_EQ(count(), 0);
  }
}

VIVUR_DB_BACKENDS(CalenNotesRuleTest);
