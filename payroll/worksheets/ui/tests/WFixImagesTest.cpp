// The persons' pictures through their definition (422) on both backends, in
// process and over vivur-server, with no screen checking anything first:
// a picture read back byte for byte with the server's stamps whatever the
// client sent, the order after the person's last picture, the size limit,
// and the rows judged by the person they belong to.
#include "client/Settings.h"
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBImage.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/WFixImageRules.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WFixImagesCDSFrame.h"
#include "payroll/worksheets/ui/WFixImagesDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/AccUserSessions.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString wfit(const char* s) { return QString::fromUtf8(s); }

// A picture's bytes of the size, none of them repeating in a short cycle.
QByteArray wfitBytes(int size, int seed) {
  QByteArray b(size, '\0');
  quint32 x = 2463534242u + quint32(seed);
  for (int i = 0; i < size; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b[i] = char(x & 0xff);
  }
  return b;
}

// A picture file's bytes: a PNG of the size filled with the colour.
QByteArray wfitPng(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  image.save(&buf, "PNG");
  return bytes;
}

// Departments 1 (the user's) and 2. Persons (number, department): 3 in 1,
// 5 in 2.
class WFixImagesTest : public WPayrollAppTest {
 protected:
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  void prepareDatabase() override {
    conn->execute("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    for (const auto& [num, dept] : {std::pair{3, 1}, std::pair{5, 2}})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
          "select ?, ?, 's', 'n', ?, ou_Key from _WOrgUnits",
          {DbValue(num), DbValue(100 + num), DbValue(dept)});
  }
  void SetUp() override {
    WPayrollAppTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    if (!WFixImagesDD_DM)
      module = Create<TWFixImagesDD_DM>(nullptr);
    me = conn->scalar("select min(u_Num) from _Users").toInt();
    // In process the fixture makes one user: another for his pictures.
    if (conn->scalar("select count(*) from _Users").toInt() < 2)
      conn->execute("insert into _Users (u_sid, u_Name, u_IsGroup) values ('S-1-22-1-4000000', 'other', 0)");
    other = conn->scalar("select max(u_Num) from _Users").toInt();
    ASSERT_NE(me, other);
  }
  void TearDown() override {
    if (module)
      module->Free();
    module = nullptr;
    WPayrollAppTest::TearDown();
  }
  int key(int num) { return conn->scalar("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(num)}).toInt(); }
  // The person with his pictures, every column of them used.
  std::unique_ptr<TDynamicCDS> open(int num) {
    auto ds = std::make_unique<TDynamicCDS>();
    ds->SetDataDef(WFixImagesDD().dd_WFixImages);
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds->Host = app;
    if (TDataSetDef* def = ds->GetDataSetDef(WFixImagesDD().dsd_WFI_Images))
      for (int i = 0; i < def->Fields()->Count(); ++i)
        if (TDDField* f = def->Fields()->GetItem(i); f->Kind() != dfkOrder)
          def->UseFieldByName(f->FieldName, true);
    ds->SetWhereStr(QStringLiteral("(fi_Key = %1)").arg(key(num)));
    ds->OpenOrCreate();
    EXPECT_EQ(ds->RecordCount(), 1);
    ds->OnReconcileError = [this](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& a) {
      refusals << e.message();
      a = TReconcileAction::raCancel;
    };
    return ds;
  }
  static TClientDataSet* images(TDynamicCDS& ds) {
    auto* f = dynamic_cast<TDataSetField*>(ds.FieldByName(QStringLiteral("WFI_ImagesDS")));
    return f ? f->NestedDataSet() : nullptr;
  }
  // Adds a picture with the creator and a moment as a client may send
  // them; the client's own size limit is left out, so that only the server
  // judges it.
  void add(TClientDataSet* l, const char* desc, const QByteArray& bytes, int inserter = 0) {
    l->Append();
    l->FieldByName(QStringLiteral("fimg_Desc"))->SetAsString(QString::fromLatin1(desc));
    l->FieldByName(QStringLiteral("fimg_Inserter"))->SetAsInteger(inserter ? inserter : me);
    TField* moment = l->FieldByName(QStringLiteral("fimg_DateTime"));
    moment->ReadOnly = false;
    moment->SetAsDateTime(EncodeDate(2000, 1, 1));
    moment->ReadOnly = true;
    TField* image = l->FieldByName(QStringLiteral("fimg_Image"));
    image->MaxBlobSize = 0;
    image->SetValue(QVariant(bytes));
    l->Post();
  }
  // The change log applied: what the server said, empty when it was stored.
  QString apply(TDynamicCDS& ds) {
    refusals.clear();
    ds.ApplyUpdates(0);
    if (ds.ChangeCount() > 0)
      ds.CancelUpdates();
    return refusals.join(QLatin1Char('\n'));
  }
  int count(const char* where = "1 = 1") {
    return conn->scalar(QStringLiteral("select count(*) from _WFixImages where %1").arg(QLatin1String(where))).toInt();
  }
  void serverWithout(std::initializer_list<int> facilities) {
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet(facilities))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  }
  // A picture of the person stored by the user, outside the definition.
  int stored(int num, int inserter, int order) {
    conn->execute(
        "insert into _WFixImages (fimg_FixKey, fimg_Order, fimg_Desc, fimg_DateTime, fimg_Inserter) "
        "values (?, ?, 'old', '2024-01-01 00:00:00.000', ?)",
        {DbValue(key(num)), DbValue(order), DbValue(inserter)});
    return conn->scalar("select max(fimg_Key) from _WFixImages").toInt();
  }
  TWFixImagesDD_DM* module = nullptr;
  QStringList refusals;
  int me = 0, other = 0;
};

}  // namespace

