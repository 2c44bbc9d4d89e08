// The road of a client dataset through any IAppServer: the same scenarios
// run on the local broker and over HTTP.
#pragma once

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Resolver.h"
#include "platform/data/tests/TstServer.h"

#include <gtest/gtest.h>

namespace tst {

// Finds the master by its code, not by its generated key. A null name comes back as an empty
// string.
inline QString MasterName(DbConnection& conn, int code) {
  return conn.scalar(QStringLiteral("select m_Name from _TstMst where m_Code = ?"), {code}).toString();
}

// Expects empty tables: Seed only adds rows, and the counts and codes checked here are absolute.
inline void PagedFetch(IAppServer& srv, DbConnection& conn) {
  Seed(conn, 95);
  Fetched f = Fetch(srv, 20, 41);
  EXPECT_EQ(f.RecsOut, 20);
  // The total over the whole table, not the 20 rows of this page.
  EXPECT_EQ(f.OwnerData, QStringLiteral("RecCount=95"));
  ASSERT_EQ(f.Packet.RowCount(), 20);
  const int code = f.Packet.IndexOf(QStringLiteral("m_Code"));
  const int det = f.Packet.IndexOf(QStringLiteral("DetDS"));
  ASSERT_GE(det, 0);
  EXPECT_EQ(f.Packet.Value(0, code).toInt(), 41);
  // Codes run from 1 without gaps, so 20 rows from record 41 end at 41 + 19 = 60.
  EXPECT_EQ(f.Packet.Value(19, code).toInt(), 60);
  // Seed stores code * 10000 as the raw amount, hence 41 * 10000 = 410000.
  EXPECT_EQ(f.Packet.Value(0, f.Packet.IndexOf(QStringLiteral("m_Amount"))).value<Currency>(),
            Currency::fromRaw(410000));
  EXPECT_EQ(f.Packet.Paging.FirstRecNo, 41);
  EXPECT_EQ(f.Packet.Paging.TotalRecCount, 95);
  EXPECT_TRUE(f.Packet.Paging.MoreRecords);
  ASSERT_EQ(f.Packet.DetailCount(0, det), 2);
  // One table holds the lines of the page's masters; DetailFirst gives the index where a master's
  // own lines start and DetailCount how many follow.
  const TPacketTable& lines = f.Packet.Detail(det);
  EXPECT_EQ(lines.Value(f.Packet.DetailFirst(0, det), lines.IndexOf(QStringLiteral("d_Desc"))).toString(),
            QStringLiteral("line 41.1"));

  // Beyond the end: the last page.
  f = Fetch(srv, 20, 120);
  // 95 rows in pages of 20 leave 15 for the last page, which starts at 4 * 20 + 1 = 81. A start of
  // 120 must land there and not give an empty page.
  ASSERT_EQ(f.RecsOut, 15);
  EXPECT_EQ(f.Packet.Value(0, code).toInt(), 81);
  EXPECT_FALSE(f.Packet.Paging.MoreRecords);

  // A count of -1 asks for every row. No RecNo is sent, so all 95 must come back: the start record
  // of the fetch before must not carry over.
  f = Fetch(srv, -1);
  EXPECT_EQ(f.RecsOut, 95);
  EXPECT_EQ(f.OwnerData, QStringLiteral("RecCount=95"));

  // Metadata only: columns, no rows.
  f = Fetch(srv, 0);
  EXPECT_EQ(f.RecsOut, 0);
  // The four fields of the master and the nested DetDS column.
  EXPECT_EQ(f.Packet.ColumnCount(), 5);}

// The table a road answers is the packet it sends as bytes: the same rows,
// paging, counts, parameters and owner data; a failure the same failure.
inline void TableIsThePacket(IAppServer& srv, DbConnection& conn) {
  Seed(conn, 95);
  // Empties the name of every third master, so that null cells go through the comparison too.
  conn.execute(QStringLiteral("update _TstMst set m_Name = null where m_Code % 3 = 0"));
  // In order: every row, a page in the middle, a start beyond the end, and metadata alone. A recNo
  // of 0 sends no owner data.
  struct Case {
    int count, recNo;
  } cases[] = {{-1, 0}, {20, 41}, {20, 120}, {0, 0}};
  for (const Case& c : cases) {
    QByteArray bytesParams, tableParams;
    // Owner data goes in and comes out, so each call needs its own copy of the same starting text.
    QString bytesOwner = c.recNo > 0 ? QStringLiteral("RecNo=%1").arg(c.recNo) : QString(), tableOwner = bytesOwner;
    int bytesRecs = -5, tableRecs = -5;
    const QByteArray bytes =
        srv.AS_GetRecords(QStringLiteral("TstDP"), c.count, bytesRecs, 0, QString(), bytesParams, bytesOwner);
    const TPacketTable table =
        srv.AS_GetRecordsTable(QStringLiteral("TstDP"), c.count, tableRecs, 0, QString(), tableParams, tableOwner);
    // Comparing the encoded bytes covers columns, rows, nested lines and paging at once, with no
    // need to list them here.
    EXPECT_EQ(table.Encode(), bytes) << c.count << " " << c.recNo;
    EXPECT_EQ(tableRecs, bytesRecs) << c.count << " " << c.recNo;
    EXPECT_EQ(tableOwner, bytesOwner) << c.count << " " << c.recNo;
    EXPECT_EQ(tableParams, bytesParams) << c.count << " " << c.recNo;
  }
  // An unknown provider must fail on both calls, with the same message.
  std::string viaBytes, viaTable;
  int recs = 0;
  QByteArray params;
  QString owner;
  try {
    srv.AS_GetRecords(QStringLiteral("NoSuchDP"), -1, recs, 0, QString(), params, owner);
  } catch (const Exception& e) {
    viaBytes = e.message().toStdString();
  }
  try {
    srv.AS_GetRecordsTable(QStringLiteral("NoSuchDP"), -1, recs, 0, QString(), params, owner);
  } catch (const Exception& e) {
    viaTable = e.message().toStdString();
  }
  // Without this check, two calls that both failed to throw would leave two empty texts and pass
  // as equal.
  EXPECT_FALSE(viaBytes.empty());
  EXPECT_EQ(viaTable, viaBytes);
}

// Sends one delta with a new master and its lines, an unchanged master whose lines are edited,
// deleted and added, and an edited master, then checks both the values sent back and the tables.
inline void ApplyMasterWithDetails(IAppServer& srv, DbConnection& conn) {
  Seed(conn, 2);
  Fetched f = Fetch(srv, -1);
  const auto& cols = f.Packet.Columns();
  const int det = Col(cols, "DetDS");
  // The line columns hang under the DetDS column; delta rows for lines must be laid out by these,
  // not by the master's columns.
  const auto& dcols = cols[size_t(det)].Children;
  const TPacketTable& lines = f.Packet.Detail(det);
  const int firstLine = f.Packet.DetailFirst(0, det);

  TDelta delta;
  delta.Columns = cols;
  // Row ids run 0 to 7 across masters and lines together, because the results are looked up by id
  // alone. The key and amount are left out for the server to supply, and the blanks around the
  // name are there to be trimmed.
  TDeltaRow newMaster = Inserted(0, cols, {{"m_Code", 10}, {"m_Name", QStringLiteral("  نو  ")}});
  // No d_MstNum is given: the master's key does not exist until the server has inserted it.
  newMaster.Details.push_back({det, {Inserted(1, dcols, {{"d_Desc", QStringLiteral("a")}, {"d_Qty", 1}}),
                                     Inserted(2, dcols, {{"d_Desc", QStringLiteral("b")}, {"d_Qty", 2}})}});
  delta.Rows.push_back(std::move(newMaster));
  // Master 1 has no change of its own; it is in the delta only to carry its lines, and its old
  // values tell the server which master they belong to.
  TDeltaRow master1 = Unmodified(3, OldValues(f.Packet, 0));
  master1.Details.push_back({det,
                             {Modified(4, dcols, OldValues(lines, firstLine), {{"d_Qty", 5}}),
                              Deleted(5, OldValues(lines, firstLine + 1)),
                              Inserted(6, dcols, {{"d_Desc", QStringLiteral("c")}, {"d_Qty", 3}})}});
  delta.Rows.push_back(std::move(master1));
  delta.Rows.push_back(Modified(7, cols, OldValues(f.Packet, 1), {{"m_Name", QStringLiteral("ویرایش")}}));

  Applied a = Apply(srv, delta, 0);
  ASSERT_EQ(a.ErrorCount, 0);
  const QVariant key = a.Value(0, "m_Num");
  ASSERT_FALSE(key.isNull());
  // The provider trimmed the name before storing it, and the client must get the stored text back.
  EXPECT_EQ(a.Value(0, "m_Name").toString(), QStringLiteral("نو"));
  EXPECT_EQ(a.Value(0, "m_Amount").value<Currency>(), Currency::fromRaw(70000));
  // Both lines must carry the key generated for their master in this same apply, and have keys of
  // their own.
  for (uint32_t id : {1u, 2u}) {
    EXPECT_EQ(a.Value(id, "d_MstNum").toInt(), key.toInt()) << id;
    EXPECT_FALSE(a.Value(id, "d_Num").isNull()) << id;
  }
  const int master1Key = f.Packet.Value(0, Col(cols, "m_Num")).toInt();
  // A line added under an existing master gets that master's key.
  EXPECT_EQ(a.Value(6, "d_MstNum").toInt(), master1Key);
  EXPECT_EQ(a.Row(4), nullptr);  // nothing of an edit changed on the server

  EXPECT_EQ(Count(conn, QStringLiteral("_TstMst")), 3);
  // Four seeded lines, two with the new master, one added to master 1 and one deleted: 4 + 2 + 1 -
  // 1 = 6.
  EXPECT_EQ(Count(conn, QStringLiteral("_TstDet")), 6);
  EXPECT_EQ(MasterName(conn, 10), QStringLiteral("نو"));
  EXPECT_EQ(MasterName(conn, 2), QStringLiteral("ویرایش"));
  EXPECT_EQ(conn.scalar(QStringLiteral("select count(*) from _TstDet where d_MstNum = ?"), {key.toInt()}).toInt(), 2);
  // The seeded quantity of this line was 1; the edit made it 5.
  EXPECT_EQ(conn.scalar(QStringLiteral("select d_Qty from _TstDet where d_Num = ?"),
                         {lines.Value(firstLine, Col(dcols, "d_Num")).toInt()})
                .toInt(),
            5);}

// Applies the same delta twice, first with no errors allowed and then with no limit, to show what
// a single bad line takes down with it in each case.
inline void FailedApply(IAppServer& srv, DbConnection& conn) {
  Seed(conn, 1);
  Fetched f = Fetch(srv, -1);
  const auto& cols = f.Packet.Columns();
  const int det = Col(cols, "DetDS");
  const auto& dcols = cols[size_t(det)].Children;
  TDelta delta;
  delta.Columns = cols;
  // A valid edit placed before the bad record, so that there is work to roll back.
  delta.Rows.push_back(Modified(0, cols, OldValues(f.Packet, 0), {{"m_Name", QStringLiteral("changed")}}));
  TDeltaRow m = Inserted(1, cols, {{"m_Code", 5}});
  // A quantity of 0 breaks the CHECK on d_Qty, so the database itself refuses the line after its
  // master has gone in.
  m.Details.push_back({det, {Inserted(2, dcols, {{"d_Desc", QStringLiteral("bad")}, {"d_Qty", 0}})}});
  delta.Rows.push_back(std::move(m));

  // With a limit of 0, the first error undoes the whole apply.
  Applied a = Apply(srv, delta, 0);
  EXPECT_EQ(a.ErrorCount, 1);
  ASSERT_NE(a.Row(2), nullptr);
  EXPECT_TRUE(a.Row(2)->Failed);
  // The constraint's name has to reach the client inside the database's message.
  EXPECT_TRUE(a.Row(2)->Message.contains(QLatin1String("CK__TstDet_Qty"))) << a.Row(2)->Message.toStdString();
  for (auto& r : a.Result.Rows)
    EXPECT_TRUE(r.Failed) << "an applied row's values came back from a rolled-back apply";
  // Back to the seeded state: one master, two lines and the old name.
  EXPECT_EQ(Count(conn, QStringLiteral("_TstMst")), 1);
  EXPECT_EQ(Count(conn, QStringLiteral("_TstDet")), 2);
  EXPECT_EQ(MasterName(conn, 1), QStringLiteral("سند 1"));

  // Without a limit the good records stay and the bad one is reported.
  a = Apply(srv, delta, -1);
  // The same delta can be sent again because the rollback left the row equal to the delta's old
  // values.
  EXPECT_EQ(a.ErrorCount, 1);
  EXPECT_TRUE(a.Row(2) && a.Row(2)->Failed);
  // The new master is kept and its key returned, although its only line was refused.
  EXPECT_FALSE(a.Value(1, "m_Num").isNull());
  EXPECT_EQ(Count(conn, QStringLiteral("_TstMst")), 2);
  // Still the two seeded lines, since the bad one was not stored.
  EXPECT_EQ(Count(conn, QStringLiteral("_TstDet")), 2);
  EXPECT_EQ(MasterName(conn, 1), QStringLiteral("changed"));}

// Expects an empty master table, as the counts are absolute: the first request adds one row and
// the other two must add none.
inline void NumberedRequest(IAppServer& srv, DbConnection& conn) {
  EXPECT_TRUE(srv.AS_DataRequest(QStringLiteral("TstDP"), QStringLiteral("ReqNo=7;Code=3;Name=x"))
                  .toString()
                  .startsWith(QLatin1String("ErrNo=0;Key=")));
  EXPECT_EQ(Count(conn, QStringLiteral("_TstMst")), 1);
  // A number the provider does not handle gets an answer, not an exception.
  EXPECT_EQ(srv.AS_DataRequest(QStringLiteral("TstDP"), QStringLiteral("ReqNo=57")).toString(),
            QStringLiteral("ErrNo=65535"));
  // Code 0 breaks the CHECK on m_Code; the failure comes back as text in the answer, with the
  // constraint's name in it.
  QString failed =
      srv.AS_DataRequest(QStringLiteral("TstDP"), QStringLiteral("ReqNo=7;Code=0;Name=y")).toString();
  EXPECT_TRUE(failed.startsWith(QLatin1String("ErrNo=1;")) && failed.contains(QLatin1String("CK__TstMst_Code")))
      << failed.toStdString();
  EXPECT_EQ(Count(conn, QStringLiteral("_TstMst")), 1);}

// Two clients read the same row; the second one's edit, made on what it
// read, changes nothing.
inline void TwoClientsEditTheSameRow(IAppServer& first, IAppServer& second, DbConnection& conn) {
  Seed(conn, 1);
  // Both fetches must come before either apply, so that both clients hold the seeded name as their
  // old value.
  Fetched a = Fetch(first, -1), b = Fetch(second, -1);
  const auto& cols = a.Packet.Columns();
  TDelta da;
  da.Columns = cols;
  da.Rows.push_back(Modified(0, cols, OldValues(a.Packet, 0), {{"m_Name", QStringLiteral("first")}}));
  ASSERT_EQ(Apply(first, da, 0).ErrorCount, 0);
  TDelta db;
  db.Columns = cols;
  db.Rows.push_back(Modified(0, cols, OldValues(b.Packet, 0), {{"m_Name", QStringLiteral("second")}}));
  // The row now holds "first", which no longer matches the old values in this delta, so the update
  // is refused as a conflict.
  Applied r = Apply(second, db, 0);
  EXPECT_EQ(r.ErrorCount, 1);
  ASSERT_NE(r.Row(0), nullptr);
  EXPECT_EQ(r.Row(0)->Message, QString::fromLatin1(SRecordChanged));
  EXPECT_EQ(MasterName(conn, 1), QStringLiteral("first"));
}

// A client dataset with a nested dataset: edits, a new master with a new
// line, the server's values merged back, then an apply the database
// refuses, which stays in the change log and changes nothing.
inline void ClientDataSetRoad(IAppServer& srv, DbConnection& conn) {
  Seed(conn, 2);
  TClientDataSet mst;
  // The dataset only points at the server, which must outlive its use here.
  mst.AppServer = &srv;
  mst.ProviderName = QStringLiteral("TstDP");
  mst.Open();
  TClientDataSet det;
  // From here on det shows the lines of whatever row mst is on, and its edits travel in the
  // master's delta.
  det.SetDataSetField(static_cast<TDataSetField*>(mst.FieldByName(QStringLiteral("DetDS"))));
  ASSERT_EQ(mst.RecordCount(), 2);
  ASSERT_EQ(det.RecordCount(), 2);

  mst.Edit();
  mst.FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("edited"));
  mst.Post();
  // mst is still on its first row, so this edits the first line of master 1.
  det.Edit();
  det.FieldByName(QStringLiteral("d_Qty"))->SetAsInteger(9);
  det.Post();
  mst.Append();
  mst.FieldByName(QStringLiteral("m_Code"))->SetAsInteger(20);
  mst.FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("  new  "));
  // The new master has not been posted by the test when its line is added; the apply must still
  // send both.
  det.Append();
  det.FieldByName(QStringLiteral("d_Desc"))->SetAsString(QStringLiteral("line"));
  det.FieldByName(QStringLiteral("d_Qty"))->SetAsInteger(4);
  det.Post();
  ASSERT_EQ(mst.ApplyUpdates(0), 0);
  // An empty change log shows that the server's answer was merged as the new base values.
  EXPECT_EQ(mst.ChangeCount(), 0);

  const int key = conn.scalar(QStringLiteral("select m_Num from _TstMst where m_Code = 20")).toInt();
  // The cursor is still on the new master, whose key, trimmed name and default amount all came
  // from the server.
  EXPECT_EQ(mst.FieldByName(QStringLiteral("m_Num"))->AsInteger(), key);
  EXPECT_EQ(mst.FieldByName(QStringLiteral("m_Name"))->AsString(), QStringLiteral("new"));
  EXPECT_EQ(mst.FieldByName(QStringLiteral("m_Amount"))->AsVariant().value<Currency>(), Currency::fromRaw(70000));
  ASSERT_EQ(det.RecordCount(), 1);
  EXPECT_EQ(det.FieldByName(QStringLiteral("d_MstNum"))->AsInteger(), key);
  EXPECT_EQ(conn.scalar(QStringLiteral("select d_Qty from _TstDet where d_MstNum = ?"), {key}).toInt(), 4);
  EXPECT_EQ(MasterName(conn, 1), QStringLiteral("edited"));
  // Seeded quantities are 1 and 2 and the new line has 4, so a maximum of 9 can only be the edited
  // line.
  EXPECT_EQ(conn.scalar(QStringLiteral("select max(d_Qty) from _TstDet")).toInt(), 9);

  // Refused by the database: the row keeps its change and its error.
  QString reported;
  // raSkip leaves the refused change in the log, which the count of 1 below relies on.
  mst.OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& action) {
    reported = e.message();
    action = TReconcileAction::raSkip;
  };
  mst.First();
  mst.Edit();
  // Code 0 passes on the client and is refused only by the CHECK in the database.
  mst.FieldByName(QStringLiteral("m_Code"))->SetAsInteger(0);
  mst.Post();
  EXPECT_EQ(mst.ApplyUpdates(0), 1);
  EXPECT_TRUE(reported.contains(QLatin1String("CK__TstMst_Code"))) << reported.toStdString();
  EXPECT_EQ(mst.ChangeCount(), 1);
  // The refused code exists only in the client's change log, not in the table.
  EXPECT_EQ(conn.scalar(QStringLiteral("select count(*) from _TstMst where m_Code = 0")).toInt(), 0);
}

}  // namespace tst
