// The accounting voucher definition as a screen sends it (the header with
// its nested lines) and a delta of one header row under it, for the tests
// that write vouchers through the server as a client that skips the
// editor would; and their books: the accounting module, departments 1 and
// 2 (the users' is 1), Christian fiscal years from 2024.
#pragma once

#include "platform/rtl/DateTime.h"
#include "server/DefinitionProviders.h"
#include "server/VivURSrvDM.h"
#include "server/tests/ServerRequestsFixture.h"

#include <optional>

namespace srvtest {

// A day of the books' first fiscal year, and the server's refusal of a
// caller whose rights do not reach the operation.
inline const TDateTime kDay = EncodeDate(2024, 3, 1);
inline const QString kAccessError = QString::fromUtf8(SAccessLevelError);

class VoucherBooksTest : public ServerRequestsTest {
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
  }
  // Leaves every user every facility but these (the account running the
  // tests owns the system anyway).
  void deny(const std::vector<int>& facilities) {
    TUserInf u;
    u.GrantSet.Fill();
    for (int f : facilities)
      u.GrantSet.Exclude(f);
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(u.GrantSet.ToHex())});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  // Every stored value of the vouchers and their lines: a refused write
  // leaves it as it was.
  QString contents() {
    QStringList out;
    for (const char* sql : {"select * from _Arts order by art_Key", "select * from _Transes order by tr_Key"}) {
      auto cur = conn->query(QString::fromLatin1(sql));
      while (cur->next())
        for (int i = 0; i < cur->fieldCount(); ++i)
          out << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
    }
    return out.join(QLatin1Char('|'));
  }
};

// The clerk's two roads in: the local broker called under his identity,
// and vivur-server's HTTP endpoint.
struct Road {
  const char* Name;
  bool Local;
};
inline const Road kRoads[] = {{"local broker", true}, {"HTTP", false}};

class ClerkRoadsTest : public VoucherBooksTest {
 protected:
  // The clerk's sessions anew: a session's fiscal year is the one of the
  // latest voucher when it logs in.
  void relogin() {
    {
      TCallerImpersonation as(clerkToken());
      localSid = login(*broker);
    }
    httpSid = login(*http);
  }
  Client client(const Road& r) const {
    return r.Local ? Client{r.Name, broker.get(), localSid, clerkNum} : Client{r.Name, http.get(), httpSid, clerkNum};
  }
  // Runs a call on a road as the clerk.
  template <class F>
  auto as(const Road& r, F call) {
    std::optional<TCallerImpersonation> clerk;
    if (r.Local)
      clerk.emplace(clerkToken());
    return call(client(r));
  }
  int localSid = 0, httpSid = 0;
};

// The voucher definition of a module (108 accounting, 181 receipts and
// payments, 395 payroll).
inline QString voucherDefinition(const std::vector<TDefField>& head, const std::vector<TDefField>& lines,
                                 int ddId = 108) {
  auto fds = [](const std::vector<TDefField>& fields, bool nested) {
    QString out;
    for (const TDefField& f : fields)
      out += QStringLiteral("<FD FieldName=\"%1\" DataType=\"%2\" ProviderFlags=\"%3\" AutoGenerateValue=\"%4\"%5/>")
                 .arg(QString::fromLatin1(f.Name))
                 .arg(f.DataType)
                 .arg(f.Flags)
                 .arg(f.AutoGen)
                 .arg(nested && QLatin1String(f.Name) == QLatin1String("tr_ArtKey") ? QStringLiteral(" MasterFieldName=\"art_Key\"")
                                                                                       : QString());
    return out;
  };
  return QStringLiteral(
             "<DD DDId=\"%3\" UpdateMode=\"2\"><DSD IDX=\"0\" DSName=\"ArtDS\" TableName=\"_Arts\"><FDS>%1</FDS>"
             "<DSDS><DSD IDX=\"0\" DSName=\"TransesDS\" TableName=\"_Transes\"><FDS>%2</FDS></DSD></DSDS></DSD></DD>")
      .arg(fds(head, false), fds(lines, true))
      .arg(ddId);
}

// The header row (its lines' rows in its details, under the column after
// the header's own), of the columns of the definition's fields.
inline TDelta voucherDelta(std::vector<TPacketColumn> head, std::vector<TPacketColumn> lines, TDeltaRow row) {
  TDelta delta;
  delta.Columns = std::move(head);
  TPacketColumn nested;
  nested.Name = QStringLiteral("TransesDS");
  nested.DataType = TFieldType::ftDataSet;
  nested.Children = std::move(lines);
  delta.Columns.push_back(nested);
  delta.Rows.push_back(std::move(row));
  return delta;
}

}  // namespace srvtest