// Two pictures come back byte for byte in their order after the person's
// last one; the creator and the moments are the server's whatever the
// client wrote, and a change keeps the creator and records the modifier.
TEST_P(WFixImagesTest, APictureIsReadBackByteForByteWithTheServersStamps) {
  stored(3, me, 7);
  const QByteArray big = wfitBytes(600 * 1024, 1), small = wfitBytes(10, 2);
  {
    auto ds = open(3);
    TClientDataSet* l = images(*ds);
    ASSERT_NE(l, nullptr);
    // A forged creator on the second; both with a forged moment.
    add(l, "big", big);
    add(l, "small", small, other);
    ASSERT_EQ(apply(*ds), QString());
  }
  EXPECT_EQ(count(), 3);
  EXPECT_EQ(count("fimg_Inserter = (select min(u_Num) from _Users) and fimg_Modifier is null and "
                  "fimg_DateTime > '2024-06-01'"),
            2)
      << "the two new ones with the server's moment, not the old one";
  auto ds = open(3);
  TClientDataSet* l = images(*ds);
  ASSERT_EQ(l->RecordCount(), 3);
  QStringList order;
  for (l->First(); !l->Eof(); l->Next())
    order << l->FieldByName(QStringLiteral("fimg_Desc"))->AsString() + QLatin1Char('@') +
                 l->FieldByName(QStringLiteral("fimg_Order"))->AsString();
  EXPECT_EQ(order, (QStringList{"old@7", "big@8", "small@9"}));
  l->First();
  l->Next();
  EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_Image"))->Value().toByteArray(), big);
  EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_InserterName"))->AsString(), wfit("كاربر اول"));
  l->Next();
  EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_Image"))->Value().toByteArray(), small);

  l->Edit();
  l->FieldByName(QStringLiteral("fimg_Desc"))->SetAsString(QStringLiteral("changed"));
  l->FieldByName(QStringLiteral("fimg_Inserter"))->SetAsInteger(other);
  l->FieldByName(QStringLiteral("fimg_Modifier"))->SetAsInteger(other);
  l->Post();
  ASSERT_EQ(apply(*ds), QString());
  EXPECT_EQ(count("fimg_Desc = 'changed' and fimg_Inserter = (select min(u_Num) from _Users) and "
                  "fimg_Modifier = (select min(u_Num) from _Users) and fimg_ModifyDateTime >= fimg_DateTime"),
            1);
}

