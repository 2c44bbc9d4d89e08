// The preview of an .EAR file: its header labels, one read-only row per
// line record with the amounts on their sides (swapped when reversed), the
// footer following the current row, a file that is not whole records, and
// Escape closing the modal preview.
#include "EARRecords.h"

#include "accounting/vouchers/ui/ArtKDMImport.h"
#include "accounting/vouchers/ui/KDMEArtCDSFrame.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/ChildrenOf.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The text a description written by the old system shows as.
QString shown(const char* desc) { return EARDescText(ReadEARRecord(EARTestRecord(0, 0, 0, 0, desc).constData()).Desc); }

// The destructor body frees the frame before the members are destroyed, so the temporary directory
// and its file outlive the frame that loaded them.
struct Preview {
  QTemporaryDir dir;
  TKDMEArtCDSFrame* frame = Create<TKDMEArtCDSFrame>(nullptr);
  ~Preview() { frame->Free(); }
  // Each call truncates and rewrites the same art.EAR, so a second write replaces the first file.
  // The tail is added after the whole records to give a length that is not a multiple of the
  // record size. The file closes on return, before a caller loads it.
  QString write(const QList<QByteArray>& records, const QByteArray& tail = {}) {
    const QString path = dir.filePath(QStringLiteral("art.EAR"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (const QByteArray& r : records)
      f.write(r);
    f.write(tail);
    return path;
  }
  QString text(const char* field) { return frame->Lines()->FieldByName(QString::fromLatin1(field))->AsString(); }
  bool isNull(const char* field) { return frame->Lines()->FieldByName(QString::fromLatin1(field))->IsNull(); }
  Currency money(const char* field) { return frame->Lines()->FieldByName(QString::fromLatin1(field))->AsCurrency(); }
};

TEST(KDMPreview, TheDefinitionNamesItsFieldsInOrder) {
  Preview p;
  EXPECT_EQ(p.frame->DM->dsd_KDMEAR->DSName, QStringLiteral("KDMEARDS"));
  EXPECT_EQ(p.frame->DM->dd_KDMEAR->Desc(), u("سند وارده KDM"));
  QStringList names;
  for (int i = 0; i < p.frame->DM->dsd_KDMEAR->Fields()->Count(); ++i)
    names << p.frame->DM->dsd_KDMEAR->Fields()->GetItem(i)->FieldName;
  EXPECT_EQ(names, (QStringList{"ear_Order", "ear_AccNum", "ear_CCNum", "ear_Desc", "ear_Deb", "ear_Cre"}));
}

TEST(KDMPreview, RowsAndLabelsOfAFile) {
  for (bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "reversed" : "as stored");
    // A new frame for each direction, so no row or label of the pass before can satisfy a check.
    Preview p;
    // Three records give two rows: the first is the header, which only supplies the voucher's
    // description.
    const QString path = p.write({EARTestRecord(0, 0, 0, 0, "HEADER"), EARTestRecord(345, 0, 1234567, 3, "PAY"),
                                  EARTestRecord(1002, 17, 250, 1, "GET")});
    p.frame->LoadFile(path, reverse);
    EXPECT_EQ(p.frame->lbl_FileName->Caption(), FormatV(u(SKDMPreviewFileName), path));
    EXPECT_EQ(p.frame->lbl_FileDate->Caption(), FormatV(u(SKDMPreviewFileDate), EARFileDate(path)));
    // The label check above builds its expected text with the same function, so an empty date
    // would pass there unseen.
    EXPECT_FALSE(EARFileDate(path).isEmpty());
    EXPECT_EQ(p.frame->lbl_ArtDesc->Caption(), FormatV(u(SKDMArtDesc), shown("HEADER")));
    TOrvaCDS* rows = p.frame->Lines();
    ASSERT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->RecNo(), 1);
    EXPECT_TRUE(rows->ReadOnly);
    EXPECT_EQ(p.text("ear_Order"), QStringLiteral("1")) << "the order column numbers the rows";
    EXPECT_EQ(p.text("ear_AccNum"), QStringLiteral("345"));
    EXPECT_TRUE(p.isNull("ear_CCNum")) << "no cost centre for code 0";
    EXPECT_EQ(p.text("ear_Desc"), shown("PAY"));
    // Side 3: a credit of 12345.67; a debit when reversed.
    EXPECT_EQ(p.money(reverse ? "ear_Deb" : "ear_Cre"), Currency::fromString(QStringLiteral("12345.67")));
    EXPECT_TRUE(p.isNull(reverse ? "ear_Cre" : "ear_Deb"));
    // Loading leaves the first row current, so the footer shows its description before any move.
    EXPECT_EQ(p.frame->lbl_LineDesc->Caption(), u(SKDMPreviewLineDesc) + shown("PAY"));
    rows->Next();
    EXPECT_EQ(p.text("ear_Order"), QStringLiteral("2"));
    EXPECT_EQ(p.text("ear_CCNum"), QStringLiteral("17"));
    // Side 1 is a debit as stored and a credit when reversed. The record holds hundredths, so 250
    // reads as 2.5.
    EXPECT_EQ(p.money(reverse ? "ear_Cre" : "ear_Deb"), Currency::fromString(QStringLiteral("2.5")));
    EXPECT_EQ(p.frame->lbl_LineDesc->Caption(), u(SKDMPreviewLineDesc) + shown("GET"));
    EXPECT_THROW(rows->Edit(), Exception);
  }
}

TEST(KDMPreview, AFileOfPartRecordsShowsNoRows) {
  Preview p;
  const QString path = p.write({EARTestRecord(0, 0, 0, 0, "H"), EARTestRecord(345, 0, 1, 1, "X")}, "z");
  EXPECT_THROW(p.frame->LoadFile(path, false), Exception);
  // Both records before the stray byte are whole, yet none is shown: the file is refused as a
  // unit.
  EXPECT_EQ(p.frame->Lines()->RecordCount(), 0);
  // A header only: no rows, the description shown.
  const QString header = p.write({EARTestRecord(0, 0, 0, 0, "H")});
  // The same frame loads again after the refusal, so a failed load must leave it usable.
  p.frame->LoadFile(header, false);
  EXPECT_EQ(p.frame->Lines()->RecordCount(), 0);
  EXPECT_EQ(p.frame->lbl_LineDesc->Caption(), u(SKDMPreviewLineDesc));
}

TEST(KDMPreview, EscapeClosesTheModalPreview) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("art.EAR"));
  {
    // The inner scope closes the file, so its bytes are written out before the preview opens it.
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(EARTestRecord(0, 0, 0, 0, "H") + EARTestRecord(345, 0, 100, 1, "X"));
  }
  // Starts at -1 so that a step that never ran differs from a preview without rows.
  int rows = -1;
  bool closed = false;
  ModalSteps steps;
  // Set up before the preview is shown, because the call below returns only once the modal form
  // has closed.
  steps.Then([&](TCustomForm* f) {
    auto* frame = testkit::childOf<TKDMEArtCDSFrame>(f);
    ASSERT_NE(frame, nullptr);
    rows = frame->Lines()->RecordCount();
    quint16 key = 27;
    frame->FrameKeyDown(key, 0);
    // Either sign counts as closing: the form already hidden, or a modal result set that ends its
    // loop.
    closed = !f->isVisible() || f->ModalResult() != mrNone;
    // If the key did nothing, the form is cancelled here, so the test fails on its last check
    // instead of waiting in the modal loop.
    if (!closed)
      f->SetModalResult(mrCancel);
  });
  ShowKDMEArtPreview(false, path);
  EXPECT_EQ(rows, 1);
  EXPECT_TRUE(closed);
}

}  // namespace
