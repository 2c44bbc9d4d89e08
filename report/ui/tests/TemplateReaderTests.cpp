// Template chains read from the single-template dataset onto a form.
#include "platform/data/AppServer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRCustomLabel.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/ZpdTemplateReader.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Parent is the number of the template this one inherits from; 0 ends the chain.
struct StoredTemplate {
  QString Dfm, Desc;
  int Parent = 0;
};

// Serves the `_PrnTemplate` row whose pt_Num is the parameter ANum.
class TTemplateServer : public IAppServer {
 public:
  std::map<int, StoredTemplate> rows;
  // Numbers in the order they were requested, including those that have no row, so a test can see
  // how the chain was walked.
  QList<int> asked;
  QByteArray AS_GetRecords(const QString&, int, int& RecsOut, int, const QString&, QByteArray& Params,
                           QString&) override {
    // Stays 0 when the request carries no ANum, and is then logged and looked up like any other
    // number.
    int num = 0;
    for (const TPackedValue& v : UnpackValues(Params))
      if (v.Name == QLatin1String("ANum")) num = v.Value.toInt();
    asked << num;
    TClientDataSet out;
    out.FieldDefs().Add(QStringLiteral("pt_Num"), TFieldType::ftInteger);
    out.FieldDefs().Add(QStringLiteral("pt_Dfm"), TFieldType::ftWideMemo);
    out.FieldDefs().Add(QStringLiteral("pt_Desc"), TFieldType::ftWideString, 100);
    out.FieldDefs().Add(QStringLiteral("pt_ParentNum"), TFieldType::ftInteger);
    out.CreateDataSet();
    // An unknown number is answered with a packet of no records and not with an error. The missing
    // parent case depends on this.
    if (auto it = rows.find(num); it != rows.end())
      out.AppendRecord({num, it->second.Dfm, it->second.Desc, it->second.Parent});
    // The appended record would otherwise count as a pending insert; merging makes it plain data,
    // as if it had come from a table.
    out.MergeChangeLog();
    RecsOut = out.RecordCount();
    return out.Data();
  }
  // Reading templates needs no updates or data requests, so these answer with nothing, and a row
  // request gets its row back unchanged.
  QByteArray AS_ApplyUpdates(const QString&, const QByteArray&, int, int&, QString&) override { return {}; }
  QVariant AS_DataRequest(const QString&, const QVariant&) override { return {}; }
  QByteArray AS_RowRequest(const QString&, const QByteArray& Row, int, QString&) override { return Row; }
};