// 1024 KB is stored; a byte more, or 2 MB, is refused by the server with
// its sizes, and nothing is stored.
TEST_P(WFixImagesTest, APictureAbove1024KBIsRefusedByTheServer) {
  const struct {
    int size;
    bool stored;
  } cases[] = {{1024 * 1024, true}, {1024 * 1024 + 1, false}, {2 * 1024 * 1024, false}};
  int expected = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    auto ds = open(3);
    add(images(*ds), "p", wfitBytes(c.size, c.size));
    const QString said = apply(*ds);
    if (c.stored) {
      EXPECT_EQ(said, QString());
      ++expected;
    } else {
      EXPECT_TRUE(said.contains(wfit("اندازه تصوير بيش از حد قابل قبول ميباشد."))) << said.toStdString();
      EXPECT_TRUE(said.contains(QStringLiteral("1024KB (1048576Bytes)"))) << said.toStdString();
      EXPECT_TRUE(said.contains(QStringLiteral("(%1Bytes)").arg(c.size))) << said.toStdString();
    }
    EXPECT_EQ(count(), expected);
  }
}

// With the client holding every right, the server judges each row by the
// person it belongs to: another department's person needs 1076, 1077,
// 1075; another user's picture 1091 to change, 1092 to remove; a picture
// written under one person naming another is refused.
TEST_P(WFixImagesTest, TheServerJudgesAPictureByItsPerson) {
  enum Op { Insert, Modify, Delete, Move };
  const struct {
    const char* what;
    int without;
    int person;
    int inserter;  // of the stored picture; 0: the user
    Op op;
    bool refused;
  } cases[] = {
      {"insert, another department", 1076, 5, 0, Insert, true},
      {"insert, own department", 1076, 3, 0, Insert, false},
      {"insert without 917", 917, 3, 0, Insert, true},
      {"change, another department", 1077, 5, 0, Modify, true},
      {"change, own department", 1077, 3, 0, Modify, false},
      {"change of another user's", 1091, 3, 1, Modify, true},
      {"change of the user's own", 1091, 3, 0, Modify, false},
      {"remove, another department", 1075, 5, 0, Delete, true},
      {"remove of another user's", 1092, 3, 1, Delete, true},
      {"remove without 916", 916, 3, 0, Delete, true},
      {"remove, own department", 1075, 3, 0, Delete, false},
      {"moved to another person", 0, 3, 0, Move, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    conn->execute("delete from _WFixImages");
    const int picture = c.op == Insert ? 0 : stored(c.person, c.inserter ? other : me, 1);
    serverWithout({c.without});
    auto ds = open(c.person);
    TClientDataSet* l = images(*ds);
    if (c.op == Insert) {
      add(l, "new", wfitBytes(16, 3));
    } else {
      ASSERT_EQ(l->RecordCount(), 1);
      if (c.op == Delete) {
        l->Delete();
      } else {
        l->Edit();
        if (c.op == Move)
          l->FieldByName(QStringLiteral("fimg_FixKey"))->SetAsInteger(key(5));
        else
          l->FieldByName(QStringLiteral("fimg_Desc"))->SetAsString(QStringLiteral("changed"));
        l->Post();
      }
    }
    EXPECT_EQ(apply(*ds).isEmpty(), !c.refused);
    const int left = count(), changed = count("fimg_Desc = 'changed'");
    switch (c.op) {
      case Insert: EXPECT_EQ(left, c.refused ? 0 : 1); break;
      case Delete: EXPECT_EQ(left, c.refused ? 1 : 0); break;
      case Modify: EXPECT_EQ(changed, c.refused ? 0 : 1); break;
      case Move:
        EXPECT_EQ(conn->scalar("select fimg_FixKey from _WFixImages where fimg_Key = ?", {DbValue(picture)}).toInt(),
                  key(3));
        break;
    }
  }
}

// The screen: a person without pictures leaves the move buttons off;
// moving the first picture up or the last down does nothing, the middle
// one exchanges its order with its neighbour's; two marked pictures go
// after one question with their count.
TEST_P(WFixImagesTest, TheScreenMovesAndDeletesThePictures) {
  {
    auto* f = Create<TWFixImagesCDSFrame>(key(5));
    ASSERT_TRUE(f->PrepareReport(false));
    f->UpdateOnIdle();
    EXPECT_TRUE(f->ImagesCDS()->IsEmpty());
    EXPECT_FALSE(f->btn_DetMoveUp->Enabled());
    EXPECT_FALSE(f->btn_DetMoveDown->Enabled());
    f->Free();
  }
  const int a = stored(3, me, 10), b = stored(3, me, 20), c = stored(3, me, 30);
  conn->execute("update _WFixImages set fimg_Desc = case fimg_Order when 10 then 'a' when 20 then 'b' else 'c' end");
  auto* f = Create<TWFixImagesCDSFrame>(key(3));
  ASSERT_TRUE(f->PrepareReport(false));
  TOrvaCDS* l = f->ImagesCDS();
  const auto orders = [&] {
    QStringList out;
    auto cur = conn->query("select fimg_Desc from _WFixImages order by fimg_Order");
    while (cur->next())
      out << cur->value(0).toString();
    return out.join(QString());
  };
  const struct {
    int picture;
    bool up;
    const char* after;
  } moves[] = {{a, true, "abc"}, {c, false, "abc"}, {b, true, "bac"}, {b, false, "abc"}};
  for (const auto& m : moves) {
    SCOPED_TRACE(m.after);
    ASSERT_TRUE(l->Locate(QStringLiteral("fimg_Key"), m.picture, {}));
    f->MoveImage(m.up);
    EXPECT_EQ(orders(), QLatin1String(m.after));
    EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_Key"))->AsInteger(), m.picture) << "the moved picture stays current";
  }
  // A modifier typed in: a user's number brings his name, another number
  // is refused with its message.
  l->Edit();
  TField* modifier = l->FieldByName(QStringLiteral("fimg_Modifier"));
  modifier->SetAsInteger(other);
  EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_ModifierName"))->AsString(),
            conn->scalar("select u_Name from _Users where u_Num = ?", {DbValue(other)}).toString());
  try {
    modifier->SetAsInteger(999999);
    ADD_FAILURE() << "an unknown user was taken";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wfit("كاربر يافت نشد (يا حذف شده است)."));
  }
  l->Cancel();
  f->SetBounds(0, 0, 900, 420);
  SaveScreenshot(
      f, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/WFixImagesCDSFrame.png"));
  for (int r : {1, 3}) {
    l->SetRecNo(r);
    f->dbg_Images->SelectedRows()->SetCurrentRowSelected(true);
  }
  f->UpdateOnIdle();
  EXPECT_EQ(f->btn_DetDelete->Hint(), wfit("حذف 2 تصوير علامتگذاري شده (Ctrl+Del)"));
  for (const auto& [answer, left] : {std::pair{mrNo, 3}, std::pair{mrYes, 1}}) {
    ModalSteps steps;
    steps.Answer(answer);
    f->btn_DetDeleteMarkedClick(nullptr);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].startsWith(wfit("تاييد حذف 2 تصوير علامتگذاري شده.")))
        << steps.Messages[0].toStdString();
    EXPECT_EQ(count(), left);
  }
  EXPECT_EQ(orders(), QStringLiteral("b"));
  f->Free();
}

