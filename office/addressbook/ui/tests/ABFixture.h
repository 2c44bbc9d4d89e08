// The address book against a real server module on both backends, locally
// and over HTTP: the locations' fixture (an application object with every
// facility) with the address book's definition module, entries and
// relations written straight into the tables, and the list read through
// its screen.
#pragma once

#include "core/SolarDate.h"
#include "core/ui/DynamicCDS.h"
#include "office/addressbook/ui/AddrBookCDSFrame.h"
#include "office/addressbook/ui/AddrBookDD_DM.h"
#include "office/geo/ui/tests/GeoFixture.h"
#include "platform/data/Field.h"

class ABTest : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireAddrBookDD();
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    GeoTest::TearDown();
  }
  // An entry as the table keeps it; its key.
  int entry(const QString& surname, const QVariant& name = QVariant(),
            std::initializer_list<std::pair<const char*, QVariant>> more = {}) {
    QString cols = QStringLiteral("ab_SurnameFirm, ab_Name"), marks = QStringLiteral("?, ?");
    QVector<DbValue> values{DbValue(surname), DbValue::fromVariant(name)};
    for (const auto& [col, v] : more) {
      cols += QStringLiteral(", ") + QString::fromLatin1(col);
      marks += QStringLiteral(", ?");
      values << (v.typeId() == QMetaType::Double ? DbValue::fromDateTime(v.toDouble()) : DbValue::fromVariant(v));
    }
    conn->execute(QStringLiteral("insert into _AddressBook (%1) values (%2)").arg(cols, marks), values);
    return conn->scalar(QStringLiteral("select max(ab_Key) from _AddressBook")).toInt();
  }
  static TDateTime solar(int y, int m, int d) { return SolarToDateTime(EncodeSolarDate(y, m, d)); }
  // The list read with the parameters (no dialog).
  TAddrBookCDSFrame* list(const std::function<void(TAddrBookParams&)>& set = {}, bool selectMode = false,
                          bool addrMode = false) {
    auto* f = Create<TAddrBookCDSFrame>(selectMode, addrMode);
    frames.push_back(f);
    if (set)
      set(f->AddrParams());
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // The surnames the list shows, in its order.
  static QStringList surnames(TAddrBookCDSFrame* f) {
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QStringLiteral("ab_SurnameFirm"))->AsString();
    return out;
  }
  std::vector<TChildFrame*> frames;
};