// The root declares its components with "object", which creates them. OnPrint names a handler that
// nothing here implements.
const QString kRoot = QStringLiteral(
    "object PrnForm: TForm\n"
    "  object Report: TBandReport\n"
    "    object Title: TBRBand\n"
    "      BandType = rbTitle\n"
    "      object L1: TBRLabel\n"
    "        Caption = 'A'\n"
    "        OnPrint = RootHandler\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "end\n");
// Lines with "inherited" change a component that must already exist, and "object" adds a new one.
// This text therefore needs the root applied first: it turns the caption of L1 from A to B and
// adds L2.
const QString kReaderChild = QStringLiteral(
    "inherited PrnForm: TForm\n"
    "  inherited Report: TBandReport\n"
    "    inherited Title: TBRBand\n"
    "      inherited L1: TBRLabel\n"
    "        Caption = 'B'\n"
    "      end\n"
    "      object L2: TBRLabel\n"
    "        Caption = 'C'\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "end\n");

// Joins the dataset to the fake server and supplies an empty form to read into. The server is
// declared before the dataset, so it is destroyed after it and the dataset's pointer stays valid
// throughout.
struct TemplateRig {
  TTemplateServer server;
  TClientDataSet templates;
  TForm* form;
  TemplateRig() {
    RegisterBandReportClasses();
    templates.AppServer = &server;
    templates.ProviderName = QStringLiteral("SingleZpd");
    // The reader passes the template number in this parameter, and the server looks it up by the
    // same name.
    templates.Params().CreateParam(TFieldType::ftInteger, QStringLiteral("ANum"));
    form = Create<TForm>(nullptr);
    form->SetName(QStringLiteral("PrnForm"));
  }
  ~TemplateRig() { form->Free(); }
  // A missing label gives a marker text, so it can't be mistaken for a label whose caption is
  // empty.
  QString caption(const char* name) const {
    auto* l = dynamic_cast<TBRLabel*>(form->FindComponent(QString::fromLatin1(name)));
    return l ? l->Caption() : QStringLiteral("<missing>");
  }
};

}  // namespace

// The chain is fetched from the child upwards but applied from the root downwards: asking for 2
// requests {2, 1}, and L1 still ends as B. The description is the first one that isn't empty,
// counted from the requested template. A number already read ends the walk, so 1 and 2 as each
// other's parent give two requests and no endless loop. Number 0 sends no request.
TEST(ReadTemplateText, AppliesTheChainFromTheRootDown) {
  const struct {
    const char* name;
    std::map<int, StoredTemplate> rows;
    int number;
    QString desc, l1, l2;
    QList<int> asked;
  } cases[] = {
      {"root then child", {{1, {kRoot, "root", 0}}, {2, {kReaderChild, "child", 1}}}, 2, "child", "B", "C", {2, 1}},
      {"root alone", {{1, {kRoot, "root", 0}}, {2, {kReaderChild, "child", 1}}}, 1, "root", "A", "<missing>", {1}},
      {"empty text still describes",
       {{1, {kRoot, "root", 0}}, {3, {QString(), "empty", 1}}},
       3,
       "empty",
       "A",
       "<missing>",
       {3, 1}},
      {"empty own description takes the parent's",
       {{1, {kRoot, "root", 0}}, {2, {kReaderChild, QString(), 1}}},
       2,
       "root",
       "B",
       "C",
       {2, 1}},
      {"missing parent ends the chain", {{4, {kRoot, "orphan", 9}}}, 4, "orphan", "A", "<missing>", {4, 9}},
      {"loop is read once each", {{1, {kRoot, "a", 2}}, {2, {kReaderChild, "b", 1}}}, 2, "b", "B", "C", {2, 1}},
      {"self parent", {{1, {kRoot, "a", 1}}}, 1, "a", "A", "<missing>", {1}},
      {"zero reads nothing", {{1, {kRoot, "a", 0}}}, 0, QString(), "<missing>", "<missing>", {}},
  };
  for (const auto& c : cases) {
    // A new form and log for each case, since components and requests left from the last one would
    // change the result.
    TemplateRig rig;
    rig.server.rows = c.rows;
    EXPECT_EQ(ReadTemplateText(rig.form, &rig.templates, c.number), c.desc) << c.name;
    EXPECT_EQ(rig.caption("L1"), c.l1) << c.name;
    EXPECT_EQ(rig.caption("L2"), c.l2) << c.name;
    EXPECT_EQ(rig.server.asked, c.asked) << c.name;
    // The caller's dataset must be left closed, also after a chain with a missing parent or a
    // loop.
    EXPECT_FALSE(rig.templates.Active()) << c.name;
  }
}

TEST(ReadTemplateText, StoredHandlerNamesStayUnbound) {
  TemplateRig rig;
  rig.server.rows = {{1, {kRoot, "root", 0}}};
  ReadTemplateText(rig.form, &rig.templates, 1);
  auto* l = dynamic_cast<TBRLabel*>(rig.form->FindComponent(QStringLiteral("L1")));
  ASSERT_NE(l, nullptr);
  // The handler name in the text must neither stop the reading nor bind anything; the event stays
  // empty.
  EXPECT_FALSE(bool(l->OnPrint));
}

TEST(ReadTemplateText, RefusesClassesOutsideTheReport) {
  TemplateRig rig;
  QString text = kRoot;
  // The text stays well formed and only the class changes, so the refusal comes from the class and
  // not from the syntax.
  text.replace(QStringLiteral("object L1: TBRLabel"), QStringLiteral("object L1: TEdit"));
  rig.server.rows = {{1, {text, "root", 0}}};
  EXPECT_ANY_THROW(ReadTemplateText(rig.form, &rig.templates, 1));
  // After the exception no component of the refused class may remain on the form, and the dataset
  // must be closed on this path too.
  EXPECT_EQ(rig.form->FindComponent(QStringLiteral("L1")), nullptr);
  EXPECT_FALSE(rig.templates.Active());
}

TEST(ReadColumnSetText, ReadsTheModelAndRefusesOtherClasses) {
  RegisterStandardClasses();
  TComponent* owner = Create<TComponent>(nullptr);
  auto* md = Create<TZpdMetaData>(owner, false);
  const QString text = QStringLiteral(
      "object MD: TZpdMetaData\n"
      "  Cols = <\n"
      "    item\n"
      "      Width = 35\n"
      "    end>\n"
      "  Rows = <\n"
      "    item\n"
      "      Cells = <\n"
      "        item\n"
      "          CellContentKind = ckOrder\n"
      "          ContentId = 0\n"
      "        end>\n"
      "      BandName = 'Lines'\n"
      "      BandType = btSubDet\n"
      "    end>\n"
      "end\n");
  ReadColumnSetText(text, md);
  ASSERT_EQ(md->Rows()->Count(), 1);
  EXPECT_EQ(md->Cols()->Items(0)->Width(), 35.0);
  EXPECT_EQ(md->Rows()->Items(0)->Cell(0)->CellContentKind(), ckOrder);
  // A component of another kind inside a stored column set is not made.
  QString foreign = text;
  // The collections close with "end>", so the last line is the sole match and the foreign
  // component lands inside the root object.
  foreign.replace(QStringLiteral("end\n"), QStringLiteral("  object E: TEdit\n  end\nend\n"));
  auto* other = Create<TZpdMetaData>(owner, false);
  EXPECT_ANY_THROW(ReadColumnSetText(foreign, other));
  // The owner is searched because it owns the model being read and would still hold a component
  // that had been made before the refusal.
  EXPECT_EQ(owner->FindComponent(QStringLiteral("E")), nullptr);
  owner->Free();
}