// A picture added through the dialog: the dialog's insert, the description
// typed, the file chosen through the picture's own menu; closing the dialog
// stores it, and it comes back byte for byte.
TEST_P(WFixImagesTest, APictureAddedThroughTheDialogIsReadBackByteForByte) {
  const QByteArray png = wfitPng(64, 48, qRgb(200, 30, 90));
  const QString path = testkit::tempDir() + QStringLiteral("/wfit-picture.png");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png);
  }
  QString asked;
  SetPictureFileDialogHook([&](bool save, const QString& title, const QString&, const QString&) {
    asked = title;
    return save ? QString() : path;
  });
  auto* f = Create<TWFixImagesCDSFrame>(key(3));
  ASSERT_TRUE(f->PrepareReport(false));
  ASSERT_NE(f->DlgFrame, nullptr);
  TWFixImagesDlgFrame* dlg = f->DlgFrame;
  ASSERT_NE(dlg->img_Image, nullptr);
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      dlg->btn_DetInsertClick(nullptr);
      f->ImagesCDS()->FieldByName(QStringLiteral("fimg_Desc"))->SetAsString(QStringLiteral("passport"));
      dlg->img_Image->CreateImageMenu();
      dlg->img_Image->ImageMenuClick(dlg->img_Image->ImageMenuItem(1));
      form->SetModalResult(mrOk);
    });
    f->EditInDlg();
  }
  SetPictureFileDialogHook(nullptr);
  EXPECT_FALSE(asked.isEmpty()) << "the file was chosen through the picture's dialog";
  f->SetBounds(0, 0, 900, 420);
  dlg->SetBounds(0, 0, 720, 440);
  SaveScreenshot(dlg, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                          QStringLiteral("/WFixImagesDlgFrame.png"));
  f->Free();
  EXPECT_EQ(count("fimg_Desc = 'passport'"), 1);
  auto ds = open(3);
  TClientDataSet* l = images(*ds);
  ASSERT_EQ(l->RecordCount(), 1);
  EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_Image"))->Value().toByteArray(), png);
  EXPECT_EQ(l->FieldByName(QStringLiteral("fimg_Inserter"))->AsInteger(), me);
}

