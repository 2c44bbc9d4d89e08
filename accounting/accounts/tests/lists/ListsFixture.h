// The detail tree of the list tests: people with an address-book entry, a
// firm under a group, a name with an apostrophe, one with "%", a blocked
// detail and one of another department; the lists' frames made on it.
#pragma once

#include "AccountsFixture.h"

#include "accounting/accounts/ui/DetBaseDD_DM.h"
#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdFieldGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/DataTypes.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/RecFGFrame.h"
#include "ui/framework/SortDef.h"

#include <functional>

// Builds the rows and frames that the list tests share, and reads a list back as strings. SetUp
// fills the database from the top down, since a child row needs its parent's key. A test then asks
// for a frame, which takes the caller's parameters before its report is prepared, and the rows are
// read from the dataset that results. Frames stay in one vector until TearDown frees them, so a
// test must not free one itself. Values come in dataset order, so comparing them checks the
// sorting too.
template <class Frame>
inline QStringList names(Frame* f, const char* field) {
  QStringList out;
  TDynamicCDS& ds = *f->DynCDS;
  for (ds.First(); !ds.Eof(); ds.Next())
    out << ds.FieldByName(QString::fromLatin1(field))->AsString();
  return out;
}

class Lists : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    people = detail({{"det_num", 3}, {"det_name", "اشخاص"}, {"det_childrendigitcount", 2}, {"det_kind", 1}});
    const int geo = geoLoc();
    // The only entry that is not a firm: kind 0, no location, relation ended on 2024-01-01. The
    // filters on legal persons, location and relation start drop this row because of these values.
    ali = detail({{"det_parentkey", people},
                  {"det_num", 11},
                  {"det_kind", 1},
                  {"det_name", "علي"},
                  {"det_addressbookkey", entry("احمدي", false, 0, QVariant(), EncodeDate(2024, 1, 1))}});
    reza = detail({{"det_parentkey", people}, {"det_num", 12}, {"det_kind", 1}, {"det_name", "O'Neil"}});
    firms = detail({{"det_parentkey", people},
                    {"det_num", 13},
                    {"det_kind", 1},
                    {"det_name", "شرکتها"},
                    {"det_childrendigitcount", 2}});
    firmA = detail({{"det_parentkey", firms},
                    {"det_num", 1},
                    {"det_kind", 1},
                    {"det_name", "شرکت الف"},
                    {"det_addressbookkey", entry("صنايع الف", true, 2, geo, 0)}});
    // Has no det_kind, so it survives when kind 1 is unticked. With no digits for children it
    // counts as operational although it stands at the top level.
    misc = detail({{"det_num", 4}, {"det_name", "سهم 50%"}, {"det_childrendigitcount", 0}});
    detail({{"det_num", 5}, {"det_name", "مسدود"}, {"det_childrendigitcount", 0}, {"det_blocked", 1}});
    // Neither free nor of the user's department, so both halves of the default department
    // condition reject it.
    detail({{"det_num", 6},
            {"det_name", "ديگر"},
            {"det_childrendigitcount", 0},
            {"det_deptfree", 0},
            {"det_dept", kUserDept + 1}});
  }
  void TearDown() override {
    // The frames go first, while what the base fixture set up still stands.
    for (TChildFrame* f : frames)
      f->Free();
    AccountsTest::TearDown();
  }
  // An address-book entry; a zero date is none.
  QVariant entry(const char* surname, bool firm, int kind, const QVariant& geo, TDateTime relEnd) {
    conn->execute(
        QStringLiteral("insert into _AddressBook (ab_IsFirm, ab_SurnameFirm, ab_FirmKind, ab_GeoLocKey, "
                       "ab_RelEndDate) values (?, ?, ?, ?, ?)"),
        {DbValue(firm ? 1 : 0), DbValue(u(surname)), DbValue(kind), geo.isNull() ? DbValue() : DbValue(geo.toInt()),
         relEnd > 0 ? DbValue::fromDateTime(relEnd) : DbValue()});
    // The highest key is the new row's only while keys grow and nothing else inserts in between.
    return number(QStringLiteral("select max(ab_Key) from _AddressBook"));
  }
  int geoLoc() {
    conn->execute(
        QStringLiteral("insert into _GeoLocs (gl_Num, gl_Code, gl_Level, gl_CDC, gl_Name) "
                       "values (2, '0102', 2, 2, 'تهران')"));
    return number(QStringLiteral("select max(gl_Key) from _GeoLocs"));
  }
  QString detCode(int key) {
    return text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(key)});
  }

  TDetListCDSFrame* detList(const std::function<void(TDetListParams&)>& set) {
    auto* f = Create<TDetListCDSFrame>(false, false);
    frames.push_back(f);
    set(f->DetParams());
    // The parameters must be set by now, as the request is prepared from them. EXPECT is used
    // because gtest's ASSERT cannot return from a function with a value.
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  TAccListCDSFrame* accList(const std::function<void(TAccListParams&)>& set) {
    auto* f = Create<TAccListCDSFrame>();
    frames.push_back(f);
    set(f->AccParams());
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  int people = 0, ali = 0, reza = 0, firms = 0, firmA = 0, misc = 0;
  std::vector<TChildFrame*> frames;
};