// A picture typed in the dialog is stored with the dialog's own OK and
// dropped with its Cancel; either closes the dialog.
TEST_P(WFixImagesTest, TheDialogKeepsAPictureWithOKAndDropsItWithCancel) {
  auto* f = Create<TWFixImagesCDSFrame>(key(3));
  ASSERT_TRUE(f->PrepareReport(false));
  ASSERT_NE(f->DlgFrame, nullptr);
  const struct {
    const char* button;
    const char* desc;
    int stored;
  } cases[] = {{"btn_Cancel", "dropped", 0}, {"btn_OK", "kept", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    bool clicked = false;
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        f->DlgFrame->btn_DetInsertClick(nullptr);
        f->ImagesCDS()->FieldByName(QStringLiteral("fimg_Desc"))->SetAsString(QLatin1String(c.desc));
        TZfdBitBtn* b = nullptr;
        for (auto* w : form->findChildren<TZfdBitBtn*>())
          if (w->Name() == QLatin1String(c.button) && w->isVisible())
            b = w;
        ASSERT_NE(b, nullptr) << "the dialog shows no " << c.button;
        ASSERT_TRUE(b->Enabled());
        b->Click();
        clicked = true;
      });
      f->EditInDlg();
      EXPECT_TRUE(steps.Messages.isEmpty()) << steps.Messages.join(' ').toStdString();
    }
    EXPECT_TRUE(clicked);
    EXPECT_EQ(count(QStringLiteral("fimg_Desc = '%1'").arg(QLatin1String(c.desc)).toUtf8().constData()), c.stored);
  }
  f->Free();
}

namespace {

// The pictures printed to PDF through a stored column set: the person's
// number and name over each picture's description with the picture in the
// cell beside it.
class WFixImagesPrintTest : public WFixImagesTest {
 protected:
  void SetUp() override {
    WFixImagesTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterZpdMetaDataClasses();
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    for (double w : {40.0, 60.0, 80.0})
      md->AppendColumn()->SetWidth(w);
    const auto row = [&](const char* band, TDataSetDef* def, const QStringList& fields, double height) {
      TZpdRow* r = md->Rows()->Add();
      for (int i = 0; i < md->Cols()->Count(); ++i)
        r->Cells()->Add();
      r->SetBandName(QString::fromLatin1(band));
      r->SetBandType(btSubDet);
      r->SetHeight(height);
      for (int i = 0; i < fields.size(); ++i) {
        r->Cell(i)->SetCellContentKind(ckField);
        r->Cell(i)->SetDataSetDef(def);
        r->Cell(i)->SetFieldName(fields[i]);
      }
      return r;
    };
    TWFixImagesDD_DM& m = WFixImagesDD();
    row("MasterBnd", m.dsd_WFI_FixInf, {"fi_Num", "fi_Surname_Name"}, 7);
    TZpdCell* picture = row("DetailBnd", m.dsd_WFI_Images, {"fimg_Order", "fimg_Desc"}, 40)->Cell(2);
    picture->SetBGImageKind(biData);
    picture->SetBGIDataSetDef(m.dsd_WFI_Images);
    picture->SetBGIFieldName(QStringLiteral("fimg_Image"));
    picture->SetBGIStretch(true);
    const QString text = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    app->GetSettings()->SetUserMDDef(WFixImagesFormKind,
                                     StoreColumnSet(*conn, WFixImagesFormKind, "TWFixImagesPrnTmpl", text), false);
    conn->execute("update _WFixInf set fi_Surname = 'Rostami', fi_Name = 'Sara' where fi_Num = 3");
    auto ds = open(3);
    TClientDataSet* l = images(*ds);
    const QRgb colours[] = {qRgb(250, 0, 0), qRgb(0, 160, 0), qRgb(0, 0, 220)};
    const char* descs[] = {"alphacard", "betaletter", "gammaphoto"};
    for (int i = 0; i < 3; ++i)
      add(l, descs[i], wfitPng(80 + 10 * i, 60, colours[i]));
    ASSERT_EQ(apply(*ds), QString());
  }
  int picture(const char* desc) {
    return conn->scalar("select fimg_Key from _WFixImages where fimg_Desc = ?", {DbValue(QString::fromLatin1(desc))})
        .toInt();
  }
  // The screen's template for the selection printed to a PDF: the pages'
  // texts and the number of pictures in it (-1 without pdfimages).
  std::pair<QStringList, int> print(TWFixImagesCDSFrame* f, const char* name) {
    TPrnTemplate* t = f->CreatePrnTemplate();
    f->PreparePrnTemplate(t);
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    if (run)
      run->Free();
    SetPrnPageAnalyzer({});
    int images = -1;
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) {
      QProcess p;
      p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
      EXPECT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << "pdfimages failed on " << pdf.toStdString();
      // Two heading lines, then one line a picture.
      const QStringList lines = QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'));
      images = 0;
      for (int i = 2; i < lines.size(); ++i)
        if (lines[i].contains(QLatin1String("image")))
          ++images;
    }
    return {cupsqueue::PdfPageTexts(pdf), images};
  }
};

}  // namespace

// One mark prints the current picture, two marks both marked ones, the
// print-all command every picture; the person and the descriptions print,
// and so do the pictures themselves.
TEST_P(WFixImagesPrintTest, TheCurrentTheMarkedOrAllPicturesPrint) {
  auto* f = Create<TWFixImagesCDSFrame>(key(3));
  ASSERT_TRUE(f->PrepareReport(false));
  TOrvaCDS* l = f->ImagesCDS();
  ASSERT_EQ(l->RecordCount(), 3);
  const auto mark = [&](const char* desc) {
    ASSERT_TRUE(l->Locate(QStringLiteral("fimg_Desc"), QString::fromLatin1(desc), {}));
    f->dbg_Images->SelectedRows()->SetCurrentRowSelected(true);
  };
  const auto current = [&](const char* desc) {
    ASSERT_TRUE(l->Locate(QStringLiteral("fimg_Desc"), QString::fromLatin1(desc), {}));
  };
  const struct {
    const char* what;
    std::function<void()> choose;
    bool all;
    QStringList printed, left;
  } cases[] = {
      {"one mark: the current picture",
       [&] {
         mark("alphacard");
         current("gammaphoto");
       },
       false,
       {"gammaphoto"},
       {"alphacard", "betaletter"}},
      {"two marks: both",
       [&] {
         mark("gammaphoto");
         mark("alphacard");
         current("betaletter");
       },
       false,
       {"alphacard", "gammaphoto"},
       {"betaletter"}},
      {"all", [&] { current("betaletter"); }, true, {"alphacard", "betaletter", "gammaphoto"}, {}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    f->dbg_Images->SelectedRows()->Clear();
    c.choose();
    f->UpdateOnIdle();
    const int marked = f->MarkedCount();
    EXPECT_EQ(f->mi_Print->Caption(), marked == 0 ? wfit("چاپ تصوير تحت مکان نما (Ctrl+P)")
                                                  : FormatV(wfit("چاپ %d تصوير علامتگذاري شده (Ctrl+P)"), marked));
    // The command itself, its dialog cancelled: the selection it made.
    {
      ModalSteps steps;
      steps.Then([](TCustomForm* form) {
        EXPECT_EQ(form->GetText(), wfit("چاپ تصاوير يکي از پرسنل"));
        auto* dlg = dynamic_cast<TZpdPrintDlg*>(form);
        ASSERT_NE(dlg, nullptr);
        EXPECT_FALSE(dlg->ts_PrintSetup->TabVisible());
        form->SetModalResult(mrCancel);
      });
      if (c.all)
        f->mi_PrintAllClick(nullptr);
      else
        f->mi_PrintClick(nullptr);
    }
    QStringList expected;
    if (!c.all)
      for (const QString& d : c.printed)
        expected << QString::number(picture(d.toLatin1().constData()));
    if (expected.size() == 2 && c.printed == QStringList{"alphacard", "gammaphoto"})
      expected = QStringList{expected[1], expected[0]};  // in mark order
    EXPECT_EQ(f->PrintSelection, expected.join(QLatin1Char(',')));
    const auto [pages, pictures] = print(f, QStringLiteral("WFixImages%1.pdf").arg(++n).toLatin1().constData());
    const QString all = pages.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QLatin1String("Rostami"))) << all.toStdString();
    for (const QString& d : c.printed)
      EXPECT_TRUE(all.contains(d)) << d.toStdString() << "\n" << all.toStdString();
    for (const QString& d : c.left)
      EXPECT_FALSE(all.contains(d)) << d.toStdString();
    if (pictures >= 0) {
      EXPECT_EQ(pictures, c.printed.size());
    }
  }
  f->Free();
}

// The column set the system ships prints the person, every description
// and every picture.
TEST_P(WFixImagesPrintTest, TheShippedColumnSetPrintsThePersonAndHisPictures) {
  QFile shipped(qEnvironmentVariable("VIVUR_TEST_SRC") +
                QStringLiteral("/../../../definitions/shipped/prints/WFixImages.Columns.dfm"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << shipped.fileName().toStdString();
  app->GetSettings()->SetUserMDDef(
      WFixImagesFormKind,
      StoreColumnSet(*conn, WFixImagesFormKind, "TWFixImagesPrnTmpl", QString::fromUtf8(shipped.readAll())), false);
  auto* f = Create<TWFixImagesCDSFrame>(key(3));
  ASSERT_TRUE(f->PrepareReport(false));
  f->PrintSelection.clear();
  const auto [pages, pictures] = print(f, "WFixImagesShipped.pdf");
  const QString all = pages.join(QLatin1Char('\n'));
  for (const char* w : {"Rostami", "alphacard", "betaletter", "gammaphoto"})
    EXPECT_TRUE(all.contains(QLatin1String(w))) << w << "\n" << all.toStdString();
  if (pictures >= 0) {
    EXPECT_EQ(pictures, 3);
  }
  f->Free();
}

TEST_P(WFixImagesPrintTest, ThePrintNeeds919Besides915) {
  auto* f = Create<TWFixImagesCDSFrame>(key(3));
  ASSERT_TRUE(f->PrepareReport(false));
  withoutFacilities({WFixImagesRights::Print});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  f->Free();
}

// Stepping under the department filter of department 1: persons 3, 4 and
// 7 (5 is of department 2); at each end its message and the person kept.
TEST_P(WFixImagesTest, SteppingFindsTheNextPersonOfTheDepartment) {
  for (int num : {4, 7})
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) "
        "select ?, ?, 's', 'n', 1, ou_Key from _WOrgUnits",
        {DbValue(num), DbValue(100 + num)});
  TWDeptOUParams depts(0, WAllDeptsRepFacility, false);
  depts.DeptNums = QStringLiteral("1");
  auto* f = Create<TWFixImagesCDSFrame>(key(3));
  f->MstFix->DeptOU()->Assign(depts);
  ASSERT_TRUE(f->PrepareReport(false));
  const struct {
    bool forward;
    int num;
    const char* message;
  } steps[] = {{true, 4, nullptr},  {true, 7, nullptr},  {true, 7, "پرسنل \"بعدي\" وجود ندارد."},
               {false, 4, nullptr}, {false, 3, nullptr}, {false, 3, "پرسنل \"قبلي\" وجود ندارد."}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.num);
    ModalSteps modal;
    if (s.message)
      modal.Answer(mrOk);
    try {
      f->StepFix(s.forward);
      EXPECT_EQ(s.message, nullptr) << "the step went on at the end";
    } catch (const EAbort&) {
      EXPECT_NE(s.message, nullptr) << "a step stopped in the middle";
    }
    if (s.message) {
      ASSERT_EQ(modal.Messages.size(), 1);
      EXPECT_EQ(modal.Messages[0], wfit(s.message));
    }
    EXPECT_EQ(f->FixKey, key(s.num));
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsInteger(), s.num);
  }
  f->Free();
}

VIVUR_ACC_ROADS(WFixImagesTest);
VIVUR_ACC_ROADS(WFixImagesPrintTest);
